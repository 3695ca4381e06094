// The tooltip, the loading screen and a statistics chart laid out from the shipped layout file and
// worded from the shipped dictionary (both read from data/ in place, nothing written there), on the
// recording engine's 800 x 600 screen; and the shipped sound list names every spoken warning.

#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "gui/framework/audio/CAudioMeldungsGenerator.h"
#include "gui/framework/controls/CToolTip.h"
#include "gui/framework/menus/AStatistikViewProzent.h"
#include "gui/framework/menus/CLadeBildschirm.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/framework/views/CTextFeld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
// Opens the protected constructor of the percentage chart, so that a test can create one directly.
class CDatenStatistikView : public AStatistikViewProzent
{
public:
  explicit CDatenStatistikView(const CRechteck & r) : AStatistikViewProzent(CViewRechteck(r)) {}
};

class CDatenHauptView : public AHauptView
{
};

// True when the inner rectangle has an extent and crosses no edge of the outer one; shared edges
// are allowed. A rectangle without width or height lies in nothing, so an element laid out to no
// size fails the check too.
bool liegtIn(const CRechteck & innen, const CRechteck & aussen)
{
  return innen.getBreite() > 0 && innen.getHoehe() > 0 && innen.getPositionX() >= aussen.getPositionX() &&
         innen.getPositionY() >= aussen.getPositionY() && innen.getRechts() <= aussen.getRechts() &&
         innen.getUnten() <= aussen.getUnten();
}

// Prepares a user folder with the shipped layout and dictionary for each test. The constructor
// body relies on both the defaults path and the test environment; as members they are ready before
// it runs.
class GUIFensterDatenTest : public ::testing::Test
{
protected:
  GUIFensterDatenTest()
  {
    // The shipped defaults as the program's first start copies them into the user's folder.
    const std::filesystem::path benutzer = umgebung.wurzel().pfad() / "benutzer/config";
    // Needed before the copying, as copy_file does not create folders. A failed copy throws and so
    // fails the test at its setup.
    std::filesystem::create_directories(benutzer);
    for (const char * datei : {"Ausmasse_Auto.cfg", "TexteDeutsch_code_auto.txt", "TexteDeutsch_uni_auto.txt"})
      std::filesystem::copy_file(vorgaben / datei, benutzer / datei);
    // Constructed only for its effect: the object ends with this block, while the tests look words
    // up later through CUText without being handed it.
    const CUebersetzer woerterbuch("TexteDeutsch");
  }
  // The loading screen is static and would outlast the test. Deleted here, it goes while the
  // environment with its manager still exists, because members are destroyed after the
  // destructor's body.
  ~GUIFensterDatenTest() override { CLadeBildschirm::loescheLadeSchirm(); }

  const std::filesystem::path vorgaben =
    std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data/config/vorgaben";
  CPavrinTestUmgebung umgebung;
  const CRechteck bildschirm{0, 0, 800, 600};
};
} // namespace

TEST_F(GUIFensterDatenTest, FensterLiegenAufDemBildschirm)
{
  CDatenHauptView haupt;
  haupt.setToolTip("");
  auto * tip = new CToolTip(CViewRechteck("ToolTip", CIntvector2D(800, 600)));
  umgebung.manager->getGUIFabrik()->dekoriereRealARGB(tip, CFloatVektor2D(1.0f, 1.0f));
  haupt.fuegeZu(tip);
  EXPECT_TRUE(liegtIn(tip->getViewRechteck(), bildschirm));
  // The text field's offset counts from the tooltip's own corner, so it is compared with a
  // rectangle of the tooltip's size at 0, 0 and not with the screen.
  const CRechteck text(tip->getTextVersatz(), tip->getTextFeld().getGroesse());
  EXPECT_TRUE(liegtIn(text, CRechteck(CIntvector2D(0, 0), tip->getGroesse())));

  // A view named after a warning shows the warning's German text in the tooltip.
  auto * ansicht = new CTView(CViewRechteck(CRechteck(0, 0, 800, 400)));
  ansicht->setToolTip(CAudioMeldungsGenerator::mcKonfliktEntstanden);
  haupt.fuegeZu(ansicht);
  CMausZustand maus;
  // The point 100, 100 lies inside the 800 x 400 view, so passing the mouse on brings that view's
  // text into the tooltip.
  maus.setRelativeMausPosition(CIntvector2D(100, 100));
  haupt.verteileMausEingabe(&maus);
  EXPECT_EQ(tip->getTextFeld().getText(), CUText(CAudioMeldungsGenerator::mcKonfliktEntstanden).getText());
  // The comparison above would also hold if the dictionary had no entry and both sides showed the
  // bare key; this one rules that out.
  EXPECT_NE(tip->getTextFeld().getText(), CWText(std::string(CAudioMeldungsGenerator::mcKonfliktEntstanden)).getText());

  // The loading screen's two texts lie on the screen, one below the other.
  CLadeBildschirm::zeigeLadeSchirm(CUText("Initialisierung des SpielZustands").getText());
  CLadeBildschirm * schirm = CLadeBildschirm::getLadeSchirm();
  // An assertion, not an expectation: the lines below use the pointer, so the test must end here
  // if it is null.
  ASSERT_NE(schirm, nullptr);
  const CRechteck info = schirm->getInfoText()->getViewRechteck();
  // The screen offers no access to this field, so its rectangle is worked out again from the same
  // key and the same 800 x 600 size.
  const CRechteck warten = CViewRechteck("LadeSchirm_BitteWarten", CIntvector2D(800, 600));
  EXPECT_TRUE(liegtIn(info, bildschirm));
  EXPECT_TRUE(liegtIn(warten, bildschirm));
  EXPECT_LT(warten.getUnten(), info.getPositionY());
  EXPECT_EQ(schirm->getInfoText()->getText(), L"Der Spielzustand wird vorbereitet");

  // A chart's groups stand side by side, each with its label below it and the scale labels to the left.
  CDatenStatistikView chart(CRechteck(0, 0, 400, 200));
  // The chart stands at 0, 0, so its children's rectangles can be compared with this one without
  // shifting them.
  const CRechteck flaeche(0, 0, 400, 200);
  const std::vector<CRechteck> gruppen = {chart.getGruppe1()->getViewRechteck(),
                                          chart.getGruppe2()->getViewRechteck(),
                                          chart.getGruppe3()->getViewRechteck()};
  const std::vector<CRechteck> beschriftungen = {chart.getGruppe1TextFeld()->getViewRechteck(),
                                                 chart.getGruppe2TextFeld()->getViewRechteck(),
                                                 chart.getGruppe3TextFeld()->getViewRechteck()};
  for (std::size_t i = 0; i < 3; ++i)
  {
    EXPECT_TRUE(liegtIn(gruppen[i], flaeche)) << i;
    EXPECT_TRUE(liegtIn(beschriftungen[i], flaeche)) << i;
    EXPECT_LT(gruppen[i].getUnten(), beschriftungen[i].getPositionY()) << i;
    EXPECT_LT(chart.getMaxWertTextFeld()->getViewRechteck().getRechts(), gruppen[i].getPositionX()) << i;
    // The first group has no left neighbour, and i - 1 would wrap around to a huge index.
    if (i > 0)
    {
      EXPECT_LT(gruppen[i - 1].getRechts(), gruppen[i].getPositionX()) << i;
    }
  }
}

TEST_F(GUIFensterDatenTest, TexteUndKlaengeSindMitgeliefert)
{
  // The keys must match byte for byte. The one with \xE4 is split into two literals because the
  // following "c" is itself a hexadecimal digit and would be read as part of the escape.
  const std::vector<std::string> schluessel = {"bitte warten ...",
                                               "InfoText",
                                               "Initialisierung des SpielZustands",
                                               "Initialisierung des Norvelts",
                                               "Initialisierung des Pavrins",
                                               "Animationsmanager erstellen",
                                               "Spieloberfl\xE4" "che erstellen",
                                               CAudioMeldungsGenerator::mcKonfliktEntstanden,
                                               CAudioMeldungsGenerator::mcKonfliktAufgeloest};
  // CUText looks the key up and CWText only converts it, so equal results mean that no translation
  // was found.
  for (const std::string & s : schluessel)
    EXPECT_NE(CUText(s).getText(), CWText(s).getText()) << s << " has no entry";
  // This entry reads the same as its key, so the inequality used above cannot test it; the exact
  // text is compared instead.
  EXPECT_EQ(CUText(". Woche").getText(), L". Woche");
  // The groups of guest types that a building's balance page names, each by a word, not its label.
  std::ifstream metaTypen(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data/UrlauberMetaTypen.dat");
  std::string name, rest;
  int gruppen = 0;
  // Takes the first word of a line as the name and the remainder as rest. Only a line with a brace
  // after the name counts: "Name {" is a group, while a line holding just "{" puts the brace into
  // name, leaves rest empty and is passed over.
  while (metaTypen >> name && std::getline(metaTypen, rest))
    if (rest.find('{') != std::string::npos)
    {
      ++gruppen;
      EXPECT_NE(CUText(name).getText(), CWText(name).getText()) << name << " has no entry";
    }
  // If the file could not be opened, the loop would run no round and check nothing; the count
  // turns that into a failure.
  EXPECT_GT(gruppen, 0) << "the shipped groups were read";

  std::ifstream ein(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data/welt/soundliste_global.cfg");
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration. An unreadable file gives an empty text, in which the searches below find nothing
  // and fail.
  const std::string liste((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  // Searching for the name together with " = " asks for an assignment, so a longer name that
  // merely begins with this one does not count.
  for (const char * name : {CAudioMeldungsGenerator::mcKonfliktEntstanden, CAudioMeldungsGenerator::mcKonfliktAufgeloest,
                            CAudioMeldungsGenerator::mcKonfliktBau})
    EXPECT_NE(liste.find(std::string(name) + " = "), std::string::npos) << name;
}
