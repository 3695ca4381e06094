// The tutorial's pages as a player reads them: the instruction text of every section of every chapter,
// laid by the real engine into the hint panel of the running chapter, stands whole in its field at
// the window sizes a player plays in (a page cut short would leave him doing half of what it says).

#include "app/CSpieloberflaeche.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "app/tests/TextPassPruefer.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/windows/CTutorialIngameAnzeiger.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using TFall = std::tuple<int, int, int>; // chapter, window width and height

class TutorialTexteDisplayTest : public CSpielFensterDisplayTestBasis, public ::testing::WithParamInterface<TFall>
{
protected:
  TutorialTexteDisplayTest()
    : CSpielFensterDisplayTestBasis("TutorialTexte", mSzenarien[std::get<0>(GetParam()) - 1],
                                    std::get<1>(GetParam()), std::get<2>(GetParam()))
  {
  }

  // The text key of each section of the chapter's tutorial file, in file order: the first quoted
  // text of each block.
  static std::vector<std::string> abschnitte(int kapitel)
  {
    std::ifstream datei(std::string(FERIANT_QUELLVERZEICHNIS) + "/data/global/data/szenarien/tutorial_0" +
                        std::to_string(kapitel) + ".tut");
    const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::vector<std::string> schluessel;
    const std::regex block("\\{\\s*\"([^\"]*)\"");
    for (auto treffer = std::sregex_iterator(text.begin(), text.end(), block); treffer != std::sregex_iterator();
         ++treffer)
      schluessel.push_back((*treffer)[1].str());
    return schluessel;
  }

  static constexpr const char * mSzenarien[] = {"%Szenarien%tutorial_01.dat", "%Szenarien%tutorial_02.dat",
                                                "%Szenarien%tutorial_03.dat"};
};
} // namespace

TEST_P(TutorialTexteDisplayTest, JederAbschnittStehtGanzImFeld)
{
  CTutorialIngameAnzeiger * hinweise = anwendung->getSpieloberflaeche()->getTutorialIngameAnzeiger();
  ASSERT_NE(hinweise, nullptr) << "a tutorial chapter shows its hints";
  // The instruction field: the wrapped text field that shows the section's text.
  CTextFeld * feld = nullptr;
  for (IUnterView * kind : hinweise->getUnterViewListe())
    if (auto * text = dynamic_cast<CTextFeld *>(kind);
        text != nullptr && (text->getTextFormat() & textpass::cUmbruch) != 0 && text->getText() == hinweise->getText())
      feld = text;
  ASSERT_NE(feld, nullptr);
  // The size the panel writes in; a page too long for it would be written smaller to fit, harder to
  // read than the others, so every page must fit at this size.
  feld->setText(L"x");
  const std::uint32_t eigeneGroesse = feld->getSchriftGroesse();
  const std::vector<std::string> schluessel = abschnitte(std::get<0>(GetParam()));
  ASSERT_GE(schluessel.size(), 3u);
  for (const std::string & abschnitt : schluessel)
  {
    feld->setText(CUText(abschnitt).getText());
    std::vector<std::string> ueberlaeufe;
    textpass::pruefeFeld(*feld, textpass::SSichtbar{0, 0, feld->getBreite(), feld->getHoehe()}, ueberlaeufe);
    EXPECT_TRUE(ueberlaeufe.empty()) << abschnitt << ": " << (ueberlaeufe.empty() ? "" : ueberlaeufe.front());
    EXPECT_EQ(feld->getSchriftGroesse(), eigeneGroesse)
      << abschnitt << " fits only in smaller letters: " << feld->getHoeheDesDargestelltenTextes() << " of "
      << feld->getHoehe() << " pixels";
  }
}

INSTANTIATE_TEST_SUITE_P(KapitelUndFenster, TutorialTexteDisplayTest,
                         ::testing::Values(TFall{1, 800, 600}, TFall{2, 800, 600}, TFall{3, 800, 600},
                                           TFall{1, 1024, 768}, TFall{2, 1024, 768}, TFall{3, 1024, 768}),
                         [](const ::testing::TestParamInfo<TFall> & info) {
                           return "Kapitel" + std::to_string(std::get<0>(info.param)) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });
