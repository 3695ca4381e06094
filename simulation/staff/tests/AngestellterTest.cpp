// The staff member's own rules beyond its factory: names around reading a record, the out-of-action
// state against targets and fleeing, the water level, the node in front of a building, the save
// form and its action picture.

#include "simulation/staff/CAngestellter.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CMap.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"
#include "simulation/mobiles/tests/MobilTestUmgebung.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CSpion.h"
#include "simulation/statistics/AStatistikWertEinzelnerAngestellter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// Opens what the tests look at from outside.
template <class TArt>
class COffenerAngestellter : public TArt
{
public:
  using TArt::TArt;
  using CAngestellter::getKnotenVorGebaeude;
  using CAngestellter::wennAenderungWasserstand;
};

// A kind of its own that the tests may copy, as the kinds' copies use the staff member's; its
// statistic value is lent by another employee.
class CKopierbarerAngestellter : public CAngestellter
{
public:
  CKopierbarerAngestellter(const CAngestellterTyp & typ, const AStatistikWertEinzelnerAngestellter & wert)
    : CAngestellter(typ), mpWert(&wert)
  {}
  CKopierbarerAngestellter(const CKopierbarerAngestellter & anderer) : CAngestellter(anderer), mpWert(anderer.mpWert) {}

  const CWegeKnoten * getAngestelltenSenkeWegeKnoten() override { return nullptr; }
  CKoordinate getKoordinatenVonAngesteltenSenke() const override { return CKoordinate(0, 0); }
  void aktuallisiereAnzahlDerFreienAngestellten() override {}
  void schickeZuKoordinate(const CKoordinate & feld) override { setZiel(feld); }
  bool istAmWarten() const override { return istWartend(); }
  const std::string & getZustandsBeschreibung() const override { return getName(); }
  std::string getAngeklicktWerdenSoundName() const override { return std::string(); }
  const AStatistikWertEinzelnerAngestellter & getStatistik() const override { return *mpWert; }
  void brecheAktionAb() override {}
  void setzeArbeit(CWegeKante & kante)
  {
    setArbeitsKante(&kante);
    mIstArbeitend = true;
  }

protected:
  void aendereZustandZuWarten() override {}

private:
  const AStatistikWertEinzelnerAngestellter * mpWert;
};

// A builder and a spy type with a walking and a car look, on a path system of test graphs over a
// 20 by 20 map that has a building factory.
class AngestellterTest : public ::testing::Test
{
protected:
  AngestellterTest()
  {
    wegetest::setzeZaehlerZurueck();
    mSimulation.mpMap = &mMap;
    mSimulation.mpGebaeudeFabrik = &mGebaeudeFabrik;
  }

  static CAngestellterTyp * typ(const std::string & name)
  {
    std::istringstream ein(name + " J N N 2  { }  " + name + " 1 Bus_Pauschal ");
    return new CAngestellterTyp(ein);
  }

  CTestSimulation mSimulation;
  CMobilTestWegeSystem mSystem;
  CMap mMap{CIntvector2D(20, 20)};
  CGebaeudeFabrik mGebaeudeFabrik;
  std::unique_ptr<CAngestellterTyp> mBauarbeiterTyp{typ("Bauarbeiter")};
  std::unique_ptr<CAngestellterTyp> mSpionTyp{typ("Spion")};
};
} // namespace

// Out of action a field target is ignored while building and node targets still count; a fleeing
// employee that reaches its target puts itself out of action for the configured time.
TEST_F(AngestellterTest, AusserGefechtUndFlucht)
{
  CLogMitschnitt log; // work loops without a rail factory are logged
  CBauarbeiter bauarbeiter(*mBauarbeiterTyp);
  CWegeKnoten & knoten = mSystem.mAngestellte.erstelleKnoten(CFloatVektor2D(40, 40));
  CWegeKnoten & ziel = mSystem.mAngestellte.erstelleKnoten(CFloatVektor2D(80, 40));
  bauarbeiter.setAufenthaltsort(knoten);
  bauarbeiter.setzeAusserGefecht(30);
  // The employee base's rules; the builder's own field order does not ask.
  bauarbeiter.CAngestellter::setZiel(CKoordinate(3, 3));
  EXPECT_EQ(bauarbeiter.getZielSuchKnoten(), nullptr);
  EXPECT_FALSE(bauarbeiter.CAngestellter::kannAktionAbbrechen());
  bauarbeiter.setZiel(ziel);
  EXPECT_NE(bauarbeiter.getZielSuchKnoten(), nullptr);
  bauarbeiter.setzeAusserGefecht(0);
  EXPECT_TRUE(bauarbeiter.CAngestellter::kannAktionAbbrechen());

  CBauarbeiter fluechtender(*mBauarbeiterTyp);
  fluechtender.setAufenthaltsort(knoten);
  fluechtender.setIstFluechtend(true);
  fluechtender.setZiel(knoten);
  ASSERT_TRUE(fluechtender.istAmZiel());
  fluechtender.wennAngekommen();
  EXPECT_TRUE(fluechtender.istAusserGefechtGesetzt());
  mSimulation.getZeit().setZeit(4249);
  EXPECT_TRUE(fluechtender.istAusserGefechtGesetzt());
  mSimulation.getZeit().setZeit(4250);
  EXPECT_FALSE(fluechtender.istAusserGefechtGesetzt()) << "the default effect lasts 4250 steps";
}

// A change of the water level on its field sends a builder whose employer has no information
// office away dismissed; a spy there and a builder elsewhere stay employed.
TEST_F(AngestellterTest, WasserstandEntlaesstOhneInformation)
{
  CTestSpieler spieler;
  CWegeKnoten & knoten = mSystem.mAngestellte.erstelleKnoten(CFloatVektor2D(40, 40));
  COffenerAngestellter<CBauarbeiter> betroffen(*mBauarbeiterTyp);
  COffenerAngestellter<CBauarbeiter> woanders(*mBauarbeiterTyp);
  COffenerAngestellter<CSpion> spion(*mSpionTyp);
  for (CAngestellter * angestellter : std::vector<CAngestellter *>{&betroffen, &woanders, &spion})
  {
    angestellter->setAufenthaltsort(knoten);
    angestellter->setArbeitgeber(&spieler);
  }
  CKoordinate feld(-1, -1);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y)
      if (betroffen.istAufKoordinate(CKoordinate(x, y)))
        feld = CKoordinate(x, y);
  ASSERT_NE(feld, CKoordinate(-1, -1));
  betroffen.wennAenderungWasserstand(feld);
  spion.wennAenderungWasserstand(feld);
  woanders.wennAenderungWasserstand(feld + CKoordinate(1, 0));
  EXPECT_EQ(betroffen.getArbeitgeber(), nullptr);
  EXPECT_EQ(spion.getArbeitgeber(), &spieler);
  EXPECT_EQ(woanders.getArbeitgeber(), &spieler);
}

// In front of a building: a staff footpath node on a bordering field wins, with the walking look,
// even when a road node comes earlier on the walk; without it the road node and the car look;
// without either nothing, and the look stays as it was.
TEST_F(AngestellterTest, KnotenVorGebaeude)
{
  CTestSpieler spieler;
  IGebaeude & gebaeude = spieler.stelleInformationAuf({8, 8});
  CBauFlaecheNachbarIterator rand(&mMap, CBauFlaeche(&mMap, gebaeude));
  rand.Anfang();
  const CKoordinate erstes = rand.getKoordinate();
  rand.Weiter();
  const CKoordinate zweites = rand.getKoordinate();
  COffenerAngestellter<CBauarbeiter> bauarbeiter(*mBauarbeiterTyp);

  const CAussehen keines;
  const CAussehen * aussehen = &keines;
  EXPECT_EQ(bauarbeiter.getKnotenVorGebaeude(gebaeude, &aussehen), nullptr);
  EXPECT_EQ(aussehen, &keines);

  CWegeKnoten & strasse = mSystem.mFahrbahnen.erstelleKnoten(CFloatVektor2D(10, 10));
  mSystem.mFahrbahnen.getKnotenListe(erstes).push_back(&strasse);
  EXPECT_EQ(bauarbeiter.getKnotenVorGebaeude(gebaeude, &aussehen), &strasse);
  EXPECT_EQ(aussehen->getName(), "Bus_Pauschal");

  CWegeKnoten & fussweg = mSystem.mAngestellte.erstelleKnoten(CFloatVektor2D(20, 20));
  mSystem.mAngestellte.getKnotenListe(zweites).push_back(&fussweg);
  EXPECT_EQ(bauarbeiter.getKnotenVorGebaeude(gebaeude, &aussehen), &fussweg);
  EXPECT_EQ(aussehen->getName(), "Bauarbeiter");
  EXPECT_EQ(bauarbeiter.getKnotenVorGebaeude(gebaeude), &fussweg);
  mSystem.mFahrbahnen.getKnotenListe(erstes).clear();
  mSystem.mAngestellte.getKnotenListe(zweites).clear();
}

// The save form: flags in the order just-finished, working, fleeing, "#0" for no employer, the
// action picture as its key below the in-game menu folder. Read back, the names and the picture
// return; a picture key that leaves the folder is dropped with a log line, as is a picture name
// set from outside the folder.
TEST_F(AngestellterTest, SpeicherFormUndAktionsBild)
{
  CBauarbeiter bauarbeiter(*mBauarbeiterTyp);
  EXPECT_EQ(bauarbeiter.getName(), "einer von den Bauarbeiter");
  bauarbeiter.setIstFluechtend(true);
  bauarbeiter.setAktionsBildDateiName(CText("%Ingamemenue%angestellte/spion/schalter_sabotage_angestellte.png"));
  std::ostringstream aus;
  aus << bauarbeiter;
  const std::string text = aus.str();
  EXPECT_NE(text.find("Bauarbeiter  #0 N N J "), std::string::npos) << text;
  EXPECT_NE(text.find(" angestellte/spion/schalter_sabotage_angestellte.png "), std::string::npos) << text;
  EXPECT_EQ(text.find("%Ingamemenue%"), std::string::npos);

  CLogMitschnitt log; // the loaded copies share the original's identities
  std::istringstream ein(text);
  CBauarbeiter geladen(ein);
  EXPECT_EQ(geladen.getName(), "einer von den Bauarbeiter");
  EXPECT_EQ(geladen.getAktionsBildDateiName(),
            "%Ingamemenue%angestellte/spion/schalter_sabotage_angestellte.png");
  EXPECT_TRUE(geladen.istFluechtend());

  for (const char * boese : {"../../etc/passwd", "/etc/passwd", "a//b.png", "bild%X%.png"})
  {
    std::string veraendert = text;
    const std::string schluessel = "angestellte/spion/schalter_sabotage_angestellte.png";
    veraendert.replace(veraendert.find(schluessel), schluessel.size(), boese);
    std::istringstream boeseEin(veraendert);
    CBauarbeiter boeser(boeseEin);
    EXPECT_EQ(boeser.getAktionsBildDateiName(), "") << boese;
  }
  bauarbeiter.setAktionsBildDateiName(CText("/tmp/bild.png"));
  EXPECT_EQ(bauarbeiter.getAktionsBildDateiName(), "");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Aktionsbild \"../../etc/passwd\" unzulaessig"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Aktionsbild \"/tmp/bild.png\" liegt nicht im Ingamemenue-Ordner"));

  std::istringstream nurMobil("");
  CBauarbeiter ungelesen(nurMobil);
  EXPECT_EQ(ungelesen.getName(), "nicht geladener Name");
}

// A copy carries the identity, name, type, employer, action texts, working flag and work edge of its
// original; it stays out of the registry, and going it leaves the original's registry entry, employer
// and work edge alone.
TEST_F(AngestellterTest, KopieLaesstDasOriginalUnberuehrt)
{
  CLogMitschnitt log; // work loops without a rail factory are logged
  CTestSpieler spieler;
  CBauarbeiter leihgeber(*mBauarbeiterTyp);
  CKopierbarerAngestellter original(*mBauarbeiterTyp, leihgeber.getStatistik());
  CWegeKnoten & knoten = mSystem.mAngestellte.erstelleKnoten(CFloatVektor2D(40, 40));
  original.setAufenthaltsort(knoten);
  original.setArbeitgeber(&spieler);
  original.setAktionsText(std::list<CText>{CText("BaZWarten"), CText("BaZBauen")});
  original.setAktionsBildDateiName(CText("%Ingamemenue%angestellte/bild.png"));
  original.setzeArbeit(mSystem.mAngestellte.erstelleArbeitsKante(knoten, "FArbeiten"));
  int wechsel = 0;
  struct CWechselZaehler : CAngestellter::TVerbindungArbeitgeber
  {
    explicit CWechselZaehler(int & zaehler) : mZaehler(zaehler) {}
    void aufrufen(CAngestellter *, ISpieler *) override { ++mZaehler; }
    int & mZaehler;
  } zaehler(wechsel);
  CAngestellter::anmeldenAnArbeitgeberWechselt(&zaehler);
  std::ostringstream vorher;
  original.schreibeAngestellten(vorher);
  {
    const CKopierbarerAngestellter kopie(original);
    EXPECT_EQ(kopie.getAngestelltenID().getText(), original.getAngestelltenID().getText());
    EXPECT_NE(kopie.getMobilID().getText(), original.getMobilID().getText());
    EXPECT_EQ(kopie.getName(), original.getName());
    EXPECT_EQ(&kopie.getAngestelltenTyp(), mBauarbeiterTyp.get());
    EXPECT_EQ(kopie.getArbeitgeberConst(), &spieler);
    EXPECT_EQ(kopie.getAktionsText(), original.getAktionsText());
    EXPECT_EQ(kopie.getAktionsBildDateiName(), "%Ingamemenue%angestellte/bild.png");
    EXPECT_TRUE(kopie.istArbeitend());
    EXPECT_FALSE(kopie.hatAufenthaltsort());
    EXPECT_EQ(CAngestellter::getAngestellter(original.getAngestelltenID()), &original);
  }
  CAngestellter::abmeldenVonArbeitgeberWechselt(&zaehler);
  EXPECT_EQ(CAngestellter::getAngestellter(original.getAngestelltenID()), &original);
  EXPECT_EQ(original.getArbeitgeber(), &spieler);
  EXPECT_EQ(wechsel, 0);
  std::ostringstream nachher;
  original.schreibeAngestellten(nachher);
  EXPECT_EQ(nachher.str(), vorher.str()) << "the work edge and the employer are still the original's";
}
