#include "foundation/AGrundTaktKlient.h"
#include "foundation/ATakt.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CGrundTakt.h"
#include "foundation/CTaktgeber.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
class CTestTakt : public ATakt
{
public:
  using ATakt::getAnzahlTakte;
  using ATakt::getTaktgeber;
  using ATakt::getTaktgeberListe;
};

struct SAufruf
{
  std::string name;
  std::uint32_t takt;
  bool operator==(const SAufruf &) const = default;
};

void PrintTo(const SAufruf & a, std::ostream * os) { *os << a.name << "@" << a.takt; }

// A clock client that notes in which tick it was called (ticks counted from 1) and may then act.
class CTaktHorcher
{
public:
  CTaktHorcher(std::string name, const std::function<std::uint32_t()> & jetzt, std::vector<SAufruf> & protokoll)
    : mName(std::move(name)), mJetzt(jetzt), mProtokoll(protokoll), mVerbindung(this, &CTaktHorcher::wennTakt)
  {
  }
  void wennTakt()
  {
    mProtokoll.push_back({mName, mJetzt()});
    if (beimAufruf)
      beimAufruf();
  }
  CEreignisVerbindung0 * verbindung() { return &mVerbindung; }

  std::function<void()> beimAufruf;

private:
  std::string mName;
  std::function<std::uint32_t()> mJetzt;
  std::vector<SAufruf> & mProtokoll;
  CEreignisBehandler0<CTaktHorcher> mVerbindung;
};

class ATaktTest : public ::testing::Test
{
protected:
  CTaktHorcher & horcher(const std::string & name)
  {
    mHorcher.push_back(std::make_unique<CTaktHorcher>(name, jetzt, protokoll));
    return *mHorcher.back();
  }
  void ticke(int n)
  {
    for (int i = 0; i < n; ++i)
      takt.schritt();
  }
  std::vector<std::uint32_t> takteVon(const std::string & name) const
  {
    std::vector<std::uint32_t> takte;
    for (const SAufruf & a : protokoll)
      if (a.name == name)
        takte.push_back(a.takt);
    return takte;
  }

  CTestTakt takt;
  // The tick being run: the count goes up after the wheels have stepped.
  std::function<std::uint32_t()> jetzt = [this] { return takt.getAnzahlTakte() + 1; };
  std::vector<SAufruf> protokoll;
  std::vector<std::unique_ptr<CTaktHorcher>> mHorcher;
};

struct SPhasenFall
{
  std::uint32_t periode;
  std::uint32_t phase;
  int anmeldungNachTakten;
  std::vector<std::uint32_t> erwartet; // calls within the first nine ticks
};

class ATaktPhasenTest : public ATaktTest, public ::testing::WithParamInterface<SPhasenFall>
{
};

TEST_P(ATaktPhasenTest, ErsterAufrufNachPhaseModPeriodePlusEinsTakten)
{
  const SPhasenFall & fall = GetParam();
  // The wheel exists from the start, so its position at registration is what counts.
  takt.anmeldenAnTakt(horcher("Schrittmacher").verbindung(), fall.periode, 0);
  ticke(fall.anmeldungNachTakten);
  takt.anmeldenAnTakt(horcher("K").verbindung(), fall.periode, fall.phase);
  ticke(9 - fall.anmeldungNachTakten);
  EXPECT_EQ(takteVon("K"), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
  Faelle, ATaktPhasenTest,
  ::testing::Values(SPhasenFall{3, 0, 0, {1, 4, 7}}, SPhasenFall{3, 2, 0, {3, 6, 9}},
                    SPhasenFall{3, 5, 0, {3, 6, 9}}, SPhasenFall{3, 0, 1, {2, 5, 8}},
                    SPhasenFall{4, 1, 2, {4, 8}}, SPhasenFall{3, 4294967295u, 0, {1, 4, 7}},
                    SPhasenFall{1, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, SPhasenFall{1, 6, 4, {5, 6, 7, 8, 9}}));

TEST_F(ATaktTest, RaederLaufenNachPeriodeAufsteigend)
{
  takt.anmeldenAnTakt(horcher("5").verbindung(), 5, 0);
  takt.anmeldenAnTakt(horcher("1").verbindung(), 1, 0);
  takt.anmeldenAnTakt(horcher("2").verbindung(), 2, 0);
  ticke(3);
  EXPECT_EQ(protokoll, (std::vector<SAufruf>{{"1", 1}, {"2", 1}, {"5", 1}, {"1", 2}, {"1", 3}, {"2", 3}}));
}

TEST_F(ATaktTest, AnmeldungAusEinemBehandler)
{
  // Into the firing slot with phase 0, f ticks later with phase f; a new wheel of a larger period
  // is stepped in the same tick, one of a smaller period from the next tick on.
  CTaktHorcher & a = horcher("A");
  takt.anmeldenAnTakt(a.verbindung(), 3, 0);
  takt.anmeldenAnTakt(horcher("B").verbindung(), 3, 0);
  a.beimAufruf = [this, &a] {
    a.beimAufruf = nullptr;
    takt.anmeldenAnTakt(horcher("D").verbindung(), 3, 0);
    takt.anmeldenAnTakt(horcher("E").verbindung(), 3, 2);
    takt.anmeldenAnTakt(horcher("Gross").verbindung(), 7, 0);
    takt.anmeldenAnTakt(horcher("Klein").verbindung(), 2, 0);
  };
  ticke(8);
  EXPECT_EQ(takteVon("D"), (std::vector<std::uint32_t>{1, 4, 7}));
  EXPECT_EQ(takteVon("E"), (std::vector<std::uint32_t>{3, 6}));
  EXPECT_EQ(takteVon("Gross"), (std::vector<std::uint32_t>{1, 8}));
  EXPECT_EQ(takteVon("Klein"), (std::vector<std::uint32_t>{2, 4, 6, 8}));
}

TEST_F(ATaktTest, AngehaltenerTaktRuftNiemandenUndZaehltNicht)
{
  takt.anmeldenAnTakt(horcher("K").verbindung(), 3, 0);
  ticke(1);
  takt.stop();
  EXPECT_TRUE(takt.istAngehalten());
  takt.anmeldenAnTakt(horcher("Neu").verbindung(), 1, 0); // still accepted while halted
  ticke(5);
  EXPECT_EQ(protokoll.size(), 1u);
  EXPECT_EQ(takt.getAnzahlTakte(), 1u);
  takt.start();
  ticke(6);
  EXPECT_EQ(takteVon("K"), (std::vector<std::uint32_t>{1, 4, 7}));
  EXPECT_EQ(takteVon("Neu").front(), 2u);
}

TEST_F(ATaktTest, AbmeldenImEigenenAufrufWirktAmEndeDesRadschritts)
{
  CTaktHorcher & a = horcher("A");
  CTaktHorcher & b = horcher("B");
  takt.anmeldenAnTakt(a.verbindung(), 2, 0);
  takt.anmeldenAnTakt(b.verbindung(), 2, 0);
  a.beimAufruf = [this, &a, &b] {
    takt.abmeldenVonTakt(a.verbindung(), 2);
    takt.abmeldenVonTakt(b.verbindung(), 2); // B sits later in the firing slot: still called now
  };
  ticke(5);
  EXPECT_EQ(protokoll, (std::vector<SAufruf>{{"A", 1}, {"B", 1}}));
  EXPECT_EQ(takt.getTaktgeber(2).getAnzahlVerbindungenZumTakt(), 0);

  // Outside a step the removal is immediate; the deferred form waits for the next step.
  takt.anmeldenAnTakt(a.verbindung(), 1, 0);
  a.beimAufruf = nullptr;
  takt.abmeldenVonTaktVerspaetet(a.verbindung(), 1);
  ticke(2);
  EXPECT_EQ(takteVon("A"), (std::vector<std::uint32_t>{1, 6}));
  takt.anmeldenAnTakt(b.verbindung(), 1, 0);
  b.beimAufruf = nullptr;
  takt.abmeldenVonTakt(b.verbindung(), 1);
  ticke(1);
  EXPECT_EQ(takteVon("B"), (std::vector<std::uint32_t>{1}));
}

TEST_F(ATaktTest, PeriodeNullOderNegativWirdVerworfen)
{
  CLogMitschnitt log;
  CTaktHorcher & k = horcher("K");
  for (std::uint32_t periode : {0u, static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-3)})
  {
    takt.anmeldenAnTakt(k.verbindung(), periode, 0);
    takt.abmeldenVonTakt(k.verbindung(), periode);
    takt.abmeldenVonTaktVerspaetet(k.verbindung(), periode);
  }
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 9u);
  EXPECT_TRUE(takt.getTaktgeberListe().empty());
  ticke(3);
  EXPECT_TRUE(protokoll.empty());
}

// Two clients on a wheel driven by hand; the steps are counted from 1.
class CTaktgeberTest : public ::testing::Test
{
protected:
  void schritt(CTaktgeber & rad, int n)
  {
    for (int i = 0; i < n; ++i, ++schritte)
      rad.schritt();
  }

  std::vector<SAufruf> protokoll;
  std::uint32_t schritte = 0;
  std::function<std::uint32_t()> jetzt = [this] { return schritte + 1; };
  CTaktHorcher a{"A", jetzt, protokoll};
  CTaktHorcher b{"B", jetzt, protokoll};
};

TEST_F(CTaktgeberTest, ZaehltSchlitzeUndVerbindungen)
{
  CTaktgeber rad(5);
  EXPECT_EQ(rad.getAnzahlAngemeldete(), 5);
  EXPECT_EQ(rad.getAnzahlVerbindungenZumTakt(), 0);
  rad.AnmeldenAnTakt(a.verbindung(), 0);
  rad.AnmeldenAnTakt(b.verbindung(), 3);
  EXPECT_EQ(rad.getAnzahlAngemeldete(), 5);
  EXPECT_EQ(rad.getAnzahlVerbindungenZumTakt(), 2);
  EXPECT_TRUE(rad.istAngemeldet(b.verbindung()));
  rad.AbmeldenVonTakt(b.verbindung());
  EXPECT_FALSE(rad.istAngemeldet(b.verbindung()));
  EXPECT_EQ(rad.getAnzahlVerbindungenZumTakt(), 1);
}

TEST_F(CTaktgeberTest, GestopptesRadSchiebtNurDieWarteschlangenNach)
{
  CTaktgeber rad(3);
  rad.AnmeldenAnTakt(a.verbindung(), 0);
  rad.stop();
  rad.VerspaetetAnmeldenAnTakt(b.verbindung());
  rad.VerspaetetAbmeldenVonTakt(a.verbindung());
  schritt(rad, 2);
  EXPECT_TRUE(protokoll.empty());
  EXPECT_FALSE(rad.istAngemeldet(a.verbindung()));
  EXPECT_TRUE(rad.istAngemeldet(b.verbindung()));
  rad.start();
  // Deferred registration joins the slot that fires next: called at once, then every 3 steps.
  schritt(rad, 4);
  EXPECT_EQ(protokoll, (std::vector<SAufruf>{{"B", 3}, {"B", 6}}));
  EXPECT_FALSE(rad.istImSchritt());
}

// A connection registered late and unregistered before the step ends never joins the wheel: its
// owner may be gone by then.
TEST_F(CTaktgeberTest, AbmeldenNimmtAuchDieWartendeAnmeldung)
{
  CTaktgeber rad(2);
  rad.VerspaetetAnmeldenAnTakt(a.verbindung());
  rad.AbmeldenVonTakt(a.verbindung());
  schritt(rad, 4);
  EXPECT_FALSE(rad.istAngemeldet(a.verbindung()));
  EXPECT_TRUE(protokoll.empty());
}

// A period read from a data file may be as long as a signed number allows: the wheel keeps only the
// slots that hold a connection, and still calls each one at its phase and then every period-th step.
TEST_F(CTaktgeberTest, LangePeriodeBelegtNurDieSchlitzeMitVerbindung)
{
  const std::uint32_t groesste = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
  CTaktgeber rad(groesste);
  EXPECT_EQ(rad.getAnzahlAngemeldete(), static_cast<int>(groesste));
  rad.AnmeldenAnTakt(a.verbindung(), 2);
  rad.AnmeldenAnTakt(b.verbindung(), groesste - 1 + 3); // beyond the period: wraps to phase 2
  EXPECT_EQ(rad.getAnzahlBelegteSchlitze(), 1u);
  schritt(rad, 4);
  EXPECT_EQ(protokoll, (std::vector<SAufruf>{{"A", 3}, {"B", 3}}));
  rad.AbmeldenVonTakt(a.verbindung());
  rad.AbmeldenVonTakt(b.verbindung());
  EXPECT_EQ(rad.getAnzahlBelegteSchlitze(), 0u);

  // Period 3: a slot emptied while it fires goes, and a registration during the step lands where the
  // phase says.
  CTaktgeber kurz(3);
  protokoll.clear();
  schritte = 0;
  kurz.AnmeldenAnTakt(a.verbindung(), 0);
  kurz.AnmeldenAnTakt(b.verbindung(), 1);
  schritt(kurz, 7);
  EXPECT_EQ(protokoll, (std::vector<SAufruf>{{"A", 1}, {"B", 2}, {"A", 4}, {"B", 5}, {"A", 7}}));
  EXPECT_EQ(kurz.getAnzahlBelegteSchlitze(), 2u);
  kurz.VerspaetetAbmeldenVonTakt(a.verbindung());
  kurz.schritt();
  EXPECT_EQ(kurz.getAnzahlBelegteSchlitze(), 1u);
}

TEST_F(CTaktgeberTest, RadOhneSchlitzeVerweigertAnmeldungen)
{
  CLogMitschnitt log;
  for (std::uint32_t periode : {0u, static_cast<std::uint32_t>(-1)})
  {
    CTaktgeber rad(periode);
    rad.AnmeldenAnTakt(a.verbindung(), 0);
    rad.VerspaetetAnmeldenAnTakt(a.verbindung());
    rad.schritt();
    rad.AbmeldenVonTakt(a.verbindung());
    EXPECT_EQ(rad.getAnzahlAngemeldete(), 0);
    EXPECT_FALSE(rad.istAngemeldet(a.verbindung()));
  }
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 6u);
  EXPECT_TRUE(protokoll.empty());
}

class CTonKlient : public AGrundTaktKlient
{
public:
  explicit CTonKlient(std::vector<SAufruf> & protokoll)
    : mHorcher("Ton", [] { return 0u; }, protokoll)
  {
  }
  void melden() { anmeldenAnTakt(mHorcher.verbindung(), 5, 0); }
  void abmelden() { abmeldenVonTakt(mHorcher.verbindung(), 5); }

private:
  CTaktHorcher mHorcher;
};

TEST(CGrundTaktTest, KlientenErreichenDenGrundtaktSolangeErLebt)
{
  std::vector<SAufruf> protokoll;
  CTonKlient klient(protokoll);
  {
    CGrundTakt grundTakt;
    klient.melden();
    for (int i = 0; i < 10; ++i)
      grundTakt.schritt();
    EXPECT_EQ(protokoll.size(), 2u);
    klient.abmelden();
    grundTakt.schritt();
    EXPECT_EQ(protokoll.size(), 2u);
  }
  CLogMitschnitt log;
  klient.melden();
  klient.abmelden();
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);

  // The newest clock is the clients' clock; the end of an older one does not take it away.
  auto erster = std::make_unique<CGrundTakt>();
  auto zweiter = std::make_unique<CGrundTakt>();
  erster.reset();
  klient.melden();
  for (int i = 0; i < 5; ++i)
    zweiter->schritt();
  EXPECT_EQ(protokoll.size(), 3u);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  klient.abmelden();
}
} // namespace
