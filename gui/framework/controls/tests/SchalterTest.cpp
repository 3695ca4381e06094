#include "gui/framework/controls/AAngestelltenBefehlMitKnopf.h"
#include "gui/framework/controls/AAngestelltenBefehlMitRadioSchalter.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"

namespace
{
class CSchalterTest : public CKnopfTestBasis
{
protected:
  CRadioGruppe & gruppe()
  {
    auto * g = new CRadioGruppe(CRechteck(0, 0, 200, 100), "leer.png", false);
    wurzel().fuegeZu(g);
    return *g;
  }
  CRadioSchalter * radio(CRadioGruppe & g, int taste = 0)
  {
    return new CRadioSchalter(&g, CViewRechteck(CRechteck(0, 0, 40, 20)), "normal.png", "an.png", taste, false);
  }
};

// A command that writes its name whenever it runs.
class CTestKnopfBefehl : public AAngestelltenBefehlMitKnopf
{
public:
  CTestKnopfBefehl(IView * mutter, std::vector<std::string> & protokoll, int taste)
    : AAngestelltenBefehlMitKnopf(nullptr, mutter), mProtokoll(protokoll)
  {
    CViewRechteck r(CRechteck(0, 0, 40, 40));
    erstelleKnopf(r, taste, "normal.png", "an.png");
  }
  void fuehreBefehlAus() override { mProtokoll.push_back("Knopf"); }

private:
  std::vector<std::string> & mProtokoll;
};

class CTestRadioBefehl : public AAngestelltenBefehlMitRadioSchalter
{
public:
  CTestRadioBefehl(CRadioGruppe * gruppe, std::vector<std::string> & protokoll, std::string name)
    : AAngestelltenBefehlMitRadioSchalter(nullptr, gruppe), mProtokoll(protokoll), mName(std::move(name))
  {
    CViewRechteck r(CRechteck(0, 0, 40, 40));
    erstelleRadioSchalter(r, 0, "normal.png", "an.png");
  }
  void fuehreBefehlAus() override { mProtokoll.push_back(mName); }

private:
  std::vector<std::string> & mProtokoll;
  std::string mName;
};
} // namespace

TEST_F(CSchalterTest, SchalterKipptBeiJedemKlickMitKlaengen)
{
  CViewRechteck r(CRechteck(0, 0, 40, 20));
  auto * s = new CSchalter(r, "normal.png", "an.png", STastenBlick::a, false);
  wurzel().fuegeZu(s);
  CEreignisZeuge zeuge(protokoll, "S", s->getEreignisAenderungSchaltZustand());
  klick(*s, true);
  klick(*s, true, false); // held: no new click
  klick(*s, false);
  klick(*s, true);
  tastatur.gerade = {STastenBlick::a};
  taste(*s);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"S:1", "S:0", "S:1"}));
  EXPECT_EQ(ton.gespielt, (std::vector<std::string>{"KnopfDruecken", "KnopfLoslassen", "KnopfDruecken"}));
  // The program's changes are silent; input taken away changes nothing.
  s->setSchaltZustand(false);
  s->eingabeIstWeg();
  EXPECT_FALSE(s->getSchaltZustand());
  EXPECT_EQ(protokoll.size(), 3u);
}

TEST_F(CSchalterTest, RadioGruppeHaeltGenauEinenAn)
{
  CRadioGruppe & g = gruppe();
  // An empty group has no active switch, and switching on there does not reach into it.
  EXPECT_EQ(g.getAktiviertenSchalter(), nullptr);
  CRadioSchalter * einsam = radio(g);
  einsam->setSchaltZustand(true);
  EXPECT_TRUE(einsam->getSchaltZustand());
  delete einsam;

  CRadioSchalter * a = radio(g, STastenBlick::a);
  CRadioSchalter * b = radio(g, STastenBlick::z);
  CRadioSchalter * c = radio(g);
  {
    CEreignisZeuge za(protokoll, "A", a->getEreignisAenderungSchaltZustand());
    CEreignisZeuge zb(protokoll, "B", b->getEreignisAenderungSchaltZustand());
    CEreignisZeuge zc(protokoll, "C", c->getEreignisAenderungSchaltZustand());
    for (CRadioSchalter * s : {a, b, c})
      g.fuegeRadioSchalterZu(s);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"A:1"}));
    EXPECT_EQ(g.getAnzahlElemente(), 3);
    // Choosing B: A goes off first. Clicking B again does nothing.
    protokoll.clear();
    tastatur.gerade = {STastenBlick::z};
    taste(g);
    tastatur.gerade.clear();
    klick(*b, true);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"A:0", "B:1"}));
    EXPECT_EQ(ton.gespielt, (std::vector<std::string>{"RadioButtonDruecken"}));
    EXPECT_EQ(g.getAktiviertenSchalter(), b);
    // Adding a fourth while B is on makes the first member the active one again.
    protokoll.clear();
    CRadioSchalter * d = radio(g);
    g.fuegeRadioSchalterZu(d);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"B:0", "A:1"}));
    // A switch of another group is ignored; setGrundZustand fires nothing and touches no other member.
    CRadioGruppe & andere = gruppe();
    CRadioSchalter * fremd = radio(andere);
    andere.fuegeRadioSchalterZu(fremd);
    protokoll.clear();
    g.setAktiviertenSchalter(fremd);
    c->setGrundZustand(true);
    EXPECT_TRUE(protokoll.empty());
    EXPECT_TRUE(a->getSchaltZustand());
    c->setGrundZustand(false);
  }
  // Removing the active member leaves none on; the answer is then the first member, which is off.
  g.entferneRadioSchalter(a);
  EXPECT_EQ(g.getAnzahlElemente(), 3);
  EXPECT_EQ(g.getAktiviertenSchalter(), b);
  EXPECT_FALSE(b->getSchaltZustand());
}

TEST_F(CSchalterTest, AngestelltenBefehleLaufenBeimLoslassenUndBeimEinschalten)
{
  {
    CTestKnopfBefehl befehl(&wurzel(), protokoll, STastenBlick::a);
    CKnopf & k = *befehl.getKnopf();
    ASSERT_NE(k.getTextFeldZumAendern(), nullptr);
    EXPECT_EQ(static_cast<const CRechteck &>(k.getTextFeldZumAendern()->getViewRechteck()), CRechteck(0, 36, 40, 4));
    klick(k, true);
    klick(k, true, false);
    EXPECT_TRUE(protokoll.empty());
    klick(k, false);
    // Pressed, then the input taken away: nothing runs.
    klick(k, true);
    k.eingabeIstWeg();
    klick(k, false);
    // Holding the key runs it once, when the key is let go.
    tastatur.gehalten = {STastenBlick::a};
    taste(k);
    taste(k);
    tastatur.gehalten.clear();
    taste(k);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"Knopf", "Knopf"}));
    EXPECT_EQ(wurzel().getUnterViewListe().size(), 1u);
  }
  EXPECT_TRUE(wurzel().getUnterViewListe().empty());

  protokoll.clear();
  CRadioGruppe & g = gruppe();
  auto eins = std::make_unique<CTestRadioBefehl>(&g, protokoll, "1");
  auto zwei = std::make_unique<CTestRadioBefehl>(&g, protokoll, "2");
  auto drei = std::make_unique<CTestRadioBefehl>(&g, protokoll, "3");
  EXPECT_EQ(protokoll, (std::vector<std::string>{"1"}));
  klick(*drei->getRadioSchalter(), true);
  klick(*drei->getRadioSchalter(), false);
  klick(*drei->getRadioSchalter(), true);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"1", "3"}));
  // Destroying the command that is on leaves no member on and runs no other.
  drei.reset();
  EXPECT_EQ(g.getAnzahlElemente(), 2);
  EXPECT_FALSE(eins->getRadioSchalter()->getSchaltZustand());
  EXPECT_FALSE(zwei->getRadioSchalter()->getSchaltZustand());
  EXPECT_EQ(protokoll.size(), 2u);
}
