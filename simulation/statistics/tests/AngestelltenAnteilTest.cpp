// The staff statistics in a running game over a copy of the shipped data: a player's staff of one
// kind split into active, on the way and waiting, and each employee's own value answering 100 for
// the one state it is in; the samples fold into the week's mean and move back a week at its end.

#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"
#include "simulation/statistics/AStatistikWertEinzelnerAngestellter.h"
#include "simulation/statistics/CStatistikWertBauarbeiter.h"
#include "simulation/statistics/CStatistikWertBerater.h"
#include "simulation/statistics/CStatistikWertSpione.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <vector>

namespace
{
// The working flag and the job building are the kinds' own business; the test sets them from
// outside.
struct CAnteilArbeitsSchalter : CBerater
{
  static void setzeArbeitend(CAngestellter & angestellter, bool arbeitend)
  {
    angestellter.*(&CAnteilArbeitsSchalter::mIstArbeitend) = arbeitend;
  }
  static void setzeJobGebaeude(CBerater & berater, IGebaeude * gebaeude)
  {
    (berater.*(&CAnteilArbeitsSchalter::setJobGebaeude))(KeinBeraterJob, gebaeude);
  }
};

enum class EAnteilZustand
{
  Arbeitend, // at its target, working flag set (a spy: working on a job)
  Unterwegs, // sent to a far field
  Untaetig   // at its target, flag clear
};

class AngestelltenAnteilTest : public AZugangsSpielTest
{
protected:
  void SetUp() override
  {
    starte(30);
    schreibeTyp("Personalhaus", 2, 2, "AngestelltenZugang AngestelltenQuelle AngestelltenSenke");
    mpHaus = &stelleAuf("Personalhaus", CKoordinate(10, 10));
    // A footpath from the house's north-west side to (3,3).
    for (int schritt = 1; schritt <= 6; ++schritt)
      legeWeg(CKoordinate(10 - schritt, 10 - schritt), 4, schritt == 6 ? 0x2 : 0xA);
    mpSpieler = dynamic_cast<ASpieler *>(*ASpieler::getSpielerListe().begin());
    ASSERT_NE(mpSpieler, nullptr);
  }

  CAngestellter & stelleEin(const char * art, EAnteilZustand zustand)
  {
    CAngestellter * angestellter = mpSpieler->stelleAngestelltenEin(art);
    EXPECT_NE(angestellter, nullptr) << art;
    if (zustand == EAnteilZustand::Unterwegs)
      angestellter->schickeZuKoordinate(mcFern);
    CAnteilArbeitsSchalter::setzeArbeitend(*angestellter, zustand == EAnteilZustand::Arbeitend);
    // A spy is active by its state: a job at the house's access, where it stands, puts it to work.
    if (auto * spion = dynamic_cast<CSpion *>(angestellter); spion != nullptr && zustand == EAnteilZustand::Arbeitend)
    {
      spion->aktiviereJob(new CSPJGebaeudeAusspionieren(*spion, *mpHaus));
      EXPECT_TRUE(spion->istAmJobBearbeiten());
    }
    return *angestellter;
  }

  template <class TWert>
  static std::array<int, 4> antworten(const TWert & wert)
  {
    return {wert.getAktuellenWert(0), wert.getAktuellenWert(1), wert.getAktuellenWert(2), wert.getAktuellenWert(3)};
  }

  const CKoordinate mcFern{4, 4};
  IGebaeude * mpHaus = nullptr;
  ASpieler * mpSpieler = nullptr;
};
} // namespace

// Builders count as active by their working flag, spies by their working state; the waiting share is what the other two
// leave of 100, so the shares may add up to 99 but never to more.
TEST_F(AngestelltenAnteilTest, AnteileNachArt)
{
  struct SFall
  {
    std::vector<EAnteilZustand> zustaende;
    std::array<int, 4> erwartet; // active, on the way, waiting, count
  };
  using E = EAnteilZustand;
  const SFall faelle[] = {
    {{}, {0, 0, 0, 0}},
    {{E::Arbeitend, E::Unterwegs, E::Untaetig}, {33, 33, 34, 3}},
    {{E::Arbeitend, E::Arbeitend, E::Unterwegs}, {66, 33, 0, 3}},
    {{E::Untaetig, E::Untaetig}, {0, 0, 100, 2}},
  };
  for (const char * art : {"Bauarbeiter", "Spion"})
    for (const SFall & fall : faelle)
    {
      SCOPED_TRACE(std::string(art) + " mit " + std::to_string(fall.zustaende.size()));
      std::vector<CAngestellter *> eingestellt;
      for (const E zustand : fall.zustaende)
        eingestellt.push_back(&stelleEin(art, zustand));
      const auto ist = std::string(art) == "Spion" ? antworten(mpSpieler->getStatistikWertSpione())
                                                    : antworten(mpSpieler->getStatistikWertBauarbeiter());
      EXPECT_EQ(ist, fall.erwartet);
      for (CAngestellter * angestellter : eingestellt)
        mpSpieler->getAngestelltenPool()->loescheAngestellten(angestellter);
    }
  stelleEin("Bauarbeiter", E::Arbeitend);
  stelleEin("Bauarbeiter", E::Unterwegs);
  const CStatistikWertBauarbeiter & wert = mpSpieler->getStatistikWertBauarbeiter();
  for (int kategorie : {7, -1})
    EXPECT_EQ(wert.getAktuellenWert(kategorie), wert.getAktuellenWert(2)) << kategorie;
}

// One employee's value answers 100 for exactly one of active, on the way and waiting; the head count
// and unknown categories answer like waiting. An advisor standing at the staff access of its job
// building is active; without a job building it is not, whatever its flag says.
TEST_F(AngestelltenAnteilTest, EinzelnerAngestellter)
{
  struct SFall
  {
    const char * art;
    EAnteilZustand zustand;
    std::array<int, 4> erwartet;
  };
  using E = EAnteilZustand;
  const SFall faelle[] = {
    {"Bauarbeiter", E::Unterwegs, {0, 100, 0, 0}},
    {"Bauarbeiter", E::Arbeitend, {100, 0, 0, 0}},
    {"Bauarbeiter", E::Untaetig, {0, 0, 100, 100}},
    {"Spion", E::Arbeitend, {100, 0, 0, 0}},
    {"Berater", E::Arbeitend, {0, 0, 100, 100}},
  };
  for (const SFall & fall : faelle)
  {
    const CAngestellter & angestellter = stelleEin(fall.art, fall.zustand);
    const AStatistikWertEinzelnerAngestellter & wert = angestellter.getStatistik();
    std::array<int, 4> ist{};
    for (int kategorie = 0; kategorie < 4; ++kategorie)
      ist[static_cast<std::size_t>(kategorie)] = wert.getAktuellenWert(kategorie);
    EXPECT_EQ(ist, fall.erwartet) << fall.art;
    EXPECT_EQ(wert.getAktuellenWert(9), wert.getAktuellenWert(2));
  }

  CBerater & berater = static_cast<CBerater &>(stelleEin("Berater", E::Arbeitend));
  CAnteilArbeitsSchalter::setzeJobGebaeude(berater, mpHaus);
  ASSERT_TRUE(berater.istBeimJob()) << "working for a job building with a staff access";
  EXPECT_EQ(antworten(berater.getStatistik()), (std::array<int, 4>{100, 0, 0, 0}));
  EXPECT_EQ(mpSpieler->getStatistikWertBerater().getAktuellenWert(0), 50) << "one of the two advisors";
}

// An employee on the way at every sample of a week has 100 on the way for that week once the next
// week begins; every sample and every week shift announces the value to the subscribers, whose
// argument names it. The player's record carries the staff values and gives them back.
TEST_F(AngestelltenAnteilTest, WochenMittelEreignisUndSpielerText)
{
  // Sent to a footpath no path leads to: it keeps its target and never arrives.
  legeWeg(CKoordinate(25, 25), 4, 0x1);
  CAngestellter & unterwegs = stelleEin("Bauarbeiter", EAnteilZustand::Untaetig);
  unterwegs.schickeZuKoordinate(CKoordinate(25, 25));
  const AStatistikWertEinzelnerAngestellter * eigener = &unterwegs.getStatistik();
  struct CZaehler : AStatistikWertEinzelnerAngestellter::TVerbindungAenderung
  {
    void aufrufen(const AStatistikWertEinzelnerAngestellter * wert) override
    {
      ++mAlle;
      if (wert == mpEigener)
        ++mEigene;
    }
    const AStatistikWertEinzelnerAngestellter * mpEigener = nullptr;
    int mAlle = 0, mEigene = 0;
  } behandler;
  behandler.mpEigener = eigener;
  AStatistikWertEinzelnerAngestellter::anmeldenAnEreignisAenderung(&behandler);

  const auto & mittel = eigener->mWochenDurchschnitte;
  int vorher = eigener->getBisherigeTakteDieserWoche();
  int schritte = 0;
  // The first week start may come before a whole week was sampled; the second closes a full one.
  for (int wochenAnfaenge = 0; wochenAnfaenge < 2 && schritte < 40 * CZeit::getSchritteProTag(); ++schritte)
  {
    simulation().schritt();
    if (eigener->getBisherigeTakteDieserWoche() < vorher)
      ++wochenAnfaenge;
    vorher = eigener->getBisherigeTakteDieserWoche();
  }
  AStatistikWertEinzelnerAngestellter::abmeldenVonEreignisAenderung(&behandler);
  ASSERT_FALSE(unterwegs.istAmZiel());
  EXPECT_FLOAT_EQ(mittel[1][1], 100.0f);
  EXPECT_FLOAT_EQ(mittel[0][1], 0.0f);
  EXPECT_FLOAT_EQ(mittel[2][1], 0.0f);
  EXPECT_GE(behandler.mEigene, schritte / 20);
  EXPECT_LE(behandler.mEigene, schritte / 20 + 3);
  EXPECT_GE(behandler.mAlle, behandler.mEigene);

  const auto & bauarbeiter = mpSpieler->getStatistikWertBauarbeiter().mWochenDurchschnitte;
  EXPECT_FLOAT_EQ(bauarbeiter[1][1], 100.0f) << "the only builder was on the way all week";
  EXPECT_FLOAT_EQ(bauarbeiter[3][1], 1.0f);
  std::ostringstream aus;
  mpSpieler->ASpieler::speichern(aus);
  CDummySpieler platzhalter;
  std::istringstream ein(aus.str());
  platzhalter.ASpieler::laden(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(platzhalter.getStatistikWertBauarbeiter().mWochenDurchschnitte, bauarbeiter);
  std::ostringstream wieder;
  platzhalter.ASpieler::speichern(wieder);
  EXPECT_EQ(wieder.str(), aus.str());
}
