// The texts of the running game, drawn by the real engine in a window of 1024x768 on the shipped beach
// map: the status bar, the calendar on the toucan's branch, the victory window the game starts with,
// a builder's window with his status line and the tooltip of the status bar's buttons. Every text is
// measured with its font against the part of its field that is shown, and each screen is kept as a
// picture in the build's test output.

#include "app/CStatusLeiste.h"
#include "app/CStatusLeisteZeitAnzeiger.h"
#include "app/CUebersichtskarte.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "app/tests/TextPassPruefer.h"
#include "agents/toucan/CTukanMenueSpeichern.h"
#include "foundation/CUText.h"
#include "gui/gamestate/TMenue.h"
#include "gui/framework/controls/CToolTip.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"
#include "gui/framework/views/CTextFeld.h"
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

#include <optional>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

namespace
{
class TexteImSpielDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  static constexpr int breite = 1024;
  static constexpr int hoehe = 768;

  explicit TexteImSpielDisplayTest(const char * szenario = "%Szenarien%freiesspiel_strand.dat")
    : CSpielFensterDisplayTestBasis("TexteImSpiel", szenario, breite, hoehe)
  {
  }

  // One frame, kept as "spiel_<name>_1024x768.png" beside the start screens' pictures.
  void zeige(const std::string & name)
  {
    anwendung->getHauptView()->zeigeDich();
    const std::filesystem::path ordner = std::filesystem::path(FERIANT_TESTAUSGABE) / "texte";
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    const std::string datei = (ordner / ("spiel_" + name + "_1024x768.png")).string();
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

TEST_F(TexteImSpielDisplayTest, JederTextPasstInSeinFeld)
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
  zustand().oeffneMenue(MENUE_Manager);
  pruefe("manager");
  zustand().schliesseOffenesMenue();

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
