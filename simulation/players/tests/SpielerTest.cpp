/*
 * Checks the rules for players: the shared player list, the catchment areas of information offices
 * and national-park towers, player references as text, the money account, building permission and
 * staff pay. Players made as locals join the list behind ASpieler when constructed and leave it
 * when destroyed, so the tests share that list as well as the towers and the tower radius. A test
 * that changes towers or radius puts them back before it ends, since a later test in the same
 * process would see them. The helper classes supply a plain player, a building at a field, a
 * building type with a price, and a call counter.
 */
#include "simulation/players/ASpieler.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/players/CSpielerListe.h"

#include "foundation/CEreignisVerbindung0.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CMap.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypFeriantenInfo.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHotel.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypSpass.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/tests/AngestelltenTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace
{
// Adds nothing to ASpieler, so the tests see the base's own defaults, such as the name "noname"
// and a balance of 2000.
class CEinfacherSpieler : public ASpieler
{
};

// A building standing at the field, as the offices and towers are.
class CStehendesGebaeude : public CGebaeude
{
public:
  // The base needs its type before any member of this class exists, so the type comes from a
  // static function and not from a member.
  explicit CStehendesGebaeude(const CKoordinate & feld) : CGebaeude(typ()) { setKoordinaten(feld); }

private:
  static const CGebaeudeTyp & typ()
  {
    // One type shared by all these buildings, made on the first call; being static, it outlives
    // the local buildings constructed from it.
    static CGebaeudeTyp gebaeudeTyp;
    return gebaeudeTyp;
  }
};

// A building type of a kind, a price and the types it requires.
class CSpielerTestGebaeudeTyp : public CGebaeudeTyp
{
public:
  // Sets no strategy, so the type has no kind until a test calls setStrategie; DarfGebaeudeBauen
  // relies on this for the two types it leaves without one.
  CSpielerTestGebaeudeTyp(const std::string & name, int preis, const std::vector<std::string> & voraussetzungen = {})
  {
    setName(name);
    mBauPreis = preis;
    // The names are alternatives: with A and B listed, one building of either type is enough.
    for (const std::string & voraussetzung : voraussetzungen)
      mErstBaubarWennGebaeudeVorhandenListe.push_back(CText(voraussetzung));
  }
};

// Counts how often the event it is subscribed to fires, which shows which account operations
// notify.
class CAufrufZaehler : public CEreignisVerbindung0
{
public:
  void aufrufen() override { ++mAufrufe; }
  int mAufrufe = 0;
};
} // namespace

TEST(SpielerTest, NeuerSpielerInDerListe)
{
  // The list is static and may already hold players, so the expectations are relative to its size
  // on entry.
  const std::size_t vorher = ASpieler::getSpielerListe().size();
  {
    CEinfacherSpieler erster, zweiter;
    EXPECT_EQ(erster.getKonto().getSaldo(), 2000);
    EXPECT_EQ(erster.getNamen(), "noname");
    EXPECT_FALSE(erster.istLokalerSpieler() || erster.istDummySpieler() || erster.istComputerSpieler());
    EXPECT_EQ(ASpieler::getSpielerListe().size(), vorher + 2);
    // The two numberings differ by one: getSpielerNummer counts from 0, getSpielerMitDerNummer
    // from 1. If the list was empty before, the second player has number 1 and is found under 2,
    // while 0 finds nobody.
    EXPECT_EQ(zweiter.getSpielerNummer(), static_cast<int>(vorher) + 1);
    EXPECT_EQ(ASpieler::getSpielerMitDerNummer(static_cast<int>(vorher) + 2), &zweiter);
    EXPECT_EQ(ASpieler::getSpielerMitDerNummer(0), nullptr);
    // The identity survives the way through its text, so a player can be found again from a
    // written reference.
    EXPECT_EQ(ASpieler::getSpieler(CSpielerID(zweiter.getObjektID().getText())), &zweiter);
    EXPECT_TRUE(erster.hatGenugGeld(2000));
    EXPECT_FALSE(erster.hatGenugGeld(2001));
    EXPECT_FALSE(erster.istGleicherSpielerWie(zweiter));
    // The expected colours hold for the first two players of the list; with others before them the
    // check is left out.
    if (vorher == 0)
    {
      EXPECT_EQ(erster.getFarbe(), 0xFFFFFF00u);
      EXPECT_EQ(zweiter.getFarbe(), 0xFFFF0000u);
    }
  }
  // Both players have gone out of scope, and their destruction took them off the list.
  EXPECT_EQ(ASpieler::getSpielerListe().size(), vorher);
}

TEST(SpielerTest, Einzugsgebiet)
{
  CEinfacherSpieler spieler;
  const CKoordinate ti(0, 0);
  struct SFall
  {
    CKoordinate feld;
    bool drin, innen, rand;
  };
  // The reach is 20 in a straight line, and the rim still belongs to the area: (12, 16) gives 144
  // + 256 = 400 = 20 * 20, so it is on the rim just like (20, 0), while (19, 0) is inside it and
  // (0, 21) is out.
  for (const SFall & f : {SFall{{20, 0}, true, false, true}, SFall{{19, 0}, true, true, false},
                          SFall{{12, 16}, true, false, true}, SFall{{0, 21}, false, false, false}})
  {
    EXPECT_EQ(spieler.istKoordinateImEinzugsgebietDieserFeriantenInformation(f.feld, ti), f.drin) << f.feld.alsString();
    EXPECT_EQ(spieler.istKoordinateImInnerenDesEinzugsgebietsDieserFeriantenInformation(f.feld, ti), f.innen)
      << f.feld.alsString();
    EXPECT_EQ(spieler.istKoordinateAmRandDesEinzugsgebietDieserFeriantenInformation(f.feld, ti), f.rand)
      << f.feld.alsString();
  }

  EXPECT_FALSE(spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(CKoordinate(2, 2))) << "no office";
  CStehendesGebaeude information(ti);
  spieler.fuegeFeriantenInformationZu(information);
  EXPECT_TRUE(spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(CKoordinate(2, 2)));
  // Two offices conflict up to twice the radius: (40, 0) is exactly 40 away, while (40, 1) has a
  // squared distance of 1601, just over 1600.
  EXPECT_TRUE(spieler.loestTIGebietsKonfliktAus(CKoordinate(40, 0)));
  EXPECT_FALSE(spieler.loestTIGebietsKonfliktAus(CKoordinate(40, 1)));

  CMap map(CIntvector2D(30, 30));
  EXPECT_TRUE(spieler.istBauflaecheImEinzugsgebietDerFeriantenInformationen(CBauFlaeche(&map, CKoordinate(10, 10), 2, 2)));
  // One field outside is enough to refuse the whole area: (18, 6) gives 324 + 36 = 360 and is
  // inside, but the far corner (19, 7) gives 361 + 49 = 410, more than 400.
  EXPECT_FALSE(spieler.istBauflaecheImEinzugsgebietDerFeriantenInformationen(CBauFlaeche(&map, CKoordinate(18, 6), 2, 2)));

  // A national-park tower of anyone keeps its surroundings out of every catchment area.
  CStehendesGebaeude turm(CKoordinate(30, 0));
  ASpieler::fuegeNationalParkTurmZu(turm);
  // (12, 0) is 12 columns from the office and 18 from the tower. The query over the player's
  // offices lets the tower win, while the query for one given office ignores towers. (2, 2) is 28
  // columns from the tower and stays in the area.
  EXPECT_FALSE(spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(CKoordinate(12, 0)));
  EXPECT_TRUE(spieler.istKoordinateImEinzugsgebietDieserFeriantenInformation(CKoordinate(12, 0), ti));
  EXPECT_TRUE(ASpieler::istBauflaecheImEinzugsgebietDesNationalParkTurm(CBauFlaeche(&map, CKoordinate(10, 0), 1, 1)));
  EXPECT_TRUE(spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(CKoordinate(2, 2)));
  // Towers count for all players, so this one has to go before the local building is destroyed;
  // the office then covers (12, 0) again.
  ASpieler::entferneNationalParkTurm(turm);
  EXPECT_TRUE(spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(CKoordinate(12, 0)));

  spieler.entferneFeriantenInformation(information);
  EXPECT_TRUE(spieler.getFeriantenInformationenListe().empty());
}

// The nearest field of a park to a place outside, counted in steps along the map's axes, and only a
// field of the map where one is given: what the refusal of a park's attraction points the player at.
TEST(SpielerTest, NaechstesFeldImNationalPark)
{
  // The radius is static too, so its value is kept here and set back at the end.
  const int radius = ASpieler::getNationalParkTurmEinzugsGebiet();
  CKoordinate naechstes(-1, -1);
  EXPECT_FALSE(ASpieler::findeNaechstesFeldImNationalPark(CKoordinate(5, 5), nullptr, naechstes)) << "no tower";
  // With a radius of 3 the park reaches 2 fields along an axis: in row 10 the tower at column 20
  // has its rim at 18 and 22, and the one at column 40 begins at 38.
  ASpieler::setNationalParkTurmEinzugsgebiet(3);
  CStehendesGebaeude nah(CKoordinate(20, 10)), fern(CKoordinate(40, 10));
  ASpieler::fuegeNationalParkTurmZu(nah);
  ASpieler::fuegeNationalParkTurmZu(fern);
  CMap map(CIntvector2D(30, 30));
  struct SFall
  {
    CKoordinate von;
    const CMap * map;
    CKoordinate erwartet;
  };
  for (const SFall & f : {SFall{{10, 10}, nullptr, {18, 10}}, // west of the near park: its rim
                          SFall{{20, 0}, nullptr, {20, 8}},    // north of it
                          SFall{{34, 10}, nullptr, {38, 10}},  // nearer to the far one
                          SFall{{20, 10}, nullptr, {20, 10}},  // in the park: a field of it, no step away
                          SFall{{34, 10}, &map, {22, 10}}})    // the far park lies off this map
  {
    ASSERT_TRUE(ASpieler::findeNaechstesFeldImNationalPark(f.von, f.map, naechstes)) << f.von.alsString();
    EXPECT_TRUE(ASpieler::istKoordinateImEinzugsgebietDerNationalParkTuerme(naechstes)) << naechstes.alsString();
    // The larger of the two axis differences counts, so a diagonal step is one step.
    const auto schritte = [](const CKoordinate & a, const CKoordinate & b) {
      return std::max(std::abs(a.getSpalte() - b.getSpalte()), std::abs(a.getZeile() - b.getZeile()));
    };
    // Only the number of steps is compared, because several fields can be equally near: from (10,
    // 10), both (18, 10) and (18, 11) are 8 steps away.
    EXPECT_EQ(schritte(naechstes, f.von), schritte(f.erwartet, f.von)) << f.von.alsString() << " " << naechstes.alsString();
  }
  ASpieler::entferneNationalParkTurm(nah);
  ASpieler::entferneNationalParkTurm(fern);
  ASpieler::setNationalParkTurmEinzugsgebiet(radius);
}

TEST(SpielerTest, SpielerVerweisAlsText)
{
  CEinfacherSpieler spieler;
  std::ostringstream aus;
  const ISpieler * keiner = nullptr;
  const ISpieler * einer = &spieler;
  aus << keiner << einer;
  EXPECT_EQ(aus.str(), "#0" + spieler.getObjektID().getText() + " ");

  std::istringstream ein(aus.str() + "#4000 ");
  // Each target starts with a value other than the expected one, so a read that left it untouched
  // would fail.
  const ISpieler * a = &spieler;
  const ISpieler * b = nullptr;
  const ISpieler * c = &spieler;
  CLogMitschnitt log;
  ein >> a >> b >> c;
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b, &spieler);
  EXPECT_EQ(c, nullptr) << "no such player";
  // The one error is for the unknown #4000; #0 is the regular way to write no player and logs
  // nothing.
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  EXPECT_GT(CSpielerID().getWert(), 4000u) << "a read identity is never handed out again";

  // A command names players too, and refuses a player that is not there.
  std::istringstream befehl(spieler.getObjektID().getText() + " #4001 ");
  ASSERT_TRUE(leseSpielerVerweis(befehl, a, EVerweisOhneZiel::Ablehnen));
  EXPECT_EQ(a, &spieler);
  // A refusal still clears the target: a pointed at the player after the read before and is null
  // afterwards. It also logs a second error.
  EXPECT_FALSE(leseSpielerVerweis(befehl, a, EVerweisOhneZiel::Ablehnen));
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
}

TEST(SpielerTest, SpielerListe)
{
  CEinfacherSpieler a, b, c;
  CSpielerListe liste;
  // In an empty list the player asked about is its own successor. In a filled one the order wraps
  // around, so the last player, c, is followed by a.
  EXPECT_EQ(liste.getSpielerNachSpieler(&a), &a);
  liste.fuegeZu(&a);
  liste.fuegeZu(&b);
  liste.fuegeZu(&c);
  EXPECT_EQ(liste.getSpielerNachSpieler(&a), &b);
  EXPECT_EQ(liste.getSpielerNachSpieler(&c), &a);
  // After a second insertion a single removal is enough to make a vanish, so a duplicate leaves no
  // entry behind.
  liste.fuegeZu(&a);
  liste.entferne(&a);
  EXPECT_FALSE(liste.existiert(&a));
  EXPECT_EQ(liste.getSpieler(CSpielerID(c.getObjektID().getText())), &c);
  EXPECT_EQ(liste.getSpieler(CSpielerID(c.getObjektID().getText().substr(1))), nullptr);
}

TEST(SpielerTest, Geld)
{
  CGeld geld;
  CAufrufZaehler zaehler;
  geld.anmeldenAnEreignisKontoVeraenderung(&zaehler);
  // Spending notifies even when the amount is 0, whereas setStartGeld changes the balance
  // silently.
  geld.Ausgeben(0);
  EXPECT_EQ(zaehler.mAufrufe, 1);
  geld.setStartGeld(-500);
  EXPECT_EQ(geld.getSaldo(), -500);
  EXPECT_EQ(zaehler.mAufrufe, 1);
  geld.setStartGeld(0);
  // The totals are unsigned and stop at their maximum: 4294967290 + 10 would wrap to 4 in 32 bits,
  // but the income stays at 4294967295. The signed balance is capped at 2147483647.
  geld.Einnehmen(4294967290u);
  geld.Einnehmen(10);
  EXPECT_EQ(geld.getEinnahmen(), 4294967295u);
  EXPECT_EQ(geld.getSaldo(), 2147483647);
  CGeld schulden;
  // The lower cap mirrors the upper one: spending 2147483648 gives -2147483647, one above the
  // smallest 32-bit int.
  schulden.Ausgeben(2147483648u);
  EXPECT_EQ(schulden.getSaldo(), -2147483647);

  CGeld geldbeutel;
  // A transfer: the 50 are income for geld and spending for geldbeutel. It is the fourth
  // notification of geld, after the zero spending and the two receipts.
  geld.Einnehmen(geldbeutel, 50);
  EXPECT_EQ(geldbeutel.getSaldo(), -50);
  std::ostringstream aus;
  aus << geldbeutel;
  // Income is written first, then spending, each with a dollar sign in front and a space behind.
  EXPECT_EQ(aus.str(), "$0 $50 ");
  CGeld gelesen;
  std::istringstream ein(aus.str());
  ein >> gelesen;
  EXPECT_EQ(gelesen.getAusgaben(), 50u);
  CGeld kopie(geld);
  kopie.Ausgeben(1);
  EXPECT_EQ(zaehler.mAufrufe, 4) << "the copy has no subscribers";
  // The counter is declared after the account and so is destroyed first; signing it off keeps the
  // account from holding a dead subscriber.
  geld.abmeldenVonEreignisKontoVeraenderung(&zaehler);
}

// Build permission: the kind filter (the lock by its name), a price up to the balance, and any one
// own building of a required type; buildings of a type are counted by owner identity.
TEST(SpielerTest, DarfGebaeudeBauen)
{
  CEinfacherSpieler spieler, anderer;
  // The price of 0 rules out money as the reason for the refusal below; what the kiosk lacks is a
  // permitted kind.
  CSpielerTestGebaeudeTyp kiosk("Kiosk", 0);
  CSpielerTestGebaeudeTyp schleuse("Schleuse", 100);
  CSpielerTestGebaeudeTyp hotel("Hotel", 2000), teuresHotel("Grandhotel", 2001);
  CSpielerTestGebaeudeTyp info("Info", 500);
  CSpielerTestGebaeudeTyp a("A", 10), b("B", 10);
  CSpielerTestGebaeudeTyp bahn("Achterbahn", 10, {"A", "B"});
  for (CGebaeudeTyp * typ : {&hotel, &teuresHotel})
    typ->setStrategie(CGebaeudeTypStrategieTypHotel());
  for (CGebaeudeTyp * typ : {&a, &b, &bahn})
    typ->setStrategie(CGebaeudeTypStrategieTypSpass());
  info.setStrategie(CGebaeudeTypStrategieTypFeriantenInfo());

  EXPECT_FALSE(spieler.darfGebaeudeBauen(kiosk));
  EXPECT_TRUE(spieler.darfGebaeudeBauen(schleuse));
  EXPECT_TRUE(spieler.darfGebaeudeBauen(hotel)) << "a price equal to the balance";
  EXPECT_FALSE(spieler.darfGebaeudeBauen(teuresHotel));
  EXPECT_TRUE(spieler.darfGebaeudeBauen(info));
  EXPECT_FALSE(spieler.darfGebaeudeBauen(bahn));

  CGebaeude fremdesB(b);
  fremdesB.setBesitzer(anderer);
  EXPECT_FALSE(spieler.darfGebaeudeBauen(bahn)) << "another player's building counts for nobody else";
  CGebaeude eigenesB(b), zweitesB(b);
  eigenesB.setBesitzer(spieler);
  zweitesB.setBesitzer(spieler);
  EXPECT_TRUE(spieler.darfGebaeudeBauen(bahn)) << "one of the listed types suffices";
  EXPECT_EQ(spieler.AnzahlDerGebaeudeDiesesTyps(b), 2);
  EXPECT_EQ(anderer.AnzahlDerGebaeudeDiesesTyps(b), 1);
  EXPECT_EQ(spieler.AnzahlDerGebaeudeDiesesTyps(a), 0);
  // Leaves 5 of the 2000, less than the price of 10, so the refusal comes from money although the
  // requirement is still met.
  spieler.getKonto().Ausgeben(1995);
  EXPECT_FALSE(spieler.darfGebaeudeBauen(bahn)) << "the price over the balance";
}

// Each player pays for its own employees' work only; a player dismisses only its own staff, and
// dismissing all empties its pool.
TEST(SpielerTest, AngestellteUndIhrGeld)
{
  // Static, so the type outlives the employees made from it.
  static const CAngestelltenTestTyp typ("Animateur");
  CEinfacherSpieler spieler, anderer;
  auto * eigener = new CAnimateur(typ);
  auto * zweiter = new CAnimateur(typ);
  auto * fremder = new CAnimateur(typ);
  CAnimateur ohneArbeitgeber(typ);
  for (CAnimateur * animateur : {eigener, zweiter})
  {
    animateur->setArbeitgeber(&spieler);
    spieler.getAngestelltenPool()->fuegeAngestelltenZu(animateur);
  }
  fremder->setArbeitgeber(&anderer);
  anderer.getAngestelltenPool()->fuegeAngestelltenZu(fremder);
  EXPECT_EQ(spieler.getAnzahlAllerAngestellter(), 2);

  // The cost is raised as an event naming the employee, and the account charged is that of his
  // employer: 2000 - 300 = 1700 and 2000 - 100 = 1900. The 50 of the employee without an employer
  // are charged to neither player.
  CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(*eigener, 300);
  CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(*fremder, 100);
  CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(ohneArbeitgeber, 50);
  EXPECT_EQ(spieler.getKonto().getSaldo(), 1700);
  EXPECT_EQ(anderer.getKonto().getSaldo(), 1900);

  {
    CLogMitschnitt log;
    // Dismissing another player's employee logs one error and changes nothing: he keeps his
    // employer and his place in the pool.
    spieler.entlasseAngestellten(*fremder);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
  EXPECT_EQ(fremder->getArbeitgeber(), &anderer);
  EXPECT_EQ(anderer.getAnzahlAllerAngestellter(), 1);

  spieler.entlasseAlleAngestellten();
  EXPECT_EQ(spieler.getAnzahlAllerAngestellter(), 0);
  EXPECT_EQ(eigener->getArbeitgeber(), nullptr);
  EXPECT_TRUE(eigener->istEntlassen());
  // Dismissal takes the employees out of the pool and clears their employer but does not delete
  // them, so the test does.
  delete eigener;
  delete zweiter;
}
