#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CChatFenster.h"
#include "gui/lobby/CIPAdresseMenue.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "gui/lobby/CMultiPlayerSzenarioAnzeiger.h"
#include "gui/lobby/CServerListeMenue.h"
#include "gui/lobby/CSpielErstellenMenue.h"
#include "gui/lobby/CSpielerNameMenue.h"
#include "gui/lobby/tests/LobbyTestHilfen.h"
#include "gui/startscreens/CKapitelAnzeiger.h"
#include "network/CSimulationsBefehlStartScreenChat.h"
#include "network/CSimulationsBefehlStartScreenSynchronisation.h"
#include "simulation/players/ASpieler.h"
#include "simulation/core/CKampagne.h"

namespace
{
class CMultiPlayerMenueTest : public CLobbyTestBasis
{
protected:
  CMultiPlayerMenue & oeffneMenue()
  {
    baueSteuerung();
    steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcMultiPlayerMenue);
    auto * menue = dynamic_cast<CMultiPlayerMenue *>(steuerung->getAktuellerScreen());
    EXPECT_NE(menue, nullptr);
    return *menue;
  }
  static void chatZeile(const std::wstring & text, int sitz = CSimulationsBefehlStartScreenChat::mcOhneSitz)
  {
    CSimulationsBefehlStartScreenChat befehl{CWText(text), sitz};
    befehl.schickeAb();
  }
};
} // namespace

// The menu's buttons and sub-screens: the name button shows, so a player sets his name; the
// placeholder is on until a choice,
// each choice replaces the sub-screen, re-choosing builds nothing, and every switch hides the chat.
TEST_F(CMultiPlayerMenueTest, KnoepfeUndUnterScreens)
{
  CMultiPlayerMenue & menue = oeffneMenue();
  for (CRadioSchalter * s : {menue.getSchalterSpielerName(), menue.getSchalterServerListe(), menue.getSchalterIPAdresse(), menue.getSchalterSpielErstellen()})
    EXPECT_TRUE(s->istSichtbar());
  EXPECT_TRUE(menue.getSchalterDummy()->getSchaltZustand());
  EXPECT_EQ(menue.getUnterMenue(), nullptr);
  ASSERT_NE(CMultiPlayerMenue::getChatFenster(), nullptr);
  EXPECT_FALSE(CMultiPlayerMenue::getChatFenster()->istSichtbar());

  klicke(*steuerung, *menue.getSchalterServerListe());
  auto * liste = dynamic_cast<CServerListeMenue *>(menue.getUnterMenue());
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(dp->mSuchen, 1u) << "one search when the list opens";
  // Choosing the button that is on builds nothing, and so starts no second search.
  klicke(*steuerung, *menue.getSchalterServerListe());
  EXPECT_EQ(menue.getUnterMenue(), liste);
  EXPECT_EQ(dp->mSuchen, 1u);

  // A lobby had shown the chat: the next choice hides it.
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(true);
  klicke(*steuerung, *menue.getSchalterIPAdresse());
  EXPECT_NE(dynamic_cast<CIPAdresseMenue *>(menue.getUnterMenue()), nullptr);
  EXPECT_FALSE(CMultiPlayerMenue::getChatFenster()->istSichtbar());
  EXPECT_EQ(dp->mSuchen, 1u) << "leaving the list starts no search";
  int kinder = 0;
  for (IUnterView * kind : menue.getUnterViewListe())
    kinder += dynamic_cast<AHauptMenueScreens *>(kind) != nullptr && kind != CMultiPlayerMenue::getChatFenster();
  EXPECT_EQ(kinder, 1) << "one sub-screen at a time";

  klicke(*steuerung, *menue.getSchalterSpielErstellen());
  auto * erstellen = dynamic_cast<CSpielErstellenMenue *>(menue.getUnterMenue());
  ASSERT_NE(erstellen, nullptr);
  EXPECT_GT(erstellen->getKampagne().getAnzahlKapitel(), 0u);

  // Back: the main menu, and the menu, its sub-screen and its chat are gone.
  klicke(*steuerung, *menue.getKnopfZurueck());
  EXPECT_EQ(steuerung->getAktuellesMenue(), CHauptMenueHinterGurndUndSteuerung::mcHauptMenue);
  EXPECT_EQ(CMultiPlayerMenue::getChatFenster(), nullptr);
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(true); // no menu: nothing
}

// Choosing a network entry of the create-game menu opens the host lobby, which hosts at once under
// the saved name; a second entry replaces it; "Zurueck" ends the session and hides lobby and chat.
TEST_F(CMultiPlayerMenueTest, SpielErstellenHostetUndZurueck)
{
  CMultiPlayerMenue & menue = oeffneMenue();
  klicke(*steuerung, *menue.getSchalterSpielErstellen());
  auto & erstellen = dynamic_cast<CSpielErstellenMenue &>(*menue.getUnterMenue());
  CKapitelAnzeiger & seite = *erstellen.getKapitelAnzeiger();
  ASSERT_NE(seite.getSzenarioKnopf(1), nullptr);
  EXPECT_FALSE(seite.getSzenarioKnopf(0)->getKnopf()->istAusgegraut());

  klicke(*steuerung, *seite.getSzenarioKnopf(0));
  auto * lobby = dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(seite.getSzenarioAnzeiger());
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->getStatus(), "Game created.");
  EXPECT_EQ(dp->mGastName, "Spieler");
  EXPECT_NE(dp->mReserviert.find(seite.getKapitel()->getSzenarioBeschreibung(0).getName().getText()), std::string::npos);
  EXPECT_TRUE(CMultiPlayerMenue::getChatFenster()->istSichtbar());
  EXPECT_TRUE(lobby->getKnopfStarten()->istAusgegraut());

  // Pressing does nothing; the release ends the session and shows the chapter page again.
  lobby->getKnopfZurueck()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_TRUE(lobby->istSichtbar());
  klicke(*steuerung, *lobby->getKnopfZurueck());
  EXPECT_FALSE(lobby->istSichtbar());
  EXPECT_FALSE(CMultiPlayerMenue::getChatFenster()->istSichtbar());
  EXPECT_EQ(dp->mGeschlossen, 1) << "closed, so that it can host again";
  EXPECT_EQ(ASimulationsBefehl::getInstalliertenBefehlsVermittler(), &mLokal);

  // A second entry replaces the lobby and hosts again, with a chat of its own.
  chatZeile(L"aus der ersten Lobby");
  dp->mGastName.clear();
  klicke(*steuerung, *seite.getSzenarioKnopf(1));
  EXPECT_EQ(seite.getAnzahlErstellterAnzeiger(), 2);
  ASSERT_NE(dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(seite.getSzenarioAnzeiger()), nullptr);
  EXPECT_TRUE(seite.getSzenarioAnzeiger()->istSichtbar());
  EXPECT_EQ(dp->mGastName, "Spieler");
  EXPECT_TRUE(CMultiPlayerMenue::getChatFenster()->istSichtbar());
  EXPECT_TRUE(CMultiPlayerMenue::getChatFenster()->getZeilen().empty());
  EXPECT_EQ(CMultiPlayerMenue::getChatFenster()->getAusgabe()->getText(), L"");
}

// The chat: lines arrive through the chat command, also while hidden; the newest N show, oldest on
// top, each after a line break; a confirmed entry goes out under the saved name, an empty one not at all.
TEST_F(CMultiPlayerMenueTest, ChatZeilenUndEingabe)
{
  wurzel().schreibe("benutzer/config/SpielerName.Dat", "Anna");
  CMultiPlayerMenue & menue = oeffneMenue();
  CChatFenster & chat = *CMultiPlayerMenue::getChatFenster();
  const int n = KHauptMenue::mcAnzahlZeilenChatAnzeiger;
  ASSERT_EQ(n, 10);
  chatZeile(L"eins");
  chatZeile(L"zwei");
  chatZeile(L"drei");
  EXPECT_EQ(chat.getAusgabe()->getText(), L"\neins\nzwei\ndrei");
  for (int i = 4; i <= 11; ++i)
    chatZeile(L"z" + std::to_wstring(i));
  EXPECT_EQ(chat.getZeilen().size(), 11u);
  EXPECT_EQ(chat.getErsteGezeigteZeile(), 2);
  EXPECT_EQ(chat.getAusgabe()->getText().substr(0, 6), L"\nzwei\n");

  EXPECT_FALSE(chat.istSichtbar()) << "lines arrive also while the chat is hidden";
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(true);
  bestaetige(menue, *chat.getEingabe(), L"hallo");
  EXPECT_EQ(chat.getZeilen().back(), L"Anna: hallo");
  // Enter in an empty field, or one of blanks only, sends nothing: no line of the name alone.
  const std::size_t zeilen = chat.getZeilen().size();
  for (const std::wstring leer : {L"", L"   "})
  {
    bestaetige(menue, *chat.getEingabe(), leer);
    EXPECT_EQ(chat.getZeilen().size(), zeilen);
    EXPECT_EQ(chat.getZeilen().back(), L"Anna: hallo");
    EXPECT_EQ(chat.getEingabe()->getEingabeText(), L"");
  }

  // Gone with the menu, and unsubscribed: a later line finds nobody.
  steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcHauptMenue);
  chatZeile(L"spaet");
}

// Each line stands in the colour of the seat it carries, as the host's seat list colours the seats,
// whatever name its text begins with; the lobby's own lines and a line of nobody seated in white.
TEST_F(CMultiPlayerMenueTest, ChatZeilenInDerFarbeDesSitzes)
{
  oeffneMenue();
  CChatFenster & chat = *CMultiPlayerMenue::getChatFenster();
  const std::uint32_t blau = ASpieler::getFarbeDerNummer(3), gelb = ASpieler::getFarbeDerNummer(0),
                      rot = ASpieler::getFarbeDerNummer(1), gruen = ASpieler::getFarbeDerNummer(2),
                      weiss = CChatFenster::mcOhneSitzFarbe;
  // Before the host's first record the seats have their usual colours. The first line is drawn in
  // its colour as it stands alone, not in the field's white.
  chatZeile(L"Hanna: hallo", 0);
  EXPECT_EQ(chat.getGezeigteFarben().back(), gelb);
  EXPECT_EQ(gezeichneteFarben(*chat.getAusgabe(), L"Hanna: hallo"), std::vector<std::uint32_t>{gelb});
  CMultiPlayerSynchronisationsDatenTyp sitze;
  sitze.mSpielerNamen = {CText("Hanna"), CText("Otto"), CText("Otto (2)"), CText("")};
  sitze.mFarbReihenfolge = {"Blau", "Gelb", "Rot", "Gruen"};
  CSimulationsBefehlStartScreenSynchronisation(sitze).schickeAb();
  // The seat decides, never the name the line begins with.
  const struct
  {
    std::wstring zeile;
    int sitz;
    std::uint32_t farbe;
  } faelle[] = {{L"Hanna: hallo", 0, blau},           {L"Otto (2): ich auch", 2, rot}, {L"Otto: und ich", 1, gelb},
                {L"Otto: Hanna: ich gebe auf", 1, gelb}, {L"Hanna: ich bin Otto", 0, blau}, {L"Fremder: wer?", -1, weiss},
                {L"Otto: frei", 3, gruen}};
  for (const auto & fall : faelle)
  {
    chatZeile(fall.zeile, fall.sitz);
    ASSERT_FALSE(chat.getGezeigteFarben().empty());
    EXPECT_EQ(chat.getGezeigteFarben().back(), fall.farbe) << CHelfer::wstring2string(fall.zeile);
  }
  chat.zeigeHinweis(L"Otto: hat die Lobby verlassen");
  EXPECT_EQ(chat.getGezeigteFarben().back(), weiss) << "the lobby's own line";
  EXPECT_EQ(chat.getGezeigteFarben().size(), std::size(faelle) + 2);
}

// The name the player typed is his, whichever way he leaves the field or the screen: Enter, Escape,
// a click beside the field, another button of the menu, "Zurueck". The file holds what the field
// took, by the field's own rules (a refused "-" left out, "ü" kept), and the screen opens with it.
TEST_F(CMultiPlayerMenueTest, GetippterNameBleibtAufJedemWegHinaus)
{
  const struct
  {
    const char * weg;
    std::function<void(CMultiPlayerMenue &, CSpielerNameMenue &)> verlasse;
  } wege[] = {
    {"Enter", [this](CMultiPlayerMenue &, CSpielerNameMenue &) { druecke(SLobbyTasten::enter); }},
    {"Escape", [this](CMultiPlayerMenue &, CSpielerNameMenue &) { druecke(SLobbyTasten::escape); }},
    {"daneben",
     [this](CMultiPlayerMenue &, CSpielerNameMenue & namen) {
       CIntvector2D ecke(0, 0);
       ASSERT_TRUE(findePosition(*steuerung, namen, ecke));
       klickeBei(*steuerung, ecke + CIntvector2D(namen.getBreite() / 2, 4));
     }},
    {"IP-Adresse", [this](CMultiPlayerMenue & menue, CSpielerNameMenue &) { klicke(*steuerung, *menue.getSchalterIPAdresse()); }},
    {"Serverliste", [this](CMultiPlayerMenue & menue, CSpielerNameMenue &) { klicke(*steuerung, *menue.getSchalterServerListe()); }},
    {"Zurueck", [this](CMultiPlayerMenue & menue, CSpielerNameMenue &) { klicke(*steuerung, *menue.getKnopfZurueck()); }},
  };
  int nummer = 0;
  for (const auto & weg : wege)
  {
    SCOPED_TRACE(weg.weg);
    wurzel().schreibe("benutzer/config/SpielerName.Dat", "Anna");
    CMultiPlayerMenue & menue = oeffneMenue();
    klicke(*steuerung, *menue.getSchalterSpielerName());
    auto * namen = dynamic_cast<CSpielerNameMenue *>(menue.getUnterMenue());
    ASSERT_NE(namen, nullptr);
    CTastaturEingabeFeld & feld = *namen->getNamensFeld();
    ASSERT_EQ(feld.getEingabeText(), L"Anna");
    klicke(*steuerung, feld);
    ASSERT_TRUE(feld.hatDenFokus());
    for (int i = 0; i < 4; ++i)
      bild({SLobbyTasten::zurueck}, {});
    tastatur.mitText = true;
    const std::wstring getippt = L"Otto M\u00fcller-" + std::to_wstring(++nummer);
    tastatur.getippt = getippt;
    bild({}, {});
    const std::wstring genommen = L"Otto M\u00fcller" + std::to_wstring(nummer);
    ASSERT_EQ(feld.getEingabeText(), genommen);
    weg.verlasse(menue, *namen);
    EXPECT_EQ(benutzerDatei("SpielerName.Dat"), CHelfer::wstring2string(genommen));
    EXPECT_EQ(CHelfer::ladeNamen(), "Otto");
    // Once more on the screen, it shows the name kept.
    CMultiPlayerMenue & wieder = oeffneMenue();
    klicke(*steuerung, *wieder.getSchalterSpielerName());
    auto * neu = dynamic_cast<CSpielerNameMenue *>(wieder.getUnterMenue());
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->getNamensFeld()->getEingabeText(), L"Otto");
    steuerung.reset();
  }
}
