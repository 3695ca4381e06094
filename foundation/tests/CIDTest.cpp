/*
 * Pins IDs written as "#" plus a number and the counter that hands the numbers out. Reading an ID
 * from a stream lifts its counter to at least that number, so IDs created afterwards do not repeat
 * a loaded one. The last test shows how prototypes and products treat their IDs and type names
 * when copied.
 */
#include "foundation/CID.h"
#include "foundation/CProdukt.h"
#include "foundation/CPrototyp.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(CIDTest, ZaehlerVergibtUndMaximiert)
{
  CIDTopper top;
  EXPECT_EQ(top.getNeueIDNummer(), 1u);
  EXPECT_EQ(top.getNeueIDNummer(), 2u);
  top.maximiere(10);
  EXPECT_EQ(top.getNeueIDNummer(), 11u);
  // The counter never moves down: 10 lifted it and 11 was then handed out, so 5 changes nothing.
  top.maximiere(5);
  EXPECT_EQ(top.getTopID(), 11u);
}

TEST(CIDTest, TextFormHebtDenZaehlerBeimLesen)
{
  CIDTopper top;
  std::istringstream ein(" #42 ");
  CID id(ein, top);
  EXPECT_EQ(id.getWert(), 42u);
  EXPECT_EQ(top.getTopID(), 42u);
  std::ostringstream aus;
  aus << id;
  EXPECT_EQ(aus.str(), "#42 ");
  CID neu(top);
  EXPECT_EQ(neu.getText(), "#43");
}

TEST(CIDTest, AusTextKonstruiert)
{
  struct SFall
  {
    const char * text;
    std::uint32_t wert;
    std::uint32_t top;
  };
  // This constructor keeps the text as given and does not check the first character: "17" counts
  // as 7. Texts without a usable number give 0 and leave the counter at 0.
  for (const SFall & f : {SFall{"#7", 7, 7}, SFall{"abc", 0, 0}, SFall{"17", 7, 7}, SFall{"#-3", 0, 0}})
  {
    CIDTopper top;
    CID id(top, f.text);
    EXPECT_EQ(id.getText(), f.text);
    EXPECT_EQ(id.getWert(), f.wert) << f.text;
    EXPECT_EQ(top.getTopID(), f.top) << f.text;
  }
}

TEST(CIDTest, KaputterTextWirdAbgelehnt)
{
  // "194" is what is left of "k#194" read one character late: not "#94".
  for (const char * text : {"#x", "194", "k#12", "#-3"})
  {
    CIDTopper top;
    // Takes number 1 from the fresh counter; both the ID and the counter must still show that
    // after the failed read.
    CID id(top);
    std::istringstream ein(text);
    ein >> id;
    EXPECT_TRUE(ein.fail()) << text;
    EXPECT_EQ(id.getText(), "#1") << text;
    EXPECT_EQ(top.getTopID(), 1u) << text;
    EXPECT_FALSE(CID::istKennungsText(text)) << text;
  }
  // 4294967296 is one more than 32 unsigned bits can hold; the largest accepted number is
  // 4294967295.
  for (const char * text : {"#4294967296", "#12x", "# 12", ""})
    EXPECT_FALSE(CID::istKennungsText(text)) << text;
  for (const char * text : {"#0", "#12", "#4294967295"})
    EXPECT_TRUE(CID::istKennungsText(text)) << text;
}

TEST(CIDTest, ZuweisungKopiertNurDenText)
{
  CIDTopper a, b;
  CID quelle(a, std::string("#99"));
  CID ziel(b);
  ziel = quelle;
  EXPECT_EQ(ziel.getText(), "#99");
  // The target's counter does not learn of the copied 99: it stays at 1 and would hand out 2 next.
  EXPECT_EQ(b.getTopID(), 1u);
}

TEST(CIDTest, PrototypKopieIstNeuProduktKopieNicht)
{
  CPrototyp p("Hotel");
  CPrototyp kopie(p);
  EXPECT_NE(kopie.getID(), p.getID());
  EXPECT_EQ(kopie.getPrototypTypID(), "Hotel");

  CProdukt produkt(p.getPrototypTypID());
  CProdukt produktKopie(produkt);
  EXPECT_EQ(produktKopie.getID(), produkt.getID());
  // Compares addresses, not contents: the product's copy returns the very string object that the
  // prototype returns.
  EXPECT_EQ(&produktKopie.getProduktTypID(), &p.getPrototypTypID());

  std::istringstream leer("");
  // An empty stream leaves an empty type name, unlike the default constructor with its placeholder
  // text.
  CPrototyp ausStrom(leer);
  EXPECT_EQ(ausStrom.getPrototypTypID(), "");
  EXPECT_EQ(CPrototyp().getPrototypTypID(), "PrototypTypIDNichtDefiniert");
  EXPECT_EQ(CProdukt().getProduktTypID(), "ProduktTypIDNichtDefiniert");
}
