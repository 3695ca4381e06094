/*
 * Checks the text form in which commands travel: they are written with getAlsString, rebuilt with
 * ASimulationsBefehl::newNachricht, and compared by text, name and fields. Two small command
 * classes register static prototypes, so newNachricht can find them by name like the commands of
 * the game. The tests go from the exact wording and numbering, through two commands sent by a
 * broker that runs the rebuilt copy, to a list of texts that must stay stable once rebuilt. Some
 * expected strings are spelled out blank by blank, so a change on the writing side shows up here.
 */
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertBaeume.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertUntergrund.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterHebtLand.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterSenktLand.h"
#include "simulation/commands/CSimulationsBefehlEinebnen.h"
#include "simulation/commands/CSimulationsBefehlRundHerumWegBauen.h"
#include "simulation/commands/CSimulationsBefehlSchleuseBauen.h"
#include "simulation/commands/CSimulationsBefehlWegAbreissen.h"
#include "simulation/commands/CSimulationsBefehlWegBauen.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/players/ISpieler.h"

#include <gtest/gtest.h>

#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace
{
// A command without parameters, and one with a player and a building, on the shape every command has.
class CKatalogTestBefehlLeer : public TSimulationsBefehl<CKatalogTestBefehlLeer>
{
public:
  CKatalogTestBefehlLeer() = default;
  explicit CKatalogTestBefehlLeer(const CKlassenName & name) : TSimulationsBefehl(name) {}
  void fuehreAus() override {}
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }

  static const CKlassenName mKlassenName;
  static const CKatalogTestBefehlLeer mRegistriereDies;

private:
  void serialisiereNach(std::ostream &) const override {}
  void serialisiereVon(std::istream &) override {}
};
// Statics of one file are initialised in the order of their definitions, so the name has to stand
// before the prototype that is built from it.
const CKlassenName CKatalogTestBefehlLeer::mKlassenName("CKatalogTestBefehlLeer");
const CKatalogTestBefehlLeer CKatalogTestBefehlLeer::mRegistriereDies(CKatalogTestBefehlLeer::mKlassenName);

class CKatalogTestBefehlVerweise : public TSimulationsBefehl<CKatalogTestBefehlVerweise>
{
public:
  CKatalogTestBefehlVerweise() = default;
  explicit CKatalogTestBefehlVerweise(const CKlassenName & name) : TSimulationsBefehl(name) {}
  void fuehreAus() override {}
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }

  // Neither target is owned by the command; nullptr means that none is named.
  const ISpieler * mpSpieler = nullptr;
  const IGebaeude * mpGebaeude = nullptr;

  static const CKlassenName mKlassenName;
  static const CKatalogTestBefehlVerweise mRegistriereDies;

private:
  void serialisiereNach(std::ostream & aus) const override { aus << mpSpieler << ' ' << mpGebaeude; }
  void serialisiereVon(std::istream & ein) override
  {
    // The references are read in the order serialisiereNach writes them, player first. A "#0"
    // still reads back as nullptr under Ablehnen, which the first test relies on.
    leseSpielerVerweis(ein, mpSpieler, EVerweisOhneZiel::Ablehnen);
    leseGebaeudeVerweis(ein, mpGebaeude, EVerweisOhneZiel::Ablehnen);
  }
};
const CKlassenName CKatalogTestBefehlVerweise::mKlassenName("CKatalogTestBefehlVerweise");
const CKatalogTestBefehlVerweise CKatalogTestBefehlVerweise::mRegistriereDies(CKatalogTestBefehlVerweise::mKlassenName);

// Adds nothing to the shared fixture; the class gives these tests a suite name of their own.
class BefehlsKatalogTest : public ABefehlsTest
{};
} // namespace

TEST_F(BefehlsKatalogTest, TextFormNummernUndUnbekannteNamen)
{
  // Two blanks between the marks when there are no parameters.
  CKatalogTestBefehlLeer erster;
  EXPECT_EQ(erster.getAlsString(), "CKatalogTestBefehlLeer ().serialisiereVon(istrstream(\"  \")) ");
  CKatalogTestBefehlLeer zweiter;
  // Numbers are handed out one by one as commands are constructed, so no other command may be
  // created between erster and zweiter.
  EXPECT_EQ(zweiter.getBefehlsNummer(), erster.getBefehlsNummer() + 1);

  // No player is "#0", no building " #0 "; both read back as none.
  CKatalogTestBefehlVerweise verweise;
  const std::string text = verweise.getAlsString();
  // The blanks add up from three places: one after the opening mark, "#0" and the separating ' ',
  // then " #0 " with its own blanks, and one before the closing mark. That gives two blanks
  // between the references and two at the end.
  EXPECT_EQ(text, "CKatalogTestBefehlVerweise ().serialisiereVon(istrstream(\" #0  #0  \")) ");
  std::unique_ptr<ISimulationsBefehl> gelesen(ASimulationsBefehl::newNachricht(text));
  ASSERT_NE(gelesen, nullptr);
  // A cast to a reference throws std::bad_cast if the text was rebuilt as another class, so the
  // test fails here and not on a wrong read below.
  const auto & zurueck = dynamic_cast<const CKatalogTestBefehlVerweise &>(*gelesen);
  EXPECT_EQ(zurueck.mpSpieler, nullptr);
  EXPECT_EQ(zurueck.mpGebaeude, nullptr);

  // Every class of the catalogue is registered under its own name with a prototype numbered 0.
  const ASimulationsBefehl * prototypen[] = {&CSimulationsBefehlBauarbeiterBautWeg::mRegistriereDies,
                                             &CSimulationsBefehlWegBauen::mRegistriereDies,
                                             &CSimulationsBefehlRundHerumWegBauen::mRegistriereDies,
                                             &CSimulationsBefehlWegAbreissen::mRegistriereDies,
                                             &CSimulationsBefehlSchleuseBauen::mRegistriereDies,
                                             &CSimulationsBefehlBauarbeiterAendertBaeume::mRegistriereDies,
                                             &CSimulationsBefehlBauarbeiterAendertUntergrund::mRegistriereDies,
                                             &CSimulationsBefehlBauarbeiterHebtLand::mRegistriereDies,
                                             &CSimulationsBefehlBauarbeiterSenktLand::mRegistriereDies,
                                             &CSimulationsBefehlEinebnen::mRegistriereDies};
  for (const ASimulationsBefehl * prototyp : prototypen)
  {
    EXPECT_EQ(prototyp->getBefehlsNummer(), 0u) << prototyp->getBefehlsName();
    // Compares addresses: the registry must return this very prototype, not just one that bears
    // the same name.
    EXPECT_EQ(ASimulationsBefehl::getRegistrierung().finde(prototyp->getBefehlsName()), prototyp);
  }
  // The loop takes each name from the prototype itself, so a misspelt class name would pass it;
  // this literal pins one of them.
  EXPECT_EQ(CSimulationsBefehlWegBauen::mRegistriereDies.getBefehlsName(), "CSimulationsBefehlWegBauen");

  // A name no class registered rebuilds nothing.
  CLogMitschnitt log;
  // The log capture is created before the call, so that the error line falls into it.
  EXPECT_EQ(ASimulationsBefehl::newNachricht("CSimulationsBefehlGibtEsNicht ().serialisiereVon(istrstream(\"  \")) "),
            nullptr);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "unbekannter Befehl"));
}

// The shortcuts have no name of their own: they travel as the route or ring with their kind byte,
// and the command rebuilt on the other side does the same.
TEST_F(BefehlsKatalogTest, AbkuerzungenReisenAlsIhreBasisMitDerArt)
{
  CEditierModus editor; // building blocks from text run in the editor only
  // Registers itself as the broker for as long as it lives. schickeAb then ends in its
  // behandleAbschicken, which runs the command rebuilt from the text and not the one that was
  // sent.
  CTestBefehlsVermittlerSchleife schleife(&mSpieler);
  CStrassenBauFlaeche route(&mMap, {4, 4}, {8, 8});
  CSimulationsBefehlFusswegBauen fussweg(route);
  const std::string text = fussweg.getAlsString();
  // rfind with position 0 can match at the start only, which makes it a test for a prefix.
  EXPECT_EQ(text.rfind("CSimulationsBefehlWegBauen ", 0), 0u);
  // The kind is written as one raw byte of value 4 and not as the digit '4', hence the string put
  // together from char(4).
  EXPECT_NE(text.find(std::string(" ") + char(4) + ' '), std::string::npos);
  fussweg.schickeAb();
  for (int i = 4; i <= 8; ++i)
    EXPECT_TRUE(hatArt({i, i}, KTestArten::mcSA_Fussweg)) << i;

  CBauFlaeche flaeche(&mMap, CKoordinate(12, 4), 2, 2);
  CRundHerumStrassenBauFlaeche ring(flaeche);
  CSimulationsBefehlRundHerumKartenStrasseBauen karte(ring);
  const std::string ringText = karte.getAlsString();
  // In the ring's text the kind byte, here 2, is the first parameter, directly after the opening
  // mark and its blank, so the whole beginning can be compared.
  EXPECT_EQ(ringText.rfind(
              std::string("CSimulationsBefehlRundHerumWegBauen ().serialisiereVon(istrstream(\" ") + char(2) + ' ', 0),
            0u);
  karte.schickeAb();
  std::size_t mitKarte = 0;
  CRundHerumStrassenBauFlaechenIterator it = ring.getRundHerumStrassenBauFlaechenIterator();
  std::size_t felder = 0;
  for (it.Anfang(); !it.istFertig(); it.Weiter(), ++felder)
    mitKarte += hatArt(it.getKoordinate(), KTestArten::mcSA_KartenStrasse) ? 1 : 0;
  // Without this check an iterator that yields no field would make the comparison below hold as 0
  // == 0.
  EXPECT_GT(felder, 0u);
  EXPECT_EQ(mitKarte, felder);
  // One text for each schickeAb; the direct getAlsString calls do not pass through the broker.
  EXPECT_EQ(schleife.mTexte.size(), 2u);
}

// Every command class survives the wire: the text of a rebuilt command rebuilds to the same text and
// class, whatever the receiver recomputed on the way.
TEST_F(BefehlsKatalogTest, JederBefehlUeberstehtSeinenText)
{
  CBauFlaeche flaeche(&mMap, CKoordinate(6, 6), 2, 3);
  CStrassenBauFlaeche route(&mMap, {4, 4}, {8, 8});
  CRundHerumStrassenBauFlaeche ring(flaeche);
  CSimulationsBefehlEinebnen einebnen(flaeche);
  einebnen.setZielHoehe(4);
  CSimulationsBefehlBauarbeiterHebtLand heben(&mBauarbeiter, flaeche);
  // Called for its effect as well as its answer: it prepares the corners, which then become part
  // of the text. The lowering command in the list is written without this step.
  ASSERT_TRUE(heben.istAusfuehrbar());
  const std::string texte[] = {
    CSimulationsBefehlBauarbeiterBautWeg(route, KTestArten::mcSA_KartenStrasse, &mBauarbeiter).getAlsString(),
    CSimulationsBefehlWegBauen(CKoordinate(3, 3), KTestArten::mcSA_SpielerStrasse).getAlsString(),
    CSimulationsBefehlRundHerumStrasseBauen(ring).getAlsString(),
    CSimulationsBefehlWegAbreissen(flaeche).getAlsString(),
    CSimulationsBefehlSchleuseBauen(CKoordinate(5, 7)).getAlsString(),
    CSimulationsBefehlBauarbeiterAendertBaeume(flaeche, KTestArten::mcBA_Keine, &mBauarbeiter).getAlsString(),
    CSimulationsBefehlBauarbeiterAendertUntergrund(flaeche, KTestArten::mcUA_Fels, &mBauarbeiter).getAlsString(),
    heben.getAlsString(),
    CSimulationsBefehlBauarbeiterSenktLand(&mBauarbeiter, flaeche).getAlsString(),
    einebnen.getAlsString()};
  for (const std::string & text : texte)
  {
    std::unique_ptr<ISimulationsBefehl> erster(ASimulationsBefehl::newNachricht(text));
    ASSERT_NE(erster, nullptr) << text;
    // The blank after the name belongs to the match; without it a class whose name merely begins
    // the written one would pass too.
    EXPECT_EQ(text.rfind(erster->getBefehlsName() + ' ', 0), 0u);
    // The sender's text is not compared with this one, since the first rebuild may recompute parts
    // of it. From here on the text has to be stable: rebuilding weiter must write weiter again.
    const std::string weiter = erster->getAlsString();
    std::unique_ptr<ISimulationsBefehl> zweiter(ASimulationsBefehl::newNachricht(weiter));
    ASSERT_NE(zweiter, nullptr) << weiter;
    EXPECT_EQ(zweiter->getAlsString(), weiter);
  }
}
