#include "foundation/CHelfer.h"
#include "gui/framework/controls/CIPEingabe.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"

#include <algorithm>

namespace
{
struct SEingabeTasten : KTasten
{
  static constexpr int A = mcTC_A, b = mcTC_b, c = mcTC_c, null = mcTC_0, eins = mcTC_1, zwei = mcTC_2,
                       neun = mcTC_9, punkt = mcTC_Punkt, leer = mcTC_LeerZeichen, zurueck = mcTC_Backspace,
                       enter = mcTC_Enter, tab = mcTC_Tab;
};

// Writes down every field that gives the focus back.
class CFokusZeuge
{
public:
  explicit CFokusZeuge(CTastaturEingabeFeld & feld)
    : mFeld(feld), mBehandler(std::make_unique<CEreignisBehandler1<CFokusZeuge, CTView *>>(this, &CFokusZeuge::wenn))
  {
    mFeld.AnmeldenAnFocusGehtVerloren(mBehandler.get());
  }
  ~CFokusZeuge() { mFeld.AbmeldenVonFocusGehtVerloren(mBehandler.get()); }
  int anzahl = 0;

private:
  void wenn(CTView *) { ++anzahl; }

  CTastaturEingabeFeld & mFeld;
  std::unique_ptr<CEreignisBehandler1<CFokusZeuge, CTView *>> mBehandler;
};

class CEingabeFeldTest : public CKnopfTestBasis
{
protected:
  CTastaturEingabeFeld & feld(std::uint32_t maske, int x = 0)
  {
    CRechteck r(x, 0, 100, 20);
    auto * f = new CTastaturEingabeFeld(r, 0xFF000000u, 0x88888888u, maske);
    wurzel().fuegeZu(f);
    return *f;
  }
  // One frame with these keys just pressed and those just released.
  void tippe(std::set<int> gedrueckt, std::set<int> los = {})
  {
    tastatur.gerade = std::move(gedrueckt);
    tastatur.losgelassen = std::move(los);
    exklusiv(wurzel());
    tastatur.gerade.clear();
    tastatur.losgelassen.clear();
  }
  void linksLos(CTastaturEingabeFeld & f)
  {
    CMausZustand m = maus(&f, false, true);
    f.verteileMausEingabe(&m);
  }
};
} // namespace

TEST_F(CEingabeFeldTest, FokusBeimLoslassenUndTippenInFesterReihenfolge)
{
  CTastaturEingabeFeld & f = feld(0x1111);
  CFokusZeuge zeuge(f);
  f.setText(L"ab");
  // The press gives no focus, the release does; the field then claims the keyboard.
  CMausZustand druck = maus(&f, true, true);
  f.verteileMausEingabe(&druck);
  EXPECT_FALSE(f.hatDenFokus());
  linksLos(f);
  EXPECT_TRUE(f.hatDenFokus());
  // One frame: capitals, small letters, digits, point, blank, whatever order they were pressed in.
  tippe({SEingabeTasten::leer, SEingabeTasten::eins, SEingabeTasten::c, SEingabeTasten::punkt, SEingabeTasten::A});
  EXPECT_EQ(tastaturZustand.getExklusiverNutzer(), &f);
  EXPECT_EQ(f.getEingabeText(), L"abAc1. ");
  // The cursor mark shows in 9 of 20 frames and only in the shown text.
  EXPECT_EQ(f.getText(), L"abAc1. |");
  std::vector<bool> markiert;
  for (int i = 0; i < 20; ++i)
  {
    tippe({});
    markiert.push_back(f.getText().back() == L'|');
  }
  // Phases 2 to 20, then 1 again: the mark in phases 1 to 9.
  EXPECT_EQ(std::count(markiert.begin(), markiert.end(), true), 9);
  EXPECT_EQ(f.getEingabeText(), L"abAc1. ");
  // Backspace once per press; on an empty text nothing.
  tippe({SEingabeTasten::zurueck});
  tippe({});
  EXPECT_EQ(f.getEingabeText(), L"abAc1.");
  // Enter gives the focus back once, on release, and frees the keyboard.
  tastatur.gehalten = {SEingabeTasten::enter};
  tippe({SEingabeTasten::enter});
  EXPECT_TRUE(f.hatDenFokus());
  tastatur.gehalten.clear();
  tippe({}, {SEingabeTasten::enter});
  tippe({});
  EXPECT_FALSE(f.hatDenFokus());
  EXPECT_EQ(zeuge.anzahl, 1);
  EXPECT_EQ(tastaturZustand.getExklusiverNutzer(), nullptr);
  EXPECT_EQ(f.getText(), L"abAc1.");
}

TEST_F(CEingabeFeldTest, MaskeRechtsklickLeerenUndLaengenGrenze)
{
  CTastaturEingabeFeld & f = feld(CTastaturEingabeFeld::mcZiffern);
  CFokusZeuge zeuge(f);
  f.setText(L"0");
  f.setClearTextOnFocus(true);
  f.bekommeDenFokus();
  EXPECT_EQ(f.getEingabeText(), L"");
  tippe({SEingabeTasten::A, SEingabeTasten::b, SEingabeTasten::punkt, SEingabeTasten::leer, SEingabeTasten::neun});
  tippe({SEingabeTasten::zurueck});
  tippe({SEingabeTasten::zurueck});
  tippe({SEingabeTasten::zwei});
  EXPECT_EQ(f.getEingabeText(), L"2");
  // A right click ends the focus silently; the keyboard is free again in the next frame.
  CMausZustand rechts = maus(&f, false, false);
  rechts.setRechtsGeradeGeaendert(true);
  f.verteileMausEingabe(&rechts);
  EXPECT_FALSE(f.hatDenFokus());
  EXPECT_EQ(tastaturZustand.getExklusiverNutzer(), &f);
  tippe({});
  EXPECT_EQ(tastaturZustand.getExklusiverNutzer(), nullptr);
  EXPECT_EQ(zeuge.anzahl, 0);
  // Without clearing, the shown text becomes the typed text again; typing stops at the cap.
  f.setClearTextOnFocus(false);
  f.setMaximaleLaenge(3);
  f.bekommeDenFokus();
  for (int i = 0; i < 5; ++i)
    tippe({SEingabeTasten::eins});
  EXPECT_EQ(f.getEingabeText(), L"211");
  f.setText(std::wstring(10, L'9'));
  EXPECT_EQ(f.getEingabeText(), L"999");
}

// The focus given again to a field that holds it (a second click from its owner, a screen shown
// again) keeps what was typed, never the cursor mark or a refusal's reason shown after it.
TEST_F(CEingabeFeldTest, FokusNochmalGebenNimmtNurDasGetippte)
{
  CTastaturEingabeFeld & f = feld(CTastaturEingabeFeld::mcKleinbuchstaben);
  f.setText(L"ab");
  f.bekommeDenFokus();
  tastatur.mitText = true;
  tastatur.getippt = L"c!";
  tippe({});
  ASSERT_EQ(f.getText().substr(0, 4), L"abc|");
  f.bekommeDenFokus();
  f.bekommeDenFokus();
  tastatur.getippt = L"d";
  tippe({});
  EXPECT_EQ(f.getEingabeText(), L"abcd");
  tastatur.gehalten.clear();
  tastatur.getippt.clear();
  tippe({}, {SEingabeTasten::enter});
  EXPECT_EQ(f.getText(), L"abcd");
}

TEST_F(CEingabeFeldTest, IPEingabeFelderTabUndAdresse)
{
  CRechteck r(0, 0, 203, 20);
  auto * ip = new CIPEingabe(r);
  wurzel().fuegeZu(ip);
  EXPECT_EQ(ip->getAlsString(), "0.0.0.0");
  ASSERT_EQ(ip->getEingabeFelder().size(), 4u);
  for (CTastaturEingabeFeld * f : ip->getEingabeFelder())
    EXPECT_EQ(f->getBreite(), 50);
  // The frames stand side by side; the last 3 pixels stay empty.
  int x = 0;
  for (IUnterView * rahmen : ip->getUnterViewListe())
  {
    EXPECT_EQ(rahmen->getPositionX(), x);
    x += 50;
  }
  linksLos(*ip->getEingabeFelder()[0]);
  const std::vector<std::vector<int>> teile = {{SEingabeTasten::eins, SEingabeTasten::neun, SEingabeTasten::zwei},
                                               {SEingabeTasten::eins, SEingabeTasten::A, SEingabeTasten::punkt},
                                               {},
                                               {SEingabeTasten::eins, SEingabeTasten::null}};
  for (std::size_t i = 0; i < teile.size(); ++i)
  {
    for (int t : teile[i])
    {
      tippe({t});
      // The field that gave the focus on frees only its own claim, never the next field's.
      EXPECT_EQ(tastaturZustand.getExklusiverNutzer(), ip->getEingabeFelder()[i]) << i;
    }
    tippe({}, {SEingabeTasten::tab});
  }
  // The empty third part stays empty; Tab in the fourth keeps the focus nowhere else.
  EXPECT_EQ(ip->getAlsString(), "192.1..10");
  std::string adresse = "unveraendert";
  EXPECT_FALSE(ip->getAlsAdresse(adresse));
  EXPECT_EQ(adresse, "unveraendert");
  for (CTastaturEingabeFeld * f : ip->getEingabeFelder())
    EXPECT_FALSE(f->hatDenFokus());
  // While a field shows its cursor mark, the address is still what was typed.
  ip->getEingabeFelder()[2]->bekommeDenFokus();
  tippe({SEingabeTasten::null});
  EXPECT_EQ(ip->getEingabeFelder()[2]->getText(), L"0|");
  EXPECT_EQ(ip->getAlsString(), "192.1.0.10");
  EXPECT_TRUE(ip->getAlsAdresse(adresse));
  EXPECT_EQ(adresse, "192.1.0.10");
}

TEST(CIPEingabeTest, NurNumerischeIPv4AdressenGelten)
{
  for (const char * gut : {"0.0.0.0", "192.168.0.10", "255.255.255.255", "10.0.0.001"})
    EXPECT_TRUE(CIPEingabe::istNumerischeIPv4Adresse(gut)) << gut;
  for (const char * schlecht : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1..2.3", "1.2.3.4.", "a.b.c.d", "1.2.3.1000",
                                "1.2.3.4 ", "-1.2.3.4", "localhost"})
    EXPECT_FALSE(CIPEingabe::istNumerischeIPv4Adresse(schlecht)) << schlecht;
}

// A keyboard that delivers text: the frame's characters in typing order, repeats included, only those
// of the field's classes; the key states of the same letters add nothing.
TEST_F(CEingabeFeldTest, GetippterTextVerliertKeinZeichen)
{
  CTastaturEingabeFeld & f = feld(CTastaturEingabeFeld::mcKleinbuchstaben | CTastaturEingabeFeld::mcZiffern);
  f.bekommeDenFokus();
  tastatur.mitText = true;
  tastatur.getippt = L"aab9!Z .";
  tippe({SEingabeTasten::b});
  EXPECT_EQ(f.getEingabeText(), L"aab9");
  // A character and Backspace in one frame: the character comes, Backspace takes it away.
  tastatur.getippt = L"c";
  tippe({SEingabeTasten::c, SEingabeTasten::zurueck});
  EXPECT_EQ(f.getEingabeText(), L"aab9");
  tastatur.getippt.clear();
  tippe({SEingabeTasten::c});
  EXPECT_EQ(f.getEingabeText(), L"aab9");
}

// Two fields, the older one typed into and never confirmed: a click on the other one takes the
// focus and the keys from it at once, whichever of the two sees the keyboard first, and the older
// one gives no focus-lost event (its text was not confirmed).
TEST_F(CEingabeFeldTest, DerZuletztGeklickteFeldBekommtDieTasten)
{
  for (bool neuesZuerst : {false, true})
  {
    // The view tree hands the keyboard to the newest child first.
    CTastaturEingabeFeld & erstes = feld(0x1111, neuesZuerst ? 0 : 200);
    CTastaturEingabeFeld & zweites = feld(0x1111, neuesZuerst ? 200 : 0);
    CTastaturEingabeFeld & alt = neuesZuerst ? erstes : zweites;
    CTastaturEingabeFeld & neu = neuesZuerst ? zweites : erstes;
    {
      // The witnesses go before the fields.
      CFokusZeuge zeugeAlt(alt);
      CFokusZeuge zeugeNeu(neu);
      tastatur.mitText = true;
      linksLos(alt);
      tastatur.getippt = L"127.0.0.1";
      tippe({});
      ASSERT_EQ(tastaturZustand.getExklusiverNutzer(), &alt);
      linksLos(neu);
      EXPECT_FALSE(alt.hatDenFokus());
      tastatur.getippt = L"Hallo";
      tippe({});
      EXPECT_EQ(tastaturZustand.getExklusiverNutzer(), &neu) << neuesZuerst;
      EXPECT_EQ(neu.getEingabeText(), L"Hallo") << neuesZuerst;
      EXPECT_EQ(alt.getEingabeText(), L"127.0.0.1") << neuesZuerst;
      EXPECT_EQ(alt.getText(), L"127.0.0.1") << "no cursor mark left behind";
      EXPECT_EQ(zeugeAlt.anzahl, 0);
      tastatur.gehalten = {SEingabeTasten::enter};
      tippe({SEingabeTasten::enter});
      tastatur.gehalten.clear();
      tippe({}, {SEingabeTasten::enter});
      EXPECT_EQ(zeugeNeu.anzahl, 1);
      EXPECT_EQ(zeugeAlt.anzahl, 0);
      EXPECT_EQ(alt.getEingabeText(), L"127.0.0.1");
    }
    wurzel().entferne(&erstes);
    wurzel().entferne(&zweites);
    tastaturZustand.setTastaturSollExklusivGenutztWerden(nullptr);
  }
}

// A typed character the field does not take is refused where the player looks: the field flashes
// for a few frames and then looks as before, and says why until the next key it takes; taken
// characters do not flash it.
TEST_F(CEingabeFeldTest, AbgelehnteZeichenSiehtMan)
{
  CTastaturEingabeFeld & f = feld(CTastaturEingabeFeld::mcKleinbuchstaben | CTastaturEingabeFeld::mcGrossbuchstaben |
                                  CTastaturEingabeFeld::mcZiffern);
  f.bekommeDenFokus();
  tastatur.mitText = true;
  tastatur.getippt = L"Gr";
  tippe({});
  EXPECT_FALSE(f.zeigtAblehnung());
  tastatur.getippt = L"\u00fc-!";
  tippe({});
  EXPECT_EQ(f.getEingabeText(), L"Gr\u00fc");
  EXPECT_EQ(f.getAbgelehnteZeichen(), 2);
  EXPECT_TRUE(f.zeigtAblehnung());
  EXPECT_EQ(f.getAblehnungsGrund(), L"\"!\" geht hier nicht: nur Buchstaben, Ziffern");
  EXPECT_NE(f.getText().find(f.getAblehnungsGrund()), std::wstring::npos) << "the reason shows in the field";
  tastatur.getippt.clear();
  for (int i = 0; i < CTastaturEingabeFeld::mcAblehnungsPhasen && f.zeigtAblehnung(); ++i)
    tippe({});
  EXPECT_FALSE(f.zeigtAblehnung());
  EXPECT_EQ(f.getAbgelehnteZeichen(), 2);
  // The next character taken ends the reason.
  tastatur.getippt = L"\u00df";
  tippe({});
  EXPECT_TRUE(f.getAblehnungsGrund().empty());
  EXPECT_EQ(f.getEingabeText(), L"Gr\u00fc\u00df");
  EXPECT_EQ(f.getText().find(L"geht hier nicht"), std::wstring::npos);
}

// What a player types, field by field: the chat takes the whole code page of the font, the name
// field its letters (umlauts and "ß" among them), digits, point and blank. A character beyond the
// code page stands as "?"; one the field does not take is refused with the reason.
TEST_F(CEingabeFeldTest, GetippteTexteJeFeld)
{
  constexpr std::uint32_t buchstaben = CTastaturEingabeFeld::mcKleinbuchstaben | CTastaturEingabeFeld::mcGrossbuchstaben;
  constexpr std::uint32_t name = buchstaben | CTastaturEingabeFeld::mcZiffern | CTastaturEingabeFeld::mcPunktUndLeerzeichen;
  constexpr std::uint32_t chat = name | CTastaturEingabeFeld::mcSatzzeichen;
  struct SFall
  {
    std::uint32_t maske;
    std::wstring getippt;
    std::wstring text;
    int abgelehnt;
    std::wstring grund; // of the last refused character
  };
  const SFall faelle[] = {
    {chat, L"Gr\u00fc\u00dfe \u00e4\u00f6\u00fc, ja!", L"Gr\u00fc\u00dfe \u00e4\u00f6\u00fc, ja!", 0, L""},
    {chat, L"\u00c4\u00d6\u00dc: 5 % (x) - \"z\" \u20ac \u201eja\u201c \u2013 \u2026 \u00bf? /#*+=;'@&",
     L"\u00c4\u00d6\u00dc: 5 % (x) - \"z\" \u20ac \u201eja\u201c \u2013 \u2026 \u00bf? /#*+=;'@&", 0, L""},
    {chat, L"\u0141\u00f3d\u017a \U0001F600!", L"?\u00f3d? ?!", 0, L""},
    {chat, L"ab\tc\u0085", L"abc", 2, L"Zeichen geht hier nicht: nur Buchstaben, Ziffern, Satzzeichen, Leerzeichen"},
    {name, L"J\u00fcrgen.Wei\u00df 2", L"J\u00fcrgen.Wei\u00df 2", 0, L""},
    {name, L"Ann-Kathrin!", L"AnnKathrin", 2, L"\"!\" geht hier nicht: nur Buchstaben, Ziffern, Punkt und Leerzeichen"},
    {name, L"\u0160imon \u0141", L"\u0160imon ?", 0, L""},
    {CTastaturEingabeFeld::mcZiffern, L"12\u00e4.3\u0141", L"123", 3, L"Zeichen geht hier nicht: nur Ziffern"},
    {CTastaturEingabeFeld::mcKleinbuchstaben, L"a\u00e4\u00c4", L"a\u00e4", 1,
     L"\"\u00c4\" geht hier nicht: nur kleine Buchstaben"},
  };
  tastatur.mitText = true;
  for (const SFall & fall : faelle)
  {
    CTastaturEingabeFeld & f = feld(fall.maske);
    f.bekommeDenFokus();
    tastatur.getippt = fall.getippt;
    tippe({});
    EXPECT_EQ(f.getEingabeText(), fall.text) << CHelfer::wstring2string(fall.getippt);
    EXPECT_EQ(f.getAbgelehnteZeichen(), fall.abgelehnt) << CHelfer::wstring2string(fall.getippt);
    EXPECT_EQ(f.getAblehnungsGrund(), fall.grund) << CHelfer::wstring2string(fall.getippt);
    wurzel().entferne(&f);
    tastaturZustand.setTastaturSollExklusivGenutztWerden(nullptr);
  }
}
