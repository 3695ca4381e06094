// The status bar of a running game on the shipped data: its switches open the agent menus through
// the game state (the office builds them), and the neutral switch lights again when one of its menus
// is closed or replaced from elsewhere.

#include "app/CStatusLeiste.h"
#include "app/tests/SpielAnwendungTestHilfen.h"
#include "agents/office/CBuero.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/gamestate/CSpielMenueModus.h"

#include <string>
#include <vector>

namespace
{
struct SStatusLeisteTasten : KTasten
{
  static constexpr int slot1 = mcTC_AgentenSlot1, slot2 = mcTC_AgentenSlot2, slot3 = mcTC_AgentenSlot3;
  static constexpr int slot4 = mcTC_AgentenSlot4, slot5 = mcTC_AgentenSlot5, tukan = mcTC_Tukan;
  static constexpr int esc = mcTC_ESC;
};

class StatusLeisteTest : public CSpielAnwendungTestBasis
{
protected:
  CStatusLeiste & leiste() { return *oberflaeche().getStatusLeiste(); }
  // The name of the lit switch: "D", "1" .. "5", "T"; "-" when none is lit.
  std::string lichtAn()
  {
    CStatusLeiste & l = leiste();
    std::string an;
    if (l.getSchalterSlotD()->getSchaltZustand())
      an += "D";
    for (int i = 1; i <= 5; ++i)
      if (l.getSchalterSlot(i)->getSchaltZustand())
        an += std::to_string(i);
    if (l.getSchalterTukan()->getSchaltZustand())
      an += "T";
    return an.empty() ? "-" : an;
  }
};
} // namespace

TEST_F(StatusLeisteTest, SpielBeginntMitSiegMenueUndNeutralemSchalter)
{
  ASSERT_TRUE(gestartet);
  ASSERT_NE(oberflaeche().getStatusLeiste(), nullptr);
  EXPECT_EQ(leiste().getSteuerung()->getAnzahlElemente(), 7);
  EXPECT_EQ(leiste().getGrafikVerzeichnis(), "%Ingamemenue%statusleiste/");
  // The victory menu opened by the surface is one of the bar's, yet it lights nothing of the bar.
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Sieg);
  EXPECT_EQ(lichtAn(), "D");
  EXPECT_TRUE(leiste().istSichtbar());
}

TEST_F(StatusLeisteTest, JederSchalterOeffnetSeinMenueUndBleibtAn)
{
  ASSERT_TRUE(gestartet);
  using T = SStatusLeisteTasten;
  struct SFall
  {
    int taste;
    TMenue menue;
    const char * licht;
  };
  const SFall faelle[] = {
    {T::slot1, MENUE_Manager, "1"},  {T::slot2, MENUE_Reiseleiter, "2"}, {T::slot3, MENUE_Architekt, "3"},
    {T::slot4, MENUE_AngestelltenUebersicht, "4"}, {T::slot5, MENUE_Sieg, "5"}, {T::tukan, MENUE_Tukan, "T"},
  };
  // Each switch replaces the menu the one before opened: the closing report does not reach the neutral
  // switch, so the new switch stays lit.
  for (const SFall & fall : faelle)
  {
    taste(fall.taste);
    EXPECT_EQ(zustand().getOffenesMenue(), fall.menue) << fall.licht;
    EXPECT_EQ(lichtAn(), fall.licht);
  }
}

TEST_F(StatusLeisteTest, DieSchalterMachenDieMenuesDesBuerosErreichbar)
{
  ASSERT_TRUE(gestartet);
  CBuero & buero = *oberflaeche().getBuero();
  taste(SStatusLeisteTasten::slot4);
  EXPECT_NE(buero.getAngestelltenUebersichtMenue(), nullptr);
  taste(SStatusLeisteTasten::slot3);
  EXPECT_EQ(buero.getAngestelltenUebersichtMenue(), nullptr);
  EXPECT_NE(buero.getArchitektenMenue(), nullptr);
  taste(SStatusLeisteTasten::slot1);
  EXPECT_EQ(buero.getArchitektenMenue(), nullptr);
  EXPECT_NE(buero.getManagerMenue(), nullptr);
  taste(SStatusLeisteTasten::tukan);
  EXPECT_NE(buero.getTukanMenue(), nullptr);
}

TEST_F(StatusLeisteTest, NeutralerSchalterLeuchtetWennEinMenueAndersGeschlossenWird)
{
  ASSERT_TRUE(gestartet);
  // Escape closes the manager menu (no tool active): the neutral switch lights.
  taste(SStatusLeisteTasten::slot1);
  ASSERT_EQ(lichtAn(), "1");
  zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
  taste(SStatusLeisteTasten::esc);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein);
  EXPECT_EQ(lichtAn(), "D");

  // A guest window replacing the architect's menu: the neutral switch lights.
  taste(SStatusLeisteTasten::slot3);
  ASSERT_EQ(lichtAn(), "3");
  zustand().oeffneMenue(MENUE_UrlauberInfo);
  EXPECT_EQ(lichtAn(), "D");

  // The toucan menu opened by escape does not light the toucan; closing it leaves the neutral lit.
  zustand().schliesseOffenesMenue();
  taste(SStatusLeisteTasten::esc);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Tukan);
  EXPECT_EQ(lichtAn(), "D");
  taste(SStatusLeisteTasten::esc);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein);
  EXPECT_EQ(lichtAn(), "D");

  // A menu of none of the switches (a building window) replacing a menu of none: nothing changes.
  taste(SStatusLeisteTasten::slot4);
  zustand().oeffneMenue(MENUE_GebaeudeInfo);
  EXPECT_EQ(lichtAn(), "D");
  zustand().oeffneMenue(MENUE_Kein);
  EXPECT_EQ(lichtAn(), "D");
}

TEST_F(StatusLeisteTest, DerLeuchtendeSchalterOeffnetNichtsNeu)
{
  ASSERT_TRUE(gestartet);
  taste(SStatusLeisteTasten::slot3);
  CBuero & buero = *oberflaeche().getBuero();
  const CArchitektenMenue * menue = buero.getArchitektenMenue();
  ASSERT_NE(menue, nullptr);
  // Pressed again it stays on and fires nothing: the same menu stays open, not built anew.
  taste(SStatusLeisteTasten::slot3);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Architekt);
  EXPECT_EQ(buero.getArchitektenMenue(), menue);
  EXPECT_EQ(lichtAn(), "3");
}
