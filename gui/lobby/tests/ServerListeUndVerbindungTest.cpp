#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/decorators/CScrollDekorierer.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CChatFenster.h"
#include "gui/lobby/CIPVerbindungsScreen.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "gui/lobby/CServerListeMenue.h"
#include "gui/lobby/CSpielJoinenAnzeiger.h"
#include "gui/lobby/tests/LobbyTestHilfen.h"
#include "gui/lobby/tests/ServerAntwortTestHilfe.h"
#include "network/CEnumHost.h"
#include "network/CServerBeschreibung.h"
#include "platform/dplay/IDirectPlay8Address.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
class CServerListeTest : public CLobbyTestBasis
{
protected:
  // Answers from hosts 10.0.0.<erster> .. <erster + anzahl - 1>, 2 of 4 players, 12 ms.
  static void antworten(int erster, int anzahl)
  {
    for (int i = erster; i < erster + anzahl; ++i)
      fuegeServerAntwortHinzu("gameserver", "Safari", 2, 4, "10.0.0." + std::to_string(i), 10270, 12);
  }
  // The shading pictures the rows were built with since the mark, in row order.
  std::vector<std::string> zeilenBilder(std::size_t ab) const
  {
    std::vector<std::string> bilder;
    for (std::size_t i = ab; i < grafik.geladeneDateien.size(); ++i)
    {
      const std::string & name = grafik.geladeneDateien[i];
      if (name.find("serverliste_zeile_dunkel") != std::string::npos)
        bilder.push_back("dunkel");
      else if (name.find("serverliste_zeile_hell") != std::string::npos)
        bilder.push_back("hell");
    }
    return bilder;
  }
  CServerListeMenue & liste()
  {
    mpListe = std::make_unique<CServerListeMenue>(CViewRechteck(CRechteck(0, 0, 560, 540)));
    return *mpListe;
  }
  std::unique_ptr<CServerListeMenue> mpListe;
};
} // namespace

// None, one and more than fit: the status and the connect button follow the count, each row shows
// name, scenario, players and ping, the rows alternate dark and light from dark, and more rows than
// the list area shows scroll by one row.
TEST_F(CServerListeTest, KeinerEinerUndMehrAlsPlatz)
{
  CServerListeMenue & l = liste();
  EXPECT_EQ(dp->mSuchen, 1u);
  EXPECT_EQ(l.getStatus()->getText(), CUText("Kein Server gefunden. Bitte erneut versuchen").getText());
  EXPECT_TRUE(l.getKnopfVerbinden()->istAusgegraut());
  EXPECT_EQ(l.getListenAnsicht(), nullptr);

  antworten(1, 1);
  ASSERT_EQ(l.getZeilen().size(), 1u);
  EXPECT_FALSE(l.getKnopfVerbinden()->istAusgegraut());
  EXPECT_EQ(l.getStatus()->getText(), L"1 " + CUText("Gefundener Server. Bitte Waehlen").getText());
  EXPECT_EQ(l.getSpaltenTexte(0),
            (std::vector<std::wstring>{L"gameserver", CUText("Safari").getText(), L"2(4)", L"12"}));

  const int k = KHauptMenue::mcAnzahlSpielstaendeInLadenListBox;
  antworten(2, k - 2);
  const std::size_t marke = grafik.geladeneDateien.size();
  antworten(k, 1);
  ASSERT_EQ(l.getZeilen().size(), static_cast<std::size_t>(k));
  EXPECT_EQ(l.getListenAnsicht(), l.getZeilenGruppe()) << "exactly K rows need no scrolling";
  const std::vector<std::string> bilder = zeilenBilder(marke);
  ASSERT_EQ(bilder.size(), static_cast<std::size_t>(k));
  for (int i = 0; i < k; ++i)
    EXPECT_EQ(bilder[static_cast<std::size_t>(i)], i % 2 == 0 ? "dunkel" : "hell") << i;

  antworten(k + 1, 1);
  auto * scroll = dynamic_cast<CScrollDekorierer *>(l.getListenAnsicht());
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->hatRealeZeichenflaeche()) << "the rows are cut off at the window";
  const int zeilenHoehe = l.getZeilen()[0]->getHoehe();
  klicke(l, *scroll->getKnopfRunter());
  EXPECT_EQ(scroll->getVerschiebung(), -zeilenHoehe);

  // "Aktualisieren" acts on release: the list is emptied at once and a new search runs.
  l.getKnopfAktualisieren()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_EQ(dp->mSuchen, 1u);
  klicke(l, *l.getKnopfAktualisieren());
  EXPECT_EQ(dp->mSuchen, 2u);
  EXPECT_TRUE(l.getZeilen().empty());
  EXPECT_TRUE(l.getKnopfVerbinden()->istAusgegraut());
}

// A game answers the search again while the list is open: a seat taken, then the open seats given to
// the computer, or a seat opened again; its row says it at once, "voll" whatever closed the game,
// and an answer that says nothing new leaves the row alone.
TEST_F(CServerListeTest, ZeileFolgtDenAntwortenDesSpiels)
{
  CServerListeMenue & l = liste();
  const std::wstring voll = L" " + CUText("Server voll").getText();
  const struct
  {
    DWORD spieler, maximal;
    std::wstring zeigt;
  } antwortenDesSpiels[] = {{1, 4, L"1(4)"}, {2, 4, L"2(4)"}, {2, 2, L"2(2)" + voll}, {1, 1, L"1(1)" + voll}, {1, 3, L"1(3)"}};
  for (const auto & antwort : antwortenDesSpiels)
  {
    fuegeServerAntwortHinzu("Hanna", "Strand", antwort.spieler, antwort.maximal, "10.0.0.7", 10270, 12);
    ASSERT_EQ(l.getZeilen().size(), 1u);
    EXPECT_EQ(l.getSpaltenTexte(0).at(2), antwort.zeigt);
  }
  klicke(l, *l.getZeilen()[0]);
  fuegeServerAntwortHinzu("Hanna", "Strand", 1, 3, "10.0.0.7", 10270, 12);
  EXPECT_TRUE(l.getZeilen()[0]->getSchaltZustand()) << "nothing new: the row stays as it is, chosen";
}

// "Verbinden" opens the connection screen for the selected row's address and replaces an open one;
// a new answer rebuilds the rows, so the selection goes back to the first row.
TEST_F(CServerListeTest, VerbindenMitDerGewaehltenZeile)
{
  CServerListeMenue & l = liste();
  antworten(1, 2);
  ASSERT_EQ(l.getZeilen().size(), 2u);
  klicke(l, *l.getZeilen()[1]);
  EXPECT_TRUE(l.getZeilen()[1]->getSchaltZustand());
  l.getKnopfVerbinden()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_EQ(l.getVerbindungsScreen(), nullptr);
  klicke(l, *l.getKnopfVerbinden());
  ASSERT_NE(l.getVerbindungsScreen(), nullptr);
  EXPECT_NE(l.getVerbindungsScreen()->getAdresse().getURL().find("hostname=10.0.0.2"), std::string::npos);

  antworten(3, 1);
  EXPECT_FALSE(l.getZeilen()[1]->getSchaltZustand());
  l.getVerbindungsScreen()->setSichtbar(false);
  klicke(l, *l.getKnopfVerbinden());
  ASSERT_NE(l.getVerbindungsScreen(), nullptr);
  EXPECT_TRUE(l.getVerbindungsScreen()->istSichtbar());
  EXPECT_NE(l.getVerbindungsScreen()->getAdresse().getURL().find("hostname=10.0.0.1;"), std::string::npos);
}

namespace
{
class CVerbindungsScreenTest : public CLobbyTestBasis
{
protected:
  CIPVerbindungsScreen & screen()
  {
    CDPAddress adresse("127.0.0.1", 10270);
    mpScreen = std::make_unique<CIPVerbindungsScreen>(CViewRechteck(CRechteck(0, 0, 560, 540)), adresse);
    return *mpScreen;
  }
  std::unique_ptr<CIPVerbindungsScreen> mpScreen;
};
} // namespace

// The attempt runs 1000 ms after the first tick, and again 1000 ms after a tick that went back (the
// counter wrapped); the controller's tick event drives it.
TEST_F(CVerbindungsScreenTest, VersuchNachEinerSekundeAuchUeberDenUeberlauf)
{
  dp->mAntwort = DPNERR_NOCONNECTION;
  baueSteuerung();
  const int vorher = CHauptMenueHinterGurndUndSteuerung::getAnzahlTickVerbindungen();
  CIPVerbindungsScreen & s = screen();
  EXPECT_EQ(CHauptMenueHinterGurndUndSteuerung::getAnzahlTickVerbindungen(), vorher + 1);
  EXPECT_EQ(s.getNachricht()->getText(), CIPVerbindungsScreen::getWarteText());
  struct SSchritt
  {
    std::uint32_t tick;
    bool frage; // the failure question is up afterwards
    std::uint32_t naechster;
  };
  const SSchritt schritte[] = {
    {5000, false, 6000}, {5999, false, 6000}, {6000, true, CIPVerbindungsScreen::mcKeinVersuch},
    {0xFFFFFF00u, true, CIPVerbindungsScreen::mcKeinVersuch},
  };
  for (const SSchritt & schritt : schritte)
  {
    s.tick(schritt.tick);
    EXPECT_EQ(s.getKnopfErneutVersuchen() != nullptr, schritt.frage) << schritt.tick;
    EXPECT_EQ(s.getNaechsterVersuch(), schritt.naechster) << schritt.tick;
  }
  EXPECT_EQ(s.getNachricht()->getText(), CIPVerbindungsScreen::getFehlerText(DPNERR_NOCONNECTION));
  for (const std::wstring & text : {CIPVerbindungsScreen::getWarteText(), s.getNachricht()->getText()})
    EXPECT_EQ(text.find(L"  "), std::wstring::npos) << "no blank left where the address once stood";
  // The counter wrapped: the waiting text again, the next attempt 1000 ms on.
  s.tick(10);
  EXPECT_EQ(s.getNachricht()->getText(), CIPVerbindungsScreen::getWarteText());
  EXPECT_EQ(s.getNaechsterVersuch(), 1010u);
  mpScreen.reset();
  EXPECT_EQ(CHauptMenueHinterGurndUndSteuerung::getAnzahlTickVerbindungen(), vorher);
}

// Failure asks; "Ja" and "Nein" act on release; "Ja" takes the buttons away and tries again a second
// after the last tick, a second failure asks with new buttons, led by the attempt's number so that it
// does not read as the first question left standing, and the log file keeps both attempts (it folds a
// warning repeated word for word); "Nein" hides the screen.
TEST_F(CVerbindungsScreenTest, FrageJaUndNein)
{
  const std::filesystem::path logDatei = wurzel().pfad() / "versuche.log";
  std::error_code fehler;
  ASSERT_TRUE(CLog::setDatei(logDatei.string(), fehler)) << fehler.message();
  dp->mAntwort = DPNERR_NOCONNECTION;
  CIPVerbindungsScreen & s = screen();
  s.tick(100);
  s.tick(1100);
  ASSERT_NE(s.getKnopfErneutVersuchen(), nullptr);
  EXPECT_EQ(ASimulationsBefehl::getInstalliertenBefehlsVermittler(), &mLokal) << "a failed join keeps the broker";
  s.getKnopfErneutVersuchen()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_NE(s.getKnopfErneutVersuchen(), nullptr);
  s.tick(1500);
  klicke(s, *s.getKnopfErneutVersuchen());
  EXPECT_EQ(s.getKnopfErneutVersuchen(), nullptr);
  EXPECT_EQ(s.getKnopfAbbrechen(), nullptr);
  EXPECT_EQ(s.getNachricht()->getText(), CIPVerbindungsScreen::getWarteText());
  EXPECT_EQ(s.getNaechsterVersuch(), 2500u);
  s.tick(2500);
  ASSERT_NE(s.getKnopfAbbrechen(), nullptr);
  EXPECT_EQ(s.getVersuche(), 2);
  EXPECT_EQ(s.getNachricht()->getText(), CIPVerbindungsScreen::getFehlerText(DPNERR_NOCONNECTION, 2));
  EXPECT_NE(s.getNachricht()->getText().find(L"2"), std::wstring::npos);
  EXPECT_NE(s.getNachricht()->getText(), CIPVerbindungsScreen::getFehlerText(DPNERR_NOCONNECTION));
  CLog::setDatei("", fehler);
  std::ifstream ein(logDatei);
  std::vector<std::string> versuche;
  for (std::string zeile; std::getline(ein, zeile);)
    if (zeile.find("] Netzwerk: Beitritt gescheitert") != std::string::npos) // not the count of folded repeats
      versuche.push_back(zeile);
  ASSERT_EQ(versuche.size(), 2u) << "each attempt stands in the log";
  EXPECT_NE(versuche[1].find("Versuch 2"), std::string::npos) << versuche[1];
  s.getKnopfAbbrechen()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_TRUE(s.istSichtbar());
  klicke(s, *s.getKnopfAbbrechen());
  EXPECT_FALSE(s.istSichtbar());
  s.tick(5000);
  EXPECT_EQ(s.getNaechsterVersuch(), CIPVerbindungsScreen::mcKeinVersuch);
}

// A join under an empty saved name goes out as "einSpieler" and opens the client lobby where the host
// has his, with the chat; leaving reports it, closes the network and hides chat and lobby; the next tick
// deletes the lobby and hides the screen.
TEST_F(CVerbindungsScreenTest, BeitrittLobbyUndVerlassen)
{
  wurzel().schreibe("benutzer/config/SpielerName.Dat", "");
  baueSteuerung();
  steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcMultiPlayerMenue);
  CIPVerbindungsScreen & s = screen();
  s.tick(1);
  s.tick(1001);
  EXPECT_EQ(s.getSpielerInfo().getName(), "einSpieler");
  CSpielJoinenAnzeiger * lobby = s.getSpielJoinenAnzeiger();
  ASSERT_NE(lobby, nullptr);
  // Where the host's chapter page puts the host's lobby, so that both show text of one size.
  const CRechteck platz = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("HM_Hintergrund_Kampagne_Szenario"),
                                         s.getBreite(), s.getHoehe());
  EXPECT_EQ(lobby->getBreite(), platz.getBreite());
  EXPECT_EQ(lobby->getHoehe(), platz.getHoehe());
  EXPECT_TRUE(CMultiPlayerMenue::getChatFenster()->istSichtbar());
  EXPECT_TRUE(lobby->getSpinStartGeld()->getKnopfHoch()->istAusgegraut());

  // Why the greyed controls are not this player's stands in the lobby.
  ASSERT_NE(lobby->getNurGastgeberText(), nullptr);
  EXPECT_EQ(lobby->getNurGastgeberText()->getText(), CUText("Lobby nur Gastgeber").getText());
  EXPECT_TRUE(lobby->getNurGastgeberText()->istSichtbar());

  // Ready on and off: two reports, and the switch says each state.
  const std::size_t gesendet = dp->mGesendet.size();
  EXPECT_EQ(lobby->getBereitSchalter()->getSchattiertenText(), CUText("Bereit").getText());
  klicke(s, *lobby->getBereitSchalter());
  EXPECT_EQ(lobby->getBereitSchalter()->getSchattiertenText(), CUText("Lobby bereit an").getText());
  klicke(s, *lobby->getBereitSchalter());
  EXPECT_EQ(lobby->getBereitSchalter()->getSchattiertenText(), CUText("Bereit").getText());
  EXPECT_EQ(dp->mGesendet.size(), gesendet + 2);

  lobby->getKnopfZurueck()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_EQ(dp->mGeschlossen, 0);
  klicke(s, *lobby->getKnopfZurueck());
  EXPECT_EQ(dp->mGeschlossen, 1);
  EXPECT_NE(dp->mGesendet.back().second.find("CSimulationsBefehlSpielerVerlaesstSpiel"), std::string::npos);
  EXPECT_FALSE(CMultiPlayerMenue::getChatFenster()->istSichtbar());
  EXPECT_FALSE(lobby->istSichtbar());
  s.tick(1100);
  EXPECT_EQ(s.getSpielJoinenAnzeiger(), nullptr);
  EXPECT_FALSE(s.istSichtbar());
}

// A full game refuses the join: "Ja" under the question, clicked as a player clicks it in the
// multiplayer menu, tries again a second later, and gets in once a seat is open.
TEST_F(CServerListeTest, ErneutVersuchenNachVollemSpielTrittBei)
{
  baueSteuerung();
  steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcMultiPlayerMenue);
  auto * menue = dynamic_cast<CMultiPlayerMenue *>(steuerung->getAktuellerScreen());
  ASSERT_NE(menue, nullptr);
  klicke(*steuerung, *menue->getSchalterServerListe());
  auto * l = dynamic_cast<CServerListeMenue *>(menue->getUnterMenue());
  ASSERT_NE(l, nullptr);
  fuegeServerAntwortHinzu("Hanna", "Strand", 4, 4, "10.0.0.7", 10270, 12);
  ASSERT_EQ(l->getZeilen().size(), 1u);
  klicke(*steuerung, *l->getZeilen()[0]);
  klicke(*steuerung, *l->getKnopfVerbinden());
  CIPVerbindungsScreen * s = l->getVerbindungsScreen();
  ASSERT_NE(s, nullptr);
  dp->mAntwort = DPNERR_SESSIONFULL;
  s->tick(100);
  s->tick(1100);
  ASSERT_NE(s->getKnopfErneutVersuchen(), nullptr);
  EXPECT_EQ(s->getNachricht()->getText(), CIPVerbindungsScreen::getFehlerText(DPNERR_SESSIONFULL));
  s->tick(1200);
  // The game answers a search while the question shows: its row is rebuilt beneath the screen.
  fuegeServerAntwortHinzu("Hanna", "Strand", 3, 4, "10.0.0.7", 10270, 12);
  dp->mAntwort = S_OK;
  klicke(*steuerung, *s->getKnopfErneutVersuchen());
  EXPECT_EQ(s->getKnopfErneutVersuchen(), nullptr);
  EXPECT_EQ(s->getNachricht()->getText(), CIPVerbindungsScreen::getWarteText());
  s->tick(2199);
  EXPECT_EQ(s->getSpielJoinenAnzeiger(), nullptr);
  s->tick(2200);
  EXPECT_NE(s->getSpielJoinenAnzeiger(), nullptr);
}

// While the list shows, it searches again every few seconds and keeps its rows meanwhile, so the
// answer of a game whose seat came free turns its "voll" row open without "Aktualisieren"; no search
// runs while a connection screen covers the list.
TEST_F(CServerListeTest, SuchtWeiterUndZeigtEinenFreienSitz)
{
  CServerListeMenue & l = liste();
  const std::wstring voll = L" " + CUText("Server voll").getText();
  fuegeServerAntwortHinzu("Hanna", "Strand", 2, 2, "10.0.0.7", 10270, 12);
  ASSERT_EQ(l.getSpaltenTexte(0).at(2), L"2(2)" + voll);
  const DPNHANDLE suchen = dp->mSuchen;
  const std::uint32_t p = CServerListeMenue::mcNachsuchPeriode;
  for (const std::uint32_t anfang : {5000u, 0xFFFFFFFFu - p / 2}) // also across the counter's wrap
  {
    l.tick(anfang);
    const DPNHANDLE vorher = dp->mSuchen;
    l.tick(anfang + p - 1);
    EXPECT_EQ(dp->mSuchen, vorher);
    l.tick(anfang + p);
    EXPECT_EQ(dp->mSuchen, vorher + 1);
    ASSERT_EQ(l.getZeilen().size(), 1u) << "a search again keeps the rows";
  }
  EXPECT_EQ(l.getSpaltenTexte(0).at(2), L"2(2)" + voll);
  fuegeServerAntwortHinzu("Hanna", "Strand", 1, 2, "10.0.0.7", 10270, 12);
  EXPECT_EQ(l.getSpaltenTexte(0).at(2), L"1(2)");

  klicke(l, *l.getZeilen()[0]);
  klicke(l, *l.getKnopfVerbinden());
  ASSERT_NE(l.getVerbindungsScreen(), nullptr);
  const DPNHANDLE verbunden = dp->mSuchen;
  for (std::uint32_t t = 1; t <= 4; ++t)
    l.tick(20000 + t * p);
  EXPECT_EQ(dp->mSuchen, verbunden) << "no search while the connection screen covers the list";
  EXPECT_GT(verbunden, suchen);
}
