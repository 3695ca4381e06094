/*
 * Carries out the spy jobs: each sends its spy to a place, acts when work begins, ends or is
 * interrupted, and saves itself. Targets are held as identity text or as a field and looked up
 * again at each use, so a job survives the loss of its target and simply does nothing to it.
 * Building jobs mark the building at the start and take the mark off at the end or on
 * interruption. The wandering site replaces a road, which is kept in a static map shared by the
 * jobs and the save code; repairing the sabotage later takes the road from there.
 */
#include "simulation/staff/CSpionJobs.h"

#include "foundation/CLog.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/CSimulationsBefehlWegAbreissen.h"
#include "simulation/commands/CSimulationsBefehlWegBauen.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CBaustelleID.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenID.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CSpion.h"

#include <istream>
#include <ostream>

namespace
{
// A negative duration becomes 0, since the bare cast would turn -1 into 4294967295 steps.
std::uint32_t spionJobDauer(int dauer) { return static_cast<std::uint32_t>(dauer < 0 ? 0 : dauer); }

CMap * spionJobMap() { return CBefehlsHilfe::getSimulationsMap(); }
} // namespace

// ---- no job ----

CSPJKeinJob::CSPJKeinJob() : ASpionJob(3, "KeinJob", "FWarten", 0, 0, 0) {}

// The first argument picks the kind of job: a spy pointer makes a live one, a number a prototype.
// Duration, effect and price are 0 in both.
CSPJKeinJob::CSPJKeinJob(CSpion & spion) : ASpionJob(&spion, "KeinJob", "FWarten", 0, 0, 0) {}

// Built on the first call and kept until the program ends, so callers share one prototype and must
// not delete it.
CSPJKeinJob & CSPJKeinJob::getExemplar()
{
  static CSPJKeinJob exemplar;
  return exemplar;
}

void CSPJKeinJob::serialisiereNach(std::ostream & aus) const { schreibeBasis(aus); }

void CSPJKeinJob::serialisiereVon(std::istream & ein) { leseBasis(ein); }

// ---- jobs at a building ----

ASpionGebaeudeJob::ASpionGebaeudeJob(CSpion * spion, const IGebaeude * gebaeude, const std::string & name,
                                     const std::string & kante, std::uint32_t dauer, std::int32_t kosten)
  : ASpionJob(spion, name, kante, dauer, 0, kosten),
    mGebaeude(gebaeude != nullptr ? gebaeude->getGebaeudeID().getText() : std::string("#0"))
{
}

ASpionGebaeudeJob::ASpionGebaeudeJob(std::uint32_t nummer, const std::string & name, const std::string & kante,
                                     std::uint32_t dauer, std::int32_t kosten)
  : ASpionJob(nummer, name, kante, dauer, 0, kosten)
{
}

// Turns the stored text back into an identity and looks the building up. "#0" stands for no
// building and skips the lookup. Callers have to test for null, because the building can disappear
// while the spy is still walking.
IGebaeude * ASpionGebaeudeJob::getGebaeude() const
{
  if (mGebaeude == "#0")
    return nullptr;
  return CGebaeude::getKompositum(CID(CGebaeudeID::getTopper(), mGebaeude));
}

void ASpionGebaeudeJob::markiere(TSpionJobs marke) const
{
  if (IGebaeude * gebaeude = getGebaeude())
    gebaeude->setSpionJob(marke);
}

// If the building or the spy is gone, no target is set and the call has no effect.
void ASpionGebaeudeJob::geheZuArbeitsstaette()
{
  IGebaeude * gebaeude = getGebaeude();
  if (gebaeude != nullptr && getSpion() != nullptr)
    getSpion()->setZiel(*gebaeude);
}

void ASpionGebaeudeJob::serialisiereNach(std::ostream & aus) const
{
  schreibeBasis(aus);
  // Two blanks end this record, as with the employee and site jobs, while the chase and lock jobs
  // write one. Changing them changes the save text.
  aus << mGebaeude << ' ' << ' ';
}

void ASpionGebaeudeJob::serialisiereVon(std::istream & ein)
{
  // The common part comes first in the record. If it does not read, the building name keeps its
  // old value.
  if (leseBasis(ein))
    CSpielstandVerweise::leseName(ein, CSpielstandVerweise::EArt::SpionJobGebaeude, mGebaeude);
}

// Name, edge, duration and price are repeated in the live constructor below, so a change has to be
// made in both to keep prototype and live job alike.
CSPJGebaeudeAusspionieren::CSPJGebaeudeAusspionieren()
  : ASpionGebaeudeJob(2, "GebaeudeAuspionieren", "FWarten", spionJobDauer(mcDauerGebaeudeAusspionieren),
                      mcKostenFuerGebaeudeAusspionieren)
{
}

CSPJGebaeudeAusspionieren::CSPJGebaeudeAusspionieren(CSpion & spion, const IGebaeude & gebaeude)
  : ASpionGebaeudeJob(&spion, &gebaeude, "GebaeudeAuspionieren", "FWarten",
                      spionJobDauer(mcDauerGebaeudeAusspionieren), mcKostenFuerGebaeudeAusspionieren)
{
}

CSPJGebaeudeAusspionieren & CSPJGebaeudeAusspionieren::getExemplar()
{
  static CSPJGebaeudeAusspionieren exemplar;
  return exemplar;
}

void CSPJGebaeudeAusspionieren::beiJobAnfang()
{
  setzeBild("%Ingamemenue%angestellte/spion/schalter_spionieren.png");
  markiere(SJ_Ausspionieren);
}

// Enters the employer as a player who has spied out the building. Without a spy or employer nobody
// is entered, but the mark is still removed, or the building would go on showing a job that is
// over.
void CSPJGebaeudeAusspionieren::beiJobEnde()
{
  IGebaeude * gebaeude = getGebaeude();
  if (gebaeude == nullptr)
    return;
  if (getSpion() != nullptr && getSpion()->getArbeitgeber() != nullptr)
    gebaeude->setAusspionierenderSpieler(getSpion()->getArbeitgeber());
  gebaeude->setSpionJob(SJ_KeinSpionJob);
}

// Takes off the mark set at the start; no player is entered, as the work was not finished.
void CSPJGebaeudeAusspionieren::beiJobUnterbrechung() { markiere(SJ_KeinSpionJob); }

CSPJUrlauberVerschrecken::CSPJUrlauberVerschrecken()
  : ASpionGebaeudeJob(8, "UrlauberVerschrecken", "FUrlauberVerschrecken", spionJobDauer(mcDauerUrlauberVerschrecken),
                      mcKostenFuerUrlauberVerschrecken)
{
}

CSPJUrlauberVerschrecken::CSPJUrlauberVerschrecken(CSpion & spion, const IGebaeude & gebaeude)
  : ASpionGebaeudeJob(&spion, &gebaeude, "UrlauberVerschrecken", "FUrlauberVerschrecken",
                      spionJobDauer(mcDauerUrlauberVerschrecken), mcKostenFuerUrlauberVerschrecken)
{
}

CSPJUrlauberVerschrecken & CSPJUrlauberVerschrecken::getExemplar()
{
  static CSPJUrlauberVerschrecken exemplar;
  return exemplar;
}

void CSPJUrlauberVerschrecken::beiJobAnfang()
{
  setzeBild("%Ingamemenue%angestellte/spion/schalter_urlaubsschreck.png");
  markiere(SJ_Verschrecken);
}

// Works like the end of the spying job, but enters the employer as the one who scared the guests.
void CSPJUrlauberVerschrecken::beiJobEnde()
{
  IGebaeude * gebaeude = getGebaeude();
  if (gebaeude == nullptr)
    return;
  if (getSpion() != nullptr && getSpion()->getArbeitgeber() != nullptr)
    gebaeude->setVerschrecktVon(getSpion()->getArbeitgeber());
  gebaeude->setSpionJob(SJ_KeinSpionJob);
}

void CSPJUrlauberVerschrecken::beiJobUnterbrechung() { markiere(SJ_KeinSpionJob); }

CSPJSabotageBeheben::CSPJSabotageBeheben()
  : ASpionGebaeudeJob(5, "SabotageBeheben", "FSabotageBeheben", spionJobDauer(mcDauerSabotageBeheben),
                      mcKostenFuerSabotageBeheben)
{
}

CSPJSabotageBeheben::CSPJSabotageBeheben(CSpion & spion, const IGebaeude & gebaeude)
  : ASpionGebaeudeJob(&spion, &gebaeude, "SabotageBeheben", "FSabotageBeheben", spionJobDauer(mcDauerSabotageBeheben),
                      mcKostenFuerSabotageBeheben)
{
}

CSPJSabotageBeheben & CSPJSabotageBeheben::getExemplar()
{
  static CSPJSabotageBeheben exemplar;
  return exemplar;
}

void CSPJSabotageBeheben::beiJobAnfang()
{
  setzeBild("%Ingamemenue%angestellte/spion/schalter_sabotage_aufheben.png");
  markiere(SJ_SabotageBeheben);
}

// Repairs in one of two ways. A wandering site is torn down and its road laid again; another
// building loses its scared state and its list of spying players, each only if present, and then
// the mark.
void CSPJSabotageBeheben::beiJobEnde()
{
  IGebaeude * gebaeude = getGebaeude();
  if (gebaeude == nullptr)
    return;
  if (gebaeude->getName() == "wanderbaustelle")
  {
    raeumeWanderbaustelle(*gebaeude);
    // The building has been handed to the factory by now, so the lines below, mark included, must
    // not touch it.
    return;
  }
  if (gebaeude->istVerschreckt())
    gebaeude->entferneVerschrecktSein();
  if (gebaeude->istAusspioniert())
    gebaeude->entferneAusspionierendeSpieler();
  gebaeude->setSpionJob(SJ_KeinSpionJob);
}

// Undoes a finished wandering site. The order matters: lift the mobiles, empty the field, recycle
// the building, lay the road, set the mobiles down again. Without a map nothing is changed.
void CSPJSabotageBeheben::raeumeWanderbaustelle(IGebaeude & baustelle)
{
  CMap * map = spionJobMap();
  if (map == nullptr)
    return;
  // Copied now because the field is still needed for the road after the building has been
  // recycled.
  const CKoordinate feld = baustelle.getKoordinate();
  CBauFlaeche flaeche(map, baustelle);
  flaeche.nimmMobileHoch();
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(CGebaeudeFabrik::getNullGebaeude());
  if (!flaeche.getMapVeraenderungen().empty())
    map->ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
  // This variant leaves the mobiles alone; they were already lifted above and are still held by
  // the area.
  getGebaeudeFabrik().recycleGebaeudeKompositumOhneMobilHochnehmen(baustelle);
  // Clears the job's own reference, which would otherwise name a recycled building.
  vergissGebaeude();
  CSPJWanderBaustelleErrichten::stelleStrasseWiederHer(feld);
  // Comes last so that the mobiles return to a field that has its road back.
  flaeche.setzeMobileAb();
}

void CSPJSabotageBeheben::beiJobUnterbrechung() { markiere(SJ_KeinSpionJob); }

// ---- jobs at a lock ----

ASpionSchleusenJob::ASpionSchleusenJob(CSpion * spion, const CSchleuse & schleuse, const std::string & name,
                                       const std::string & kante, std::uint32_t dauer, std::uint32_t auswirkung,
                                       std::int32_t kosten)
  : ASpionJob(spion, name, kante, dauer, auswirkung, kosten), mSchleusenFeld(schleuse.getKoordinate())
{
}

ASpionSchleusenJob::ASpionSchleusenJob(std::uint32_t nummer, const std::string & name, const std::string & kante,
                                       std::uint32_t dauer, std::uint32_t auswirkung, std::int32_t kosten)
  : ASpionJob(nummer, name, kante, dauer, auswirkung, kosten)
{
}

// Finds the lock by its field, not by an identity. The result is null while no lock administration
// exists, so callers have to test it.
CSchleuse * ASpionSchleusenJob::getSchleuse() const
{
  if (!ASchleusenVerwaltungKlient::existiertSchleusenVerwaltung())
    return nullptr;
  return ASchleusenVerwaltungKlient::getSchleusenVerwaltung().getSchleuse(mSchleusenFeld);
}

void ASpionSchleusenJob::setzeSabotiert(bool sabotiert) const
{
  if (CSchleuse * schleuse = getSchleuse())
    schleuse->setSabotiert(sabotiert);
}

// Walks to the stored field without looking up the lock. The spy ignores such a target while it is
// chased away.
void ASpionSchleusenJob::geheZuArbeitsstaette()
{
  if (getSpion() != nullptr)
    getSpion()->setZiel(mSchleusenFeld);
}

void ASpionSchleusenJob::serialisiereNach(std::ostream & aus) const
{
  schreibeBasis(aus);
  aus << mSchleusenFeld << ' ';
}

void ASpionSchleusenJob::serialisiereVon(std::istream & ein)
{
  // Read into a local first, so a failed read leaves the job's field as it was.
  CKoordinate feld;
  if (leseBasis(ein) && ein >> feld)
    mSchleusenFeld = feld;
}

CSPJSchleuseSabotieren::CSPJSchleuseSabotieren()
  : ASpionSchleusenJob(6, "SchleuseSabotieren", "FSchleuseSabotieren", spionJobDauer(mcDauerSchleuseSabotieren),
                       spionJobDauer(mcDauerAuswirkungSchleuseSabotieren), mcKostenFuerSchleuseSabotieren)
{
}

CSPJSchleuseSabotieren::CSPJSchleuseSabotieren(CSpion & spion, const CSchleuse & schleuse)
  : ASpionSchleusenJob(&spion, schleuse, "SchleuseSabotieren", "FSchleuseSabotieren",
                       spionJobDauer(mcDauerSchleuseSabotieren), spionJobDauer(mcDauerAuswirkungSchleuseSabotieren),
                       mcKostenFuerSchleuseSabotieren)
{
}

CSPJSchleuseSabotieren & CSPJSchleuseSabotieren::getExemplar()
{
  static CSPJSchleuseSabotieren exemplar;
  return exemplar;
}

// The picture keys of the lock and chase jobs carry no separator of their own: the folder variable
// ends with one, and the action picture takes only plain relative keys.
void CSPJSchleuseSabotieren::beiJobAnfang()
{
  setzeBild("%Ingamemenue%angestellte/spion/schalter_schleuse_sabotieren.png");
}

CSPJSabotageAnSchleuseBeheben::CSPJSabotageAnSchleuseBeheben()
  : ASpionSchleusenJob(4, "SabotageAnSchleuseBeheben", "FWarten", spionJobDauer(mcDauerSabotageAnSchleuseBeheben),
                       spionJobDauer(mcDauerAuswirkungSabotageAnSchleuseBeheben), mcKostenFuerSabotageAnSchleuseBeheben)
{
}

CSPJSabotageAnSchleuseBeheben::CSPJSabotageAnSchleuseBeheben(CSpion & spion, const CSchleuse & schleuse)
  : ASpionSchleusenJob(&spion, schleuse, "SabotageAnSchleuseBeheben", "FWarten",
                       spionJobDauer(mcDauerSabotageAnSchleuseBeheben),
                       spionJobDauer(mcDauerAuswirkungSabotageAnSchleuseBeheben), mcKostenFuerSabotageAnSchleuseBeheben)
{
}

CSPJSabotageAnSchleuseBeheben & CSPJSabotageAnSchleuseBeheben::getExemplar()
{
  static CSPJSabotageAnSchleuseBeheben exemplar;
  return exemplar;
}

void CSPJSabotageAnSchleuseBeheben::beiJobAnfang()
{
  setzeBild("%Ingamemenue%angestellte/spion/schalter_sabotage_aufheben.png");
}

// ---- putting an employee out of action ----

CSPJAngestelltenAusschalten::CSPJAngestelltenAusschalten()
  : ASpionJob(1, "AngestelltenAusschalten", "FAngestelltenAusschalten", spionJobDauer(mcDauerAngestelltenAusschalten),
              spionJobDauer(mcDauerAuswirkungAuschalten), mcKostenFuerAngestellenAusschalten)
{
}

// Keeps the target's identity as text instead of a pointer, since the employee may be gone before
// the spy arrives.
CSPJAngestelltenAusschalten::CSPJAngestelltenAusschalten(CSpion & spion, const CAngestellter & ziel)
  : ASpionJob(&spion, "AngestelltenAusschalten", "FAngestelltenAusschalten",
              spionJobDauer(mcDauerAngestelltenAusschalten), spionJobDauer(mcDauerAuswirkungAuschalten),
              mcKostenFuerAngestellenAusschalten),
    mZiel(ziel.getAngestelltenID().getText())
{
}

CSPJAngestelltenAusschalten & CSPJAngestelltenAusschalten::getExemplar()
{
  static CSPJAngestelltenAusschalten exemplar;
  return exemplar;
}

CAngestellter * CSPJAngestelltenAusschalten::getZiel() const
{
  if (mZiel == "#0")
    return nullptr;
  return CAngestellter::getAngestellter(CID(CAngestelltenID::getTopper(), mZiel));
}

// Heads for the node where the employee is at this moment; if the employee moves on, this call
// does not follow. A target without a whereabouts gives no walk. The cast selects the overload of
// setZiel for path nodes.
void CSPJAngestelltenAusschalten::geheZuArbeitsstaette()
{
  CAngestellter * ziel = getZiel();
  if (ziel != nullptr && ziel->hatAufenthaltsort() && getSpion() != nullptr)
    getSpion()->setZiel(static_cast<const CWegeKnoten &>(ziel->getAufenthaltsort()));
}

// Acts only on an employee who is waiting at that moment; otherwise neither the picture nor the
// employee changes.
void CSPJAngestelltenAusschalten::beiJobAnfang()
{
  CAngestellter * ziel = getZiel();
  if (ziel == nullptr || !ziel->istAmWarten())
    return;
  setzeBild("%Ingamemenue%angestellte/spion/schalter_sabotage_angestellte.png");
  // The pause starts with the work, so the working time is added to leave the full effect
  // afterwards. With 100 steps of work and 300 of effect, the employee would be out for 400, 300
  // of them after the spy has finished.
  ziel->setzeAusserGefecht(getJobDauer() + getAuswirkungsDauer());
}

// Replaces the pause given at the start with one of 0 steps.
void CSPJAngestelltenAusschalten::beiJobUnterbrechung()
{
  if (CAngestellter * ziel = getZiel())
    ziel->setzeAusserGefecht(0);
}

void CSPJAngestelltenAusschalten::serialisiereNach(std::ostream & aus) const
{
  schreibeBasis(aus);
  aus << mZiel << ' ' << ' ';
}

void CSPJAngestelltenAusschalten::serialisiereVon(std::istream & ein)
{
  // The kind passed along says that the name refers to an employee, as the other jobs do for their
  // own targets.
  if (leseBasis(ein))
    CSpielstandVerweise::leseName(ein, CSpielstandVerweise::EArt::SpionJobAngestellter, mZiel);
}

// ---- chasing a spy away ----

CSPJSpionVerjagen::CSPJSpionVerjagen()
  : ASpionJob(7, "SpionVerjagen", "FSpionVerjagen", 1, 4500, mcKostenFuerSpionVerjagen)
{
}

// The work of 1 step and the effect of 4500 are written out both here and in the prototype, so
// they have to be changed together.
CSPJSpionVerjagen::CSPJSpionVerjagen(CSpion & spion, const CSpion & ziel)
  : ASpionJob(&spion, "SpionVerjagen", "FSpionVerjagen", 1, 4500, mcKostenFuerSpionVerjagen),
    mZiel(ziel.getSpionID().getText())
{
}

CSPJSpionVerjagen & CSPJSpionVerjagen::getExemplar()
{
  static CSPJSpionVerjagen exemplar;
  return exemplar;
}

// Asks the registry of live spies directly. No test for "#0" is needed, because spy numbers start
// at 1 and no spy bears it.
CSpion * CSPJSpionVerjagen::getZielSpion() const { return CSpion::getAlleSpion().finde(mZiel); }

void CSPJSpionVerjagen::geheZuArbeitsstaette()
{
  CSpion * ziel = getZielSpion();
  if (ziel != nullptr && ziel->hatAufenthaltsort() && getSpion() != nullptr)
    getSpion()->setZiel(static_cast<const CWegeKnoten &>(ziel->getAufenthaltsort()));
}

void CSPJSpionVerjagen::beiJobAnfang() { setzeBild("%Ingamemenue%angestellte/spion/schalter_spion_verjagen.png"); }

// Only raises a flag on the other spy. That spy drops its job and begins its pause later, from its
// own state, so nothing of it is deleted or moved here.
void CSPJSpionVerjagen::beiJobEnde()
{
  if (CSpion * ziel = getZielSpion())
    ziel->verjage();
}

void CSPJSpionVerjagen::serialisiereNach(std::ostream & aus) const
{
  schreibeBasis(aus);
  aus << mZiel << ' ';
}

void CSPJSpionVerjagen::serialisiereVon(std::istream & ein)
{
  if (leseBasis(ein))
    CSpielstandVerweise::leseName(ein, CSpielstandVerweise::EArt::SpionJobSpion, mZiel);
}

// ---- the wandering building site ----

CSPJWanderBaustelleErrichten::CSPJWanderBaustelleErrichten()
  : ASpionJob(9, "WanderbaustelleErrichten", "FWanderbaustelleErrichten",
              spionJobDauer(mcDauerWanderBaustelleErrichten), 0, mcKostenFuerWanderBaustelleErrichten)
{
}

// Stores just the field; the site does not exist yet and gets its identity when the work begins.
CSPJWanderBaustelleErrichten::CSPJWanderBaustelleErrichten(CSpion & spion, const CKoordinate & feld)
  : ASpionJob(&spion, "WanderbaustelleErrichten", "FWanderbaustelleErrichten",
              spionJobDauer(mcDauerWanderBaustelleErrichten), 0, mcKostenFuerWanderBaustelleErrichten),
    mFeld(feld)
{
}

CSPJWanderBaustelleErrichten & CSPJWanderBaustelleErrichten::getExemplar()
{
  static CSPJWanderBaustelleErrichten exemplar;
  return exemplar;
}

// Holds at most one road per field and outlives the single job, since the road is needed again
// long after the site is finished. Loading a game must empty it first, or roads of the previous
// game would remain.
CSPJWanderBaustelleErrichten::TGemerkteStrassen & CSPJWanderBaustelleErrichten::gemerkteStrassen()
{
  static TGemerkteStrassen strassen;
  return strassen;
}

// Null before the work has begun and again after it has ended or been interrupted, because both
// set the identity back to "#0".
CBaustelle * CSPJWanderBaustelleErrichten::getBaustelle() const
{
  if (mBaustelle == "#0")
    return nullptr;
  return CBaustelle::getBaustelle(CID(CBaustelleID::getTopper(), mBaustelle));
}

void CSPJWanderBaustelleErrichten::geheZuArbeitsstaette()
{
  if (getSpion() != nullptr)
    getSpion()->setZiel(mFeld);
}

// Stores a copy, so tearing down the road on the map does not affect it. An older entry for the
// same field is overwritten.
void CSPJWanderBaustelleErrichten::merkeStrasse(const CKoordinate & feld)
{
  CMap * map = spionJobMap();
  const CFeld * f = map != nullptr ? map->getFeldConst(feld) : nullptr;
  if (f != nullptr)
    gemerkteStrassen()[feld] = f->getStrasseConst();
}

// A field without an entry yields a default road, which looks the same as an entry holding such a
// road; istStrasseGemerkt tells the two apart.
CStrasse CSPJWanderBaustelleErrichten::getGemerkteStrasse(const CKoordinate & feld)
{
  auto eintrag = gemerkteStrassen().find(feld);
  return eintrag == gemerkteStrassen().end() ? CStrasse() : eintrag->second;
}

unsigned char CSPJWanderBaustelleErrichten::getGemerkteStrassenArt(const CKoordinate & feld)
{
  return getGemerkteStrasse(feld).getStrassenArt();
}

bool CSPJWanderBaustelleErrichten::istStrasseGemerkt(const CKoordinate & feld)
{
  return gemerkteStrassen().count(feld) != 0;
}

// Lays the remembered road again and forgets it, so a second call for the same field lays nothing.
// An entry of kind 0 is removed without building anything.
void CSPJWanderBaustelleErrichten::stelleStrasseWiederHer(const CKoordinate & feld)
{
  auto eintrag = gemerkteStrassen().find(feld);
  if (eintrag == gemerkteStrassen().end())
  {
    CLog::info("Wanderbaustelle " + feld.alsString() + ": keine Strasse gemerkt; es wird keine gelegt");
    return;
  }
  // Fetched before the erase, which makes the iterator invalid.
  const unsigned char art = eintrag->second.getStrassenArt();
  gemerkteStrassen().erase(eintrag);
  if (art != 0 && spionJobMap() != nullptr)
    CSimulationsBefehlWegBauen(feld, art).fuehreAus();
}

// The entries follow the spies in the block; the reader recognises them by the bracket that opens
// a field.
void CSPJWanderBaustelleErrichten::speicherGemerkteStrassen(std::ostream & aus)
{
  for (const auto & [feld, strasse] : gemerkteStrassen())
    aus << feld << ' ' << strasse << ' ';
}

// Fills locals first, so an entry that breaks off midway adds nothing to the map.
bool CSPJWanderBaustelleErrichten::ladeGemerkteStrasse(std::istream & ein)
{
  CKoordinate feld;
  CStrasse strasse;
  if (!(ein >> feld >> strasse))
    return false;
  gemerkteStrassen()[feld] = strasse;
  return true;
}

// Puts the site on the field: remember the road, tear it down, produce the site and place its
// placeholder. It stops before changing the map if the field lies outside it or carries a
// building.
void CSPJWanderBaustelleErrichten::beiJobAnfang()
{
  setzeBild("%Ingamemenue%angestellte/spion/schalter_wanderbaustelle.png");
  CMap * map = spionJobMap();
  if (map == nullptr || !map->istFeldKoordinateTeilDerMap(mFeld))
    return;
  // A site put over a building would take its fields from it and leave it standing nowhere.
  if (!map->getFeld(mFeld)->getGebaeude().istNullGebaeude())
  {
    CLog::fehler("Wanderbaustelle " + mFeld.alsString() + ": auf dem Feld steht ein Gebaeude; keine Baustelle");
    return;
  }
  // Has to come before the demolition, or there would be no road left to remember.
  merkeStrasse(mFeld);
  CBauFlaeche feld(map, mFeld, 1, 1);
  CSimulationsBefehlWegAbreissen abriss(feld);
  // The demolition does not announce its changes itself. They are gathered with those of the
  // placeholder, so listeners are told once, when the field has its final state.
  abriss.fuehreAusOhneMapVeraenderungenAusloesen();
  CMap::TVeraenderungsListe veraenderungen = abriss.getMapVeraenderungen();
  ISpieler * arbeitgeber = getSpion() != nullptr ? getSpion()->getArbeitgeber() : nullptr;
  if (arbeitgeber != nullptr)
  {
    CGebaeudeFabrik & fabrik = getGebaeudeFabrik();
    CBaustelle & baustelle = fabrik.produziereBaustelle(fabrik.getPrototyp("wanderbaustelle"), mFeld, *arbeitgeber);
    // Kept as text so that it can be saved, and so that end and interruption find the site again
    // or learn that it is gone.
    mBaustelle = baustelle.getObjektID().getText();
    // The placeholder stands on the field from the start, as a builder's does: a game saved now
    // puts it there when read back, so both must show it.
    if (IGebaeude * platzhalter = baustelle.getGebaeude())
    {
      platzhalter->setBesitzer(*arbeitgeber);
      CBauFlaeche flaeche(map, *platzhalter);
      flaeche.GebaeudeBauenOhneSicherheitsabfrage(*platzhalter);
      const auto & gebaut = flaeche.getMapVeraenderungen();
      veraenderungen.insert(veraenderungen.end(), gebaut.begin(), gebaut.end());
    }
  }
  if (!veraenderungen.empty())
    map->ausloesenEreignisAenderungFelder(veraenderungen);
}

// Exchanges the placeholder for the finished building and deletes the site. The remembered road
// stays in the map on purpose of a later repair, which needs it.
void CSPJWanderBaustelleErrichten::beiJobEnde()
{
  CBaustelle * baustelle = getBaustelle();
  mBaustelle = "#0";
  if (baustelle == nullptr)
    return;
  ISpieler * arbeitgeber = getSpion() != nullptr ? getSpion()->getArbeitgeber() : nullptr;
  // Without a spy or employer, the site's own owner receives the building.
  if (arbeitgeber == nullptr)
    arbeitgeber = baustelle->getBesitzer();
  if (arbeitgeber != nullptr)
    baustelle->wechselGebaeudeAus(*arbeitgeber);
  delete baustelle;
}

// Takes back what the start did, whether or not the site still exists: the site is deleted, the
// field emptied, the road laid again and the buildings recycled.
void CSPJWanderBaustelleErrichten::beiJobUnterbrechung()
{
  CBaustelle * baustelle = getBaustelle();
  mBaustelle = "#0";
  CMap * map = spionJobMap();
  CFeld * feld = map != nullptr ? map->getFeld(mFeld) : nullptr;
  // Fetched before the site is deleted, as it can be reached only through the site.
  IGebaeude * platzhalter = baustelle != nullptr ? baustelle->getGebaeude() : nullptr;
  // The site goes in either case (one left in the list would be found by builders and saved), and
  // first: it never touches its placeholder again, and the factory ends a site whose placeholder
  // it recycles.
  delete baustelle;
  if (feld != nullptr && !feld->getGebaeude().istNullGebaeude())
  {
    // Holds on to the building now, because the field will refer to the null building once it has
    // been cleared, and the recycling below still needs this one.
    IGebaeude & gebaeude = feld->getGebaeude();
    // The field's building is recycled below. If the placeholder belongs to it, the pointer is
    // cleared so that it is not recycled a second time.
    if (platzhalter != nullptr && &gebaeude == &platzhalter->getKompositum())
      platzhalter = nullptr;
    CBauFlaeche flaeche(map, gebaeude);
    flaeche.GebaeudeBauenOhneSicherheitsabfrage(CGebaeudeFabrik::getNullGebaeude());
    // Laid after the field has been emptied, so that the road does not meet the old building.
    stelleStrasseWiederHer(mFeld);
    if (!flaeche.getMapVeraenderungen().empty())
      map->ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
    getGebaeudeFabrik().recycleGebaeudeKompositum(gebaeude);
  }
  else
    stelleStrasseWiederHer(mFeld);
  // Reached with a placeholder that was not the building on the field; it would otherwise be left
  // over without a site.
  if (platzhalter != nullptr)
    getGebaeudeFabrik().recycleGebaeudeKompositum(*platzhalter);
}

void CSPJWanderBaustelleErrichten::serialisiereNach(std::ostream & aus) const
{
  schreibeBasis(aus);
  // The site's identity is saved too, so a job loaded in the middle of its work can still finish
  // or undo its site. It is "#0" while there is none.
  aus << mFeld << ' ' << mBaustelle << ' ' << ' ';
}

void CSPJWanderBaustelleErrichten::serialisiereVon(std::istream & ein)
{
  CKoordinate feld;
  // Either failure returns before anything of this job is changed; the site's name is read only
  // after the field.
  if (!leseBasis(ein) || !(ein >> feld))
    return;
  mFeld = feld;
  CSpielstandVerweise::leseName(ein, CSpielstandVerweise::EArt::SpionJobBaustelle, mBaustelle);
}
