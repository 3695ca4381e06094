/*
 * Runs an entertainer from order to finished work and applies its influence to guests. An order
 * stores job and field, sets the walking target and switches the state object; arrivals are then
 * handed to that state, which drives the work through beginneArbeiten, weiterArbeiten and
 * beendeArbeiten. A guest is influenced only while a valid job, a job field and the work flag are
 * all present. One table describes the jobs, and one map shared by all entertainers records the
 * influenced guests. Saving and loading must keep the same order of values.
 */
#include "simulation/staff/CAnimateur.h"

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/TBeduerfnisse.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeGraph.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/AAnimateurZustand.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CAnimateurSenke.h"
#include "simulation/staff/TBeeinflussteUrlauberListe.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <memory>
#include <ostream>

namespace
{
// One map for the whole class, so a guest has at most one entry however many entertainers
// influence him.
TBeeinflussteUrlauberListe<CAnimateur::TBeeinflussteUrlauber> & animateurBeeinflussteUrlauber()
{
  static TBeeinflussteUrlauberListe<CAnimateur::TBeeinflussteUrlauber> liste;
  return liste;
}

struct SAnimateurJobDaten
{
  int mBeduerfnis;       // index in the guest's need values
  bool mHeben;           // raise (else lower)
  const char * mKante;   // work-edge name
  const char * mBild;    // action picture
};

// The row is found by position, so the rows must stay in the order of the enum values. Job value
// 6, for example, gives daten[5], the row that lowers need 0. A value outside the valid range
// gives null, which callers have to check.
const SAnimateurJobDaten * animateurJobDaten(TAnimateurJobs job)
{
  static const SAnimateurJobDaten daten[] = {
    {0, true, "FAnimation_Hunger_Heben", "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_hunger.png"},
    {1, true, "FAnimation_Sport_Heben", "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_sport.png"},
    {2, true, "FAnimation_Erholung_Heben",
     "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_Erholung.png"},
    {3, true, "FAnimation_Spass_Heben", "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_spass.png"},
    {4, true, "FAnimation_Abenteuer_Heben",
     "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_abenteuer.png"},
    {0, false, "FAnimation_Hunger_Senken", "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_senken_hunger.png"},
    {1, false, "FAnimation_Sport_Senken", "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_senken_sport.png"},
    {2, false, "FAnimation_Erholung_Senken", "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_senken_erholung.png"},
    {3, false, "FAnimation_Spass_Senken", "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_senken_spass.png"},
    {4, false, "FAnimation_Abenteuer_Senken",
     "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_senken_abenteuer.png"},
  };
  return CAnimateur::istGueltigerJob(job) ? &daten[job - 1] : nullptr;
}
} // namespace

CAnimateur::CAnimateur(const CAngestellterTyp & typ)
  : TAngestellterArt(typ), mJobKoordinate(mcUnmoeglicheKoordinate), mpZustand(&CAnZWarten::getInstanz())
{
  richteEin(this, false);
}

CAnimateur::CAnimateur(std::istream & ein)
  : TAngestellterArt(ein), mJobKoordinate(mcUnmoeglicheKoordinate), mpZustand(&CAnZWarten::getInstanz())
{
  // The members already hold a waiting entertainer without a job, so a record that cannot be read
  // leaves that state standing.
  leseAnimateur(ein);
  richteEin(this, true);
}

CAnimateur::~CAnimateur() { meldeAb(this); }

CAnimateurFabrik * CAnimateur::getAnimateurFabrik()
{
  // getFabrik returns a reference, so its existence is tested first; the pointer cast then gives
  // null for a factory of another kind.
  return existiertFabrik() ? dynamic_cast<CAnimateurFabrik *>(&getFabrik()) : nullptr;
}

void CAnimateur::reset() { animateurBeeinflussteUrlauber().mUrlauber.clear(); }

const CAnimateur::TBeeinflussteUrlauber * CAnimateur::getUrlauberDieBeeinflusstWerden()
{
  return &animateurBeeinflussteUrlauber().mUrlauber;
}

// Without a simulation the step is 0, and istMitDemJobFertig is then false whatever the end step,
// because nothing unsigned is below 0.
std::uint32_t CAnimateur::jetzt() { return existiertSimulation() ? getZeitInSchritten() : 0; }

// ---- states ----

void CAnimateur::aendereAnimateurZustand(AAnimateurZustand * neu, const CText & aktionsText, const CText & bildName)
{
  // The order matters. The old state leaves while it is still the current one, and listeners of
  // the change event already see the new state, text and picture. The entry action comes last, so
  // a picture it sets is not overwritten by bildName. Changing to the same state runs both actions
  // too.
  mpZustand->verlasse(*this);
  mpZustand = neu;
  setAktionsBildDateiName(bildName);
  setAktionsText(aktionsText);
  aenderungZustand().feuern(this);
  mpZustand->betrete(*this);
}

void CAnimateur::aendereZustandZuWarten()
{
  aendereAnimateurZustand(&CAnZWarten::getInstanz(), CText("AnZWarten"), CText(""));
}

void CAnimateur::wennAngekommen()
{
  // Put out of action or fleeing, the employee base moves it; its state waits for it.
  if (istAusserGefechtGesetzt() || istFluechtend())
  {
    CAngestellter::wennAngekommen();
    return;
  }
  entscheideDich();
}

void CAnimateur::entscheideDich()
{
  aktuallisiereAnzahlDerFreienAngestellten();
  mpZustand->entscheide(*this);
}

// Gives the states the base class's arrival handling. Calling the override wennAngekommen from a
// state's decision would lead straight back into that decision.
void CAnimateur::wennAngekommenVomAngestellten() { CAngestellter::wennAngekommen(); }

void CAnimateur::meldeWartenErneut() { loeseAusFaengtAnZuWarten(); }

bool CAnimateur::istAufDemWegZumJob() const { return mpZustand->istAufDemWegZumJob(); }
bool CAnimateur::istAufDemWegZumWarten() const { return mpZustand->istAufDemWegZumWarten(); }
bool CAnimateur::istAmWarten() const { return mpZustand->istAmWarten(); }
bool CAnimateur::istAmBearbeitenDesJobs() const { return mpZustand->istAmBearbeitenDesJobs(); }
bool CAnimateur::istAmBeendenDesJobs() const { return mpZustand->istAmBeendenDesJobs(); }
bool CAnimateur::istEntlassen() const { return mpZustand->istEntlassen(); }

const std::string & CAnimateur::getZustandsBeschreibung() const { return mpZustand->getName(); }

// The field alone is not enough: it is already set on the way to the job, while the work flag is
// still false.
bool CAnimateur::istBeimJob() const { return mJobKoordinate != mcUnmoeglicheKoordinate && istArbeitend(); }

// The end step itself still counts as work: with an end of 1200 this is false at step 1200 and
// true from 1201.
bool CAnimateur::istMitDemJobFertig() const { return mArbeitsEndZeit < jetzt(); }

// ---- orders ----

void CAnimateur::setJob(TAnimateurJobs job, CKoordinate feld)
{
  // Stored before any state change, because beginneArbeiten takes the work edge, price, duration
  // and picture from mJob.
  mJob = job;
  // beendeArbeiten clears the job field, so a new order for the field just worked on counts as a
  // different field and starts new work.
  if (feld != mJobKoordinate)
  {
    geheZuJobKoordinate(feld);
    mJobKoordinate = feld;
  }
}

void CAnimateur::geheZuJobKoordinate(const CKoordinate & feld)
{
  mJobKoordinate = feld;
  mIstArbeitend = false;
  // The base version is called on purpose: this class's own setZiel would switch to walking to
  // wait and clear the job and its field.
  CAngestellter::setZiel(feld);
  if (!istAmZiel())
    aendereAnimateurZustand(&CAnZAufDemWegZumJob::getInstanz(), CText("AnZAufDemWegZumJob"), CText(""));
  else
    aendereAnimateurZustand(&CAnZBearbeiteJob::getInstanz(), CText("AnZBearbeiteJob"), CText(""));
  // Leaving a running work walks back and clears the job field: the new order stands again.
  CAngestellter::setZiel(feld);
  mJobKoordinate = feld;
}

void CAnimateur::setZiel(const CKoordinate & feld)
{
  mIstArbeitend = false;
  CAngestellter::setZiel(feld);
  // Asked after the new target is set, so istAmZiel refers to the new field. An entertainer
  // already waiting there keeps its state and causes no change event.
  if (!(istWartend() && istAmZiel()))
    aendereAnimateurZustand(&CAnZAufDemWegZumWarten::getInstanz(), CText("AnZAufDemWegZumWarten"), CText(""));
  mJobKoordinate = mcUnmoeglicheKoordinate;
  mJob = KeinAnimateurJob;
}

// Sets only the movement target; job, job field and state stay as they are, so the caller has to
// see to them.
void CAnimateur::setZiel(const CWegeKnoten & knoten) { CMobil::setZiel(knoten); }

void CAnimateur::brecheAktionAb()
{
  // The cast picks the node overload, which leaves the state alone. The field overload would
  // change the state here already, before the choice below.
  if (hatAufenthaltsort())
    setZiel(static_cast<const CWegeKnoten &>(getAufenthaltsort()));
  if (istWartend() && istAmZiel())
    aendereAnimateurZustand(&CAnZWarten::getInstanz(), CText("AnZWarten"), CText(""));
  else
    aendereAnimateurZustand(&CAnZAufDemWegZumWarten::getInstanz(), CText("AnZAufDemWegZumWarten"), CText(""));
  // Cleared after the state change, so the old state's exit action still finds the job it was
  // working on.
  mJobKoordinate = mcUnmoeglicheKoordinate;
  mJob = KeinAnimateurJob;
}

void CAnimateur::entlasse()
{
  CAngestellter::entlasse();
  aendereAnimateurZustand(&CAnZEntlassen::getInstanz(), CText("AnZEntlassen"), CText(""));
}

// ---- work ----

std::string CAnimateur::getArbeitsKantenAnfangsString(TAnimateurJobs job)
{
  const SAnimateurJobDaten * daten = animateurJobDaten(job);
  return daten != nullptr ? daten->mKante : "Fehler in getArbeitsKantenAnfangsString() beim Animateur";
}

std::string CAnimateur::getAktionsBild(TAnimateurJobs job)
{
  const SAnimateurJobDaten * daten = animateurJobDaten(job);
  return daten != nullptr ? daten->mBild : "";
}

CWegeKante * CAnimateur::newArbeitsKante()
{
  // The old edge goes first, so there is never more than one, and it is gone even when no new one
  // can be made and null is returned.
  deleteArbeitsKante();
  if (getWegeGraph() == nullptr || !hatAufenthaltsort())
    return nullptr;
  CWegeKante & kante = getWegeGraph()->erstelleArbeitsKante(getTatsaechlichenAufenthaltsort(),
                                                             getArbeitsKantenAnfangsString(mJob));
  setArbeitsKante(&kante);
  return &kante;
}

// Call this only while a work edge exists; newArbeitsKante makes none without a path graph or a
// place to stand.
CWegeKnoten & CAnimateur::getAusgangsKnoten() { return getArbeitsKante().getZiel(); }

void CAnimateur::beginneArbeiten()
{
  mIstArbeitend = true;
  // The starting place is noted before the work edge is made, because beendeArbeiten sends the
  // entertainer back to it.
  merkeUrpsruenglichenAufenthaltsort();
  newArbeitsKante();
  machArbeitsAnimation();
  // Without a valid job nothing is charged, and the duration and end step keep their previous
  // values.
  if (const SAnimateurJobDaten * daten = animateurJobDaten(mJob))
  {
    if (daten->mHeben)
      GebeGeldAusUndSetzeEndeZeit(mcKostenFuerBeduerfnisHeben, mcDauerVonBeduerfnisHeben);
    else
      GebeGeldAusUndSetzeEndeZeit(mcKostenFuerBeduerfnisSenken, mcDauerVonBeduerfnisSenken);
    setAktionsBildDateiName(CText(daten->mBild));
  }
  fortschritt().feuern(this, 0);
}

void CAnimateur::GebeGeldAusUndSetzeEndeZeit(int preis, int dauer)
{
  // Negative values become 0 before the cast, since -1 would turn into 4294967295 as an unsigned
  // price or duration.
  ausloesenVonEreignisGeldAusgabeAngestellter(*this, static_cast<std::uint32_t>(preis < 0 ? 0 : preis));
  mArbeitsDauer = static_cast<std::uint32_t>(dauer < 0 ? 0 : dauer);
  // Work of 200 steps begun at step 1000 ends at 1200.
  mArbeitsEndZeit = jetzt() + mArbeitsDauer;
}

void CAnimateur::weiterArbeiten()
{
  // The duration kept with the work: a job changed on the spot cannot make it zero or shorter than
  // the time already passed.
  const std::uint32_t jetztSchritt = jetzt();
  // Full progress is the default: it holds when there is no duration or the end step has passed.
  std::uint32_t fortschrittProzent = 100;
  if (mArbeitsDauer != 0 && jetztSchritt <= mArbeitsEndZeit)
  {
    // The remainder is capped at the duration, so an end step read from a save that lies too far
    // ahead gives 0 percent instead of wrapping below it. The 64-bit type keeps rest * 100 from
    // overflowing.
    const std::uint64_t rest = std::min<std::uint64_t>(mArbeitsEndZeit - jetztSchritt, mArbeitsDauer);
    // With a duration of 200, an end at 1200 and the present step 1050, 150 steps remain, 150 *
    // 100 / 200 is 75, and the progress is 25. The division rounds down, so the progress rounds
    // up: with one step left it already shows 100.
    fortschrittProzent = static_cast<std::uint32_t>(100 - rest * 100 / mArbeitsDauer);
  }
  fortschritt().feuern(this, static_cast<int>(fortschrittProzent));
  machArbeitsAnimation();
}

void CAnimateur::beendeArbeiten()
{
  mIstArbeitend = false;
  geheAufUrspruenglichenAufenthaltsOrt();
  mHatGeradeArbeitenBeendet = true;
  // Without the field istBeimJob is false, so guests are no longer influenced. mJob and the
  // duration keep their values.
  mJobKoordinate = mcUnmoeglicheKoordinate;
}

// ---- guests ----

void CAnimateur::beeinflusseUrlauberWennDuWillst(CUrlauber * urlauber)
{
  // An empty field for this one call, so the guest's position is worked out afresh if needed.
  std::optional<CKoordinate> gastFeld;
  beeinflusseUrlauberWennDuWillst(urlauber, gastFeld);
}

void CAnimateur::beeinflusseUrlauberWennDuWillst(CUrlauber * urlauber, std::optional<CKoordinate> & gastFeld)
{
  if (urlauber == nullptr || !urlauber->hatAufenthaltsort() || !hatAufenthaltsort())
    return;
  const SAnimateurJobDaten * daten = animateurJobDaten(mJob);
  // Tested before the guest's field is worked out, so an entertainer who is not working costs
  // little.
  if (daten == nullptr || !istBeimJob())
    return;
  // The caller must use a fresh optional for each guest and each arrival, or a guest would be
  // compared at an old position.
  if (!gastFeld)
    gastFeld = urlauber->getFeldKoordinate();
  if (*gastFeld != getFeldKoordinate())
    return;
  const float wert = urlauber->getBeduerfnisWerte().get(daten->mBeduerfnis);
  bool beeinflusst = false;
  if (daten->mHeben)
  {
    // A value exactly at the threshold is not raised.
    if (wert > mcBeduerfnisErhoehungsSchranke)
    {
      TBeduerfnisse<float> aenderung(0.0f, 100.0f);
      // Raising passes a change for the whole set of needs. With a job for need 1, slot 1 gets the
      // target amount and the other slots the amount for other needs. Lowering touches the one
      // need only.
      for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
        aenderung.set(i, i == daten->mBeduerfnis ? mcBeduerfnisErhoehungsWertZielBeduerfnis
                                                 : mcBeduerfnisErhoehungsWertAndereBeduerfnisse);
      urlauber->BeduerfnisseWerdenBeeinflusst(aenderung);
      beeinflusst = true;
    }
  }
  else
  {
    float betrag = 0.0f;
    // Two bands with different amounts: a value equal to the lower bound belongs to the second
    // band, and one at or above the upper bound is left alone and not recorded.
    if (wert < mcBeduerfnisSenkSchrankeMin)
      betrag = mcBeduerfnisSenkWertZiel0bis50;
    else if (wert < mcBeduerfnisSenkSchrankeMax)
      betrag = mcBeduerfnisSenkWertZiel50bis75;
    if (wert < mcBeduerfnisSenkSchrankeMax)
    {
      switch (daten->mBeduerfnis)
      {
      case 0: urlauber->beeinflussteHungerBeduerfnisWert(betrag); break;
      case 1: urlauber->beeinflussteSportBeduerfnisWert(betrag); break;
      case 2: urlauber->beeinflussteErholungBeduerfnisWert(betrag); break;
      case 3: urlauber->beeinflussteSpassBeduerfnisWert(betrag); break;
      // The table holds only needs 0 to 4, so this case is need 4. A further need would land here
      // unless it gets its own case.
      default: urlauber->beeinflussteAbenteuerBeduerfnisWert(betrag); break;
      }
      beeinflusst = true;
    }
  }
  if (beeinflusst)
    UrlauberDieBeeinflusstWerdenInListeEintragen(urlauber);
  // A guest who meets a working entertainer looks at its way again, also when its need stayed as it was.
  urlauber->entscheideDichAufDemWegZurAttraktionFuerEineNeueAttraktion();
}

void CAnimateur::UrlauberDieBeeinflusstWerdenInListeEintragen(CUrlauber * urlauber)
{
  TJobBeschreibungenDesAnimateurs beschreibung;
  beschreibung.mJob = mJob;
  beschreibung.mBisZeit = jetzt() + static_cast<std::uint32_t>(mcDauerVonDenkblasenAnzeige);
  // emplace does not replace an existing entry, so a second influence changes neither the job
  // shown nor the end step until the entry is removed.
  animateurBeeinflussteUrlauber().mUrlauber.emplace(urlauber->getUrlauberID(), beschreibung);
}

void CAnimateur::UrlauberDieBeeinflusstWerdenInListeEntfernen(const CUrlauberID & id)
{
  animateurBeeinflussteUrlauber().mUrlauber.erase(id);
}

const CWegeKnoten * CAnimateur::getAngestelltenSenkeWegeKnoten() { return getErstenSenkenKnoten<CAnimateurSenke>(); }

CKoordinate CAnimateur::getKoordinatenVonAngesteltenSenke() const
{
  return getErsteSenkenKoordinate<CAnimateurSenke>(mcUnmoeglicheKoordinate);
}

void CAnimateur::aktuallisiereAnzahlDerFreienAngestellten()
{
  // Runs on each decision, also for an entertainer without an employer or pool, for whom nothing
  // is counted.
  if (getArbeitgeber() != nullptr && getArbeitgeber()->getAngestelltenPool() != nullptr)
    getArbeitgeber()->getAngestelltenPool()->ueberPruefeFreieAnimateurZahl();
}

// ---- text forms ----

void CAnimateur::schreibeAnimateur(std::ostream & aus) const
{
  schreibeArt(aus);
  // No blank is written after the state, so its own output must end with the separator. The job is
  // saved as a number, so renumbering the enum would change the meaning of existing saves.
  aus << mJobKoordinate << ' ' << mArbeitsEndZeit << ' ' << mpZustand << static_cast<int>(mJob) << ' '
      << mArbeitsDauer << ' ';
}

void CAnimateur::leseAnimateur(std::istream & ein)
{
  CKoordinate feld;
  std::uint32_t endZeit = 0;
  AAnimateurZustand * zustand = nullptr;
  int job = 0;
  std::uint32_t dauer = 0;
  const std::string wer = "Animateur " + getAnimateurID().getText() + ": ";
  constexpr std::uint32_t ckLetzterSchritt = std::numeric_limits<std::uint32_t>::max();
  // The order must match schreibeAnimateur. Reading stops at the first bad value, and because only
  // locals are filled, the entertainer then stays unchanged. The range check also makes the later
  // cast to the job enum valid.
  if (!(ein >> feld) || !leseZahlImBereich(ein, endZeit, 0u, ckLetzterSchritt, wer + "das Ende der Arbeit") ||
      !(ein >> zustand) || !leseZahlImBereich(ein, job, KeinAnimateurJob, AbenteuerSenken, wer + "der Auftrag") ||
      !leseZahlImBereich(ein, dauer, 0u, ckLetzterSchritt, wer + "die Dauer der Arbeit"))
    return;
  // An unknown state does not discard the record: the entertainer waits, but the other values are
  // still taken over.
  if (zustand == nullptr)
  {
    CLog::fehler("Animateur " + getAnimateurID().getText() + ": unbekannter Zustand; er wartet");
    zustand = &CAnZWarten::getInstanz();
  }
  mJobKoordinate = feld;
  mArbeitsEndZeit = endZeit;
  // Set directly, without exit or entry action or change event, so loading does not go through the
  // state change again.
  mpZustand = zustand;
  mJob = static_cast<TAnimateurJobs>(job);
  mArbeitsDauer = dauer;
}

std::ostream & operator<<(std::ostream & aus, const CAnimateur & animateur)
{
  animateur.schreibeAnimateur(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CAnimateur & animateur)
{
  animateur.leseAngestellten(ein);
  // The identity has to be read before the last part, which names it in its error messages.
  animateur.leseArt(ein);
  animateur.leseAnimateur(ein);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, CAnimateur * const & animateur)
{
  return aus << animateur->getAnimateurID().getText() << ' ';
}

std::istream & operator>>(std::istream & ein, CAnimateur *& animateur)
{
  // Cleared first, so the caller's old pointer does not survive a read that finds no entertainer.
  animateur = nullptr;
  return leseVerweis<CAnimateurID>(
    ein, animateur, [](const CAnimateurID & id) { return CAnimateur::getAnimateur(id); }, "Animateur",
    EVerweisOhneZiel::LeerLassen);
}
