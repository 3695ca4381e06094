/*
 * Runs source texts through the comment filter and compares what is left character by character,
 * line breaks included. Each table text takes the way of a real source: it is written to a file,
 * opened again and read through the filter to its end. The last test gives the filter a stream
 * whose file could not be opened.
 */
#include "foundation/CDatei.h"
#include "foundation/scanner/CKommentarFilter.h"
#include "foundation/scanner/tests/ScannerTestHilfe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace
{
struct SFilterFall
{
  const char * beschreibung;
  std::string quelle;
  std::string erwartet;
};

std::string kommentarGefiltert(std::istream & quelle)
{
  CKommentarFilter filter(quelle);
  // Reading the buffer directly keeps blanks and line breaks, which >> would skip.
  return std::string(std::istreambuf_iterator<char>(filter), std::istreambuf_iterator<char>());
}
} // namespace

TEST(CKommentarFilterTest, NimmtKommentareAusDerQuelle)
{
  const SFilterFall faelle[] = {
      {"slash between letters stays", "a/b\n", "a/b\n"},
      {"line comment leaves its line break", "x // Bemerkung\ny\n", "x \ny\n"},
      {"block comment drops slashes inside", "a /* b/c // d */e\n", "a e\n"},
      {"block comment over lines", "a/*\nclass CWeg\n*/ b", "a b"},
      {"star before the closing pair", "a /** x **/b", "a b"},
      {"slash right after a block comment", "/*a*//b\n", "/b\n"},
      {"empty line comment keeps the next line", "a //\nb\n", "a \nb\n"},
      {"empty line comments in a row", "//\n//\nx\n", "\n\nx\n"},
      {"line comment at the end without line break", "a//x", "a"},
      {"slash as last character is dropped", "a/", "a"},
      {"star slash outside a comment stays", "a */ b\n", "a */ b\n"},
      {"unclosed block comment runs to the end", "a /* b\nc", "a "},
      {"windows line ends", "a // c\r\nb\r\n", "a \nb\r\n"},
      {"literals are not known", "s = \"http://x\";\nz\n", "s = \"http:\nz\n"},
  };
  CScannerProbe probe;
  for (const SFilterFall & fall : faelle)
  {
    SCOPED_TRACE(fall.beschreibung);
    probe.schreibe("quelle.h", fall.quelle);
    CDatei datei(CDateiName(std::string(CScannerProbe::cOrdner) + "quelle.h"));
    EXPECT_EQ(kommentarGefiltert(datei), fall.erwartet);
  }
}

TEST(CKommentarFilterTest, EndetAnEinemStromDerOhneDateiendeScheitert)
{
  std::ifstream fehlt("gibt/es/nicht.h");
  ASSERT_TRUE(fehlt.fail());
  // A missing file sets the fail state but not the end state; a filter waiting for the end alone
  // would not stop.
  ASSERT_FALSE(fehlt.eof());
  EXPECT_EQ(kommentarGefiltert(fehlt), "");
}
