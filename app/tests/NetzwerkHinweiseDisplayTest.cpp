// What a player of a network game sees when the game waits for somebody and when his own machine
// was taken out, drawn by the real engine in a window of 1024x768 on the shipped beach map: the
// waiting notice names the one waited for and counts the seconds and goes when the waiting ends;
// the machine taken out says so, never that the host left; every notice of the network game stands
// whole on a dark ground, beside an open window or above it. Each screen is kept as a picture in the
// build's test output ("netzwerk").

#include "app/tests/SpielFensterTestHilfen.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "network/ABefehlsVermittlerDX.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CNetzwerkNachrichtEntferneSpieler.h"
#include "network/CPlayerInfo.h"
#include "network/CSLNetzwerk.h"
#include "network/tests/NetzTestHilfen.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <list>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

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
  bool zeigt(const std::string & text) { return finde(text) != nullptr; }
  CAufsteigenderText * finde(const std::string & text)
  {
    const std::wstring gesucht = CUText(text).getText();
    for (CAufsteigenderText * hinweis : spielAnsicht().getAufsteigendeTexte())
      if (hinweis->getText() == gesucht)
        return hinweis;
    return nullptr;
  }
  static CRechteck platz(const CTView & view)
  {
    return CRechteck(view.getPositionX(), view.getPositionY(), view.getBreite(), view.getHoehe());
  }
  static bool ueberlappen(const CRechteck & a, const CRechteck & b)
  {
    return a.getPositionX() < b.getPositionX() + b.getBreite() && b.getPositionX() < a.getPositionX() + a.getBreite() &&
           a.getPositionY() < b.getPositionY() + b.getHoehe() && b.getPositionY() < a.getPositionY() + a.getHoehe();
  }
  // The notice can be read whole where it stands: its lines fit its field, the field lies on the
  // screen, its ground is dark, and no window covers it (it stands beside the window, or is drawn
  // after every window).
  void pruefeLesbar(CAufsteigenderText & hinweis, const std::vector<D3DCOLOR> & pixel)
  {
    const std::string text = CHelfer::wstring2string(hinweis.getText());
    const CRechteck r = platz(hinweis);
    EXPECT_LE(hinweis.getHoeheDesDargestelltenTextes(), hinweis.getHoehe()) << text;
    const RECT ausmass = hinweis.getTatsaechlicheTextAusmasse();
    EXPECT_LE(ausmass.right - ausmass.left, hinweis.getBreite()) << text;
    EXPECT_TRUE(r.getPositionX() >= 0 && r.getPositionY() >= 0 && r.getPositionX() + r.getBreite() <= 1024 &&
                r.getPositionY() + r.getHoehe() <= 768)
      << text;
    int dunkel = 0, alle = 0;
    for (int y = r.getPositionY(); y < r.getPositionY() + r.getHoehe(); ++y)
      for (int x = r.getPositionX(); x < r.getPositionX() + r.getBreite(); ++x, ++alle)
      {
        const D3DCOLOR c = pixel[static_cast<std::size_t>(y * 1024 + x)];
        dunkel += ((c >> 16) & 0xFF) < 0x50 && ((c >> 8) & 0xFF) < 0x50 && (c & 0xFF) < 0x50 ? 1 : 0;
      }
    EXPECT_GT(dunkel * 10, alle * 6) << text << ": on a dark ground";
    if (zustand().istMenueOffen() && ueberlappen(r, fenster()))
    {
      const std::list<IUnterView *> & kinder = spielAnsicht().getUnterViewListe();
      EXPECT_EQ(kinder.back(), &hinweis) << text << ": over the window, not under it";
    }
  }
  CRechteck fenster() { return ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), 1024, 768); }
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

// With the victory window open, as at the start of a game: the waiting notice stands whole on its dark
// ground above the window; the host's departure stands beside the window, whole; a window opened
// after it does not cover it.
TEST_F(NetzwerkHinweiseDisplayTest, HinweiseStehenNebenOderUeberDenFenstern)
{
  mBerichtsOrdner = "netzwerk";
  trittBei(); // the notices belong to a session
  const std::uint32_t host = 0x80000001u;
  CNetzwerkSpieler::newNetzwerkSpieler(host)->setName("Hanna");
  ABefehlsVermittlerNetzwerk::setHostDPNID(host);
  zustand().oeffneMenue(MENUE_Sieg);
  ABefehlsVermittlerNetzwerk::wartetAufLautHost(7, {host});
  ticke();
  CAufsteigenderText * warten = finde("Warte auf Hanna seit 7 s");
  ASSERT_NE(warten, nullptr);
  pruefeLesbar(*warten, bild("warten_ueber_dem_siegfenster_1024x768"));
  ABefehlsVermittlerNetzwerk::wartetAufLautHost(0, {});

  CNetzwerkNachrichtEntferneSpieler::entferneAusDemSpiel(host, DPNDESTROYPLAYERREASON_CONNECTIONLOST, 0, 0);
  ticke();
  // One sentence a line, each below the one before, the first where a departure stands.
  std::istringstream zeilen(CSpielAnsicht::getHostWegText("Hanna", true));
  std::vector<CAufsteigenderText *> block;
  for (std::string zeile; std::getline(zeilen, zeile);)
  {
    block.push_back(finde(zeile));
    ASSERT_NE(block.back(), nullptr) << zeile;
    if (block.size() > 1)
    {
      EXPECT_GT(block.back()->getPositionY(), block[block.size() - 2]->getPositionY()) << zeile;
    }
  }
  ASSERT_EQ(block.size(), 4u);
  CAufsteigenderText * weg = block.front();
  EXPECT_FALSE(ueberlappen(platz(*weg), fenster())) << "beside the window";
  pruefeLesbar(*weg, bild("host_weg_neben_dem_siegfenster_1024x768"));
  zustand().schliesseOffenesMenue();
  zustand().oeffneMenue(MENUE_Tukan);
  {
    // Every line of the block, in its order, above the window that came after it.
    const std::list<IUnterView *> & kinder = spielAnsicht().getUnterViewListe();
    ASSERT_GE(kinder.size(), block.size());
    const std::vector<IUnterView *> oben(std::prev(kinder.end(), static_cast<std::ptrdiff_t>(block.size())), kinder.end());
    EXPECT_EQ(oben, std::vector<IUnterView *>(block.begin(), block.end())) << "raised as the window came, before any tick";
  }
  ticke();
  pruefeLesbar(*weg, bild("host_weg_tukan_danach_1024x768"));

  // Alone now, the player saves from the toucan: the confirmation takes the departure's place in the
  // middle, and must stand clear of it, not under it.
  spielAnsicht().zeigeHinweisInDerMitte(CUText("Hinweis_SpielstandGespeichert").getText(),
                                        CSpielAnsicht::mcFarbeBestaetigung);
  ticke();
  CAufsteigenderText * bestaetigt = finde("Hinweis_SpielstandGespeichert");
  ASSERT_NE(bestaetigt, nullptr);
  EXPECT_FALSE(ueberlappen(platz(*bestaetigt), platz(*weg))) << "the confirmation beside the departure, not under it";
  pruefeLesbar(*bestaetigt, bild("gespeichert_unter_dem_abschied_1024x768"));
  ABefehlsVermittlerNetzwerk::setHostDPNID(0);
}
