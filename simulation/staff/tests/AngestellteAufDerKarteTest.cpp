// A player's staff of every kind on the start-up's random beach map of the shipped data set, with
// the staff types of the shipped staff factory file: the hire goes through the broker's text form,
// the employees walk the staff footpaths to a field they are sent to by command text, their records
// save and reload into the same places and the same pool, and a dismissal by text lets them go.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/KUntergrund.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEntlassen.h"
#include "simulation/commands/CSimulationsBefehlSchickeAngestelltenZuKoordinate.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CFeld.h"
#include "simulation/mobiles/tests/MobilTestUmgebung.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"
#include "simulation/staff/CAngestelltenFabrikDatei.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

namespace
{
// Dry land without rock or trees.
class CAngestelltenBoden : public KUntergrund
{
public:
  static bool istBegehbar(const CMap & map, const CKoordinate & feld)
  {
    if (!map.istFeldKoordinateTeilDerMap(feld))
      return false;
    const CFeld & f = *map.getFeldConst(feld);
    return f.getUntergrund() != mcUA_Meer && f.getUntergrund() != mcUA_Fels && f.getBaumArt() == mcBA_Keine;
  }
};

// The test graphs with the four staff factories of the shipped staff factory file.
class CAngestelltenKartenWegeSystem : public CMobilTestWegeSystem
{
public:
  CAngestelltenKartenWegeSystem()
  {
    CAngestelltenFabrikDatei::lade(mBauarbeiterFabrik, mBeraterFabrik, mAnimateurFabrik, mSpionFabrik);
  }
  CAnimateurFabrik & getAnimateurFabrik() override { return mAnimateurFabrik; }
  CBauarbeiterFabrik & getBauarbeiterFabrik() override { return mBauarbeiterFabrik; }
  CBeraterFabrik & getBeraterFabrik() override { return mBeraterFabrik; }
  CSpionFabrik & getSpionFabrik() override { return mSpionFabrik; }

  CBauarbeiterFabrik mBauarbeiterFabrik;
  CBeraterFabrik mBeraterFabrik;
  CAnimateurFabrik mAnimateurFabrik;
  CSpionFabrik mSpionFabrik;
};

// The node farthest from the start in hops, ties broken by identity text.
CWegeKnoten & fernsterKnotenVon(const CWegeKnoten & start)
{
  std::map<const CWegeKnoten *, int> entfernung{{&start, 0}};
  std::deque<const CWegeKnoten *> offen{&start};
  const CWegeKnoten * fernster = &start;
  while (!offen.empty())
  {
    const CWegeKnoten * k = offen.front();
    offen.pop_front();
    for (const CWegeKante * kante : k->getWegfuehrendeVerbindungen())
      if (entfernung.emplace(&kante->getZiel(), entfernung[k] + 1).second)
      {
        offen.push_back(&kante->getZiel());
        const CWegeKnoten * z = &kante->getZiel();
        if (entfernung[z] > entfernung[fernster] ||
            (entfernung[z] == entfernung[fernster] && z->getKnotenID().getText() < fernster->getKnotenID().getText()))
          fernster = z;
      }
  }
  return *const_cast<CWegeKnoten *>(fernster);
}
} // namespace

TEST(AngestellteAufDerKarteTest, EinstellenLaufenSpeichernEntlassen)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  CStrassentyp2SchienenListe::zuruecksetzen();
  wegetest::setzeZaehlerZurueck();
  {
    CLogMitschnitt log;
    setzeZurueckZufallSimu(42);
    CSimulationsParameter parameter;
    CMap & map = *parameter.getMap();
    CTestSimulation simulation;
    simulation.mpMap = &map;
    CSimulationsTakt takt;
    CAngestelltenKartenWegeSystem wegeSystem;
    wegeSystem.getMobilQueue().setzteTakt();
    CSchienenFabrik schienen;
    const CDateiName schienenTypen(std::string("%SchienenTypenDatei%"));
    CDatei schienenDatei(schienenTypen);
    ASSERT_TRUE(schienen.ladePrototypen(schienenDatei, schienenTypen.getName()));
    CWegeGraphFusswegeAngestellte & graph = wegeSystem.mAngestellte;
    ASSERT_GT(wegetest::legeFusswegNetz(graph, schienen, &map, map.getAnzahlSpalten(), map.getAnzahlZeilen(),
                                        [&map](const CKoordinate & k) { return CAngestelltenBoden::istBegehbar(map, k); }),
              500);
    CWegeKnoten & start = **graph.getKnotenListe().begin();
    const CKoordinate zielFeld = fernsterKnotenVon(start).getFeldKoordinate();
    map.getFeld(zielFeld)->getStrasse().addStrasse(4, 0x5); // the road record the send check asks for

    CGebaeudeTestSpieler spieler;
    CAngestelltenPool & pool = *spieler.getAngestelltenPool();
    CTestBefehlsVermittlerSchleife vermittler(&spieler);

    // Every kind's hire travels as text and reaches the pool; no staff building stands on this map,
    // so the pool hires nobody.
    for (const char * art : {"Bauarbeiter", "Animateur", "Berater", "Spion"})
      CSimulationsBefehlAngestelltenEinstellen(&spieler, art).schickeAb();
    ASSERT_EQ(vermittler.mTexte.size(), 4u);
    EXPECT_EQ(pool.getAnzahlAllerAngestellter(), 0);

    // What a staff building's sources do for a hire: one employee of each kind set down at the
    // node, arriving there; the pool takes it and the player employs it.
    std::vector<CAngestellter *> angestellte{
      wegeSystem.mBauarbeiterFabrik.produziere(wegeSystem.mBauarbeiterFabrik.getBauarbeiterTyp("Bauarbeiter")),
      wegeSystem.mAnimateurFabrik.produziere(wegeSystem.mAnimateurFabrik.getAnimateurTyp("Animateur")),
      wegeSystem.mBeraterFabrik.produziere(wegeSystem.mBeraterFabrik.getBeraterTyp("Berater")),
      wegeSystem.mSpionFabrik.produziere(wegeSystem.mSpionFabrik.getSpionTyp("Spion"))};
    for (CAngestellter * angestellter : angestellte)
    {
      angestellter->setAufenthaltsort(start);
      angestellter->wennAngekommen();
      ASSERT_TRUE(pool.fuegeAngestelltenZu(angestellter));
      angestellter->setArbeitgeber(&spieler);
      EXPECT_TRUE(angestellter->istFrei());
    }
    EXPECT_EQ(pool.getAnzahlFreieSpione(), 1);

    // Sent by text, each walks the staff footpaths to the field.
    for (CAngestellter * angestellter : angestellte)
    {
      CSimulationsBefehlSchickeAngestelltenZuKoordinate befehl(angestellter, zielFeld);
      ASSERT_TRUE(befehl.istAusfuehrbar());
      befehl.schickeAb();
    }
    const auto alleAngekommen = [&] {
      for (const CAngestellter * angestellter : angestellte)
        if (!(angestellter->istWartend() && angestellter->istAufKoordinate(zielFeld)))
          return false;
      return true;
    };
    int schritte = 0;
    for (; schritte < 20000 && !alleAngekommen(); ++schritte)
    {
      simulation.getZeit().einSchritt();
      takt.schritt();
    }
    ASSERT_TRUE(alleAngekommen()) << "after " << schritte << " steps";
    EXPECT_GT(schritte, 20);

    // Saved and read back, as the path system's block does it: the same identities at the same
    // place, employed by the same player and back in its pool.
    std::ostringstream aus;
    aus << wegeSystem.mBauarbeiterFabrik << wegeSystem.mAnimateurFabrik << wegeSystem.mBeraterFabrik
        << wegeSystem.mSpionFabrik;
    std::vector<std::string> ids;
    for (const CAngestellter * angestellter : angestellte)
      ids.push_back(angestellter->getAngestelltenID().getText());
    std::istringstream ein(aus.str());
    ein >> wegeSystem.mBauarbeiterFabrik >> wegeSystem.mAnimateurFabrik >> wegeSystem.mBeraterFabrik >>
      wegeSystem.mSpionFabrik;
    ASSERT_TRUE(ein);
    ASSERT_EQ(pool.getAnzahlAllerAngestellter(), 4);
    std::vector<std::string> geladen;
    for (CAngestellter * angestellter : pool.getAlleAngestellten())
    {
      geladen.push_back(angestellter->getAngestelltenID().getText());
      EXPECT_EQ(angestellter->getArbeitgeber(), &spieler);
      EXPECT_TRUE(angestellter->istAufKoordinate(zielFeld));
    }
    EXPECT_EQ(geladen, ids);
    std::ostringstream wieder;
    wieder << wegeSystem.mBauarbeiterFabrik << wegeSystem.mAnimateurFabrik << wegeSystem.mBeraterFabrik
           << wegeSystem.mSpionFabrik;
    EXPECT_EQ(wieder.str(), aus.str());

    // Dismissed by text: the spy leaves the pool and its employer.
    CSpion * spion = pool.getSpione().front();
    CSimulationsBefehlAngestelltenEntlassen(&spieler, spion).schickeAb();
    EXPECT_EQ(spion->getArbeitgeber(), nullptr);
    EXPECT_EQ(pool.getAnzahlSpione(), 0);
    EXPECT_EQ(pool.getAnzahlAllerAngestellter(), 3);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
  }
  CStrassentyp2SchienenListe::zuruecksetzen();
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
  setzeZufallSimuAufAnfang();
}
