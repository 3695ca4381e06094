/*
 * Drives a scroll decorator through its buttons, a key and presses on its track, and checks the
 * offset, the slider and the positions that reach the content. The fixture wraps content of a
 * chosen height in a window 200 wide with a bar of 20 and hangs it into the root view. Mouse input
 * enters through verteileMausEingabe as in the program, so the translation and the choice between
 * bar and content are tested along the way.
 */
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/decorators/CRahmenDekorierer.h"
#include "gui/framework/decorators/CScrollDekorierer.h"

namespace
{
struct SScrollTasten : KTasten
{
  static constexpr int runter = mcTC_Scrollbalken_Runter;
};

// Content that writes down where the mouse reached it.
class CScrollInhalt : public CTView
{
public:
  CScrollInhalt(int hoehe, std::vector<CIntvector2D> & orte)
    : CTView(CViewRechteck(CRechteck(0, 0, 200, hoehe))), mOrte(orte)
  {
  }

private:
  // Stores the position as it arrives, after the decorator has taken the scroll offset out of it.
  void verarbeiteMausEingabe(CMausZustand * maus) override { mOrte.push_back(maus->getRelativeMausPosition()); }
  std::vector<CIntvector2D> & mOrte;
};

class CScrollDekoriererTest : public CKnopfTestBasis
{
protected:
  // The content is wrapped before the decorator joins the root. The tree holds both, and the tests
  // work with the returned reference.
  CScrollDekorierer & scroll(int inhaltHoehe, int fensterHoehe = 200)
  {
    auto * inhalt = new CScrollInhalt(inhaltHoehe, orte);
    auto * s = new CScrollDekorierer(*inhalt, CRechteck(0, 0, 200, fensterHoehe), 20);
    s->fuegeZu(inhalt);
    wurzel().fuegeZu(s);
    return *s;
  }
  // x and y are relative to the decorator, because the relative position is set by hand.
  void maus(CScrollDekorierer & s, int x, int y, bool links)
  {
    CMausZustand m = CKnopfTestBasis::maus(nullptr, links, links);
    m.setRelativeMausPosition(CIntvector2D(x, y));
    s.verteileMausEingabe(&m);
  }
  // A press and its release together make one step, as the decorator reacts to the press alone.
  void knopf(CKnopf & k)
  {
    klick(k, true);
    klick(k, false);
  }
  int schieber(CScrollDekorierer & s) { return s.getSchieberRahmen()->getScrollVerschiebung().getY(); }

  std::vector<CIntvector2D> orte;
};
} // namespace

TEST_F(CScrollDekoriererTest, KnoepfeSchiebenUmDenSchrittUndBleibenInDenGrenzen)
{
  CScrollDekorierer & s = scroll(500);
  EXPECT_FALSE(s.anDieserStelleDurchsichtig(CIntvector2D(5, 5)));
  // Track 160 high at (180, 20); the slider 18 high travels 140 pixels.
  EXPECT_EQ(static_cast<const CRechteck &>(s.getLeiste()->getViewRechteck()), CRechteck(0, 0, 20, 160));
  EXPECT_EQ(s.getSchieberRahmen()->getHoehe(), 18);
  // Three steps of 3 pixels each give -9.
  for (int i = 0; i < 3; ++i)
    knopf(*s.getKnopfRunter());
  EXPECT_EQ(s.getVerschiebung(), -9);
  EXPECT_EQ(s.getDekorierteView().getScrollVerschiebung(), CIntvector2D(0, -9));
  EXPECT_EQ(schieber(s), 9 * 140 / 300);
  // The fourth press finds the offset already at 0 and must not push it above.
  for (int i = 0; i < 4; ++i)
    knopf(*s.getKnopfHoch());
  EXPECT_EQ(s.getVerschiebung(), 0);
  EXPECT_EQ(schieber(s), 0);
  // The keys step too.
  tastatur.gehalten = {SScrollTasten::runter};
  // The held key makes one step of 3; the second call, with the key up, must not add another.
  taste(s);
  tastatur.gehalten.clear();
  taste(s);
  EXPECT_EQ(s.getVerschiebung(), -3);
}

TEST_F(CScrollDekoriererTest, ZiehenAufDerLeisteUndKlicksAufDenInhalt)
{
  CScrollDekorierer & s = scroll(500);
  // b = 20, H = 200: y = 30 gives 0, y = 170 gives -300; beyond stays clamped.
  struct SFall
  {
    int y;
    int verschiebung;
  };
  // The offset is -((y - 30) * 300) / 140. y = 179 would give -319 and y = 21 would give 19, and
  // both are clamped. The case y = 100 comes last because the checks below start from its -150.
  for (SFall f : {SFall{30, 0}, SFall{170, -300}, SFall{179, -300}, SFall{21, 0}, SFall{100, -150}})
  {
    maus(s, 190, f.y, true);
    EXPECT_EQ(s.getVerschiebung(), f.verschiebung) << f.y;
  }
  EXPECT_EQ(schieber(s), 150 * 140 / 300);
  // Without the left button the track does nothing.
  maus(s, 190, 170, false);
  // A press at this height would have given -300.
  EXPECT_EQ(s.getVerschiebung(), -150);
  // Over the content (also at the bar's first column) a click reaches it in unscrolled coordinates.
  maus(s, 190, 100, true);
  maus(s, 190, 140, true); // -((140 - 30) * 300) / 140 = -235
  EXPECT_EQ(s.getVerschiebung(), -235);
  maus(s, 190, 136, true); // -((136 - 30) * 300) / 140 = -227
  const int n = s.getVerschiebung();
  EXPECT_EQ(n, -227);
  orte.clear();
  maus(s, 10, 15, false);
  // The bar begins to the right of column 200 - 20 = 180, so this column still belongs to the
  // content.
  maus(s, 180, 15, false);
  EXPECT_EQ(orte, (std::vector<CIntvector2D>{{10, 15 - n}, {180, 15 - n}}));
}

TEST_F(CScrollDekoriererTest, NichtsZuSchiebenUndKeinePlatzFuerDieLeiste)
{
  CScrollDekorierer & kurz = scroll(100);
  // Content of 100 in a window of 200 has a maximum of 0, which holds both the step and the track
  // press at 0.
  knopf(*kurz.getKnopfRunter());
  maus(kurz, 190, 150, true);
  EXPECT_EQ(kurz.getVerschiebung(), 0);
  EXPECT_EQ(schieber(kurz), 0);
  // A window of three bar widths has no track to drag on: the press changes nothing.
  CScrollDekorierer & flach = scroll(500, 60);
  // 60 - 3 * 20 leaves a track length of 0, which would be the divisor; the press is passed on
  // instead.
  maus(flach, 190, 30, true);
  EXPECT_EQ(flach.getVerschiebung(), 0);
  knopf(*flach.getKnopfRunter());
  // The buttons do not need the track, and the content can still move by 500 - 60 = 440.
  EXPECT_EQ(flach.getVerschiebung(), -3);
}
