/*
 * Checks the guest type from its default values through reading and writing its record to looking
 * it up by appearance, along with the identity counters and the factory's registration. The tests
 * run on a fixture that loads the types Familie and Taucher into a factory and resets the guest
 * and mobile counters, so a test starts from two prototypes. Records pass through string streams,
 * and where a refusal or a failed lookup is expected, a log capture holds the message.
 */
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/guests/AUrlauberFabrikKlient.h"
#include "simulation/guests/CUrlauberTyp.h"
#include "simulation/guests/CUrlauberTypID.h"
#include "simulation/guests/CUrlauberZustandID.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
using UrlauberTypTest = CUrlauberTest;

std::string urlauberTypAlsText(const CUrlauberTyp & typ)
{
  std::ostringstream aus;
  aus << typ;
  return aus.str();
}

TEST_F(UrlauberTypTest, VorgabeUndGelesenerTyp)
{
  CUrlauberTyp vorgabe;
  EXPECT_EQ(vorgabe.getName(), "generische Gruppe");
  EXPECT_FLOAT_EQ(vorgabe.getKostenFuerSchienenTyp("GebaeudeVerbindungAngestellter"), -1.0f);
  EXPECT_NE(urlauberTypAlsText(vorgabe).find("{ 50 50 50 50 50 } $100 1 "), std::string::npos) << urlauberTypAlsText(vorgabe);
  EXPECT_EQ(vorgabe.getZugangsArt(), "UrlauberZugang");

  // The record is read over an object that already holds the defaults, so the checks show the old
  // values being replaced. Index 3 of the demands is the last number of { 1 2 3 4 }, and index 0
  // of the needs is the first of { 5 4 3 2 1 }.
  std::istringstream ein("Segler J N N 3  { }  { 1 2 3 4  } { 5 4 3 2 1 } $777 4 Boot");
  ein >> vorgabe;
  ASSERT_FALSE(ein.fail());
  EXPECT_EQ(vorgabe.getName(), "Segler");
  EXPECT_EQ(vorgabe.getStartGeld(), 777);
  EXPECT_EQ(vorgabe.getKomfortKlasse(), 4);
  EXPECT_EQ(vorgabe.getGrundAnsprueche().get(3), 4);
  EXPECT_FLOAT_EQ(vorgabe.getGrundBeduerfnisse().get(0), 5.0f);
  EXPECT_FLOAT_EQ(vorgabe.getGrundBeduerfnisse().getObereGrenze(), 100.0f);
  EXPECT_EQ(vorgabe.getKfzAussehen().getName(), "Boot");
  EXPECT_EQ(vorgabe.getGeschwindigkeit(), 3);
}

// A number outside its range refuses the record, and the log names the line and the rule.
TEST_F(UrlauberTypTest, ZahlenAusserhalbIhrerGrenzenWerdenAbgelehnt)
{
  struct SFall
  {
    const char * text;
    const char * regel;
  };
  for (const SFall & fall : {
         SFall{"{ ( Weg => -2147483648 ) }  { 1 2 3 4 } { 5 4 3 2 1 } $777 4 Boot",
               "Zeile 2: Mobiltyp Segler: die Kosten von Weg -2.14748e+09 liegt nicht zwischen -1 und 1e+06"},
         SFall{"{ }  { 1 -2147483648 3 4 } { 5 4 3 2 1 } $777 4 Boot",
               "Zeile 2: Urlaubertyp Segler: ein Anspruch -2147483648 liegt nicht zwischen 0 und 5"},
         SFall{"{ }  { 1 2 3 4 } { 5 4 1e20 2 1 } $777 4 Boot",
               "Zeile 2: Urlaubertyp Segler: ein Beduerfnis 1e+20 liegt nicht zwischen 0 und 100"},
         SFall{"{ }  { 1 2 3 4 } { 5 4 3 2 1 } $-2147483648 4 Boot",
               "Zeile 2: Urlaubertyp Segler: das Startgeld -2147483648 liegt nicht zwischen 0 und 100000000"},
       })
  {
    CLogMitschnitt log;
    // The line break after the first five words puts the number under test on the second line,
    // which is why the expected messages begin with "Zeile 2".
    std::istringstream ein(std::string("Segler J N N 3\n") + fall.text);
    CUrlauberTyp typ;
    ein >> typ;
    EXPECT_TRUE(ein.fail()) << fall.text;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.regel)) << fall.text;
  }
}

// Written and read back gives the same type; other delimiters and a blank after "$" read the same.
TEST_F(UrlauberTypTest, TextformHinUndZurueck)
{
  const CUrlauberTyp & familie = mFabrik.getUrlauberTyp("Familie");
  const std::string text = urlauberTypAlsText(familie);
  // Writing through the base class reference gives only the mobile part of the record. The guest's
  // own part is then appended by hand in the other spelling, and both versions must write back as
  // the same text.
  std::ostringstream mobilTeil;
  mobilTeil << static_cast<const CMobilTyp &>(familie);
  const std::string anders = mobilTeil.str() + "< 2 2 2 2 > ( 4 1 3 5 1 ) $ 450 3 Kombi";
  for (const std::string & fassung : {text, anders})
  {
    std::istringstream ein(fassung);
    CUrlauberTyp gelesen;
    ein >> gelesen;
    EXPECT_FALSE(ein.fail()) << fassung;
    EXPECT_EQ(urlauberTypAlsText(gelesen), text) << fassung;
  }
}

TEST_F(UrlauberTypTest, VerweisUeberDasAussehen)
{
  // A third prototype repeats the name Familie, so the lookup has two candidates. The reference
  // must resolve to the first in the list, while the unknown name Niemand resolves to the last.
  std::istringstream zweiter("Familie J N N 1  { }  { 0 0 0 0  } { 0 0 0 0 0 } $1 3 Rad }");
  mFabrik.fuegePrototypHinzu(new CUrlauberTyp(zweiter));
  ASSERT_EQ(mFabrik.getPrototypListe().size(), 3u);
  std::ostringstream aus;
  aus << &mFabrik.getUrlauberTyp("Taucher");
  EXPECT_EQ(aus.str(), "Taucher ");
  std::istringstream ein("Familie Niemand ");
  const CUrlauberTyp * erster = nullptr;
  const CUrlauberTyp * unbekannt = nullptr;
  ein >> erster >> unbekannt;
  EXPECT_EQ(erster, mFabrik.getPrototypListe().front());
  EXPECT_EQ(unbekannt, mFabrik.getPrototypListe().back());

  CLogMitschnitt log;
  mFabrik.loescheAllePrototypen();
  EXPECT_EQ(&CUrlauberTyp::getUrlauberTypMitAussehen(CAussehen("Familie")), &CUrlauberTyp::getNullUrlauberTyp());
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

TEST_F(UrlauberTypTest, IdentitaetenZaehlenAbEinsUndSteigenBeimLesen)
{
  // The fixture leaves these two counters alone, so they are reset here before the first identity
  // is expected to be #1.
  CUrlauberTypID::reset();
  CUrlauberZustandID::reset();
  EXPECT_EQ(CUrlauberID().getText(), "#1");
  EXPECT_EQ(CUrlauberTypID().getText(), "#1");
  // Reading an identity pushes the counter past it: after #57 the next new one is #58, so a number
  // that was read is not given out again.
  std::istringstream ein("#57 ");
  const CUrlauberID gelesen(ein);
  EXPECT_EQ(CUrlauberID().getText(), "#58");
  CUrlauberID::reset();
  EXPECT_EQ(CUrlauberID().getText(), "#1");
}

TEST_F(UrlauberTypTest, FabrikMeldetSichAnUndAb)
{
  EXPECT_EQ(AUrlauberFabrikKlient::getUrlauberFabrik(), &mFabrik);
  EXPECT_EQ(mFabrik.getFabrikName(), "UrlauberFabrik");
  {
    // A second factory takes the client's pointer while it lives.
    CLogMitschnitt log;
    CUrlauberFabrik zweite;
    EXPECT_EQ(AUrlauberFabrikKlient::getUrlauberFabrik(), &zweite);
  }
  // The end of the second factory clears the pointer instead of handing it back, so null is
  // expected here although mFabrik still lives.
  EXPECT_EQ(AUrlauberFabrikKlient::getUrlauberFabrik(), nullptr);
}
} // namespace
