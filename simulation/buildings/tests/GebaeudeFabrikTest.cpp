#include "simulation/buildings/CGebaeudeFabrik.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/buildings/CNullGebaeudeTyp.h"
#include "simulation/buildings/tests/GebaeudeFabrikTestHilfen.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/players/CGeld.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class GebaeudeFabrikTest : public ::testing::Test
{
protected:
  GebaeudeFabrikTest() { mSimulation.mpMap = nullptr; }

  std::unique_ptr<CGebaeudeFabrik> neueFabrik()
  {
    auto fabrik = std::make_unique<CGebaeudeFabrik>();
    mSimulation.mpGebaeudeFabrik = fabrik.get();
    return fabrik;
  }

  CTestSimulation mSimulation;
  CGebaeudeFabrikTestWurzel mWurzel;
  std::vector<std::string> mProtokoll;
};

// A type of any footprint.
class CFabrikFussTyp : public CGebaeudeTyp
{
public:
  CFabrikFussTyp(int no, int so)
  {
    mAusdehnungNO = no;
    mAusdehnungSO = so;
  }
};

std::vector<std::string> fabrikTypNamen(const CGebaeudeFabrik & fabrik)
{
  std::vector<std::string> ergebnis;
  for (const CGebaeudeTyp * typ : fabrik.getPrototypListe())
    ergebnis.push_back(typ->getName());
  return ergebnis;
}
} // namespace

// No file or a file with only its braces gives a factory without types; a duplicate name is kept in
// the list and the first one is found; a record that cannot be read ends the list with a log line.
TEST_F(GebaeudeFabrikTest, TypenDateiLesen)
{
  EXPECT_TRUE(neueFabrik()->getPrototypListe().empty());
  mWurzel.schreibeTypen(" {\n}\n");
  EXPECT_TRUE(neueFabrik()->getPrototypListe().empty());

  mWurzel.schreibeTypen("{\n" + CGebaeudeFabrikTestWurzel::record("Hotel", 2) + CGebaeudeFabrikTestWurzel::record("Bar", 1)
                        + CGebaeudeFabrikTestWurzel::record("Hotel", 3) + "}\n");
  {
    auto fabrik = neueFabrik();
    EXPECT_EQ(fabrikTypNamen(*fabrik), (std::vector<std::string>{"Hotel", "Bar", "Hotel"}));
    EXPECT_EQ(fabrik->getPrototyp("Hotel").getAusdehnungNO(), 2);
    EXPECT_EQ(CGebaeudeTyp::getGebaeudeTyp(CText("Hotel")), fabrik->getPrototypListe().front());
    EXPECT_EQ(CGebaeudeTyp::getGebaeudeTyp(CText("kein Gebaeude")), &CNullGebaeudeTyp::getExemplar());
    EXPECT_EQ(CGebaeudeTyp::getGebaeudeTyp(CText("Schloss")), nullptr);
    // Every type the factory holds is found under its identity, and only while it exists.
    const CGebaeudeTyp * bar = *std::next(fabrik->getPrototypListe().begin());
    EXPECT_EQ(CGebaeudeTyp::getGebaeudeTyp(bar->getGebaeudeTypID()), bar);
    std::ostringstream gespeichert;
    fabrik->speicherGebaeudeTypen(gespeichert);
    std::istringstream zurueck(gespeichert.str());
    EXPECT_TRUE(fabrik->ladeGebaeudeTypen(zurueck));
    EXPECT_EQ(fabrikTypNamen(*fabrik), (std::vector<std::string>{"Hotel", "Bar", "Hotel"}));
  }

  CLogMitschnitt log;
  std::string kaputt = CGebaeudeFabrikTestWurzel::record("Bar", 1);
  kaputt.replace(kaputt.find("TypHotel"), 8, "TypSchloss");
  mWurzel.schreibeTypen("{\n" + CGebaeudeFabrikTestWurzel::record("Hotel") + kaputt + CGebaeudeFabrikTestWurzel::record("Eis")
                        + "}\n");
  // The broken type alone is left out; the reader goes on at the next record.
  EXPECT_EQ(fabrikTypNamen(*neueFabrik()), (std::vector<std::string>{"Hotel", "Eis"}));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "TypSchloss"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "unlesbar"));

  CLogMitschnitt abgeschnitten;
  mWurzel.schreibeTypen("{\n" + CGebaeudeFabrikTestWurzel::record("Hotel") + "\n");
  EXPECT_EQ(fabrikTypNamen(*neueFabrik()), (std::vector<std::string>{"Hotel"}));
  EXPECT_TRUE(abgeschnitten.enthaelt(CLog::EStufe::Fehler, "schliessenden Klammer"));
}

// A type missing from the types file comes from its own type file, once; a name that is not plain
// never reaches a file.
TEST_F(GebaeudeFabrikTest, TypAusEigenerTypDatei)
{
  mWurzel.schreibeTypDatei("baustelle_2x2", CGebaeudeFabrikTestWurzel::record("baustelle_2x2", 2, "", "TypKeiner"));
  mWurzel.schreibeTypen("{\n" + CGebaeudeFabrikTestWurzel::record("Hotel") + "}\n");
  auto fabrik = neueFabrik();
  const CGebaeudeTyp & stelle = fabrik->getBaustellenGebaeudeTyp(fabrik->getPrototyp("Hotel"));
  EXPECT_EQ(stelle.getName(), "baustelle_2x2");
  EXPECT_TRUE(stelle.istBaustelle());
  EXPECT_EQ(stelle.getKapazitaet(), 100);
  EXPECT_EQ(&fabrik->getBaustellenGebaeudeTyp(fabrik->getPrototyp("Hotel")), &stelle);
  EXPECT_EQ(CGebaeudeTyp::getGebaeudeTyp(stelle.getGebaeudeTypID()), &stelle);

  CLogMitschnitt log;
  const CGebaeudeTyp & abriss = fabrik->getAbrissGebaeudeTyp(fabrik->getPrototyp("Hotel"));
  EXPECT_EQ(abriss.getName(), "abriss_2x2");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "fehlt"));
  EXPECT_EQ(fabrik->getPrototyp("../gebaeude/gebaeude.dat").getName(), "../gebaeude/gebaeude.dat");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "abgelehnt"));

  const CFabrikFussTyp schief(2, 3), riesig(6, 6);
  EXPECT_TRUE(fabrik->getBaustellenGebaeudeTyp(schief).istNullGebaeudeTyp());
  EXPECT_TRUE(fabrik->getAbrissGebaeudeTyp(riesig).istNullGebaeudeTyp());
}

// Add-ons wrap in list order, every layer answers the outermost as composite and the building's
// identity; the events come in order; recycling announces first and destroys outside in.
TEST_F(GebaeudeFabrikTest, AddOnsEreignisseUndRecycling)
{
  CTestAddOn prototypA("TestAddOnA", &mProtokoll), prototypB("TestAddOnB", &mProtokoll),
    prototypC("TestAddOnC", &mProtokoll);
  mWurzel.schreibeTypen("{\n" + CGebaeudeFabrikTestWurzel::record("Drei", 2, "TestAddOnA TestAddOnB TestAddOnC")
                        + CGebaeudeFabrikTestWurzel::record("Ohne", 2) + "}\n");
  auto fabrik = neueFabrik();
  CGebaeudeEreignisZeuge erstellt(mProtokoll, "erstellt"), kompositum(mProtokoll, "kompositum"),
    recycelt(mProtokoll, "recycelt");
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWurdeErstellt(&erstellt);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(&recycelt);
  fabrik->anmeldenAnEreignisKompositumErstelltOderZerstoert(&kompositum);
  struct CProduktZeuge : CEreignisVerbindung1<CGebaeude *>
  {
    explicit CProduktZeuge(std::vector<std::string> & p) : mP(p) {}
    void aufrufen(CGebaeude *) override { mP.push_back("produkt kern"); }
    std::vector<std::string> & mP;
  } produkt(mProtokoll);
  fabrik->mEreignisProduktWurdeErstellt.anmelden(&produkt);
  fabrik->mEreignisProduktWirdRecycled.anmelden(&produkt);

  IGebaeude & drei = fabrik->produziereMitAddons(fabrik->getPrototyp("Drei"));
  EXPECT_EQ(mProtokoll, (std::vector<std::string>{"produkt kern", "kompositum TestAddOnC", "erstellt TestAddOnC"}));
  auto * c = dynamic_cast<CTestAddOn *>(&drei);
  ASSERT_NE(c, nullptr);
  auto * b = dynamic_cast<CTestAddOn *>(c->innen());
  ASSERT_NE(b, nullptr);
  auto * a = dynamic_cast<CTestAddOn *>(b->innen());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(b->mName, "TestAddOnB");
  EXPECT_EQ(a->mName, "TestAddOnA");
  CGebaeude * kern = drei.getGrundGebaeude();
  EXPECT_EQ(a->innen(), kern);
  for (IGebaeude * schicht : {static_cast<IGebaeude *>(a), static_cast<IGebaeude *>(b), static_cast<IGebaeude *>(c),
                              static_cast<IGebaeude *>(kern)})
  {
    EXPECT_EQ(&schicht->getKompositum(), &drei);
    EXPECT_TRUE(*schicht == static_cast<const IGebaeude &>(*kern));
    EXPECT_EQ(schicht->getGebaeudeID().getText(), kern->getGebaeudeID().getText());
  }
  EXPECT_EQ(a->getID().getText(), kern->getGebaeudeID().getText());
  EXPECT_EQ(fabrik->getInstallierteAddOnListeConst().size(), 3u);

  IGebaeude & ohne = fabrik->produziereMitAddons(fabrik->getPrototyp("Ohne"));
  EXPECT_EQ(&ohne, ohne.getGrundGebaeude());
  EXPECT_FALSE(*static_cast<IGebaeude *>(c) == ohne);

  mProtokoll.clear();
  fabrik->recycleGebaeudeKompositum(drei);
  EXPECT_EQ(mProtokoll, (std::vector<std::string>{"recycelt TestAddOnC", "weg TestAddOnC", "weg TestAddOnB",
                                                  "weg TestAddOnA", "produkt kern"}));
  EXPECT_TRUE(fabrik->getInstallierteAddOnListeConst().empty());
  EXPECT_EQ(fabrik->getProduktListe().size(), 1u);

  mProtokoll.clear();
  fabrik->recycleAlles();
  EXPECT_EQ(mProtokoll, (std::vector<std::string>{"recycelt kern", "produkt kern"}));
  mProtokoll.clear();
  fabrik->recycleAlles();
  EXPECT_TRUE(mProtokoll.empty());
  CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWurdeErstellt(&erstellt);
  CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(&recycelt);
}

// An add-on name no class registered is logged with the file and its line as the types are read, and
// the building is made without it; the prototype lookup by add-on ignores case.
TEST_F(GebaeudeFabrikTest, UnbekanntesAddOn)
{
  CTestAddOn prototyp("TestAddOnA", nullptr);
  mWurzel.schreibeTypen("{\n" + CGebaeudeFabrikTestWurzel::record("Hotel", 2, "Unbekannt TestAddOnA Unbekannt") + "}\n");
  std::unique_ptr<CGebaeudeFabrik> fabrik;
  {
    CLogMitschnitt gelesen;
    fabrik = neueFabrik();
    EXPECT_TRUE(gelesen.enthaelt(CLog::EStufe::Fehler, "Gebaeudetyp Hotel: das AddOn \"Unbekannt\" gibt es nicht"))
      << gelesen.zeile(CLog::EStufe::Fehler, "");
    EXPECT_TRUE(gelesen.enthaelt(CLog::EStufe::Fehler, ", Zeile 2: ")) << gelesen.zeile(CLog::EStufe::Fehler, "");
  }
  CLogMitschnitt log;
  IGebaeude & hotel = fabrik->produziereMitAddons(fabrik->getPrototyp("Hotel"));
  fabrik->produziereMitAddons(fabrik->getPrototyp("Hotel"));
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
  ASSERT_NE(dynamic_cast<CTestAddOn *>(&hotel), nullptr);
  EXPECT_EQ(&fabrik->getPrototypMitAddOn("testaddona"), &fabrik->getPrototyp("Hotel"));
  EXPECT_TRUE(fabrik->getPrototypMitAddOn("KfzZugang").istNullGebaeudeTyp());
  EXPECT_EQ(AGebaeudeDekorierer::newGebaeudeDekorierer("Unbekannt"), nullptr);

  // Reading the types anew takes the buildings and their add-ons along.
  std::ostringstream typen;
  fabrik->speicherGebaeudeTypen(typen);
  std::istringstream ein(typen.str());
  EXPECT_TRUE(fabrik->ladeGebaeudeTypen(ein));
  EXPECT_TRUE(fabrik->getProduktListe().empty());
  EXPECT_TRUE(fabrik->getInstallierteAddOnListeConst().empty());
  EXPECT_EQ(fabrik->getPrototypListe().size(), 1u);
}

// The information office for guests skips a shut-down one; the one for an employee counts it.
TEST_F(GebaeudeFabrikTest, NaechsteInformation)
{
  mWurzel.schreibeTypen("{\n" + CGebaeudeFabrikTestWurzel::record("Info", 2, "", "TypFeriantenInfo")
                        + CGebaeudeFabrikTestWurzel::record("Hotel") + "}\n");
  auto fabrik = neueFabrik();
  EXPECT_TRUE(fabrik->getNaechsteTI(CKoordinate(5, 5)).istNullGebaeude());
  CGebaeudeTestSpieler spieler, anderer;
  fabrik->produziereMitAddons(fabrik->getPrototyp("Hotel"));
  IGebaeude & erste = fabrik->produziereMitAddons(fabrik->getPrototyp("Info"));
  IGebaeude & zweite = fabrik->produziereMitAddons(fabrik->getPrototyp("Info"));
  erste.setBesitzer(spieler);
  zweite.setBesitzer(spieler);
  EXPECT_EQ(&fabrik->getNaechsteTI(CKoordinate(1, 1)), &erste);
  erste.Stillegen();
  EXPECT_EQ(&fabrik->getNaechsteTI(CKoordinate(1, 1)), &zweite);
  EXPECT_EQ(fabrik->getNaechsteTIVonSpieler(spieler, CKoordinate(1, 1)), &erste);
  EXPECT_EQ(fabrik->getNaechsteTIVonSpieler(anderer, CKoordinate(1, 1)), nullptr);
}

// A building is filed once under the row of its anchor, moves with it and leaves with it; the null
// building is never filed.
TEST_F(GebaeudeFabrikTest, ZeilenIndex)
{
  mWurzel.schreibeTypen("{\n" + CGebaeudeFabrikTestWurzel::record("Hotel") + "}\n");
  auto fabrik = neueFabrik();
  IGebaeude & a = fabrik->produziereMitAddons(fabrik->getPrototyp("Hotel"));
  IGebaeude & b = fabrik->produziereMitAddons(fabrik->getPrototyp("Hotel"));
  EXPECT_TRUE(fabrik->getGebaeudeNachZeilenSortiert().empty());
  a.setKoordinaten(CKoordinate(4, 10));
  b.setKoordinaten(CKoordinate(6, 10));
  a.setKoordinaten(CKoordinate(4, 12));
  const auto & zeilen = fabrik->getGebaeudeNachZeilenSortiert();
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen.count(10), 1u);
  EXPECT_EQ(zeilen.find(12)->second, a.getGrundGebaeude());
  fabrik->trageGebaeudeInNachZeilenSortierterMapEin(&CNullGebaeude::getExemplar());
  EXPECT_EQ(zeilen.size(), 2u);
  fabrik->recycleGebaeudeKompositum(a);
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen.begin()->second, b.getGrundGebaeude());
  EXPECT_EQ(&CGebaeudeFabrik::getNullGebaeude(), &CNullGebaeude::getExemplar());
  EXPECT_EQ(&CGebaeudeFabrik::getNullGebaeudeTyp(), &CNullGebaeudeTyp::getExemplar());
}

// What a demolished hotel earned this week stays in its owner's week figures, and a save of the
// statistics keeps it: read into another player's statistics, the week's figures are the same once
// both recount their buildings.
TEST_F(GebaeudeFabrikTest, AbgerissenesHotelBleibtInDerGespeichertenWoche)
{
  mWurzel.schreibeTypen("{\n" + CGebaeudeFabrikTestWurzel::record("Hotel") + "}\n");
  auto fabrik = neueFabrik();
  CGebaeudeTestSpieler spieler, geladener;
  IGebaeude & hotel = fabrik->produziereMitAddons(fabrik->getPrototyp("Hotel"));
  hotel.setBesitzer(spieler);
  CGeld gaeste;
  hotel.bezahle(gaeste, nullptr);
  fabrik->recycleGebaeudeKompositum(hotel);
  spieler.getKonto().Einnehmen(1);
  const int einnahmen = spieler.getAngestelltenStatistik().getEinnahmenHotels(0);
  ASSERT_GT(einnahmen, 0) << "the demolished hotel's takings count in its week";

  std::ostringstream text;
  text << spieler.getAngestelltenStatistik();
  std::istringstream ein(text.str());
  ASSERT_TRUE(ein >> const_cast<CAngestelltenStatistik &>(geladener.getAngestelltenStatistik()));
  geladener.getKonto().Einnehmen(1);
  spieler.getKonto().Einnehmen(1);
  EXPECT_EQ(geladener.getAngestelltenStatistik().getEinnahmenHotels(0), einnahmen);
  std::ostringstream gerade, wieder;
  gerade << spieler.getAngestelltenStatistik();
  wieder << geladener.getAngestelltenStatistik();
  EXPECT_EQ(wieder.str(), gerade.str());
}
