/*
 * Drives the start menu's two buttons by mouse and key on the layout the game ships with. The
 * layout is copied into the test's data root and the rectangle directory reset before the menu is
 * built, because the menu takes its placement from there. Results are read from the menu's command
 * counter and from the program-wide end flag.
 */
#include "app/CStartKnopfMenue.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/views/CPavrinManager.h"

#include <fstream>
#include <sstream>

namespace
{
struct SStartTasten : KTasten
{
  static constexpr int einzelspieler = mcTC_StartScreen_FreiesSpiel, beenden = mcTC_StartScreen_Beenden;
};

class CStartKnopfMenueTest : public CKnopfTestBasis
{
};
} // namespace

// The start view's buttons on the shipped layout: placed inside the menu, one command per click or key.
TEST_F(CStartKnopfMenueTest, KnoepfeAusDenMitgeliefertenAusmassenArbeiten)
{
  // A source file that cannot be opened raises no error here and only yields an empty copy; the
  // size check further down stops the test if no rectangles were loaded.
  std::ifstream datei(std::string(FERIANT_QUELLVERZEICHNIS) + "/data/global/data/config/vorgaben/Ausmasse_Auto.cfg");
  std::stringstream inhalt;
  inhalt << datei.rdbuf();
  u.wurzel().schreibe("benutzer/config/Ausmasse_Auto.cfg", inhalt.str());
  CRechteckeVerzeichnis::zuruecksetzen();
  ASSERT_GT(CRechteckeVerzeichnis().size(), 0);
  CPavrinManager::setSpielZuende(false);

  auto * menue = new CStartKnopfMenue(CIntvector2D(800, 600));
  wurzel().fuegeZu(menue);
  std::vector<CMenueBefehlEreignisAusloesen *> knoepfe;
  for (IUnterView * kind : menue->getUnterViewListe())
    if (auto * knopf = dynamic_cast<CMenueBefehlEreignisAusloesen *>(kind))
      knoepfe.push_back(knopf);
  // The order matters below: index 0 is taken as the single-player button and index 1 as the one
  // that ends the program.
  ASSERT_EQ(knoepfe.size(), 2u);
  for (CMenueBefehlEreignisAusloesen * knopf : knoepfe)
  {
    const CRechteck & r = knopf->getViewRechteck();
    EXPECT_GT(r.getBreite(), 0);
    EXPECT_GT(r.getHoehe(), 0);
    EXPECT_LE(r.getPositionX() + r.getBreite(), menue->getBreite());
    EXPECT_LE(r.getPositionY() + r.getHoehe(), menue->getHoehe());
  }
  // Clicking "Einzelspieler" answers once per click; its key works the same way.
  CKnopf & einzel = *knoepfe[0]->getKnopf();
  klick(einzel, true);
  klick(einzel, false);
  // The key is held for one pass and gone in the next, which makes one tap. Click and tap add one
  // command each, hence 2; counting releases as well would give 4.
  tastatur.gehalten = {SStartTasten::einzelspieler};
  taste(*menue);
  tastatur.gehalten.clear();
  taste(*menue);
  EXPECT_EQ(menue->getAnzahlEinzelspielerBefehle(), 2);
  EXPECT_FALSE(CPavrinManager::getSpielZuende());
  // "Beenden" asks the program to end.
  CKnopf & ende = *knoepfe[1]->getKnopf();
  klick(ende, true);
  klick(ende, false);
  EXPECT_TRUE(CPavrinManager::getSpielZuende());
  // The flag is static and would stay set for later tests in the same process.
  CPavrinManager::setSpielZuende(false);
}
