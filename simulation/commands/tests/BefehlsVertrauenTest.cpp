// Command texts come from peers and files: a text may name another player's staff or buildings, name
// objects that do not exist, carry kinds out of range, or have been sent before the map changed.
// None of them may change anything or charge anyone.

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEntlassen.h"
#include "simulation/commands/CSimulationsBefehlAngestellterBrichtAktionAb.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertBaeume.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterHebtLand.h"
#include "simulation/commands/CSimulationsBefehlBeduerfnisErhoehung.h"
#include "simulation/commands/CSimulationsBefehlBeduerfnisSenkung.h"
#include "simulation/commands/CSimulationsBefehlEinebnen.h"
#include "simulation/commands/CSimulationsBefehlFlaecheAbreissen.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeAbreissen.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeStillegen.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeStillegenAufheben.h"
#include "simulation/commands/CSimulationsBefehlPreisNiveauHeben.h"
#include "simulation/commands/CSimulationsBefehlPreisNiveauSenken.h"
#include "simulation/commands/CSimulationsBefehlSchickeAngestelltenZuKoordinate.h"
#include "simulation/commands/CSimulationsBefehlSchleuseBauen.h"
#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotage.h"
#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotageAnSchleuse.h"
#include "simulation/commands/CSimulationsBefehlSpionErrichtetWanderbaustelle.h"
#include "simulation/commands/CSimulationsBefehlSpionSabotiertSchleuse.h"
#include "simulation/commands/CSimulationsBefehlSpionSchaltetAngestelltenAus.h"
#include "simulation/commands/CSimulationsBefehlSpionSpioniertGebaeudeAus.h"
#include "simulation/commands/CSimulationsBefehlSpionVerjagtSpion.h"
#include "simulation/commands/CSimulationsBefehlSpionVerschrecktUrlauber.h"
#include "simulation/commands/CSimulationsBefehlWegAbreissen.h"
#include "simulation/commands/CSimulationsBefehlWegBauen.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CSpion.h"

#include <gtest/gtest.h>

#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace
{
// A command on a building, as the management commands have them: it acts only on its own player's.
class CVertrauenTestBefehlGebaeude : public TSimulationsBefehl<CVertrauenTestBefehlGebaeude>
{
public:
  // Leaves the building at nullptr until serialisiereVon fills it; fuehreAus copes with a command
  // that never got one.
  CVertrauenTestBefehlGebaeude() = default;
  explicit CVertrauenTestBefehlGebaeude(const CKlassenName & name) : TSimulationsBefehl(name) {}
  // Keeps the address only, so the building has to outlive the command.
  explicit CVertrauenTestBefehlGebaeude(const IGebaeude & gebaeude) : mpGebaeude(&gebaeude) {}

  void fuehreAus() override
  {
    // The null check comes first because getBesitzer is called through the pointer.
    // darfHandelnFuer then compares the owner with the seat the command was rebuilt for, and a
    // refusal leaves the counter as it is.
    if (mpGebaeude != nullptr && darfHandelnFuer(mpGebaeude->getBesitzer(), "Gebaeude"))
      ++msAusgefuehrt;
  }
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }

  const IGebaeude * mpGebaeude = nullptr;
  // Static because empfange destroys the rebuilt command before the test can look at it. The count
  // carries over between uses, so a test sets it to 0 first.
  static int msAusgefuehrt;
  static const CKlassenName mKlassenName;
  static const CVertrauenTestBefehlGebaeude mRegistriereDies;

private:
  // The text names the building but not the sender; the seat is handed to newNachricht beside the
  // text, so a text cannot claim one for itself.
  void serialisiereNach(std::ostream & aus) const override { aus << mpGebaeude; }
  void serialisiereVon(std::istream & ein) override
  {
    leseGebaeudeVerweis(ein, mpGebaeude, EVerweisOhneZiel::Ablehnen);
  }
};
int CVertrauenTestBefehlGebaeude::msAusgefuehrt = 0;
// Defined before the prototype, which reads it while the statics of this file are initialised in
// order.
const CKlassenName CVertrauenTestBefehlGebaeude::mKlassenName("CVertrauenTestBefehlGebaeude");
const CVertrauenTestBefehlGebaeude
  CVertrauenTestBefehlGebaeude::mRegistriereDies(CVertrauenTestBefehlGebaeude::mKlassenName);

// Adds to the shared fixture the receiving side without a broker, and a helper that forges texts
// from good ones.
class BefehlsVertrauenTest : public ABefehlsTest
{
protected:
  // The text rebuilt as it arrives from the seat, and run.
  static bool empfange(const std::string & text, ISpieler * sitz)
  {
    // The seat comes from the caller, as a network layer would know it from the connection;
    // nullptr stands for a sender without a name.
    std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(text, sitz));
    if (befehl)
      befehl->fuehreAus();
    // True means that the text could be rebuilt, not that the command had an effect. A command
    // refused inside fuehreAus still gives true, so tests must check the map, the money or the log
    // as well.
    return befehl != nullptr;
  }

  // The last occurrence: a builder's identity stands after the area's player, which may read alike.
  static std::string ersetze(std::string text, const std::string & alt, const std::string & neu)
  {
    const std::size_t stelle = text.rfind(alt);
    // ASSERT_NE cannot be used in a function that returns a value. A miss therefore marks the test
    // as failed and the text goes back unchanged.
    EXPECT_NE(stelle, std::string::npos) << alt;
    if (stelle != std::string::npos)
      text.replace(stelle, alt.size(), neu);
    return text;
  }
};
} // namespace

// A text naming another player's builder or building does nothing for the seat that sent it; the
// owner's own seat may send it. Without a named sender nobody's staff moves.
TEST_F(BefehlsVertrauenTest, FremdeAngestellteUndGebaeudeWerdenAbgelehnt)
{
  setzeGeld(mSpieler, 10000);
  setzeGeld(mAnderer, 10000);
  // Writing the text does not ask who employs the builder, so a text naming foreign staff is made
  // in the ordinary way.
  const std::string text = CSimulationsBefehlBauarbeiterBautWeg(CIntvector2D(4, 4), CKoordinate(8, 8),
                                                                KTestArten::mcSA_Fussweg, &mFremderBauarbeiter)
                             .getAlsString();
  CLogMitschnitt log;
  // Both calls return true because the text itself is in order; the refusal falls when the command
  // runs. The route from (4,4) to (8,8) crosses (6,6), so that field shows whether anything was
  // laid.
  EXPECT_TRUE(empfange(text, &mSpieler));
  EXPECT_TRUE(empfange(text, nullptr));
  EXPECT_FALSE(hatArt({6, 6}, KTestArten::mcSA_Fussweg));
  EXPECT_EQ(geld(mSpieler), 10000);
  EXPECT_EQ(geld(mAnderer), 10000);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Bauarbeiter " + mFremderBauarbeiter.getBauarbeiterID().getText() +
                                                   " gehoert Spieler " + mAnderer.getObjektID().getText()));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "der Befehl handelt fuer keinem Spieler"));
  // The same text again, this time from the owner's seat: the seat decides, not the content.
  EXPECT_TRUE(empfange(text, &mAnderer));
  EXPECT_TRUE(hatArt({6, 6}, KTestArten::mcSA_Fussweg));
  // The diagonal has five fields, (4,4) to (8,8), at 500 each: 10000 - 2500 leaves 7500 with the
  // builder's employer.
  EXPECT_EQ(geld(mAnderer), 10000 - 5 * 500);

  // A second office for the other player serves as the foreign building.
  IGebaeude & fremd = mAnderer.stelleInformationAuf({2, 2});
  const std::string gebaeudeText = CVertrauenTestBefehlGebaeude(fremd).getAlsString();
  CVertrauenTestBefehlGebaeude::msAusgefuehrt = 0;
  EXPECT_TRUE(empfange(gebaeudeText, &mSpieler));
  // The call before it returned true, so only the counter tells that the command was rebuilt but
  // did not act.
  EXPECT_EQ(CVertrauenTestBefehlGebaeude::msAusgefuehrt, 0);
  EXPECT_TRUE(empfange(gebaeudeText, &mAnderer));
  EXPECT_EQ(CVertrauenTestBefehlGebaeude::msAusgefuehrt, 1);
}

// The paid road order checks again where it runs: a route blocked, or money spent, since sending
// lays nothing and charges nothing, and the sender's error text stays.
TEST_F(BefehlsVertrauenTest, WegNachDemSendenBlockiert)
{
  setzeGeld(mSpieler, 10000);
  CSimulationsBefehlBauarbeiterBautWeg befehl(CIntvector2D(4, 4), CKoordinate(8, 8), KTestArten::mcSA_Fussweg,
                                              &mBauarbeiter);
  // Confirms that the order was possible when it was written; otherwise the refusals below could
  // have another cause.
  ASSERT_TRUE(befehl.istAusfuehrbar());
  const std::string text = befehl.getAlsString();

  // Rock on the fourth of the five fields. The three fields before it must stay empty too, since
  // the route is laid whole or not at all.
  feld({7, 7}).setUntergrund(KTestArten::mcUA_Fels);
  // A marker put in place of the last error. If the check at the receiver wrote its own reason
  // there, the comparison below would no longer find this text.
  ASimulationsBefehl::setLetzterFehlerAlsString("vom Sender");
  CLogMitschnitt log;
  EXPECT_TRUE(empfange(text, &mSpieler));
  befehl.fuehreAus(); // the local broker's way: the same object
  for (int i = 4; i <= 8; ++i)
    EXPECT_FALSE(hatArt({i, i}, KTestArten::mcSA_Fussweg)) << i;
  EXPECT_EQ(geld(mSpieler), 10000);
  EXPECT_EQ(fehlerText(), "vom Sender");
  // One line for the text that was received and one for the local object.
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);

  // With the rock gone, only the money is in the way: the route costs 2500 and the account holds
  // 100, which would not pay for a single field at 500.
  feld({7, 7}).setUntergrund(KTestArten::mcUA_Gras);
  setzeGeld(mSpieler, 100);
  EXPECT_TRUE(empfange(text, &mSpieler));
  EXPECT_FALSE(hatArt({4, 4}, KTestArten::mcSA_Fussweg));
  EXPECT_EQ(geld(mSpieler), 100);
}

// A raise carries the corners its sender prepared; the receiver prepares its own. Land that became
// unraisable since sending is neither raised nor charged.
TEST_F(BefehlsVertrauenTest, GesendeteHebeEckenGeltenNicht)
{
  setzeGeld(mSpieler, 1000);
  CBauFlaeche flaeche(&mMap, CKoordinate(6, 6), 2, 2);
  CSimulationsBefehlBauarbeiterHebtLand heben(&mBauarbeiter, flaeche);
  // This call also prepares the corners, so it has to come before getAlsString for them to be in
  // the text.
  ASSERT_TRUE(heben.istAusfuehrbar());
  const std::string text = heben.getAlsString();
  // Guards the purpose of the test: without prepared corners in the text there would be nothing
  // for the receiver to disregard.
  ASSERT_NE(text.find(" J { "), std::string::npos) << "the sender's preparation is in the text";

  // The area covers (6,6) to (7,7), so the footpath lies on its last field and the receiver's own
  // preparation must fail there.
  feld({7, 7}).addStrasse(KTestArten::mcSA_Fussweg, 1);
  EXPECT_TRUE(empfange(text, &mSpieler));
  // The fixture sets the whole map to height 1, so 1 here means that no corner was raised.
  EXPECT_EQ(flaeche.getMaxHoehe(), 1);
  EXPECT_EQ(geld(mSpieler), 1000);
}

// Kinds out of range, builders that are not there, "#0" for the builder, and broken texts are
// refused whole, each with a line in the log.
TEST_F(BefehlsVertrauenTest, FalscheTexteWerdenAbgelehnt)
{
  setzeGeld(mSpieler, 10000);
  CBauFlaeche flaeche(&mMap, CKoordinate(6, 6), 2, 2);
  const std::string weg =
    CSimulationsBefehlBauarbeiterBautWeg(CIntvector2D(4, 4), CKoordinate(8, 8), KTestArten::mcSA_Fussweg, &mBauarbeiter)
      .getAlsString();
  const std::string baeume =
    CSimulationsBefehlBauarbeiterAendertBaeume(flaeche, KTestArten::mcBA_Baum, &mBauarbeiter).getAlsString();
  // The identity in its written form, "#" and a number. The replacements below add a blank to it,
  // so that a short number does not match the beginning of a longer one.
  const std::string id = mBauarbeiter.getBauarbeiterID().getText();

  struct CFall
  {
    std::string text;
    // Part of the log line expected for this case; it ties the refusal to the intended defect and
    // not to some other one.
    std::string meldung;
  };
  // Each text is a good one with a single defect. Kinds are raw bytes, so char(4) is exchanged for
  // char(3) and char(1) for char(7). 4294967295 is the largest 32-bit number, where a counter set
  // to it would wrap to 0 on its next step. The last two cases are a text cut in half and a
  // coordinate without its closing bracket.
  const CFall faelle[] = {
    {ersetze(weg, std::string(" ") + char(4) + ' ', std::string(" ") + char(3) + ' '), "Strassenart 3 gibt es nicht"},
    {ersetze(baeume, std::string(" ") + char(1) + ' ', std::string(" ") + char(7) + ' '), "Baumart 7 gibt es nicht"},
    {ersetze(weg, id + ' ', "#999 "), "Bauarbeiter #999 gibt es nicht"},
    {ersetze(weg, id + ' ', "#4294967295 "), "Bauarbeiter #4294967295 gibt es nicht"},
    {ersetze(baeume, id + ' ', "#0 "), "nennt keinen Bauarbeiter"},
    {weg.substr(0, weg.size() / 2), "Text endet vor dem Befehlsende"},
    {ersetze(weg, " (4,4) ", " (4,4 "), "verworfen"},
  };
  for (const CFall & fall : faelle)
  {

    // A fresh capture for every case, so that a line logged by an earlier one cannot satisfy the
    // check.
    CLogMitschnitt log;
    // False, unlike for the refusals at run time: these texts do not become a command at all.
    EXPECT_FALSE(empfange(fall.text, &mSpieler)) << fall.meldung;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.meldung)) << fall.meldung;
  }
  {
    // A long refused text (a start command carries a whole map) is named by its beginning and size
    // in one line, not written out.
    CLogMitschnitt log;
    // A complete, valid order followed by 5001 further characters. The size in the log line is
    // that of the whole text, so it is computed from lang.
    const std::string lang = weg + "\n" + std::string(5000, 'x');
    EXPECT_FALSE(empfange(lang, &mSpieler));
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "(" + std::to_string(lang.size()) + " Zeichen)"));
    // A run of 200 'x' would appear if the text were written out; a shorter excerpt may still hold
    // some of them.
    EXPECT_FALSE(log.enthaelt(CLog::EStufe::Fehler, std::string(200, 'x')));
  }
  // Checked once after all the cases, since none of them may have left a road, a tree or a charge
  // behind.
  EXPECT_FALSE(hatArt({6, 6}, KTestArten::mcSA_Fussweg));
  EXPECT_EQ(feld({6, 6}).getBaumArt(), KTestArten::mcBA_Keine);
  EXPECT_EQ(geld(mSpieler), 10000);
  // A refused identity leaves the builders' counter alone: the next builder does not wrap to "#0".
  CAngestelltenTestTyp naechsterTyp;
  CBauarbeiter naechster(naechsterTyp);
  // mFremderBauarbeiter is the last builder the fixture creates, so the next one follows it
  // directly. No other builder may be created in this test before this point.
  EXPECT_EQ(naechster.getBauarbeiterID().getWert(), mFremderBauarbeiter.getBauarbeiterID().getWert() + 1);
}

// The unpaid building blocks name no player: from text they run in the map editor only.
TEST_F(BefehlsVertrauenTest, BausteineAusTextNurImEditor)
{
  CStrassenBauFlaeche route(&mMap, {4, 4}, {8, 8});
  CBauFlaeche flaeche(&mMap, CKoordinate(12, 12), 2, 2);
  CSimulationsBefehlEinebnen einebnen(flaeche);
  // One above the map's height of 1, so that levelling would be visible.
  einebnen.setZielHoehe(2);
  const std::string texte[] = {CSimulationsBefehlFusswegBauen(route).getAlsString(), einebnen.getAlsString()};
  // A road for the demolition text to remove, placed away from the route and from the levelled
  // area so that the three effects can be told apart.
  feld({18, 4}).addStrasse(KTestArten::mcSA_SpielerStrasse, 1);
  CBauFlaeche abrissFlaeche(&mMap, CKoordinate(18, 4), 1, 1);
  const std::string abriss = CSimulationsBefehlWegAbreissen(abrissFlaeche).getAlsString();

  CLogMitschnitt log;
  // Rebuilding succeeds outside the editor as well, hence the true results; the commands are
  // refused when they run.
  for (const std::string & text : texte)
    EXPECT_TRUE(empfange(text, &mSpieler));
  EXPECT_TRUE(empfange(abriss, &mSpieler));
  EXPECT_FALSE(hatArt({6, 6}, KTestArten::mcSA_Fussweg));
  EXPECT_EQ(flaeche.getMaxHoehe(), 1);
  EXPECT_TRUE(hatArt({18, 4}, KTestArten::mcSA_SpielerStrasse));
  // Three texts, one error line for each.
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 3u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "ausserhalb des Karteneditors nicht angenommen"));

  // The same three strings and the same seat are used again, so the editor mode is the only
  // difference and every result below is reversed.
  CEditierModus editor;
  for (const std::string & text : texte)
    EXPECT_TRUE(empfange(text, &mSpieler));
  EXPECT_TRUE(empfange(abriss, &mSpieler));
  EXPECT_TRUE(hatArt({6, 6}, KTestArten::mcSA_Fussweg));
  EXPECT_EQ(flaeche.getMaxHoehe(), 2);
  EXPECT_FALSE(hatArt({18, 4}, KTestArten::mcSA_SpielerStrasse));
}

// Each command a seat sends as text against what another seat owns: the other's building on the
// map, its builder, advisor, entertainer, spy and other staff, its employment and hiring, land
// outside the sender's catchment. Each is refused with a line in the log and changes nothing:
// buildings, fields, staff, their jobs and money stay.
TEST_F(BefehlsVertrauenTest, JederBefehlHandeltNurFuerDenEigenenSitz)
{
  setzeGeld(mSpieler, 10000);
  setzeGeld(mAnderer, 10000);
  // The lock command is not handed this object, yet its lock appears in it at the end of the test.
  // It therefore has to exist before the first command runs.
  CSchleusenVerwaltung schleusen;
  CTestSpieler ohneInformation; // a seat whose catchment covers no field
  CTestInfoTyp typ;
  CGebaeude fremdesHaus(typ);
  fremdesHaus.setBesitzer(mAnderer);
  CBauFlaeche hausFlaeche(&mMap, CKoordinate(14, 14), 1, 1);
  // The field now refers to the local house itself, as the address comparison after it shows. The
  // map belongs to the fixture and outlives the house, so the test has to take it off again at the
  // end.
  hausFlaeche.GebaeudeBauenOhneSicherheitsabfrage(fremdesHaus);
  ASSERT_EQ(&feld({14, 14}).getGebaeude(), &fremdesHaus);
  // The footpath on which the lock cases try to build; it must still be without a lock after each
  // refused case.
  feld({4, 16}).addStrasse(KTestArten::mcSA_Fussweg, 1);

  feld({4, 18}).addStrasse(KTestArten::mcSA_Fussweg, 1);
  // A lock that already stands, as the target for the spy cases. It is on another field than the
  // one where the lock command builds.
  schleusen.erstelleSchleuse(CKoordinate(4, 18));
  CSchleuse * fremdeSchleuse = schleusen.getSchleuse(CKoordinate(4, 18));
  // Stops the test here, because the pointer is dereferenced in the cases below.
  ASSERT_NE(fremdeSchleuse, nullptr);
  // The office that the fixture's constructor set up for mSpieler.
  IGebaeude & eigenesHaus = *mSpieler.mGebaeude.front();

  CAngestelltenTestTyp beraterTyp("Berater");
  CAngestelltenTestTyp animateurTyp("Animateur");
  CAngestelltenTestTyp spionTyp("Spion");
  CBerater eigenerBerater(beraterTyp);
  CBerater fremderBerater(beraterTyp);
  CAnimateur fremderAnimateur(animateurTyp);
  CSpion eigenerSpion(spionTyp);
  CSpion fremderSpion(spionTyp);
  // The employer is what the commands are judged by. The sender's own advisor is needed for the
  // cases where the staff is in order and just the building is foreign; the own spy is the victim
  // of a foreign one.
  eigenerBerater.setArbeitgeber(&mSpieler);
  fremderBerater.setArbeitgeber(&mAnderer);
  fremderAnimateur.setArbeitgeber(&mAnderer);
  eigenerSpion.setArbeitgeber(&mSpieler);
  fremderSpion.setArbeitgeber(&mAnderer);

  CBauFlaeche flaeche(&mMap, CKoordinate(6, 6), 2, 2);
  // Covers the foreign house on (14,14) along with everything else, so demolishing an area must
  // not get round the owner of a building in it.
  CBauFlaeche ganzeKarte(&mMap, CKoordinate(0, 0), 20, 20);
  struct SFall
  {
    // Goes into the trace, so that a failure in the loop names its case.
    std::string name;
    std::string text;
    ISpieler * sitz;
    std::string meldung = {}; // what the log line says, where the case names it
  };
  // Common beginning of the refusal lines. The word after it tells which check refused: "Berater "
  // for foreign staff, "Gebaeude " where the own advisor is sent to a foreign building.
  const std::string abgelehnt = "abgelehnt: ";
  // All texts are written before the first one runs. The sender is mSpieler except in the two lock
  // cases, which use a seat without a catchment and no seat at all. The dismissal appears twice,
  // once naming the real employer and once claiming the builder as the sender's own; neither may
  // succeed.
  const SFall faelle[] = {
    {"Flaechenabriss", CSimulationsBefehlFlaecheAbreissen(ganzeKarte).getAlsString(), &mSpieler},
    {"Gebaeudeabriss", CSimulationsBefehlGebaeudeAbreissen(CKoordinate(14, 14)).getAlsString(), &mSpieler},
    {"Schleuse ausserhalb des Einzugsgebiets", CSimulationsBefehlSchleuseBauen(CKoordinate(4, 16)).getAlsString(),
     &ohneInformation},
    {"Schleuse ohne Sitz", CSimulationsBefehlSchleuseBauen(CKoordinate(4, 16)).getAlsString(), nullptr},
    {"Weg mit fremdem Bauarbeiter",
     CSimulationsBefehlBauarbeiterBautWeg(CIntvector2D(4, 4), CKoordinate(8, 8), KTestArten::mcSA_Fussweg,
                                          &mFremderBauarbeiter)
       .getAlsString(),
     &mSpieler},
    {"Baeume mit fremdem Bauarbeiter",
     CSimulationsBefehlBauarbeiterAendertBaeume(flaeche, KTestArten::mcBA_Baum, &mFremderBauarbeiter).getAlsString(),
     &mSpieler},
    {"Heben mit fremdem Bauarbeiter", CSimulationsBefehlBauarbeiterHebtLand(&mFremderBauarbeiter, flaeche).getAlsString(),
     &mSpieler},
    {"fremden Bauarbeiter entlassen",
     CSimulationsBefehlAngestelltenEntlassen(&mAnderer, &mFremderBauarbeiter).getAlsString(), &mSpieler},
    {"fremden Bauarbeiter als eigenen entlassen",
     CSimulationsBefehlAngestelltenEntlassen(&mSpieler, &mFremderBauarbeiter).getAlsString(), &mSpieler},
    {"fuer den anderen einstellen", CSimulationsBefehlAngestelltenEinstellen(&mAnderer, "Bauarbeiter").getAlsString(),
     &mSpieler, abgelehnt + "der Angestelltenpool gehoert"},
    {"fremden Bauarbeiter schicken",
     CSimulationsBefehlSchickeAngestelltenZuKoordinate(&mFremderBauarbeiter, CKoordinate(4, 16)).getAlsString(),
     &mSpieler, abgelehnt},
    {"fremden Animateur abbrechen lassen", CSimulationsBefehlAngestellterBrichtAktionAb(fremderAnimateur).getAlsString(),
     &mSpieler, abgelehnt},
    {"fremden Berater: Preise heben", CSimulationsBefehlPreisNiveauHeben(fremderBerater, fremdesHaus).getAlsString(),
     &mSpieler, abgelehnt + "Berater "},
    {"eigener Berater: fremde Preise heben", CSimulationsBefehlPreisNiveauHeben(eigenerBerater, fremdesHaus).getAlsString(),
     &mSpieler, abgelehnt + "Gebaeude "},
    {"eigener Berater: fremde Preise senken",
     CSimulationsBefehlPreisNiveauSenken(eigenerBerater, fremdesHaus).getAlsString(), &mSpieler, abgelehnt + "Gebaeude "},
    {"eigener Berater: fremdes Haus stilllegen",
     CSimulationsBefehlGebaeudeStillegen(eigenerBerater, fremdesHaus).getAlsString(), &mSpieler, abgelehnt + "Gebaeude "},
    {"eigener Berater: fremdes Haus wieder oeffnen",
     CSimulationsBefehlGebaeudeStillegenAufheben(eigenerBerater, fremdesHaus).getAlsString(), &mSpieler,
     abgelehnt + "Gebaeude "},
    {"eigener Berater: fuer fremdes Haus werben",
     CSimulationsBefehlWerbungAllgemein(eigenerBerater, fremdesHaus, WerbungAllgemein).getAlsString(), &mSpieler,
     abgelehnt + "Gebaeude "},
    {"fremder Berater: fuer eigenes Haus werben",
     CSimulationsBefehlWerbungAllgemein(fremderBerater, eigenesHaus, WerbungAllgemein).getAlsString(), &mSpieler,
     abgelehnt + "Berater "},
    {"fremder Animateur hebt", CSimulationsBefehlBeduerfnisErhoehung(fremderAnimateur, {5, 5}, HungerHeben).getAlsString(),
     &mSpieler, abgelehnt + "Animateur "},
    {"fremder Animateur senkt",
     CSimulationsBefehlBeduerfnisSenkung(fremderAnimateur, {5, 5}, AbenteuerSenken).getAlsString(), &mSpieler,
     abgelehnt + "Animateur "},
    {"fremder Spion spioniert", CSimulationsBefehlSpionSpioniertGebaeudeAus(fremderSpion, eigenesHaus).getAlsString(),
     &mSpieler, abgelehnt + "Spion "},
    {"fremder Spion verschreckt",
     CSimulationsBefehlSpionVerschrecktUrlauber(fremderSpion, eigenesHaus).getAlsString(), &mSpieler,
     abgelehnt + "Spion "},
    {"fremder Spion behebt Sabotage",
     CSimulationsBefehlSpionBehebtSabotage(fremderSpion, fremdesHaus).getAlsString(), &mSpieler, abgelehnt + "Spion "},
    {"fremder Spion sabotiert Schleuse",
     CSimulationsBefehlSpionSabotiertSchleuse(fremderSpion, *fremdeSchleuse).getAlsString(), &mSpieler,
     abgelehnt + "Spion "},
    {"fremder Spion repariert Schleuse",
     CSimulationsBefehlSpionBehebtSabotageAnSchleuse(fremderSpion, *fremdeSchleuse).getAlsString(), &mSpieler,
     abgelehnt + "Spion "},
    {"fremder Spion schaltet aus",
     CSimulationsBefehlSpionSchaltetAngestelltenAus(fremderSpion, eigenerSpion).getAlsString(), &mSpieler,
     abgelehnt + "Spion "},
    {"fremder Spion verjagt", CSimulationsBefehlSpionVerjagtSpion(fremderSpion, eigenerSpion).getAlsString(), &mSpieler,
     abgelehnt + "Spion "},
    {"fremder Spion errichtet Wanderbaustelle",
     CSimulationsBefehlSpionErrichtetWanderbaustelle(fremderSpion, CKoordinate(4, 16)).getAlsString(), &mSpieler,
     abgelehnt + "Spion "},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    CLogMitschnitt log;
    // The result is ignored on purpose: a case may be refused while the text is rebuilt or when
    // the command runs, and both count.
    empfange(fall.text, fall.sitz);
    // At least one line, since the number of lines a refusal writes is left open; cases without a
    // meldung are held to this check alone.
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
    if (!fall.meldung.empty())
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.meldung)) << fall.meldung;
    }
    // The whole state is compared after each case and not just the part it aims at. The cases
    // share these objects, so an unwanted change is reported first under the case that caused it.
    EXPECT_EQ(&feld({14, 14}).getGebaeude(), &fremdesHaus);
    EXPECT_FALSE(schleusen.hatSchleuse(CKoordinate(4, 16)));
    EXPECT_FALSE(hatArt({6, 6}, KTestArten::mcSA_Fussweg));
    EXPECT_EQ(feld({6, 6}).getBaumArt(), KTestArten::mcBA_Keine);
    EXPECT_EQ(flaeche.getMaxHoehe(), 1);
    EXPECT_EQ(mFremderBauarbeiter.getArbeitgeberConst(), &mAnderer);
    // No target node means that the builder was not sent off, which is what the case with (4,16)
    // attempts.
    EXPECT_EQ(mFremderBauarbeiter.getZielSuchKnoten(), nullptr);
    // The own advisor is checked too: it is the sender's to command, but must not take up a job on
    // the foreign house.
    EXPECT_EQ(eigenerBerater.getJob(), KeinBeraterJob);
    EXPECT_EQ(fremderBerater.getJob(), KeinBeraterJob);
    EXPECT_EQ(fremderAnimateur.getJob(), KeinAnimateurJob);
    EXPECT_FALSE(eigenerSpion.hatJob());
    EXPECT_FALSE(fremderSpion.hatJob());
    EXPECT_FALSE(fremdeSchleuse->getSabotiert());
    EXPECT_EQ(geld(mSpieler), 10000);
    EXPECT_EQ(geld(mAnderer), 10000);
  }

  // The lock of a seat in whose catchment the footpath lies stands.
  empfange(CSimulationsBefehlSchleuseBauen(CKoordinate(4, 16)).getAlsString(), &mSpieler);
  // The same order was refused above for other seats. That it succeeds now shows that the field
  // was suitable and that those refusals were due to the seat.
  EXPECT_TRUE(schleusen.hatSchleuse(CKoordinate(4, 16)));
  // Puts the null building on the field before fremdesHaus is destroyed, since the fixture's map
  // would otherwise keep referring to a house that no longer exists.
  hausFlaeche.GebaeudeBauenOhneSicherheitsabfrage(CGebaeudeFabrik::getNullGebaeude());
}
