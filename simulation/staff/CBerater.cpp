/*
 * Carries out an advisor's orders on buildings: closing, reopening, price changes and campaigns.
 * setJob() sends him to the building, beginneArbeiten() sets up the work edge and the end time,
 * weiterArbeiten() reports progress and beendeArbeiten() sends him out. Closing and price orders
 * take effect only at that end, whereas campaigns are set and paid for at the start and noted by
 * identity so that an interruption can take them back. What he does on an arrival is decided by
 * his current state object. The list of influenced guests is shared by all advisors.
 */
#include "simulation/staff/CBerater.h"

#include "foundation/CDateiName.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CHimmelsRichtung.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeGraph.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/ABeraterZustand.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CBeraterSenke.h"
#include "simulation/staff/TBeeinflussteUrlauberListe.h"

#include <istream>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

namespace
{
// One list serves all advisors and is built on first use; reset() empties it.
TBeeinflussteUrlauberListe<CBerater::TBeeinflussteUrlauber> & beraterBeeinflussteUrlauber()
{
  static TBeeinflussteUrlauberListe<CBerater::TBeeinflussteUrlauber> liste;
  return liste;
}

struct SBeraterJobDaten
{
  const char * mKante; // work-edge name
  const char * mBild;  // action picture
};

// The job value is the index into the table, so the rows must stay in the order of TBeraterJobs:
// value 2 gives "FPreisHeben". A value that istGueltigerJob() refuses gives null, and callers have
// to test for it.
const SBeraterJobDaten * beraterJobDaten(TBeraterJobs job)
{
  static const SBeraterJobDaten daten[] = {
    {"FStilllegung", "%Ingamemenue%angestellte/berater/knopf_stilllegen.png"},
    {"FStilllegungAufheben", "%Ingamemenue%angestellte/berater/knopf_inbetrieb.png"},
    {"FPreisHeben", "%Ingamemenue%angestellte/berater/knopf_preisheben.png"},
    {"FPreisSenken", "%Ingamemenue%angestellte/berater/knopf_preissenken.png"},
    {"FWerbungAllgemein", "%Ingamemenue%angestellte/berater/knopf_werbung_allgemein.png"},
    {"FWerbungSzene", "%Ingamemenue%angestellte/berater/knopf_werbung_szene.png"},
    {"FWerbungKultur", "%Ingamemenue%angestellte/berater/knopf_werbung_kultur.png"},
    {"FWerbungFamilie", "%Ingamemenue%angestellte/berater/knopf_werbung_familie.png"},
    {"FWerbungFitness", "%Ingamemenue%angestellte/berater/knopf_werbung_fitness.png"},
  };
  return CBerater::istGueltigerJob(job) ? &daten[job] : nullptr;
}

} // namespace

// Drops every advisor's hold on a building that the building factory takes away: a building can
// go without its own demolition check (the map editor, a finished site replaced, a game ending).
class CBeraterGebaeudeWaechter
{
public:
  CBeraterGebaeudeWaechter()
    : mpVerbindung(std::make_unique<CEreignisBehandler1<CBeraterGebaeudeWaechter, IGebaeude &>>(
        this, &CBeraterGebaeudeWaechter::wennGebaeudeRecycled))
  {
    CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(mpVerbindung.get());
  }
  CBeraterGebaeudeWaechter(const CBeraterGebaeudeWaechter &) = delete;
  CBeraterGebaeudeWaechter & operator=(const CBeraterGebaeudeWaechter &) = delete;
  // Signs off before the member that holds the handler is freed, so the factory never keeps a
  // pointer to a dead handler.
  ~CBeraterGebaeudeWaechter() { CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(mpVerbindung.get()); }

  static void stelleSicher()
  {
    // Built once, when the first advisor is made, and kept until the program ends; later calls do
    // nothing.
    static CBeraterGebaeudeWaechter waechter;
  }

private:
  void wennGebaeudeRecycled(IGebaeude & gebaeude)
  {
    // The advisors are collected first because vergissGebaeude() changes states and fires events;
    // the loop then does not depend on the registry staying unchanged meanwhile.
    std::vector<CBerater *> betroffen;
    for (const auto & [id, berater] : CBerater::getAlleBerater())
      betroffen.push_back(berater);
    for (CBerater * berater : betroffen)
      berater->vergissGebaeude(gebaeude);
  }

  std::unique_ptr<CEreignisVerbindung1<IGebaeude &>> mpVerbindung;
};

CBerater::CBerater(const CAngestellterTyp & typ) : TAngestellterArt(typ), mpZustand(&CBeZWarten::getInstanz())
{
  CBeraterGebaeudeWaechter::stelleSicher();
  richteEin(this, false);
}

// The state starts as waiting before the record is read, so mpZustand is valid even if
// leseBerater() gives up on a damaged record.
CBerater::CBerater(std::istream & ein) : TAngestellterArt(ein), mpZustand(&CBeZWarten::getInstanz())
{
  CBeraterGebaeudeWaechter::stelleSicher();
  leseBerater(ein);
  richteEin(this, true);
}

CBerater::~CBerater()
{
  loescheGebaeudeWerbungsMerkListe();
  meldeAb(this);
}

// Null both when no factory exists and when the registered one is not a CBeraterFabrik.
CBeraterFabrik * CBerater::getBeraterFabrik()
{
  return existiertFabrik() ? dynamic_cast<CBeraterFabrik *>(&getFabrik()) : nullptr;
}

void CBerater::reset() { beraterBeeinflussteUrlauber().mUrlauber.clear(); }

const CBerater::TBeeinflussteUrlauber * CBerater::getUrlauberDieBeeinflusstWerden()
{
  return &beraterBeeinflussteUrlauber().mUrlauber;
}

// Without a simulation the clock reads 0, so an end time set then equals the duration.
std::uint32_t CBerater::jetzt() { return existiertSimulation() ? getZeitInSchritten() : 0; }

// Any order counts here, not only a campaign, and so does an advisor of any employer: one who is
// still walking there to close the building already makes the answer false.
bool CBerater::keinBeraterBewirbtDiesesGebaeude(const IGebaeude & gebaeude)
{
  for (const auto & [id, berater] : getAlle())
    if (berater->mpJobGebaeude != nullptr && *berater->mpJobGebaeude == gebaeude)
      return false;
  return true;
}

// ---- states ----

void CBerater::aendereBeraterZustand(ABeraterZustand * neu, const CText & aktionsText, const CText & bildName)
{
  // The old state's exit action runs while the old picture and text still stand. Listeners of the
  // change event already see the new state with its picture and text, and the entry action comes
  // last.
  mpZustand->verlasse(*this);
  mpZustand = neu;
  setAktionsBildDateiName(bildName);
  setAktionsText(aktionsText);
  aenderungZustand().feuern(this);
  mpZustand->betrete(*this);
}

void CBerater::aendereZustandZuWarten()
{
  aendereBeraterZustand(&CBeZWarten::getInstanz(), CText("BeZWarten"), CText(""));
}

void CBerater::wennAngekommen()
{
  // Put out of action or fleeing, the employee base moves him; his state waits for him.
  if (istAusserGefechtGesetzt() || istFluechtend())
  {
    CAngestellter::wennAngekommen();
    return;
  }
  entscheideDich();
}

void CBerater::entscheideDich()
{
  // The pool's count of free advisors is brought up to date before the state decides.
  aktuallisiereAnzahlDerFreienAngestellten();
  mpZustand->entscheide(*this);
}

// Reaches the base class's arrival directly. A state that called wennAngekommen() instead would be
// asked to decide again, without end.
void CBerater::wennAngekommenVomAngestellten() { CAngestellter::wennAngekommen(); }

bool CBerater::istAufDemWegZumJob() const { return mpZustand->istAufDemWegZumJob(); }
bool CBerater::istAufDemWegZumWarten() const { return mpZustand->istAufDemWegZumWarten(); }
bool CBerater::istAmWarten() const { return mpZustand->istAmWarten(); }
bool CBerater::istAmBearbeitenDesJobs() const { return mpZustand->istAmBearbeitenDesJobs(); }
bool CBerater::istAmBeendenDesJobs() const { return mpZustand->istAmBeendenDesJobs(); }
bool CBerater::istEntlassen() const { return mpZustand->istEntlassen(); }

const std::string & CBerater::getZustandsBeschreibung() const { return mpZustand->getName(); }

// True on the building's staff access node and during the work itself. Without an order, or for a
// building that has no such access, it is false in any case.
bool CBerater::istBeimJob() const
{
  if (mpJobGebaeude == nullptr)
    return false;
  const CWegeKnoten * zugang = mpJobGebaeude->getZugangsKnoten("AngestelltenZugang");
  if (zugang == nullptr)
    return false;
  if (hatAufenthaltsort() && &getTatsaechlichenAufenthaltsort() == zugang)
    return true;
  // During the work his place is on the work edge, so the node comparison above need not match.
  return istArbeitend();
}

// True only between reaching the access node and starting the work; as soon as mIstArbeitend is
// set it turns false, so the start is not triggered twice.
bool CBerater::istGeradeBeimJobAngekommen() const
{
  return !istWartend() && !istArbeitend() && istAmZiel() && istBeimJob();
}

// The end step itself still belongs to the work: with an end at step 500 he is busy at 500 and
// finished from 501 on.
bool CBerater::istMitDemJobFertig() const { return mArbeitsEndZeit < jetzt(); }

bool CBerater::istInGebaeude() const { return istAmBearbeitenDesJobs() && hatGebaeudeFuerJob(); }

// He is not left out of the search, so his own order for the building also gives true. Without an
// employer or pool, his own order is the only one looked at.
bool CBerater::istSchonEinAndererBeraterAnDiesemGebaeudeAmArbeiten(IGebaeude & gebaeude)
{
  ISpieler * arbeitgeber = getArbeitgeber();
  if (arbeitgeber == nullptr || arbeitgeber->getAngestelltenPool() == nullptr)
    return mpJobGebaeude == &gebaeude;
  for (const CBerater * berater : arbeitgeber->getAngestelltenPool()->getBerater())
    if (berater->mpJobGebaeude == &gebaeude)
      return true;
  return false;
}

// ---- orders ----

void CBerater::setJob(TBeraterJobs job, IGebaeude * gebaeude)
{
  if (gebaeude == nullptr)
  {
    CLog::fehler("Berater " + getBeraterID().getText() + ": Auftrag ohne Gebaeude; nicht angenommen");
    return;
  }
  if (gebaeude != mpJobGebaeude)
  {
    // The running work ends with the job it was begun with; only then the new order counts, so a
    // closing ordered elsewhere never closes the building he is leaving.
    const bool schonDa = geheZuJobGebaeude(*gebaeude);
    mpJobGebaeude = gebaeude;
    mJob = job;
    if (schonDa)
      beginneArbeitenHier();
    return;
  }
  // He has this building already, so the walk or the work goes on. beendeArbeiten() carries out
  // whichever job is held by then, and a building he is working in is told of the change at once.
  mJob = job;
  if (istAmBearbeitenDesJobs() && mpJobGebaeude != nullptr)
    mpJobGebaeude->setBeraterJob(mJob);
}

// Ends the current work and starts the walk to the building. The result is true only if he stands
// at the target both before and after the state change; setJob() must then start the work itself.
bool CBerater::geheZuJobGebaeude(IGebaeude & gebaeude)
{
  // Work in progress has its campaigns taken off the buildings again; otherwise just the notes are
  // dropped. This has to be asked before mIstArbeitend is cleared below.
  if (istArbeitend())
    brecheAlleWerbungenAb();
  else
    loescheGebaeudeWerbungsMerkListe();
  mIstArbeitend = false;
  setZiel(gebaeude);
  const bool schonDa = istAmZiel();
  // Standing at the building's staff access already, no arrival would ever start the work: the
  // way there is entered and the work begins at once (see setJob).
  aendereBeraterZustand(&CBeZAufDemWegZumJob::getInstanz(), CText("BeZAufDemWegZumJob"), CText(""));
  // Leaving a running work sends him away from his old building: the new order stands again.
  setZiel(gebaeude);
  return schonDa && istAmZiel();
}

void CBerater::beginneArbeitenHier()
{
  // Must come before the state change: it chooses the job's picture, which is then handed on,
  // because aendereBeraterZustand() overwrites the picture with whatever it is given.
  beginneArbeiten();
  aendereBeraterZustand(&CBeZBearbeiteJob::getInstanz(), CText("BeZBearbeiteJob"), CText(getAktionsBildDateiName()));
}

// Unlike the version for a field, this one leaves the job building, the notes and the state alone,
// so the walk to a job can use it.
void CBerater::setZiel(const IGebaeude & gebaeude) { CAngestellter::setZiel(gebaeude); }

// Sends him to a field to wait there and gives up his order. Campaigns of work in progress are
// taken back first.
void CBerater::setZiel(const CKoordinate & feld)
{
  if (istArbeitend())
    brecheAlleWerbungenAb();
  else
    loescheGebaeudeWerbungsMerkListe();
  mIstArbeitend = false;
  CAngestellter::setZiel(feld);
  // If he is there already, he waits at once without a walk, and an advisor who is already waiting
  // gets no second change event.
  if (istWartend() && istAmZiel())
  {
    if (!istAmWarten())
      aendereBeraterZustand(&CBeZWarten::getInstanz(), CText("BeZWarten"), CText(""));
  }
  else
    aendereBeraterZustand(&CBeZAufDemWegZumWarten::getInstanz(), CText("BeZAufDemWegZumWarten"), CText(""));
  // Cleared only after the state change, so that the old state's exit action can still reach the
  // building.
  mpJobGebaeude = nullptr;
  // Set once more because leaving the old state can have given him another target, as in
  // geheZuJobGebaeude().
  CAngestellter::setZiel(feld);
}

// Stops the order on the spot: from inside a building he heads for the node in front of it,
// otherwise for the node he is at. With neither, his target stays as it was and only the state
// changes.
void CBerater::brecheAktionAb()
{
  CWegeKnoten * ziel = nullptr;
  if (istInGebaeude())
    ziel = getKnotenVorGebaeude(*mpJobGebaeude);
  if (ziel == nullptr && hatAufenthaltsort())
    ziel = &getAufenthaltsort();
  if (ziel != nullptr)
    setZiel(static_cast<const CWegeKnoten &>(*ziel));
  if (istWartend() && istAmZiel())
    aendereBeraterZustand(&CBeZWarten::getInstanz(), CText("BeZWarten"), CText(""));
  else
    aendereBeraterZustand(&CBeZAufDemWegZumWarten::getInstanz(), CText("BeZAufDemWegZumWarten"), CText(""));
  // Kept until here because the node in front of the building is looked up through it.
  mpJobGebaeude = nullptr;
}

void CBerater::entlasse()
{
  CAngestellter::entlasse();
  aendereBeraterZustand(&CBeZEntlassen::getInstanz(), CText("BeZEntlassen"), CText(""));
}

void CBerater::vergissGebaeude(const IGebaeude & gebaeude)
{
  // Erased even if his order is for another building, since one airport or tourist information
  // campaign notes many buildings at once.
  mGebaeudeWerbungsMerkListe.erase(gebaeude.getGebaeudeID().getText());
  if (mpJobGebaeude == nullptr || !(*mpJobGebaeude == gebaeude))
    return;
  // While the building still stands, so that he leaves it by its own exit.
  if (istAufDemWegZumJob() || istAmBearbeitenDesJobs())
    brecheAktionAb();
  // Also covers the states not named above, where the pointer would otherwise outlive the
  // building.
  mpJobGebaeude = nullptr;
}

// ---- work ----

// The job's steps of work: the fixed ones of jobs 0 to 3; campaigns depend on the place.
int CBerater::getJobDauer(TBeraterJobs job)
{
  switch (job)
  {
  case Stilllegung: return mcDauerVonStillegen;
  case StilllegungAufheben: return mcDauerVonStillegenAufheben;
  case PreisHeben: return mcDauerVonPreisHeben;
  case PreisSenken: return mcDauerVonPreisSenken;
  default: return 0;
  }
}

int CBerater::getWerbePreis(TBeraterJobs job)
{
  switch (job)
  {
  case WerbungAllgemein: return mcKostenFuerWerbungAllgemein;
  case WerbungSzene: return mcKostenFuerWerbungSzene;
  case WerbungKultur: return mcKostenFuerWerbungKultur;
  case WerbungFamilie: return mcKostenFuerWerbungFamilie;
  case WerbungFitness: return mcKostenFuerWerbungFitness;
  default: return 0;
  }
}

std::string CBerater::getArbeitsKantenAnfangsString(TBeraterJobs job)
{
  const SBeraterJobDaten * daten = beraterJobDaten(job);
  // An unknown job yields this text as the edge name instead of an empty one, so the caller needs
  // no null check.
  return daten != nullptr ? daten->mKante : "Fehler in getArbeitsKantenAnfangsString() beim Berater";
}

std::string CBerater::getAktionsBild(TBeraterJobs job)
{
  const SBeraterJobDaten * daten = beraterJobDaten(job);
  return daten != nullptr ? daten->mBild : "";
}

TWerbeArten CBerater::getWerbeArt(TBeraterJobs job)
{
  switch (job)
  {
  case WerbungAllgemein: return WA_Allgemein;
  case WerbungSzene: return WA_Szene;
  case WerbungKultur: return WA_Kultur;
  case WerbungFamilie: return WA_Familie;
  case WerbungFitness: return WA_Fitness;
  // The same kind is used for the place that carries a campaign, the airport or tourist
  // information itself.
  default: return WA_Werbetraeger;
  }
}

// Replaces his work edge by one at the building's staff access, named after the job. The old edge
// goes first, so when null is returned he has none at all.
CWegeKante * CBerater::newArbeitsKante()
{
  deleteArbeitsKante();
  if (getWegeGraph() == nullptr)
    return nullptr;
  const CWegeKnoten * knoten =
    mpJobGebaeude != nullptr ? mpJobGebaeude->getZugangsKnoten("AngestelltenZugang") : nullptr;
  // A building without staff access: he works where he stands.
  if (knoten == nullptr && hatAufenthaltsort())
    knoten = &getTatsaechlichenAufenthaltsort();
  if (knoten == nullptr)
    return nullptr;
  CWegeKante & kante = getWegeGraph()->erstelleArbeitsKante(*knoten, getArbeitsKantenAnfangsString(mJob));
  setArbeitsKante(&kante);
  return &kante;
}

// Finds the node he leaves to: the far end of the longest regular edge at the access. If there is
// none, he crosses the longest connecting edge and takes the longest regular edge from there. Null
// when that fails too.
CWegeKnoten * CBerater::getAusgangsKnoten()
{
  CWegeKnoten * zugang = mpJobGebaeude != nullptr ? mpJobGebaeude->getZugangsKnoten("AngestelltenZugang") : nullptr;
  if (zugang == nullptr)
    return nullptr;
  if (CWegeKnoten * naechster = zugang->getLaengstenNaechstenKnotenUeberRegulaererKante())
    return naechster;
  if (CWegeKnoten * verbunden = zugang->getLaengstenNaechstenKnotenUeberVerbindungsKante())
    return verbunden->getLaengstenNaechstenKnotenUeberRegulaererKante();
  return nullptr;
}

// Stores the duration for the progress and the end as an absolute step: at step 1000 a duration of
// 300 ends at 1300. A negative duration becomes 0.
void CBerater::setArbeitsEndZeit(std::int32_t dauer)
{
  mArbeitsDauer = dauer < 0 ? 0 : dauer;
  mArbeitsEndZeit = jetzt() + static_cast<std::uint32_t>(mArbeitsDauer);
}

void CBerater::beginneArbeiten()
{
  mIstArbeitend = true;
  // Noted before the work edge is made, because beendeArbeiten() brings him back to this place.
  merkeUrpsruenglichenAufenthaltsort();
  newArbeitsKante();
  machArbeitsAnimation();
  if (mpJobGebaeude != nullptr)
    mpJobGebaeude->setBeraterJob(mJob);
  // A value that is no real job, such as KeinBeraterJob, sets neither an end time nor a picture
  // and costs nothing.
  if (const SBeraterJobDaten * daten = beraterJobDaten(mJob))
  {
    if (istWerbeJob(mJob))
    {
      setzeWerbungUndArbeitsEndZeit(getWerbeArt(mJob));
      const int preis = getWerbePreis(mJob);
      // The price is booked once, at the start; brecheAlleWerbungenAb() books nothing back.
      ausloesenVonEreignisGeldAusgabeAngestellter(*this, static_cast<std::uint32_t>(preis < 0 ? 0 : preis));
    }
    else
      setArbeitsEndZeit(getJobDauer(mJob));
    setAktionsBildDateiName(CText(daten->mBild));
  }
  fortschritt().feuern(this, 0);
}

// The place decides the reach: an airport advertises for hotels, a tourist information for the
// houses in its catchment area, and any other building for itself alone. The duration depends on
// the place too, not on the kind of campaign.
void CBerater::setzeWerbungUndArbeitsEndZeit(TWerbeArten art)
{
  if (mpJobGebaeude == nullptr)
  {
    setArbeitsEndZeit(mcDauerVonWerbungGebaeude);
    return;
  }
  const CGebaeudeTyp & typ = mpJobGebaeude->getGebaeudeTyp();
  if (typ.istFlughafen())
  {
    setArbeitsEndZeit(mcDauerVonWerbungFlughafen);
    setzeFlughafenWerbungFuerGebauede(art);
  }
  else if (typ.hatAddOn("FeriantenInformation"))
  {
    setArbeitsEndZeit(mcDauerVonWerbungTI);
    setzeTIWerbungImUmkreis(art);
  }
  else
  {
    setArbeitsEndZeit(mcDauerVonWerbungGebaeude);
    if (CGebaeude * grund = mpJobGebaeude->getGrundGebaeude())
      if (const AWerbung * werbung = grund->setzeLokaleWerbung(art))
        merkeWerbung(*mpJobGebaeude, werbung);
  }
}

// Notes identities instead of pointers, so an entry stays harmless when the advertisement or
// building disappears, and it can be saved as text. A second note for the same building replaces
// the first.
void CBerater::merkeWerbung(const IGebaeude & gebaeude, const AWerbung * werbung)
{
  mGebaeudeWerbungsMerkListe[gebaeude.getGebaeudeID().getText()] = werbung != nullptr ? werbung->getID().getText() : "";
}

void CBerater::setzeTIWerbungImUmkreis(TWerbeArten art)
{
  IGebaeude & ti = *mpJobGebaeude;
  // The tourist information gets the carrier's kind; the chosen kind goes to the houses it
  // advertises for.
  if (CGebaeude * grund = ti.getGrundGebaeude())
    merkeWerbung(ti, grund->setzeFeriantenInfoWerbung(WA_Werbetraeger));
  ISpieler * arbeitgeber = getArbeitgeber();
  if (arbeitgeber == nullptr || !existiertSimulation())
    return;
  const CKoordinate tiFeld = ti.getKoordinate();
  // Goes through a copy of the product list, so a change to the list during the loop cannot upset
  // it.
  for (CGebaeude * haus : std::vector<CGebaeude *>(getGebaeudeFabrik().getProduktListe().begin(),
                                                   getGebaeudeFabrik().getProduktListe().end()))
  {
    IGebaeude & gebaeude = haus->getKompositum();
    ISpieler * besitzer = gebaeude.getBesitzer();
    // Only finished, open houses of his own employer take part. Leaving out every tourist
    // information also keeps the note made above for this one from being overwritten.
    if (besitzer == nullptr || !besitzer->istGleicherSpielerWie(*arbeitgeber) || gebaeude.istBaustelle() ||
        gebaeude.istStillgelegt() || gebaeude.getGebaeudeTyp().hatAddOn("FeriantenInformation"))
      continue;
    const ISpieler * tiBesitzer = ti.getBesitzer();
    // The owner of the tourist information judges the catchment area from both coordinates;
    // without an owner no house is reached.
    if (tiBesitzer == nullptr ||
        !tiBesitzer->istKoordinateImEinzugsgebietDieserFeriantenInformation(gebaeude.getKoordinate(), tiFeld))
      continue;
    merkeWerbung(gebaeude, haus->setzeFeriantenInfoWerbung(art));
  }
}

// Works like the tourist information campaign but without a catchment area: every open hotel of
// his employer gets the chosen kind, however far away it is.
void CBerater::setzeFlughafenWerbungFuerGebauede(TWerbeArten art)
{
  IGebaeude & flughafen = *mpJobGebaeude;
  if (CGebaeude * grund = flughafen.getGrundGebaeude())
    merkeWerbung(flughafen, grund->setzeFlughafenWerbung(WA_Werbetraeger));
  ISpieler * arbeitgeber = getArbeitgeber();
  if (arbeitgeber == nullptr || !existiertSimulation())
    return;
  for (CGebaeude * haus : std::vector<CGebaeude *>(getGebaeudeFabrik().getProduktListe().begin(),
                                                   getGebaeudeFabrik().getProduktListe().end()))
  {
    IGebaeude & gebaeude = haus->getKompositum();
    ISpieler * besitzer = gebaeude.getBesitzer();
    if (besitzer == nullptr || !besitzer->istGleicherSpielerWie(*arbeitgeber) || gebaeude.istStillgelegt() ||
        !gebaeude.getGebaeudeTyp().istHotel())
      continue;
    merkeWerbung(gebaeude, haus->setzeFlughafenWerbung(art));
  }
}

void CBerater::brecheAlleWerbungenAb()
{
  // The list is taken over and emptied before any advertisement is removed, so the loop works on
  // its own copy. The clear() is needed because a moved-from container has no guaranteed content.
  const TWerbungsMerkListe liste = std::move(mGebaeudeWerbungsMerkListe);
  mGebaeudeWerbungsMerkListe.clear();
  for (const auto & [gebaeudeID, werbungID] : liste)
  {
    // An empty text means that no advertisement came about for this building.
    if (werbungID.empty())
      continue;
    AWerbung * werbung = AWerbung::finde(werbungID);
    IGebaeude * gebaeude = nullptr;
    for (const auto & [id, haus] : CGebaeude::getGebaeudeListe())
      if (id.getText() == gebaeudeID)
      {
        gebaeude = &haus->getKompositum();
        break;
      }
    // Either may be gone by now: an advertisement that ran out, a building taken away.
    if (werbung != nullptr && gebaeude != nullptr)
      gebaeude->loescheWerbung(werbung);
  }
}

// To be called only up to the end step: the subtraction is unsigned and would wrap round
// afterwards, so istMitDemJobFertig() has to be asked first. With a duration of 200 and 50 steps
// left it reports 100 - 50 * 100 / 200 = 75 percent. A duration of 0 reports nothing, which also
// avoids dividing by zero.
void CBerater::weiterArbeiten()
{
  if (mArbeitsDauer != 0)
  {
    const std::uint32_t rest = mArbeitsEndZeit - jetzt();
    const std::uint32_t fortschrittProzent = 100u - rest * 100u / static_cast<std::uint32_t>(mArbeitsDauer);
    fortschritt().feuern(this, static_cast<int>(fortschrittProzent));
  }
  machArbeitsAnimation();
}

void CBerater::beendeArbeiten()
{
  // The work ran to its end, so the advertisements are not removed from their buildings as they
  // are in brecheAlleWerbungenAb().
  loescheGebaeudeWerbungsMerkListe();
  mIstArbeitend = false;
  // He returns from the work edge to his earlier place before the way out is set. The exit is
  // found through mpJobGebaeude, which is why that is cleared last.
  geheAufUrspruenglichenAufenthaltsOrt();
  if (CWegeKnoten * ausgang = getAusgangsKnoten())
    setZiel(static_cast<const CWegeKnoten &>(*ausgang));
  else
    teleportiereZumFlughafen();
  mHatGeradeArbeitenBeendet = true;
  if (mpJobGebaeude != nullptr)
  {
    // The order takes effect only now, so interrupted work changes nothing on the building.
    // Campaigns fall under the default because beginneArbeiten() has set them already.
    switch (mJob)
    {
    case Stilllegung: mpJobGebaeude->Stillegen(); break;
    case StilllegungAufheben: mpJobGebaeude->StillegenAufheben(); break;
    case PreisHeben: mpJobGebaeude->erhoehePreisNiveau(); break;
    case PreisSenken: mpJobGebaeude->senkePreisNiveau(); break;
    default: break;
    }
  }
  mpJobGebaeude = nullptr;
}

// ---- guests ----

void CBerater::beeinflusseUrlauberWennDuWillst(CUrlauber * urlauber)
{
  if (urlauber == nullptr || !urlauber->hatAufenthaltsort() || !hatAufenthaltsort())
    return;
  // Every guest asks every adviser at every arrival: the plain questions go before the fields.
  if (!istWerbeJob(mJob) || !istBeimJob())
    return;
  // The building cannot be null here, since istBeimJob() is false without one. In front of hotels,
  // tourist informations and airports no guests are addressed.
  const CGebaeudeTyp & typ = mpJobGebaeude->getGebaeudeTyp();
  if (typ.istHotel() || typ.istFeriantenInformation() || typ.istFlughafen())
    return;
  const CKoordinate gastFeld = urlauber->getFeldKoordinate();
  const CKoordinate eigenesFeld = getFeldKoordinate();
  // Only these four directions count as next to him; a guest on the advisor's own field is not
  // addressed.
  bool nachbar = false;
  for (unsigned char richtung : {7, 5, 1, 3})
    if (gastFeld == eigenesFeld.getBenachbarteKoordinate(CHimmelsRichtung(richtung)))
    {
      nachbar = true;
      break;
    }
  if (!nachbar)
    return;
  // The guest weighs his current building against the advertised one, and is entered only if he
  // prefers the latter.
  if (urlauber->entscheideDichZwischenAktuellemUndVergleichsGebaeude(mpJobGebaeude) == mpJobGebaeude)
    UrlauberDieBeeinflusstWerdenInListeEintragen(urlauber);
}

void CBerater::UrlauberDieBeeinflusstWerdenInListeEintragen(CUrlauber * urlauber)
{
  _TJobBeschreibungenDesBeraters beschreibung;
  beschreibung.mJob = mJob;
  // An absolute step, not a duration, so it can be compared directly with the clock.
  beschreibung.mBisZeit = jetzt() + static_cast<std::uint32_t>(mcDauerVonDenkblasenAnzeige);
  beraterBeeinflussteUrlauber().mUrlauber.emplace(urlauber->getUrlauberID(), beschreibung);
}

void CBerater::UrlauberDieBeeinflusstWerdenInListeEntfernen(const CUrlauberID & id)
{
  beraterBeeinflussteUrlauber().mUrlauber.erase(id);
}

// ---- sink and pool ----

const CWegeKnoten * CBerater::getAngestelltenSenkeWegeKnoten() { return getErstenSenkenKnoten<CBeraterSenke>(); }

CKoordinate CBerater::getKoordinatenVonAngesteltenSenke() const
{
  return getErsteSenkenKoordinate<CBeraterSenke>(CKoordinate(0, 0));
}

void CBerater::aktuallisiereAnzahlDerFreienAngestellten()
{
  if (getArbeitgeber() != nullptr && getArbeitgeber()->getAngestelltenPool() != nullptr)
    getArbeitgeber()->getAngestelltenPool()->ueberPruefeFreieBeraterZahl();
}

// ---- text forms ----

void CBerater::schreibeBerater(std::ostream & aus) const
{
  // The order of the fields must match leseBerater(), which reads them by position after the part
  // written by schreibeArt().
  schreibeArt(aus);
  aus << static_cast<const IGebaeude *>(mpJobGebaeude) << ' ';
  aus << "Werbung { ";
  // An entry looks like "( #12 => #7 )". A missing advertisement is written as "NULL", because an
  // empty word could not be read back.
  for (const auto & [gebaeudeID, werbungID] : mGebaeudeWerbungsMerkListe)
    aus << " ( " << gebaeudeID << ' ' << " => " << (werbungID.empty() ? std::string("NULL") : werbungID) << ' '
        << " ) ";
  aus << "} ";
  aus << mArbeitsEndZeit << mpZustand << static_cast<int>(mJob) << ' ' << mArbeitsDauer << ' ';
}

namespace
{
// An identity text as saved: "#" and a decimal number.
bool istBeraterIDText(const std::string & text)
{
  // Accepts "#12" but not "#", "12" or "#1a"; without this check a damaged entry could enter the
  // list as a key that matches no building.
  if (text.size() < 2 || text[0] != '#')
    return false;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9')
      return false;
  return true;
}
} // namespace

// Reads everything into local variables and takes it over only at the end, so a damaged record
// fails the stream but leaves this part of the advisor as it was.
void CBerater::leseBerater(std::istream & ein)
{
  const IGebaeude * gebaeude = nullptr;
  if (!(ein >> gebaeude))
    return;
  std::string kennung;
  char zeichen = 0;
  // Only the brace is checked; the word before it is read and not compared.
  if (!(ein >> kennung >> zeichen) || zeichen != '{')
  {
    CLog::fehler("Berater " + getBeraterID().getText() + ": Werbeliste ohne \"{\"");
    ein.setstate(std::ios::failbit);
    return;
  }
  TWerbungsMerkListe liste;
  // Also ends when the stream runs out before the closing brace; the test of the stream after the
  // loop catches that.
  while (ein >> zeichen && zeichen != '}')
  {
    std::string gebaeudeID, pfeil, werbungID;
    char zu = 0;
    if (zeichen != '(' || !(ein >> gebaeudeID >> pfeil >> werbungID >> zu) || pfeil != "=>" || zu != ')' ||
        !istBeraterIDText(gebaeudeID) || (werbungID != "NULL" && !istBeraterIDText(werbungID)))
    {
      CLog::fehler("Berater " + getBeraterID().getText() + ": Werbeliste beschaedigt");
      ein.setstate(std::ios::failbit);
      return;
    }
    // Turns "NULL" back into the empty text that brecheAlleWerbungenAb() skips. If a building is
    // listed twice, the last entry counts.
    liste[gebaeudeID] = werbungID == "NULL" ? "" : werbungID;
  }
  std::uint32_t endZeit = 0;
  ABeraterZustand * zustand = nullptr;
  int job = 0;
  std::int32_t dauer = 0;
  const std::string wer = "Berater " + getBeraterID().getText() + ": ";
  if (!ein ||
      !leseZahlImBereich(ein, endZeit, 0u, std::numeric_limits<std::uint32_t>::max(), wer + "das Ende der Arbeit") ||
      !(ein >> zustand))
    return;
  if (zustand == nullptr)
  {
    CLog::fehler("Berater " + getBeraterID().getText() + ": unbekannter Zustand");
    ein.setstate(std::ios::failbit);
    return;
  }
  if (!leseZahlImBereich(ein, job, Stilllegung, KeinBeraterJob, wer + "der Auftrag") ||
      !leseZahlImBereich(ein, dauer, 0, std::numeric_limits<std::int32_t>::max(), wer + "die Dauer der Arbeit"))
    return;
  // The range check lets through any number up to KeinBeraterJob; this refuses those in between
  // that belong to no job.
  if (!istGueltigerJob(job) && job != KeinBeraterJob)
  {
    CLog::fehler("Berater " + getBeraterID().getText() + ": Job " + std::to_string(job) + " gibt es nicht");
    ein.setstate(std::ios::failbit);
    return;
  }
  mpJobGebaeude = const_cast<IGebaeude *>(gebaeude);
  mGebaeudeWerbungsMerkListe = std::move(liste);
  mArbeitsEndZeit = endZeit;
  mpZustand = zustand;
  mJob = static_cast<TBeraterJobs>(job);
  mArbeitsDauer = dauer < 0 ? 0 : dauer;
}

std::ostream & operator<<(std::ostream & aus, const CBerater & berater)
{
  berater.schreibeBerater(aus);
  return aus;
}

// Reads into an existing advisor in three steps. If the last one fails, the earlier two have
// already been read, while job, notes and state keep their old values.
std::istream & operator>>(std::istream & ein, CBerater & berater)
{
  berater.leseAngestellten(ein);
  berater.leseArt(ein);
  berater.leseBerater(ein);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, CBerater * const & berater)
{
  // The pointer must not be null, as there is no text for "none" here. The blank separates the
  // identity from what follows.
  return aus << berater->getBeraterID().getText() << ' ';
}

std::istream & operator>>(std::istream & ein, CBerater *& berater)
{
  // Cleared first, so the caller never keeps an old pointer when reading fails.
  berater = nullptr;
  return leseVerweis<CBeraterID>(
    ein, berater, [](const CBeraterID & id) { return CBerater::getBerater(id); }, "Berater",
    EVerweisOhneZiel::LeerLassen);
}
