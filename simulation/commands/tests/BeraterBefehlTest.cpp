// The orders of an advisor in a running game over the shipped data: their checks on closing,
// reopening, prices and advertising, and their text forms as they travel, rebuilt for the seat
// that sent them.

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeStillegen.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeStillegenAufheben.h"
#include "simulation/commands/CSimulationsBefehlPreisNiveauHeben.h"
#include "simulation/commands/CSimulationsBefehlPreisNiveauSenken.h"
#include "simulation/commands/CSimulationsBefehlWerbungAllgemein.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/staff/CBerater.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class BeraterBefehlTest : public AZugangsSpielTest
{
protected:
  void SetUp() override
  {
    starte(40);
    mpSpieler = dynamic_cast<ASpieler *>(*ASpieler::getSpielerListe().begin());
    ASSERT_NE(mpSpieler, nullptr);
    mpFlughafen = &stelleAuf("Flughafen", CKoordinate(20, 20));
    mpTI = &eigenes("FeriantenInformation", CKoordinate(17, 15));
    mpImbiss = &eigenes("Imbissbude", CKoordinate(15, 17));
    for (int schritt = 1; schritt <= 8; ++schritt)
      legeWeg(CKoordinate(20 - schritt, 20 - schritt), 4, schritt == 8 ? 0x2 : 0xA);
    mpBerater = dynamic_cast<CBerater *>(mpSpieler->stelleAngestelltenEin("Berater"));
    ASSERT_NE(mpBerater, nullptr);
    mpSpieler->getKonto().setStartGeld(5000);
  }
  void TearDown() override { ASimulationsBefehl::setLetzterFehlerAlsString(""); }

  IGebaeude & eigenes(const std::string & typ, const CKoordinate & anker)
  {
    IGebaeude & haus = stelleAuf(typ, anker, true);
    haus.setBesitzer(*mpSpieler);
    return haus;
  }
  static std::unique_ptr<ISimulationsBefehl> baueAuf(const std::string & text, ISpieler * sitz)
  {
    return std::unique_ptr<ISimulationsBefehl>(ASimulationsBefehl::newNachricht(text, sitz));
  }

  ASpieler * mpSpieler = nullptr;
  IGebaeude * mpFlughafen = nullptr;
  IGebaeude * mpTI = nullptr;
  IGebaeude * mpImbiss = nullptr;
  CBerater * mpBerater = nullptr;
};
} // namespace

// Closing: the player's only office is refused; a second office whose catchment covers everything
// lets the first close, not while a building lies in the first one's catchment alone. Closed
// buildings and ownerless ones are refused; reopening takes only a closed building of the employer.
TEST_F(BeraterBefehlTest, StillegenUndAufheben)
{
  using CZu = CSimulationsBefehlGebaeudeStillegen;
  using CAuf = CSimulationsBefehlGebaeudeStillegenAufheben;
  EXPECT_FALSE(CZu(*mpBerater, *mpTI).istAusfuehrbar()) << "the only office";
  EXPECT_EQ(ASimulationsBefehl::getLetzterFehlerAlsString(), "Ihre einzige Ferianteninformation bleibt offen");
  EXPECT_TRUE(CZu(*mpBerater, *mpImbiss).istAusfuehrbar());
  EXPECT_FALSE(CAuf(*mpBerater, *mpImbiss).istAusfuehrbar()) << "open";

  IGebaeude & zweite = eigenes("FeriantenInformation", CKoordinate(21, 11));
  ASSERT_EQ(mpSpieler->getFeriantenInformationenListe().size(), 2u);
  ASSERT_TRUE(mpSpieler->istKoordinateImEinzugsgebietDieserFeriantenInformation(mpTI->getKoordinate(),
                                                                                zweite.getKoordinate()));
  EXPECT_TRUE(CZu(*mpBerater, *mpTI).istAusfuehrbar()) << "the second covers all";

  // A snack bar in the first office's catchment only.
  CKoordinate fern(-1, -1);
  for (int y = 1; y < 39 && fern.getSpalte() < 0; ++y)
    for (int x = 1; x < 39; ++x)
    {
      const CKoordinate k(x, y);
      if (k.istGueltig() && map().getFeldConst(k)->hatKeinGebaeude() &&
          mpSpieler->istKoordinateImEinzugsgebietDieserFeriantenInformation(k, mpTI->getKoordinate()) &&
          !mpSpieler->istKoordinateImEinzugsgebietDieserFeriantenInformation(k, zweite.getKoordinate()))
      {
        fern = k;
        break;
      }
    }
  ASSERT_GE(fern.getSpalte(), 0);
  eigenes("Imbissbude", fern);
  EXPECT_FALSE(CZu(*mpBerater, *mpTI).istAusfuehrbar()) << "the snack bar would lose its office";
  EXPECT_EQ(ASimulationsBefehl::getLetzterFehlerAlsString(),
            "Ohne diese Ferianteninformation l\xE4ge ein Geb\xE4ude au\xDF" "erhalb jedes Einzugsgebiets");
  EXPECT_TRUE(CZu(*mpBerater, zweite).istAusfuehrbar()) << "the first covers the second";

  mpImbiss->Stillegen();
  EXPECT_FALSE(CZu(*mpBerater, *mpImbiss).istAusfuehrbar()) << "closed already";
  EXPECT_EQ(ASimulationsBefehl::getLetzterFehlerAlsString(), "Das Geb\xE4ude ist schon stillgelegt");
  EXPECT_TRUE(CAuf(*mpBerater, *mpImbiss).istAusfuehrbar());
  IGebaeude & herrenlos = stelleAuf("Imbissbude", CKoordinate(12, 14), true);
  EXPECT_FALSE(CZu(*mpBerater, herrenlos).istAusfuehrbar()) << "no owner";
  herrenlos.Stillegen();
  EXPECT_FALSE(CAuf(*mpBerater, herrenlos).istAusfuehrbar()) << "no owner";
  EXPECT_EQ(ASimulationsBefehl::getLetzterFehlerAlsString(), "Das Geb\xE4ude geh\xF6rt nicht Ihnen");
}

// Prices stay in 0 to 2: raising at 2 and lowering at 0 are refused, at 1 both pass; the owner must
// hold the listed price. A refusal says why, in the words the player reads at the pointer.
TEST_F(BeraterBefehlTest, PreisNiveau)
{
  using CHeben = CSimulationsBefehlPreisNiveauHeben;
  using CSenken = CSimulationsBefehlPreisNiveauSenken;
  ASSERT_EQ(mpImbiss->getPreisNiveau(), PN_Mittel);
  EXPECT_TRUE(CHeben(*mpBerater, *mpImbiss).istAusfuehrbar());
  EXPECT_TRUE(CSenken(*mpBerater, *mpImbiss).istAusfuehrbar());
  const auto abgelehnt = [](auto && befehl, const std::string & grund) {
    ASimulationsBefehl::setLetzterFehlerAlsString("alt");
    EXPECT_FALSE(befehl.istAusfuehrbar()) << grund;
    EXPECT_EQ(ASimulationsBefehl::getLetzterFehlerAlsString(), grund);
  };
  mpImbiss->erhoehePreisNiveau();
  abgelehnt(CHeben(*mpBerater, *mpImbiss), "Die Preise stehen schon am h\xF6" "chsten");
  EXPECT_TRUE(CSenken(*mpBerater, *mpImbiss).istAusfuehrbar());
  mpImbiss->senkePreisNiveau();
  mpImbiss->senkePreisNiveau();
  abgelehnt(CSenken(*mpBerater, *mpImbiss), "Die Preise stehen schon am niedrigsten");
  EXPECT_TRUE(CHeben(*mpBerater, *mpImbiss).istAusfuehrbar());
  mpSpieler->getKonto().setStartGeld(999);
  abgelehnt(CHeben(*mpBerater, *mpImbiss), "Nicht genug Geld");
  abgelehnt(CHeben(*mpBerater, *mpFlughafen), "Das Geb\xE4ude geh\xF6rt nicht Ihnen");
  abgelehnt(CSenken(*mpBerater, map().getFeld(CKoordinate(30, 30))->getGebaeude()), "Hier steht kein Geb\xE4ude");
}

// Advertising: too little money is "Nicht genug Geld" before anything else; the airport may be
// advertised without owning it, an ownerless building not; while the advisor works for a building
// no second campaign is ordered for it.
TEST_F(BeraterBefehlTest, Werbung)
{
  using CWerbung = CSimulationsBefehlWerbungAllgemein;
  EXPECT_TRUE(CWerbung(*mpBerater, *mpImbiss, WerbungFamilie).istAusfuehrbar());
  EXPECT_TRUE(CWerbung(*mpBerater, *mpFlughafen, WerbungAllgemein).istAusfuehrbar()) << "anybody's airport";
  EXPECT_TRUE(CWerbung(*mpBerater, *mpTI, WerbungSzene).istAusfuehrbar());
  IGebaeude & herrenlos = stelleAuf("Imbissbude", CKoordinate(12, 14), true);
  // Each refusal names its reason, so the player who clicked learns why nothing happens.
  auto abgelehntWeil = [](CWerbung befehl, const char * grund) {
    EXPECT_FALSE(befehl.istAusfuehrbar()) << grund;
    EXPECT_EQ(ASimulationsBefehl::getLetzterFehlerAlsString(), grund);
  };
  abgelehntWeil(CWerbung(*mpBerater, herrenlos, WerbungAllgemein), CWerbung::mcFremdesGebaeude);
  mpImbiss->Stillegen();
  abgelehntWeil(CWerbung(*mpBerater, *mpImbiss, WerbungAllgemein), CWerbung::mcStillgelegt);
  mpImbiss->StillegenAufheben();

  mpBerater->setJob(WerbungKultur, mpImbiss);
  abgelehntWeil(CWerbung(*mpBerater, *mpImbiss, WerbungKultur), CWerbung::mcSchonBeworben);
  mpBerater->brecheAktionAb();
  EXPECT_TRUE(CWerbung(*mpBerater, *mpImbiss, WerbungKultur).istAusfuehrbar());

  auto * bauarbeiter = dynamic_cast<CBauarbeiter *>(mpSpieler->stelleAngestelltenEin("Bauarbeiter"));
  ASSERT_NE(bauarbeiter, nullptr);
  bauarbeiter->geheZuAbzureissendenGebaeude(*mpImbiss);
  ASSERT_TRUE(bauarbeiter->hatAbzureissendesGebaeude());
  abgelehntWeil(CWerbung(*mpBerater, *mpImbiss, WerbungKultur), CWerbung::mcWirdAbgerissen);
  bauarbeiter->brecheAktionAb();
  EXPECT_TRUE(CWerbung(*mpBerater, *mpImbiss, WerbungKultur).istAusfuehrbar());

  mpSpieler->getKonto().setStartGeld(999);
  EXPECT_FALSE(CWerbung(*mpBerater, herrenlos, WerbungFitness).istAusfuehrbar());
  EXPECT_EQ(ASimulationsBefehl::getLetzterFehlerAlsString(), "Nicht genug Geld");
}

// The texts: building, (job,) advisor; rebuilt for the sending seat they hand the advisor his job.
// A job number outside the campaigns, an unknown advisor or building refuse the text; another
// seat's order changes nothing.
TEST_F(BeraterBefehlTest, AlsText)
{
  const std::string haus = mpImbiss->getGebaeudeID().getText();
  const std::string berater = mpBerater->getBeraterID().getText();
  const std::string zu = CSimulationsBefehlGebaeudeStillegen(*mpBerater, *mpImbiss).getAlsString();
  EXPECT_NE(zu.find("\" " + haus + "  " + berater + "   \""), std::string::npos) << zu;
  const std::string werbung = CSimulationsBefehlWerbungAllgemein(*mpBerater, *mpImbiss, WerbungFamilie).getAlsString();
  EXPECT_NE(werbung.find("\" " + haus + "  7 " + berater + "   \""), std::string::npos) << werbung;

  CLogMitschnitt log;
  for (const char * job : {" 3 ", " 9 ", " -1 "})
  {
    std::string falsch = werbung;
    falsch.replace(falsch.find(" 7 "), 3, job);
    EXPECT_FALSE(baueAuf(falsch, mpSpieler)) << job;
  }
  std::string unbekannt = zu;
  unbekannt.replace(unbekannt.find(berater + " "), berater.size(), "#99");
  EXPECT_FALSE(baueAuf(unbekannt, mpSpieler));
  std::string keinHaus = zu;
  keinHaus.replace(keinHaus.find(haus + " "), haus.size(), "#0");
  EXPECT_FALSE(baueAuf(keinHaus, mpSpieler));

  auto * anderer = ASpieler::erstelle<CDummySpieler>();
  auto fremd = baueAuf(werbung, anderer);
  ASSERT_TRUE(fremd);
  fremd->fuehreAus();
  EXPECT_EQ(mpBerater->getJobGebaeude(), nullptr) << "another seat's order changes nothing";

  {
    CTestBefehlsVermittlerSchleife vermittler(mpSpieler);
    CSimulationsBefehlWerbungAllgemein(*mpBerater, *mpImbiss, WerbungFamilie).schickeAb();
    ASSERT_EQ(vermittler.mTexte.size(), 1u);
  }
  EXPECT_EQ(mpBerater->getJobGebaeude(), mpImbiss);
  EXPECT_EQ(mpBerater->getJob(), WerbungFamilie);
  EXPECT_TRUE(mpBerater->istAufDemWegZumJob());
  CDummySpieler::loescheAlleDummySpieler();
}
