/*
 * Checks the strategies that buildings consult for path connection, ground, height and kind,
 * mostly through the name lookup of AGebaeudeTypStrategie. The expectations stand in tables: a
 * loop fetches a strategy by name, asks it the questions and compares the answers, including those
 * of strategies from another category, which must fall back to the base class's refusal. The
 * lookup is state shared by the whole program, so the last test creates its own strategies inside
 * blocks and checks that the lookup is unchanged or empty again once they are gone.
 */
#include "simulation/buildings/AGebaeudeTypStrategie.h"

#include "foundation/KUntergrund.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHotel.h"
#include "simulation/map/CFeld.h"
#include "simulation/paths/KStrassen.h"

#include "simulation/buildings/tests/GebaeudeTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A strategy that overrides nothing, under a name of its own or one of the game's.
class CLeereStrategie : public AGebaeudeTypStrategie
{
public:
  // Constructing one with a new name also enters it in the lookup, so a test must choose a name
  // that no other strategy uses unless the clash is what it wants to check.
  explicit CLeereStrategie(const std::string & name) : AGebaeudeTypStrategie("Typ", name) {}
  AGebaeudeTypStrategie * clone() const override { return new CLeereStrategie(*this); }
};

// Returns a reference so that the tests can chain calls. An unknown name is recorded as a failure,
// and the empty substitute then lets the remaining checks run instead of dereferencing null.
const AGebaeudeTypStrategie & registrierte(const std::string & name)
{
  const AGebaeudeTypStrategie * strategie = AGebaeudeTypStrategie::getGebaeudeTypStrategie(name);
  EXPECT_NE(strategie, nullptr) << name;
  // Static because the returned reference must outlive the call. It is built on the first call
  // even when the lookup succeeds, and its own name keeps it from standing in for a game strategy.
  static CLeereStrategie ersatz("GebaeudeTypStrategieTestErsatz");
  return strategie != nullptr ? *strategie : ersatz;
}

// Treats the argument as a bit mask and lays one road for each kind whose bit is set. With
// footpath and map road combined the field gets two roads; with 0 it stays without any.
CFeld feldMitStrassen(unsigned int arten)
{
  CFeld feld;
  for (unsigned int art : {KGebaeudeTestKonstanten::mcSA_SpielerStrasse, KGebaeudeTestKonstanten::mcSA_KartenStrasse, KGebaeudeTestKonstanten::mcSA_Fussweg})
    if ((arten & art) != 0)
      feld.addStrasse(art, 1);
  return feld;
}
} // namespace

// All eighteen are registered under their names in their categories; the messages belong to the
// path connections only.
TEST(GebaeudeTypStrategieTest, AchtzehnRegistrierteStrategien)
{
  const std::vector<std::pair<std::string, std::string>> erwartet = {
    {"FusswegAnschluss", "WegAnschluss"},   {"FusswegOderStrassenAnschluss", "WegAnschluss"},
    {"StrassenAnschluss", "WegAnschluss"},  {"UntergrundNormal", "Untergrund"},
    {"UntergrundStrand", "Untergrund"},     {"UntergrundWasser", "Untergrund"},
    {"TypHotel", "Typ"},                    {"TypHunger", "Typ"},
    {"TypSport", "Typ"},                    {"TypErholung", "Typ"},
    {"TypSpass", "Typ"},                    {"TypAbenteuer", "Typ"},
    {"TypFlughafen", "Typ"},                {"TypFeriantenInfo", "Typ"},
    {"TypNationalParkTurm", "Typ"},         {"TypKeiner", "Typ"},
    {"IstWeltenSpezifisch", "WeltenSpezifisch"}, {"IstNichtWeltenSpezifisch", "WeltenSpezifisch"}};
  for (const auto & [name, kategorie] : erwartet)
  {
    const AGebaeudeTypStrategie & strategie = registrierte(name);
    EXPECT_EQ(strategie.getName(), name);
    EXPECT_EQ(strategie.getTyp(), kategorie) << name;
    // The three connection strategies are left out here because their texts differ from one
    // another and are compared one by one after the loop.
    if (kategorie != "WegAnschluss")
    {
      EXPECT_EQ(strategie.getMoeglicheFehlerMeldung(), "") << name;
    }
  }
  EXPECT_EQ(registrierte("FusswegAnschluss").getMoeglicheFehlerMeldung(), "Hier fehlt der Fussweganschluss");
  EXPECT_EQ(registrierte("FusswegOderStrassenAnschluss").getMoeglicheFehlerMeldung(),
            "Hier fehlt ein Fussweg- oder Strassenanschluss");
  EXPECT_EQ(registrierte("StrassenAnschluss").getMoeglicheFehlerMeldung(), "Hier fehlt ein Strassenanschluss");
  // The lookup distinguishes upper and lower case: "TypHotel" is found, "typhotel" gives null.
  EXPECT_EQ(AGebaeudeTypStrategie::getGebaeudeTypStrategie("typhotel"), nullptr);
  EXPECT_EQ(AGebaeudeTypStrategie::getGebaeudeTypStrategie(""), nullptr);
}

// Which road kinds connect which strategy; only the connection strategies answer it.
TEST(GebaeudeTypStrategieTest, AnschlussJeStrassenArt)
{
  const unsigned int fuss = KGebaeudeTestKonstanten::mcSA_Fussweg, spieler = KGebaeudeTestKonstanten::mcSA_SpielerStrasse,
                     karte = KGebaeudeTestKonstanten::mcSA_KartenStrasse;
  struct SFall
  {
    unsigned int arten;
    bool fussweg, beides, strasse;
  };
  // Each row holds the road mask and then the answers of the footpath, the combined and the road
  // strategy. Map roads and player roads count alike. The last row shows that a second road kind
  // does not cancel a connection: footpath plus map road satisfies all three.
  for (const SFall & fall : {SFall{0, false, false, false}, SFall{fuss, true, true, false},
                             SFall{karte, false, true, true}, SFall{spieler, false, true, true},
                             SFall{fuss | karte, true, true, true}})
  {
    const CFeld feld = feldMitStrassen(fall.arten);
    EXPECT_EQ(registrierte("FusswegAnschluss").istWegeAnschlussAufFeldVorhanden(feld), fall.fussweg) << fall.arten;
    EXPECT_EQ(registrierte("FusswegOderStrassenAnschluss").istWegeAnschlussAufFeldVorhanden(feld), fall.beides)
      << fall.arten;
    EXPECT_EQ(registrierte("StrassenAnschluss").istWegeAnschlussAufFeldVorhanden(feld), fall.strasse) << fall.arten;
    // Asked for every row, so the refusal holds even on the field that carries both a footpath and
    // a road.
    EXPECT_FALSE(registrierte("TypHotel").istWegeAnschlussAufFeldVorhanden(feld));
  }
}

// Ground and height per ground strategy; rock is never accepted; height 0 only in the sea.
TEST(GebaeudeTypStrategieTest, UntergrundUndHoehe)
{
  // Lists only the accepted grounds; a ground code missing from a strategy's list is expected to
  // be refused.
  const std::vector<std::pair<std::string, std::vector<unsigned int>>> boeden = {
    {"UntergrundNormal", {KGebaeudeTestKonstanten::mcUA_Erde, KGebaeudeTestKonstanten::mcUA_Strand, KGebaeudeTestKonstanten::mcUA_Gras,
                          KGebaeudeTestKonstanten::mcUA_TopStrand}},
    {"UntergrundStrand", {KGebaeudeTestKonstanten::mcUA_Strand, KGebaeudeTestKonstanten::mcUA_TopStrand}},
    {"UntergrundWasser", {KGebaeudeTestKonstanten::mcUA_Meer}}};
  for (const auto & [name, erlaubt] : boeden)
  {
    const AGebaeudeTypStrategie & strategie = registrierte(name);
    // Runs over the raw codes rather than the lists, so refusals are checked as well. For
    // UntergrundWasser that means one acceptance and five refusals. A ground kind with a code
    // above 5 would need a higher limit here.
    for (unsigned int boden = 0; boden <= 5; ++boden)
    {
      const bool soll = std::find(erlaubt.begin(), erlaubt.end(), boden) != erlaubt.end();
      EXPECT_EQ(strategie.istBaubarAufUntergrund(boden), soll) << name << " " << boden;
    }
    // Turns the height rule around for water: it accepts level 0 and refuses 1, while the two land
    // strategies refuse 0 and accept 1. Level -1 is refused by all three.
    const bool wasser = name == "UntergrundWasser";
    EXPECT_EQ(strategie.istBaubarAufHoehenStufe(0), wasser) << name;
    EXPECT_EQ(strategie.istBaubarAufHoehenStufe(1), !wasser) << name;
    EXPECT_EQ(strategie.istBaubarAufHoehenStufe(-1), false) << name;
  }
  EXPECT_FALSE(registrierte("TypHotel").istBaubarAufUntergrund(KGebaeudeTestKonstanten::mcUA_Erde));
  EXPECT_FALSE(registrierte("FusswegAnschluss").istBaubarAufHoehenStufe(3));
}

// Each kind strategy answers its own predicate, the five need kinds also as attractions.
TEST(GebaeudeTypStrategieTest, ArtenUndAttraktionen)
{
  using TPraedikat = bool (AGebaeudeTypStrategie::*)() const;
  // Pairs each name with the one question it must answer with yes. Member pointers let the loops
  // below put every question to every strategy, so a new kind needs just one more row here.
  const std::vector<std::pair<std::string, TPraedikat>> arten = {
    {"TypHotel", &AGebaeudeTypStrategie::istHotel},
    {"TypHunger", &AGebaeudeTypStrategie::istGaststaette},
    {"TypSport", &AGebaeudeTypStrategie::istSportstaette},
    {"TypErholung", &AGebaeudeTypStrategie::istErholungsstaette},
    {"TypSpass", &AGebaeudeTypStrategie::istSpassstaette},
    {"TypAbenteuer", &AGebaeudeTypStrategie::istAbenteuerstaette},
    {"TypFlughafen", &AGebaeudeTypStrategie::istFlughafen},
    {"TypFeriantenInfo", &AGebaeudeTypStrategie::istFeriantenInformation},
    {"TypNationalParkTurm", &AGebaeudeTypStrategie::istNationalParkTurm}};
  for (const auto & [name, _] : arten)
  {
    const AGebaeudeTypStrategie & strategie = registrierte(name);
    // Nine strategies times nine questions give 81 checks, of which only the nine with matching
    // names expect true. A strategy that also answered for a neighbouring kind would fail here.
    for (const auto & [andererName, praedikat] : arten)
      EXPECT_EQ((strategie.*praedikat)(), name == andererName) << name << " " << andererName;
    // Hotel, airport, tourist information and national park tower have a kind of their own but
    // must not count as attractions.
    const bool bedarf = name == "TypHunger" || name == "TypSport" || name == "TypErholung" || name == "TypSpass"
                        || name == "TypAbenteuer";
    EXPECT_EQ(strategie.istAttraktion(), bedarf) << name;
    EXPECT_FALSE(strategie.istWeltenSpezifisch());
  }
  const AGebaeudeTypStrategie & keiner = registrierte("TypKeiner");
  for (const auto & [name, praedikat] : arten)
    EXPECT_FALSE((keiner.*praedikat)()) << name;
  EXPECT_FALSE(keiner.istAttraktion());
  EXPECT_TRUE(registrierte("IstWeltenSpezifisch").istWeltenSpezifisch());
  EXPECT_FALSE(registrierte("IstNichtWeltenSpezifisch").istWeltenSpezifisch());
}

// The first strategy of a name stays registered; clones and later objects never enter; a strategy
// that goes takes its own registration along.
TEST(GebaeudeTypStrategieTest, ErsteRegistrierungGiltKlonNie)
{
  // Kept as the reference for the pointer comparisons below: what matters is that the lookup
  // returns this very object, not one with the same name.
  const AGebaeudeTypStrategie * hotel = AGebaeudeTypStrategie::getGebaeudeTypStrategie("TypHotel");
  {
    CGebaeudeTypStrategieTypHotel spaeter;
    EXPECT_EQ(AGebaeudeTypStrategie::getGebaeudeTypStrategie("TypHotel"), hotel);
    // The caller owns what clone() returns, hence the unique_ptr.
    std::unique_ptr<AGebaeudeTypStrategie> klon(hotel->clone());
    EXPECT_NE(klon.get(), hotel);
    EXPECT_TRUE(klon->istHotel());
    EXPECT_EQ(klon->getName(), "TypHotel");
    EXPECT_EQ(klon->getTyp(), "Typ");
    EXPECT_EQ(AGebaeudeTypStrategie::getGebaeudeTypStrategie("TypHotel"), hotel);
  }
  // Both the later object and the clone are destroyed by now. Their end must not remove the entry,
  // which belongs to the first strategy of that name.
  EXPECT_EQ(AGebaeudeTypStrategie::getGebaeudeTypStrategie("TypHotel"), hotel);

  {
    CLeereStrategie erste("StrategieTestEigene");
    // Declared second, so it is destroyed first, while the entry still points to erste. Only the
    // end of erste then clears the name.
    CLeereStrategie zweite("StrategieTestEigene");
    EXPECT_EQ(AGebaeudeTypStrategie::getGebaeudeTypStrategie("StrategieTestEigene"), &erste);
    EXPECT_FALSE(erste.istHotel());
    EXPECT_FALSE(erste.istBaubarAufUntergrund(KGebaeudeTestKonstanten::mcUA_Erde));
    EXPECT_EQ(erste.getMoeglicheFehlerMeldung(), "");
  }
  // Null shows that no pointer to the destroyed local object stays behind in the lookup.
  EXPECT_EQ(AGebaeudeTypStrategie::getGebaeudeTypStrategie("StrategieTestEigene"), nullptr);
}
