// What a player of a network game sees when the game waits for somebody and when his own machine
// was taken out, drawn by the real engine in a window of 1024x768 on the shipped beach map: the
// waiting notice names the one waited for and counts the seconds and goes when the waiting ends;
// the machine taken out says so, never that the host left. Each screen is kept as a picture in the
// build's test output ("netzwerk").

#include "app/tests/SpielFensterTestHilfen.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "network/ABefehlsVermittlerDX.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CPlayerInfo.h"
#include "network/CSLNetzwerk.h"
#include "network/tests/NetzTestHilfen.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace
{
class NetzwerkHinweiseDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  NetzwerkHinweiseDisplayTest() : CSpielFensterDisplayTestBasis("NetzwerkHinweise", "%Szenarien%freiesspiel_strand.dat", 1024, 768) {}
  ~NetzwerkHinweiseDisplayTest() override { CSLNetzwerk::beenden(); }

  // The notices belong to a session: this machine joins one whose host is the test.
  void trittBei()
  {
    auto * dp = new CNetzTestDirectPlay();
    dp->mPeers[0x80000001u] = {L"Hanna", DPNPLAYER_HOST};
    CSLNetzwerk::starten(*dp);
    CPlayerInfo ich("Gast1");
    CDPAddress adresse("127.0.0.1", 1);
    ASSERT_EQ(CSLNetzwerk::join(adresse, ich), S_OK);
  }

  // A few ticks of the user interface's clock, on which the view takes up the notices.
  void ticke()
  {
    for (int i = 0; i < 4; ++i)
      manager->schritt();
  }
  bool zeigt(const std::string & text)
  {
    const std::wstring gesucht = CUText(text).getText();
    for (CAufsteigenderText * hinweis : spielAnsicht().getAufsteigendeTexte())
      if (hinweis->getText() == gesucht)
        return true;
    return false;
  }
  void zeige(const std::string & name)
  {
    anwendung->getHauptView()->zeigeDich();
    const std::filesystem::path ordner = std::filesystem::path(FERIANT_TESTAUSGABE) / "netzwerk";
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    const std::string datei = (ordner / (name + "_1024x768.png")).string();
    EXPECT_TRUE(grafik->speichereBackbufferAlsPNG(datei, fehler)) << datei << ": " << fehler.message();
    grafik->refresh();
  }
};

TEST_F(NetzwerkHinweiseDisplayTest, WartenUndAusDemSpielGenommen)
{
  trittBei();
  const std::uint32_t gast = 0x80000003u;
  CNetzwerkSpieler::newNetzwerkSpieler(gast)->setName("Gast2");
  // The host's word, second by second.
  for (std::uint32_t sekunden : {3u, 12u})
  {
    ABefehlsVermittlerNetzwerk::wartetAufLautHost(sekunden, {gast});
    ticke();
    EXPECT_TRUE(zeigt("Warte auf Gast2 seit " + std::to_string(sekunden) + " s")) << sekunden;
  }
  EXPECT_FALSE(zeigt("Warte auf Gast2 seit 3 s")) << "the notice is replaced, not stacked";
  zeige("warten");
  ABefehlsVermittlerNetzwerk::wartetAufLautHost(0, {});
  ticke();
  EXPECT_FALSE(zeigt("Warte auf Gast2 seit 12 s"));

  // The session ends with the host's reason: this machine stalled past the deadline.
  std::uint32_t grund = ABefehlsVermittlerNetzwerk::mcAbschiedAntwortetNicht;
  DPNMSG_TERMINATE_SESSION ende;
  ende.dwSize = sizeof(ende);
  ende.hResultCode = DPNERR_HOSTTERMINATEDSESSION;
  ende.pvTerminateData = &grund;
  ende.dwTerminateDataSize = sizeof(grund);
  ABefehlsVermittlerDX::DXMsgHandler(nullptr, DPN_MSGID_TERMINATE_SESSION, &ende);
  ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
  ticke();
  EXPECT_TRUE(zeigt("Sie wurden aus dem Spiel genommen: Ihr Rechner antwortete zu lange nicht."));
  EXPECT_TRUE(zeigt("Sie spielen allein weiter."));
  for (CAufsteigenderText * hinweis : spielAnsicht().getAufsteigendeTexte())
    EXPECT_EQ(hinweis->getText().find(L"Host"), std::wstring::npos) << "nobody claims the host left";
  zeige("genommen");
}
} // namespace
