#include "app/CAnwendungStartBildschirm.h"
#include "app/tests/CMainPruefer.h"
#include "app/tests/TextPassPruefer.h"
#include "foundation/CBenutzerVerzeichnis.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "foundation/Textumwandlung.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/CGrafik3D.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/framework/views/IUnterView.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/lobby/CChatFenster.h"
#include "gui/lobby/CIPVerbindungsScreen.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "gui/lobby/CMultiPlayerSzenarioAnzeiger.h"
#include "gui/lobby/CServerListeMenue.h"
#include "gui/lobby/CSpielJoinenAnzeiger.h"
#include "gui/lobby/tests/ServerAntwortTestHilfe.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "foundation/CDatei.h"
#include "foundation/CFloatRechteck.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/startscreens/AFreiesSpielUndMultiPlayerGrundAnzeiger.h"
#include "gui/startscreens/AKampagnenGrundMenue.h"
#include "gui/startscreens/TSpinButton.h"
#include "gui/startscreens/AUnterMenueWahlScreen.h"
#include "gui/startscreens/CEinzelSpielerMenue.h"
#include "gui/startscreens/CKapitelAnzeiger.h"
#include "gui/startscreens/CHauptMenue.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "gui/startscreens/COptionenMenue.h"
#include "gui/startscreens/CSpielLadenAnzeiger.h"
#include "gui/startscreens/CSpielLadenMenue.h"
#include "foundation/CUText.h"
#include "network/CSLNetzwerk.h"
#include "network/CSimulationsBefehlStartScreenChat.h"
#include "network/CSimulationsBefehlStartScreenSynchronisation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "platform/dplay/IDirectPlay8Peer.h"
#include "simulation/players/ASpieler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace
{
struct SAufloesung
{
  int breite;
  int hoehe;
};

// Every resolution the options offer.
const SAufloesung cAufloesungen[] = {{800, 600}, {1024, 768}, {1152, 864}, {1280, 960}, {1280, 1024}};

// The start screens of the real program at one resolution, on the shipped data linked below a
// throw-away root. Each screen is drawn, kept as a picture in the build's test output, and every
// text shown on it is measured with its own font size against the field that shows it.
class TexteDisplayTest : public ::testing::TestWithParam<SAufloesung>
{
protected:
  TexteDisplayTest()
  {
    namespace fs = std::filesystem;
    const fs::path daten = fs::path(FERIANT_QUELLVERZEICHNIS) / "data";
    for (const fs::directory_entry & e : fs::directory_iterator(daten))
      if (e.path().filename() != "benutzer")
        fs::create_directory_symlink(e.path(), mWurzel.pfad() / e.path().filename());
    setzeZurueck();
    CBenutzerVerzeichnis::richteEin();
    mHaupt = std::make_unique<CMain>(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
    CHelfer::schalteGlobalesFlagEin("FensterModus");
    CHelfer::setAufloesung(GetParam().breite, GetParam().hoehe);
    mFensterDa = CMainPruefer::erstelleFenster(*mHaupt);
    mModuleDa = mFensterDa && CMainPruefer::erstelleModule(*mHaupt);
    if (mModuleDa)
    {
      mParameter = std::make_unique<CSimulationsParameter>();
      mStart = std::make_unique<CAnwendungStartBildschirm>();
    }
  }
  ~TexteDisplayTest() override
  {
    mStart.reset();
    if (mModuleDa)
      CMainPruefer::beendeModule(*mHaupt);
    mParameter.reset();
    if (mFensterDa)
      CMainPruefer::zerstoereFenster(*mHaupt);
    mHaupt.reset();
    CPavrinManager::setStarteZumSzenarioDurch("Nein");
    setzeDirectPlay8EinstellungenZurueck();
    setzeZurueck();
  }

  static void setzeZurueck()
  {
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CHelfer::reset();
    CUebersetzer::reset();
    CRechteckeVerzeichnis::zuruecksetzen();
  }

  CHauptMenueHinterGurndUndSteuerung & steuerung() const { return *mStart->getSteuerung(); }
  template <typename T> T * screen() const { return dynamic_cast<T *>(steuerung().getAktuellerScreen()); }

  // One frame drawn; kept as "<name>_<width>x<height>.png" in the test output folder.
  void bild(const std::string & name)
  {
    mStart->getHauptView()->zeigeDich();
    auto * grafik = dynamic_cast<CGrafik3D *>(CMain::mspPavrinManager->getGrafikEngine());
    ASSERT_NE(grafik, nullptr);
    const std::filesystem::path ordner = std::filesystem::path(FERIANT_TESTAUSGABE) / "texte";
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    const std::string datei = (ordner / (name + "_" + std::to_string(GetParam().breite) + "x" +
                                         std::to_string(GetParam().hoehe) + ".png"))
                                .string();
    EXPECT_TRUE(grafik->speichereBackbufferAlsPNG(datei, fehler)) << datei << ": " << fehler.message();
    grafik->refresh();
  }

  void klick(IUnterView & view, const std::string & bildName)
  {
    CIntvector2D position;
    ASSERT_TRUE(findeViewPosition(steuerung(), &view, position));
    klickeDurchWurzel(steuerung(), position + CIntvector2D(view.getBreite() / 2, view.getHoehe() / 2), nullptr);
    bild(bildName);
  }

  // A click on the first map of the chapter page the screen shows.
  void waehleErstesSzenario(AUnterMenueWahlScreen & screen, const std::string & bildName)
  {
    auto * seite = dynamic_cast<AKampagnenGrundMenue *>(screen.getUnterMenue());
    ASSERT_NE(seite, nullptr);
    ASSERT_NE(seite->getKapitelAnzeiger(), nullptr);
    CMenueBefehlEreignisAusloesen * knopf = seite->getKapitelAnzeiger()->getSzenarioKnopf(0);
    ASSERT_NE(knopf, nullptr);
    ASSERT_NO_FATAL_FAILURE(klick(*knopf, bildName));
    ASSERT_NE(seite->getKapitelAnzeiger()->getSzenarioAnzeiger(), nullptr);
  }
  void pruefeScreen(const std::string & name)
  {
    const std::string liste = textpass::ueberlaeufe(steuerung());
    EXPECT_TRUE(liste.empty()) << name << " bei " << GetParam().breite << "x" << GetParam().hoehe << ":" << liste;
  }

  CTestDatenWurzel mWurzel;
  SMainZustandZurueck mZurueck;
  std::unique_ptr<CMain> mHaupt;
  bool mFensterDa = false;
  bool mModuleDa = false;
  std::unique_ptr<CSimulationsParameter> mParameter;
  std::unique_ptr<CAnwendungStartBildschirm> mStart;
};
} // namespace

// The main menu, the options, each page of the single-player menu and the multiplayer menu's pages.
TEST_P(TexteDisplayTest, JederTextPasstInSeinFeld)
{
  ASSERT_TRUE(mModuleDa);
  // A save the load page refuses.
  std::filesystem::create_directories(mWurzel.pfad() / "benutzer" / "spielstaende");
  std::ofstream(mWurzel.pfad() / "benutzer" / "spielstaende" / "Insel.sav") << "kein Spielstand";
  bild("hauptmenue");
  ASSERT_NE(screen<CHauptMenue>(), nullptr);
  pruefeScreen("Hauptmenue");

  ASSERT_NO_FATAL_FAILURE(klick(*screen<CHauptMenue>()->getKnopfEinstellungen(), "optionen"));
  ASSERT_NE(screen<COptionenMenue>(), nullptr);
  pruefeScreen("Optionen");
  ASSERT_NO_FATAL_FAILURE(klick(*screen<COptionenMenue>()->getKnopfAbbrechen(), "hauptmenue"));

  ASSERT_NE(screen<CHauptMenue>(), nullptr);
  ASSERT_NO_FATAL_FAILURE(klick(*screen<CHauptMenue>()->getKnopfEinzelspieler(), "einzelspieler"));
  CEinzelSpielerMenue * einzel = screen<CEinzelSpielerMenue>();
  ASSERT_NE(einzel, nullptr);
  const std::pair<CRadioSchalter * (CEinzelSpielerMenue::*)() const, const char *> seiten[] = {
    {&CEinzelSpielerMenue::getSchalterTutorial, "tutorial"},
    {&CEinzelSpielerMenue::getSchalterKampagne, "kampagne"},
    {&CEinzelSpielerMenue::getSchalterFreiesSpiel, "freies_spiel"},
    {&CEinzelSpielerMenue::getSchalterSpielLaden, "spiel_laden"}};
  for (const auto & [schalter, name] : seiten)
  {
    ASSERT_NO_FATAL_FAILURE(klick(*(einzel->*schalter)(), name));
    pruefeScreen(name);
  }
  // The load page says in full why it refuses a save, a long refusal too, on as many lines as it takes
  // (the last page shown is the load page).
  auto * laden = dynamic_cast<CSpielLadenMenue *>(einzel->getUnterMenue());
  ASSERT_NE(laden, nullptr);
  CSpielLadenAnzeiger & ladeSeite = *laden->getSpielLadenAnzeiger();
  ASSERT_EQ(ladeSeite.getAnzahlZeilen(), 1);
  ASSERT_NO_FATAL_FAILURE(klick(*ladeSeite.getZeile(0), "spiel_laden_gewaehlt"));
  ASSERT_NO_FATAL_FAILURE(klick(*ladeSeite.getKnopfStarten(), "spiel_laden_abgelehnt"));
  EXPECT_NE(ladeSeite.getTextBeschreibung()->getText(), CUText("SpielLaden_Beschreibung").getText());
  pruefeScreen("spiel_laden_abgelehnt");
  ladeSeite.getTextBeschreibung()->setText(
    L"Der Spielstand " +
    (mWurzel.pfad() / "benutzer" / "spielstaende" / "Insel_mit_einem_recht_langen_Namen.sav").wstring() +
    L" l\u00E4sst sich nicht laden: das Strandhotel Nr. 17 steht auf dem Feld (2000,2000), das Feld (2000,2000) "
    L"liegt au\u00DFerhalb der Karte (64 x 64 Felder)");
  ASSERT_NO_FATAL_FAILURE(bild("spiel_laden_lange_ablehnung"));
  pruefeScreen("spiel_laden_lange_ablehnung");
  // The first tutorial and campaign chapters' pages: the description beside the tasks, the medal
  // steps under "Trophäen:". The page alone: the chapter list it covers keeps its own labels beneath it.
  const std::pair<CRadioSchalter * (CEinzelSpielerMenue::*)() const, const char *> kapitel[] = {
    {&CEinzelSpielerMenue::getSchalterTutorial, "tutorial"}, {&CEinzelSpielerMenue::getSchalterKampagne, "kampagne"}};
  for (const auto & [schalter, name] : kapitel)
  {
    const std::string seitenName = std::string(name) + "_szenario";
    ASSERT_NO_FATAL_FAILURE(klick(*(einzel->*schalter)(), name));
    ASSERT_NO_FATAL_FAILURE(waehleErstesSzenario(*einzel, seitenName));
    auto * seite = dynamic_cast<AKampagnenGrundMenue *>(einzel->getUnterMenue());
    ASSERT_NE(seite, nullptr);
    const std::string liste = textpass::ueberlaeufe(*seite->getKapitelAnzeiger()->getSzenarioAnzeiger());
    EXPECT_TRUE(liste.empty()) << seitenName << " bei " << GetParam().breite << "x" << GetParam().hoehe << ":" << liste;
  }
  // The free game's set-up, shown once its first map is chosen.
  ASSERT_NO_FATAL_FAILURE(klick(*einzel->getSchalterFreiesSpiel(), "freies_spiel"));
  ASSERT_NO_FATAL_FAILURE(waehleErstesSzenario(*einzel, "freies_spiel_einstellungen"));
  pruefeScreen("freies_spiel_einstellungen");
  // Each victory choice turned to with its arrow, and each target the row under it offers.
  {
    auto * seite = dynamic_cast<AKampagnenGrundMenue *>(einzel->getUnterMenue());
    ASSERT_NE(seite, nullptr);
    auto * einstellungen =
      dynamic_cast<AFreiesSpielUndMultiPlayerGrundAnzeiger *>(seite->getKapitelAnzeiger()->getSzenarioAnzeiger());
    ASSERT_NE(einstellungen, nullptr);
    TSpinButton<CText> & art = *einstellungen->getSpinSiegBedingungenAuswahl();
    for (int a = 0; a < art.getAnzahlWerte(); ++a)
    {
      const std::string name = "freies_spiel_sieg_" + std::to_string(a);
      if (a > 0)
      {
        ASSERT_NO_FATAL_FAILURE(klick(*art.getKnopfHoch(), name));
      }
      ASSERT_EQ(art.getWert(), a);
      TSpinButton<CSpielEndeBedingungen> * ziel = einstellungen->getSpinSiegBedingungen();
      for (int z = 0; ziel != nullptr && z < ziel->getAnzahlWerte(); ++z)
      {
        ziel->setWert(z);
        ziel->erneuereTextAnzeige();
        ASSERT_NO_FATAL_FAILURE(bild(name + "_" + std::to_string(z)));
        pruefeScreen(name + "_" + std::to_string(z));
      }
      pruefeScreen(name);
    }
  }
  ASSERT_NO_FATAL_FAILURE(klick(*einzel->getKnopfZurueck(), "hauptmenue"));

  // The multiplayer menu and the pages that need no network search (the server list searches).
  ASSERT_NE(screen<CHauptMenue>(), nullptr);
  ASSERT_NO_FATAL_FAILURE(klick(*screen<CHauptMenue>()->getKnopfMehrspieler(), "mehrspieler"));
  CMultiPlayerMenue * mehr = screen<CMultiPlayerMenue>();
  ASSERT_NE(mehr, nullptr);
  pruefeScreen("mehrspieler");
  // The server list with a full game and an open one (the search asks the loopback alone), and what
  // joining the full one says.
  directPlay8Einstellungen().suchZiele = {"127.0.0.1"};
  ASSERT_NO_FATAL_FAILURE(klick(*mehr->getSchalterServerListe(), "serverliste_leer"));
  auto * liste = dynamic_cast<CServerListeMenue *>(mehr->getUnterMenue());
  ASSERT_NE(liste, nullptr);
  fuegeServerAntwortHinzu("Hanna", "Wettstreit im Riff", 4, 4, "127.0.0.1", 41001, 3);
  fuegeServerAntwortHinzu("Otto", "Wettstreit am Strand", 2, 4, "127.0.0.1", 41002, 3);
  ASSERT_EQ(liste->getZeilen().size(), 2u);
  ASSERT_NO_FATAL_FAILURE(bild("serverliste"));
  pruefeScreen("serverliste");
  ASSERT_NO_FATAL_FAILURE(klick(*liste->getKnopfVerbinden(), "serverliste_verbinden"));
  ASSERT_NE(liste->getVerbindungsScreen(), nullptr);
  liste->getVerbindungsScreen()->getNachricht()->setText(CIPVerbindungsScreen::getFehlerText(DPNERR_SESSIONFULL));
  // A picture only: the list's title lies under the connection screen, which covers the list.
  ASSERT_NO_FATAL_FAILURE(bild("spiel_voll"));
  EXPECT_EQ(textpass::ueberlaeufe(*liste->getVerbindungsScreen()), "");
  const std::pair<CRadioSchalter * (CMultiPlayerMenue::*)() const, const char *> mehrSeiten[] = {
    {&CMultiPlayerMenue::getSchalterIPAdresse, "ip_adresse"},
    {&CMultiPlayerMenue::getSchalterSpielErstellen, "spiel_erstellen"}};
  for (const auto & [schalter, name] : mehrSeiten)
  {
    ASSERT_NO_FATAL_FAILURE(klick(*(mehr->*schalter)(), name));
    pruefeScreen(name);
  }
  ASSERT_NO_FATAL_FAILURE(waehleErstesSzenario(*mehr, "spiel_erstellen_einstellungen"));
  pruefeScreen("spiel_erstellen_einstellungen");
  // The host's lobby chat with a guest who joined and greets in German: the lines fit the chat, the
  // greeting in the colour of her seat, the lobby's own lines in white.
  if (CChatFenster * chat = CMultiPlayerMenue::getChatFenster(); chat != nullptr && chat->istSichtbar())
  {
    CMultiPlayerSynchronisationsDatenTyp sitze;
    sitze.mSpielerNamen = {CText("Hanna"), CText("Greta"), CText(""), CText("")};
    sitze.mFarbReihenfolge = {"Gelb", "Rot", "Gruen", "Blau"};
    CSimulationsBefehlStartScreenSynchronisation(sitze).schickeAb();
    chat->zeigeHinweis(CMultiPlayerSzenarioAnzeiger::mitNamen("Lobby Spieler beigetreten", "Greta"));
    // As it arrives from the host, stamped with her seat.
    CSimulationsBefehlStartScreenChat(CWText(L"Greta: Gr\u00fc\u00dfe \u00e4\u00f6\u00fc, ja! \u201eStra\u00dfe\u201c \u2013 5 \u20ac?"), 1).fuehreAus();
    chat->zeigeHinweis(CMultiPlayerSzenarioAnzeiger::mitNamen("Lobby Spieler gegangen", "Greta"));
    EXPECT_EQ(chat->getGezeigteFarben(),
              (std::vector<std::uint32_t>{CChatFenster::mcOhneSitzFarbe, ASpieler::getFarbeDerNummer(1), CChatFenster::mcOhneSitzFarbe}));
    ASSERT_NO_FATAL_FAILURE(bild("lobby_chat"));
    pruefeScreen("lobby_chat");
  }
  // A guest's lobby where the connection screen puts it, in place of the host's, filled by a record
  // as the host sends it: the host, Otto who is ready, and Greta who is not yet. Its text is as large
  // as the host's.
  if (auto * seite = dynamic_cast<AKampagnenGrundMenue *>(mehr->getUnterMenue()))
  {
    auto * host = dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(seite->getKapitelAnzeiger()->getSzenarioAnzeiger());
    ASSERT_NE(host, nullptr);
    CDatei datei{CDateiName(std::string("%Szenarien%mapvorlage-klein71_multiplayer.sze"))};
    CSzenarioBeschreibung szenario;
    ASSERT_TRUE(static_cast<bool>(datei >> szenario));
    auto * gast = new CSpielJoinenAnzeiger(
      CViewRechteck(ProzentToPixel(CRechteckeVerzeichnis().getRechteck("HM_Hintergrund_Kampagne_Szenario"), seite->getBreite(),
                                   seite->getHoehe())),
      &szenario, "Gold");
    host->setSichtbar(false);
    seite->fuegeZu(gast);
    EXPECT_EQ(gast->getAufgabenText()->getSchriftGroesse(), host->getAufgabenText()->getSchriftGroesse());
    CMultiPlayerSynchronisationsDatenTyp daten;
    daten.mSpielerWerte = {0, 3, 3, 0};
    daten.mFarbReihenfolge = CMultiPlayerSynchronisationsDatenTyp::getFarbNamen();
    daten.mSpielerNamen = {CText("Hanna"), CText("Otto"), CText("Greta"), CText("Spieler4")};
    daten.mSpielerBereit = {true, true, false, false};
    daten.mMapBildDateiName = CText("karte_tiefsee.png");
    daten.mSzenarioName = CText("Wettstreit im Riff");
    daten.mSchwierigkeitsGrad = "Gold";
    daten.mMaximaleSpielerAnzahl = 4;
    daten.mAufgabenText = CText("Bauen Sie den beliebtesten Ferienort.");
    CSimulationsBefehlStartScreenSynchronisation(daten).schickeAb();
    ASSERT_NO_FATAL_FAILURE(bild("gast_lobby"));
    pruefeScreen("gast_lobby");
    ASSERT_NO_FATAL_FAILURE(klick(*gast->getBereitSchalter(), "gast_lobby_bereit"));
    EXPECT_TRUE(gast->getBereitSchalter()->getSchaltZustand());
    pruefeScreen("gast_lobby_bereit");
    seite->entferne(gast);
    host->setSichtbar(true);
  }
  ASSERT_NO_FATAL_FAILURE(klick(*mehr->getKnopfZurueck(), "hauptmenue"));
}

INSTANTIATE_TEST_SUITE_P(Aufloesungen, TexteDisplayTest, ::testing::ValuesIn(cAufloesungen),
                         [](const ::testing::TestParamInfo<SAufloesung> & info) {
                           return std::to_string(info.param.breite) + "x" + std::to_string(info.param.hoehe);
                         });
