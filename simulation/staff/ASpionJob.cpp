/*
 * Runs a spy's order from start to end or interruption and writes and reads its record. Two
 * registries are kept: job names lead to prototypes, identity texts to live jobs. A job made for a
 * spy registers itself on construction, while a loaded one is cloned from its prototype, reads its
 * fields and is registered only afterwards. The end time and started flag set by starteJob decide
 * later which hook beendeJob calls.
 */
#include "simulation/staff/ASpionJob.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CText.h"
#include "foundation/LeseRegel.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"

#include <istream>
#include <limits>
#include <ostream>
#include <vector>

namespace
{
// Built on first call, so a prototype can register itself however early it is made.
TRegistrierung<ASpionJob> & registrierteSpionJobKlassen()
{
  static TRegistrierung<ASpionJob> klassen;
  return klassen;
}

TRegistrierung<ASpionJob> & alleSpionJobs()
{
  static TRegistrierung<ASpionJob> jobs;
  return jobs;
}

// The nine prototypes, made before the first look-up by name.
void stelleSpionJobKlassenBereit()
{
  CSPJAngestelltenAusschalten::getExemplar();
  CSPJGebaeudeAusspionieren::getExemplar();
  CSPJKeinJob::getExemplar();
  CSPJSabotageAnSchleuseBeheben::getExemplar();
  CSPJSabotageBeheben::getExemplar();
  CSPJSchleuseSabotieren::getExemplar();
  CSPJSpionVerjagen::getExemplar();
  CSPJUrlauberVerschrecken::getExemplar();
  CSPJWanderBaustelleErrichten::getExemplar();
}
} // namespace

ASpionJob::ASpionJob(CSpion * spion, const std::string & name, const std::string & kante, std::uint32_t dauer,
                     std::uint32_t auswirkung, std::int32_t kosten)
  : mpSpion(spion), mJobName(name), mArbeitsKantenAnfang(kante), mDauer(dauer), mAuswirkungsDauer(auswirkung),
    mKosten(kosten)
{
  // The prototypes must exist first: registriere takes the first job of a name for its prototype,
  // and this live job would otherwise land in the wrong registry.
  stelleSpionJobKlassenBereit();
  registriere(mJobName, mJobID.getText(), this);
}

ASpionJob::ASpionJob(std::uint32_t prototypNummer, const std::string & name, const std::string & kante,
                     std::uint32_t dauer, std::uint32_t auswirkung, std::int32_t kosten)
  : mJobID(prototypNummer), mJobName(name), mArbeitsKantenAnfang(kante), mDauer(dauer), mAuswirkungsDauer(auswirkung),
    mKosten(kosten)
{
  // Does not call stelleSpionJobKlassenBereit, since this constructor runs while that function is
  // making the prototypes.
  registriere(mJobName, mJobID.getText(), this);
}

// The copy carries the original's identity too, so registering it here would clash; newObjekt
// registers it once leseBasis has replaced the identity.
ASpionJob::ASpionJob(const ASpionJob & anderer)
  : KAngestellte(anderer), ASimulationsKlientIntern(anderer), mpSpion(anderer.mpSpion), mJobID(anderer.mJobID),
    mJobName(anderer.mJobName), mArbeitsKantenAnfang(anderer.mArbeitsKantenAnfang), mDauer(anderer.mDauer),
    mAuswirkungsDauer(anderer.mAuswirkungsDauer), mEndZeit(anderer.mEndZeit), mKosten(anderer.mKosten),
    mAngefangen(anderer.mAngefangen)
{
}

ASpionJob::~ASpionJob() { deregistriere(mJobName, mJobID.getText(), this); }

std::uint32_t ASpionJob::jetzt() { return existiertSimulation() ? getZeitInSchritten() : 0; }

void ASpionJob::starteJob()
{
  mEndZeit = jetzt() + mDauer;
  mAngefangen = true;
  // The end time and flag are already set, so the hook sees a started job.
  beiJobAnfang();
  if (mpSpion != nullptr)
    CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(*mpSpion,
                                                                static_cast<std::uint32_t>(mKosten < 0 ? 0 : mKosten));
}

void ASpionJob::beendeJob()
{
  // A job never started still has mEndZeit 0 and would pass istFertig, so without this test its
  // end hook would run.
  if (!mAngefangen)
    return;
  if (istFertig())
    beiJobEnde();
  else
    beiJobUnterbrechung();
  // Cleared after the hooks, which still see a started job; a second call then returns at the top.
  mAngefangen = false;
}

// Started at step 100 with mDauer 40, mEndZeit is 140: at step 139 the job is not finished, at 140
// it is.
bool ASpionJob::istFertig() const { return mEndZeit <= jetzt(); }

void ASpionJob::setzeBild(const char * bild) const
{
  if (mpSpion != nullptr)
    mpSpion->setAktionsBildDateiName(CText(bild));
}

void ASpionJob::registriere(const std::string & name, const std::string & idText, ASpionJob * job)
{
  if (registrierteSpionJobKlassen().finde(name) != nullptr)
  {
    // A refused job is not entered, and getLebendenJob goes on answering with the first.
    if (!alleSpionJobs().registriere(idText, job))
      CLog::fehler("Spionjob " + idText + " gibt es schon; der erste bleibt eingetragen");
  }
  else
    registrierteSpionJobKlassen().registriere(name, job);
}

void ASpionJob::deregistriere(const std::string & name, const std::string & idText, const ASpionJob * job)
{
  // Both registries are tried because a job does not record which one holds it; the pointer keeps
  // another job's entry under the same key in place.
  alleSpionJobs().deregistriere(idText, job);
  registrierteSpionJobKlassen().deregistriere(name, job);
}

ASpionJob * ASpionJob::getPrototyp(const std::string & name)
{
  stelleSpionJobKlassenBereit();
  return registrierteSpionJobKlassen().finde(name);
}

ASpionJob * ASpionJob::getLebendenJob(const std::string & idText) { return alleSpionJobs().finde(idText); }

std::size_t ASpionJob::getAnzahlLebenderJobs() { return alleSpionJobs().size(); }

ASpionJob * ASpionJob::newObjekt(std::istream & ein)
{
  std::string name;
  if (!(ein >> name))
    return nullptr;
  const ASpionJob * prototyp = getPrototyp(name);
  if (prototyp == nullptr)
  {
    CLog::fehler("Spionjob \"" + name + "\" ist keine Jobart; der Datensatz wird abgelehnt");
    ein.setstate(std::ios::failbit);
    return nullptr;
  }
  // The clone still bears the prototype's identity until its record is read.
  ASpionJob * job = prototyp->clone();
  job->serialisiereVon(ein);
  if (!ein)
  {
    CLog::fehler("Spionjob \"" + name + "\" unlesbar");
    delete job;
    return nullptr;
  }
  // Only now is the identity known. The prototype already holds the name, so registriere enters
  // the job among the live ones.
  registriere(name, job->mJobID.getText(), job);
  return job;
}

void ASpionJob::loescheAlleSpionJobs()
{
  // Jobs of a spy still alive are the spy's: it deletes them itself.
  std::vector<ASpionJob *> verwaist;
  // Collects first and deletes afterwards, because each destructor takes its entry out of the
  // registry being walked here.
  for (const auto & [idText, job] : alleSpionJobs())
  {
    const CSpion * spion = job->mpSpion;
    const bool gehalten = spion != nullptr && CSpion::getAlleSpion().finde(spion->getSpionID().getText()) == spion &&
                          &spion->getJob() == job;
    if (!gehalten)
      verwaist.push_back(job);
  }
  for (ASpionJob * job : verwaist)
    delete job;
}

void ASpionJob::schreibeBasis(std::ostream & aus) const
{
  // The order must match leseBasis, except for the name, which newObjekt reads beforehand to find
  // the prototype.
  aus << mJobName << ' ' << mJobID.getText() << ' ' << mDauer << ' ' << mAuswirkungsDauer << ' ' << mEndZeit << ' '
      << mKosten << ' ';
  speicher(aus, mAngefangen);
}

bool ASpionJob::leseBasis(std::istream & ein)
{
  const CSpionJobID id(ein);
  std::uint32_t dauer = 0, auswirkung = 0, ende = 0;
  std::int32_t kosten = 0;
  const std::string wer = "Spionjob " + id.getText() + ": ";
  constexpr std::uint32_t ckLetzterSchritt = std::numeric_limits<std::uint32_t>::max();
  // Reads into locals, so a record that fails halfway leaves the job's members unchanged. A
  // negative cost is refused.
  if (!ein || !leseZahlImBereich(ein, dauer, 0u, ckLetzterSchritt, wer + "die Dauer") ||
      !leseZahlImBereich(ein, auswirkung, 0u, ckLetzterSchritt, wer + "die Dauer der Auswirkung") ||
      !leseZahlImBereich(ein, ende, 0u, ckLetzterSchritt, wer + "das Ende") ||
      !leseZahlImBereich(ein, kosten, 0, std::numeric_limits<std::int32_t>::max(), wer + "die Kosten"))
    return false;
  // The started flag is a single letter; anything else fails the record.
  char zeichen = 0;
  if (!(ein >> zeichen) || (zeichen != 'J' && zeichen != 'N' && zeichen != '1' && zeichen != '0'))
  {
    // Reading a wrong letter succeeds by itself, and newObjekt judges only by the stream, so the
    // failure has to be set here.
    ein.setstate(std::ios::failbit);
    return false;
  }
  mJobID = id;
  mDauer = dauer;
  mAuswirkungsDauer = auswirkung;
  mEndZeit = ende;
  mKosten = kosten;
  mAngefangen = zeichen == 'J' || zeichen == '1';
  return true;
}
