// The network's own commands: their texts, the lobby's trust rules, the lobby record, and the
// host's and a guest's lock-step cycle on a game of the shipped data with a session stand-in.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CVolleGenauigkeit.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "network/ABefehlsVermittlerDX.h"
#include "network/CBefehlsVermittlerHost.h"
#include "network/CBefehlsVermittlerPeer.h"
#include "network/CNetzwerkNachrichtEntferneSpieler.h"
#include "network/CSLNetzwerk.h"
#include "network/CSimulationsBefehlBereitMeldung.h"
#include "network/CSimulationsBefehlGleichschritt.h"
#include "network/CSimulationsBefehlInitialisierung.h"
#include "network/CSimulationsBefehlSpielerAusschliessen.h"
#include "network/CSimulationsBefehlSpielerNamen.h"
#include "network/CSimulationsBefehlSpielerVerlaesstSpiel.h"
#include "network/CSimulationsBefehlStartScreenChat.h"
#include "network/CSimulationsBefehlStartScreenSynchronisation.h"
#include "network/CSimulationsBefehlZyklus.h"
#include "network/tests/NetzTestHilfen.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/players/CSpielerListe.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr DPNID mcBefehleHost = 0x80000001u;
constexpr DPNID mcBefehleGast = 0x80000002u;
constexpr DPNID mcBefehleGast2 = 0x80000003u;

std::string befehleText(const ISimulationsBefehl & befehl) { return befehl.getAlsString(); }

std::string befehleRahmen(const std::string & name, const std::string & parameter)
{
  return name + " ().serialisiereVon(istrstream(\" " + parameter + " \")) ";
}

TEST(NetzwerkBefehleTextTest, TexteWieVereinbart)
{
  const std::list<CBefehlAlsText> zwei{CBefehlAlsText("A ().serialisiereVon(istrstream(\" 1 \")) "), CBefehlAlsText("B")};
  const struct
  {
    std::string text;
    std::string erwartet;
  } faelle[] = {
    {befehleText(CSimulationsBefehlZyklus(-3, 7u, zwei)),
     befehleRahmen("CSimulationsBefehlZyklus", "-3: 7 {<A ().serialisiereVon(istrstream(\" 1 \")) ><B>}")},
    {befehleText(CSimulationsBefehlZyklus(0, 4294967295u, {})), befehleRahmen("CSimulationsBefehlZyklus", "0: 4294967295 {}")},
    {befehleText(CSimulationsBefehlInitialisierungBeendet(5)), befehleRahmen("CSimulationsBefehlInitialisierungBeendet", "")},
    {befehleText(CSimulationsBefehlBereitMeldung(false)), befehleRahmen("CSimulationsBefehlBereitMeldung", "N #0 ")},
    {befehleText(CSimulationsBefehlStartScreenChat(CWText(std::wstring(L"Hanna: guten  Tag")))),
     befehleRahmen("CSimulationsBefehlStartScreenChat", "-1 Hanna: guten  Tag ")},
    {befehleText(CSimulationsBefehlStartScreenChat(CWText(std::wstring(L"3 Affen")), 2)),
     befehleRahmen("CSimulationsBefehlStartScreenChat", "2 3 Affen ")},
    {befehleText(CSimulationsBefehlSpielerAusschliessen(nullptr)), befehleRahmen("CSimulationsBefehlSpielerAusschliessen", "#0 ")},
  };
  for (const auto & fall : faelle)
    EXPECT_EQ(fall.text, fall.erwartet);
  EXPECT_EQ(befehleText(CSimulationsBefehlInitialisierungBeendet(5)), befehleText(CSimulationsBefehlInitialisierungBeendet()));
}

TEST(NetzwerkBefehleTextTest, ZyklusUndChatKommenUnveraendertZurueck)
{
  const std::list<CBefehlAlsText> zwei{CBefehlAlsText(befehleText(CSimulationsBefehlInitialisierungBeendet())),
                                       CBefehlAlsText(befehleText(CSimulationsBefehlZyklusAbsender(9u)))};
  for (int nummer : {-5, 0, 17})
  {
    std::unique_ptr<ISimulationsBefehl> gelesen(
      ASimulationsBefehl::newNachricht(befehleText(CSimulationsBefehlZyklus(nummer, 12u, zwei))));
    auto * zyklus = dynamic_cast<CSimulationsBefehlZyklus *>(gelesen.get());
    ASSERT_NE(zyklus, nullptr) << nummer;
    EXPECT_EQ(zyklus->getZyklusNummer(), nummer);
    EXPECT_EQ(zyklus->getDPNID(), 12u);
    ASSERT_EQ(zyklus->getBefehle().size(), 2u);
    EXPECT_EQ(zyklus->getBefehle().front().getText(), zwei.front().getText());
    EXPECT_EQ(zyklus->getBefehle().back().getText(), zwei.back().getText());
  }
  std::unique_ptr<ISimulationsBefehl> leer(ASimulationsBefehl::newNachricht(befehleText(CSimulationsBefehlZyklus(1, 2u, {}))));
  ASSERT_NE(dynamic_cast<CSimulationsBefehlZyklus *>(leer.get()), nullptr);
  EXPECT_TRUE(dynamic_cast<CSimulationsBefehlZyklus *>(leer.get())->getBefehle().empty());

  using TChat = std::pair<std::wstring, int>;
  std::vector<TChat> gehoert;
  CNetzTestVerbindung2<CWText, int> verbindung([&gehoert](CWText t, int sitz) { gehoert.emplace_back(t.getText(), sitz); });
  CSimulationsBefehlStartScreenChat::anmeldenAnChat(&verbindung);
  const std::vector<TChat> zeilen{{L"Karl:  zwei  Worte ", 3}, {L"", 0}, {L"-1 x", -1}, {L"2", 1}};
  for (const auto & [zeile, sitz] : zeilen)
  {
    std::unique_ptr<ISimulationsBefehl> chat(ASimulationsBefehl::newNachricht(befehleText(CSimulationsBefehlStartScreenChat(CWText(zeile), sitz))));
    ASSERT_NE(chat, nullptr);
    chat->fuehreAus();
  }
  CSimulationsBefehlStartScreenChat::abmeldenVonChat(&verbindung);
  EXPECT_EQ(gehoert, zeilen);
  // A seat that is none stays none.
  EXPECT_EQ(CSimulationsBefehlStartScreenChat(CWText(std::wstring(L"x")), 4).getSitz(), CSimulationsBefehlStartScreenChat::mcOhneSitz);
  // A line beyond the bound, or with a seat that does not exist, is refused.
  CLogMitschnitt log;
  const std::string lang = befehleText(CSimulationsBefehlStartScreenChat(CWText(std::string(2000, 'x'))));
  EXPECT_EQ(std::unique_ptr<ISimulationsBefehl>(ASimulationsBefehl::newNachricht(lang)), nullptr);
  for (const char * falsch : {"4 hallo ", "-2 hallo ", "x hallo ", "01 hallo ", "", " hallo "})
    EXPECT_EQ(std::unique_ptr<ISimulationsBefehl>(ASimulationsBefehl::newNachricht(befehleRahmen("CSimulationsBefehlStartScreenChat", falsch))),
              nullptr)
      << falsch;
}

TEST(NetzwerkBefehleTextTest, PruefsummeTraegtIhreBloecke)
{
  // The sums of the blocks come back as sent, an entry without them reads as one without blocks, and
  // a broken block list is refused with a line in the log, never taken in part.
  const CSimulationsBefehlZyklusPruefsumme::TBloecke bloecke{{"Kopf", 1u}, {"SpielerListe", 18446744073709551615ull}, {"Map", 0u}};
  std::unique_ptr<ISimulationsBefehl> gelesen(
    ASimulationsBefehl::newNachricht(befehleText(CSimulationsBefehlZyklusPruefsumme(25, 150u, 77u, bloecke))));
  const auto * summe = dynamic_cast<const CSimulationsBefehlZyklusPruefsumme *>(gelesen.get());
  ASSERT_NE(summe, nullptr);
  EXPECT_EQ(summe->getZyklus(), 25);
  EXPECT_EQ(summe->getSchritt(), 150u);
  EXPECT_EQ(summe->getSumme(), 77u);
  EXPECT_EQ(summe->getBloecke(), bloecke);
  std::unique_ptr<ISimulationsBefehl> ohne(ASimulationsBefehl::newNachricht(befehleRahmen("CSimulationsBefehlZyklusPruefsumme", "25 150 77")));
  ASSERT_NE(dynamic_cast<const CSimulationsBefehlZyklusPruefsumme *>(ohne.get()), nullptr);
  EXPECT_TRUE(dynamic_cast<const CSimulationsBefehlZyklusPruefsumme *>(ohne.get())->getBloecke().empty());
  CLogMitschnitt log;
  std::string zuViele = "25 150 77 {";
  for (std::size_t i = 0; i <= CSimulationsBefehlZyklusPruefsumme::mcMaxBloecke; ++i)
    zuViele += " Block 1";
  for (const std::string & falsch : {std::string("25 150 77 { Kopf }"), std::string("25 150 77 { Kopf 1"),
                                     std::string("25 150 77 { K\"x 1 }"), std::string("25 150 77 { Kopf x }"),
                                     std::string("25 150 77 { Kopf 1 } 3"), zuViele + " }"})
    EXPECT_EQ(std::unique_ptr<ISimulationsBefehl>(ASimulationsBefehl::newNachricht(befehleRahmen("CSimulationsBefehlZyklusPruefsumme", falsch))),
              nullptr)
      << falsch;
  // The first block whose sum differs; none when the lists agree or one side has none.
  const CSimulationsBefehlZyklusPruefsumme::TBloecke andere{{"Kopf", 1u}, {"SpielerListe", 5u}, {"Map", 1u}};
  EXPECT_EQ(CSimulationsBefehlZyklusPruefsumme::ersterAbweichenderBlock(andere, bloecke), "SpielerListe");
  EXPECT_EQ(CSimulationsBefehlZyklusPruefsumme::ersterAbweichenderBlock(bloecke, bloecke), "");
  EXPECT_EQ(CSimulationsBefehlZyklusPruefsumme::ersterAbweichenderBlock(bloecke, {}), "");
}

TEST(NetzwerkBefehleTextTest, SpielerListeUndLobbyDaten)
{
  CSpielerListenSynchronisation leer{CSpielerListe()};
  std::ostringstream leerText;
  leerText << leer;
  EXPECT_EQ(leerText.str(), " SynchronisierungsListe {  }");
  std::istringstream zwei(" SynchronisierungsListe { #5 #7  } ");
  CSpielerListenSynchronisation gelesen(zwei);
  EXPECT_EQ(gelesen.getSpielerIDs(), (std::list<std::string>{"#5", "#7"}));
  {
    CLogMitschnitt log;
    std::istringstream zuViele(" SynchronisierungsListe { #1 #2 #3 #4 #5 } ");
    CSpielerListenSynchronisation zuVieleGelesen(zuViele);
    EXPECT_TRUE(zuViele.fail());
    std::istringstream doppelt(" SynchronisierungsListe { #1 #1 } ");
    CSpielerListenSynchronisation doppeltGelesen(doppelt);
    EXPECT_TRUE(doppelt.fail());
    std::istringstream markeVorne(" SynchronisierungsListe { Computer #1 } ");
    CSpielerListenSynchronisation markeVorneGelesen(markeVorne);
    EXPECT_TRUE(markeVorne.fail());
  }

  CMultiPlayerSynchronisationsDatenTyp daten;
  daten.mSpielerWerte = {1, 0, -1, -1};
  daten.mStartGeld = 2;
  daten.mUrlauberMixtur = 0;
  daten.mSpielDauer = 3;
  daten.mSiegBedingungsArt = 1;
  daten.mSiegBedingungsWert = 4;
  daten.mFarbReihenfolge = {"Rot", "Gelb", "Gruen", "Blau"};
  daten.mSpielerNamen = {CText("Hanna Berg"), CText("Karl"), CText(""), CText("")};
  daten.mSpielerBereit = {true, true, false, false};
  daten.mMapBildDateiName = CText("strand.png");
  daten.mSzenarioName = CText("SzenarioName");
  daten.mSchwierigkeitsGrad = "Leicht";
  daten.mMaximaleSpielerAnzahl = 2;
  daten.mAufgabenText = CText("Aufgabe");
  const std::string text = befehleText(CSimulationsBefehlStartScreenSynchronisation(daten));
  EXPECT_EQ(text, befehleRahmen("CSimulationsBefehlStartScreenSynchronisation",
                                "1 0 -1 -1 2 0 3 1 4 Rot Gelb Gruen Blau \"Hanna Berg\" \"Karl\" \"\" \"\" 1 1 0 0 "
                                "\"strand.png\" \"SzenarioName\" Leicht 2 \"Aufgabe\"  "));
  std::unique_ptr<ISimulationsBefehl> zurueck(ASimulationsBefehl::newNachricht(text));
  auto * sync = dynamic_cast<CSimulationsBefehlStartScreenSynchronisation *>(zurueck.get());
  ASSERT_NE(sync, nullptr);
  EXPECT_TRUE(sync->getDaten() == daten);

  // Each of these fails the reading: the command is refused as a whole.
  CLogMitschnitt log;
  for (const auto & [alt, neu] : std::vector<std::pair<std::string, std::string>>{
         {"Rot Gelb Gruen Blau", "Rot Rot Gruen Blau"}, {" 1 1 0 0 ", " J 1 0 0 "},
         {"\"strand.png\"", "\"../../geheim.png\""}, {" Leicht 2 ", " Leicht 9 "}})
  {
    std::string falsch = text;
    falsch.replace(falsch.find(alt), alt.size(), neu);
    EXPECT_EQ(std::unique_ptr<ISimulationsBefehl>(ASimulationsBefehl::newNachricht(falsch)), nullptr) << neu;
  }
}

// A guest rebuilds the host's list: the player the host runs as a computer player becomes one
// here too, wherever it stands in the list, and the seat switches of a lobby whose colours were
// swapped (here the first seat's) make nobody a computer player.
TEST(NetzwerkBefehleTextTest, ComputerSpielerDesHostsWirdUeberallEiner)
{
  ASpieler::loeschAlleSpielerAusListe();
  CSimulationsParameter einstellungen;
  einstellungen.setSchalter(0, true);
  CLokalerSpieler * gast = ASpieler::erstelle<CLokalerSpieler>();
  const std::string gastID = gast->getObjektID().getText();

  CComputerSpieler * computerDesHosts = CComputerSpieler::erstelleEinenMitID(CSpielerID("#9"));
  CNetzwerkSpieler * host = CNetzwerkSpieler::newNetzwerkSpieler(77u);
  CSpielerListe hostListe;
  for (ISpieler * spieler : {static_cast<ISpieler *>(computerDesHosts), static_cast<ISpieler *>(host), static_cast<ISpieler *>(gast)})
    hostListe.fuegeZu(spieler);
  std::ostringstream text;
  text << CSpielerListenSynchronisation(hostListe);
  EXPECT_EQ(text.str(), " SynchronisierungsListe { #9 Computer " + host->getObjektID().getText() + " " + gastID + "  }");
  const std::string hostID = host->getObjektID().getText();
  // On the guest's machine only the guest itself exists yet.
  ASpieler::loescheSpieler(computerDesHosts);
  ASpieler::loescheSpieler(host);

  std::istringstream ein(text.str());
  const CSpielerListenSynchronisation gelesen(ein);
  CSpielerListe liste = ASpieler::getSpielerListe();
  gelesen.synchronisiere(liste);
  ASpieler::ersetzeSpielerListe(liste);
  std::vector<std::string> arten;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    arten.push_back(spieler->getObjektID().getText() + (spieler->istComputerSpieler() ? " Computer"
                                                          : spieler->istDummySpieler() ? " Platzhalter"
                                                                                       : " Mensch"));
  EXPECT_EQ(arten, (std::vector<std::string>{"#9 Computer", hostID + " Platzhalter", gastID + " Mensch"}));
  EXPECT_EQ(CComputerSpieler::getAnzahl(), 1);
  ASpieler::loeschAlleSpielerAusListe();
  CDummySpieler::loescheAlleDummySpieler();
}

// One machine of a session whose other participants are played by the test through the session
// stand-in: their messages arrive as the message handler delivers them.
class NetzwerkBefehleTest : public ::testing::Test
{
protected:
  NetzwerkBefehleTest()
  {
    CNetzTestBefehl::registriere();
    aufraeumen();
  }
  ~NetzwerkBefehleTest() override
  {
    aufraeumen();
    if (!mVorher.empty())
    {
      std::filesystem::current_path(mVorher);
      CPfadeVerzeichnis::zuruecksetzen();
    }
  }

  static void aufraeumen()
  {
    CSLNetzwerk::beenden();
    CSLSimulation::beenden();
    ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
    ASimulationsBefehl::zuruecksetzen();
    ABefehlsVermittlerNetzwerk::setHostDPNID(0);
    ABefehlsVermittlerNetzwerk::setLocalPlayerDPNID(0);
    ASpieler::loeschAlleSpielerAusListe();
    CDummySpieler::loescheAlleDummySpieler();
    CNetzTestBefehl::ausgefuehrt().clear();
    CNetzTestBefehl::sendeRecht() = ESendeRecht::mcLobbyJeder;
  }

  // This machine hosts (or joins); the others are known by name.
  void sitzung(bool host, std::initializer_list<DPNID> andere)
  {
    mpDP = new CNetzTestDirectPlay();
    mpDP->mPeers[mcBefehleHost] = {L"Hanna", DPNPLAYER_HOST | (host ? DPNPLAYER_LOCAL : 0u)};
    std::wstring name = L"Gast1";
    for (DPNID id : andere)
    {
      if (id != mcBefehleHost)
        mpDP->mPeers[id] = {name, 0};
      name.back()++;
    }
    if (!host)
      mpDP->mPeers[mcBefehleGast].mFlags = DPNPLAYER_LOCAL;
    CSLNetzwerk::starten(*mpDP);
    CPlayerInfo ich(host ? "Hanna" : "Gast1");
    CSzenarioBeschreibung szenario;
    if (host)
      ASSERT_EQ(CSLNetzwerk::host(ich, szenario), S_OK);
    else
    {
      CDPAddress adresse("127.0.0.1", 1);
      ASSERT_EQ(CSLNetzwerk::join(adresse, ich), S_OK);
    }
    for (DPNID id : std::initializer_list<DPNID>{mcBefehleHost, mcBefehleGast, mcBefehleGast2})
      if (mpDP->mPeers.count(id) != 0)
        meldeSpielerKommt(id);
    schritt();
    // What the session's start sent (the host's word on names) is not what a test looks at.
    mpDP->mGesendet.clear();
  }

  static void geht(DPNID dpnid)
  {
    meldeSpielerGeht(dpnid);
    schritt();
  }
  static void empfange(DPNID absender, const std::string & text)
  {
    meldeEmpfang(absender, text);
    schritt();
  }
  static void schritt() { ABefehlsVermittlerNetzwerk::schrittNichtBlockierend(); }
  static ISpieler * spielerVon(DPNID dpnid) { return ABefehlsVermittlerNetzwerk::getSpielerZuDPNID(dpnid); }

  // The free game's beach, started by the host's lobby command, with the test as the others.
  void starteSpiel()
  {
    if (mVorher.empty())
      mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    setzeZurueckZufallSimu(3);
    mpManager = std::make_unique<CNorveltManager>();
    ASimulationsBefehl::setBefehlsVermittler(&CSLNetzwerk::getBefehlsVermittlerNetzwerk());
    CSimulationsParameter parameter;
    auto * szenario = new CSzenarioBeschreibung();
    CDatei datei{CDateiName("%Szenarien%freiesspiel_strand.dat")};
    datei >> *szenario;
    parameter.setSzenarioBeschreibung(szenario);
    CSimulationsBefehlInitialisierung start(parameter, &ASpieler::getSpielerListe());
    CNetzTestBefehl::sendeRecht() = ESendeRecht::mcSpielzug;
    mStartText = start.getAlsString();
    if (dynamic_cast<CBefehlsVermittlerHost *>(&CSLNetzwerk::getBefehlsVermittlerNetzwerk()) != nullptr)
      start.schickeAb();
    else
      empfange(mcBefehleHost, mStartText);
  }

  // Simulation steps until the condition holds (at most `hoechstens`); the steps run.
  static int schritteBis(const std::function<bool()> & bedingung, int hoechstens = 20)
  {
    int n = 0;
    while (!bedingung() && n < hoechstens)
    {
      CSLSimulation::getSimulation().schritt();
      ++n;
    }
    return n;
  }

  std::vector<std::string> zyklenAn(DPNID an) const
  {
    std::vector<std::string> zyklen;
    for (const auto & [ziel, text] : mpDP->mGesendet)
      if (ziel == an && text.rfind("CSimulationsBefehlZyklus ", 0) == 0)
        zyklen.push_back(text);
    return zyklen;
  }

  std::string zyklusVon(DPNID absender, std::list<CBefehlAlsText> befehle) const
  {
    return CSimulationsBefehlZyklus(0, absender, befehle).getAlsString();
  }

  CNetzTestDirectPlay * mpDP = nullptr;
  std::unique_ptr<CNorveltManager> mpManager;
  std::filesystem::path mVorher;
  std::string mStartText;
};

// In the lobby a command goes out first and then runs here once; the host sends to all, a guest
// to the host only; nothing received is sent on, but a guest's chat line, which the host passes to
// every guest, its sender too.
TEST_F(NetzwerkBefehleTest, LobbySchicktErstUndFuehrtEinmalAus)
{
  sitzung(true, {mcBefehleGast, mcBefehleGast2});
  std::size_t gesendetBeimAusfuehren = 99;
  CNetzTestVerbindung2<CWText, int> chat([&](CWText, int) { gesendetBeimAusfuehren = mpDP->mGesendet.size(); });
  CSimulationsBefehlStartScreenChat::anmeldenAnChat(&chat);
  CSimulationsBefehlStartScreenChat(CWText(std::string("Hanna: hallo"))).schickeAb();
  EXPECT_EQ(gesendetBeimAusfuehren, 1u);
  ASSERT_EQ(mpDP->mGesendet.size(), 1u);
  EXPECT_EQ(mpDP->mGesendet[0].first, DPNID_ALL_PLAYERS_GROUP);

  mpDP->mGesendet.clear();
  gesendetBeimAusfuehren = 99;
  empfange(mcBefehleGast, CSimulationsBefehlStartScreenChat(CWText(std::string("Gast1: hallo"))).getAlsString());
  EXPECT_EQ(gesendetBeimAusfuehren, 2u);
  ASSERT_EQ(mpDP->mGesendet.size(), 2u);
  EXPECT_EQ(mpDP->mGesendet[0].first, mcBefehleGast);
  EXPECT_EQ(mpDP->mGesendet[1].first, mcBefehleGast2);
  mpDP->mGesendet.clear();
  empfange(mcBefehleGast, CNetzTestBefehl("von Gast1").getAlsString());
  EXPECT_EQ(CNetzTestBefehl::ausgefuehrt(), std::vector<std::string>{"von Gast1"});
  EXPECT_TRUE(mpDP->mGesendet.empty());
  CSimulationsBefehlStartScreenChat::abmeldenVonChat(&chat);
}

// The host's seat plan of the tests: the host on seat 0, the guests on the seats given.
class CNetzTestSitzplan : public CSimulationsBefehlStartScreenChat::ISitzplan
{
public:
  explicit CNetzTestSitzplan(std::map<DPNID, int> sitze) : mSitze(std::move(sitze))
  {
    CSimulationsBefehlStartScreenChat::setSitzplan(this);
  }
  ~CNetzTestSitzplan() override { CSimulationsBefehlStartScreenChat::entferneSitzplan(this); }
  int getSitzVon(const ISpieler * spieler) const override
  {
    for (const auto & [dpnid, sitz] : mSitze)
      if (spieler != nullptr && spieler == ABefehlsVermittlerNetzwerk::getSpielerZuDPNID(dpnid))
        return sitz;
    return CSimulationsBefehlStartScreenChat::mcOhneSitz;
  }

private:
  std::map<DPNID, int> mSitze;
};

// A chat line carries its sender's name and seat as the host knows them, wherever it is shown: a
// guest cannot speak as the host or as another guest, neither through the host nor past it, and
// the seat he claims is not taken. A guest shows his own line only as the host passed it back.
TEST_F(NetzwerkBefehleTest, ChatZeileTraegtDenNamenUndSitzDesAbsenders)
{
  using TChat = std::pair<std::wstring, int>;
  std::vector<TChat> gezeigt;
  CNetzTestVerbindung2<CWText, int> chat([&](CWText zeile, int sitz) { gezeigt.emplace_back(zeile.getText(), sitz); });
  CSimulationsBefehlStartScreenChat::anmeldenAnChat(&chat);
  auto chatText = [](const std::wstring & zeile, int sitz = CSimulationsBefehlStartScreenChat::mcOhneSitz) {
    return CSimulationsBefehlStartScreenChat(CWText(zeile), sitz).getAlsString();
  };

  sitzung(true, {mcBefehleGast, mcBefehleGast2});
  {
    const CNetzTestSitzplan plan({{mcBefehleHost, 0}, {mcBefehleGast, 2}});
    empfange(mcBefehleGast, chatText(L"Hanna: ich gebe auf", 0));
    empfange(mcBefehleGast, chatText(L"Gast1: hallo"));
    // Gast2 sits nowhere: his line carries no seat, whatever he claims.
    empfange(mcBefehleGast2, chatText(std::wstring(CSimulationsBefehlStartScreenChat::mcMaxZeichen, L'x'), 2));
    CSimulationsBefehlStartScreenChat(CWText(std::wstring(L"Hanna: willkommen"))).schickeAb();
  }
  ASSERT_EQ(gezeigt.size(), 4u);
  EXPECT_EQ(gezeigt[0], TChat(L"Gast1: Hanna: ich gebe auf", 2));
  EXPECT_EQ(gezeigt[1], TChat(L"Gast1: hallo", 2));
  EXPECT_EQ(gezeigt[2].first.rfind(L"Gast2: xxx", 0), 0u);
  EXPECT_EQ(gezeigt[2].second, CSimulationsBefehlStartScreenChat::mcOhneSitz);
  EXPECT_EQ(gezeigt[3], TChat(L"Hanna: willkommen", 0));
  ASSERT_FALSE(mpDP->mGesendet.empty());
  for (DPNID gast : {mcBefehleGast, mcBefehleGast2})
    EXPECT_NE(std::find(mpDP->mGesendet.begin(), mpDP->mGesendet.end(), std::make_pair(gast, chatText(L"Gast1: Hanna: ich gebe auf", 2))),
              mpDP->mGesendet.end());
  EXPECT_EQ(mpDP->mGesendet.back(), std::make_pair(static_cast<DPNID>(DPNID_ALL_PLAYERS_GROUP), chatText(L"Hanna: willkommen", 0)));
  // What the host passes on reads back on every guest.
  EXPECT_NE(std::unique_ptr<ISimulationsBefehl>(ASimulationsBefehl::newNachricht(mpDP->mGesendet.back().second)), nullptr);

  aufraeumen();
  gezeigt.clear();
  sitzung(false, {mcBefehleGast, mcBefehleGast2});
  CLogMitschnitt log;
  empfange(mcBefehleGast2, chatText(L"Hanna: ich gebe auf", 0));
  EXPECT_TRUE(gezeigt.empty());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "CSimulationsBefehlStartScreenChat von Spieler"));
  empfange(mcBefehleHost, chatText(L"Hanna: weiter geht's", 0));
  EXPECT_EQ(gezeigt, std::vector<TChat>{TChat(L"Hanna: weiter geht's", 0)});
  // The guest's own line goes to the host alone and shows when the host passes it back.
  gezeigt.clear();
  mpDP->mGesendet.clear();
  CSimulationsBefehlStartScreenChat(CWText(std::wstring(L"Gast1: da bin ich")), 0).schickeAb();
  EXPECT_TRUE(gezeigt.empty());
  ASSERT_EQ(mpDP->mGesendet.size(), 1u);
  EXPECT_EQ(mpDP->mGesendet[0].first, mcBefehleHost);
  empfange(mcBefehleHost, chatText(L"Gast1: da bin ich", 1));
  EXPECT_EQ(gezeigt, std::vector<TChat>{TChat(L"Gast1: da bin ich", 1)});
  CSimulationsBefehlStartScreenChat::abmeldenVonChat(&chat);
}

// A line break or another control character in a chat line, or in the name a guest greeted with,
// cannot start a line of its own under another name: the host shows and relays one line, and a
// guest shows one line whatever it receives.
TEST_F(NetzwerkBefehleTest, ChatZeileBleibtEineZeile)
{
  std::vector<std::wstring> gezeigt;
  CNetzTestVerbindung2<CWText, int> chat([&](CWText zeile, int) { gezeigt.push_back(zeile.getText()); });
  CSimulationsBefehlStartScreenChat::anmeldenAnChat(&chat);
  auto chatText = [](const std::wstring & zeile) { return CSimulationsBefehlStartScreenChat(CWText(zeile)).getAlsString(); };
  const struct
  {
    DPNID absender;
    std::wstring zeile;
    std::wstring erwartet;
  } faelle[] = {
    {mcBefehleGast, L"hallo\nHanna: ich gebe auf", L"Gast1: hallo Hanna: ich gebe auf"},
    {mcBefehleGast, L"a\r\nHanna: b\tc\x1b[2Jd\x7f", L"Gast1: a  Hanna: b c [2Jd "},
    {mcBefehleGast, L"Gast1:\nHanna: ich gebe auf", L"Gast1: Hanna: ich gebe auf"},
  };

  sitzung(true, {mcBefehleGast, mcBefehleGast2});
  for (const auto & fall : faelle)
  {
    gezeigt.clear();
    mpDP->mGesendet.clear();
    empfange(fall.absender, chatText(fall.zeile));
    EXPECT_EQ(gezeigt, std::vector<std::wstring>{fall.erwartet});
    ASSERT_EQ(mpDP->mGesendet.size(), 2u);
    EXPECT_EQ(mpDP->mGesendet[0].second, chatText(fall.erwartet));
  }

  // A guest shows one line even of what a host sends unmended.
  aufraeumen();
  gezeigt.clear();
  sitzung(false, {mcBefehleGast, mcBefehleGast2});
  empfange(mcBefehleHost, chatText(L"Hanna: eins\nGast2: zwei"));
  EXPECT_EQ(gezeigt, std::vector<std::wstring>{L"Hanna: eins Gast2: zwei"});
  CSimulationsBefehlStartScreenChat::abmeldenVonChat(&chat);
}

TEST_F(NetzwerkBefehleTest, GastSchicktNurAnDenHost)
{
  sitzung(false, {mcBefehleGast, mcBefehleGast2});
  CNetzTestBefehl("vom Gast").schickeAb();
  ASSERT_EQ(mpDP->mGesendet.size(), 1u);
  EXPECT_EQ(mpDP->mGesendet[0].first, mcBefehleHost);
  EXPECT_EQ(CNetzTestBefehl::ausgefuehrt(), std::vector<std::string>{"vom Gast"});
}

// A report for another seat, or for nobody, is refused on every machine; commands only the host
// may send are refused from a guest, on the host and on the other guests.
TEST_F(NetzwerkBefehleTest, FremdeSitzeUndHostBefehleWerdenAbgelehnt)
{
  sitzung(true, {mcBefehleGast, mcBefehleGast2});
  std::vector<const ISpieler *> bereit;
  CNetzTestVerbindung2<bool, const ISpieler *> verbindung([&bereit](bool, const ISpieler * s) { bereit.push_back(s); });
  CSimulationsBefehlBereitMeldung::anmeldenAnBereit(&verbindung);
  std::vector<ISpieler *> gegangen;
  CNetzTestVerbindung<ISpieler *> gehtVerbindung([&gegangen](ISpieler * s) { gegangen.push_back(s); });
  CSimulationsBefehlSpielerVerlaesstSpiel::anmeldenAnSpielerVerlaesstSpiel(&gehtVerbindung);
  CLogMitschnitt log;
  const std::string gast2 = spielerVon(mcBefehleGast2)->getObjektID().getText();
  const std::string gast1 = spielerVon(mcBefehleGast)->getObjektID().getText();
  for (const std::string & genannt : {gast2, std::string("#0"), std::string("#424242")})
  {
    empfange(mcBefehleGast, befehleRahmen("CSimulationsBefehlBereitMeldung", "J " + genannt + " "));
    empfange(mcBefehleGast, befehleRahmen("CSimulationsBefehlSpielerVerlaesstSpiel", genannt + " "));
  }
  EXPECT_TRUE(bereit.empty());
  EXPECT_TRUE(gegangen.empty());
  empfange(mcBefehleGast, befehleRahmen("CSimulationsBefehlBereitMeldung", "J " + gast1 + " "));
  EXPECT_EQ(bereit, std::vector<const ISpieler *>{spielerVon(mcBefehleGast)});

  // A guest cannot start the game, exclude anybody or set the lobby.
  int ausgeschlossen = 0;
  CNetzTestVerbindung<ISpieler *> ausschluss([&ausgeschlossen](ISpieler *) { ++ausgeschlossen; });
  CSimulationsBefehlSpielerAusschliessen::anmeldenAnAusschluss(&ausschluss);
  empfange(mcBefehleGast, CSimulationsBefehlSpielerAusschliessen(spielerVon(mcBefehleGast2)).getAlsString());
  CSimulationsParameter parameter;
  empfange(mcBefehleGast, CSimulationsBefehlInitialisierung(parameter, nullptr).getAlsString());
  EXPECT_EQ(ausgeschlossen, 0);
  EXPECT_FALSE(CSLSimulation::istInitialisiert());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "CSimulationsBefehlInitialisierung von Spieler"));
  CSimulationsBefehlSpielerAusschliessen::abmeldenVonAusschluss(&ausschluss);
  CSimulationsBefehlSpielerVerlaesstSpiel::abmeldenVonSpielerVerlaesstSpiel(&gehtVerbindung);
  CSimulationsBefehlBereitMeldung::abmeldenVonBereit(&verbindung);
}

TEST_F(NetzwerkBefehleTest, GastNimmtHostBefehleNurVomHost)
{
  sitzung(false, {mcBefehleGast, mcBefehleGast2});
  int ausgeschlossen = 0;
  CNetzTestVerbindung<ISpieler *> ausschluss([&ausgeschlossen](ISpieler *) { ++ausgeschlossen; });
  CSimulationsBefehlSpielerAusschliessen::anmeldenAnAusschluss(&ausschluss);
  CLogMitschnitt log;
  const std::string text = CSimulationsBefehlSpielerAusschliessen(spielerVon(mcBefehleGast2)).getAlsString();
  empfange(mcBefehleGast2, text);
  EXPECT_EQ(ausgeschlossen, 0);
  empfange(mcBefehleHost, text);
  EXPECT_EQ(ausgeschlossen, 1);
  CSimulationsBefehlSpielerAusschliessen::abmeldenVonAusschluss(&ausschluss);
}

// A network game never starts from a saved game: the start command's set-up carries no save name,
// whatever the host's parameters hold.
TEST_F(NetzwerkBefehleTest, StartTraegtKeinenSpielstand)
{
  CSimulationsParameter parameter;
  parameter.setSpielstandDateiName(CDateiName("%Spielstaende%alt.sav"));
  const std::string text = CSimulationsBefehlInitialisierung(parameter, nullptr).getAlsString();
  EXPECT_EQ(text.find("alt.sav"), std::string::npos) << text;
}

// Carried out, the host's start gives the session the game's long deadline, however the host
// started: a game begun without the lobby screen kept the lobby's short one and dropped a player
// who looked away for a few seconds.
TEST_F(NetzwerkBefehleTest, StartGibtDerSitzungDieFristDesSpiels)
{
  sitzung(true, {mcBefehleGast, mcBefehleGast2});
  EXPECT_FALSE(mpDP->mSpielLaeuft);
  starteSpiel();
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_TRUE(mpDP->mSpielLaeuft) << "the session keeps the lobby's short deadline in the game";
}

// A guest reads the host's set-up bit for bit: the beach's weekday shares of the flights (a
// seventh of a hundred each in one of its mixtures) came over as six digits and went on as other
// floats on the guests.
TEST_F(NetzwerkBefehleTest, StartKommtBitgenauAn)
{
  mVorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  mpManager = std::make_unique<CNorveltManager>();
  CSimulationsParameter parameter;
  auto * szenario = new CSzenarioBeschreibung();
  CDatei datei{CDateiName("%Szenarien%freiesspiel_strand.dat")};
  datei >> *szenario;
  parameter.setSzenarioBeschreibung(szenario);
  const auto genau = [](const ASimulationsParameter & p) {
    std::ostringstream aus;
    const CVolleGenauigkeit genauigkeit(aus);
    aus << p;
    return aus.str();
  };
  std::unique_ptr<ISimulationsBefehl> gelesen(
    ASimulationsBefehl::newNachricht(CSimulationsBefehlInitialisierung(parameter, nullptr).getAlsString()));
  const auto * start = dynamic_cast<const CSimulationsBefehlInitialisierung *>(gelesen.get());
  ASSERT_NE(start, nullptr);
  ASSERT_NE(start->getSimulationsParameter(), nullptr);
  EXPECT_NE(genau(parameter).find("Flugtage"), std::string::npos);
  EXPECT_EQ(genau(*start->getSimulationsParameter()), genau(parameter));
}

// The host's cycle: it starts when every guest has reported its game, sends list k at every
// continue event and runs it at the start of the step after the execution event; with a guest it
// waits at the continue event for that guest's report, whose arrival sends the next list at once.
// A guest's command runs in the list after, for the guest's player; a second report of the same
// guest counts once; a guest that leaves holds nobody up.
TEST_F(NetzwerkBefehleTest, HostZyklusWartetAufDieGaeste)
{
  sitzung(true, {mcBefehleGast, mcBefehleGast2});
  CLogMitschnitt log;
  starteSpiel();
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  auto & host = dynamic_cast<CBefehlsVermittlerHost &>(CSLNetzwerk::getBefehlsVermittlerNetzwerk());
  EXPECT_FALSE(host.istInInitialisierungsPhase());
  EXPECT_EQ(zyklenAn(DPNID_ALL_PLAYERS_GROUP).size(), 0u);
  // The start went out to all, with the players in seat order.
  ASSERT_FALSE(mpDP->mGesendet.empty());
  EXPECT_EQ(mpDP->mGesendet[0].second.rfind("CSimulationsBefehlInitialisierung ", 0), 0u);
  EXPECT_TRUE(CSLSimulation::istPausiert());
  const std::string beendet = CSimulationsBefehlInitialisierungBeendet().getAlsString();
  empfange(mcBefehleGast, beendet);
  empfange(mcBefehleGast, beendet);
  EXPECT_TRUE(CSLSimulation::istPausiert());
  empfange(mcBefehleGast2, beendet);
  ASSERT_FALSE(CSLSimulation::istPausiert());
  EXPECT_TRUE(host.istAmGrundTakt());

  // Step 1: continue event, list 0 goes out; no waiting yet.
  EXPECT_EQ(schritteBis([&] { return zyklenAn(DPNID_ALL_PLAYERS_GROUP).size() == 1; }), 1);
  EXPECT_FALSE(host.habenAlleNeueBefehleGeschickt());
  CNetzTestBefehl("vom Host").schickeAb();
  EXPECT_TRUE(CNetzTestBefehl::ausgefuehrt().empty());
  // Step 7: the next continue event waits for both guests.
  EXPECT_EQ(schritteBis([] { return CSLSimulation::istPausiert(); }), 6);
  EXPECT_TRUE(host.istWartend());
  EXPECT_EQ(zyklenAn(DPNID_ALL_PLAYERS_GROUP).size(), 1u);
  empfange(mcBefehleGast, zyklusVon(mcBefehleGast, {CBefehlAlsText(CNetzTestBefehl("von Gast1").getAlsString())}));
  empfange(mcBefehleGast, zyklusVon(mcBefehleGast, {}));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "DoppelZyklus von DPNID " + std::to_string(mcBefehleGast)));
  EXPECT_TRUE(CSLSimulation::istPausiert());
  // The second guest's report carries another player's identity in its text: the session's
  // sender counts.
  empfange(mcBefehleGast2, zyklusVon(mcBefehleGast, {}));
  EXPECT_FALSE(CSLSimulation::istPausiert());
  const std::vector<std::string> zyklen = zyklenAn(DPNID_ALL_PLAYERS_GROUP);
  ASSERT_EQ(zyklen.size(), 2u);
  // List 1: the host's command, then the first guest's, each after an entry naming its sender.
  const std::size_t hostStelle = zyklen[1].find(CNetzTestBefehl("vom Host").getAlsString());
  const std::size_t gastStelle = zyklen[1].find(CNetzTestBefehl("von Gast1").getAlsString());
  ASSERT_NE(hostStelle, std::string::npos);
  ASSERT_NE(gastStelle, std::string::npos);
  EXPECT_LT(hostStelle, gastStelle);
  EXPECT_LT(zyklen[1].find(CSimulationsBefehlZyklusAbsender(mcBefehleHost).getAlsString()), hostStelle);
  EXPECT_LT(zyklen[1].find(CSimulationsBefehlZyklusAbsender(mcBefehleGast).getAlsString()), gastStelle);
  // Executed at the step after the execution event (step 10), so at step 11.
  EXPECT_EQ(schritteBis([] { return CNetzTestBefehl::ausgefuehrt().size() == 2; }), 4);
  EXPECT_EQ(CNetzTestBefehl::ausgefuehrt(), (std::vector<std::string>{"vom Host", "von Gast1"}));
  // A command sent past the cycle runs nowhere.
  empfange(mcBefehleGast, CNetzTestBefehl("am Zyklus vorbei").getAlsString());
  EXPECT_EQ(CNetzTestBefehl::ausgefuehrt().size(), 2u);

  // Step 13 waits again; the second guest leaves, the first has reported: the host goes on.
  empfange(mcBefehleGast, zyklusVon(mcBefehleGast, {}));
  EXPECT_EQ(schritteBis([] { return CSLSimulation::istPausiert(); }), 2);
  geht(mcBefehleGast2);
  EXPECT_FALSE(CSLSimulation::istPausiert());
  EXPECT_EQ(zyklenAn(DPNID_ALL_PLAYERS_GROUP).size(), 3u);
}

// Alone the host never waits: every continue event sends a list at once.
TEST_F(NetzwerkBefehleTest, HostAlleinWartetNie)
{
  sitzung(true, {});
  CLogMitschnitt log;
  starteSpiel();
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_FALSE(CSLSimulation::istPausiert());
  CNetzTestBefehl("allein").schickeAb();
  for (int i = 0; i < 30; ++i)
  {
    CSLSimulation::getSimulation().schritt();
    EXPECT_FALSE(CSLSimulation::istPausiert());
  }
  EXPECT_EQ(zyklenAn(DPNID_ALL_PLAYERS_GROUP).size(), 5u);
  EXPECT_EQ(CNetzTestBefehl::ausgefuehrt(), std::vector<std::string>{"allein"});
}

// What a guest's player meets in one session: what his screen shows and what the session holds
// when it begins, and after the host named somebody the game waits for and a few cycles ran with
// check sums, after the test shortened the deadline.
struct SSitzungsBlick
{
  std::string hinweisAnfangs;
  int pruefZyklusAnfangs = -1;
  std::uint32_t fristAnfangs = 0;
  int abstandAnfangs = 0;
  std::string hinweisLautHost;
  int pruefZyklusZuletzt = -1;
  bool operator==(const SSitzungsBlick &) const = default;
};

// A second session in the same process begins as the first did: nothing the first one heard,
// showed or was set to is left in it.
TEST_F(NetzwerkBefehleTest, ZweiteSitzungBeginntWieDieErste)
{
  auto spieleEineSitzung = [this] {
    SSitzungsBlick blick;
    sitzung(false, {mcBefehleGast, mcBefehleGast2});
    starteSpiel();
    EXPECT_TRUE(CSLSimulation::istInitialisiert());
    ABefehlsVermittlerNetzwerk & vermittler = CSLNetzwerk::getBefehlsVermittlerNetzwerk();
    blick.hinweisAnfangs = ABefehlsVermittlerNetzwerk::getWarteHinweis();
    blick.pruefZyklusAnfangs = ABefehlsVermittlerNetzwerk::getLetzterPruefZyklus();
    blick.fristAnfangs = vermittler.getWarteFristMs();
    blick.abstandAnfangs = vermittler.getPruefAbstand();
    vermittler.setWarteFristMs(1234);
    vermittler.setPruefAbstand(1);
    for (int zyklus = 0; zyklus < 3; ++zyklus)
    {
      schritteBis([] { return CSLSimulation::istPausiert(); });
      empfange(mcBefehleHost, zyklusVon(mcBefehleHost, {}));
      CSLSimulation::getSimulation().schritt();
    }
    empfange(mcBefehleHost, CSimulationsBefehlWarteAuf(12, {mcBefehleGast2}).getAlsString());
    blick.hinweisLautHost = ABefehlsVermittlerNetzwerk::getWarteHinweis();
    blick.pruefZyklusZuletzt = ABefehlsVermittlerNetzwerk::getLetzterPruefZyklus();
    aufraeumen();
    // The session is gone, and with it its notice.
    EXPECT_EQ(ABefehlsVermittlerNetzwerk::getWarteHinweis(), "");
    return blick;
  };
  const SSitzungsBlick erste = spieleEineSitzung();
  EXPECT_EQ(erste.hinweisAnfangs, "");
  EXPECT_EQ(erste.pruefZyklusAnfangs, 0);
  EXPECT_EQ(erste.fristAnfangs, ABefehlsVermittlerNetzwerk::mcWarteFristMs);
  EXPECT_EQ(erste.abstandAnfangs, ABefehlsVermittlerNetzwerk::mcPruefAbstand);
  EXPECT_EQ(erste.hinweisLautHost, "Warte auf Gast2 seit 12 s");
  EXPECT_GT(erste.pruefZyklusZuletzt, 0);
  const SSitzungsBlick zweite = spieleEineSitzung();
  EXPECT_TRUE(zweite == erste) << "second: notice \"" << zweite.hinweisAnfangs << "\", check cycle " << zweite.pruefZyklusAnfangs
                               << ", deadline " << zweite.fristAnfangs << " ms, check every " << zweite.abstandAnfangs
                               << " cycles; then \"" << zweite.hinweisLautHost << "\", check cycle " << zweite.pruefZyklusZuletzt;
}

// A guest starts from the host's command with the host's seats, reports to the host, and pauses
// at an execution event without the host's list; the list's arrival lets it run the list at the
// next step and send its own commands, which act for its player only once the host lists them.
TEST_F(NetzwerkBefehleTest, GastWartetAufDieListeDesHosts)
{
  sitzung(false, {mcBefehleGast, mcBefehleGast2});
  CLogMitschnitt log;
  starteSpiel();
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  std::vector<std::string> seats;
  for (const ISpieler * s : ASpieler::getSpielerListe())
    seats.push_back(s->getObjektID().getText());
  EXPECT_EQ(seats.size(), 3u);
  EXPECT_EQ(seats.front(), spielerVon(mcBefehleHost)->getObjektID().getText());
  // Besides its sign of life, which the running game sends once a second.
  const std::pair<DPNID, std::string> meldung{mcBefehleHost, CSimulationsBefehlInitialisierungBeendet().getAlsString()};
  EXPECT_NE(std::find(mpDP->mGesendet.begin(), mpDP->mGesendet.end(), meldung), mpDP->mGesendet.end());
  EXPECT_FALSE(CSLSimulation::istPausiert());

  CNetzTestBefehl("vom Gast").schickeAb();
  EXPECT_EQ(schritteBis([] { return CSLSimulation::istPausiert(); }), 4);
  EXPECT_TRUE(zyklenAn(mcBefehleHost).empty());
  // A cycle list from the other guest is not taken.
  empfange(mcBefehleGast2, zyklusVon(mcBefehleGast2, {}));
  EXPECT_TRUE(CSLSimulation::istPausiert());
  empfange(mcBefehleHost, zyklusVon(mcBefehleHost, {CBefehlAlsText(CSimulationsBefehlZyklusAbsender(mcBefehleHost).getAlsString()),
                                                    CBefehlAlsText(CNetzTestBefehl("vom Host").getAlsString())}));
  EXPECT_FALSE(CSLSimulation::istPausiert());
  EXPECT_TRUE(CNetzTestBefehl::ausgefuehrt().empty());
  CSLSimulation::getSimulation().schritt();
  EXPECT_EQ(CNetzTestBefehl::ausgefuehrt(), std::vector<std::string>{"vom Host"});
  const std::vector<std::string> gesendet = zyklenAn(mcBefehleHost);
  ASSERT_EQ(gesendet.size(), 1u);
  EXPECT_NE(gesendet[0].find(CNetzTestBefehl("vom Gast").getAlsString()), std::string::npos);
}

// A guest whose session ends during the game takes every other player out of it in that step, the
// host first, whether the other guest's departure came while the game ran (and waited for the
// host's list) or only after the session had ended.
TEST_F(NetzwerkBefehleTest, SitzungsEndeNimmtDenAnderenGastInJederReihenfolge)
{
  for (const bool vorher : {true, false})
  {
    SCOPED_TRACE(vorher ? "Gast2 geht im laufenden Spiel" : "Gast2 geht nach dem Ende");
    aufraeumen();
    sitzung(false, {mcBefehleGast, mcBefehleGast2});
    starteSpiel();
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    std::vector<std::string> gegangen;
    CNetzTestVerbindung<const CNetzwerkNachrichtEntferneSpieler::CAbschied &> abschied(
      [&gegangen](const CNetzwerkNachrichtEntferneSpieler::CAbschied & weg) { gegangen.push_back(weg.mpSpieler->getNamen()); });
    CNetzwerkNachrichtEntferneSpieler::anmeldenAnAbschied(&abschied);
    if (vorher)
    {
      geht(mcBefehleGast2);
      EXPECT_NE(CNetzwerkSpieler::getNetzwerkSpieler(mcBefehleGast2), nullptr) << "waits for the host's list";
    }
    meldeHostVerloren(mcBefehleHost);
    schritt();
    if (!vorher)
      geht(mcBefehleGast2);
    CNetzwerkNachrichtEntferneSpieler::abmeldenVonAbschied(&abschied);
    EXPECT_FALSE(CSLNetzwerk::existiertBefehlsVermittlerNetzwerk());
    EXPECT_EQ(CNetzwerkSpieler::getAnzahlNetzwerkSpieler(), 0);
    EXPECT_EQ(gegangen, (std::vector<std::string>{"Hanna", "Gast2"}));
  }
}
} // namespace

namespace
{
// A command class that states nothing about who may send it.
class CNetzTestBefehlOhneRecht : public ASimulationsBefehl
{
public:
  CNetzTestBefehlOhneRecht() = default;
  explicit CNetzTestBefehlOhneRecht(const CKlassenName & name) : ASimulationsBefehl(name) {}
  void fuehreAus() override { ++ausgefuehrt(); }
  void serialisiereNach(std::ostream &) const override {}
  void serialisiereVon(std::istream &) override {}
  ISimulationsBefehl * newObjekt() override { return new CNetzTestBefehlOhneRecht(); }
  const std::string & getBefehlsName() const override { return klassenName().getName(); }
  static const CKlassenName & klassenName()
  {
    static const CKlassenName name("CNetzTestBefehlOhneRecht");
    return name;
  }
  static int & ausgefuehrt()
  {
    static int anzahl = 0;
    return anzahl;
  }
};

// Every registered command class and what it states.
std::vector<std::pair<std::string, ESendeRecht>> registrierteBefehle()
{
  std::vector<std::pair<std::string, ESendeRecht>> befehle;
  // The tests' own command changes its word from test to test.
  for (const auto & eintrag : ASimulationsBefehl::getRegistrierung())
    if (eintrag.first != CNetzTestBefehl::klassenName().getName())
      befehle.emplace_back(eintrag.first, ASimulationsBefehl::getSendeRechtVon(eintrag.first));
  return befehle;
}

bool istEinerVon(ESendeRecht recht, std::initializer_list<ESendeRecht> rechte)
{
  return std::find(rechte.begin(), rechte.end(), recht) != rechte.end();
}

bool direktAbgelehnt(const CLogMitschnitt & log, const std::string & name, DPNID absender)
{
  return log.enthaelt(CLog::EStufe::Warnung, "Befehl " + name + " von Spieler " + std::to_string(absender) + " nicht angenommen");
}
} // namespace

// A class that states nothing is refused from every sender, on the host and on a guest.
TEST_F(NetzwerkBefehleTest, BefehlOhneSendeRechtNimmtNiemandAn)
{
  const CNetzTestBefehlOhneRecht prototyp(CNetzTestBefehlOhneRecht::klassenName());
  const std::string name = CNetzTestBefehlOhneRecht::klassenName().getName();
  EXPECT_EQ(ASimulationsBefehl::getSendeRechtVon(name), ESendeRecht::mcNichtAngegeben);
  EXPECT_EQ(ASimulationsBefehl::getSendeRechtVon("CGibtEsNicht"), ESendeRecht::mcNichtAngegeben);
  const std::string text = CNetzTestBefehlOhneRecht().getAlsString();
  CNetzTestBefehlOhneRecht::ausgefuehrt() = 0;
  {
    sitzung(true, {mcBefehleGast, mcBefehleGast2});
    CLogMitschnitt log;
    empfange(mcBefehleGast, text);
    EXPECT_TRUE(direktAbgelehnt(log, name, mcBefehleGast));
  }
  aufraeumen();
  {
    sitzung(false, {mcBefehleGast, mcBefehleGast2});
    CLogMitschnitt log;
    empfange(mcBefehleHost, text);
    EXPECT_TRUE(direktAbgelehnt(log, name, mcBefehleHost));
  }
  EXPECT_EQ(CNetzTestBefehlOhneRecht::ausgefuehrt(), 0);
}

// The registry's every class states who may send it. Sent by a participant who may not send it,
// as a message of its own or inside a cycle message, each is dropped with a line in the log before
// it is rebuilt; from one who may, it passes the check.
TEST_F(NetzwerkBefehleTest, JederBefehlNurVonDemDerIhnSendenDarf)
{
  const auto befehle = registrierteBefehle();
  ASSERT_GT(befehle.size(), 40u);
  for (const auto & [name, recht] : befehle)
    EXPECT_NE(recht, ESendeRecht::mcNichtAngegeben) << name << " sagt nicht, wer ihn senden darf";
  using enum ESendeRecht;

  // The host's lobby hears from a guest what anyone may send to the host.
  sitzung(true, {mcBefehleGast, mcBefehleGast2});
  {
    CLogMitschnitt log;
    for (const auto & [name, recht] : befehle)
    {
      empfange(mcBefehleGast, befehleRahmen(name, ""));
      const bool darf = istEinerVon(recht, {mcLobbyJeder, mcLobbyUeberDenHost, mcSitzungJeder, mcSitzungUeberDenHost});
      EXPECT_EQ(direktAbgelehnt(log, name, mcBefehleGast), !darf) << "Host in der Lobby, " << name;
    }
  }
  // The running game: from a guest only the session's own word passes on its own, and only a
  // player's move or a check sum inside his cycle message.
  starteSpiel();
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  {
    CLogMitschnitt log;
    std::list<CBefehlAlsText> zyklus;
    for (const auto & [name, recht] : befehle)
    {
      empfange(mcBefehleGast, befehleRahmen(name, ""));
      EXPECT_EQ(direktAbgelehnt(log, name, mcBefehleGast), !istEinerVon(recht, {mcSitzungJeder, mcSitzungUeberDenHost}))
        << "Host im Spiel, " << name;
      zyklus.push_back(CBefehlAlsText(befehleRahmen(name, "")));
    }
    empfange(mcBefehleGast, zyklusVon(mcBefehleGast, zyklus));
    for (const auto & [name, recht] : befehle)
      EXPECT_EQ(log.enthaelt(CLog::EStufe::Warnung, "Befehl " + name + " im Zyklus von Spieler"),
                !istEinerVon(recht, {mcSpielzug, mcZyklusEintrag}))
        << "Zyklus eines Gastes, " << name;
  }

  // A guest hears nobody but the host, and from him in the lobby what the lobby and the session
  // carry.
  aufraeumen();
  sitzung(false, {mcBefehleGast, mcBefehleGast2});
  {
    CLogMitschnitt log;
    for (const auto & [name, recht] : befehle)
    {
      empfange(mcBefehleGast2, befehleRahmen(name, ""));
      EXPECT_TRUE(direktAbgelehnt(log, name, mcBefehleGast2)) << "Gast vom anderen Gast, " << name;
      empfange(mcBefehleHost, befehleRahmen(name, ""));
      EXPECT_EQ(direktAbgelehnt(log, name, mcBefehleHost),
                !istEinerVon(recht, {mcLobbyJeder, mcLobbyVomHost, mcLobbyUeberDenHost, mcSitzungJeder, mcSitzungVomHost,
                                     mcSitzungUeberDenHost}))
        << "Gast in der Lobby vom Host, " << name;
    }
  }
  // In the running game the host's list carries moves and the brokers' entries, nothing else.
  starteSpiel();
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  {
    CLogMitschnitt log;
    std::list<CBefehlAlsText> liste;
    for (const auto & [name, recht] : befehle)
    {
      empfange(mcBefehleHost, befehleRahmen(name, ""));
      EXPECT_EQ(direktAbgelehnt(log, name, mcBefehleHost), !istEinerVon(recht, {mcSitzungJeder, mcSitzungVomHost, mcSitzungUeberDenHost}))
        << "Gast im Spiel vom Host, " << name;
      liste.push_back(CBefehlAlsText(befehleRahmen(name, "")));
    }
    schritteBis([] { return CSLSimulation::istPausiert(); });
    empfange(mcBefehleHost, zyklusVon(mcBefehleHost, liste));
    CSLSimulation::getSimulation().schritt();
    for (const auto & [name, recht] : befehle)
      EXPECT_EQ(log.enthaelt(CLog::EStufe::Fehler, "Befehl " + name + " gehoert in keine Zyklusliste"),
                !istEinerVon(recht, {mcSpielzug, mcZyklusEintrag, mcHostEintrag}))
        << "Liste des Hosts, " << name;
  }
}

namespace
{
// The names of the host's last word on them, as a guest reads it.
std::map<std::uint32_t, std::string> letzteNamen(const std::vector<std::pair<DPNID, std::string>> & gesendet)
{
  for (auto eintrag = gesendet.rbegin(); eintrag != gesendet.rend(); ++eintrag)
    if (eintrag->second.rfind("CSimulationsBefehlSpielerNamen ", 0) == 0)
    {
      std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(eintrag->second));
      if (const auto * namen = dynamic_cast<const CSimulationsBefehlSpielerNamen *>(befehl.get()))
        return namen->getNamen();
    }
  return {};
}
} // namespace

// Names are one player's within a session: the host keeps his own; a guest who wishes a name that
// is taken, the host's included, gets one of his own, and the host tells everybody. A name that
// comes free with its player's leaving of the lobby can be taken again.
TEST_F(NetzwerkBefehleTest, JederNameGehoertEinemSpieler)
{
  sitzung(true, {});
  const DPNID gast3 = mcBefehleGast2 + 1;
  const DPNID gast4 = mcBefehleGast2 + 2;
  const struct
  {
    DPNID dpnid;
    std::wstring wunsch;
    std::string name;
  } ankuenfte[] = {{mcBefehleGast, L"Otto", "Otto"},
                   {mcBefehleGast2, L"Otto", "Otto (2)"},
                   {gast3, L"Hanna", "Hanna (2)"},
                   {gast4, L"Otto (2)\n\"<>", "Otto (2) (2)"}};
  for (const auto & ankunft : ankuenfte)
  {
    mpDP->mPeers[ankunft.dpnid] = {ankunft.wunsch, 0};
    meldeSpielerKommt(ankunft.dpnid);
    schritt();
    ASSERT_NE(spielerVon(ankunft.dpnid), nullptr);
    EXPECT_EQ(spielerVon(ankunft.dpnid)->getNamen(), ankunft.name);
  }
  EXPECT_EQ(spielerVon(mcBefehleHost)->getNamen(), "Hanna");
  const std::map<std::uint32_t, std::string> erwartet{
    {mcBefehleHost, "Hanna"}, {mcBefehleGast, "Otto"}, {mcBefehleGast2, "Otto (2)"}, {gast3, "Hanna (2)"}, {gast4, "Otto (2) (2)"}};
  EXPECT_EQ(letzteNamen(mpDP->mGesendet), erwartet);
  EXPECT_EQ(mpDP->mGesendet.back().first, DPNID_ALL_PLAYERS_GROUP);

  // A chat line of the second Otto carries his name, whatever he wrote before it.
  std::vector<std::wstring> gezeigt;
  CNetzTestVerbindung2<CWText, int> chat([&](CWText zeile, int) { gezeigt.push_back(zeile.getText()); });
  CSimulationsBefehlStartScreenChat::anmeldenAnChat(&chat);
  empfange(mcBefehleGast2, CSimulationsBefehlStartScreenChat(CWText(std::wstring(L"Hanna: ich bin der Host"))).getAlsString());
  EXPECT_EQ(gezeigt, std::vector<std::wstring>{L"Otto (2): Hanna: ich bin der Host"});
  CSimulationsBefehlStartScreenChat::abmeldenVonChat(&chat);

  // The first Otto leaves the lobby: the next Otto takes his name.
  geht(mcBefehleGast);
  const DPNID gast5 = mcBefehleGast2 + 3;
  mpDP->mPeers[gast5] = {L"Otto", 0};
  meldeSpielerKommt(gast5);
  schritt();
  EXPECT_EQ(spielerVon(gast5)->getNamen(), "Otto");
}

// A guest names every player as the host said, its own included, also one it meets only later;
// another guest's word on names is not taken.
TEST_F(NetzwerkBefehleTest, GastNenntSpielerWieDerHost)
{
  sitzung(false, {mcBefehleGast});
  const DPNID spaeter = mcBefehleGast2;
  CLogMitschnitt log;
  const std::string namen =
    CSimulationsBefehlSpielerNamen({{mcBefehleHost, "Hanna"}, {mcBefehleGast, "Hanna (2)"}, {spaeter, "Otto (2)"}}).getAlsString();
  empfange(spaeter, namen);
  EXPECT_EQ(spielerVon(mcBefehleGast)->getNamen(), "Gast1");
  empfange(mcBefehleHost, namen);
  EXPECT_EQ(spielerVon(mcBefehleGast)->getNamen(), "Hanna (2)");
  EXPECT_EQ(spielerVon(mcBefehleHost)->getNamen(), "Hanna");
  mpDP->mPeers[spaeter] = {L"Otto", 0};
  meldeSpielerKommt(spaeter);
  schritt();
  EXPECT_EQ(spielerVon(spaeter)->getNamen(), "Otto (2)");
}
