/*
 * Runs a staff member who carries out one owned job object at a time, steered by shared state
 * singletons. An order sets a destination and changes the state; an arrival is passed to the
 * current state, which decides what follows. Work begins, advances and ends through the job, which
 * supplies the work edge, the duration and the effect. When no job is held, a no-job object stands
 * in, so most methods use the job pointer unchecked. Being chased away blocks new destinations by
 * field until the timer is stopped.
 */
#include "simulation/staff/CSpion.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeGraph.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/ASpionJob.h"
#include "simulation/staff/ASpionZustand.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CSpionJobs.h"
#include "simulation/staff/CSpionSenke.h"

#include <istream>
#include <limits>
#include <ostream>

namespace
{
const CText cSpionOhneBild("");
}

CSpion::CSpion(const CAngestellterTyp & typ)
  : TAngestellterArt(typ), mpZustand(&CSPZWarten::getInstanz()), mpJob(std::make_unique<CSPJKeinJob>(*this))
{
  richteEin(this, false);
}

CSpion::CSpion(std::istream & ein) : TAngestellterArt(ein), mpZustand(&CSPZWarten::getInstanz())
{
  if (ein)
    leseSpion(ein);
  // Reading can stop before a job has been made, for example at an unknown state, so the no-job
  // fills the gap before the spy is set up.
  if (!mpJob)
    mpJob = std::make_unique<CSPJKeinJob>(*this);
  richteEin(this, true);
}

CSpion::~CSpion()
{
  // The job holds a link to this spy, so it is destroyed while the spy is still registered and its
  // members are intact.
  mpJob.reset();
  meldeAb(this);
}

// Step 0 stands in while no simulation exists.
std::uint32_t CSpion::jetzt() { return existiertSimulation() ? getZeitInSchritten() : 0; }

// ---- states ----

void CSpion::aendereSpionZustand(ASpionZustand * neu, const CText & aktionsText, const CText & bildName)
{
  // The exit action runs while the old state is still set. Picture and text are replaced before
  // the event fires, so listeners see the new state complete, and the entry action comes last
  // because it may trigger further changes.
  if (mpZustand != nullptr)
    mpZustand->verlasse(*this);
  mpZustand = neu;
  setAktionsBildDateiName(bildName);
  setAktionsText(aktionsText);
  aenderungZustand().feuern(this);
  if (mpZustand != nullptr)
    mpZustand->betrete(*this);
}

void CSpion::aendereZustandZuWarten()
{
  aendereSpionZustand(&CSPZWarten::getInstanz(), CText("SPZWarten"), cSpionOhneBild);
}

void CSpion::wennAngekommen()
{
  // Put out of action by a spy, or fleeing, the employee base moves it; its state waits for it.
  if (istAusserGefechtGesetzt() || istFluechtend())
  {
    CAngestellter::wennAngekommen();
    return;
  }
  entscheideDich();
}

void CSpion::entscheideDich()
{
  // The employer's count of free spies is refreshed before the state decides, on each arrival
  // handled here.
  aktuallisiereAnzahlDerFreienAngestellten();
  mpZustand->entscheide(*this);
}

void CSpion::wennAngekommenVomAngestellten() { CAngestellter::wennAngekommen(); }

bool CSpion::istAufDemWegZumJob() const { return mpZustand->istAufDemWegZumJob(); }
bool CSpion::istAufDemWegZumWarten() const { return mpZustand->istAufDemWegZumWarten(); }
bool CSpion::istBeimBeendenDesJobs() const { return mpZustand->istBeimBeendenDesJobs(); }
bool CSpion::istAmJobBearbeiten() const { return mpZustand->istAmJobBearbeiten(); }
bool CSpion::istEntlassen() const { return mpZustand->istEntlassen(); }
bool CSpion::istAmWarten() const { return mpZustand->istAmWarten(); }
// States are shared singletons, so comparing addresses is enough to recognise the working state.
bool CSpion::istInGebaeude() const { return mpZustand == &CSPZBearbeiteJob::getInstanz(); }

bool CSpion::kannAktionAbbrechen() const
{
  return CAngestellter::kannAktionAbbrechen() && mpZustand->kannAktionAbbrechen();
}

const std::string & CSpion::getZustandsBeschreibung() const { return mpZustand->getName(); }

// ---- jobs ----

bool CSpion::hatJob() const { return mpJob && !mpJob->istKeinJob(); }

bool CSpion::hatMitJobAngefangen() const { return hatJob() && mpJob->istAngefangen(); }

bool CSpion::istMitDemJobFertig() const { return mpJob && mpJob->istFertig(); }

// Takes ownership of the job; null or the job already held is ignored. The destination is set
// first because istAmZiel() then chooses between walking there and working at once.
void CSpion::aktiviereJob(ASpionJob * job)
{
  if (job == nullptr || job == mpJob.get())
    return;
  std::unique_ptr<ASpionJob> neu(job);
  neu->setSpion(*this);
  neu->geheZuArbeitsstaette();
  if (!istAmZiel())
    aendereSpionZustand(&CSPZAufDemWegZumJob::getInstanz(), CText("SPZAufDemWegZumJob"), cSpionOhneBild);
  else
    aendereSpionZustand(&CSPZBearbeiteJob::getInstanz(), CText("SPZBearbeiteJob"),
                        CText(getAktionsBildDateiName()));
  // The job held until now goes: it was never started (the exit action above ended a running one
  // and left the no-job), so none of its hooks runs and nothing was paid for it.
  mpJob = std::move(neu);
  // The exit action may have sent the spy elsewhere.
  mpJob->geheZuArbeitsstaette();
}

void CSpion::setzeKeinJob()
{
  // The old job leaves the registry first, so the new one never finds its entry taken.
  mpJob.reset();
  mpJob = std::make_unique<CSPJKeinJob>(*this);
}

// ---- work ----

void CSpion::beginneArbeiten()
{
  mIstArbeitend = true;
  // The place is remembered before the work edge is entered, so that beendeArbeiten() can bring
  // the spy back to it.
  merkeUrpsruenglichenAufenthaltsort();
  if (hatAufenthaltsort())
    arbeiteAuf(getTatsaechlichenAufenthaltsort());
  mpJob->starteJob();
  fortschritt().feuern(this, 0);
}

void CSpion::arbeiteAuf(CWegeKnoten & knoten)
{
  // A work edge left from earlier goes first, so the spy never holds two; without a path graph he
  // works without an edge.
  deleteArbeitsKante();
  if (getWegeGraph() == nullptr)
    return;
  CWegeKante & kante = getWegeGraph()->erstelleArbeitsKante(knoten, mpJob->getArbeitsKantenAnfangsString());
  setArbeitsKante(&kante);
  machArbeitsAnimation();
}

// Reports progress in percent from the steps left. With a duration of 200, an end at step 1000 and
// the present step 950, 50 steps remain, giving 100 - 50 * 100 / 200 = 75. A duration of 0 or a
// reached end gives 100.
void CSpion::weiterArbeiten()
{
  const std::uint32_t ende = mpJob->getJobEndZeit();
  const std::uint32_t dauer = mpJob->getJobDauer();
  const std::uint32_t jetztSchritt = jetzt();
  std::uint32_t fortschrittProzent = 100;
  if (dauer != 0 && jetztSchritt < ende)
  {
    // 64 bits keep rest * 100 from overflowing; a rest longer than the duration reports 0 instead
    // of wrapping below zero.
    const std::uint64_t rest = ende - jetztSchritt;
    fortschrittProzent = rest >= dauer ? 0 : static_cast<std::uint32_t>(100 - rest * 100 / dauer);
  }
  fortschritt().feuern(this, static_cast<int>(fortschrittProzent));
  machArbeitsAnimation();
}

// Null when the spy has no place or no edge leads away from it; callers must check.
CWegeKnoten * CSpion::getZufaelligenNachbarKnoten()
{
  if (!hatAufenthaltsort())
    return nullptr;
  CWegeKante * kante = getTatsaechlichenAufenthaltsort().getZufaelligeWegfuehrendeKante();
  return kante != nullptr ? &kante->getZiel() : nullptr;
}

void CSpion::beendeArbeiten()
{
  mIstArbeitend = false;
  mHatGeradeArbeitenBeendet = true;
  // The job's end hook must run before setzeKeinJob() destroys the job.
  mpJob->beendeJob();
  setzeKeinJob();
  geheAufUrspruenglichenAufenthaltsOrt();
  // Steps off the spot where it worked.
  CWegeKnoten * nachbar = getZufaelligenNachbarKnoten();
  // The step aside is taken only if returning to the original place left no walk to finish.
  if (nachbar != nullptr && istAmZiel())
    CAngestellter::setZiel(static_cast<const CWegeKnoten &>(*nachbar));
}

// ---- orders ----

void CSpion::setZiel(const IGebaeude & gebaeude) { CMobil::setZiel(gebaeude); }

void CSpion::setZiel(const CKoordinate & feld)
{
  // A chased-away spy ignores the order, so it cannot interrupt his flight.
  if (mIstVerjagt)
    return;
  mIstArbeitend = false;
  CAngestellter::setZiel(feld);
}

void CSpion::schickeZuKoordinate(const CKoordinate & feld)
{
  if (mIstVerjagt)
    return;
  setZiel(feld);
  // If he already stands on the field, state and job stay as they are.
  if (!istAmZiel())
  {
    aendereSpionZustand(&CSPZAufDemWegZumWarten::getInstanz(), CText("SPZAufDemWegZumWarten"), cSpionOhneBild);
    setzeKeinJob();
  }
}

void CSpion::brecheAktionAb()
{
  // The destination is chosen before the state changes, because istInGebaeude() depends on the
  // working state. From inside he leaves to a random neighbour node; elsewhere his current node
  // becomes the destination, which stops him there.
  if (istInGebaeude())
  {
    if (CWegeKnoten * nachbar = getZufaelligenNachbarKnoten())
      CAngestellter::setZiel(static_cast<const CWegeKnoten &>(*nachbar));
  }
  else if (hatAufenthaltsort())
    CAngestellter::setZiel(static_cast<const CWegeKnoten &>(getAufenthaltsort()));
  if (istWartend() && istAmZiel())
    aendereSpionZustand(&CSPZWarten::getInstanz(), CText("SPZWarten"), cSpionOhneBild);
  else
    aendereSpionZustand(&CSPZAufDemWegZumWarten::getInstanz(), CText("SPZAufDemWegZumWarten"), cSpionOhneBild);
  // Dropped only after the state change, since the exit action may still need the job to end
  // running work.
  setzeKeinJob();
}

void CSpion::entlasse()
{
  CAngestellter::entlasse();
  aendereSpionZustand(&CSPZEntlassen::getInstanz(), CText("SPZEntlassen"), cSpionOhneBild);
}

// ---- being chased away ----

bool CSpion::istSpionAusserGefechtGesetzt() const
{
  return istAusserGefechtTimerGestartet() && !istAusserGefechtTimerAbgelaufen();
}

void CSpion::starteAusserGefechtTimer()
{
  // A negative setting counts as 0. Started at step 4000 with a duration of 300, the pause ends at
  // step 4300, when the timer first counts as run out.
  const int dauer = mcDauerVonSpionAusgeschaltetSein < 0 ? 0 : mcDauerVonSpionAusgeschaltetSein;
  mAusserGefechtEnde = jetzt() + static_cast<std::uint32_t>(dauer);
  // 0 means no pause is running.
  if (mAusserGefechtEnde == 0)
    mAusserGefechtEnde = 1;
}

void CSpion::stoppeAusserGefechtTimer()
{
  mAusserGefechtEnde = 0;
  mIstVerjagt = false;
}

// Also true when no timer runs, because the end is then 0.
bool CSpion::istAusserGefechtTimerAbgelaufen() const { return jetzt() >= mAusserGefechtEnde; }

// ---- sinks and pool ----

const CWegeKnoten * CSpion::getAngestelltenSenkeWegeKnoten() { return getErstenSenkenKnoten<CSpionSenke>(); }

CKoordinate CSpion::getKoordinatenVonAngesteltenSenke() const
{
  return getErsteSenkenKoordinate<CSpionSenke>(CKoordinate(0, 0));
}

void CSpion::aktuallisiereAnzahlDerFreienAngestellten()
{
  // A spy without an employer, or whose employer has no pool, has no count to update.
  if (getArbeitgeber() != nullptr && getArbeitgeber()->getAngestelltenPool() != nullptr)
    getArbeitgeber()->getAngestelltenPool()->ueberPruefeFreieSpionZahl();
}

// ---- text forms ----

void CSpion::schreibeSpion(std::ostream & aus) const
{
  // The order of the fields here is the order in which they are read back: state, job, chased
  // flag, end of the pause.
  schreibeArt(aus);
  aus << mpZustand << ' ';
  mpJob->serialisiereNach(aus);
  speicher(aus, mIstVerjagt);
  aus << mAusserGefechtEnde << ' ';
}

// State, chased flag and pause end are taken over only once the whole record has been read, so a
// failure leaves their old values. The job is replaced earlier.
bool CSpion::leseSpion(std::istream & ein)
{
  ASpionZustand * zustand = nullptr;
  if (!(ein >> zustand))
    return false;
  if (zustand == nullptr)
  {
    CLog::fehler("Spion " + getSpionID().getText() + ": unbekannter Zustand; der Spielstand wird abgelehnt");
    ein.setstate(std::ios::failbit);
    return false;
  }
  // The job held until now leaves the registry first: a record read back onto its own spy carries
  // the same job identity.
  mpJob.reset();
  std::unique_ptr<ASpionJob> job(ASpionJob::newObjekt(ein));
  if (!job)
  {
    // The old job is already gone, so the no-job keeps the pointer usable although reading failed.
    mpJob = std::make_unique<CSPJKeinJob>(*this);
    ein.setstate(std::ios::failbit);
    return false;
  }
  char flagge = 0;
  std::uint32_t ende = 0;
  // The flag is accepted as a letter or a digit: J and 1 mean chased away, N and 0 not.
  if (!(ein >> flagge) || (flagge != 'J' && flagge != 'N' && flagge != '1' && flagge != '0') ||
      !leseZahlImBereich(ein, ende, 0u, std::numeric_limits<std::uint32_t>::max(),
                         "Spion " + getSpionID().getText() + ": das Ende der Ausserdienstzeit"))
  {
    // The job itself was read whole, so it is kept and bound to this spy rather than leaving him
    // without one.
    mpJob = std::move(job);
    mpJob->setSpion(*this);
    ein.setstate(std::ios::failbit);
    return false;
  }
  job->setSpion(*this);
  mpZustand = zustand;
  mpJob = std::move(job);
  mIstVerjagt = flagge == 'J' || flagge == '1';
  mAusserGefechtEnde = ende;
  return true;
}

std::ostream & operator<<(std::ostream & aus, const CSpion & spion)
{
  spion.schreibeSpion(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CSpion & spion)
{
  spion.leseAngestellten(ein);
  spion.leseArt(ein);
  // The spy's own part is read only if the employee records before it succeeded.
  if (ein)
    spion.leseSpion(ein);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, CSpion * const & spion)
{
  // Writes the identity alone as a reference; the pointer must not be null.
  return aus << spion->getSpionID().getText() << ' ';
}

std::istream & operator>>(std::istream & ein, CSpion *& spion)
{
  // Cleared first, so a failed read or an identity without a live spy leaves null, not an old
  // pointer.
  spion = nullptr;
  return leseVerweis<CSpionID>(
    ein, spion, [](const CSpionID & id) { return CSpion::getSpion(id); }, "Spion", EVerweisOhneZiel::LeerLassen);
}
