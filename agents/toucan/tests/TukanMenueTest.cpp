/*
 * Checks the toucan menu and its branch by clicking real controls in a small test game. Each test
 * first sets up its game, with stored settings, speed or flags as needed, and then builds the
 * menu, because the pages take their first values while they are constructed. Results are read
 * where they take effect: the game state, the configuration file, the sound log, and the counts
 * kept by the command factory and the graphics engine. Menus whose closing is checked live in an
 * inner scope, so that the game outlives them and can still be asked.
 */
#include "agents/commands/CAgentenBefehlMapSpeichern.h"
#include "agents/commands/CAgentenBefehlSpeichern.h"
#include "agents/commands/CAgentenBefehlSpielerWechseln.h"
#include "agents/commands/tests/AgentenTestHilfen.h"
#include "agents/toucan/CTukanAst.h"
#include "agents/toucan/CTukanMenue.h"
#include "agents/toucan/CTukanMenueBeenden.h"
#include "agents/toucan/CTukanMenueOptionen.h"
#include "agents/toucan/CTukanMenueSpeichern.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CUText.h"
#include "graphics/CGrafikObjekt.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/TSpinButton.h"

#include <fstream>

namespace
{
std::string tukanKonfiguration(const CAgentenTestSpiel & spiel)
{
  std::ifstream ein(spiel.pfad() / "benutzer/config/konfiguration.ini");
  // Reads the raw characters, line ends included. A missing file gives an empty string, so a
  // search for a setting in it fails. The extra parentheses keep the line from being parsed as a
  // function declaration.
  return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// The pictures that the views of a page show.
std::vector<IGrafikObjekt *> tukanSeitenBilder(CTView & seite)
{
  std::vector<IGrafikObjekt *> bilder;
  // Looks at the direct children only and skips views without a picture, so each page has to be
  // passed in separately.
  for (IUnterView * kind : seite.getUnterViewListe())
    if (auto * dekorierer = dynamic_cast<CHintergrundGrafikDekorierer *>(kind);
        dekorierer != nullptr && dekorierer->getHintergrundGrafikZeiger() != nullptr)
      bilder.push_back(dekorierer->getHintergrundGrafikZeiger());
  return bilder;
}

// Steps a spinner up or down by a click on its arrow.
void tukanSchritt(CAgentenTestSpiel & spiel, TSpinButton<int> & spin, bool hoch)
{
  spiel.druecke(hoch ? *spin.getKnopfHoch() : *spin.getKnopfRunter());
}
} // namespace

// The speed numbers are also the positions of the switches: 0 pause, 1 normal, 2 fast. A new menu
// per speed is needed, as the switch to turn on is chosen when the menu is built.
TEST(TukanMenueTest, OeffnetUmDieAktuelleGeschwindigkeitUndSchaltetSie)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  for (int geschwindigkeit : {0, 1, 2})
  {
    spiel.zustand->setSpielGeschwindigkeit(geschwindigkeit);
    CTukanMenue menue;
    EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), geschwindigkeit)
      << "the pause switch's event while the group is built changes nothing";
    CRadioSchalter * schalter[] = {menue.getSchalterPause(), menue.getSchalterNormal(), menue.getSchalterSchnell()};
    for (int i = 0; i < 3; ++i)
    {
      // Exactly one switch may be on: at speed 2 the comparison is true for i = 2 and false for 0
      // and 1.
      EXPECT_EQ(schalter[i]->getSchaltZustand(), i == geschwindigkeit) << geschwindigkeit << " " << i;
      EXPECT_FALSE(schalter[i]->istAusgegraut());
    }
    // The save page shows, tab 1 is on.
    EXPECT_TRUE(menue.getSeiteSpeichern()->istSichtbar());
    EXPECT_FALSE(menue.getSeiteOptionen()->istSichtbar());
    EXPECT_FALSE(menue.getSeiteBeenden()->istSichtbar());
  }

  CTukanMenue menue;
  // The loop left the speed at 2, so this menu opened with the fast switch on and the click on
  // normal is a real change.
  spiel.druecke(*menue.getSchalterNormal());
  EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 1);
  // Changes the speed behind the menu's back while the normal switch stays on. Had the second
  // click fired an event, the speed would return to 1.
  spiel.zustand->setSpielGeschwindigkeit(2);
  spiel.druecke(*menue.getSchalterNormal());
  EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 2) << "the switch that is on changes nothing";
  spiel.druecke(*menue.getSchalterPause());
  EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 0);
  spiel.druecke(*menue.getSchalterSchnell());
  EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 2);
}

TEST(TukanMenueTest, ImNetzwerkspielNurNormaleGeschwindigkeit)
{
  CAgentenTestSpiel spiel(CAgentenTestSpiel::EArt::Netzwerk);
  ASSERT_TRUE(spiel.gestartet);
  // Starts from a speed that a network game does not allow, to show that opening the menu alone
  // brings it back to 1.
  spiel.zustand->setSpielGeschwindigkeit(2);
  CTukanMenue menue;
  EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 1);
  EXPECT_TRUE(menue.getSchalterNormal()->getSchaltZustand());
  EXPECT_TRUE(menue.getSchalterPause()->istAusgegraut());
  EXPECT_TRUE(menue.getSchalterSchnell()->istAusgegraut());
  spiel.druecke(*menue.getSchalterSchnell());
  spiel.druecke(*menue.getSchalterPause());
  EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 1);
  // The pointer resting on a greyed switch, as the menu hands it on, shows why it is greyed.
  struct SZeiger
  {
    CTView * view = nullptr;
    void wennTipGewuenscht(CTView * gewuenscht) { view = gewuenscht; }
  } zeiger;
  // The handler is registered for all views, not for one menu, and points to two locals; it is
  // therefore signed off at the end of the test.
  CEreignisBehandler1<SZeiger, CTView *> tip(&zeiger, &SZeiger::wennTipGewuenscht);
  CTView::anmeldenAnToolTipAnzeigen(&tip);
  const std::pair<CRadioSchalter *, const char *> gegraut[] = {{menue.getSchalterPause(), CTukanMenue::mcTipPauseImNetz},
                                                              {menue.getSchalterSchnell(), CTukanMenue::mcTipSchnellImNetz}};
  for (const auto & [schalter, schluessel] : gegraut)
  {
    CIntvector2D ort(0, 0);
    ASSERT_TRUE(findeViewPosition(menue, schalter, ort));
    // Cleared for each switch, so that a pass without an event fails on null and not on the switch
    // found before.
    zeiger.view = nullptr;
    CMausZustand maus(&spiel.tastatur);
    // Aims at the middle of the switch, in the menu's coordinates, and lets the menu pass the
    // pointer down to it.
    maus.setRelativeMausPosition(ort + CIntvector2D(schalter->getBreite() / 2, schalter->getHoehe() / 2));
    menue.verteileMausEingabe(&maus);
    EXPECT_EQ(zeiger.view, schalter);
    EXPECT_EQ(schalter->getToolTipText(), CUText(schluessel).getText());
    EXPECT_FALSE(schalter->getToolTipText().empty());
  }
  CTView::abmeldenVonToolTipAnzeigen(&tip);
}

TEST(TukanMenueTest, EntwicklerKnoepfeNurImEditorUndNieImNetzwerkspiel)
{
  struct SFall
  {
    CAgentenTestSpiel::EArt art;
    bool editieren;
    bool knoepfe;
  };
  // The flag alone is not enough: the third case sets it in a network game and still expects no
  // buttons.
  const SFall faelle[] = {{CAgentenTestSpiel::EArt::Einzelspieler, false, false},
                          {CAgentenTestSpiel::EArt::Einzelspieler, true, true},
                          {CAgentenTestSpiel::EArt::Netzwerk, true, false}};
  for (const SFall & fall : faelle)
  {
    CAgentenTestSpiel spiel(fall.art);
    ASSERT_TRUE(spiel.gestartet);
    if (fall.editieren)
      CHelfer::schalteGlobalesFlagEin("Editieren");
    {
      // The inner scope closes the menu while the factory is still there, so the count can be seen
      // to fall back to 0.
      CTukanMenue menue;
      EXPECT_EQ(menue.getBefehlSpielerWechseln() != nullptr, fall.knoepfe);
      EXPECT_EQ(menue.getBefehlMapSpeichern() != nullptr, fall.knoepfe);
      if (fall.knoepfe)
      {
        EXPECT_NE(dynamic_cast<CAgentenBefehlSpielerWechseln *>(menue.getBefehlSpielerWechseln()), nullptr);
        EXPECT_NE(dynamic_cast<CAgentenBefehlMapSpeichern *>(menue.getBefehlMapSpeichern()), nullptr);
      }
      // Save page: one command; quit page: two; the developers' buttons: two more.
      EXPECT_EQ(spiel.fabrik->getAnzahlBefehle(), fall.knoepfe ? 5 : 3);
    }
    EXPECT_EQ(spiel.fabrik->getAnzahlBefehle(), 0);
    // The flag is global and would otherwise carry over into the next case or test.
    CHelfer::schalteGlobalesFlagAus("Editieren");
  }
}

TEST(TukanMenueTest, SpeicherSeiteStelltDasAutomatischeSpeichernEin)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  // Has to come before the menu, whose save page reads the interval in its constructor.
  CHelfer::setAutoSpeicherung(2);
  CTukanMenue menue;
  CTukanMenueSpeichern & seite = *menue.getSeiteSpeichern();
  EXPECT_NE(dynamic_cast<CAgentenBefehlSpeichern *>(seite.getBefehlSpeichern()), nullptr);
  TSpinButton<int> & spin = *seite.getAutosaveSpinButton();
  EXPECT_EQ(spin.getWert(), 2);
  EXPECT_EQ(spin.getObereGrenze(), 3);
  // One step from 2 reaches the upper limit 3; the new value must arrive both in memory and in the
  // file.
  tukanSchritt(spiel, spin, true);
  EXPECT_EQ(spin.getWert(), 3);
  EXPECT_EQ(CHelfer::getAutoSpeicherung(), 3);
  EXPECT_NE(tukanKonfiguration(spiel).find("AUTOSPEICHERUNG 3"), std::string::npos) << tukanKonfiguration(spiel);
}

TEST(TukanMenueTest, SpeicherSeiteImNetzwerkspielBleibtAufNull)
{
  CAgentenTestSpiel spiel(CAgentenTestSpiel::EArt::Netzwerk);
  ASSERT_TRUE(spiel.gestartet);
  CHelfer::setAutoSpeicherung(2);
  CTukanMenue menue;
  TSpinButton<int> & spin = *menue.getSeiteSpeichern()->getAutosaveSpinButton();
  EXPECT_EQ(spin.getWert(), 0);
  // The page says why, under the greyed button.
  CTukanMenueSpeichern & seite = *menue.getSeiteSpeichern();
  EXPECT_EQ(seite.getSpeichernGrund()->getText(), CUText("Im Netzwerkspiel wird nicht gespeichert.").getText());
  CKnopf & speichern = *dynamic_cast<CAgentenBefehlSpeichern &>(*seite.getBefehlSpeichern()).getKnopf();
  // Greyed like the button, the arrows show that they cannot change the setting.
  const auto gesperrt = [&] {
    EXPECT_TRUE(speichern.istAusgegraut());
    EXPECT_TRUE(spin.getKnopfHoch()->istAusgegraut());
    EXPECT_TRUE(spin.getKnopfRunter()->istAusgegraut());
  };
  gesperrt();
  // The click on the greyed arrow must change neither the spinner's 0 nor the stored 2.
  tukanSchritt(spiel, spin, true);
  EXPECT_EQ(spin.getWert(), 0);
  EXPECT_EQ(CHelfer::getAutoSpeicherung(), 2);
  // No file at all proves that nothing was written, neither by the locked page nor by the setter
  // called at the start.
  EXPECT_FALSE(std::filesystem::exists(spiel.pfad() / "benutzer/config/konfiguration.ini"));

  // The others leave while the page is open: alone, the player can save and set the auto-save, as
  // the page shows from its next frame on.
  spiel.mitAnderen->mbAndere = false;
  // Stands for the next frame. The open page notices the change only when it is shown, so without
  // this call the button would stay grey.
  seite.zeigeDich();
  EXPECT_FALSE(speichern.istAusgegraut());
  EXPECT_FALSE(spin.getKnopfHoch()->istAusgegraut());
  EXPECT_FALSE(spin.getKnopfRunter()->istAusgegraut());
  EXPECT_EQ(seite.getSpeichernGrund()->getText(), L"");
  // The selector returns to the stored 2, which the lock had only hidden behind the 0.
  EXPECT_EQ(spin.getWert(), 2);
  tukanSchritt(spiel, spin, true);
  EXPECT_EQ(spin.getWert(), 3);
  EXPECT_EQ(CHelfer::getAutoSpeicherung(), 3);

  // Someone joins again: locked once more, the stored setting kept.
  spiel.mitAnderen->mbAndere = true;
  seite.zeigeDich();
  gesperrt();
  // The 3 set in between is hidden again, not overwritten.
  EXPECT_EQ(spin.getWert(), 0);
  EXPECT_EQ(seite.getSpeichernGrund()->getText(), CUText("Im Netzwerkspiel wird nicht gespeichert.").getText());
  EXPECT_EQ(CHelfer::getAutoSpeicherung(), 3);
}

TEST(TukanMenueTest, OptionenSeiteSteuertLautstaerkenUndSchreibtSie)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  CHelfer::setLautstaerkeMusik(75);
  CHelfer::setLautstaerkeSound(10);
  CTukanMenue menue;
  TSpinButton<int> & musik = *menue.getSeiteOptionen()->getMusikSpinButton();
  TSpinButton<int> & sound = *menue.getSeiteOptionen()->getSoundSpinButton();
  // The spinner holds whole tenths, and the rest is cut off: 75 becomes 7 and 10 becomes 1.
  EXPECT_EQ(musik.getWert(), 7);
  EXPECT_EQ(musik.getObereGrenze(), 10);
  EXPECT_EQ(sound.getWert(), 1);

  tukanSchritt(spiel, musik, true);
  // The step goes from 7 to 8 and thus to 80, not 85: the odd 5 of the stored volume is lost with
  // the first step. Music and ambience both follow, and no switching is logged.
  EXPECT_EQ(spiel.tonProtokoll, (std::vector<std::string>{"Musik 80", "Athmo 80"}));
  EXPECT_EQ(CHelfer::mLautstaerkeMusik, 80);
  EXPECT_NE(tukanKonfiguration(spiel).find("LAUTSTAERKEMUSIK 80"), std::string::npos);

  // Only a step to or from 0 switches; the sound spinner leaves the music alone.
  spiel.tonProtokoll.clear();
  // Goes from 1 to 0 and back to 1. Each step logs the switching first and then the volume, and no
  // entry for music or ambience may appear.
  tukanSchritt(spiel, sound, false);
  tukanSchritt(spiel, sound, true);
  EXPECT_EQ(spiel.tonProtokoll, (std::vector<std::string>{"Sound aus", "Sound 0", "Sound an", "Sound 10"}));
  EXPECT_NE(tukanKonfiguration(spiel).find("LAUTSTAERKESOUND 10"), std::string::npos);

  // Music switched off elsewhere stays off while the volume moves between non-zero values.
  spiel.tonProtokoll.clear();
  // The spinner stands at 8 here, so one step down gives 70 without touching 0, and nothing may
  // switch the music on again.
  spiel.musik.zustand = false;
  tukanSchritt(spiel, musik, false);
  EXPECT_EQ(spiel.tonProtokoll, (std::vector<std::string>{"Musik 70", "Athmo 70"}));
  EXPECT_FALSE(spiel.musik.zustand);
}

TEST(TukanMenueTest, SchliessenGibtBefehleUndBilderZurueck)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  std::vector<IGrafikObjekt *> bilder;
  {
    CTukanMenue menue;
    CTukanMenueBeenden & beenden = *menue.getSeiteBeenden();
    ASSERT_NE(beenden.getBefehlSpielBeenden(), nullptr);
    ASSERT_NE(beenden.getBefehlZurueckZumMenue(), nullptr);
    // The pictures have to be collected while the menu is open, since closing it removes the views
    // that lead to them. The menu itself is in the list for its logo.
    for (CTView * seite :
         std::initializer_list<CTView *>{&menue, menue.getSeiteSpeichern(), menue.getSeiteOptionen(), &beenden})
      for (IGrafikObjekt * bild : tukanSeitenBilder(*seite))
        bilder.push_back(bild);
    // Logo; heading and icon of the save page; heading and two icons of the options and quit pages.
    EXPECT_EQ(bilder.size(), 9u);
  }
  EXPECT_EQ(spiel.fabrik->getAnzahlBefehle(), 0);
  // Exactly one return per picture: 0 would be a leak, 2 a picture handed back twice.
  for (IGrafikObjekt * bild : bilder)
    EXPECT_EQ(spiel.grafik.anzahlRecycle(bild), 1);
}

namespace
{
// A picture that is fully transparent in its left half.
class CHalbDurchsichtigesBild : public CGrafikObjekt
{
public:
  CHalbDurchsichtigesBild()
  {
    setGroesse(200, 100);
    setAusschnitt(CRechteck(0, 0, 200, 100));
  }
  bool hatGrafikAnDieserStelleDieFarbe(CIntvector2D punkt, std::uint32_t farbe) override
  {
    // Only colour 0 is ever found, and only for x from 0 to 99 of the 200 wide picture; the height
    // plays no part.
    return farbe == 0 && punkt.getX() < 100;
  }
};
} // namespace

// Goes from the bare picture to one with a child on top, then makes the child transparent and at
// last hides it. The point (40, 10) lies over the transparent half throughout, so only the child
// can change the answer there.
TEST(TukanAstTest, LaesstKlicksDurchDurchsichtigePunkteAusserUeberSichtbarenKindern)
{
  CAgentenTestSpiel spiel(CAgentenTestSpiel::EArt::OhneSzenario);
  CHalbDurchsichtigesBild bild; // outlives the branch, which only borrows it
  std::vector<std::string> protokoll;
  CTukanAst ast(CRechteck(600, 0, 100, 50), CIntvector2D(1, 1), "%Ingamemenue%blenden/minimap.png", 0, true);
  EXPECT_EQ(ast.getSollGroesse(), CIntvector2D(100, 50)) << "the size argument has no effect";
  ast.setGrafikObjekt(bild);
  // The view is half the picture's size: view x 40 is picture x 80 (transparent), view x 60 is 120.
  EXPECT_TRUE(ast.anDieserStelleDurchsichtig(CIntvector2D(40, 10)));
  EXPECT_FALSE(ast.anDieserStelleDurchsichtig(CIntvector2D(60, 10)));

  // Covers x 30 to 50 and y 0 to 20 of the branch: the point (40, 10) lies inside, (40, 30) below
  // it.
  auto * zeit = new CProtokollView("Zeit", CRechteck(30, 0, 20, 20), protokoll);
  ast.fuegeZu(zeit);
  EXPECT_FALSE(ast.anDieserStelleDurchsichtig(CIntvector2D(40, 10))) << "the opaque time display takes the click";
  EXPECT_TRUE(ast.anDieserStelleDurchsichtig(CIntvector2D(40, 30))) << "below the time display";
  zeit->durchsichtig = true;
  EXPECT_TRUE(ast.anDieserStelleDurchsichtig(CIntvector2D(40, 10)));
  // Made opaque again before hiding, so that the last check depends on visibility alone.
  zeit->durchsichtig = false;
  zeit->setSichtbar(false);
  EXPECT_TRUE(ast.anDieserStelleDurchsichtig(CIntvector2D(40, 10))) << "a hidden display does not count";
}
