// The spy, its states and its jobs in a running game over the shipped data (see SpionTestHilfen.h):
// names and registries, the job records and identities, what a job costs and which of its hooks
// runs, progress, the knock-out, being chased away and the wandering site broken off.

#include "foundation/CEreignisVerbindung2.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/staff/ASpionJob.h"
#include "simulation/staff/ASpionZustand.h"
#include "simulation/staff/CSpionJobID.h"
#include "simulation/staff/CSpionFabrik.h"
#include "simulation/staff/CSpionJobs.h"
#include "simulation/staff/tests/SpionTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
class SpionTest : public ASpionSpielTest
{
};

// Progress reports of one employee, with the step each came at.
class CSpionFortschrittsBuch : public CEreignisVerbindung2<CAngestellter *, int>
{
public:
  explicit CSpionFortschrittsBuch(const CAngestellter & wer) : mpWer(&wer)
  {
    CAngestellter::anmeldenAnFortschrittBeimArbeitenAendernSich(this);
  }
  ~CSpionFortschrittsBuch() override { CAngestellter::abmeldenVonFortschrittBeimArbeitenAendernSich(this); }
  void aufrufen(CAngestellter * angestellter, int fortschritt) override
  {
    if (angestellter == mpWer)
      mEintraege.emplace_back(CSLSimulation::getSimulation().getZeitInSchritten(), fortschritt);
  }
  const CAngestellter * mpWer;
  std::vector<std::pair<std::uint32_t, int>> mEintraege;
};
} // namespace

// The seven states by their registered names (one without the leading C), and which of them lets
// an action be broken off; a new spy waits with the no-job.
TEST_F(SpionTest, ZustaendeUndNeuerSpion)
{
  const std::pair<const char *, bool> zustaende[] = {
    {"SPZAufDemWegZumJob", true}, {"CSPZAufDemWegZumWarten", true}, {"CSPZBearbeiteJob", true},
    {"CSPZBeendeJob", true},      {"CSPZEntlassen", true},          {"CSPZVerjagt", false},
    {"CSPZWarten", true}};
  for (const auto & [name, abbrechbar] : zustaende)
  {
    const ASpionZustand * zustand = ASpionZustand::getZustand(name);
    ASSERT_NE(zustand, nullptr) << name;
    EXPECT_EQ(zustand->getName(), name);
    EXPECT_EQ(zustand->kannAktionAbbrechen(), abbrechbar) << name;
  }
  EXPECT_EQ(ASpionZustand::getZustand("CSPZAufDemWegZumJob"), nullptr);

  CSpion & spion = neuerSpion(*mpSpieler);
  EXPECT_EQ(spion.getZustandsBeschreibung(), "CSPZWarten");
  EXPECT_TRUE(spion.istAmWarten());
  EXPECT_TRUE(spion.getJob().istKeinJob());
  EXPECT_FALSE(spion.hatJob());
  EXPECT_TRUE(spion.kannAktionAbbrechen());
  EXPECT_EQ(spion.getAngeklicktWerdenSoundName(), "SpionAnklicken");
  EXPECT_EQ(CSpion::getSpion(spion.getSpionID()), &spion);
}

// After a reset the first job is "#10"; the no-job's record is the name, the identity, four zeros
// and the flag; a record reads back to the same text; an unknown job name refuses the record.
TEST_F(SpionTest, JobIdentitaetenUndDatensaetze)
{
  for (const char * name : {"AngestelltenAusschalten", "GebaeudeAuspionieren", "KeinJob", "SabotageAnSchleuseBeheben",
                            "SabotageBeheben", "SchleuseSabotieren", "SpionVerjagen", "UrlauberVerschrecken",
                            "WanderbaustelleErrichten"})
    EXPECT_NE(ASpionJob::getPrototyp(name), nullptr) << name;
  CSpionJobID::reset();
  CSpion & spion = neuerSpion(*mpSpieler);
  std::ostringstream aus;
  spion.getJob().serialisiereNach(aus);
  EXPECT_EQ(aus.str(), "KeinJob #10 0 0 0 0 N ");
  EXPECT_EQ(ASpionJob::getLebendenJob("#10"), &spion.getJob());

  CLogMitschnitt log; // the no-job read back under a live identity is logged and left unregistered
  const std::string wander = "WanderbaustelleErrichten #44 20 0 131 10000 J (14,14) #0  ";
  for (const std::string & text : {aus.str(), wander})
  {
    std::istringstream ein(text);
    std::unique_ptr<ASpionJob> job(ASpionJob::newObjekt(ein));
    ASSERT_NE(job, nullptr) << text;
    std::ostringstream wieder;
    job->serialisiereNach(wieder);
    EXPECT_EQ(wieder.str(), text);
  }
  EXPECT_GE(CSpionJobID::getTopper().getTopID(), 44u) << "an identity read raises the counter";

  for (const char * kaputt : {"Spionieren #11 0 0 0 0 N ", "KeinJob #12 0 0 ", "KeinJob #13 0 0 0 0 X "})
  {
    std::istringstream ein(kaputt);
    EXPECT_EQ(ASpionJob::newObjekt(ein), nullptr) << kaputt;
    EXPECT_FALSE(ein) << kaputt;
  }
}

// A job is paid when the work begins, once; a job replaced before the spy arrives costs nothing,
// runs none of its hooks and is gone; the work reports its progress as the share of its duration;
// the end hook marks the building as spied out, the interruption hook only clears the marker.
TEST_F(SpionTest, KostenHakenUndFortschritt)
{
  CSpion & spion = neuerSpion(*mpSpieler);
  const int saldo = mpSpieler->getKonto().getSaldo();
  const std::size_t jobs = ASpionJob::getAnzahlLebenderJobs();
  spion.aktiviereJob(new CSPJUrlauberVerschrecken(spion, *mpImbiss));
  EXPECT_TRUE(spion.istAufDemWegZumJob());
  simulation().schritt();
  spion.aktiviereJob(new CSPJGebaeudeAusspionieren(spion, *mpImbiss));
  EXPECT_EQ(ASpionJob::getAnzahlLebenderJobs(), jobs) << "the replaced job is deleted";
  EXPECT_EQ(mpSpieler->getKonto().getSaldo(), saldo);
  EXPECT_EQ(mpImbiss->getSpionJob(), SJ_KeinSpionJob);

  CSpionFortschrittsBuch buch(spion);
  laufeBis([&] { return spion.hatMitJobAngefangen(); });
  ASSERT_TRUE(spion.istAmJobBearbeiten());
  const ASpionJob & job = spion.getJob();
  EXPECT_EQ(job.getJobEndZeit(), CSLSimulation::getSimulation().getZeitInSchritten() + 20);
  EXPECT_EQ(mpSpieler->getKonto().getSaldo(), saldo - 10000);
  EXPECT_EQ(mpImbiss->getSpionJob(), SJ_Ausspionieren);
  EXPECT_EQ(spion.getAktionsBildDateiName(), "%Ingamemenue%angestellte/spion/schalter_spionieren.png");
  const std::uint32_t ende = job.getJobEndZeit();
  laufeBis([&] { return spion.istBeimBeendenDesJobs(); });
  ASSERT_GE(buch.mEintraege.size(), 3u);
  EXPECT_EQ(buch.mEintraege.front().second, 0);
  for (const auto & [schritt, fortschritt] : buch.mEintraege)
    EXPECT_EQ(fortschritt, static_cast<int>(100 - (ende - schritt) * 100 / 20)) << "at " << schritt;
  EXPECT_TRUE(mpImbiss->istAusspioniert());
  EXPECT_EQ(mpImbiss->getSpionJob(), SJ_KeinSpionJob);
  EXPECT_EQ(mpSpieler->getKonto().getSaldo(), saldo - 10000) << "paid once";

  // Broken off while it works: the interruption hook clears the marker, nothing more.
  mpImbiss->entferneAusspionierendeSpieler();
  laufeBis([&] { return spion.istAmWarten(); });
  spion.aktiviereJob(new CSPJUrlauberVerschrecken(spion, *mpImbiss));
  laufeBis([&] { return spion.hatMitJobAngefangen(); });
  EXPECT_EQ(mpImbiss->getSpionJob(), SJ_Verschrecken);
  spion.brecheAktionAb();
  EXPECT_FALSE(spion.hatJob());
  EXPECT_EQ(mpImbiss->getSpionJob(), SJ_KeinSpionJob);
  EXPECT_FALSE(mpImbiss->istVerschreckt());
  EXPECT_EQ(mpSpieler->getKonto().getSaldo(), saldo - 20000);
}

// The knock-out holds a waiting employee for the work and its effect; one that is not waiting when
// the work begins is left alone though the price is paid; breaking the work off frees the target.
TEST_F(SpionTest, AngestelltenAusschalten)
{
  CSpion & spion = neuerSpion(*mpSpieler);
  CSpion & ziel = neuerSpion(*mpRivale);
  ASSERT_TRUE(ziel.istAmWarten());
  spion.aktiviereJob(new CSPJAngestelltenAusschalten(spion, ziel));
  laufeBis([&] { return spion.hatMitJobAngefangen(); });
  ASSERT_TRUE(spion.hatMitJobAngefangen());
  const std::uint32_t anfang = CSLSimulation::getSimulation().getZeitInSchritten();
  EXPECT_TRUE(ziel.istAusserGefechtGesetzt());
  EXPECT_FALSE(ziel.kannAktionAbbrechen());
  laufeBis([&] { return !ziel.istAusserGefechtGesetzt(); });
  EXPECT_EQ(CSLSimulation::getSimulation().getZeitInSchritten(), anfang + 50 + 4250) << "the work and its effect";
  EXPECT_FALSE(spion.hatJob());

  // Broken off while it works, the target acts again at once.
  CSpion & zweites = neuerSpion(*mpRivale);
  spion.aktiviereJob(new CSPJAngestelltenAusschalten(spion, zweites));
  laufeBis([&] { return spion.hatMitJobAngefangen(); });
  ASSERT_TRUE(zweites.istAusserGefechtGesetzt());
  spion.brecheAktionAb();
  EXPECT_FALSE(zweites.istAusserGefechtGesetzt());

  // A target that walks when the work begins: paid, nothing else.
  const int saldo = mpSpieler->getKonto().getSaldo();
  CSpion & laeufer = neuerSpion(*mpRivale);
  laeufer.schickeZuKoordinate(CKoordinate(12, 12));
  ASSERT_FALSE(laeufer.istAmWarten());
  spion.aktiviereJob(new CSPJAngestelltenAusschalten(spion, laeufer));
  laufeBis([&] { return spion.hatMitJobAngefangen() || laeufer.istAmWarten(); });
  ASSERT_TRUE(spion.hatMitJobAngefangen() && !laeufer.istAmWarten());
  EXPECT_FALSE(laeufer.istAusserGefechtGesetzt());
  EXPECT_EQ(mpSpieler->getKonto().getSaldo(), saldo - 10000);
}

// A spy chased away by another drops its job; without an information office of its employer it is
// dismissed at once, with one it sits out its pause there and waits again.
TEST_F(SpionTest, VerjagenMitUndOhneInformation)
{
  CSpion & jaeger = neuerSpion(*mpSpieler);
  CSpion & gejagt = neuerSpion(*mpRivale);
  gejagt.verjage();
  gejagt.aktiviereJob(new CSPJGebaeudeAusspionieren(gejagt, *mpImbiss));
  // Dismissed, he may reach the staff sink and be recycled within the same step.
  const CSpionID gejagtID = gejagt.getSpionID();
  auto lebt = [&] { return CSpion::getSpion(gejagtID) != nullptr; };
  laufeBis([&] { return !lebt() || !gejagt.istAufDemWegZumJob(); });
  EXPECT_EQ(mpImbiss->getSpionJob(), SJ_KeinSpionJob);
  if (lebt())
  {
    EXPECT_TRUE(gejagt.istEntlassen()) << gejagt.getZustandsBeschreibung();
    EXPECT_FALSE(gejagt.hatJob()) << "the job went without any hook";
    EXPECT_EQ(gejagt.getArbeitgeber(), nullptr);
  }

  // With an office: the chase job itself, then the pause of 20 steps from the arrival there.
  IGebaeude & ti = stelleAuf("FeriantenInformation", CKoordinate(10, 13), true);
  ti.setBesitzer(*mpRivale);
  fabrik().erstelleZugaengeAufAnschlussfeldern(ti.getGebaeudeTyp(), CKoordinate(10, 13));
  CSpion & opfer = neuerSpion(*mpRivale);
  jaeger.aktiviereJob(new CSPJSpionVerjagen(jaeger, opfer));
  EXPECT_EQ(jaeger.getJob().getJobDauer(), 1u);
  EXPECT_EQ(jaeger.getJob().getAuswirkungsDauer(), 4500u);
  laufeBis([&] { return opfer.istVerjagt(); });
  ASSERT_TRUE(opfer.istVerjagt());
  laufeBis([&] { return opfer.getZustandsBeschreibung() == "CSPZVerjagt"; });
  EXPECT_FALSE(opfer.kannAktionAbbrechen());
  opfer.schickeZuKoordinate(CKoordinate(12, 12));
  EXPECT_EQ(opfer.getZustandsBeschreibung(), "CSPZVerjagt") << "no orders while chased";
  laufeBis([&] { return opfer.istSpionAusserGefechtGesetzt(); });
  ASSERT_TRUE(opfer.istSpionAusserGefechtGesetzt()) << opfer.getZustandsBeschreibung();
  const std::uint32_t ende = opfer.getAusserGefechtEnde();
  EXPECT_EQ(ende, CSLSimulation::getSimulation().getZeitInSchritten() + 20);
  laufeBis([&] { return opfer.istAmWarten(); });
  EXPECT_GE(CSLSimulation::getSimulation().getZeitInSchritten(), ende);
  EXPECT_FALSE(opfer.istVerjagt());
  EXPECT_EQ(opfer.getAusserGefechtEnde(), 0u);
}

// Broken off before it ends, the wandering site goes from the map and from the site list and the
// road comes back; the remembered road is forgotten then.
TEST_F(SpionTest, WanderbaustelleAbgebrochen)
{
  const CKoordinate feld(14, 14);
  const unsigned char art = map().getFeld(feld)->getStrasseConst().getStrassenArt();
  CSpion & spion = neuerSpion(*mpSpieler);
  spion.aktiviereJob(new CSPJWanderBaustelleErrichten(spion, feld));
  laufeBis([&] { return spion.hatMitJobAngefangen(); });
  ASSERT_TRUE(spion.hatMitJobAngefangen());
  ASSERT_NE(CBaustelle::getBaustelle(feld), nullptr);
  EXPECT_EQ(CSPJWanderBaustelleErrichten::getGemerkteStrassenArt(feld), art);
  const int gebaeude = CGebaeude::getAnzahlGebaeude();
  spion.brecheAktionAb();
  EXPECT_EQ(CBaustelle::getBaustelle(feld), nullptr);
  EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), 0);
  EXPECT_TRUE(map().getFeld(feld)->getGebaeude().istNullGebaeude());
  EXPECT_EQ(CGebaeude::getAnzahlGebaeude(), gebaeude - 1) << "the placeholder is recycled";
  EXPECT_EQ(map().getFeld(feld)->getStrasseConst().getStrassenArt(), art);
  EXPECT_FALSE(CSPJWanderBaustelleErrichten::istStrasseGemerkt(feld));

  // Remembering a field again overwrites what was remembered.
  CSPJWanderBaustelleErrichten::merkeStrasse(feld);
  map().getFeld(feld)->getStrasse().abreissen();
  CSPJWanderBaustelleErrichten::merkeStrasse(feld);
  EXPECT_EQ(CSPJWanderBaustelleErrichten::getGemerkteStrassenArt(feld), 0);
  CSPJWanderBaustelleErrichten::vergissAlleStrassen();
}

// The spy's record reads back to the same text; a record with a state name no state has, or a job
// name no job has, fails the stream, so the save is refused.
TEST_F(SpionTest, DatensatzUndUnbekannteNamen)
{
  CSpion & spion = neuerSpion(*mpSpieler);
  spion.aktiviereJob(new CSPJSabotageBeheben(spion, *mpImbiss));
  laufeBis([&] { return spion.hatMitJobAngefangen(); });
  spion.verjage();
  std::ostringstream aus;
  aus << spion;
  EXPECT_NE(aus.str().find("\"CSPZBearbeiteJob\" SabotageBeheben #"), std::string::npos) << aus.str();
  EXPECT_NE(aus.str().find(" J 0 "), std::string::npos) << "chased flag and no pause";

  const std::string text = aus.str();
  spion.entferneAusPool();
  wege().getSpionFabrik().recycle(spion);
  std::istringstream ein(text);
  auto gelesen = std::make_unique<CSpion>(ein);
  ASSERT_TRUE(ein);
  std::ostringstream wieder;
  wieder << *gelesen;
  EXPECT_EQ(wieder.str(), text);
  gelesen.reset();

  CLogMitschnitt log;
  for (const auto & [alt, neu] : {std::pair<std::string, std::string>{"\"CSPZBearbeiteJob\"", "\"CSPZArbeiten\""},
                                  {" SabotageBeheben ", " Sabotieren "}})
  {
    std::string kaputt = text;
    kaputt.replace(kaputt.find(alt), alt.size(), neu);
    std::istringstream kaputtEin(kaputt);
    CSpion falsch(kaputtEin);
    EXPECT_FALSE(kaputtEin) << neu;
  }
  EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 2u);
}

// Targets are looked up each time a job acts on them: a building recycled while it is being spied
// on, or a spy that is gone before the chase ends, is simply not acted on. A wandering site is not
// put over a building.
TEST_F(SpionTest, VerschwundeneZiele)
{
  CLogMitschnitt log;
  CSpion & spion = neuerSpion(*mpSpieler);
  spion.aktiviereJob(new CSPJUrlauberVerschrecken(spion, *mpImbiss));
  laufeBis([&] { return spion.hatMitJobAngefangen(); });
  ASSERT_TRUE(spion.hatMitJobAngefangen());
  const auto & job = dynamic_cast<const CSPJUrlauberVerschrecken &>(spion.getJob());
  fabrik().recycleGebaeudeKompositum(*mpImbiss);
  mpImbiss = nullptr;
  EXPECT_EQ(job.getGebaeude(), nullptr);
  laufeBis([&] { return !spion.hatJob(); });
  EXPECT_FALSE(spion.hatJob());

  // The spy stood in the snack bar; a new one chases.
  CSpion & jaeger = neuerSpion(*mpSpieler);
  CSpion & ziel = neuerSpion(*mpRivale);
  jaeger.aktiviereJob(new CSPJSpionVerjagen(jaeger, ziel));
  const auto & jagd = dynamic_cast<const CSPJSpionVerjagen &>(jaeger.getJob());
  ASSERT_EQ(jagd.getZielSpion(), &ziel);
  ziel.entferneAusPool();
  wege().getSpionFabrik().recycle(ziel);
  EXPECT_EQ(jagd.getZielSpion(), nullptr);
  laufeBis([&] { return !jaeger.hatJob(); });
  EXPECT_FALSE(jaeger.hatJob());

  // The airport's field holds a building.
  laufeBis([&] { return jaeger.istAmWarten(); });
  jaeger.aktiviereJob(new CSPJWanderBaustelleErrichten(jaeger, CKoordinate(20, 20)));
  laufeBis([&] { return jaeger.hatMitJobAngefangen(); }, 2000);
  EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), 0);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "auf dem Feld steht ein Gebaeude"));
}
