/*
 * Checks how a list box lays out its rows in a grid and how a left press selects one. Rows are
 * built from the box's element size, handed to the box and then pressed directly; the box answers
 * by calling the selection methods of the old and the new row, which write "-name" and "+name"
 * into the shared protokoll, and by firing its own event with the chosen row.
 */
#include "gui/framework/controls/CListBox.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"

namespace
{
// A row that writes its selection changes into the shared record.
class CTestZeile : public CListBoxZeile
{
public:
  CTestZeile(CListBox & box, std::string name, std::vector<std::string> & protokoll)
    : CListBoxZeile(box, rechteck(box)), mName(std::move(name)), mProtokoll(protokoll)
  {
  }
  void wennNichtMehrSelektiert() override { mProtokoll.push_back("-" + mName); }
  void wennSelektiert() override { mProtokoll.push_back("+" + mName); }

private:
  // The base class is constructed from this reference before the row's own members exist, so the
  // function is static and the rectangle has static storage. It is assigned anew on each call, so
  // a box with another element size gets its own values.
  static CRechteck & rechteck(CListBox & box)
  {
    static CRechteck r;
    r = CRechteck(CIntvector2D(0, 0), box.getGroesseDerElemente());
    return r;
  }

  std::string mName;
  std::vector<std::string> & mProtokoll;
};

class CListBoxTest : public CKnopfTestBasis
{
protected:
  void druecke(CListBoxZeile & zeile, bool links, bool rechts = false)
  {
    CMausZustand m = maus(&zeile, links, links);
    m.setRechts(rechts);
    m.setRechtsGeradeGeaendert(rechts);
    zeile.verteileMausEingabe(&m);
  }
};
} // namespace

TEST_F(CListBoxTest, ZeilenFuellenDasRasterUndDieBoxWaechst)
{
  auto * box = new CListBox(CIntvector2D(10, 10), 101, 60, CIntvector2D(3, 2));
  wurzel().fuegeZu(box);
  // 101 / 3 = 33.67: rows 34 wide, placed 33 apart; 60 / 2 = 30 high.
  EXPECT_EQ(box->getGroesseDerElemente(), CIntvector2D(34, 30));
  EXPECT_EQ(box->getHoehe(), 0);
  std::vector<CTestZeile *> zeilen;
  const std::vector<CIntvector2D> orte = {{0, 0}, {33, 0}, {66, 0}, {0, 30}};
  // The height grows only when a row opens a new line: the fourth wraps to (0, 30) and takes the
  // box from 30 to 60.
  const std::vector<int> hoehen = {30, 30, 30, 60};
  for (std::size_t i = 0; i < orte.size(); ++i)
  {
    zeilen.push_back(new CTestZeile(*box, std::to_string(i), protokoll));
    box->fuegeZeileHinzu(zeilen.back());
    // The row sits at (0, 0) in its frame; the frame stands where the row was placed.
    EXPECT_EQ(box->getUnterViewListe().back()->getPosition(), orte[i]) << i;
    EXPECT_EQ(box->getHoehe(), hoehen[i]) << i;
  }
  EXPECT_EQ(box->getRaster(), CIntvector2D(3, 2));
}

TEST_F(CListBoxTest, LinkerDruckWaehltEineZeile)
{
  auto * box = new CListBox(CIntvector2D(0, 0), 90, 60, CIntvector2D(3, 2));
  wurzel().fuegeZu(box);
  auto * a = new CTestZeile(*box, "a", protokoll);
  auto * b = new CTestZeile(*box, "b", protokoll);
  box->fuegeZeileHinzu(a);
  box->fuegeZeileHinzu(b);
  std::vector<const CListBoxZeile *> gewaehlt;
  struct SZeuge
  {
    std::vector<const CListBoxZeile *> & ziel;
    void wenn(const CListBoxZeile & z) { ziel.push_back(&z); }
  } zeuge{gewaehlt};
  CEreignisBehandler1<SZeuge, const CListBoxZeile &> behandler(&zeuge, &SZeuge::wenn);
  box->getAenderungGewaehlteListBoxZeile().anmelden(&behandler);
  // Right presses and states without a left press select nothing.
  druecke(*a, false, true);
  druecke(*a, false);
  EXPECT_TRUE(protokoll.empty());
  EXPECT_EQ(box->getGewaehlteZeile(), nullptr);
  druecke(*a, true);
  druecke(*b, true);
  // Pressing the selected row again is no empty step: it is deselected, selected and reported once
  // more.
  druecke(*b, true);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"+a", "-a", "+b", "-b", "+b"}));
  EXPECT_EQ(gewaehlt, (std::vector<const CListBoxZeile *>{a, b, b}));
  EXPECT_EQ(box->getGewaehlteZeile(), b);
  // The handler is a local of this test while the box lives on in the root view, so it has to be
  // signed off first.
  box->getAenderungGewaehlteListBoxZeile().abmelden(&behandler);
}
