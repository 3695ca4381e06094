#include "simulation/buildings/TMobilEndpunkt.h"

#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/buildings/CAngestelltenQuellenDekorierer.h"
#include "simulation/buildings/CBusQuellenDekorierer.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CUrlauberQuellenDekorierer.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/guests/CUrlauberQuelle.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"
#include "simulation/mobiles/CKfzSenke.h"
#include "simulation/mobiles/tests/MobilTestUmgebung.h"
#include "simulation/paths/tests/CTestWegeSystem.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <sstream>
#include <string>

namespace
{
// A type that lists the add-ons its buildings get.
class CEndpunktTestTyp : public CGebaeudeTestTyp
{
public:
  CEndpunktTestTyp(const std::string & name, const std::list<std::string> & addOns) : CGebaeudeTestTyp(name, 3, 0, 0)
  {
    mAddOnNamenListe = addOns;
  }
};

// A path system with every factory and a moving scheduler, and a building whose road and guest
// access nodes the test holds.
class EndpunktTest : public CMetaTypenTest
{
protected:
  EndpunktTest()
  {
    wegetest::setzeZaehlerZurueck();
    CUrlauberID::reset();
    setzeZufallSimuAufAnfang();
    mSimulation.mpMap = &mMap;
    mWegeSystem.mpMobilQueue = std::make_unique<CMobilQueue>(mWegeSystem);
    mWegeSystem.mpKFZFabrik = std::make_unique<CKFZFabrik>();
    mWegeSystem.mpLFZFabrik = std::make_unique<CLFZFabrik>();
    mWegeSystem.mpUrlauberFabrik = std::make_unique<CUrlauberFabrik>();
    mWegeSystem.mpBeraterFabrik = std::make_unique<CBeraterFabrik>();
    mWegeSystem.mpBauarbeiterFabrik = std::make_unique<CBauarbeiterFabrik>();
    mWegeSystem.mpSpionFabrik = std::make_unique<CSpionFabrik>();
    mWegeSystem.mpAnimateurFabrik = std::make_unique<CAnimateurFabrik>();
    AGebaeudeDekorierer::setWegeSystem(mWegeSystem);
    std::istringstream typen(urlauberTestTypen());
    mWegeSystem.mpUrlauberFabrik->leseUrlauberTypen(typen);
    auto * autoTyp = new CKFZTyp();
    autoTyp->setName("Bus_Pauschal");
    mWegeSystem.mpKFZFabrik->fuegePrototypHinzu(autoTyp);
    auto * flugzeugTyp = new CMobilTyp();
    flugzeugTyp->setName("Flugzeug_Klein");
    mWegeSystem.mpLFZFabrik->fuegePrototypHinzu(flugzeugTyp);
    mStrasse = &mWegeSystem.mFahrbahnen.erstelleKnoten(CFloatVektor2D(10, 20));
    mFussweg = &mWegeSystem.mUrlauber.erstelleKnoten(CFloatVektor2D(10, 30));
    mGebaeude.mZugaenge["KfzZugang"] = mStrasse;
    mGebaeude.mZugaenge["UrlauberZugang"] = mFussweg;
  }

  void schritte(int anzahl) { CUrlauberTestTakt::schritte(mSimulation, static_cast<std::uint32_t>(anzahl)); }
  CKFZ & auto_(bool willig)
  {
    CKFZ & kfz = *mWegeSystem.mpKFZFabrik->produziere(mWegeSystem.mpKFZFabrik->getPrototyp("Bus_Pauschal"));
    kfz.setRecycleWillig(willig);
    return kfz;
  }

  CSimulationsTakt mTakt;
  CTestSimulation mSimulation;
  CMap mMap{CIntvector2D(12, 12)};
  CTestWegeSystem mWegeSystem;
  CGebaeudeTestTyp mTyp{"EndpunktHalt", 3, 0, 0};
  CZugangsTestGebaeude mGebaeude{mTyp};
  CWegeKnoten * mStrasse = nullptr;
  CWegeKnoten * mFussweg = nullptr;
};
} // namespace

// A sink takes what stands still at its node, is willing to go and was made by its own factory,
// from the tick after it was made on; everything else stays.
TEST_F(EndpunktTest, SenkeNimmtNurWilligeDerEigenenFabrik)
{
  CKfzSenke senke(&mGebaeude);
  EXPECT_EQ(senke.getZugangsKnoten(), mStrasse);
  EXPECT_EQ(senke.getZugangsArt(), "KfzZugang");
  CKFZ & willig = auto_(true);
  CKFZ & unwillig = auto_(false);
  CLFZ & fremd = *mWegeSystem.mpLFZFabrik->produziere(mWegeSystem.mpLFZFabrik->getPrototyp("Flugzeug_Klein"));
  for (CMobil * mobil : {static_cast<CMobil *>(&willig), static_cast<CMobil *>(&unwillig), static_cast<CMobil *>(&fremd)})
    mStrasse->fuegeZuStationaeresMobil(*mobil);
  schritte(2);
  EXPECT_EQ(mWegeSystem.mpKFZFabrik->getProduktListe().size(), 1u);
  EXPECT_EQ(mStrasse->getStationaereMobile(), (CWegeKnoten::TMobilListe{&unwillig, &fremd}));
  mStrasse->entferneStationaeresMobil(unwillig);
  mStrasse->entferneStationaeresMobil(fremd);

  CGebaeude ohneZugang(mTyp);
  CKfzSenke ohneKnoten(&ohneZugang);
  EXPECT_EQ(ohneKnoten.getZugangsKnoten(), nullptr);
  schritte(2);
}

// A guest source puts one guest of its batch per tick onto its node, in the order of the names,
// and only while nothing stands there; once the batch is done it rests.
TEST_F(EndpunktTest, UrlauberQuelleFuhreJeTakt)
{
  CUrlauberQuelle quelle(&mGebaeude);
  quelle.setNeueFuhreWarscheinlichkeit(CProzentWert(0));
  quelle.nimmFuhreAuf({"Taucher", "Familie", "Taucher"});
  CUrlauberFabrik & fabrik = *mWegeSystem.mpUrlauberFabrik;
  std::vector<std::string> gemacht;
  for (int takt = 0; takt < 8; ++takt)
  {
    schritte(1);
    // Whoever came steps off the node, so the next may come.
    for (CMobil * mobil : CWegeKnoten::TMobilListe(mFussweg->getStationaereMobile()))
      mFussweg->entferneStationaeresMobil(*mobil);
  }
  for (const CUrlauber * urlauber : fabrik.getProduktListe())
    gemacht.push_back(urlauber->getMobilTyp().getName());
  EXPECT_EQ(gemacht, (std::vector<std::string>{"Taucher", "Familie", "Taucher"}));
  EXPECT_EQ(quelle.getAnzahlProduziert(), 3);

  quelle.nimmFuhreAuf({"Familie"});
  wegetest::CTestMobilTyp fremdTyp;
  wegetest::CTestMobil besetzt(fremdTyp, mWegeSystem.mUrlauber);
  mFussweg->fuegeZuStationaeresMobil(besetzt);
  schritte(3);
  EXPECT_EQ(fabrik.getProduktListe().size(), 3u) << "the node is taken";
  mFussweg->entferneStationaeresMobil(besetzt);
  schritte(1);
  EXPECT_EQ(fabrik.getProduktListe().size(), 4u);
}

// Each of the six add-ons makes its end points at the first placement, with itself as their
// building, and writes a text that reads back token for token, leaving what follows untouched.
TEST_F(EndpunktTest, SechsAddOnsSpeichernUndLaden)
{
  std::list<CEndpunktTestTyp> typen; // outlive the factory's buildings
  CGebaeudeFabrik gebaeudeFabrik;
  mSimulation.mpGebaeudeFabrik = &gebaeudeFabrik;
  struct SFall
  {
    const char * addOn;
    const char * leer; // the text of an add-on not placed yet
  };
  const SFall faelle[] = {
    {"AngestelltenQuelle", " #0   k#0  Quelle 0  #0   k#0  Quelle 0  #0   k#0  Quelle 0  #0   k#0  Quelle 0  "},
    {"AngestelltenSenke", " #0   k#0    #0   k#0    #0   k#0    #0   k#0   "},
    {"BusQuelle", " #0   k#0  Quelle 0 "},
    {"KfzSenke", " #0   k#0   "},
    {"UrlauberQuelle", " #0   k#0  Quelle 0  "},
    {"UrlauberSenke", " #0   k#0   "},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.addOn);
    std::unique_ptr<IGebaeudeDekorierer> leer(AGebaeudeDekorierer::newGebaeudeDekorierer(fall.addOn));
    ASSERT_NE(leer, nullptr);
    std::ostringstream leerText;
    leer->speicherDekorierer(leerText);
    EXPECT_EQ(leerText.str(), fall.leer);

    CEndpunktTestTyp & typ = typen.emplace_back(std::string("Endpunkt") + fall.addOn, std::list<std::string>{fall.addOn});
    IGebaeude & gebaeude = gebaeudeFabrik.produziereMitAddons(typ);
    gebaeude.setKoordinaten(CKoordinate(4, 4));
    gebaeude.setKoordinaten(CKoordinate(5, 5));
    auto & addOn = dynamic_cast<IGebaeudeDekorierer &>(gebaeude);
    std::ostringstream aus;
    addOn.speicherDekorierer(aus);

    std::istringstream ein(aus.str() + "Weiter");
    addOn.ladeDekorierer(ein);
    std::string danach;
    ein >> danach;
    EXPECT_EQ(danach, "Weiter");
    std::ostringstream wieder;
    addOn.speicherDekorierer(wieder);
    EXPECT_EQ(wieder.str(), aus.str());

    std::istringstream abgebrochen(aus.str().substr(0, 6));
    std::unique_ptr<IGebaeudeDekorierer> kaputt(AGebaeudeDekorierer::newGebaeudeDekorierer(fall.addOn));
    kaputt->ladeDekorierer(abgebrochen);
    EXPECT_TRUE(abgebrochen.fail());
  }
  const auto & bus = dynamic_cast<const CBusQuellenDekorierer &>(
    *CBusQuelle::getListe().front()->getGebaeude());
  EXPECT_EQ(CBusQuelle::getBusQuelle(*bus.getEndpunkt()->getGebaeude()), bus.getEndpunkt());
  ASSERT_FALSE(CBeraterQuelle::getListe().empty());
  EXPECT_NE(dynamic_cast<CAngestelltenQuellenDekorierer *>(CBeraterQuelle::getListe().front()->getGebaeude()), nullptr);
  ASSERT_FALSE(CUrlauberQuelle::getListe().empty());
  EXPECT_EQ(CUrlauberQuelle::getListe().front()->getNeueFuhreWarscheinlichkeit().getWert(), 0.0);
  mSimulation.mpGebaeudeFabrik = nullptr;
}
