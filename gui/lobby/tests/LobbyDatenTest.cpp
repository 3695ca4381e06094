/*
 * Walks one controller through the multiplayer menu's sub-screens in a single test, in the order
 * name entry, game creation, joining by address, server list. The steps build on each other: the
 * hosted lobby is left before the join begins, and the picture check at the end reads the list of
 * loaded files that all the earlier screens have filled. The layout keys are then looked up by
 * name, independently of the screens.
 */
#include "foundation/CDatei.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CIPAdresseMenue.h"
#include "gui/lobby/CIPVerbindungsScreen.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "gui/lobby/CMultiPlayerSzenarioAnzeiger.h"
#include "gui/lobby/CSpielErstellenMenue.h"
#include "gui/lobby/CSpielJoinenAnzeiger.h"
#include "gui/lobby/CSpielerNameMenue.h"
#include "gui/lobby/tests/LobbyTestHilfen.h"
#include "gui/startscreens/CKapitelAnzeiger.h"
#include "simulation/core/CKapitel.h"
#include "simulation/core/CSzenarioBeschreibung.h"

#include <algorithm>
#include <cctype>

namespace
{
class CLobbyDatenTest : public CLobbyTestBasis
{
};
} // namespace

// The screens on the game's own data: every sub-screen of the multiplayer menu opens, the network
// chapter hosts its first scenario, a join opens the client lobby on the shipped template, every
// picture they load exists and every layout key they place by is defined.
TEST_F(CLobbyDatenTest, AlleScreensAufDenEigenenDaten)
{
  // Stands before the controller is built so that messages logged while the screens open are
  // captured too; the template check after the join reads them.
  CLogMitschnitt log;
  baueSteuerung();
  steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcMultiPlayerMenue);
  auto & menue = dynamic_cast<CMultiPlayerMenue &>(*steuerung->getAktuellerScreen());

  menue.getRadioGruppe()->setAktiviertenSchalter(menue.getSchalterSpielerName());
  EXPECT_NE(dynamic_cast<CSpielerNameMenue *>(menue.getUnterMenue()), nullptr);

  klicke(*steuerung, *menue.getSchalterSpielErstellen());
  // A cast to a reference throws std::bad_cast if another sub-menu is open, which ends the test
  // here instead of letting it go on with the wrong screen.
  auto & erstellen = dynamic_cast<CSpielErstellenMenue &>(*menue.getUnterMenue());
  CKapitelAnzeiger & seite = *erstellen.getKapitelAnzeiger();
  ASSERT_NE(seite.getKapitel(), nullptr);
  EXPECT_EQ(seite.getKapitel()->getAnzahlSzenarien(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(seite.getKapitel()->istMultiPlayerSpiel(i)) << i;
  klicke(*steuerung, *seite.getSzenarioKnopf(0));
  auto * host = dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(seite.getSzenarioAnzeiger());
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->getStatus(), "Game created.");
  // The description's text goes through CUText so that both sides are compared in the same wide
  // form.
  EXPECT_EQ(host->getAufgabenText()->getText(),
            CUText(seite.getKapitel()->getSzenarioBeschreibung(0).getAufgabenText()).getText());
  // Back ends the hosted session, so this process no longer hosts when it turns to joining.
  klicke(*steuerung, *host->getKnopfZurueck());

  klicke(*steuerung, *menue.getSchalterIPAdresse());
  auto & ip = dynamic_cast<CIPAdresseMenue &>(*menue.getUnterMenue());
  bestaetige(menue, *ip.getEingabeFeld(), L"127.0.0.1");
  klicke(*steuerung, *ip.getKnopfBeitreten());
  ASSERT_NE(ip.getVerbindungsScreen(), nullptr);
  // The attempt comes a second after the first tick: 1 sets the start, 1001 is 1000 later. With
  // the first tick alone there would be no client lobby to fetch.
  ip.getVerbindungsScreen()->tick(1);
  ip.getVerbindungsScreen()->tick(1001);
  CSpielJoinenAnzeiger * gast = ip.getVerbindungsScreen()->getSpielJoinenAnzeiger();
  ASSERT_NE(gast, nullptr);
  EXPECT_EQ(gast->getAufgabenText()->getText(), CUText("Bauen Sie den beliebtesten Ferienort.").getText());
  EXPECT_FALSE(log.enthaelt(CLog::EStufe::Fehler, "Szenariovorlage"));

  // Opened before the loop so that the pictures of this screen are among the files checked.
  klicke(*steuerung, *menue.getSchalterServerListe());
  int lobbyBilder = 0;
  for (const std::string & datei : grafik.geladeneDateien)
  {
    // Only the count uses the lower-case copy: "startmenue/MultiPlayer/x" adds one. The file check
    // keeps the original spelling, which matters on a case-sensitive file system.
    std::string klein = datei;
    std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    lobbyBilder += klein.find("startmenue/multiplayer/") != std::string::npos ? 1 : 0;
    if (datei.find("startmenue") != std::string::npos)
    {
      EXPECT_EQ(CDatei::pruefe(datei), CDatei::EZustand::Lesbar) << datei;
    }
  }

  // Without a minimum, the loop would also pass if no lobby picture had been loaded.
  EXPECT_GE(lobbyBilder, 10) << "the lobby's own pictures were looked at";

  const char * const schluessel[] = {
    "HM_MultiPlayerKnopfServerListe", "HM_MultiPlayerKnopfIPAdresse", "HM_MultiPlayerKnopfSpielErstellen",
    "HM_MultiPlayerKnopfSpielerName", "HM_MultiPlayerChatFenster", "HM_Hintergrund_ChatFenster",
    "HM_MultiPlayer_ChatAusgabe", "HM_Text_ChatEingabe", "HM_MultiPlayer_NamenseingabeBeschreibung",
    "HM_MultiPlayer_NamenseingabeBox", "HM_Text_IPAdressEingabeErklaerung", "HM_Text_IPAdressEingabeBeschriftung",
    "HM_Text_IPAdressEingabe", "HM_Text_IPAdressEingabeBeschriftungBeispiel",
    "HM_Text_IPAdressEingabeZuletztVerwendete", "HM_IPNummern_ListBox", "HM_ServerListenEintrag_Name",
    "HM_ServerListenEintrag_Szenario", "HM_ServerListenEintrag_Spieler", "HM_ServerListenEintrag_Ping",
    "HM_SpielerFarbe1Button", "HM_SpielerFarbe4Button", "HM_Spieler4SpinButton", "HM_SpinButtonSpieler4HintergrundDunkel",
    "HM_SpinButtonSpieler4HintergrundHell",
  };
  for (const char * name : schluessel)
  {
    // A key passes only if its rectangle has a positive width and height; the name in the message
    // tells which one failed, and the loop goes on to the rest.
    const CFloatRechteck r = CRechteckeVerzeichnis().getRechteck(name);
    EXPECT_GT(r.getBreite(), 0.0f) << name;
    EXPECT_GT(r.getHoehe(), 0.0f) << name;
  }
}
