#include "foundation/CDatei.h"
#include "foundation/CUText.h"
#include "foundation/Textumwandlung.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/decorators/CScrollDekorierer.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/CSpielLadenAnzeiger.h"
#include "gui/startscreens/CSpielLadenMenue.h"
#include "gui/startscreens/tests/StartBildschirmTestHilfen.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"

#include <filesystem>
#include <iostream>
#include <fstream>
#include <iterator>
#include <locale>
#include <regex>
#include <sstream>
#include <vector>

#include <sys/stat.h>

namespace
{
class CSpielLadenTest : public CStartBildschirmTestBasis
{
protected:
  void spielstand(const std::string & name, const std::string & inhalt = "kein Spiel")
  {
    wurzel().schreibe("benutzer/spielstaende/" + name, inhalt);
  }
  bool gibtEs(const std::string & name) const
  {
    return std::filesystem::exists(wurzel().pfad() / "benutzer/spielstaende" / name);
  }
  std::unique_ptr<CSpielLadenAnzeiger> seite()
  {
    return std::make_unique<CSpielLadenAnzeiger>(CViewRechteck(CRechteck(0, 0, 700, 540)));
  }
  static void loslassen(CKnopf & knopf)
  {
    knopf.getEreignisAenderungSchaltZustand().feuern(true);
    knopf.getEreignisAenderungSchaltZustand().feuern(false);
  }
  static std::string zufallText()
  {
    std::ostringstream aus;
    aus.imbue(std::locale::classic());
    schreibeZufallSimu(aus);
    return aus.str();
  }
  static std::wstring zeilenText(CSpielLadenAnzeiger & s, int zeile)
  {
    return s.getZeile(zeile)->getTextFeldZumAendern()->getText();
  }
};
} // namespace

// The row texts: the game's own short names translated, "<scenario>-<time>" as translated scenario
// and time, any other long name twice.
TEST_F(CSpielLadenTest, ZeilenTexte)
{
  const std::pair<const char *, std::wstring> faelle[] = {
    {"Last.sav", CUText("Last").getText()},
    {"Autosave.sav", CUText("Autosave").getText()},
    {"Werbefeldzug-14.12.2026 10_05.sav", CUText("Werbefeldzug").getText() + L" 14"},
    {"Werbefeldzug-1412_1005.sav", CUText("Werbefeldzug").getText() + L" 1412_1005"},
    {"Langername.sav", CUText("Langername").getText() + L" Langername"},
    {"Sp\xE4tsommer-1.sav", CUText("Sp\xE4tsommer").getText() + L" 1"},
    {".sav", L".sav"},
  };
  for (const auto & [datei, text] : faelle)
    EXPECT_EQ(CSpielLadenAnzeiger::getZeilenText(datei), text) << datei;
}

// The rows, sorted by file name, fit the list rectangle up to the constant's count; one more and the
// list scrolls by a row.
TEST_F(CSpielLadenTest, ZeilenPassenOderRollen)
{
  const int passen = CSpielLadenAnzeiger::getZeilenProListe();
  ASSERT_GE(passen, 1);
  for (int i = passen; i > 0; --i)
    spielstand("Stand" + std::to_string(100 + i) + ".sav");
  spielstand("kein_spielstand.txt");
  {
    auto s = seite();
    ASSERT_EQ(s->getAnzahlZeilen(), passen);
    EXPECT_EQ(s->getListenAnsicht(), s->getSpielstandsGruppe());
    EXPECT_EQ(s->getZeilenDatei(0).getDateiName(), "Stand101.sav");
    EXPECT_EQ(s->getZeilenDatei(passen - 1).getDateiName(), "Stand" + std::to_string(100 + passen) + ".sav");
    EXPECT_TRUE(s->getZeile(0)->getSchaltZustand()) << "the first row starts chosen";
    EXPECT_EQ(s->getZeile(0)->wodurchAngesprochen(), 45);
    EXPECT_EQ(s->getKnopfStarten()->wodurchAngesprochen(), 49);
    EXPECT_EQ(s->getKnopfLoeschen()->wodurchAngesprochen(), 50);
  }
  spielstand("Stand999.sav");
  auto s = seite();
  ASSERT_EQ(s->getAnzahlZeilen(), passen + 1);
  auto * rolle = dynamic_cast<CScrollDekorierer *>(s->getListenAnsicht());
  ASSERT_NE(rolle, nullptr);
  EXPECT_TRUE(rolle->hatRealeZeichenflaeche()) << "the rows are cut off at the window";
  const int zeile = s->getZeile(1)->getPositionY() - s->getZeile(0)->getPositionY();
  EXPECT_GT(zeile, 0);
  loslassen(*rolle->getKnopfRunter());
  EXPECT_EQ(rolle->getVerschiebung(), -zeile);
}

// "Löschen" asks first; choosing another row takes the question back; the second release deletes
// exactly the chosen row's file, also when another row reads alike; deleting the last file greys
// both buttons.
TEST_F(CSpielLadenTest, LoeschenFragtUndTrifftDieEigeneDatei)
{
  spielstand("Werbefeldzug-1.alt.sav");
  spielstand("Werbefeldzug-1.sav");
  auto s = seite();
  ASSERT_EQ(s->getAnzahlZeilen(), 2);
  EXPECT_EQ(zeilenText(*s, 0), zeilenText(*s, 1));

  loslassen(*s->getKnopfLoeschen());
  EXPECT_TRUE(s->istLoeschenGefragt());
  EXPECT_TRUE(gibtEs("Werbefeldzug-1.alt.sav"));
  s->getSpielstandsGruppe()->setAktiviertenSchalter(s->getZeile(1));
  EXPECT_FALSE(s->istLoeschenGefragt()) << "another row takes the question back";
  s->getSpielstandsGruppe()->setAktiviertenSchalter(s->getZeile(0));

  loslassen(*s->getKnopfLoeschen());
  loslassen(*s->getKnopfLoeschen());
  EXPECT_FALSE(gibtEs("Werbefeldzug-1.alt.sav"));
  EXPECT_TRUE(gibtEs("Werbefeldzug-1.sav"));
  ASSERT_EQ(s->getAnzahlZeilen(), 1);
  EXPECT_FALSE(s->getKnopfLoeschen()->istAusgegraut());

  loslassen(*s->getKnopfLoeschen());
  loslassen(*s->getKnopfLoeschen());
  EXPECT_FALSE(gibtEs("Werbefeldzug-1.sav"));
  EXPECT_EQ(s->getAnzahlZeilen(), 0);
  EXPECT_EQ(s->getListenAnsicht(), nullptr);
  EXPECT_TRUE(s->getKnopfStarten()->istAusgegraut());
  EXPECT_TRUE(s->getKnopfLoeschen()->istAusgegraut());
}

// Only a regular file ending in ".sav" directly in the save folder may be deleted; a refused or failed
// deletion is reported and the list shows the file again.
TEST_F(CSpielLadenTest, LoeschenNurImSpielstandOrdner)
{
  namespace fs = std::filesystem;
  spielstand("echt.sav");
  spielstand("unter/tief.sav");
  wurzel().schreibe("draussen.sav", "x");
  fs::create_directories(wurzel().pfad() / "benutzer/spielstaende/ordner.sav");
  fs::create_symlink(wurzel().pfad() / "draussen.sav", wurzel().pfad() / "benutzer/spielstaende/verweis.sav");
  const std::pair<const char *, bool> faelle[] = {
    {"%Spielstaende%echt.sav", true},
    {"%Spielstaende%unter/tief.sav", false},
    {"%Spielstaende%ordner.sav", false},
    {"%Spielstaende%verweis.sav", false},
    {"%Spielstaende%../../draussen.sav", false},
    {"draussen.sav", false},
    {"%Spielstaende%fehlt.sav", false},
  };
  for (const auto & [name, erlaubt] : faelle)
    EXPECT_EQ(CSpielLadenAnzeiger::istLoeschbar(CDateiName(std::string(name))), erlaubt) << name;

  auto s = seite();
  ASSERT_EQ(s->getAnzahlZeilen(), 3); // echt, ordner, verweis
  ASSERT_EQ(s->getZeilenDatei(2).getDateiName(), "verweis.sav");
  s->getSpielstandsGruppe()->setAktiviertenSchalter(s->getZeile(2));
  CLogMitschnitt log;
  loslassen(*s->getKnopfLoeschen());
  loslassen(*s->getKnopfLoeschen());
  EXPECT_TRUE(fs::exists(wurzel().pfad() / "draussen.sav"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(wurzel().pfad() / "benutzer/spielstaende/verweis.sav")));
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  EXPECT_EQ(s->getAnzahlZeilen(), 3);
  EXPECT_NE(s->getTextBeschreibung()->getText().find(CUText("SpielLaden_LoeschenFehler").getText()),
            std::wstring::npos);
}

// A saved game is started from the page: without a click the first row's file is read, the start
// screens end, and the game stands as it was saved.
TEST_F(CSpielLadenTest, StartenLaedtDenErstenSpielstand)
{
  ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(*parameter));
  for (int i = 0; i < 30; ++i)
    CSLSimulation::getSimulation().schritt();
  const std::uint32_t schritte = CSLSimulation::getSimulation().getZeitInSchritten();
  ASSERT_TRUE(CSLSimulation::speichereSpielstand("A_Runde.sav"));
  CSLSimulation::beenden();
  // As after a game the program starts its start screens with parameters of their own.
  parameter.reset();
  parameter = std::make_unique<CSimulationsParameter>();
  spielstand("B_kaputt.sav");

  baueSteuerung();
  auto s = seite();
  ASSERT_EQ(s->getAnzahlZeilen(), 2);
  s->getKnopfStarten()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_FALSE(CSLSimulation::istInitialisiert()) << "pressing starts nothing";
  s->getKnopfStarten()->getEreignisAenderungSchaltZustand().feuern(false);
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_TRUE(s->istGestartet());
  EXPECT_TRUE(steuerung->istFertig());
  EXPECT_EQ(CSLSimulation::getSimulation().getZeitInSchritten(), schritte);
  EXPECT_FALSE(parameter->gibtSpielstand()) << "a later new game reads no save";
}

// A save named with umlauts is written under its UTF-8 name, listed with its German name, loads and
// is deleted from the page; so is a save an older version wrote under the raw code page bytes. An
// ASCII name is as it was.
TEST_F(CSpielLadenTest, UmlauteImNamenListenLadenLoeschen)
{
  namespace fs = std::filesystem;
  const fs::path ordner = wurzel().pfad() / "benutzer/spielstaende";
  struct SFall
  {
    std::string spielName, aufDerPlatte;
    bool alt; // written raw by an older version
  };
  const SFall faelle[] = {
    {"Die_ersten_G\xE4ste-17.12.2026 10_05.sav", "Die_ersten_G\xC3\xA4ste-17.12.2026 10_05.sav", false},
    {"Sch\xF6ne_Gr\xFC\xDF" "e.sav", "Sch\xC3\xB6ne_Gr\xC3\xBC\xC3\x9F" "e.sav", false},
    {"Die_ersten_G\xE4ste-1.sav", "Die_ersten_G\xE4ste-1.sav", true},
    {"A_Runde.sav", "A_Runde.sav", false},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.aufDerPlatte);
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(*parameter));
    const int schritte = 5 + static_cast<int>(fall.spielName.size());
    for (int i = 0; i < schritte; ++i)
      CSLSimulation::getSimulation().schritt();
    ASSERT_TRUE(CSLSimulation::speichereSpielstand(fall.alt ? "vorher.sav" : fall.spielName));
    CSLSimulation::beenden();
    if (fall.alt)
      fs::rename(ordner / "vorher.sav", ordner / fall.aufDerPlatte);
    std::vector<std::string> aufDerPlatte;
    for (const auto & e : fs::directory_iterator(ordner))
      aufDerPlatte.push_back(e.path().filename().string());
    ASSERT_EQ(aufDerPlatte, std::vector<std::string>{fall.aufDerPlatte});

    parameter.reset();
    parameter = std::make_unique<CSimulationsParameter>();
    baueSteuerung();
    {
      auto s = seite();
      ASSERT_EQ(s->getAnzahlZeilen(), 1);
      EXPECT_EQ(s->getZeilenDatei(0).getDateiName(), fall.spielName);
      EXPECT_EQ(zeilenText(*s, 0), CSpielLadenAnzeiger::getZeilenText(fall.spielName));
      loslassen(*s->getKnopfStarten());
      ASSERT_TRUE(CSLSimulation::istInitialisiert());
      EXPECT_EQ(CSLSimulation::getSimulation().getZeitInSchritten(), static_cast<std::uint32_t>(schritte));
      CSLSimulation::beenden();
    }
    auto s = seite();
    ASSERT_EQ(s->getAnzahlZeilen(), 1);
    EXPECT_TRUE(CSpielLadenAnzeiger::istLoeschbar(s->getZeilenDatei(0)));
    CLogMitschnitt log;
    loslassen(*s->getKnopfLoeschen());
    loslassen(*s->getKnopfLoeschen());
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
    EXPECT_EQ(s->getAnzahlZeilen(), 0);
    EXPECT_TRUE(fs::is_empty(ordner)) << "the save is gone from the disk";
  }
}

// A save that does not read leaves the start screens as they were.
TEST_F(CSpielLadenTest, KaputterSpielstandStartetNichts)
{
  spielstand("kaputt.sav");
  baueSteuerung();
  auto s = seite();
  loslassen(*s->getKnopfStarten());
  EXPECT_FALSE(CSLSimulation::istInitialisiert());
  EXPECT_FALSE(s->istGestartet());
  EXPECT_FALSE(steuerung->istFertig());
}

// A row whose file cannot be opened, or a save cut short, starts nothing: the page says why, with
// the system's reason, and never waits on a pipe or reads a device without end. A file without read
// permission only stands in the table where the permission holds this user back (not for root).
TEST_F(CSpielLadenTest, UnoeffenbarerSpielstandSagtWarum)
{
  namespace fs = std::filesystem;
  const fs::path ordner = wurzel().pfad() / "benutzer/spielstaende";
  spielstand("E_gekuerzt.sav", "Simulation:\n[\n");
  fs::create_directories(ordner / "A_ordner.sav");
  ASSERT_EQ(::mkfifo((ordner / "B_rohr.sav").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", ordner / "C_null.sav");
  struct SFall
  {
    const char * datei;
    std::string grund;
  };
  std::vector<SFall> faelle = {
    {"A_ordner.sav", "l\xE4sst sich nicht \xF6" "ffnen: ist ein Verzeichnis"},
    {"B_rohr.sav", "l\xE4sst sich nicht \xF6" "ffnen: keine gewoehnliche Datei"},
    {"C_null.sav", "l\xE4sst sich nicht \xF6" "ffnen: keine gewoehnliche Datei"},
    {"E_gekuerzt.sav", "ist beschaedigt"},
  };
  spielstand("D_gesperrt.sav", "Simulation:\n[\n");
  fs::permissions(ordner / "D_gesperrt.sav", fs::perms::none);
  if (std::ifstream(ordner / "D_gesperrt.sav").is_open())
    std::cout << "[ INFO     ] a save without read permission: not tested, this user reads it all the same\n";
  else
    faelle.push_back({"D_gesperrt.sav", "l\xE4sst sich nicht \xF6" "ffnen: Zugriff verweigert"});

  baueSteuerung();
  auto s = seite();
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.datei);
    int zeile = 0;
    while (zeile < s->getAnzahlZeilen() && s->getZeilenDatei(zeile).getDateiName() != fall.datei)
      ++zeile;
    ASSERT_LT(zeile, s->getAnzahlZeilen()) << "the page lists every name on .sav";
    s->getSpielstandsGruppe()->setAktiviertenSchalter(s->getZeile(zeile));
    loslassen(*s->getKnopfStarten());
    EXPECT_FALSE(CSLSimulation::istInitialisiert());
    EXPECT_FALSE(s->istGestartet());
    EXPECT_FALSE(steuerung->istFertig());
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_NE(meldung.find(fall.datei), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(fall.grund), std::string::npos) << meldung;
    EXPECT_EQ(s->getTextBeschreibung()->getText(), cp1252NachWide(meldung));
  }
  fs::permissions(ordner / "D_gesperrt.sav", fs::perms::owner_read | fs::perms::owner_write);
}

// A real save damaged in one place is refused whole on the road the page takes into a game: no game
// starts, the start screens stay, the page shows the message that names the file, the block and
// the line, and the page can still start the undamaged save afterwards.
TEST_F(CSpielLadenTest, BeschaedigterSpielstandWirdGanzAbgelehnt)
{
  {
    auto strand = std::make_unique<CSzenarioBeschreibung>();
    CDatei datei{CDateiName("%Szenarien%freiesspiel_strand.dat")};
    ASSERT_TRUE(datei >> *strand);
    parameter->setSzenarioBeschreibung(strand.release());
  }
  ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(*parameter));
  CUrlauberFabrik & gaeste = CSLSimulation::getSimulation().getUrlauberFabrik();
  ASSERT_FALSE(gaeste.getPrototypListe().empty());
  for (int i = 0; i < 5; ++i)
    gaeste.produziere(*gaeste.getPrototypListe().front());
  for (int i = 0; i < 5; ++i)
    CSLSimulation::getSimulation().schritt();
  ASSERT_TRUE(CSLSimulation::speichereSpielstand("A_Strand.sav"));
  CSLSimulation::beenden();
  parameter.reset();
  parameter = std::make_unique<CSimulationsParameter>();

  std::string text;
  {
    std::ifstream ein(wurzel().pfad() / "benutzer/spielstaende/A_Strand.sav", std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
  }
  // Each damaged text is sealed again, so that the readers behind the seal see it.
  text = CSpielstandSiegel::ohneSiegel(text);
  const std::size_t map = text.find("Map:\n[\n(", text.find("WegeSystem ["));
  const std::size_t urlauberListe = text.find("}\n{ 5\n#", text.find("UrlauberFabrik"));
  const std::size_t flughafen = text.find("( \"Flughafen\"", text.find(" { \n#"));
  ASSERT_NE(map, std::string::npos);
  ASSERT_NE(urlauberListe, std::string::npos);
  ASSERT_NE(flughafen, std::string::npos);
  auto ohneZeile = [&text](std::size_t stelle)
  {
    const std::size_t anfang = text.rfind('\n', stelle) + 1;
    return std::string(text).erase(anfang, text.find('\n', stelle) + 1 - anfang);
  };
  const std::size_t mapGroesse = map + 7;
  // The exit edge of the first building node of the staff-access graph on the rail of an edge into
  // that node: refused, the half-read game once crashed in its teardown removing the building's node.
  std::string zweiKanten;
  {
    const std::size_t graph = text.find("FusswegeAngestellte\n{");
    ASSERT_NE(graph, std::string::npos);
    const std::string rest = text.substr(graph);
    std::smatch knoten;
    ASSERT_TRUE(std::regex_search(rest, knoten, std::regex("\nk#([0-9]+) \\([^)]*\\) +#[1-9][0-9]* ")));
    std::smatch hin;
    std::smatch weg;
    ASSERT_TRUE(std::regex_search(rest, hin, std::regex("\nv#[0-9]+ \\(k#[0-9]+  -> k#" + knoten[1].str() + "  (#[0-9]+) ")));
    ASSERT_TRUE(std::regex_search(rest, weg, std::regex("\nv#[0-9]+ \\(k#" + knoten[1].str() + "  -> k#[0-9]+  (#[0-9]+) ")));
    zweiKanten = std::string(text).replace(graph + static_cast<std::size_t>(weg.position(1)), weg[1].length(), hin[1].str());
  }
  struct SFall
  {
    const char * name;
    std::string text;
  };
  const SFall faelle[] = {
    {"Mapgroesse (0,0)", std::string(text).replace(mapGroesse, text.find(')', mapGroesse) + 1 - mapGroesse, "(0,0)")},
    {"Urlauberliste ohne {", std::string(text).erase(urlauberListe + 2, 1)},
    {"ein Urlauber fehlt", ohneZeile(urlauberListe + 6)},
    {"Flughafen fehlt", ohneZeile(flughafen)},
    {"Schiene unter zwei Kanten im Angestelltengraph", zweiKanten},
  };

  // The page lists the saves it finds when it is made; each case then writes the second file anew.
  spielstand("B_kaputt.sav");
  baueSteuerung();
  auto s = seite();
  ASSERT_EQ(s->getAnzahlZeilen(), 2);
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    spielstand("B_kaputt.sav", CSpielstandSiegel::versiegle(fall.text));
    s->getSpielstandsGruppe()->setAktiviertenSchalter(s->getZeile(1));
    CLogMitschnitt log;
    const std::string zufallVorher = zufallText();
    loslassen(*s->getKnopfStarten());
    EXPECT_FALSE(CSLSimulation::istInitialisiert());
    EXPECT_FALSE(s->istGestartet());
    EXPECT_FALSE(steuerung->istFertig());
    EXPECT_TRUE(ASpieler::getSpielerListe().empty()) << "the players the file brought go with it";
    EXPECT_TRUE(CWegeKnoten::getAlleKnoten().empty() && CWegeKante::getKantenListe().empty())
      << "the path objects the file brought go with it";
    EXPECT_EQ(zufallText(), zufallVorher) << "the random streams stand as the menu left them";
    const std::string meldung = CSpielstandPruefung::getLetzteAblehnung();
    EXPECT_NE(meldung.find("B_kaputt.sav: Block "), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(", Zeile "), std::string::npos) << meldung;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, meldung));
    EXPECT_EQ(s->getTextBeschreibung()->getText(), cp1252NachWide(meldung));
    ASSERT_TRUE(ASimulationsParameterKlient::existiertSimulationsParameter());
    EXPECT_EQ(&ASimulationsParameterKlient::getSimulationsParameter(), parameter.get())
      << "the menu's parameters are the current ones again";
    EXPECT_FALSE(parameter->gibtSpielstand());
  }

  s->getSpielstandsGruppe()->setAktiviertenSchalter(s->getZeile(0));
  loslassen(*s->getKnopfStarten());
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_TRUE(s->istGestartet());
  EXPECT_TRUE(steuerung->istFertig());
  EXPECT_EQ(CSLSimulation::getSimulation().getUrlauberFabrik().getProduktListe().size(), 5u);
  EXPECT_EQ(CSpielstandPruefung::getLetzteAblehnung(), "");
}

// The screen around the page: its title and window, and every picture goes back.
TEST_F(CSpielLadenTest, MenueMitTitelUndBildern)
{
  spielstand("Last.sav");
  auto menue = std::make_unique<CSpielLadenMenue>(CViewRechteck(CRechteck(0, 0, 700, 540)));
  ASSERT_NE(menue->getSpielLadenAnzeiger(), nullptr);
  EXPECT_EQ(menue->getSpielLadenAnzeiger()->getAnzahlZeilen(), 1);
  const std::size_t geladen = grafik.geladeneDateien.size();
  grafik.aufrufe.clear();
  menue.reset();
  int zurueck = 0;
  for (const SZeichenAufruf & a : grafik.aufrufe)
    zurueck += a.art == SZeichenAufruf::EArt::Recycle ? 1 : 0;
  EXPECT_GE(zurueck, 3);
  EXPECT_GT(geladen, 0u);
}
