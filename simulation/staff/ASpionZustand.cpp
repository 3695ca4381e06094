/*
 * Decides what a spy does at each arrival from three facts: whether he is at his target, holds a
 * job or has been chased away. The usual round is waiting, way to the job, working, finishing and
 * waiting again. A chase is noticed on the way to a job, at work and while waiting; it leads to
 * the chased state, which drops the job and returns to waiting after a time out of action. Since a
 * job can come or go between arrivals, several states test for it anew. Where a change is followed
 * by ankunftsRegel, the spy moves on in the same call.
 */
#include "simulation/staff/ASpionZustand.h"

#include "simulation/staff/CSpion.h"

#include <istream>
#include <ostream>

namespace
{
const CText cSpionKeinBild("");
}

ASpionZustand::ASpionZustand(const std::string & name) : TAngestelltenZustand(name) { registriere(name, this); }

ASpionZustand * ASpionZustand::getZustand(const std::string & name)
{
  // The singletons are made on first use; a look-up from a save may come before any of them.
  CSPZAufDemWegZumJob::getInstanz();
  CSPZAufDemWegZumWarten::getInstanz();
  CSPZBearbeiteJob::getInstanz();
  CSPZBeendeJob::getInstanz();
  CSPZEntlassen::getInstanz();
  CSPZVerjagt::getInstanz();
  CSPZWarten::getInstanz();
  return findeZustand(name);
}

void ASpionZustand::aendereZustand(CSpion & spion, ASpionZustand * neu, const CText & aktionsText,
                                   const CText & bildName)
{
  spion.aendereSpionZustand(neu, aktionsText, bildName);
}

void ASpionZustand::ankunftsRegel(CSpion & spion) { spion.wennAngekommenVomAngestellten(); }

std::ostream & operator<<(std::ostream & aus, ASpionZustand * const & zustand)
{
  ASpionZustand::schreibeZustand(aus, zustand);
  return aus;
}

std::istream & operator>>(std::istream & ein, ASpionZustand *& zustand)
{
  CText name;
  // As with the advisor, an unknown name gives null without failing the stream.
  zustand = nullptr;
  if (ein >> name)
    zustand = ASpionZustand::getZustand(name.getText());
  return ein;
}

// ---- on the way to a job ----

CSPZAufDemWegZumJob & CSPZAufDemWegZumJob::getInstanz()
{
  static CSPZAufDemWegZumJob instanz;
  return instanz;
}

// A chase outranks everything. Otherwise job and target decide: with both he starts work, with a
// job only he walks on, with neither he heads for a waiting place, and at the target without a job
// he waits.
void CSPZAufDemWegZumJob::entscheide(CSpion & spion)
{
  const bool amZiel = spion.istAmZiel();
  if (spion.istVerjagt())
  {
    aendereZustand(spion, &CSPZVerjagt::getInstanz(), CText("SPZVerjagt"), cSpionKeinBild);
    // Follows the change because betrete of the chased state has by then dropped the job and
    // chosen where to go.
    ankunftsRegel(spion);
  }
  else if (spion.hatJob() && amZiel)
  {
    spion.beginneArbeiten();
    // The picture the job has just set.
    aendereZustand(spion, &CSPZBearbeiteJob::getInstanz(), CText("SPZBearbeiteJob"),
                   CText(spion.getAktionsBildDateiName()));
  }
  else if (!spion.hatJob() && !amZiel)
    aendereZustand(spion, &CSPZAufDemWegZumWarten::getInstanz(), CText("SPZAufDemWegZumWarten"), cSpionKeinBild);
  else if (spion.hatJob())
    ankunftsRegel(spion);
  else
    aendereZustand(spion, &CSPZWarten::getInstanz(), CText("SPZWarten"), cSpionKeinBild);
}

// ---- on the way to waiting ----

CSPZAufDemWegZumWarten & CSPZAufDemWegZumWarten::getInstanz()
{
  static CSPZAufDemWegZumWarten instanz;
  return instanz;
}

// A job may arrive during this walk. Away from its place he switches to the way to the job;
// already there he goes straight to working without beginneArbeiten, which the working state makes
// up for at its next decision.
void CSPZAufDemWegZumWarten::entscheide(CSpion & spion)
{
  const bool amZiel = spion.istAmZiel();
  if (!spion.hatJob() && amZiel)
    aendereZustand(spion, &CSPZWarten::getInstanz(), CText("SPZWarten"), cSpionKeinBild);
  else if (!spion.hatJob())
    ankunftsRegel(spion);
  else if (!amZiel)
  {
    // The change comes first so that verlasse ends a running wait before he walks on.
    aendereZustand(spion, &CSPZAufDemWegZumJob::getInstanz(), CText("SPZAufDemWegZumJob"), cSpionKeinBild);
    ankunftsRegel(spion);
  }
  else
    aendereZustand(spion, &CSPZBearbeiteJob::getInstanz(), CText("SPZBearbeiteJob"),
                   CText(spion.getAktionsBildDateiName()));
}

void CSPZAufDemWegZumWarten::verlasse(CSpion & spion)
{
  if (spion.istWartend())
    spion.wartenBeenden();
}

void CSPZAufDemWegZumWarten::betrete(CSpion & spion)
{
  if (spion.istWartend())
    spion.wartenBeenden();
}

// ---- working ----

CSPZBearbeiteJob & CSPZBearbeiteJob::getInstanz()
{
  static CSPZBearbeiteJob instanz;
  return instanz;
}

// The started test stands before the finished test because ASpionJob::istFertig also holds for a
// job never started, whose end time is 0.
void CSPZBearbeiteJob::entscheide(CSpion & spion)
{
  const bool amZiel = spion.istAmZiel();
  if (spion.istVerjagt())
  {
    aendereZustand(spion, &CSPZVerjagt::getInstanz(), CText("SPZVerjagt"), cSpionKeinBild);
    ankunftsRegel(spion);
  }
  else if (amZiel && !spion.hatMitJobAngefangen())
    spion.beginneArbeiten();
  else if (amZiel && spion.istMitDemJobFertig())
  {
    aendereZustand(spion, &CSPZBeendeJob::getInstanz(), CText("SPZBeendeJob"), cSpionKeinBild);
    ankunftsRegel(spion);
  }
  else if (amZiel)
    spion.weiterArbeiten();
  else if (spion.hatJob())
  {
    // If he still holds the job at the next arrival, the way-to-waiting state turns him back
    // towards it.
    aendereZustand(spion, &CSPZAufDemWegZumWarten::getInstanz(), CText("SPZAufDemWegZumWarten"), cSpionKeinBild);
    ankunftsRegel(spion);
  }
  else
    aendereZustand(spion, &CSPZAufDemWegZumWarten::getInstanz(), CText("SPZAufDemWegZumWarten"), cSpionKeinBild);
}

// Runs when the work is done, but also when he is chased away or finds himself off target, so
// beendeArbeiten must cope with unfinished work.
void CSPZBearbeiteJob::verlasse(CSpion & spion) { spion.beendeArbeiten(); }

// ---- finishing ----

CSPZBeendeJob & CSPZBeendeJob::getInstanz()
{
  static CSPZBeendeJob instanz;
  return instanz;
}

void CSPZBeendeJob::entscheide(CSpion & spion)
{
  if (spion.istAmZiel())
    aendereZustand(spion, &CSPZWarten::getInstanz(), CText("SPZWarten"), cSpionKeinBild);
  // Runs in both cases, unlike the advisor's finishing state: after the change the rule meets a
  // spy who has already entered waiting.
  ankunftsRegel(spion);
}

// ---- dismissed ----

CSPZEntlassen & CSPZEntlassen::getInstanz()
{
  static CSPZEntlassen instanz;
  return instanz;
}

void CSPZEntlassen::entscheide(CSpion & spion) { ankunftsRegel(spion); }

// ---- chased away ----

CSPZVerjagt & CSPZVerjagt::getInstanz()
{
  static CSPZVerjagt instanz;
  return instanz;
}

// The first arrival at the target starts the timer and sends him onto the out-of-action edge.
// Further arrivals repeat the edge while the timer runs; the first one after it has run out takes
// him off the edge and lets him wait.
void CSPZVerjagt::entscheide(CSpion & spion)
{
  if (!spion.istAmZiel())
    ankunftsRegel(spion);
  else if (!spion.istAusserGefechtTimerGestartet())
  {
    spion.starteAusserGefechtTimer();
    spion.geheAufAusserGefechtKante();
  }
  else if (spion.istAusserGefechtTimerAbgelaufen())
  {
    // Stopped before leaving, so that the next chase finds no started timer and begins a new one.
    spion.stoppeAusserGefechtTimer();
    spion.verlasseAusserGefechtKante();
    aendereZustand(spion, &CSPZWarten::getInstanz(), CText("SPZWarten"), cSpionKeinBild);
  }
  else
    spion.geheAufAusserGefechtKante();
}

void CSPZVerjagt::betrete(CSpion & spion)
{
  // With the job still set, CSPZWarten would send him back to it once the chase is over.
  if (spion.hatJob())
    spion.setzeKeinJob();
  spion.geheZurNaechstenEigenenTIOderWerdeEntlassen();
}

// ---- waiting ----

CSPZWarten & CSPZWarten::getInstanz()
{
  static CSPZWarten instanz;
  return instanz;
}

void CSPZWarten::entscheide(CSpion & spion)
{
  // Read once, before any change. Four branches cover job and target for a spy not chased and the
  // last covers a chased one, so exactly one runs.
  const bool amZiel = spion.istAmZiel();
  const bool verjagt = spion.istVerjagt();
  if (!spion.hatJob() && !amZiel && !verjagt)
  {
    aendereZustand(spion, &CSPZAufDemWegZumWarten::getInstanz(), CText("SPZAufDemWegZumWarten"), cSpionKeinBild);
    ankunftsRegel(spion);
  }
  else if (spion.hatJob() && !amZiel && !verjagt)
  {
    aendereZustand(spion, &CSPZAufDemWegZumJob::getInstanz(), CText("SPZAufDemWegZumJob"), cSpionKeinBild);
    ankunftsRegel(spion);
  }
  else if (spion.hatJob() && amZiel && !verjagt)
  {
    // Off the waiting loop first: ending the wait later would undo where the work began.
    if (spion.istWartend())
      spion.wartenBeenden();
    spion.beginneArbeiten();
    aendereZustand(spion, &CSPZBearbeiteJob::getInstanz(), CText("SPZBearbeiteJob"), cSpionKeinBild);
  }
  else if (amZiel && !verjagt)
    ankunftsRegel(spion);
  else if (verjagt)
  {
    aendereZustand(spion, &CSPZVerjagt::getInstanz(), CText("SPZVerjagt"), cSpionKeinBild);
    ankunftsRegel(spion);
  }
}

void CSPZWarten::verlasse(CSpion & spion)
{
  // When work begins from waiting, entscheide has already ended the wait, and the test avoids
  // ending it twice.
  if (spion.istWartend())
    spion.wartenBeenden();
}

void CSPZWarten::betrete(CSpion & spion)
{
  // He may come in with a wait already running, which must not be started again.
  if (!spion.istWartend())
    spion.wartenBeginnen();
}
