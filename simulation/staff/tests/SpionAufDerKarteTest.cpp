// A spy in a running game over the shipped data: hired at the airport by one player, it walks the
// staff footpaths to a rival's snack bar and spies it out, then puts up a wandering site on a field
// of the footpath; the whole game is saved and read back while the site goes up, and the game read
// back carries the job on. A second spy of the same player then repairs the site, and the footpath
// lies there again.

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotage.h"
#include "simulation/commands/CSimulationsBefehlSpionErrichtetWanderbaustelle.h"
#include "simulation/commands/CSimulationsBefehlSpionSpioniertGebaeudeAus.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/core/CSimulation.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/players/ASpieler.h"
#include "simulation/staff/ASpionJob.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"
#include "simulation/staff/tests/SpionTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
class SpionAufDerKarteTest : public ASpionSpielTest
{
protected:
  static std::string spielstand()
  {
    std::ostringstream aus;
    aus << CSLSimulation::getSimulationsObjekt();
    return aus.str();
  }

  static ISpieler & spielerMitID(const std::string & id)
  {
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      if (spieler->getObjektID().getText() == id)
        return *spieler;
    ADD_FAILURE() << "kein Spieler " << id;
    return **ASpieler::getSpielerListe().begin();
  }
};
} // namespace

TEST_F(SpionAufDerKarteTest, AusspionierenWanderbaustelleSpeichernUndBeheben)
{
  CLogMitschnitt log;
  ISpieler & spieler = *mpSpieler;
  IGebaeude & imbiss = *mpImbiss;
  ASSERT_NE(imbiss.getZugangsKnoten("AngestelltenZugang"), nullptr);

  CSpion * spion = dynamic_cast<CSpion *>(spieler.stelleAngestelltenEin("Spion"));
  ASSERT_NE(spion, nullptr);
  EXPECT_EQ(spion->getZustandsBeschreibung(), "CSPZWarten");
  const int saldo = spieler.getKonto().getSaldo();

  // Spying out, ordered by text: paid when the work begins, the marker while it works, the
  // employer among the spying players after it.
  {
    CTestBefehlsVermittlerSchleife vermittler(&spieler);
    CSimulationsBefehlSpionSpioniertGebaeudeAus befehl(*spion, imbiss);
    ASSERT_TRUE(befehl.istAusfuehrbar());
    befehl.schickeAb();
  }
  EXPECT_TRUE(spion->istAufDemWegZumJob());
  EXPECT_EQ(spieler.getKonto().getSaldo(), saldo) << "nothing paid on the way";
  laufeBis([&] { return spion->hatMitJobAngefangen(); });
  ASSERT_TRUE(spion->istAmJobBearbeiten());
  EXPECT_EQ(spieler.getKonto().getSaldo(), saldo - 10000);
  EXPECT_EQ(imbiss.getSpionJob(), SJ_Ausspionieren);
  EXPECT_TRUE(spion->istArbeitend());
  laufeBis([&] { return spion->istAmWarten(); });
  ASSERT_TRUE(spion->istAmWarten()) << spion->getZustandsBeschreibung();
  EXPECT_TRUE(imbiss.istAusspioniert());
  EXPECT_TRUE(imbiss.istSabotiert());
  EXPECT_EQ(imbiss.getSpionJob(), SJ_KeinSpionJob);
  EXPECT_EQ(spieler.getKonto().getSaldo(), saldo - 10000) << "paid once";
  EXPECT_FALSE(spion->hatJob());

  // A wandering site on the footpath at (14,14): the spy walks there, takes the path up and the
  // site's placeholder stands in its place.
  const CKoordinate wanderFeld(14, 14);
  const unsigned char art = map().getFeld(wanderFeld)->getStrasseConst().getStrassenArt();
  ASSERT_NE(art, 0);
  {
    CTestBefehlsVermittlerSchleife vermittler(&spieler);
    CSimulationsBefehlSpionErrichtetWanderbaustelle befehl(*spion, wanderFeld);
    ASSERT_TRUE(befehl.istAusfuehrbar());
    befehl.schickeAb();
  }
  laufeBis([&] { return spion->hatMitJobAngefangen(); });
  ASSERT_TRUE(spion->hatMitJobAngefangen());
  EXPECT_FALSE(map().getFeld(wanderFeld)->getStrasseConst().hatStrasse());
  EXPECT_TRUE(CSPJWanderBaustelleErrichten::istStrasseGemerkt(wanderFeld));
  ASSERT_NE(CBaustelle::getBaustelle(wanderFeld), nullptr);
  EXPECT_FALSE(map().getFeld(wanderFeld)->getGebaeude().istNullGebaeude());
  EXPECT_EQ(spieler.getKonto().getSaldo(), saldo - 20000);

  // Saved and read back in the middle of the work: the game reads back to the same text, the spy
  // with its job, its site and the remembered road.
  const std::string spionID = spion->getSpionID().getText();
  const std::string spielerID = spieler.getObjektID().getText();
  const std::string vorher = spielstand();
  EXPECT_NE(vorher.find("\"CSPZBearbeiteJob\" WanderbaustelleErrichten "), std::string::npos);
  std::istringstream ein(vorher);
  ein >> CSLSimulation::getSimulationsObjekt();
  ASSERT_TRUE(CSLSimulation::getSimulationsObjekt().istVollstaendigGeladen());
  EXPECT_EQ(spielstand(), vorher);
  spion = CSpion::getAlleSpion().finde(spionID);
  ASSERT_NE(spion, nullptr);
  ISpieler & geladen = spielerMitID(spielerID);
  ASSERT_EQ(spion->getArbeitgeber(), &geladen);
  ASSERT_TRUE(spion->hatMitJobAngefangen());
  EXPECT_TRUE(CSPJWanderBaustelleErrichten::istStrasseGemerkt(wanderFeld));
  ASSERT_NE(dynamic_cast<CSPJWanderBaustelleErrichten &>(spion->getJob()).getBaustelle(), nullptr);

  laufeBis([&] { return !spion->hatJob(); });
  ASSERT_FALSE(spion->hatJob());
  IGebaeude & baustelle = map().getFeld(wanderFeld)->getGebaeude();
  ASSERT_EQ(baustelle.getName(), "wanderbaustelle");
  EXPECT_EQ(baustelle.getBesitzer(), &geladen);
  EXPECT_TRUE(baustelle.istSabotiert());
  EXPECT_EQ(CBaustelle::getBaustelle(wanderFeld), nullptr) << "the site became the building";
  laufeBis([&] { return spion->istAmWarten(); });

  // A second spy of the player repairs the site: the building goes and the footpath comes back.
  CSpion * reparierer = dynamic_cast<CSpion *>(geladen.stelleAngestelltenEin("Spion"));
  ASSERT_NE(reparierer, nullptr);
  {
    CTestBefehlsVermittlerSchleife vermittler(&geladen);
    CSimulationsBefehlSpionBehebtSabotage befehl(*reparierer, baustelle);
    ASSERT_TRUE(befehl.istAusfuehrbar());
    befehl.schickeAb();
  }
  ASSERT_TRUE(reparierer->hatJob());
  laufeBis([&] { return reparierer->hatMitJobAngefangen(); });
  ASSERT_TRUE(reparierer->hatMitJobAngefangen());
  laufeBis([&] { return !reparierer->hatJob(); });
  EXPECT_TRUE(map().getFeld(wanderFeld)->getGebaeude().istNullGebaeude());
  EXPECT_EQ(map().getFeld(wanderFeld)->getStrasseConst().getStrassenArt(), art);
  EXPECT_FALSE(CSPJWanderBaustelleErrichten::istStrasseGemerkt(wanderFeld));
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
}
