#include "app/CStartSteuerelemente.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CSpinButton.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/decorators/CScrollDekorierer.h"
#include "gui/framework/views/CTextFeld.h"

#include <fstream>
#include <sstream>

namespace
{
struct SPanelTasten : KTasten
{
  static constexpr int A = mcTC_A, b = mcTC_b, enter = mcTC_Enter;
};

class CStartSteuerelementeTest : public CKnopfTestBasis
{
protected:
  CStartSteuerelementeTest()
  {
    std::ifstream datei(std::string(FERIANT_QUELLVERZEICHNIS) + "/data/global/data/config/vorgaben/Ausmasse_Auto.cfg");
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    u.wurzel().schreibe("benutzer/config/Ausmasse_Auto.cfg", inhalt.str());
    CRechteckeVerzeichnis::zuruecksetzen();
  }
};
} // namespace

// The start view's panel on the shipped layout: a name is typed, the spinner steps, the list scrolls
// and a chosen entry is shown.
TEST_F(CStartSteuerelementeTest, NameTempoUndGescrollteListeArbeiten)
{
  auto * panel = new CStartSteuerelemente(CIntvector2D(1024, 768));
  wurzel().fuegeZu(panel);
  CTastaturEingabeFeld & name = panel->getNamensFeld();
  EXPECT_EQ(name.getEingabeText(), L"Spieler");
  EXPECT_EQ(name.getMaximaleLaenge(), 32);
  name.bekommeDenFokus();
  for (int t : {SPanelTasten::A, SPanelTasten::b})
  {
    tastatur.gerade = {t};
    exklusiv(*panel);
  }
  tastatur.gerade.clear();
  tastatur.losgelassen = {SPanelTasten::enter};
  exklusiv(*panel);
  tastatur.losgelassen.clear();
  EXPECT_EQ(name.getText(), L"SpielerAb");
  EXPECT_FALSE(name.hatDenFokus());

  CSpinButton & tempo = panel->getTempo();
  EXPECT_EQ(tempo.getWert(), 2);
  for (int i = 0; i < 3; ++i)
  {
    klick(*tempo.getKnopfHoch(), true);
    klick(*tempo.getKnopfHoch(), false);
  }
  EXPECT_EQ(tempo.getWert(), 3);

  // Twelve entries in a window of five: the list scrolls by whole entries and stops at its end.
  CScrollDekorierer & scroll = panel->getScroll();
  EXPECT_GT(panel->getListe().getHoehe(), scroll.getHoehe());
  const int zeile = panel->getListe().getGroesseDerElemente().getY();
  klick(*scroll.getKnopfRunter(), true);
  klick(*scroll.getKnopfRunter(), false);
  EXPECT_EQ(scroll.getVerschiebung(), -zeile);
  for (int i = 0; i < 20; ++i)
  {
    klick(*scroll.getKnopfRunter(), true);
    klick(*scroll.getKnopfRunter(), false);
  }
  EXPECT_EQ(scroll.getVerschiebung(), scroll.getHoehe() - panel->getListe().getHoehe());
  // A press on the third visible row chooses the entry under it.
  CMausZustand m = maus(nullptr, true, true);
  m.setRelativeMausPosition(CIntvector2D(10, 2 * zeile + zeile / 2));
  scroll.verteileMausEingabe(&m);
  ASSERT_NE(panel->getListe().getGewaehlteZeile(), nullptr);
  EXPECT_EQ(panel->getAuswahlText().getText(), L"Gew\u00e4hlt: Eintrag 10");
}
