#include "platform/d3d/CTextAnordnung.h"

#include <gtest/gtest.h>

namespace
{
// Every character 10 pixels wide, lines 20 high, tab stops every 8 x 5 = 40 pixels.
class CFesteBreite : public ISchriftMass
{
public:
  int vorschub(char32_t c) const override { return c < 0x20 ? 0 : 10; }
  int zeilenHoehe() const override { return 20; }
  int durchschnittsBreite() const override { return 5; }
};

std::u32string sichtbar(const STextSatz & satz)
{
  std::u32string s;
  for (const SGesetztesZeichen & z : satz.zeichen)
    s.push_back(z.zeichen);
  return s;
}

STextSatz setze(const wchar_t * text, RECT r, std::uint32_t format)
{
  static CFesteBreite mass;
  return CTextAnordnung::setze(text, r, format, mass);
}
} // namespace

TEST(CTextAnordnungTest, EineZeileNachAusrichtung)
{
  struct SFall
  {
    std::uint32_t format;
    int x, y, hoehe;
  };
  // "abc" is 30 wide in a 100 by 60 rectangle at (10, 100).
  const SFall faelle[] = {
    {DT_LEFT | DT_TOP, 10, 100, 20},
    {DT_CENTER, 45, 100, 20},
    {DT_RIGHT, 80, 100, 20},
    {DT_SINGLELINE | DT_VCENTER, 10, 120, 40},
    {DT_SINGLELINE | DT_BOTTOM, 10, 140, 60},
    {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 45, 120, 40},
    {DT_VCENTER, 10, 100, 20}, // vertical centring needs DT_SINGLELINE
  };
  for (const SFall & f : faelle)
  {
    STextSatz satz = setze(L"abc", RECT{10, 100, 110, 160}, f.format);
    ASSERT_EQ(satz.zeichen.size(), 3u) << f.format;
    EXPECT_EQ(satz.zeichen[0].x, f.x) << f.format;
    EXPECT_EQ(satz.zeichen[2].x, f.x + 20) << f.format;
    EXPECT_EQ(satz.zeichen[0].y, f.y) << f.format;
    EXPECT_EQ(satz.hoehe, f.hoehe) << f.format;
  }
}

TEST(CTextAnordnungTest, ZeilenumbruecheUndEinzeilig)
{
  STextSatz mehr = setze(L"a\nbb\r\ncc\rd\n", RECT{0, 0, 1000, 1000}, DT_CALCRECT);
  EXPECT_EQ(mehr.umriss.right, 20);
  EXPECT_EQ(mehr.umriss.bottom, 80); // four lines; the break at the end opens none
  EXPECT_EQ(mehr.hoehe, 80);
  EXPECT_EQ(mehr.zeichen.back().y, 60);

  STextSatz eine = setze(L"a\nb", RECT{0, 0, 1000, 1000}, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(sichtbar(eine), U"ab");
  EXPECT_EQ(eine.umriss.right, 20);
  EXPECT_EQ(eine.umriss.bottom, 20);

  STextSatz leer = setze(L"", RECT{5, 7, 100, 100}, DT_CALCRECT);
  EXPECT_EQ(leer.hoehe, 0);
  EXPECT_EQ(leer.umriss.right, 5);
  EXPECT_EQ(leer.umriss.bottom, 7);

  // Measuring with DT_VCENTER reports the text's own height, not an offset.
  STextSatz mass = setze(L"abc", RECT{0, 0, 10000000, 10000000}, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
  EXPECT_EQ(mass.hoehe, 20);
}

TEST(CTextAnordnungTest, WortumbruchAnDerRechtenKante)
{
  // "aa bb" is exactly 50 wide and fits; " cc" goes to the next line without its blank.
  STextSatz satz = setze(L"aa bb cc", RECT{0, 0, 50, 100}, DT_WORDBREAK);
  EXPECT_EQ(sichtbar(satz), U"aa bbcc");
  EXPECT_EQ(satz.zeichen[5].x, 0);
  EXPECT_EQ(satz.zeichen[5].y, 20);
  EXPECT_EQ(satz.hoehe, 40);

  // Centred lines are centred each by its own width.
  STextSatz mitte = setze(L"aa bb cc", RECT{0, 0, 50, 100}, DT_WORDBREAK | DT_CENTER);
  EXPECT_EQ(mitte.zeichen[0].x, 0);
  EXPECT_EQ(mitte.zeichen[5].x, 15);

  // A word longer than the line stays whole and widens the measured rectangle.
  STextSatz lang = setze(L"ab abcdefgh c", RECT{0, 0, 30, 100}, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(lang.umriss.right, 80);
  EXPECT_EQ(lang.umriss.bottom, 60);

  // With DT_EDITCONTROL a word longer than the line is broken where the line ends; the words after
  // it follow on its last line as far as they fit.
  STextSatz gebrochen = setze(L"ab abcdefgh c", RECT{0, 0, 30, 200}, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT);
  EXPECT_EQ(sichtbar(gebrochen), U"ababcdefghc"); // the blank at the last break vanishes
  EXPECT_EQ(gebrochen.umriss.right, 30);
  EXPECT_EQ(gebrochen.umriss.bottom, 100); // "ab", "abc", "def", "gh", "c"
  EXPECT_EQ(gebrochen.zeichen[5].y, 40);
  EXPECT_EQ(gebrochen.zeichen[5].x, 0);
  STextSatz ersteZeile = setze(L"/pfad/zur/datei.sav ist gesperrt", RECT{0, 0, 60, 400},
                               DT_WORDBREAK | DT_EDITCONTROL | DT_CENTER | DT_CALCRECT);
  EXPECT_LE(ersteZeile.umriss.right, 60);
  for (const SGesetztesZeichen & z : ersteZeile.zeichen)
    EXPECT_LE(z.x + z.vorschub, 60) << static_cast<char>(z.zeichen);
  // A line too narrow for one character still takes one per line.
  STextSatz eng = setze(L"abc", RECT{0, 0, 5, 200}, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT);
  EXPECT_EQ(eng.hoehe, 60);

  // Without DT_WORDBREAK nothing breaks at the edge.
  STextSatz ohne = setze(L"aa bb cc", RECT{0, 0, 50, 100}, DT_CALCRECT);
  EXPECT_EQ(ohne.umriss.right, 80);
  EXPECT_EQ(ohne.umriss.bottom, 20);
}

TEST(CTextAnordnungTest, PraefixUndTabulatoren)
{
  STextSatz praefix = setze(L"&Datei a&&b&", RECT{0, 0, 1000, 100}, 0);
  EXPECT_EQ(sichtbar(praefix), U"Datei a&b");
  EXPECT_TRUE(praefix.zeichen[0].unterstrichen);
  EXPECT_FALSE(praefix.zeichen[7].unterstrichen);

  STextSatz roh = setze(L"a&b", RECT{0, 0, 1000, 100}, DT_NOPREFIX);
  EXPECT_EQ(sichtbar(roh), U"a&b");

  STextSatz tab = setze(L"a\tb", RECT{0, 0, 1000, 100}, DT_EXPANDTABS);
  EXPECT_EQ(tab.zeichen[2].x, 40);
  STextSatz ohneTab = setze(L"a\tb", RECT{0, 0, 1000, 100}, 0);
  EXPECT_EQ(ohneTab.zeichen[2].x, 10);
}
