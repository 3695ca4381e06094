/*
 * Tests the text layer: conversions between CP1252, UTF-8, UTF-16LE and wide strings, the quoted
 * stream form of CText and CWText, and the parsing, rounding and flag helpers. Non-ASCII
 * characters are written as escapes, so the expected bytes do not depend on the encoding of the
 * source. The flag test changes global settings and therefore calls CHelfer::reset at both ends.
 */
#include "foundation/CHelfer.h"
#include "foundation/CText.h"
#include "foundation/CWText.h"
#include "foundation/Textumwandlung.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(TextumwandlungTest, Cp1252UndUnicode)
{
  EXPECT_EQ(cp1252NachUnicode('\xE4'), L'\u00E4');
  EXPECT_EQ(cp1252NachUnicode('\x80'), L'\u20AC');
  EXPECT_EQ(unicodechar('\xB0'), L'\u00B0');
  EXPECT_EQ(wideNachCp1252(L"M\u00E4rz \u20AC"), "M\xE4rz \x80");
  // A character that CP1252 lacks becomes a question mark.
  EXPECT_EQ(wideNachCp1252(L"\u4E2D"), "?");
  EXPECT_EQ(cp1252NachUtf8("M\xE4rz"), "M\xC3\xA4rz");
  EXPECT_EQ(utf8NachCp1252("M\xC3\xA4rz \xE2\x82\xAC"), "M\xE4rz \x80");
  // \xC3 opens a two-byte UTF-8 sequence whose second byte is missing; the fragment becomes one
  // question mark.
  EXPECT_EQ(utf8NachCp1252("kaputt\xC3"), "kaputt?");
  EXPECT_EQ(CHelfer::wstring2string(CHelfer::string2wstring("\xC4\xD6\xDC\xDF")), "\xC4\xD6\xDC\xDF");
}

TEST(TextumwandlungTest, Utf16MitUndOhneByteOrderMark)
{
  // U+1F600 lies beyond 16 bits and needs a surrogate pair in UTF-16, which reading must join
  // again.
  const std::string bytes = wideNachUtf16le(L"A\u00E4\U0001F600", true);
  // The literal is split because the A would otherwise count as a further hex digit of \xFE. The
  // length 4 is given since the text ends in a zero byte.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE" "A\0", 4));
  EXPECT_EQ(utf16leNachWide(bytes), L"A\u00E4\U0001F600");
  EXPECT_EQ(utf16leNachWide(wideNachUtf16le(L"Ja", false)), L"Ja");
}

TEST(CTextTest, TextFormSchreibenUndLesen)
{
  std::ostringstream aus;
  aus << CText("Ja") << CText("");
  EXPECT_EQ(aus.str(), "\"Ja\"\"\"");

  std::istringstream ein("  \"zwei Worte\nmit Zeile\"   \"\" weiter");
  CText a, b;
  std::string rest;
  // Blanks before an opening quote are skipped, while blanks and line breaks inside the quotes are
  // kept. The pair "" is read as an empty text, so b does not swallow the word after it.
  ein >> a >> b >> rest;
  EXPECT_EQ(a.getText(), "zwei Worte\nmit Zeile");
  EXPECT_EQ(b.getText(), "");
  EXPECT_EQ(rest, "weiter");
}

TEST(CTextTest, OhneSchlussZeichenHoertAmEndeAufUndMeldetFehler)
{
  std::istringstream ein("\"kein Ende");
  CText t;
  ein >> t;
  // The stream fails, but what was read up to the end stays in the text.
  EXPECT_TRUE(ein.fail());
  EXPECT_EQ(t.getText(), "kein Ende");
}

TEST(CTextTest, AnfuehrungszeichenWerdenErsetztDamitDerTextGleichZurueckkommt)
{
  CText name("Hotel \"Sonne\"");
  std::stringstream s;
  s << name;
  CText zurueck(s);
  EXPECT_EQ(zurueck.getText(), name.getText());
  // A double quote inside the text would end it early on reading, so single quotes take its place.
  // The original holds them too, which is why both sides compare equal.
  EXPECT_EQ(name.getText(), "Hotel 'Sonne'");
}

TEST(CWTextTest, TextFormIstUtf16UndLiestSichZurueck)
{
  std::stringstream s;
  s << CWText(std::wstring(L"Gr\u00FC\u00DFe"));
  CWText t;
  s >> t;
  EXPECT_EQ(t.getText(), L"Gr\u00FC\u00DFe");

  std::stringstream kaputt(wideNachUtf16le(L"\"offen", false));
  CWText u;
  kaputt >> u;
  EXPECT_TRUE(kaputt.fail());
}

TEST(CHelferTest, Umwandlungen)
{
  // Half of 801 is 400.5 and rounds up to 401. Percentages outside 0 to 100 are clamped, so 120
  // gives the full 800 and -3 gives 0.
  EXPECT_EQ(ProzentToPixel(50.0f, 801), 401);
  EXPECT_EQ(ProzentToPixel(120.0f, 800), 800);
  EXPECT_EQ(ProzentToPixel(-3.0f, 800), 0);
  EXPECT_EQ(Float2String(2.5f), "2.50");
  EXPECT_EQ(String2Int("  42abc"), 42);
  EXPECT_EQ(String2Int("abc"), 0);
  // Only the ASCII letters change; the byte \xE4 stays as it is.
  EXPECT_EQ(UpperCaseString("Fenster\xE4Modus"), "FENSTER\xE4MODUS");
  EXPECT_EQ(RoundFloat2Int(-0.7f), 0);
  char * kopie = String2newPChar("abc");
  EXPECT_STREQ(kopie, "abc");
  // The copy comes from new[] and belongs to the caller.
  delete[] kopie;
}

TEST(CHelferTest, WahrheitswerteInStroemen)
{
  std::ostringstream aus;
  speicher(aus, true);
  speicher(aus, false);
  EXPECT_EQ(aus.str(), "J N ");

  struct SFall
  {
    const char * eingabe;
    bool vorher;
    bool erwartet;
  };
  // An unknown character keeps the old value. Trying x with both starting values shows that it is
  // kept and not replaced by a fixed default.
  for (const SFall & f : {SFall{"J", false, true}, SFall{"1", false, true}, SFall{"N", true, false},
                          SFall{"0", true, false}, SFall{"x", true, true}, SFall{"x", false, false}})
  {
    std::istringstream ein(f.eingabe);
    bool wert = f.vorher;
    lade(ein, wert);
    EXPECT_EQ(wert, f.erwartet) << f.eingabe;
    EXPECT_EQ(ein.get(), std::char_traits<char>::eof()) << "the character is consumed";
  }
}

TEST(CHelferTest, SechzehnBitZeichenUeberspringenByteOrderMarkUndLeerraum)
{
  // Byte order mark, blank, A, carriage return, line feed and tab, two bytes each. The length 12
  // is needed because the zero bytes would otherwise end the string.
  std::istringstream ein(std::string("\xFF\xFE\x20\x00\x41\x00\x0D\x00\x0A\x00\x09\x00", 12));
  unsigned short c = 0;
  ASSERT_TRUE(getNaechsteZeichen(ein, c));
  EXPECT_EQ(c, 65);
  putbackwchar(ein, c);
  ASSERT_TRUE(getNaechsteZeichen(ein, c));
  EXPECT_EQ(c, 65);
  ASSERT_TRUE(getNaechsteZeichen(ein, c));
  EXPECT_EQ(c, 9) << "tab is not skipped";
  EXPECT_FALSE(getNaechsteZeichen(ein, c));
}

TEST(CHelferTest, FlagsUndSetterGrenzen)
{
  CHelfer::reset();
  EXPECT_FALSE(CHelfer::istGlobalesFlagGesetzt("FensterModus"));
  EXPECT_EQ(CHelfer::getAnzahlGlobalerFlags(), 0) << "asking does not create a flag";
  // Flag names ignore case: all three spellings here mean the same flag.
  CHelfer::schalteGlobalesFlagEin("fenstermodus");
  EXPECT_TRUE(istGlobalesFlagGesetzt("FensterModus"));
  CHelfer::schalteGlobalesFlagAus("FENSTERMODUS");
  EXPECT_FALSE(istGlobalesFlagGesetzt("FensterModus"));

  // Values out of range are clamped to the nearest limit: 7 becomes 2, -5 becomes 0 and 9 becomes
  // 3.
  CHelfer::setDetailStufe(7);
  CHelfer::setLautstaerkeMusik(-5);
  CHelfer::setAutoSpeicherung(9);
  EXPECT_EQ(CHelfer::getDetailStufe(), 2);
  EXPECT_EQ(CHelfer::getLautstaerkeMusik(), 0);
  EXPECT_EQ(CHelfer::getAutoSpeicherung(), 3);

  CHelfer::setFont(std::string(40, 'x'));
  EXPECT_EQ(CHelfer::getFont().size(), CHelfer::mcMaxFontNamenLaenge);
  CHelfer::reset();
}
