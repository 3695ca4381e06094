/*
 * Tests leseVerweis, which reads an identity from a stream, resolves it through a search function
 * passed in and stores the result in the caller's pointer. The helpers supply an identity class,
 * the topper it reports to and a map from identity text to target. Topper and map are function
 * statics, so entries made by one test are still there in the other.
 */
#include "foundation/CID.h"
#include "foundation/TVerweisLeser.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace
{
CIDTopper & testVerweisTopper()
{
  static CIDTopper topper;
  return topper;
}

// An identity kind of its own, as every simulation kind has one.
class CTestVerweisID : public CID
{
public:
  explicit CTestVerweisID(std::istream & ein) : CID(ein, testVerweisTopper()) {}
};

struct STestZiel
{
  int mWert;
};

std::map<std::string, STestZiel> & testZiele()
{
  static std::map<std::string, STestZiel> ziele;
  return ziele;
}

const STestZiel * sucheTestZiel(const CTestVerweisID & id)
{
  // find is used because operator[] would insert an entry for an unknown identity. The null result
  // is what marks the target as missing.
  auto it = testZiele().find(id.getText());
  return it == testZiele().end() ? nullptr : &it->second;
}
} // namespace

TEST(TVerweisLeserTest, KeinerGefundenFehlendUndKaputt)
{
  testZiele()["#3"] = STestZiel{33};
  const STestZiel * const vorher = &testZiele()["#3"];
  // Neither null nor in the map, so an untouched pointer can be told from one that was cleared or
  // resolved.
  const STestZiel alt{-1};

  struct SFall
  {
    const char * text;
    EVerweisOhneZiel ohneZiel;
    bool stromGut;
    const STestZiel * erwartet;
    std::size_t fehler;
  };
  for (const SFall & fall : {
         // #0 means no reference: it gives null without an error, even under Ablehnen. #9 has no
         // target and is logged in both modes, but only Ablehnen makes the stream fail.
         SFall{" #0 ", EVerweisOhneZiel::Ablehnen, true, nullptr, 0},
         SFall{" #3 ", EVerweisOhneZiel::Ablehnen, true, vorher, 0},
         SFall{"#3", EVerweisOhneZiel::LeerLassen, true, vorher, 0},
         SFall{" #9 ", EVerweisOhneZiel::LeerLassen, true, nullptr, 1},
         SFall{" #9 ", EVerweisOhneZiel::Ablehnen, false, nullptr, 1},
         // A text that is no identity at all leaves the reference as it was.
         SFall{" Hotel ", EVerweisOhneZiel::LeerLassen, false, &alt, 0},
         SFall{"   ", EVerweisOhneZiel::LeerLassen, false, &alt, 0},
       })
  {
    std::istringstream ein(fall.text);
    const STestZiel * ziel = &alt;
    CLogMitschnitt log;
    leseVerweis<CTestVerweisID>(ein, ziel, sucheTestZiel, "Testziel", fall.ohneZiel);
    EXPECT_EQ(!ein.fail(), fall.stromGut) << fall.text;
    EXPECT_EQ(ziel, fall.erwartet) << fall.text;
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), fall.fehler) << fall.text;
    if (fall.fehler > 0)
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Testziel #9")) << fall.text;
    }
  }
  // Every identity read counts, resolved or not.
  EXPECT_GE(testVerweisTopper().getTopID(), 9u);
}

TEST(TVerweisLeserTest, MehrereVerweiseHintereinander)
{
  testZiele()["#4"] = STestZiel{44};
  // A carriage return and line feed separate two references just as a blank does.
  std::istringstream ein("#4 #0 #4\r\n#4");
  const STestZiel * a = nullptr;
  const STestZiel * b = nullptr;
  const STestZiel * c = nullptr;
  const STestZiel * d = nullptr;
  for (const STestZiel ** ziel : {&a, &b, &c, &d})
    ASSERT_TRUE(leseVerweis<CTestVerweisID>(ein, *ziel, sucheTestZiel, "Testziel", EVerweisOhneZiel::Ablehnen));
  EXPECT_EQ(a, &testZiele()["#4"]);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(c, a);
  EXPECT_EQ(d, a);
  const STestZiel * e = a;
  // The four reads above used up the input, so this one must fail.
  EXPECT_FALSE(leseVerweis<CTestVerweisID>(ein, e, sucheTestZiel, "Testziel", EVerweisOhneZiel::Ablehnen));
  EXPECT_EQ(e, a) << "end of input changes nothing";
}
