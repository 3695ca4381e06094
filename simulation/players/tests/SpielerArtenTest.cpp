/*
 * Checks the accounts, ids and kinds of player, and the list that owns the players. The players
 * live in state shared by the whole process: the list of all players, the register of
 * placeholders, the network players found by session number and the id counter. A fixture
 * therefore requires an empty list before each test and clears up after it. Several tests remove a
 * player and look at what is left: while a CTestSimulation exists, a placeholder takes over the
 * seat with its buildings, staff and money, and without one nobody does. The written text of the
 * list is compared before and after reading it back.
 */
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/players/CSpielerListe.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/core/tests/CTestVerbindung.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/tests/AngestelltenTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// The order in which accounts told their subscribers.
class CKontoProtokoll
{
public:
  // The account is handed a raw pointer to the connection. Holding each connection by unique_ptr
  // keeps that address valid when the vector grows with the next account.
  void beobachte(CGeld & konto, const std::string & name)
  {
    // The lambda copies the name, because the reference may point to a temporary made from a
    // literal, and it keeps `this`, so the protocol object must not be moved once it watches an
    // account.
    mVerbindungen.push_back(std::make_unique<CTestVerbindung>([this, name] { mAufrufe.push_back(name); }));
    konto.anmeldenAnEreignisKontoVeraenderung(mVerbindungen.back().get());
  }
  std::vector<std::string> mAufrufe;

private:
  std::vector<std::unique_ptr<CTestVerbindung>> mVerbindungen;
};

std::string spielerBlock()
{
  std::ostringstream aus;
  aus << ASpieler::getSpielerListe();
  return aus.str();
}

const CGebaeudeTyp & spielerArtenGebaeudeTyp()
{
  // One type serves the buildings of these tests. As a function static it stays alive until the
  // program ends, longer than the buildings made from it inside a test body.
  static CGebaeudeTyp typ;
  return typ;
}

// A player that counts its own end.
class CZaehlSpieler : public ASpieler
{
public:
  explicit CZaehlSpieler(int & beendet) : mBeendet(beendet) {}
  ~CZaehlSpieler() override { ++mBeendet; }

private:
  // A reference to a counter in the test body. Those locals are gone before TearDown runs, so a
  // test using this class has to clear the list itself before it ends.
  int & mBeendet;
};

// Every test starts and ends with an empty list of all players.
class SpielerArtenTest : public ::testing::Test
{
protected:
  // A fatal failure here makes gtest skip the test body, so players left over from elsewhere
  // cannot distort the seat numbers and counts checked there.
  void SetUp() override { ASSERT_TRUE(ASpieler::getSpielerListe().empty()); }
  void TearDown() override
  {
    ASpieler::loeschAlleSpielerAusListe();
    CDummySpieler::loescheAlleDummySpieler();
  }
};
} // namespace

TEST_F(SpielerArtenTest, GeldEreignisseUndGrenzen)
{
  CGeld a, b;
  CKontoProtokoll protokoll;
  protokoll.beobachte(a, "a");
  protokoll.beobachte(b, "b");
  a.Ausgeben(0);
  a.Einnehmen(0);
  EXPECT_EQ(protokoll.mAufrufe, (std::vector<std::string>{"a", "a"})) << "nothing booked still tells";
  protokoll.mAufrufe.clear();
  // The 50 move from a to b: a books them as spending and b as income, so each account fires once.
  b.Einnehmen(a, 50);
  EXPECT_EQ(protokoll.mAufrufe, (std::vector<std::string>{"a", "b"})) << "the payer first";
  EXPECT_EQ(a.getSaldo(), -50);
  protokoll.mAufrufe.clear();
  // b takes over the totals of a. It had 50 of income and now adds the 50 that a had spent, while
  // a goes back to zero on both sides.
  b.Ausgleichen(a);
  EXPECT_EQ(protokoll.mAufrufe, (std::vector<std::string>{"b"})) << "the emptied account tells nobody";
  EXPECT_EQ(a.getEinnahmen() + a.getAusgaben(), 0u);
  EXPECT_EQ(b.getAusgaben(), 50u);

  CGeld c;
  c.setStartGeld(0);
  // 4294967290 + 10 would be 4294967300, beyond 32 bits, so spending stops at 4294967295. The
  // balance is cut separately, to -2147483647, which is one above the smallest int.
  c.Ausgeben(4294967290u);
  c.Ausgeben(10);
  EXPECT_EQ(c.getAusgaben(), 4294967295u) << "spending saturates";
  EXPECT_EQ(c.getSaldo(), -2147483647);
  CGeld d;
  d.setStartGeld(0);
  // Unlike Ausgeben, += does not saturate. d first takes over 4294967295 of spending, then a start
  // of -1, which counts as 1 spent, brings the sum to 2^32, which is 0 in 32 bits.
  d += c;
  CGeld eins;
  eins.setStartGeld(-1);
  d += eins;
  EXPECT_EQ(d.getAusgaben(), 0u) << "adding accounts wraps round";
  struct SSaldo
  {
    std::uint32_t einnahmen, ausgaben;
    int saldo;
  };
  // The balance is cut at 2147483647 in both directions. The first two rows lie at and just below
  // the upper limit, the third and fourth go past a limit on either side, and the last is the
  // plain case 10 - 3 = 7.
  for (const SSaldo & s : {SSaldo{2147483647u, 0, 2147483647}, SSaldo{2147483646u, 0, 2147483646},
                           SSaldo{4000000000u, 0, 2147483647}, SSaldo{0, 2147483648u, -2147483647},
                           SSaldo{10, 3, 7}})
  {
    std::istringstream ein("$" + std::to_string(s.einnahmen) + " $" + std::to_string(s.ausgaben) + " ");
    CGeld konto;
    ASSERT_TRUE(ein >> konto);
    EXPECT_EQ(konto.getSaldo(), s.saldo) << s.einnahmen << " " << s.ausgaben;
    EXPECT_TRUE(konto == s.saldo);
  }
  CGeld voll;
  voll.setStartGeld(0);
  voll.Einnehmen(4294967295u);
  std::ostringstream aus;
  aus << voll;
  EXPECT_EQ(aus.str(), "$4294967295 $0 ");
}

TEST_F(SpielerArtenTest, KennungenUndZaehler)
{
  // The counter is shared by the process, so it starts afresh here. Otherwise ids handed out by
  // earlier tests could already lie above the range from 4001 to 4999 that is expected below.
  CSpielerID::reset();
  EXPECT_EQ(CSpielerID(4000u).getText(), "#4000");
  EXPECT_GT(CSpielerID().getWert(), 4000u);
  // Ids from outside near the 32-bit limit keep their text but must not push the counter there.
  std::istringstream ein("#4294967295 #2147483648 ");
  const CSpielerID fern(ein), halb(ein);
  EXPECT_EQ(fern.getText(), "#4294967295");
  EXPECT_EQ(halb.getText(), "#2147483648");
  // The same limit is tried in two more ways, by number and by assignment through the base class.
  // Neither may lift the counter, or the next new id would land near the end of the 32-bit range.
  CSpielerID netz(4294967294u);
  CSpielerID zugewiesen;
  zugewiesen = static_cast<const CID &>(fern);
  const CSpielerID neu;
  EXPECT_GT(neu.getWert(), 4000u);
  EXPECT_LT(neu.getWert(), 5000u) << "later ids keep counting from the counted range";
  // 4294967296 is 2^32, the first value that no longer fits, and the refusal shows as a failed
  // stream.
  std::istringstream zuGross("#4294967296 ");
  const CSpielerID ueberlauf(zuGross);
  EXPECT_FALSE(zuGross) << "a number beyond 32 bits is refused";

  CDummySpieler a, b;
  b.setObjektID(CSpielerID(7u));
  // The lookup compares the id and not the object: b is found under the number given to it
  // afterwards. The text form needs its leading "#", so "7" finds nobody, just like an id that no
  // player has.
  EXPECT_EQ(ASpieler::getSpieler(CSpielerID(std::string("#7"))), &b);
  EXPECT_EQ(ASpieler::getSpieler(CSpielerID(std::string("7"))), nullptr);
  EXPECT_EQ(ASpieler::getSpieler(CSpielerID(std::string("#123456"))), nullptr);
}

TEST_F(SpielerArtenTest, ListenBlockSchreibenUndLesen)
{
  EXPECT_EQ(spielerBlock(), "SpielerListe: {\n}\n");
  {
    std::istringstream ein("SpielerListe: {\n}\n");
    ASSERT_TRUE(ASpieler::ladeSpielerListe(ein));
    EXPECT_TRUE(ASpieler::getSpielerListe().empty());
  }
  auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
  // The hex escape ends before the "l", which is no hex digit, so the name holds the single byte
  // 0xFC. That byte has to pass through writing and reading unchanged.
  lokal->setName("Erika M\xfcller");
  lokal->getKonto().Ausgeben(300);
  auto * zu = ASpieler::erstelle<CDummySpieler>();
  CNetzwerkSpieler * fern = CNetzwerkSpieler::newNetzwerkSpieler(5);
  fern->setName("Gast");
  const std::string block = spielerBlock();
  // rfind with position 0 can match only at the very start, so this tests a prefix. The two
  // amounts are income and spending: 2000 to start with and the 300 paid above.
  EXPECT_EQ(block.rfind("SpielerListe: {\nLokalerSpieler ($2000 $300  \"Erika M\xfcller\" ", 0), 0u) << block;
  EXPECT_NE(block.find(" )\n\nDummySpieler ($2000 $0  \"Geschlossen\" "), std::string::npos) << block;
  EXPECT_NE(block.find("NetzwerkSpieler ($2000 $0  \"Gast\" #5 "), std::string::npos) << block;
  // The ids are copied as text because reading the block deletes these players; lokal, zu and fern
  // must not be used after that.
  const std::string lokalID = lokal->getObjektID().getText(), zuID = zu->getObjektID().getText();

  // Reading deletes the players there are and makes those of the block, in order; an unknown
  // kind is skipped to its end mark, even with a ")" in a quoted name.
  const std::string mitFremdem =
    block.substr(0, block.size() - 2) + "Sonderspieler ( $1 $2 \"a ) b\" #99 20 )\n\n}\n";
  // The text read next is the block without its closing "}" and line end, followed by one entry of
  // an unknown kind and a new closing mark. Four entries thus give three players and one logged
  // error.
  CLogMitschnitt log;
  std::istringstream ein(mitFremdem);
  ASSERT_TRUE(ASpieler::ladeSpielerListe(ein));
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  ASSERT_EQ(ASpieler::getSpielerListe().size(), 3u);
  EXPECT_EQ(CNetzwerkSpieler::getAnzahlNetzwerkSpieler(), 0);
  auto it = ASpieler::getSpielerListe().begin();
  // The declarators are evaluated from left to right, so l, d and n are the first, second and
  // third player of the list.
  const ISpieler * l = *it++, * d = *it++, * n = *it++;
  EXPECT_TRUE(l->istLokalerSpieler());
  EXPECT_EQ(l->getNamen(), "Erika M\xfcller");
  EXPECT_EQ(l->getObjektID().getText(), lokalID);
  EXPECT_TRUE(d->istDummySpieler());
  EXPECT_EQ(d->getObjektID().getText(), zuID);
  // A network seat comes back as one, of no session: it pays and counts as it did, and a save of
  // the loaded game is the save it was loaded from.
  EXPECT_NE(dynamic_cast<const CNetzwerkSpieler *>(n), nullptr);
  EXPECT_FALSE(n->istDummySpieler());
  EXPECT_EQ(n->getObjektID().getText(), "#5");
  EXPECT_EQ(n->getNamen(), "Gast");
  EXPECT_EQ(spielerBlock(), block);

  // A block that breaks off keeps what was read and stops.
  std::istringstream abgebrochen(block.substr(0, block.find("DummySpieler") + 20));
  // The text was cut 20 characters from the start of the second entry, right after its first
  // amount. The entry of the local player before it is complete, so at least that one remains.
  CLogMitschnitt log2;
  ASpieler::ladeSpielerListe(abgebrochen);
  EXPECT_FALSE(abgebrochen);
  EXPECT_GE(ASpieler::getSpielerListe().size(), 1u);
}

TEST_F(SpielerArtenTest, LokalerSpielerUndNamen)
{
  auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
  EXPECT_TRUE(lokal->istLokalerSpieler());
  EXPECT_EQ(&ALokalerSpielerKlient::getLokalerSpieler(), lokal);
  int meldungen = 0;
  CTestVerbindung horcher([&] { ++meldungen; });
  // The subscription is made on the class and not on one player, so it has to be given back before
  // horcher goes out of scope.
  CLokalerSpieler::anmeldenAnEreignisKontoVeraenderung(&horcher);
  lokal->getKonto().Einnehmen(10);
  lokal->getKonto().setStartGeld(5);
  EXPECT_EQ(meldungen, 1) << "setting the start money tells nobody";

  {
    CLogMitschnitt log;
    lokal->setName("Zeile\neins");
    // The explicit length of 9 is needed: built from the literal alone, the string would end at
    // the zero byte and "Null" would be an acceptable name.
    lokal->setName(std::string("Null\0Byte", 9));
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  }
  EXPECT_EQ(lokal->getNamen().find('\n'), std::string::npos);
  // The block puts names in double quotes, so a double quote inside a name is turned into a single
  // one.
  lokal->setName("Sag \"Hallo\"");
  EXPECT_EQ(lokal->getNamen(), "Sag 'Hallo'") << "a name keeps to what a text in the save can carry";

  auto * zweiter = ASpieler::erstelle<CLokalerSpieler>();
  EXPECT_EQ(ASpieler::getSpielerListe().size(), 1u) << "a new local player replaces the old one";
  EXPECT_EQ(&ALokalerSpielerKlient::getLokalerSpieler(), zweiter);
  CLokalerSpieler::abmeldenVonEreignisKontoVeraenderung(&horcher);
  // There is no CTestSimulation in this test, so the seat is not handed on and no placeholder
  // appears.
  ASpieler::loescheSpieler(zweiter);
  EXPECT_FALSE(ALokalerSpielerKlient::existiertLokalerSpieler());
  EXPECT_TRUE(CDummySpieler::getAlleDummySpieler().empty()) << "no game, no heir";
}

TEST_F(SpielerArtenTest, PlatzhalterErbtGebaeudeImLaufendenSpiel)
{
  // Its existence is what makes this a running game; it has to be there when the player is removed
  // for an heir to be made.
  CTestSimulation simulation;
  auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
  CGebaeude eins(spielerArtenGebaeudeTyp()), zwei(spielerArtenGebaeudeTyp()), fremdes(spielerArtenGebaeudeTyp());
  eins.setBesitzer(*lokal);
  zwei.setBesitzer(*lokal);
  auto * andererZeiger = ASpieler::erstelle<CDummySpieler>();
  CDummySpieler & anderer = *andererZeiger;
  fremdes.setBesitzer(anderer);
  ASSERT_EQ(lokal->getGebaeudeDesSpielers().size(), 2u);
  // Staff of both players; the pools delete them with their players.
  static const CAngestelltenTestTyp animateurTyp("Animateur");
  std::vector<CAnimateur *> staff;
  for (ASpieler * arbeitgeber : std::vector<ASpieler *>{lokal, lokal, &anderer})
  {
    // The pool takes ownership of the raw pointer. Staff still employed at the end are deleted in
    // TearDown, after the locals of the test are gone; their static type still exists then.
    staff.push_back(new CAnimateur(animateurTyp));
    staff.back()->setArbeitgeber(arbeitgeber);
    arbeitgeber->getAngestelltenPool()->fuegeAngestelltenZu(staff.back());
  }
  // 2000 to start with less 500 leaves 1500, the balance the heir has to show later.
  lokal->getKonto().Ausgeben(500);
  // Both numbers are read before the removal: lokal is destroyed by it and cannot be asked
  // afterwards.
  const int nummer = lokal->getSpielerNummer();
  const int andereNummer = anderer.getSpielerNummer();
  lokal->setName("Erika");
  ASpieler::loescheSpieler(lokal);
  ASSERT_EQ(CDummySpieler::getAlleDummySpieler().size(), 2u);
  // anderer was made earlier and stands first in the register, so the heir is the last entry.
  CDummySpieler * erbe = CDummySpieler::getAlleDummySpieler().back();
  // The seat keeps the name of who played there, marked as left; a seat closed from the start is not.
  EXPECT_EQ(erbe->getNamen(), "Erika");
  EXPECT_TRUE(CDummySpieler::hatVerlassen(*erbe));
  EXPECT_FALSE(CDummySpieler::hatVerlassen(anderer));
  EXPECT_TRUE(ASpieler::getSpielerListe().existiert(erbe));
  EXPECT_EQ(eins.getBesitzer(), erbe);
  EXPECT_EQ(zwei.getBesitzer(), erbe);
  EXPECT_EQ(fremdes.getBesitzer(), &anderer);
  // The heir takes the seat and the money, so every other player keeps his number and colour.
  EXPECT_EQ(erbe->getKonto().getSaldo(), 1500);
  EXPECT_EQ(erbe->getSpielerNummer(), nummer);
  EXPECT_EQ(anderer.getSpielerNummer(), andereNummer);
  EXPECT_EQ(erbe->getAngestelltenPool()->getAlleAngestellten(), (std::list<CAngestellter *>{staff[0], staff[1]}));
  EXPECT_EQ(staff[0]->getArbeitgeber(), erbe);
  EXPECT_EQ(staff[1]->getArbeitgeber(), erbe);
  EXPECT_EQ(staff[2]->getArbeitgeber(), &anderer);
  EXPECT_EQ(anderer.getAnzahlAllerAngestellter(), 1);
  // An heir made from a player without buildings gets none, even though other players own some at
  // that moment.
  EXPECT_TRUE(CDummySpieler::newDummySpieler(*ASpieler::erstelle<CDummySpieler>())->getGebaeudeDesSpielers().empty());
}

TEST_F(SpielerArtenTest, NetzwerkSpieler)
{
  CTestSimulation simulation;
  int geloescht = 0;
  CTestVerbindung horcher([&] { ++geloescht; });
  CNetzwerkSpieler::anmeldenAnEreignisNetzwerkSpielerWurdeGeloescht(&horcher);
  CNetzwerkSpieler * fern = CNetzwerkSpieler::newNetzwerkSpieler(5);
  EXPECT_EQ(fern->getObjektID().getText(), "#5");
  EXPECT_EQ(CNetzwerkSpieler::getNetzwerkSpieler(5), fern);
  EXPECT_FALSE(fern->istLokalerSpieler() || fern->istDummySpieler() || fern->istComputerSpieler());
  // A second player with a taken number is still created, but the lookup by number goes on giving
  // the first.
  CNetzwerkSpieler * doppelt = CNetzwerkSpieler::newNetzwerkSpieler(5);
  EXPECT_EQ(CNetzwerkSpieler::getNetzwerkSpieler(5), fern) << "the map keeps the first";
  CGebaeude haus(spielerArtenGebaeudeTyp());
  haus.setBesitzer(*fern);
  ASpieler::loescheSpieler(doppelt);
  EXPECT_EQ(CNetzwerkSpieler::getNetzwerkSpieler(5), fern) << "the duplicate takes no entry along";
  // The count starts again so that only the removal of number 5 is measured, whatever removing the
  // duplicate reported.
  geloescht = 0;
  CNetzwerkSpieler::deleteNetzwerkSpieler(5);
  EXPECT_FALSE(CNetzwerkSpieler::existiertNetzwerkSpieler(5));
  EXPECT_EQ(geloescht, 1);
  ASSERT_NE(haus.getBesitzer(), nullptr);
  EXPECT_TRUE(haus.getBesitzer()->istDummySpieler());
  // Removing a number nobody has is harmless, and asking for it gives null without creating a
  // player.
  CNetzwerkSpieler::deleteNetzwerkSpieler(6);
  EXPECT_EQ(CNetzwerkSpieler::getNetzwerkSpieler(6), nullptr);
  CNetzwerkSpieler::abmeldenVonEreignisNetzwerkSpielerWurdeGeloescht(&horcher);
  ASpieler::loeschAlleSpielerAusListe();
}

// The list of all players owns what it lists: removing a player destroys it, a player that a
// network start's seat order leaves out lives until the list is cleared, and clearing destroys
// every owned player but never one that belongs to someone else.
TEST_F(SpielerArtenTest, DieListeBesitztIhreSpieler)
{
  int beendet = 0;
  ASpieler::erstelle<CZaehlSpieler>(beendet);
  auto * zweiter = ASpieler::erstelle<CZaehlSpieler>(beendet);
  auto * dritter = ASpieler::erstelle<CZaehlSpieler>(beendet);
  auto * vierter = ASpieler::erstelle<CZaehlSpieler>(beendet);
  // Seats count from 0 in the order of creation, so the third player has number 2 until the one
  // before it goes.
  ASSERT_EQ(dritter->getSpielerNummer(), 2);

  ASpieler::loescheSpieler(zweiter);
  EXPECT_EQ(beendet, 1);
  EXPECT_EQ(ASpieler::getSpielerListe().size(), 3u);
  EXPECT_EQ(dritter->getSpielerNummer(), 1) << "the players after it move up a seat";

  // The new order names only the fourth and third player. The first is left out and so leaves the
  // list, yet it stays owned.
  CSpielerListe sitzOrdnung;
  sitzOrdnung.fuegeZu(vierter);
  sitzOrdnung.fuegeZu(dritter);
  ASpieler::ersetzeSpielerListe(sitzOrdnung);
  EXPECT_EQ(beendet, 1) << "a player left out of the order is not destroyed by the reordering";
  EXPECT_EQ(vierter->getSpielerNummer(), 0);

  int fremdBeendet = 0;
  // This player lives on the stack; if the list destroyed it too, it would be destroyed twice.
  CZaehlSpieler fremder(fremdBeendet);
  ASpieler::loescheSpieler(&fremder);
  EXPECT_EQ(fremdBeendet, 0) << "a player owned elsewhere is left to its owner";
  ASpieler::loeschAlleSpielerAusListe();
  EXPECT_EQ(beendet, 4) << "the listed players and the one left out of the order";
  EXPECT_EQ(fremdBeendet, 0);
  EXPECT_TRUE(ASpieler::getSpielerListe().empty());

  // A local player that leaves a running game is destroyed and leaves an heir in its seat, which
  // the list owns and destroys with the rest.
  CTestSimulation simulation;
  auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
  ASpieler::erstelle<CZaehlSpieler>(beendet);
  ASpieler::loescheSpieler(lokal);
  EXPECT_FALSE(ALokalerSpielerKlient::existiertLokalerSpieler());
  ASSERT_EQ(CDummySpieler::getAlleDummySpieler().size(), 1u);
  EXPECT_EQ(CDummySpieler::getAlleDummySpieler().front()->getSpielerNummer(), 0);
  ASpieler::loeschAlleSpielerAusListe();
  // Four from the first half and the one counting player made beside the local player. The local
  // player and its heir are not of the counting kind.
  EXPECT_EQ(beendet, 5);
  EXPECT_TRUE(CDummySpieler::getAlleDummySpieler().empty()) << "the heir went with the list";
}
