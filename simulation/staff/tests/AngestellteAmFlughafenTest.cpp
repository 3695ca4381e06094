// Staff in a running game over a copy of the shipped data: a player hires every kind by command text,
// the hires appear at the airport's staff access and walk a footpath to a field they are sent to; a
// dismissed employee walks back to the airport, whose sink takes it off the map; the staff records
// read back give the same text and the same pool, and the sources keep their counts.

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CAngestelltenQuellenDekorierer.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEntlassen.h"
#include "simulation/commands/CSimulationsBefehlSchickeAngestelltenZuKoordinate.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/players/ASpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CAnimateurQuelle.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBauarbeiterQuelle.h"
#include "simulation/staff/CBauarbeiterSenke.h"
#include "simulation/staff/CBeraterQuelle.h"
#include "simulation/staff/CSpionQuelle.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
class AngestellteAmFlughafenTest : public AZugangsSpielTest
{
protected:
  static ISpieler & ersterSpieler() { return **ASpieler::getSpielerListe().begin(); }

  // Runs the game until the condition holds, at most that many steps; the steps taken.
  template <class FBedingung>
  int laufeBis(FBedingung bedingung, int hoechstens = 20000)
  {
    int schritte = 0;
    for (; schritte < hoechstens && !bedingung(); ++schritte)
      simulation().schritt();
    return schritte;
  }
};
} // namespace

TEST_F(AngestellteAmFlughafenTest, EinstellenLaufenEntlassenSpeichern)
{
  starte(40);
  ISpieler & spieler = ersterSpieler();
  CAngestelltenPool & pool = *spieler.getAngestelltenPool();
  const std::vector<std::string> arten = {"Bauarbeiter", "Animateur", "Berater", "Spion"};
  {
    CTestBefehlsVermittlerSchleife vermittler(&spieler);
    CSimulationsBefehlAngestelltenEinstellen(&spieler, "Bauarbeiter").schickeAb();
    EXPECT_EQ(pool.getAnzahlAllerAngestellter(), 0) << "no staff building, no hire";
  }

  IGebaeude & flughafen = stelleAuf("Flughafen", CKoordinate(20, 20));
  ASSERT_EQ(CBauarbeiterQuelle::getListe().size(), 1u);
  ASSERT_EQ(CBauarbeiterSenke::getListe().size(), 1u);
  // A footpath from the airport's north-west side to the field (12,12).
  const CKoordinate ziel(12, 12);
  for (int schritt = 1; schritt <= 8; ++schritt)
    legeWeg(CKoordinate(20 - schritt, 20 - schritt), 4, schritt == 8 ? 0x2 : 0xA);
  const CWegeKnoten * zugang = flughafen.getZugangsKnoten("AngestelltenZugang");
  ASSERT_NE(zugang, nullptr);
  ASSERT_TRUE(flughafen.hatZugang("AngestelltenZugang"));

  std::vector<CAngestellter *> angestellte;
  {
    CTestBefehlsVermittlerSchleife vermittler(&spieler);
    for (const std::string & art : arten)
      CSimulationsBefehlAngestelltenEinstellen(&spieler, art).schickeAb();
    ASSERT_EQ(vermittler.mTexte.size(), arten.size());
    ASSERT_EQ(pool.getAnzahlAllerAngestellter(), 4);
    angestellte.assign(pool.getAlleAngestellten().begin(), pool.getAlleAngestellten().end());
    for (std::size_t i = 0; i < arten.size(); ++i)
    {
      CAngestellter & angestellter = *angestellte[i];
      SCOPED_TRACE(arten[i]);
      EXPECT_EQ(angestellter.getTypNamen(), arten[i]);
      EXPECT_EQ(angestellter.getArbeitgeber(), &spieler);
      EXPECT_EQ(&angestellter.getAufenthaltsort(), zugang) << "appears at the staff access";
      EXPECT_TRUE(angestellter.istFrei());
      EXPECT_EQ(angestellter.getAngestelltenSenkeWegeKnoten(), zugang);
      EXPECT_EQ(angestellter.getKoordinatenVonAngesteltenSenke(), flughafen.getKoordinate());
    }
    EXPECT_EQ(CBauarbeiterQuelle::getListe().front()->getAnzahlProduziert(), 1);
    EXPECT_EQ(CSpionQuelle::getListe().front()->getAnzahlProduziert(), 1);

    for (CAngestellter * angestellter : angestellte)
    {
      CSimulationsBefehlSchickeAngestelltenZuKoordinate befehl(angestellter, ziel);
      ASSERT_TRUE(befehl.istAusfuehrbar());
      befehl.schickeAb();
    }
  }
  const auto alleAmZiel = [&] {
    for (const CAngestellter * angestellter : pool.getAlleAngestellten())
      if (!(angestellter->istWartend() && angestellter->istAufKoordinate(ziel)))
        return false;
    return true;
  };
  const int schritte = laufeBis(alleAmZiel);
  ASSERT_TRUE(alleAmZiel()) << "after " << schritte << " steps";
  EXPECT_GT(schritte, 8);

  // Dismissed by text, the builder walks back to the airport, where the builder sink takes him.
  CBauarbeiter * bauarbeiter = pool.getBauarbeiter().front();
  CBauarbeiterFabrik & fabrik = wege().getBauarbeiterFabrik();
  ASSERT_EQ(fabrik.getProduktListe().size(), 1u);
  {
    CTestBefehlsVermittlerSchleife vermittler(&spieler);
    CSimulationsBefehlAngestelltenEntlassen(&spieler, bauarbeiter).schickeAb();
  }
  EXPECT_EQ(pool.getAnzahlBauarbeiter(), 0);
  laufeBis([&] { return fabrik.getProduktListe().empty(); });
  EXPECT_TRUE(fabrik.getProduktListe().empty()) << "the sink took the dismissed builder";
  EXPECT_EQ(pool.getAnzahlAllerAngestellter(), 3);

  // A new builder appears at the same source, which has now produced two.
  {
    CTestBefehlsVermittlerSchleife vermittler(&spieler);
    CSimulationsBefehlAngestelltenEinstellen(&spieler, "Bauarbeiter").schickeAb();
  }
  ASSERT_EQ(pool.getAnzahlBauarbeiter(), 1);
  EXPECT_EQ(&pool.getBauarbeiter().front()->getAufenthaltsort(), zugang);
  EXPECT_EQ(CBauarbeiterQuelle::getListe().front()->getAnzahlProduziert(), 2);

  // Saved and read back as the path system's block holds them: the same records, employed by the
  // same player and back in its pool; the airport's sources keep what they produced.
  IWegeSystem & wegeSystem = wege();
  std::ostringstream aus;
  aus << wegeSystem.getBeraterFabrik() << wegeSystem.getBauarbeiterFabrik() << wegeSystem.getAnimateurFabrik()
      << wegeSystem.getSpionFabrik();
  std::istringstream ein(aus.str());
  ein >> wegeSystem.getBeraterFabrik() >> wegeSystem.getBauarbeiterFabrik() >> wegeSystem.getAnimateurFabrik() >>
    wegeSystem.getSpionFabrik();
  ASSERT_TRUE(ein);
  ASSERT_EQ(pool.getAnzahlAllerAngestellter(), 4);
  for (CAngestellter * angestellter : pool.getAlleAngestellten())
  {
    EXPECT_EQ(angestellter->getArbeitgeber(), &spieler);
    EXPECT_TRUE(angestellter->istAufKoordinate(angestellter->istBauarbeiter() ? zugang->getFeldKoordinate() : ziel));
  }
  std::ostringstream wieder;
  wieder << wegeSystem.getBeraterFabrik() << wegeSystem.getBauarbeiterFabrik() << wegeSystem.getAnimateurFabrik()
         << wegeSystem.getSpionFabrik();
  EXPECT_EQ(wieder.str(), aus.str());

  auto * quellen = dynamic_cast<CAngestelltenQuellenDekorierer *>(CBauarbeiterQuelle::getListe().front()->getGebaeude());
  ASSERT_NE(quellen, nullptr);
  std::ostringstream quellenText;
  quellen->speicherDekorierer(quellenText);
  {
    CAngestelltenQuellenDekorierer gelesen;
    std::istringstream quellenEin(quellenText.str());
    gelesen.ladeDekorierer(quellenEin);
    ASSERT_TRUE(quellenEin);
    EXPECT_EQ(gelesen.getBauarbeiterQuelle()->getAnzahlProduziert(), 2);
    for (int anzahl : {gelesen.getAnimateurQuelle()->getAnzahlProduziert(), gelesen.getBeraterQuelle()->getAnzahlProduziert(),
                       gelesen.getSpionQuelle()->getAnzahlProduziert()})
      EXPECT_EQ(anzahl, 1);
  }
}

// With two staff buildings every hire appears at the first one built, after its removal at the
// second; a sink takes every dismissed employee of its own kind standing at its node in the same step,
// and leaves the employed ones.
TEST_F(AngestellteAmFlughafenTest, ErsteQuelleUndSenkeNehmenAlleEntlassenen)
{
  starte(30);
  schreibeTyp("Personalhaus", 2, 2, "AngestelltenZugang AngestelltenQuelle AngestelltenSenke");
  schreibeTyp("OhneZugang", 2, 2, "AngestelltenQuelle");
  ISpieler & spieler = ersterSpieler();
  CAngestelltenPool & pool = *spieler.getAngestelltenPool();

  // A first source whose building has no staff access puts nobody anywhere.
  IGebaeude & ohneZugang = stelleAuf("OhneZugang", CKoordinate(14, 4));
  {
    CLogMitschnitt log;
    EXPECT_EQ(spieler.stelleAngestelltenEin("Spion"), nullptr);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "keinen Zugangsknoten"));
  }
  EXPECT_EQ(CSpionQuelle::getListe().front()->getAnzahlProduziert(), 0);
  EXPECT_TRUE(wege().getSpionFabrik().getProduktListe().empty());
  simulation().getGebaeudeFabrik().recycleGebaeudeKompositum(ohneZugang.getKompositum());

  IGebaeude & erstes = stelleAuf("Personalhaus", CKoordinate(8, 8));
  IGebaeude & zweites = stelleAuf("Personalhaus", CKoordinate(20, 20));

  CAngestellter * amErsten = spieler.stelleAngestelltenEin("Bauarbeiter");
  ASSERT_NE(amErsten, nullptr);
  EXPECT_EQ(&amErsten->getAufenthaltsort(), erstes.getZugangsKnoten("AngestelltenZugang"));
  simulation().getGebaeudeFabrik().recycleGebaeudeKompositum(erstes.getKompositum());
  ASSERT_EQ(CBauarbeiterQuelle::getListe().size(), 1u);

  CWegeKnoten * knoten = zweites.getZugangsKnoten("AngestelltenZugang");
  std::vector<CAngestellter *> amZweiten;
  for (const char * art : {"Bauarbeiter", "Bauarbeiter", "Animateur"})
  {
    amZweiten.push_back(spieler.stelleAngestelltenEin(art));
    ASSERT_NE(amZweiten.back(), nullptr) << art;
    EXPECT_EQ(&amZweiten.back()->getAufenthaltsort(), knoten) << art;
  }
  EXPECT_EQ(CBauarbeiterQuelle::getListe().front()->getAnzahlProduziert(), 2);

  CBauarbeiterFabrik & bauarbeiter = wege().getBauarbeiterFabrik();
  CAnimateurFabrik & animateure = wege().getAnimateurFabrik();
  const std::size_t bauarbeiterVorher = bauarbeiter.getProduktListe().size();
  const std::size_t animateureVorher = animateure.getProduktListe().size();
  simulation().schritt();
  EXPECT_EQ(bauarbeiter.getProduktListe().size(), bauarbeiterVorher) << "employed staff stays";
  amZweiten[0]->entlasse();
  amZweiten[2]->entlasse();
  EXPECT_EQ(pool.getAnzahlAllerAngestellter(), 2);
  const int schritte = laufeBis([&] { return bauarbeiter.getProduktListe().size() < bauarbeiterVorher; }, 100);
  EXPECT_EQ(bauarbeiter.getProduktListe().size(), bauarbeiterVorher - 1) << "after " << schritte << " steps";
  // The entertainer begins to wait on a waiting edge when hired, so it needs a few steps more.
  const int schritteAnimateur =
    laufeBis([&] { return animateure.getProduktListe().size() < animateureVorher; }, 100);
  EXPECT_EQ(animateure.getProduktListe().size(), animateureVorher - 1) << "after " << schritteAnimateur << " steps";
  EXPECT_TRUE(bauarbeiter.istProdukt(amZweiten[1]));
  EXPECT_TRUE(bauarbeiter.istProdukt(amErsten));

  // Six in all, whatever the kinds; with no staff source left, no kind can be hired.
  for (const char * art : {"Spion", "Berater", "Animateur", "Spion"})
    EXPECT_NE(spieler.stelleAngestelltenEin(art), nullptr) << art;
  ASSERT_EQ(pool.getAnzahlAllerAngestellter(), 6);
  EXPECT_EQ(spieler.stelleAngestelltenEin("Berater"), nullptr) << "the seventh";
  pool.loescheAngestellten(amErsten);
  simulation().getGebaeudeFabrik().recycleGebaeudeKompositum(zweites.getKompositum());
  EXPECT_TRUE(CAnimateurQuelle::getListe().empty());
  EXPECT_EQ(spieler.stelleAngestelltenEin("Bauarbeiter"), nullptr);
  EXPECT_EQ(pool.getAnzahlAllerAngestellter(), 5);
}
