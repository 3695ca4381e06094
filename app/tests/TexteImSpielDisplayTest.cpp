// The texts of the running game, drawn by the real engine in a window of 800x600 and of 1024x768 on the
// shipped beach map: the status bar, the calendar on the toucan's branch, the victory window the game
// starts with, a builder's window with his status line and the tooltip of the status bar's buttons, and
// every text of the dictionary as a notice of the game view. Every text is measured with its font against
// the part of its field that is shown, and each screen is kept as a picture in the build's test output.

#include "agents/toucan/CTukanAst.h"
#include "app/CStatusLeiste.h"
#include "app/CStatusLeisteZeitAnzeiger.h"
#include "app/CUebersichtskarte.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "app/tests/TextPassPruefer.h"
#include "agents/toucan/CTukanMenueSpeichern.h"
#include "foundation/DauerhaftSchreiben.h"
#include "foundation/tests/TestOrdner.h"
#include "foundation/CUText.h"
#include "gui/gamestate/TMenue.h"
#include "gui/framework/controls/CToolTip.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/TSpinButton.h"
#include "gui/gamestate/TMenue.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "simulation/core/tests/CMitAnderenSpielen.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <optional>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

namespace
{
struct SSpielAufloesung
{
  int breite;
  int hoehe;
};

// The smallest resolution the options offer and the shipped one.
const SSpielAufloesung cSpielAufloesungen[] = {{800, 600}, {1024, 768}};

class TexteImSpielDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  const int breite;
  const int hoehe;

  explicit TexteImSpielDisplayTest(const char * szenario = "%Szenarien%freiesspiel_strand.dat",
                                   SSpielAufloesung aufloesung = {1024, 768})
    : CSpielFensterDisplayTestBasis("TexteImSpiel", szenario, aufloesung.breite, aufloesung.hoehe),
      breite(aufloesung.breite), hoehe(aufloesung.hoehe)
  {
  }

  // One frame, kept as "spiel_<name>_<width>x<height>.png" beside the start screens' pictures.
  void zeige(const std::string & name)
  {
    anwendung->getHauptView()->zeigeDich();
    const std::filesystem::path ordner = std::filesystem::path(FERIANT_TESTAUSGABE) / "texte";
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    const std::string datei =
      (ordner / ("spiel_" + name + "_" + std::to_string(breite) + "x" + std::to_string(hoehe) + ".png")).string();
    EXPECT_TRUE(grafik->speichereBackbufferAlsPNG(datei, fehler)) << datei << ": " << fehler.message();
    grafik->refresh();
  }
  void pruefe(const std::string & name)
  {
    zeige(name);
    const std::string liste = textpass::ueberlaeufe(*anwendung->getHauptView());
    EXPECT_TRUE(liste.empty()) << name << ":" << liste;
  }

  // Where a view of the surface's tree stands on screen; false when it is not in the tree.
  bool aufDemBildschirm(IView & von, const IView * ziel, CIntvector2D & position)
  {
    for (IUnterView * kind : von.getUnterViewListe())
      if (kind == ziel || aufDemBildschirm(*kind, ziel, position))
      {
        position = position + kind->getPosition();
        return true;
      }
    return false;
  }
  // The rectangle a view of the surface's tree covers on screen.
  CRechteck aufDemBildschirm(IView & view)
  {
    CIntvector2D position(0, 0);
    EXPECT_TRUE(aufDemBildschirm(*anwendung->getHauptView(), &view, position));
    return CRechteck(position.getX(), position.getY(), view.getBreite(), view.getHoehe());
  }
  // The first visible view of that kind below `view`.
  template <class T>
  static T * finde(IView & view)
  {
    for (IUnterView * kind : view.getUnterViewListe())
    {
      if (!kind->istSichtbar())
        continue;
      if (auto * gesucht = dynamic_cast<T *>(kind))
        return gesucht;
      if (T * tiefer = finde<T>(*kind))
        return tiefer;
    }
    return nullptr;
  }
  // The first visible view below `view` that has a tooltip text.
  static CTView * mitToolTip(IView & view)
  {
    for (IUnterView * kind : view.getUnterViewListe())
    {
      if (!kind->istSichtbar())
        continue;
      if (auto * v = dynamic_cast<CTView *>(kind); v != nullptr && !v->getToolTipText().empty())
        return v;
      if (CTView * tiefer = mitToolTip(*kind))
        return tiefer;
    }
    return nullptr;
  }
};

// The same at each resolution the texts are checked at.
class TexteImSpielAufloesungDisplayTest : public TexteImSpielDisplayTest,
                                          public ::testing::WithParamInterface<SSpielAufloesung>
{
protected:
  TexteImSpielAufloesungDisplayTest() : TexteImSpielDisplayTest("%Szenarien%freiesspiel_strand.dat", GetParam()) {}

  // The screen the notices are kept on is the game's, as the program sets it from its settings.
  void SetUp() override
  {
    mVorherigeAufloesung = {CHelfer::mAufloesungX, CHelfer::mAufloesungY};
    CHelfer::mAufloesungX = breite;
    CHelfer::mAufloesungY = hoehe;
    TexteImSpielDisplayTest::SetUp();
  }
  void TearDown() override
  {
    TexteImSpielDisplayTest::TearDown();
    CHelfer::mAufloesungX = mVorherigeAufloesung.breite;
    CHelfer::mAufloesungY = mVorherigeAufloesung.hoehe;
  }
  SSpielAufloesung mVorherigeAufloesung{};

  // The notices of the game view that stand whole on screen, and a line for each one that does not.
  std::string hinweisUeberlaeufe(const std::wstring & text)
  {
    std::string liste;
    for (IUnterView * kind : spielAnsicht().getUnterViewListe())
    {
      auto * hinweis = dynamic_cast<CAufsteigenderText *>(kind);
      if (hinweis == nullptr || hinweis->getText() != text)
        continue;
      std::vector<std::string> ueber;
      // What the screen shows of it: the notice stays inside the view, never under its edges.
      const textpass::SSichtbar sichtbar{std::max(0, hinweis->getPositionX()), std::max(0, hinweis->getPositionY()),
                                         std::min(breite, hinweis->getPositionX() + hinweis->getBreite()),
                                         std::min(hoehe, hinweis->getPositionY() + hinweis->getHoehe())};
      textpass::pruefeFeld(*hinweis, sichtbar, ueber);
      for (const std::string & zeile : ueber)
        liste += "\n  " + zeile;
      return liste;
    }
    return "\n  \"" + CHelfer::wstring2string(text) + "\" wird nicht gezeigt";
  }
};

// The same in a network scenario's game.
class TexteImNetzwerkspielDisplayTest : public TexteImSpielDisplayTest
{
protected:
  TexteImNetzwerkspielDisplayTest() : TexteImSpielDisplayTest("%Szenarien%multiplayer_strand.dat") {}

  // A network map alone is no network game: others must be playing along, from the game's start on.
  void SetUp() override
  {
    TexteImSpielDisplayTest::SetUp();
    mAndere.emplace();
  }
  void TearDown() override
  {
    mAndere.reset();
    TexteImSpielDisplayTest::TearDown();
  }
  std::optional<CMitAnderenSpielen> mAndere;
};

struct STexteSpeicherTaste : KTasten
{
  static constexpr int speichern = mcTC_Tukan_Speichern; // Ctrl+F2
};

// The first view below `view` of that class.
template <class T> T * findeView(IView & view)
{
  for (IUnterView * kind : view.getUnterViewListe())
  {
    if (auto * gefunden = dynamic_cast<T *>(kind))
      return gefunden;
    if (T * tiefer = findeView<T>(*kind))
      return tiefer;
  }
  return nullptr;
}
} // namespace

// The toucan menu of a network game opens on its save page, which says in full why nothing is saved.
TEST_F(TexteImNetzwerkspielDisplayTest, SpeicherSeiteSagtGanzWarumNichtGespeichertWird)
{
  zustand().schliesseOffenesMenue();
  zustand().oeffneMenue(MENUE_Tukan);
  auto * seite = findeView<CTukanMenueSpeichern>(*anwendung->getHauptView());
  ASSERT_NE(seite, nullptr);
  ASSERT_TRUE(seite->istSichtbar());
  EXPECT_EQ(seite->getSpeichernGrund()->getText(), CUText("Im Netzwerkspiel wird nicht gespeichert.").getText());
  // The save key with the page open says the same, beside the window, where the player reads it.
  CKnopfTestTastatur tastatur;
  CTastaturZustand tastaturZustand(&tastatur);
  tastatur.gerade = tastatur.gehalten = {STexteSpeicherTaste::speichern};
  anwendung->getHauptView()->verteileTastaturEingabe(&tastaturZustand);
  tastatur.reset();
  anwendung->getHauptView()->verteileTastaturEingabe(&tastaturZustand);
  const auto & hinweise = spielAnsicht().getAufsteigendeTexte();
  ASSERT_EQ(hinweise.size(), 1u);
  EXPECT_EQ(hinweise.back()->getText(), seite->getSpeichernGrund()->getText());
  const CRechteck fenster = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), spielAnsicht().getBreite(),
                                           spielAnsicht().getHoehe());
  EXPECT_LE(hinweise.back()->getPositionX() + hinweise.back()->getBreite(), fenster.getPositionX()) << "beside the window";
  pruefe("tukan_netzwerkspiel");
}

// The auto-save setting stands between its arrows, in the words of its list, for every setting.
TEST_F(TexteImSpielDisplayTest, AutosaveEinstellungStehtZwischenDenPfeilen)
{
  zustand().schliesseOffenesMenue();
  zustand().oeffneMenue(MENUE_Tukan);
  auto * seite = findeView<CTukanMenueSpeichern>(*anwendung->getHauptView());
  ASSERT_NE(seite, nullptr);
  TSpinButton<int> & spin = *seite->getAutosaveSpinButton();
  CTextFeld & wert = *spin.getAuswahlTextAnzeige();
  // Each setting the game stores has its words in the list.
  ASSERT_EQ(spin.getAnzahlWerte(), 4);
  // What the field's place shows without its text, to tell the letters from the page behind them.
  const CRechteck platz = aufDemBildschirm(wert);
  const auto feldPixel = [&](const char * name) {
    const std::vector<D3DCOLOR> pixel = bild(name);
    std::vector<D3DCOLOR> feld;
    for (int y = platz.getPositionY(); y < platz.getPositionY() + platz.getHoehe(); ++y)
      for (int x = platz.getPositionX(); x < platz.getPositionX() + platz.getBreite(); ++x)
        feld.push_back(pixel.at(static_cast<std::size_t>(y * breite + x)));
    return feld;
  };
  for (int einstellung = 0; einstellung <= spin.getObereGrenze(); ++einstellung)
  {
    SCOPED_TRACE(einstellung);
    spin.setDefaultWert(einstellung);
    const std::wstring text = wert.getText();
    EXPECT_EQ(text, CUText("SB_Autosave_" + std::to_string(einstellung)).getText());
    const std::vector<D3DCOLOR> mitText = feldPixel("autosave");
    wert.setText(L"");
    const std::vector<D3DCOLOR> ohneText = feldPixel("autosave_leer");
    wert.setText(text);
    std::size_t anders = 0;
    for (std::size_t i = 0; i < mitText.size(); ++i)
      anders += mitText[i] != ohneText[i];
    const RECT ausmasse = wert.getTatsaechlicheTextAusmasse();
    EXPECT_GT(anders, 20u) << "the letters of the setting, at " << platz.getPositionX() << "," << platz.getPositionY()
                           << " " << platz.getBreite() << "x" << platz.getHoehe() << ", text "
                           << ausmasse.right - ausmasse.left << "x" << ausmasse.bottom - ausmasse.top << ", size "
                           << wert.getSchriftGroesse() << ", visible " << wert.istSichtbar() << ", colour " << std::hex
                           << wert.getTextFarbe();
  }
  pruefe("tukan_autosave");
}

// The notices of a network game read over the landscape: the one Ctrl+F2 gives and a departure
// notice, each whole in its box on its dark ground.
TEST_F(TexteImNetzwerkspielDisplayTest, HinweiseStehenGanzUndLesbar)
{
  zustand().schliesseOffenesMenue();
  CSpielAnsicht & ansicht = spielAnsicht();
  const char * grund = CSpielAnsicht::warumNichtGespeichertWird();
  ASSERT_NE(grund, nullptr);
  ansicht.zeigeHinweisInDerMitte(CUText(grund).getText(), CSpielAnsicht::mcFarbeAblehnung);
  // The departure's longest line: the notice stands a line each.
  std::istringstream abschied(CSpielAnsicht::getHostWegText("Hanna", false));
  std::string laengste;
  for (std::string zeile; std::getline(abschied, zeile);)
    laengste = zeile.size() > laengste.size() ? zeile : laengste;
  ansicht.zeigeHinweis(CUText(laengste).getText(), CIntvector2D(ansicht.getBreite() / 2, ansicht.getHoehe() / 2 + 90),
                       CSpielAnsicht::mcFarbeAbschied);
  int hinweise = 0;
  for (IUnterView * kind : ansicht.getUnterViewListe())
    if (auto * text = dynamic_cast<CAufsteigenderText *>(kind))
    {
      ++hinweise;
      EXPECT_LE(text->getHoeheDesDargestelltenTextes(), text->getHoehe()) << CHelfer::wstring2string(text->getText());
    }
  EXPECT_EQ(hinweise, 2);
  pruefe("hinweise_netzwerkspiel");
}

TEST_P(TexteImSpielAufloesungDisplayTest, JederTextPasstInSeinFeld)
{
  // As the game starts: the victory window over the game view, the status bar and the calendar.
  pruefe("start");
  zustand().schliesseOffenesMenue();
  pruefe("spielansicht");

  // The calendar on the toucan's branch lies clear of the minimap and its buttons, drawn over it.
  CSpieloberflaeche & oberflaeche = *anwendung->getSpieloberflaeche();
  ASSERT_NE(oberflaeche.getTukanAst(), nullptr);
  CStatusLeisteZeitAnzeiger * kalender = nullptr;
  for (IUnterView * kind : oberflaeche.getTukanAst()->getUnterViewListe())
    if (auto * k = dynamic_cast<CStatusLeisteZeitAnzeiger *>(kind))
      kalender = k;
  ASSERT_NE(kalender, nullptr);
  ASSERT_NE(kalender->getTextFeld(), nullptr);
  EXPECT_FALSE(kalender->getTextFeld()->getText().empty());
  const CRechteck kalenderFlaeche = aufDemBildschirm(*kalender->getTextFeld());
  for (IView * darueber : {static_cast<IView *>(oberflaeche.getUebersichtskarte()),
                           static_cast<IView *>(oberflaeche.getKnopfZoomOut()),
                           static_cast<IView *>(oberflaeche.getKnopfZoomIn())})
  {
    ASSERT_NE(darueber, nullptr);
    const CRechteck r = aufDemBildschirm(*darueber);
    const CRechteck & k = kalenderFlaeche;
    const bool ueberlappt = r.getPositionX() < k.getPositionX() + k.getBreite() &&
                            k.getPositionX() < r.getPositionX() + r.getBreite() &&
                            r.getPositionY() < k.getPositionY() + k.getHoehe() &&
                            k.getPositionY() < r.getPositionY() + r.getHoehe();
    EXPECT_FALSE(ueberlappt) << "Kalender " << kalenderFlaeche.getPositionX() << "," << kalenderFlaeche.getPositionY()
                             << " " << kalenderFlaeche.getBreite() << "x" << kalenderFlaeche.getHoehe() << ", darueber "
                             << r.getPositionX() << "," << r.getPositionY() << " " << r.getBreite() << "x" << r.getHoehe();
  }

  // A builder of the local player, waiting for an order, with his window open.
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  CBauarbeiterFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
  CBauarbeiter * bauarbeiter = fabrik.produziere(*fabrik.getPrototypListe().front());
  bauarbeiter->setArbeitgeber(&lokal);
  lokal.getAngestelltenPool()->fuegeAngestelltenZu(bauarbeiter);
  zustand().oeffneMenueAngestellter(bauarbeiter);
  ASSERT_EQ(anwendung->getSpieloberflaeche()->getAngestelltenMenueVerwaltung()->getOberMenueFabrik().getEintraege().size(),
            1u);
  pruefe("bauarbeiter");
  zustand().schliesseOffenesMenue();

  // The office's window with its list headers, and the manager's balance.
  ASSERT_FALSE(lokal.getFeriantenInformationenListe().empty());
  zustand().oeffneMenueGebaeudeInfo(lokal.getFeriantenInformationenListe().front());
  pruefe("buero");
  AMenueMit3UnterMenues * buero = finde<AMenueMit3UnterMenues>(*anwendung->getHauptView());
  ASSERT_NE(buero, nullptr);
  buero->selektiereSchalter(2);
  pruefe("buero_urlauber");
  zustand().schliesseOffenesMenue();
  // The windows of the agent office, and the toucan's menu.
  const std::pair<TMenue, const char *> fenster[] = {{MENUE_Manager, "manager"},
                                                     {MENUE_Tukan, "tukan"},
                                                     {MENUE_Architekt, "architekt"},
                                                     {MENUE_AngestelltenUebersicht, "personal"},
                                                     {MENUE_Reiseleiter, "reiseleiter"},
                                                     {MENUE_Sieg, "sieg"}};
  for (const auto & [menue, name] : fenster)
  {
    zustand().oeffneMenue(menue);
    pruefe(name);
    zustand().schliesseOffenesMenue();
  }

  // The tooltip of the status bar's first button that has one, with the mouse resting on it.
  CStatusLeiste * leiste = anwendung->getSpieloberflaeche()->getStatusLeiste();
  ASSERT_NE(leiste, nullptr);
  CTView * knopf = mitToolTip(*leiste);
  ASSERT_NE(knopf, nullptr);
  CIntvector2D punkt(0, 0);
  ASSERT_TRUE(aufDemBildschirm(*anwendung->getHauptView(), knopf, punkt));
  CToolTip * tip = anwendung->getSpieloberflaeche()->getToolTip();
  ASSERT_NE(tip, nullptr);
  // Shown, hidden over the game view and shown again: each time it holds its whole text.
  for (int mal = 0; mal < 2; ++mal)
  {
    maus(CIntvector2D(breite / 2, hoehe / 2), false, false);
    maus(punkt + CIntvector2D(knopf->getBreite() / 2, knopf->getHoehe() / 2), false, false);
    ASSERT_TRUE(tip->istSichtbar());
    EXPECT_EQ(tip->getTextFeld().getText(), knopf->getToolTipText());
    const int textHoehe = tip->getTextFeld().getHoeheDesDargestelltenTextes();
    EXPECT_GT(textHoehe, 0) << mal;
    EXPECT_GE(tip->getHoehe(), textHoehe + 2 * tip->getTextVersatz().getY()) << mal;
    pruefe("tooltip");
  }
}

namespace
{
// Opening a file to write fails as for a folder the player may not write: the save is refused for
// the system's reason.
int oeffneVerweigert(const char *, int, mode_t)
{
  errno = EACCES;
  return -1;
}
const SDauerhaftAufrufe cVerweigert{&oeffneVerweigert, [](int, const void *, std::size_t) -> ssize_t { return -1; },
                                    [](int) { return -1; }, [](int) { return -1; },
                                    [](const char *, const char *) { return -1; }};
} // namespace

// Whatever the game tells in a notice stands whole on the view: a save the system refused, with the
// path of the save folder and the cause at its end, and every text of the dictionary (the reasons of
// refused orders and the game's other words are looked up there), as the answer to a click beside each
// edge of the view and in the middle of it.
TEST_P(TexteImSpielAufloesungDisplayTest, JederHinweisStehtGanz)
{
  zustand().schliesseOffenesMenue();
  CSpielAnsicht & ansicht = spielAnsicht();
  CTestOrdner ordner("feriant-hinweise");
  const std::filesystem::path spielstaende = ordner.pfad() / "ein Ordner mit einem recht langen Namen" / "spielstaende";
  std::filesystem::create_directories(spielstaende);
  CPfadeVerzeichnis::setzeUm("%Spielstaende%", spielstaende.string() + "/");
  // Saved with Ctrl+F2, as the player saves.
  CKnopfTestTastatur tastatur;
  CTastaturZustand tastaturZustand(&tastatur);
  setzeDauerhaftAufrufe(&cVerweigert);
  tastatur.gerade = tastatur.gehalten = {STexteSpeicherTaste::speichern};
  anwendung->getHauptView()->verteileTastaturEingabe(&tastaturZustand);
  tastatur.reset();
  anwendung->getHauptView()->verteileTastaturEingabe(&tastaturZustand);
  setzeDauerhaftAufrufe(nullptr);
  CPfadeVerzeichnis::zuruecksetzen();
  ASSERT_FALSE(ansicht.getAufsteigendeTexte().empty());
  CAufsteigenderText & notiz = *ansicht.getAufsteigendeTexte().back();
  const std::wstring gespeichert = notiz.getText();
  EXPECT_NE(gespeichert.find(L"Zugriff verweigert"), std::wstring::npos) << CHelfer::wstring2string(gespeichert);
  zeige("speichern_verweigert");
  EXPECT_EQ(hinweisUeberlaeufe(gespeichert), "");
  // On screen: the dark ground reaches the notice's bottom edge, and its last line shows in red.
  const std::vector<D3DCOLOR> pixel = bild("speichern_verweigert");
  const CRechteck platz = aufDemBildschirm(notiz);
  const auto farbe = [&](int x, int y) { return pixel.at(static_cast<std::size_t>(y * breite + x)); };
  const auto dunkel = [](D3DCOLOR c) { return ((c >> 16) & 0xFF) < 0x50 && ((c >> 8) & 0xFF) < 0x50 && (c & 0xFF) < 0x50; };
  const int unten = platz.getPositionY() + platz.getHoehe() - 2;
  EXPECT_TRUE(dunkel(farbe(platz.getPositionX() + 2, unten))) << std::hex << farbe(platz.getPositionX() + 2, unten);
  int rot = 0;
  const int zeilenHoehe = 2 * CSpielAnsicht::mcHinweisSchrift / 3;
  for (int y = unten - CSpielAnsicht::mcHinweisRand - zeilenHoehe; y < unten; ++y)
    for (int x = platz.getPositionX(); x < platz.getPositionX() + platz.getBreite(); ++x)
    {
      const D3DCOLOR c = farbe(x, y);
      rot += ((c >> 16) & 0xFF) > 0xB0 && ((c >> 8) & 0xFF) < 0x80 ? 1 : 0;
    }
  EXPECT_GT(rot, 20) << "the last line of the notice in red";

  // Every text of the dictionary, its placeholders filled with a long name.
  std::ifstream quelle(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data/config/vorgaben/TexteDeutsch.quelle.txt");
  ASSERT_TRUE(quelle.is_open());
  const CIntvector2D orte[] = {{4, hoehe / 2}, {breite - 4, hoehe / 2}, {breite / 2, 4}, {breite / 2, hoehe - 4}};
  std::string zeile;
  int gezeigt = 0;
  while (std::getline(quelle, zeile))
  {
    const std::size_t tab = zeile.find('\t');
    if (zeile.empty() || zeile[0] == '#' || tab == std::string::npos)
      continue;
    std::wstring text = CUText(zeile.substr(0, tab)).getText();
    for (std::size_t stelle; (stelle = text.find(L"%1")) != std::wstring::npos || (stelle = text.find(L"%2")) != std::wstring::npos;)
      text.replace(stelle, 2, L"Hans-J\u00FCrgen Bauarbeiter (12)");
    // Line breaks of the dictionary's own stand as they are; blank texts say nothing.
    if (text.find_first_not_of(L" \t") == std::wstring::npos)
      continue;
    const CIntvector2D & ort = orte[static_cast<std::size_t>(gezeigt) % std::size(orte)];
    ansicht.zeigeHinweis(text, ort, CSpielAnsicht::mcFarbeAblehnung);
    EXPECT_EQ(hinweisUeberlaeufe(text), "") << zeile.substr(0, tab) << " ueber " << ort.getX() << "," << ort.getY();
    ansicht.zeigeHinweisInDerMitte(text, CSpielAnsicht::mcFarbeAblehnung);
    EXPECT_EQ(hinweisUeberlaeufe(text), "") << zeile.substr(0, tab) << " in der Mitte";
    ++gezeigt;
  }
  EXPECT_GT(gezeigt, 500);
}

INSTANTIATE_TEST_SUITE_P(Aufloesungen, TexteImSpielAufloesungDisplayTest, ::testing::ValuesIn(cSpielAufloesungen),
                         [](const ::testing::TestParamInfo<SSpielAufloesung> & info) {
                           return std::to_string(info.param.breite) + "x" + std::to_string(info.param.hoehe);
                         });
