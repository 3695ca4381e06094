/*
 * Checks a push button: what it draws in each state, how mouse and keyboard change that state,
 * which events and sounds follow, and how its texts and pictures are replaced and given back. The
 * tests hang buttons below the fixture's root view, send them single input states with klick and
 * taste, and compare the recorded draw calls, protokoll and the played sounds with exact lists.
 * Events and sounds pile up within a test until it clears them, so an added step changes what
 * later comparisons see.
 */
#include "foundation/CHelfer.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CKnopfUnterschrift.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/views/CTextFeld.h"

namespace
{
using EArt = SZeichenAufruf::EArt;

class CKnopfTest : public CKnopfTestBasis
{
protected:
  // With aufWurdeAbfragen a press fires once; without it each mouse state with the button down
  // fires. The root view takes the button over, so the reference holds only until the button is
  // removed there.
  CKnopf & knopf(bool aufWurdeAbfragen, const std::string & an = "an.png")
  {
    auto * k = new CKnopf(CViewRechteck(CRechteck(10, 10, 80, 40)), "normal.png", an, STastenBlick::a,
                          aufWurdeAbfragen, false);
    wurzel().fuegeZu(k);
    return *k;
  }
  // Clearing first limits the result to one drawing, and the returned copy stays unchanged when a
  // later call draws again.
  std::vector<SZeichenAufruf> zeichne(CKnopf & k)
  {
    u.grafik.aufrufe.clear();
    k.zeigeDich();
    return u.grafik.aufrufe;
  }
};
} // namespace

TEST_F(CKnopfTest, ZustaendeWerdenGezeichnetWieVerlangt)
{
  CKnopf & gleich = knopf(true, "normal.png");
  CKnopf & anders = knopf(true);
  // Loaded at 40 x 20 for a view of 80 x 40.
  std::vector<SZeichenAufruf> z = zeichne(anders);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].quelle, &anders.getGrafikObjekt());
  EXPECT_EQ(z[0].skalierung, CFloatVektor2D(0.5f, 0.5f));
  // On with one file for both states: the selection colour beneath the picture; with two files no fill.
  gleich.setGrundZustand(true);
  z = zeichne(gleich);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].art, EArt::Fuellen);
  EXPECT_EQ(z[0].farbe, 0x33FFFFFFu);
  EXPECT_EQ(z[1].quelle, gleich.getGrafikObjektAn());
  anders.setGrundZustand(true);
  z = zeichne(anders);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].quelle, anders.getGrafikObjektAn());
  // Greyed and on draws as on; greyed and off draws the normal picture once, dark and faded.
  anders.setAusgegraut(true);
  EXPECT_EQ(zeichne(anders).size(), 1u);
  anders.setGrundZustand(false);
  z = zeichne(anders);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].farbe, CGrundKnopf::mcAusgegrautFarbe);
  // The highlight wins over every state; without a highlight picture the normal one stands in.
  anders.setGeHighLighted(true);
  z = zeichne(anders);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].quelle, &anders.getGrafikObjekt());
  // The button is still greyed and is switched on as well; the single call expected below shows
  // that neither state adds anything to the highlight.
  anders.fuegeHighLightGrafikZu("hervor.png");
  anders.setGrundZustand(true);
  z = zeichne(anders);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].quelle, anders.getHighLightGrafik());
  // A button without an on picture shows the on state as one whose pictures share a file.
  anders.setGeHighLighted(false);
  anders.setGrafikObjektAn(nullptr);
  z = zeichne(anders);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].art, EArt::Fuellen);
  EXPECT_EQ(z[1].quelle, &anders.getGrafikObjekt());
}

TEST_F(CKnopfTest, NachgereichtesAnBildHalbiertBeiNiedrigerDetailStufe)
{
  CKnopf & k = knopf(true);
  IGrafikObjekt & spaeter = u.grafik.produziereGrafikObjektAusDatei("spaeter.png", 0, true, nullptr);
  spaeter.setAusschnitt(CRechteck(10, 6, 160, 80));
  u.grafik.aufrufe.clear();
  k.setGrafikObjektAn(&spaeter);
  EXPECT_FALSE(u.grafik.nur(EArt::MalenSkaliert).empty()); // drawn at once
  EXPECT_EQ(k.getGrafikObjektAn(), &spaeter);
  // Both pictures are expected at the same scale on each level: 0.5 at level 2, and half of that,
  // 0.25, at levels 0 and 1.
  for (int stufe : {0, 1, 2})
  {
    CHelfer::mDetailStufe = stufe;
    for (bool an : {false, true})
    {
      k.setGrundZustand(an);
      const std::vector<SZeichenAufruf> z = zeichne(k);
      ASSERT_EQ(z.size(), 1u);
      EXPECT_EQ(z[0].quelle, an ? &spaeter : &k.getGrafikObjekt());
      if (stufe <= 1)
      {
        // The quarter of the on picture's cut-out, at half the scale.
        EXPECT_EQ(z[0].skalierung, CFloatVektor2D(0.25f, 0.25f)) << stufe;
      }
      else
      {
        EXPECT_EQ(z[0].skalierung, CFloatVektor2D(0.5f, 0.5f)) << stufe;
      }
    }
  }
  // mDetailStufe is static and would otherwise carry its last value, 2, into tests that run later
  // in the same process.
  CHelfer::reset();
}

TEST_F(CKnopfTest, MausDrueckenHaltenUndLoslassen)
{
  for (bool einmal : {false, true})
  {
    CKnopf & k = knopf(einmal);
    CEreignisZeuge zeuge(protokoll, "S", k.getEreignisAenderungSchaltZustand());
    CEreignisZeuge zweit(protokoll, "Z", k.getEreignisAenderungZweitFunktionSchaltZustand());
    protokoll.clear();
    ton.gespielt.clear();
    // One press, two states with the button merely held, one release: three states with the button
    // down, hence three S:1 without aufWurdeAbfragen and one with it. The sounds do not repeat in
    // either mode.
    klick(k, true);
    klick(k, true, false);
    klick(k, true, false);
    EXPECT_TRUE(k.getSchaltZustand());
    klick(k, false);
    EXPECT_FALSE(k.getSchaltZustand());
    if (einmal)
      EXPECT_EQ(protokoll, (std::vector<std::string>{"S:1", "S:0"}));
    else
      EXPECT_EQ(protokoll, (std::vector<std::string>{"S:1", "S:1", "S:1", "S:0"}));
    EXPECT_EQ(ton.gespielt, (std::vector<std::string>{"KnopfDruecken", "KnopfLoslassen"}));
  }
}

TEST_F(CKnopfTest, ShiftDrueckenUndSchlichtesLoslassen)
{
  CKnopf & k = knopf(true);
  CEreignisZeuge zeuge(protokoll, "S", k.getEreignisAenderungSchaltZustand());
  CEreignisZeuge zweit(protokoll, "Z", k.getEreignisAenderungZweitFunktionSchaltZustand());
  // Shift held at the press sends the 1 out on the second event. The release still fires on the
  // first, so its listeners get a 0 here without a 1 before it.
  tastatur.gehalten = {STastenBlick::shift};
  klick(k, true);
  tastatur.gehalten.clear();
  klick(k, false);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"Z:1", "S:0"}));
}

TEST_F(CKnopfTest, WeggenommeneEingabeFeuertNichtsUndAusgegrautBleibtStumm)
{
  CKnopf & k = knopf(true);
  CEreignisZeuge zeuge(protokoll, "S", k.getEreignisAenderungSchaltZustand());
  klick(k, true);
  // After the input is taken away the button ends up off without an event, although the release
  // sound is played. Listeners cannot count on an S:0 for each S:1.
  k.eingabeIstWeg();
  klick(k, false);
  EXPECT_FALSE(k.getSchaltZustand());
  EXPECT_EQ(protokoll, (std::vector<std::string>{"S:1"}));
  EXPECT_EQ(ton.gespielt, (std::vector<std::string>{"KnopfDruecken", "KnopfLoslassen"}));
  // Greyed out: no input changes it, but the program still can.
  protokoll.clear();
  ton.gespielt.clear();
  k.setAusgegraut(true);
  klick(k, true);
  tastatur.gehalten = {STastenBlick::a};
  taste(k);
  EXPECT_FALSE(k.getSchaltZustand());
  EXPECT_TRUE(protokoll.empty());
  EXPECT_TRUE(ton.gespielt.empty());
  // Setting the state from code works on a greyed button and fires nothing, so the record stays
  // empty while the state turns on.
  k.setGrundZustand(true);
  EXPECT_TRUE(k.getSchaltZustand());
  EXPECT_TRUE(protokoll.empty());
}

TEST_F(CKnopfTest, TastenDrueckenLoesenNurDurchLoslassenDerTaste)
{
  CKnopf & k = knopf(true);
  k.setWodurchZweiteFunktionAngesprochen(STastenBlick::z);
  CEreignisZeuge zeuge(protokoll, "S", k.getEreignisAenderungSchaltZustand());
  CEreignisZeuge zweit(protokoll, "Z", k.getEreignisAenderungZweitFunktionSchaltZustand());
  // Only gehalten is set; gerade and losgelassen stay empty, so the button has to tell press and
  // release from the held keys. Repeating taste with the same keys must not fire a second time.
  tastatur.gehalten = {STastenBlick::a};
  taste(k);
  // A resting mouse over the button does not release a key press.
  klick(k, false, false);
  klick(k, false, false);
  taste(k);
  EXPECT_TRUE(k.getSchaltZustand());
  tastatur.gehalten.clear();
  taste(k);
  taste(k);
  EXPECT_FALSE(k.getSchaltZustand());
  // The second key presses on its own event; the release always goes out on the first.
  tastatur.gehalten = {STastenBlick::z};
  taste(k);
  tastatur.gehalten.clear();
  taste(k);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"S:1", "S:0", "Z:1", "S:0"}));
  // A mouse press is not ended by the keyboard.
  protokoll.clear();
  // No key is held at this point, which would end a key press; the button must remember that the
  // mouse started this one.
  klick(k, true);
  taste(k);
  EXPECT_TRUE(k.getSchaltZustand());
  klick(k, false);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"S:1", "S:0"}));
}

TEST_F(CKnopfTest, OhneTonEngineBleibtDerKnopfStumm)
{
  CTonEngine::setSoundEngine(nullptr);
  CKnopf & k = knopf(true);
  CEreignisZeuge zeuge(protokoll, "S", k.getEreignisAenderungSchaltZustand());
  klick(k, true);
  klick(k, false);
  EXPECT_EQ(protokoll, (std::vector<std::string>{"S:1", "S:0"}));
  EXPECT_TRUE(ton.gespielt.empty());
}

TEST_F(CKnopfTest, BeschriftungenUndBilderRueckgabe)
{
  // The entry is in percent of the button: on 80 x 40 it gives y = 50 % of 40 = 20, width 80 and
  // height 20, the shadow's (0, 20, 80, 20). The writing stands one pixel further left and up, at
  // (-1, 19).
  CRechteckeVerzeichnis().setRechteck("KnopfText", CFloatRechteck(0.0f, 50.0f, 100.0f, 50.0f));
  CKnopf & k = knopf(true);
  CRechteck r1(0, 30, 80, 10);
  k.fuegeTexteFeldZu(r1, L"eins");
  CRechteck r2(0, 30, 80, 10);
  k.fuegeTexteFeldZu(r2, L"zwei");
  ASSERT_EQ(k.getUnterViewListe().size(), 1u);
  EXPECT_EQ(k.getTextFeldZumAendern()->getText(), L"zwei");
  EXPECT_EQ(k.getTextFeldZumAendern()->getTextFarbe(), 0xFF000000u);
  k.fuegeSchattiertenTextZu(L"Los", "KnopfText");
  ASSERT_EQ(k.getUnterViewListe().size(), 3u);
  auto * schatten = dynamic_cast<CTextFeld *>(*std::next(k.getUnterViewListe().begin()));
  auto * schrift = dynamic_cast<CTextFeld *>(k.getUnterViewListe().back());
  ASSERT_TRUE(schatten && schrift);
  EXPECT_EQ(schatten->getTextFarbe(), 0xFF000000u);
  EXPECT_EQ(schrift->getTextFarbe(), 0xFFFFFFFFu);
  EXPECT_EQ(static_cast<const CRechteck &>(schatten->getViewRechteck()), CRechteck(0, 20, 80, 20));
  EXPECT_EQ(static_cast<const CRechteck &>(schrift->getViewRechteck()), CRechteck(-1, 19, 80, 20));
  EXPECT_EQ(k.getTextFeldZumAendern()->getText(), L"zwei");
  // Both loaded pictures and the highlight go back with the button.
  k.fuegeHighLightGrafikZu("hervor.png");
  IGrafikObjekt * erstesHervor = k.getHighLightGrafik();
  k.fuegeHighLightGrafikZu("hervor.png");
  EXPECT_EQ(u.grafik.anzahlRecycle(erstesHervor), 1);
  // Read before entferne, because the button must not be asked once the root has let it go. A
  // count of exactly 1 rules out a lost picture as well as one given back twice.
  const IGrafikObjekt * an = k.getGrafikObjektAn();
  const IGrafikObjekt * hervor = k.getHighLightGrafik();
  const IGrafikObjekt * normal = &k.getGrafikObjekt();
  wurzel().entferne(&k);
  EXPECT_EQ(u.grafik.anzahlRecycle(an), 1);
  EXPECT_EQ(u.grafik.anzahlRecycle(hervor), 1);
  EXPECT_EQ(u.grafik.anzahlRecycle(normal), 1);
}

TEST_F(CKnopfTest, UnterschriftGroesseFolgtDerHoehe)
{
  struct SFall
  {
    int hoehe;
    int groesse;
  };
  // The font size is the rectangle's height kept between 9 and 16: 40 comes down to 16, 5 goes up
  // to 9, the others stay. The view takes that height too, so a caption can end up taller than its
  // rectangle.
  for (SFall fall : {SFall{40, 16}, SFall{5, 9}, SFall{12, 12}, SFall{16, 16}, SFall{15, 15}})
  {
    CRechteck r(0, 0, 100, fall.hoehe);
    CKnopfUnterschrift text(r, 0xFF000000u, 0, L"Start");
    EXPECT_EQ(text.getSchriftGroesse(), static_cast<std::uint32_t>(fall.groesse)) << fall.hoehe;
    EXPECT_EQ(text.getHoehe(), fall.groesse) << fall.hoehe;
    EXPECT_EQ(text.getText(), L"Start");
  }
}
