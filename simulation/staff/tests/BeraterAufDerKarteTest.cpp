// An advisor in a running game over the shipped data, ordered only by command texts through the
// broker: hired at the airport, he raises a snack bar's price, and guests rate it lower; he runs a
// campaign from the player's information office, the snack bar carries it and guests rate it higher;
// the game is saved in the middle of the campaign and read back to the same advisor at the same work;
// he finishes, the campaign stays on the buildings, and he waits.

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/AWerbung.h"
#include "simulation/buildings/CWerbungTI.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"
#include "simulation/commands/CSimulationsBefehlPreisNiveauHeben.h"
#include "simulation/commands/CSimulationsBefehlWerbungAllgemein.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/core/CSimulation.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/players/ASpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CBeraterFabrik.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace
{
class BeraterAufDerKarteTest : public AZugangsSpielTest
{
protected:
  bool laufeBis(const std::function<bool()> & bedingung, int hoechstens = 5000)
  {
    for (int schritt = 0; schritt < hoechstens && !bedingung(); ++schritt)
      simulation().schritt();
    return bedingung();
  }
  // The advisors' save block of a whole game's text.
  static std::string beraterBlock(const std::string & spielstand)
  {
    const std::size_t anfang = spielstand.find("\nBerater { 1\n");
    const std::size_t ende = spielstand.find("\n}\n", anfang);
    return anfang == std::string::npos || ende == std::string::npos ? std::string()
                                                                     : spielstand.substr(anfang, ende - anfang);
  }
};
} // namespace

TEST_F(BeraterAufDerKarteTest, PreisUndWerbungWirkenAufGaeste)
{
  CLogMitschnitt log;
  CBerater::reset();
  starte(40);
  ISpieler & spieler = **ASpieler::getSpielerListe().begin();
  spieler.getKonto().setStartGeld(20000);
  stelleAuf("Flughafen", CKoordinate(20, 20));
  IGebaeude & ti = stelleAuf("FeriantenInformation", CKoordinate(17, 15), true);
  ti.setBesitzer(spieler);
  IGebaeude & imbiss = stelleAuf("Imbissbude", CKoordinate(15, 17), true);
  imbiss.setBesitzer(spieler);
  for (int schritt = 1; schritt <= 8; ++schritt)
    legeWeg(CKoordinate(20 - schritt, 20 - schritt), 4, schritt == 8 ? 0x2 : 0xA);

  CTestBefehlsVermittlerSchleife vermittler(&spieler);
  CSimulationsBefehlAngestelltenEinstellen(&spieler, "Berater").schickeAb();
  ASSERT_EQ(spieler.getAngestelltenPool()->getBerater().size(), 1u);
  CBerater & berater = *spieler.getAngestelltenPool()->getBerater().front();

  // A guest who compares the snack bar with what he has in mind.
  CUrlauberFabrik & gaeste = wege().getUrlauberFabrik();
  CUrlauber & gast = *gaeste.produziere(gaeste.getUrlauberTyp("Familie"));
  gast.setAufenthaltsort(**wege().getWegeGraphUrlauber().getKnotenListe().begin());
  const float anfangs = gast.ermittleAttraktionBewertungOhneErreichbarkeit(&imbiss);
  ASSERT_GT(anfangs, 0.0f);

  // The price: free, effective when the work ends.
  {
    CSimulationsBefehlPreisNiveauHeben befehl(berater, imbiss);
    ASSERT_TRUE(befehl.istAusfuehrbar());
    befehl.schickeAb();
  }
  const int geld = spieler.getKonto().getSaldo();
  ASSERT_TRUE(laufeBis([&] { return berater.istAmBearbeitenDesJobs(); }));
  EXPECT_EQ(imbiss.getPreisNiveau(), PN_Mittel);
  ASSERT_TRUE(laufeBis([&] { return berater.istAmWarten(); }, 2000));
  EXPECT_EQ(imbiss.getPreisNiveau(), PN_Hoch);
  EXPECT_GE(spieler.getKonto().getSaldo(), geld - 200) << "only the buildings' upkeep";
  const float teurer = gast.ermittleAttraktionBewertungOhneErreichbarkeit(&imbiss);
  EXPECT_LT(teurer, anfangs);

  // The campaign from the office: paid when the work begins, carried by the snack bar.
  const int vorKampagne = spieler.getKonto().getSaldo();
  {
    CSimulationsBefehlWerbungAllgemein befehl(berater, ti, WerbungAllgemein);
    ASSERT_TRUE(befehl.istAusfuehrbar()) << ASimulationsBefehl::getLetzterFehlerAlsString();
    befehl.schickeAb();
  }
  ASSERT_TRUE(laufeBis([&] { return berater.istAmBearbeitenDesJobs(); }));
  const std::uint32_t ende = berater.getArbeitsEndZeit();
  EXPECT_EQ(ende, simulation().getZeitInSchritten() + 1000);
  const auto & liste = berater.getGebaeudeWerbungsMerkListe();
  ASSERT_EQ(liste.count(imbiss.getGebaeudeID().getText()), 1u);
  const std::string werbungID = liste.at(imbiss.getGebaeudeID().getText());
  ASSERT_NE(dynamic_cast<const CWerbungTI *>(AWerbung::finde(werbungID)), nullptr);
  EXPECT_GT(gast.ermittleAttraktionBewertungOhneErreichbarkeit(&imbiss), teurer) << "the campaign wins him over";
  EXPECT_FALSE(ti.kannAbgerissenWerden()) << "his job building";
  EXPECT_LE(spieler.getKonto().getSaldo(), vorKampagne - 1000);

  // Saved half way and read back: the same advisor at the same work for the same office.
  laufeBis([&] { return simulation().getZeitInSchritten() + 500 >= ende; });
  std::ostringstream aus;
  aus << CSLSimulation::getSimulationsObjekt();
  const std::string block = beraterBlock(aus.str());
  ASSERT_NE(block.find("\"Bearbeite Job\"4 1000 "), std::string::npos) << block;
  const std::string beraterID = berater.getBeraterID().getText();
  {
    std::istringstream ein(aus.str());
    ein >> CSLSimulation::getSimulationsObjekt();
  }
  ASSERT_TRUE(CSLSimulation::getSimulationsObjekt().istVollstaendigGeladen());
  ISpieler & geladenerSpieler = **ASpieler::getSpielerListe().begin();
  ASSERT_EQ(geladenerSpieler.getAngestelltenPool()->getBerater().size(), 1u);
  CBerater & geladen = *geladenerSpieler.getAngestelltenPool()->getBerater().front();
  EXPECT_EQ(geladen.getBeraterID().getText(), beraterID);
  EXPECT_TRUE(geladen.istAmBearbeitenDesJobs());
  EXPECT_EQ(geladen.getArbeitsEndZeit(), ende);
  ASSERT_NE(geladen.getJobGebaeude(), nullptr);
  EXPECT_TRUE(geladen.getJobGebaeude()->getGebaeudeTyp().istFeriantenInformation());
  EXPECT_EQ(geladen.getGebaeudeWerbungsMerkListe().size(), 2u);
  std::ostringstream wieder;
  wieder << CSLSimulation::getSimulationsObjekt();
  EXPECT_EQ(beraterBlock(wieder.str()), block);

  // He finishes: the advertisements stay, he walks off and waits.
  ASSERT_TRUE(laufeBis([&] { return geladen.istAmWarten(); }, 3000));
  EXPECT_GT(simulation().getZeitInSchritten(), ende);
  EXPECT_NE(AWerbung::finde(werbungID), nullptr);
  EXPECT_EQ(geladen.getJobGebaeude(), nullptr);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
}
