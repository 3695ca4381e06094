// The computer player's four strategies in a running game over the shipped data: which need an
// entertainer raises or lowers and on which footpath, the builder's footpath pattern, crossing test
// and phases, which building an advisor advertises or prices, and which spy repairs.

#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CComputerSpielerLogikAnimateur.h"
#include "simulation/players/CComputerSpielerLogikBauarbeiter.h"
#include "simulation/players/CComputerSpielerLogikBerater.h"
#include "simulation/players/CComputerSpielerLogikSpion.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CSpion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// A game on an empty map with an airport for the staff and one computer player with an office;
// the tests call the strategies themselves, so the clock never runs.
class ComputerSpielerLogikTest : public AZugangsSpielTest
{
protected:
  void SetUp() override
  {
    starte(40);
    stelleAuf("Flughafen", CKoordinate(20, 20));
    mpSpieler = CComputerSpieler::erstelleEinen();
    mpSpieler->platziereGebaude(fabrik().getPrototyp("FeriantenInformation"), mBuero);
    ASSERT_EQ(mpSpieler->getFeriantenInformationenListe().size(), 1u);
  }

  IGebaeude & eigenes(const std::string & typ, const CKoordinate & feld)
  {
    IGebaeude & gebaeude = stelleAuf(typ, feld);
    gebaeude.setBesitzer(*mpSpieler);
    return gebaeude;
  }

  template <class T>
  T & stelleEin(const std::string & art)
  {
    auto * angestellter = dynamic_cast<T *>(mpSpieler->stelleAngestelltenEin(art));
    EXPECT_NE(angestellter, nullptr) << art;
    return *angestellter;
  }

  // A seed whose first draw of the stream has a remainder modulo 100 on the wanted side of 50;
  // the streams restart from it.
  static void saatMitErsterZiehung(const std::string & strom, bool unter50)
  {
    for (int saat = 1;; ++saat)
    {
      setzeZurueckZufallSimu(saat);
      if ((static_cast<unsigned int>(getNaechsterZufallSimu(strom)) % 100 < 50) == unter50)
      {
        setzeZurueckZufallSimu(saat);
        return;
      }
    }
  }

  std::uint32_t pauseBis(const CAngestellter & angestellter) const
  {
    return mpSpieler->getAnstehendeEntscheidung(angestellter) - simulation().getZeitInSchritten();
  }

  const CKoordinate mBuero{10, 10};
  CComputerSpieler * mpSpieler = nullptr;
};
} // namespace

TEST_F(ComputerSpielerLogikTest, AnimateurFusswegFelder)
{
  CComputerSpielerLogikAnimateur logik(mpSpieler);
  std::vector<CKoordinate> vorher(logik.getFusswegSuchFelder().begin(), logik.getFusswegSuchFelder().end());
  ASSERT_EQ(vorher.size(), 28u);
  EXPECT_EQ(logik.sucheFusswegFeld(), CKoordinate()) << "no footpath near the office";
  std::vector<CKoordinate> nachher(logik.getFusswegSuchFelder().begin(), logik.getFusswegSuchFelder().end());
  EXPECT_NE(nachher, vorher) << "every search reorders the offsets";
  std::sort(vorher.begin(), vorher.end());
  std::sort(nachher.begin(), nachher.end());
  EXPECT_EQ(nachher, vorher);

  // A footpath that also carries a road is passed over.
  legeWeg(mBuero + CKoordinate(-3, 1), 4, 0xA);
  legeWeg(mBuero + CKoordinate(-3, 1), 1, 0x5);
  EXPECT_EQ(logik.sucheFusswegFeld(), CKoordinate());
  legeWeg(mBuero + CKoordinate(0, 4), 4, 0xA);
  EXPECT_EQ(logik.sucheFusswegFeld(), mBuero + CKoordinate(0, 4));
}

TEST_F(ComputerSpielerLogikTest, AnimateurBeduerfnisse)
{
  CComputerSpielerLogikAnimateur logik(mpSpieler);
  legeWeg(mBuero + CKoordinate(0, 4), 4, 0xA);
  CAnimateur & erster = stelleEin<CAnimateur>("Animateur");
  CAnimateur & zweiter = stelleEin<CAnimateur>("Animateur");
  CAnimateur & dritter = stelleEin<CAnimateur>("Animateur");
  // They wait on that footpath, since a field no staff path leads them to is refused; there each
  // one's work begins, and is paid, at once, so the player can pay all three.
  for (CAnimateur * animateur : {&erster, &zweiter, &dritter})
    animateur->teleportiereNach(mBuero + CKoordinate(0, 4));
  mpSpieler->getKonto().setStartGeld(100000);

  // Without attractions every entertainer only waits one pause.
  logik.entscheideDichFuerAngestellten(&erster);
  logik.entscheideDichFuerAngestellten(&zweiter);
  EXPECT_EQ(erster.getJob(), KeinAnimateurJob);
  EXPECT_EQ(zweiter.getJob(), KeinAnimateurJob);
  EXPECT_EQ(pauseBis(erster), 250u);

  // Hunger 20 and fun 20: the second entertainer raises fun (the higher need wins a tie); the first
  // and the third lower one of the needs without capacity.
  eigenes("Imbissbude", CKoordinate(30, 6));
  eigenes("Imbissbude", CKoordinate(34, 6));
  eigenes("Minigolf", CKoordinate(30, 32));
  EXPECT_EQ(logik.getKapazitaeten(), (std::array<int, 5>{20, 0, 0, 20, 0}));
  for (CAnimateur * animateur : {&erster, &zweiter, &dritter})
    logik.entscheideDichFuerAngestellten(animateur);
  EXPECT_EQ(zweiter.getJob(), SpassHeben);
  for (CAnimateur * animateur : {&erster, &dritter})
  {
    EXPECT_TRUE(animateur->getJob() == SportSenken || animateur->getJob() == ErholungSenken ||
                animateur->getJob() == AbenteuerSenken)
      << animateur->getJob();
    EXPECT_EQ(animateur->getJobKoordinate(), mBuero + CKoordinate(0, 4));
  }
}

TEST_F(ComputerSpielerLogikTest, BauarbeiterMusterUndKreuzung)
{
  const CFusswegMusterUmTI muster;
  ASSERT_EQ(muster.mRing.size(), 8u);
  ASSERT_EQ(muster.mSpitzen.size(), 4u);
  EXPECT_EQ(muster.mSpitzen.back().mZiel, CKoordinate(4, 0));
  EXPECT_EQ(muster.mSpitzen.back().mVorgaenger, (std::list<CKoordinate>{{3, -1}, {3, 1}}));
  ASSERT_EQ(muster.mStrahlen.size(), 4u);
  for (const auto & gruppe : muster.mStrahlen)
  {
    ASSERT_EQ(gruppe.size(), 4u);
    for (const auto & strahl : gruppe)
      ASSERT_EQ(strahl.size(), 8u);
  }
  // Group 2, ray 3: from (-2,0) towards (-1,-1); each field is reached from the one before it.
  const auto & strahl = *std::next(std::next(muster.mStrahlen.begin())->begin(), 2);
  EXPECT_EQ(strahl[0].mZiel, CKoordinate(-2, 0));
  EXPECT_EQ(strahl[0].mVorgaenger, (std::list<CKoordinate>{{-1, 1}}));
  EXPECT_EQ(strahl[7].mZiel, CKoordinate(-9, -7));
  EXPECT_EQ(strahl[7].mVorgaenger, (std::list<CKoordinate>{{-8, -6}}));

  // A road along one diagonal lets a footpath cross it only along the other.
  const CKoordinate b(10, 24);
  legeWeg(b, 1, KStrassen::mcSS_LinksOben_RechtsUnten);
  struct SFall
  {
    CKoordinate schritt;
    bool erlaubt;
  };
  for (const SFall & fall : {SFall{{1, 1}, false}, SFall{{-1, -1}, false}, SFall{{1, -1}, true},
                             SFall{{-1, 1}, true}, SFall{{2, 0}, false}})
    EXPECT_EQ(CComputerSpielerLogikBauarbeiter::bestehtKreuzungsTest(b, b + fall.schritt), fall.erlaubt)
      << fall.schritt.alsString();

  // A pattern field is reached from a footpath without road, or over the crossing.
  CComputerSpielerLogikBauarbeiter logik(mpSpieler);
  const CFusswegMusterFeld spitze = muster.mSpitzen.back();
  EXPECT_FALSE(logik.istVorgaengerBegehbar(mBuero, spitze));
  legeWeg(mBuero + CKoordinate(3, 1), 4, 0x5);
  EXPECT_TRUE(logik.istVorgaengerBegehbar(mBuero, spitze));
}

TEST_F(ComputerSpielerLogikTest, BauarbeiterPhasenUndTypen)
{
  CComputerSpielerLogikBauarbeiter logik(mpSpieler);
  CBauarbeiter & bauarbeiter = stelleEin<CBauarbeiter>("Bauarbeiter");

  // Comfort classes follow the own hotels: 3 for the first, 4 after one; attractions follow the
  // class of the last hotel (5 when there is none).
  EXPECT_TRUE(logik.istHotelNoetig()) << "no hotel at all";
  ASSERT_NE(logik.getZufaelligenHotelTyp(), nullptr);
  EXPECT_EQ(logik.getZufaelligenHotelTyp()->getKomfortKlasse(), 3);
  EXPECT_EQ(logik.getZufaelligenAttraktionenTyp(BT_KeinBeduerfnis), nullptr);
  const CGebaeudeTyp * abenteuer = logik.getZufaelligenAttraktionenTyp(BT_Abenteuer);
  ASSERT_NE(abenteuer, nullptr);
  EXPECT_EQ(abenteuer->getKomfortKlasse(), 5);
  IGebaeude & hotel = eigenes("Zeltlager", CKoordinate(30, 6));
  EXPECT_FALSE(logik.istHotelNoetig()) << "an empty hotel is not full";
  hotel.setAuslastung(12);
  EXPECT_TRUE(logik.istHotelNoetig()) << "12 of 16 is above 70 percent";
  hotel.setAuslastung(11);
  EXPECT_FALSE(logik.istHotelNoetig()) << "11 of 16 is below";
  ASSERT_NE(logik.getZufaelligenHotelTyp(), nullptr);
  EXPECT_EQ(logik.getZufaelligenHotelTyp()->getKomfortKlasse(), 4);
  const CGebaeudeTyp * hunger = logik.getZufaelligenAttraktionenTyp(BT_Hunger);
  ASSERT_NE(hunger, nullptr);
  EXPECT_EQ(hunger->getKomfortKlasse(), 3);
  EXPECT_EQ(hunger->getBeduerfnis(), BT_Hunger);

  // Phase 4 with a counter of 19 and no border road: no new office, the counter reaches 20 and
  // the strategy gives up; from then on every builder waits ten pauses.
  logik.setPhase(4, 19);
  logik.entscheideDichFuerAngestellten(&bauarbeiter);
  EXPECT_EQ(logik.getPhase(), 5);
  EXPECT_EQ(logik.getAnzahlFehlschlaege(), 20);
  EXPECT_EQ(pauseBis(bauarbeiter), 250u);
  logik.entscheideDichFuerAngestellten(&bauarbeiter);
  EXPECT_EQ(pauseBis(bauarbeiter), 2500u);
  // Phase 4 below the seventh failure only waits and starts over.
  logik.setPhase(4, 6);
  logik.entscheideDichFuerAngestellten(&bauarbeiter);
  EXPECT_EQ(logik.getPhase(), 0);
  EXPECT_EQ(logik.getAnzahlFehlschlaege(), 6);
}

TEST_F(ComputerSpielerLogikTest, BauarbeiterLegtStrassenUndWege)
{
  CComputerSpielerLogikBauarbeiter logik(mpSpieler);
  CBauarbeiter & bauarbeiter = stelleEin<CBauarbeiter>("Bauarbeiter");
  const std::vector<CKoordinate> rand = logik.getRandFelder();
  ASSERT_FALSE(rand.empty());
  for (const CKoordinate & feld : rand)
    EXPECT_FALSE(mpSpieler->istKoordinateImInnerenDesEinzugsgebietEinerFeriantenInformation(feld));

  // No road within reach of any border field: phase 0 orders nothing and moves on with one failure.
  logik.entscheideDichFuerAngestellten(&bauarbeiter);
  EXPECT_EQ(logik.getPhase(), 1);
  EXPECT_EQ(logik.getAnzahlFehlschlaege(), 1);
  // Phase 1 paves the ring first, one field per decision.
  const int geldVorher = mpSpieler->getKonto().getSaldo();
  logik.entscheideDichFuerAngestellten(&bauarbeiter);
  EXPECT_EQ(logik.getPhase(), 1);
  EXPECT_TRUE(map().getFeldConst(mBuero + CKoordinate(-1, -1))->getStrasseConst().istVonStrassenArt(KStrassen::mcSA_Fussweg));
  EXPECT_LT(mpSpieler->getKonto().getSaldo(), geldVorher) << "the footpath was paid for";
}

TEST_F(ComputerSpielerLogikTest, BeraterRollen)
{
  CComputerSpielerLogikBerater logik(mpSpieler);
  CBerater & erster = stelleEin<CBerater>("Berater");
  CBerater & zweiter = stelleEin<CBerater>("Berater");
  IGebaeude & hotel = eigenes("Zeltlager", CKoordinate(30, 6));
  const std::string strom = "CComputerSpielerLogikBerater::entscheideDichFuerAngestellten";

  saatMitErsterZiehung(strom, true);
  logik.entscheideDichFuerAngestellten(&erster);
  EXPECT_EQ(erster.getJob(), KeinBeraterJob);
  EXPECT_EQ(pauseBis(erster), 2500u) << "half of the decisions wait ten pauses";

  // The empty hotel: the first advisor advertises it, the second lowers its price.
  saatMitErsterZiehung(strom, false);
  logik.entscheideDichFuerAngestellten(&erster);
  EXPECT_EQ(erster.getJob(), WerbungAllgemein);
  EXPECT_EQ(erster.getJobGebaeude(), &hotel.getKompositum());
  saatMitErsterZiehung(strom, false);
  logik.entscheideDichFuerAngestellten(&zweiter);
  EXPECT_EQ(zweiter.getJob(), PreisSenken);

}

TEST_F(ComputerSpielerLogikTest, PreisProfiHebtNurUeber95Prozent)
{
  CComputerSpielerLogikBerater logik(mpSpieler);
  stelleEin<CBerater>("Berater");
  CBerater & preisProfi = stelleEin<CBerater>("Berater");
  IGebaeude & hotel = eigenes("Zeltlager", CKoordinate(30, 6));
  const std::string strom = "CComputerSpielerLogikBerater::entscheideDichFuerAngestellten";
  hotel.setAuslastung(15); // 93 percent: neither weak nor full
  saatMitErsterZiehung(strom, false);
  logik.entscheideDichFuerAngestellten(&preisProfi);
  EXPECT_EQ(preisProfi.getJob(), KeinBeraterJob);
  EXPECT_EQ(pauseBis(preisProfi), 250u);
  hotel.setAuslastung(16);
  saatMitErsterZiehung(strom, false);
  logik.entscheideDichFuerAngestellten(&preisProfi);
  EXPECT_EQ(preisProfi.getJob(), PreisHeben);
  EXPECT_EQ(preisProfi.getJobGebaeude(), &hotel.getKompositum());
}

TEST_F(ComputerSpielerLogikTest, NurDerErsteSpionRepariert)
{
  CComputerSpielerLogikSpion logik(mpSpieler);
  CSpion & erster = stelleEin<CSpion>("Spion");
  CSpion & zweiter = stelleEin<CSpion>("Spion");
  const std::string strom = "CComputerSpielerLogikSpion::entscheideDichFuerAngestellten";

  saatMitErsterZiehung(strom, true);
  logik.entscheideDichFuerAngestellten(&zweiter);
  EXPECT_EQ(pauseBis(zweiter), 250u) << "a low draw waits one pause";
  saatMitErsterZiehung(strom, false);
  logik.entscheideDichFuerAngestellten(&zweiter);
  EXPECT_EQ(pauseBis(zweiter), 2500u) << "a further spy only waits";
  saatMitErsterZiehung(strom, false);
  logik.entscheideDichFuerAngestellten(&erster);
  EXPECT_EQ(pauseBis(erster), 250u) << "nothing to repair: one pause";
}
