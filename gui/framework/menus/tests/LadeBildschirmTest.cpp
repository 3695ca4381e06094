// The loading screen on the recording engine: built once and reused, drawn and presented on every
// call with the new step text, and removed on request.

#include "foundation/CRechteckeVerzeichnis.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/menus/CLadeBildschirm.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/framework/views/CTextFeld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class LadeBildschirmTest : public ::testing::Test
{
protected:
  // The rectangles are percentages of the screen: InfoText's 60 and 10 percent of a 600-pixel
  // height give the y of 360 and height of 60 that the first test expects.
  LadeBildschirmTest()
  {
    CRechteckeVerzeichnis layout;
    layout.setRechteck("SpielAnsicht", CFloatRechteck(0.0f, 0.0f, 100.0f, 100.0f));
    layout.setRechteck("LadeSchirm_BitteWarten", CFloatRechteck(0.0f, 40.0f, 100.0f, 10.0f));
    layout.setRechteck("LadeSchirm_InfoText", CFloatRechteck(0.0f, 60.0f, 100.0f, 10.0f));
  }
  // The destructor body runs before the member umgebung is destroyed, so the screen is deleted
  // while the recording engine it drew on still exists. It also leaves no screen behind for the
  // next test, whose first check expects none.
  ~LadeBildschirmTest() override { CLadeBildschirm::loescheLadeSchirm(); }

  // Matches on a part of the name, so the directory in front of the picture does not matter. The
  // count covers everything loaded since the fixture was built.
  long anzahlBilderGeladen() const
  {
    const auto & d = umgebung.grafik.geladeneDateien;
    return std::count_if(d.begin(), d.end(),
                         [](const std::string & n) { return n.find("bitte_warten.png") != std::string::npos; });
  }
  // The texts the last frame wrote, in drawing order, without the measurements in colour 0.
  std::vector<std::wstring> texte(std::size_t ab) const
  {
    // ab is an index into the recorded calls: a caller notes the list's size before a new frame
    // and passes it here to leave out the earlier frames.
    std::vector<std::wstring> t;
    for (std::size_t i = ab; i < umgebung.grafik.aufrufe.size(); ++i)
      if (umgebung.grafik.aufrufe[i].art == SZeichenAufruf::EArt::Text)
        t.push_back(umgebung.grafik.aufrufe[i].text);
    return t;
  }

  CPavrinTestUmgebung umgebung;
};
} // namespace

TEST_F(LadeBildschirmTest, ZweiAufrufeBauenEinmalUndZeigenZweimal)
{
  EXPECT_EQ(CLadeBildschirm::getLadeSchirm(), nullptr);
  CLadeBildschirm::zeigeLadeSchirm(L"Schritt 1");
  CLadeBildschirm * schirm = CLadeBildschirm::getLadeSchirm();
  ASSERT_NE(schirm, nullptr);
  EXPECT_EQ(umgebung.grafik.anzahlRefresh, 1);
  EXPECT_EQ(texte(0), (std::vector<std::wstring>{L"bitte warten ...", L"Schritt 1"}));
  const std::size_t nachErstem = umgebung.grafik.aufrufe.size();

  CLadeBildschirm::zeigeLadeSchirm(L"Schritt 2");
  // The same pointer and a single picture load together show that the second call reused the
  // screen.
  EXPECT_EQ(CLadeBildschirm::getLadeSchirm(), schirm);
  EXPECT_EQ(anzahlBilderGeladen(), 1);
  EXPECT_EQ(umgebung.grafik.anzahlRefresh, 2);
  const std::vector<std::wstring> zweiter = texte(nachErstem);
  // back() on an empty vector is undefined, so the test has to stop here if nothing was written.
  ASSERT_FALSE(zweiter.empty());
  EXPECT_EQ(zweiter.back(), L"Schritt 2");
  EXPECT_EQ(schirm->getInfoText()->getText(), L"Schritt 2");
  // Both texts and the picture view cover the full screen's width.
  EXPECT_EQ(schirm->getInfoText()->getViewRechteck(), CRechteck(0, 360, 800, 60));
}

TEST_F(LadeBildschirmTest, LoeschenUndNeuBauen)
{
  // Deleting with no screen built must do no harm.
  CLadeBildschirm::loescheLadeSchirm();
  EXPECT_EQ(CLadeBildschirm::getLadeSchirm(), nullptr);
  CLadeBildschirm::zeigeLadeSchirm(L"eins");
  auto * hintergrund =
    dynamic_cast<CHintergrundGrafikDekorierer *>(CLadeBildschirm::getLadeSchirm()->getUnterViewListe().front());
  ASSERT_NE(hintergrund, nullptr);
  // Fetched now, because after the deletion there is no screen left to ask for its picture.
  const IGrafikObjekt * bild = hintergrund->getHintergrundGrafikZeiger();
  CLadeBildschirm::loescheLadeSchirm();
  EXPECT_EQ(CLadeBildschirm::getLadeSchirm(), nullptr);
  EXPECT_EQ(umgebung.grafik.anzahlRecycle(bild), 1) << "the picture goes back with the screen";
  CLadeBildschirm::zeigeLadeSchirm(L"zwei");
  ASSERT_NE(CLadeBildschirm::getLadeSchirm(), nullptr);
  // The count runs over the whole test, so 2 means one load for each of the two screens built.
  EXPECT_EQ(anzahlBilderGeladen(), 2);
  EXPECT_EQ(CLadeBildschirm::getLadeSchirm()->getInfoText()->getText(), L"zwei");
}
