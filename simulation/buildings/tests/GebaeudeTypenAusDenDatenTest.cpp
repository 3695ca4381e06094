#include "simulation/buildings/CGebaeudeFabrik.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "foundation/KlammerListe.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace
{
// The shipped data set as the data root.
class GebaeudeTypenAusDenDatenTest : public ::testing::Test
{
protected:
  GebaeudeTypenAusDenDatenTest() : mVorher(std::filesystem::current_path())
  {
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
  }
  ~GebaeudeTypenAusDenDatenTest() override
  {
    CBaustelle::loescheAlleBaustellen();
    mpFabrik.reset();
    mpParameter.reset();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
    setzeZufallSimuAufAnfang();
  }

  CGebaeudeFabrik & neueFabrik()
  {
    mpFabrik = std::make_unique<CGebaeudeFabrik>();
    mSimulation.mpGebaeudeFabrik = mpFabrik.get();
    return *mpFabrik;
  }

  static std::list<CText> namenAus(const std::string & datei)
  {
    CDatei ein;
    ein.open(CDateiName(datei));
    std::list<CText> namen;
    EXPECT_EQ(leseKlammerListeAn(ein, namen), EListenEnde::Geschlossen) << datei;
    return namen;
  }

  static std::string alsText(const CGebaeudeTyp & typ)
  {
    std::ostringstream aus;
    aus << typ;
    return aus.str();
  }

  // Puts the building on the fields of its area and tells whether both far corners show it.
  static bool stelleAufKarte(CMap & map, IGebaeude & gebaeude, const CKoordinate & anker)
  {
    CBauFlaeche flaeche(&map, anker, gebaeude.getGebaeudeTyp());
    flaeche.GebaeudeBauenOhneSicherheitsabfrage(gebaeude);
    bool alle = true;
    CBauFlaechenIterator feld = flaeche.getIterator();
    for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
      alle = alle && &map.getFeld(feld.getKoordinate())->getGebaeude() == &gebaeude;
    return alle;
  }

  static bool istFrei(CMap & map, const CKoordinate & anker, const CGebaeudeTyp & typ)
  {
    CBauFlaeche flaeche(&map, anker, typ);
    return flaeche.istOhneGebaeude();
  }

  std::filesystem::path mVorher;
  CTestSimulation mSimulation;
  std::unique_ptr<CSimulationsParameter> mpParameter;
  std::unique_ptr<CGebaeudeFabrik> mpFabrik;
};
} // namespace

// Every name of the data set's list of types has one record in the types file and a type file of
// its own with the same record; every type a setting permits is there, with a square footprint of
// 1 to 5 fields so that it has its sites, and its prerequisites and strategies exist. Every type is
// then produced and placed on a map.
TEST_F(GebaeudeTypenAusDenDatenTest, JederErlaubteNameHatSeinenTyp)
{
  CLogMitschnitt log;
  CGebaeudeFabrik & fabrik = neueFabrik();
  std::map<std::string, const CGebaeudeTyp *> typen;
  for (const CGebaeudeTyp * typ : fabrik.getPrototypListe())
    EXPECT_TRUE(typen.emplace(typ->getName(), typ).second) << "doppelt: " << typ->getName();

  std::set<std::string> alle;
  for (const CText & name : namenAus("%WeltDaten%gebaeudetypnamen.dat"))
    alle.insert(name.getText());
  for (const char * welt : {"%WeltDaten%strandwelt.dat", "%WeltDaten%safariwelt.dat", "%WeltDaten%tiefseewelt.dat",
                            "%TestWeltDatei%"})
    for (const CText & name : namenAus(welt))
      EXPECT_TRUE(typen.count(name.getText())) << welt << ": " << name.getText();
  EXPECT_EQ(typen.size(), alle.size());

  for (const auto & [name, typ] : typen)
  {
    SCOPED_TRACE(name);
    EXPECT_TRUE(alle.count(name));
    EXPECT_EQ(typ->getAusdehnungNO(), typ->getAusdehnungSO());
    EXPECT_GE(typ->getAusdehnungNO(), 1);
    EXPECT_LE(typ->getAusdehnungNO(), 5);
    EXPECT_FALSE(fabrik.getBaustellenGebaeudeTyp(*typ).istNullGebaeudeTyp());
    EXPECT_FALSE(fabrik.getAbrissGebaeudeTyp(*typ).istNullGebaeudeTyp());
    for (const CText & vorher : typ->getErstBaubarWennGebaeudeVorhandenListe())
      EXPECT_TRUE(typen.count(vorher.getText())) << vorher.getText();
    if (typ->istHotel())
    {
      EXPECT_GE(typ->getKomfortKlasse(), 3);
      EXPECT_LE(typ->getKomfortKlasse(), 5);
    }
    if (typ->istAttraktion() || typ->istHotel())
    {
      EXPECT_GT(typ->getKapazitaet(), 0);
      EXPECT_GT(typ->getEintrittsPreis(PN_Mittel), 0);
    }

    // The type file of the same name holds the same record.
    CDatei datei;
    datei.open(CDateiName("%TypDateien%gebaeude/" + name));
    const CGebaeudeTyp ausDatei(datei);
    EXPECT_FALSE(datei.fail());
    EXPECT_EQ(alsText(ausDatei), alsText(*typ));
  }
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);

  // Each of them is produced and placed for a player on a map, side by side, and all go again.
  CLogMitschnitt addOnLog; // the access and end-point add-ons are not registered in this library yet
  CMap map(CIntvector2D(120, 120));
  mSimulation.mpMap = &map;
  CGebaeudeTestSpieler spieler;
  int spalte = 2, zeile = 8;
  for (const CGebaeudeTyp * typ : fabrik.getPrototypListe())
  {
    SCOPED_TRACE(typ->getName());
    const CKoordinate anker(spalte, zeile);
    ASSERT_TRUE(istFrei(map, anker, *typ));
    IGebaeude & gebaeude = fabrik.produziereMitAddons(*typ);
    gebaeude.setKoordinaten(anker);
    gebaeude.setBesitzer(spieler);
    EXPECT_TRUE(stelleAufKarte(map, gebaeude, anker));
    spalte += 12;
    if (spalte > 100)
    {
      spalte = 2;
      zeile += 12;
    }
  }
  EXPECT_EQ(fabrik.getProduktListe().size(), typen.size());
  EXPECT_EQ(fabrik.getGebaeudeNachZeilenSortiert().size(), typen.size());
  for (CGebaeude * gebaeude : fabrik.getProduktListe())
    stelleAufKarte(map, CNullGebaeude::getExemplar(), gebaeude->getKoordinate());
  fabrik.recycleAlles();
  EXPECT_TRUE(fabrik.getProduktListe().empty());
  mSimulation.mpMap = nullptr;
}

// On the beach setting's map the factory holds the beach types only; each is produced, placed on
// the map for a player and recycled again. A construction site becomes its building after its
// build time; tearing that building down leaves a demolition site that counts down and, cleared,
// frees the fields.
TEST_F(GebaeudeTypenAusDenDatenTest, AufDerStrandKarteBauenUndAbreissen)
{
  CLogMitschnitt log; // the access and end-point add-ons are not registered in this library yet
  mpParameter = std::make_unique<CSimulationsParameter>();
  CMap & map = *mpParameter->getMap();
  mSimulation.mpMap = &map;
  CSimulationsTakt takt;
  CGebaeudeTestSpieler spieler;
  CGebaeudeFabrik & fabrik = neueFabrik();
  const IUrlaubsWelt & welt = *mpParameter->getUrlaubsWelt();
  EXPECT_EQ(static_cast<int>(fabrik.getPrototypListe().size()), welt.getAnzahlProduzierbareGebaeude());

  const CKoordinate anker(map.getAnzahlSpalten() / 2, map.getAnzahlZeilen() / 2);
  for (const CGebaeudeTyp * typ : fabrik.getPrototypListe())
  {
    SCOPED_TRACE(typ->getName());
    EXPECT_TRUE(welt.istGebaeudeProduzierbar(typ->getName()));
    IGebaeude & gebaeude = fabrik.produziereMitAddons(*typ);
    gebaeude.setKoordinaten(anker);
    gebaeude.setBesitzer(spieler);
    EXPECT_EQ(&gebaeude.getGebaeudeTyp(), typ);
    EXPECT_TRUE(stelleAufKarte(map, gebaeude, anker));
    stelleAufKarte(map, CNullGebaeude::getExemplar(), anker);
    fabrik.recycleGebaeudeKompositum(gebaeude);
  }
  EXPECT_TRUE(fabrik.getProduktListe().empty());

  // Build a beach hotel.
  const CGebaeudeTyp & hotel = fabrik.getPrototyp("Strandhotel");
  ASSERT_TRUE(hotel.istHotel());
  CBaustelle & baustelle = fabrik.produziereBaustelle(hotel, anker, spieler);
  IGebaeude & platzhalter = *baustelle.getGebaeude();
  EXPECT_TRUE(platzhalter.getGebaeudeTyp().istBaustelle());
  platzhalter.setBesitzer(spieler);
  EXPECT_TRUE(stelleAufKarte(map, platzhalter, anker));
  int schritte = 0;
  while (baustelle.nochNichtFertig() && schritte < 1000)
  {
    baustelle.bauSchritt();
    ++schritte;
  }
  EXPECT_EQ(schritte, hotel.getBauzeit());
  EXPECT_EQ(platzhalter.getAuslastung(), 100);
  baustelle.wechselGebaeudeAus(spieler);
  delete &baustelle;
  // A network game cannot be saved: its log must say what was finished, for whom and where.
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Info, "Gebaeude fertig: Strandhotel | " + spieler.getNamen() + " | " +
                                                 std::to_string(anker.getSpalte()) + "," + std::to_string(anker.getZeile())));
  IGebaeude & fertig = map.getFeld(anker)->getGebaeude();
  EXPECT_EQ(fertig.getGebaeudeTyp().getName(), "Strandhotel");
  EXPECT_EQ(fertig.getBesitzer(), &spieler);
  EXPECT_EQ(&fertig, &fertig.getKompositum());
  ASSERT_EQ(fabrik.getProduktListe().size(), 1u);

  // Tear it down: the building gives way to its demolition site.
  stelleAufKarte(map, CNullGebaeude::getExemplar(), anker);
  fabrik.recycleGebaeudeKompositum(fertig);
  CAbrissstelle & abriss = fabrik.produziereAbrissstelle(hotel, anker, spieler);
  EXPECT_TRUE(abriss.getAbrissGebaeude().getGebaeudeTyp().istAbrissstelle());
  EXPECT_TRUE(stelleAufKarte(map, abriss.getAbrissGebaeude(), anker));
  EXPECT_FALSE(istFrei(map, anker, hotel));
  for (int i = 0; i < CAbrissstelle::mcAbrissZeit; ++i)
    takt.schritt();
  EXPECT_EQ(abriss.getVerbleibendeAbrissZeit(), 0);
  fabrik.recycleAbrissstelle(abriss);
  EXPECT_TRUE(istFrei(map, anker, hotel));
  EXPECT_TRUE(fabrik.getProduktListe().empty());
}

// Building buttons, building windows and lists show every type through the dictionary: each type of
// the data set needs a display name and a description there, or the raw key shows. Many names read
// the same as their key ("Sauna"), so the key list itself is asked.
TEST_F(GebaeudeTypenAusDenDatenTest, JederTypHatNameUndBeschreibungImWoerterbuch)
{
  CPfadeVerzeichnis::setzeUm("%ConfigDir%", "global/data/config/vorgaben/");
  CUebersetzer::reset();
  const CUebersetzer woerterbuch("TexteDeutsch");
  std::set<std::string> schluessel;
  for (const CText & name : namenAus("%ConfigDir%TexteDeutsch_code_auto.txt"))
    schluessel.insert(name.getText());
  ASSERT_EQ(static_cast<int>(schluessel.size()), CUebersetzer::getAnzahlEintraege());

  CGebaeudeFabrik & fabrik = neueFabrik();
  ASSERT_FALSE(fabrik.getPrototypListe().empty());
  for (const CGebaeudeTyp * typ : fabrik.getPrototypListe())
  {
    const std::string beschreibung = typ->getName() + "_beschreibung";
    EXPECT_TRUE(schluessel.count(typ->getName())) << "missing " << typ->getName();
    EXPECT_TRUE(schluessel.count(beschreibung)) << "missing " << beschreibung;
    EXPECT_FALSE(CUText(typ->getName()).getText().empty()) << typ->getName();
    EXPECT_GT(CUText(beschreibung).getText().size(), beschreibung.size()) << beschreibung;
  }
  EXPECT_EQ(CUText("Beachvolleyballfeld").getText(), L"Beachvolleyball-Feld");
  EXPECT_EQ(CUText("Strandhuette").getText(), L"Strandh\u00FCtte");
  CUebersetzer::reset();
}
