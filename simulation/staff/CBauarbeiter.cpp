/*
 * Drives a builder through construction and demolition orders with a state machine: an order sets
 * a walking target and a state, every arrival ends up asking the current state for its decision,
 * and the work methods carry out the building or tearing down. A finished construction site is
 * exchanged for the real building, while a demolished building gives way to a demolition site that
 * is cleared later. Sites and buildings can vanish through others, so hatBaustelle checks the site
 * against the registry and the recycling event clears the other references. When an order is
 * broken off, the references go last, because the exit node is derived from them.
 */
#include "simulation/staff/CBauarbeiter.h"

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlSchickeAngestelltenZuKoordinate.h"
#include "simulation/core/AGebaeudeFabrikKlient.h"
#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapUmkreisIterator.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeGraph.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/ABauarbeiterZustand.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiterSenke.h"

#include <istream>
#include <limits>
#include <ostream>
#include <vector>

namespace
{
// Every entrance lookup here, for construction sites, demolition sites and buildings to demolish,
// uses this one access name, so it must match the name the buildings give their staff entrance.
const std::string cBauarbeiterZugang = "AngestelltenZugang";
}

// The state objects are shared instances that get the builder passed in, so a new builder merely
// points at the waiting one.
CBauarbeiter::CBauarbeiter(const CAngestellterTyp & typ) : TAngestellterArt(typ), mpZustand(&CBaZWarten::getInstanz())
{
  richteEin(this, false);
  verbinde();
}

CBauarbeiter::CBauarbeiter(std::istream & ein) : TAngestellterArt(ein), mpZustand(&CBaZWarten::getInstanz())
{
  // Reads the saved fields before richteEin and verbinde, so the builder is complete when the
  // first event can reach him.
  leseBauarbeiter(ein);
  richteEin(this, true);
  verbinde();
}

CBauarbeiter::~CBauarbeiter()
{
  // Unregistering comes first, so nothing the clean-up below sets off can call back into this
  // dying object through these two events.
  CKonflikt::abmeldenVonEreignisNeuerKonflikt(mpKonfliktVerbindung.get());
  CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(mpRecycleVerbindung.get());
  // A site he worked on must not stay taken for ever.
  if (mIstArbeitend && hatBaustelle())
    mpBaustelle->beendeArbeit(this);
  if (mpAbrissstelle != nullptr)
    reisseAbrissstelleAb();
  meldeAb(this);
}

void CBauarbeiter::verbinde()
{
  // The events get raw pointers to these handlers, so the members must keep them alive until the
  // destructor has unregistered them.
  mpKonfliktVerbindung =
    std::make_unique<CEreignisBehandler1<CBauarbeiter, CKonflikt *>>(this, &CBauarbeiter::wennNeuerKonflikt);
  CKonflikt::anmeldenAnEreignisNeuerKonflikt(mpKonfliktVerbindung.get());
  mpRecycleVerbindung =
    std::make_unique<CEreignisBehandler1<CBauarbeiter, IGebaeude &>>(this, &CBauarbeiter::wennGebaeudeWirdRecycled);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(mpRecycleVerbindung.get());
}

// Without a running simulation the clock stands at 0, which lets builders exist and be read
// outside a game.
std::uint32_t CBauarbeiter::jetzt() { return existiertSimulation() ? getZeitInSchritten() : 0; }

// ---- states ----

void CBauarbeiter::aendereBauarbeiterZustand(ABauarbeiterZustand * neu, const CText & aktionsText,
                                             const CText & bildName)
{
  aendereBauarbeiterZustand(neu, std::list<CText>{aktionsText}, bildName);
}

void CBauarbeiter::aendereBauarbeiterZustand(ABauarbeiterZustand * neu, const std::list<CText> & aktionsText,
                                             const CText & bildName)
{
  // The order matters: the old state is left while the builder still shows its text and picture,
  // listeners then see the new state with its new text, and the entry action of the new state runs
  // last, after they have been told.
  mpZustand->verlasse(*this);
  mpZustand = neu;
  setAktionsBildDateiName(bildName);
  setAktionsText(aktionsText);
  aenderungZustand().feuern(this);
  mpZustand->betrete(*this);
}

void CBauarbeiter::aendereZustandZuWarten()
{
  aendereBauarbeiterZustand(&CBaZWarten::getInstanz(), CText("BaZWarten"), CText(""));
}

// Runs on each arrival: the pool's count is refreshed, a lost site target is restored, the state
// decides, and the result is reported.
void CBauarbeiter::wennAngekommen()
{
  aktuallisiereAnzahlDerFreienAngestellten();
  // Finished, but no way leads back from the site (water sent him to an office out of reach): the
  // building must not wait for his walk, so he waits where he stands and the site becomes it.
  if (istAufDemWegVomGebaeudeBauen() && istWartend() && istWartendWeilWegNichtGefunden())
    aendereZustandZuWarten();
  // Must precede the decision, so that the state already sees the site as target again and not a
  // place where he merely waits.
  nimmBaustelleWiederAlsZiel();
  entscheideDich();
  // Comes last because the text depends on the state and the waiting condition that the decision
  // left behind.
  meldeWegZurBaustelle();
}

void CBauarbeiter::nimmBaustelleWiederAlsZiel()
{
  // Applies to a builder who is meant to go to a site but stands waiting at some other target.
  // Aiming at the site's building again makes him try the way once more, for instance after a path
  // has been laid.
  if (!istAufDemWegZumGebaeudeBauen() || !hatBaustelle() || !istWartend() || !istAmZiel() || istAufBaustelle() ||
      mpBaustelle->getGebaeude() == nullptr)
    return;
  CAngestellter::setZiel(*mpBaustelle->getGebaeude());
}

bool CBauarbeiter::findetKeinenWegZurBaustelle() const
{
  // The first key of the action text doubles as the flag for "no way"; there is no separate field.
  // The key must therefore stay the same as the one meldeWegZurBaustelle sets.
  const std::list<CText> & text = getAktionsTextSchluessel();
  return istAufDemWegZumGebaeudeBauen() && !text.empty() && text.front().getText() == "BaZKeinWegZurBaustelle";
}

void CBauarbeiter::meldeWegZurBaustelle()
{
  if (!istAufDemWegZumGebaeudeBauen() || !hatBaustelle())
    return;
  // Waiting at his target but not at the site: the site has no entrance he could take.
  const bool keinWeg = istWartendWeilWegNichtGefunden() || (istWartend() && istAmZiel() && !istAufBaustelle());
  // Acts on a change only: a builder who is stuck over many arrivals is logged and announced once,
  // and once more announced when the way is open again.
  if (keinWeg == findetKeinenWegZurBaustelle())
    return;
  const std::string & typ = getBaustellenTypName();
  setAktionsText(std::list<CText>{CText(keinWeg ? "BaZKeinWegZurBaustelle" : "BaZAufDemWegZumGebaeudeBauen"),
                                  CText(" "), CText(typ)});
  if (keinWeg)
    CLog::info("Bauarbeiter " + getBauarbeiterID().getText() + " findet keinen Weg zur Baustelle (" + typ + ")");
  aenderungZustand().feuern(this);
}

void CBauarbeiter::entscheideDich()
{
  // Another builder may have finished or removed the site since the last arrival.
  if (mpBaustelle != nullptr && !hatBaustelle())
    setzeBaustelle(nullptr);
  mpZustand->entscheide(*this);
}

// Calls the base handling directly, past the override above, which would put the decision to the
// state again.
void CBauarbeiter::wennAngekommenVomAngestellten() { CAngestellter::wennAngekommen(); }

bool CBauarbeiter::istAufDemWegZumWarten() const { return mpZustand->istAufDemWegZumWarten(); }
bool CBauarbeiter::istAmWarten() const { return mpZustand->istAmWarten(); }
bool CBauarbeiter::istAufDemWegZumGebaeudeBauen() const { return mpZustand->istAufDemWegZumGebaeudeBauen(); }
bool CBauarbeiter::istAufDemWegVomGebaeudeBauen() const { return mpZustand->istAufDemWegVomGebaeudeBauen(); }
bool CBauarbeiter::istAufDemWegZumGebaeudeAbreissen() const { return mpZustand->istAufDemWegZumGebaeudeAbreissen(); }
bool CBauarbeiter::istAufDemWegVomGebaeudeAbreissen() const { return mpZustand->istAufDemWegVomGebaeudeAbreissen(); }
bool CBauarbeiter::istAmGebaeudeBauen() const { return mpZustand->istAmGebaeudeBauen(); }
bool CBauarbeiter::istAmGebaeudeAbreissen() const { return mpZustand->istAmGebaeudeAbreissen(); }
bool CBauarbeiter::istEntlassen() const { return mpZustand->istEntlassen(); }
// Only the two working states count as inside; walking to or from a building does not.
// brecheAktionAb relies on this to choose between the exit node and his present place.
bool CBauarbeiter::istInGebaeude() const { return istAmGebaeudeBauen() || istAmGebaeudeAbreissen(); }

const std::string & CBauarbeiter::getZustandsBeschreibung() const { return mpZustand->getName(); }

bool CBauarbeiter::kannAktionAbbrechen() const { return !istAusserGefechtGesetzt() && mpZustand->kannAktionAbbrechen(); }

// ---- references ----

bool CBauarbeiter::hatBaustelle() const
{
  // The registry is asked before the pointer is dereferenced here, since another builder may have
  // deleted the site. Example: site 5 is deleted and site 9 is created at the same address; the
  // registry knows the pointer, but the stored text still names 5, so the answer is false.
  if (mpBaustelle == nullptr || !CBaustelle::existiertBaustelle(mpBaustelle))
    return false;
  // A new site at the address of a deleted one is not his.
  return mpBaustelle->getObjektID().getText() == mBaustellenIDText;
}

// Pointer and identity text belong together, because hatBaustelle compares them. Setting the
// pointer alone would make a valid site look like a foreign one.
void CBauarbeiter::setzeBaustelle(CBaustelle * baustelle)
{
  mpBaustelle = baustelle;
  mBaustellenIDText = baustelle != nullptr ? baustelle->getObjektID().getText() : std::string();
}

void CBauarbeiter::wennGebaeudeWirdRecycled(IGebaeude & gebaeude)
{
  // A building may be one part of a larger composite, so a reference counts as hit when it names
  // either the recycled part or its whole.
  const auto istEs = [&gebaeude](const IGebaeude * g) { return g == &gebaeude || g == &gebaeude.getKompositum(); };
  if (mpAbzureissendesGebaeude != nullptr && istEs(mpAbzureissendesGebaeude))
    mpAbzureissendesGebaeude = nullptr;
  // The factory deletes a demolition site with its placeholder, whoever demolishes that.
  if (mpAbrissstelle != nullptr && istEs(&mpAbrissstelle->getAbrissGebaeude()))
    mpAbrissstelle = nullptr;
}

// Drops the references of all builders and calls nothing on the sites or buildings, unlike
// vergissAuftraege, which marks the demolition site as abandoned. States and targets stay as they
// are.
void CBauarbeiter::loeseAlleVonIhrenStellen()
{
  for (const auto & [id, bauarbeiter] : getAlle())
  {
    bauarbeiter->mpBaustelle = nullptr;
    bauarbeiter->mBaustellenIDText.clear();
    bauarbeiter->mpAbrissstelle = nullptr;
    bauarbeiter->mpAbzureissendesGebaeude = nullptr;
  }
}

// Gives up all orders at once. Callers that still need the way out must fetch it first, because
// getAusgangsKnoten works from these references.
void CBauarbeiter::vergissAuftraege()
{
  setzeBaustelle(nullptr);
  if (mpAbrissstelle != nullptr)
    mpAbrissstelle->setVerlassen();
  mpAbrissstelle = nullptr;
  mpAbzureissendesGebaeude = nullptr;
  mAbrissEnde = 0;
}

bool CBauarbeiter::kannAbreissenBeginnen() const
{
  return hatAbzureissendesGebaeude() && mpAbzureissendesGebaeude->kannAbgerissenWerden();
}

bool CBauarbeiter::keinAndererBauarbeiterReisstDiesesGebaeudeAb(const IGebaeude & gebaeude) const
{
  // The null building stands for no building at all, so it never counts as taken.
  if (gebaeude.istNullGebaeude())
    return true;
  for (const auto & [id, bauarbeiter] : getAlleBauarbeiter())
    if (bauarbeiter != this && bauarbeiter->hatAbzureissendesGebaeude() &&
        bauarbeiter->getAbzureissendesGebaeude() == gebaeude)
      return false;
  return true;
}

bool CBauarbeiter::keinAndererBauarbeiterBautAnDerBaustelle(const IGebaeude & gebaeude) const
{
  if (gebaeude.istNullGebaeude())
    return true;
  // hatBaustelle is asked for every other builder too, as his pointer may name a site that has
  // since been deleted.
  for (const auto & [id, bauarbeiter] : getAlleBauarbeiter())
    if (bauarbeiter != this && bauarbeiter->hatBaustelle() && bauarbeiter->getBaustelle().getGebaeude() != nullptr &&
        *bauarbeiter->getBaustelle().getGebaeude() == gebaeude)
      return false;
  return true;
}

// Unlike keinAndererBauarbeiterReisstDiesesGebaeudeAb this has no builder to leave out, so any
// builder with the building as his order makes it false.
bool CBauarbeiter::keinBauarbeiterReisstDiesesGebaeudeAb(const IGebaeude & gebaeude)
{
  if (gebaeude.istNullGebaeude())
    return true;
  for (const auto & [id, bauarbeiter] : getAlleBauarbeiter())
    if (bauarbeiter->hatAbzureissendesGebaeude() && bauarbeiter->getAbzureissendesGebaeude() == gebaeude)
      return false;
  return true;
}

// ---- orders ----

void CBauarbeiter::geheZuBaustelle(CBaustelle & baustelle)
{
  // A builder who still has a demolition site must finish that first; the order is then silently
  // ignored. The same goes for a site without a building or type, which could give neither target
  // nor text.
  if (hatAbrissstelle() || baustelle.getGebaeude() == nullptr || baustelle.getGebaeudeTyp() == nullptr)
    return;
  mIstArbeitend = false;
  CAngestellter::setZiel(*baustelle.getGebaeude());
  const std::string typ = baustelle.getGebaeudeTyp()->getName();
  aendereBauarbeiterZustand(&CBaZAufDemWegZumGebaeudeBauen::getInstanz(),
                            std::list<CText>{CText("BaZAufDemWegZumGebaeudeBauen"), CText(" "), CText(typ)}, CText(typ));
  // Leaving a running construction has set the exit node as target.
  CAngestellter::setZiel(*baustelle.getGebaeude());
  // Set after the state change, so that leaving the previous state still finds the previous site.
  // Set earlier, that clean-up would hit the new site instead.
  setzeBaustelle(&baustelle);
}

void CBauarbeiter::geheZuAbzureissendenGebaeude(IGebaeude & gebaeude)
{
  // Ignores the order if he has a demolition site to clear, already has this building as his
  // order, or another builder has it, so that no two builders demolish the same building.
  if (hatAbrissstelle() || mpAbzureissendesGebaeude == &gebaeude || !keinAndererBauarbeiterReisstDiesesGebaeudeAb(gebaeude))
    return;
  // A true result means the building has already been recycled here, so it must not be touched any
  // more.
  if (raeumeBaustelleOhneWeg(gebaeude))
    return;
  mIstArbeitend = false;
  // Without a node in front of the building he still takes the order and the state, but keeps his
  // present target.
  CWegeKnoten * vorGebaeude = getKnotenVorGebaeude(gebaeude);
  if (vorGebaeude != nullptr)
    CAngestellter::setZiel(*vorGebaeude);
  aendereBauarbeiterZustand(&CBaZAufDemWegZumGebaeudeAbreissen::getInstanz(),
                            std::list<CText>{CText("BaZAufDemWegZumGebaeudeAbreissen"), CText(" "),
                                             CText(gebaeude.getName())},
                            CText(""));
  // Repeated because leaving the previous state may have set another target in the meantime.
  if (vorGebaeude != nullptr)
    CAngestellter::setZiel(*vorGebaeude);
  mpAbzureissendesGebaeude = &gebaeude;
}

// Removes a construction site at once, without a demolition walk, if at least one builder assigned
// to it is reported as finding no way there. It returns false before anything is changed, and true
// once the site and its building are gone.
bool CBauarbeiter::raeumeBaustelleOhneWeg(IGebaeude & gebaeude)
{
  CMap * map = existiertSimulation() ? getMap() : nullptr;
  if (!gebaeude.istBaustelle() || map == nullptr || !AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
    return false;
  const CKoordinate koordinate = gebaeude.getKoordinate();
  const CBaustelle * baustelle = CBaustelle::getBaustelle(koordinate);
  if (baustelle == nullptr)
    return false;
  // The holders are collected first and released later, because only the full pass shows whether
  // one of them finds no way. Otherwise nobody may lose his work.
  std::vector<CBauarbeiter *> halter;
  bool keinWeg = false;
  for (const auto & [id, bauarbeiter] : getAlleBauarbeiter())
    if (bauarbeiter != nullptr && bauarbeiter->hatBaustelle() && &bauarbeiter->getBaustelle() == baustelle)
    {
      halter.push_back(bauarbeiter);
      keinWeg = keinWeg || bauarbeiter->findetKeinenWegZurBaustelle();
    }
  if (!keinWeg)
    return false;
  // Whoever held it is free for other orders, as when his work is broken off.
  for (CBauarbeiter * bauarbeiter : halter)
    bauarbeiter->brecheAktionAb();
  CLog::info("Bauarbeiter " + getBauarbeiterID().getText() + " raeumt die Baustelle bei " +
             std::to_string(koordinate.getSpalte()) + "," + std::to_string(koordinate.getZeile()) +
             " ab, zu der kein Weg fuehrt");
  // The fields are emptied before the site and finally the building are disposed of, so the map
  // does not keep pointing at a recycled building. The coordinate was copied above for the same
  // reason.
  CBauFlaeche flaeche(map, gebaeude);
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(CGebaeudeFabrik::getNullGebaeude());
  CBaustelle::loescheBaustelleAnStelle(koordinate);
  map->ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
  AGebaeudeFabrikKlient::getGebaeudeFabrik().recycleGebaeudeKompositum(gebaeude);
  return true;
}

// A walking order to a field. It is ignored while he has a demolition site, and it breaks off
// construction in progress before the new target is set, since the interruption moves him back to
// where he stood before the work.
void CBauarbeiter::setZiel(const CKoordinate & ziel)
{
  if (hatAbrissstelle())
    return;
  if (istAufBaustelle() && mIstArbeitend)
    unterbrecheBauArbeiten();
  CMobil::setZiel(ziel);
  // If he already waits at the target there is nothing to walk, and he keeps his state.
  if (!(istWartend() && istAmZiel()))
    aendereBauarbeiterZustand(&CBaZAufDemWegZumWarten::getInstanz(), CText("BaZAufDemWegZumWarten"), CText(""));
}

void CBauarbeiter::unterbrecheBauArbeiten()
{
  mIstArbeitend = false;
  // The site must be released before the reference is dropped; afterwards he could no longer reach
  // it, and it would stay taken.
  if (hatBaustelle())
    mpBaustelle->beendeArbeit(this);
  geheAufUrspruenglichenAufenthaltsOrt();
  setzeBaustelle(nullptr);
}

void CBauarbeiter::brecheAktionAb()
{
  // Someone working inside has to leave through the exit node; anyone else gets his present place
  // as target and so stops. The state that follows depends on whether he already waits at that
  // target.
  CWegeKnoten * ausgang = istInGebaeude() ? getAusgangsKnoten() : nullptr;
  if (ausgang != nullptr)
    CAngestellter::setZiel(*ausgang);
  else if (hatAufenthaltsort())
    CAngestellter::setZiel(static_cast<const CWegeKnoten &>(getAufenthaltsort()));
  if (istWartend() && istAmZiel())
    aendereBauarbeiterZustand(&CBaZWarten::getInstanz(), CText("BaZWarten"), CText(""));
  else
    aendereBauarbeiterZustand(&CBaZAufDemWegZumWarten::getInstanz(), CText("BaZAufDemWegZumWarten"), CText(""));
  // Last, because the exit node above and the leaving of the old state come from the orders that
  // are forgotten here.
  vergissAuftraege();
}

void CBauarbeiter::entlasse()
{
  CAngestellter::entlasse();
  // The state changes before the orders are dropped, so the state being left can still wind up its
  // site or building.
  aendereBauarbeiterZustand(&CBaZEntlassen::getInstanz(), CText("BaZEntlassen"), CText(""));
  vergissAuftraege();
}

// ---- construction ----

bool CBauarbeiter::istAufBaustelle() const
{
  if (!hatBaustelle())
    return false;
  // Work takes him away from the entrance node, so while it lasts the flag decides and not his
  // place.
  if (mIstArbeitend)
    return true;
  const IGebaeude * gebaeude = mpBaustelle->getGebaeude();
  return gebaeude != nullptr && hatAufenthaltsort() &&
         &getTatsaechlichenAufenthaltsort() == gebaeude->getZugangsKnoten(cBauarbeiterZugang);
}

bool CBauarbeiter::istGeradeAnBaustelleAngekommen() const
{
  // True between arriving at the entrance and starting work. The flag has to be tested separately,
  // because istAufBaustelle is also true during the work.
  return !istWartend() && !mIstArbeitend && istAmZiel() && istAufBaustelle();
}

bool CBauarbeiter::liegtBaustelleBrach() const { return hatBaustelle() && mpBaustelle->liegtBrach(); }

// A missing site counts as finished, though not as lying idle, so a builder whose site has
// vanished is not held to it.
bool CBauarbeiter::istBaustelleFertig() const { return !hatBaustelle() || !mpBaustelle->nochNichtFertig(); }

const std::string & CBauarbeiter::getBaustellenTypName() const
{
  // The function returns a reference, so the empty name has to be static to outlive the call.
  static const std::string keiner;
  return hatBaustelle() && mpBaustelle->getGebaeudeTyp() != nullptr ? mpBaustelle->getGebaeudeTyp()->getName()
                                                                     : keiner;
}

void CBauarbeiter::newArbeitsKanteAn(CWegeKnoten * knoten, const std::string & schienenAnfang)
{
  // He has at most one work edge, so the old one goes first. If neither the given node nor his
  // present place yields a node, or there is no graph, he stays without one, which weiterBauen
  // allows for.
  deleteArbeitsKante();
  if (knoten == nullptr && hatAufenthaltsort())
    knoten = &getTatsaechlichenAufenthaltsort();
  if (knoten == nullptr || getWegeGraph() == nullptr)
    return;
  setArbeitsKante(&getWegeGraph()->erstelleArbeitsKante(*knoten, schienenAnfang));
}

void CBauarbeiter::beginneBauArbeiten()
{
  // The caller must have made sure that he has a site with a building, as neither is tested here.
  mpBaustelle->beginneArbeit(this);
  mIstArbeitend = true;
  newArbeitsKanteAn(mpBaustelle->getGebaeude()->getZugangsKnoten(cBauarbeiterZugang), "FBaustelle");
  // Remembered now so that the end or interruption of the work can put him back on this spot.
  merkeUrpsruenglichenAufenthaltsort();
  machArbeitsAnimation();
  fortschritt().feuern(this, 0);
}

void CBauarbeiter::weiterBauen()
{
  if (!hatBaustelle())
    return;
  // The site advances by as many steps as the work edge is long, in one call: an edge of length 12
  // gives 12 steps, and a missing edge gives 1. Listeners hear of the progress once, after all
  // steps.
  const int laenge = hatArbeitsKante() ? getArbeitsKante().getLaenge() : 1;
  for (int i = 0; i < laenge; ++i)
    mpBaustelle->bauSchritt();
  fortschritt().feuern(this, mpBaustelle->getFortschritt());
  machArbeitsAnimation();
}

void CBauarbeiter::beendeBauArbeiten()
{
  fortschritt().feuern(this, 100);
  mIstArbeitend = false;
  if (hatBaustelle())
    mpBaustelle->beendeArbeit(this);
  // He is put back on the path network before he gets a new target. With no exit node he could not
  // walk away, so he is moved to the airport instead. The site reference stays set, since the exit
  // node is derived from it and the exchange for the finished building needs it later.
  geheAufUrspruenglichenAufenthaltsOrt();
  if (CWegeKnoten * ausgang = getAusgangsKnoten())
    CAngestellter::setZiel(*ausgang);
  else
    teleportiereZumFlughafen();
  mHatGeradeArbeitenBeendet = true;
}

CWegeKnoten * CBauarbeiter::getAusgangsKnoten() const
{
  // Later matches overwrite earlier ones: a building to demolish beats a demolition site, and that
  // beats a construction site, even if the winner has no staff entrance and the result is null.
  CWegeKnoten * start = nullptr;
  if (hatBaustelle() && mpBaustelle->getGebaeude() != nullptr)
    start = mpBaustelle->getGebaeude()->getZugangsKnoten(cBauarbeiterZugang);
  if (mpAbrissstelle != nullptr)
    start = mpAbrissstelle->getAbrissGebaeude().getZugangsKnoten(cBauarbeiterZugang);
  if (mpAbzureissendesGebaeude != nullptr)
    start = mpAbzureissendesGebaeude->getZugangsKnoten(cBauarbeiterZugang);
  if (start == nullptr)
    return nullptr;
  // Prefers a node reached over a regular edge from the entrance. If the entrance has connection
  // edges only, it crosses one of them and looks for a regular edge from there.
  if (CWegeKnoten * ergebnis = start->getLaengstenNaechstenKnotenUeberRegulaererKante())
    return ergebnis;
  CWegeKnoten * verbunden = start->getLaengstenNaechstenKnotenUeberVerbindungsKante();
  return verbunden != nullptr ? verbunden->getLaengstenNaechstenKnotenUeberRegulaererKante() : nullptr;
}

void CBauarbeiter::geheVorBaustelle()
{
  // The exit comes from the site reference, so it has to be found before that is cleared. The site
  // itself remains in the game.
  if (CWegeKnoten * ausgang = getAusgangsKnoten())
    CAngestellter::setZiel(*ausgang);
  setzeBaustelle(nullptr);
}

void CBauarbeiter::wechselBaustelleMitGebaeudeAus()
{
  // Does nothing for a site that is unfinished, gone or without a building, so it can be called
  // without checking first.
  if (!hatBaustelle() || mpBaustelle->nochNichtFertig() || mpBaustelle->getGebaeude() == nullptr)
    return;
  // A builder dismissed on his way out has no employer any more: the site's owner gets the building.
  ISpieler * besitzer = getArbeitgeber() != nullptr ? getArbeitgeber() : mpBaustelle->getBesitzer();
  if (besitzer == nullptr)
  {
    CLog::fehler("Bauarbeiter " + getBauarbeiterID().getText() + ": fertige Baustelle ohne Besitzer bleibt stehen");
    return;
  }
  // Copied now, because the site is deleted below and the field is needed afterwards to find the
  // new building.
  const CKoordinate koordinate = mpBaustelle->getGebaeude()->getKoordinate();
  mpBaustelle->wechselGebaeudeAus(*besitzer);
  // Other builders with a pointer to this site notice the deletion through hatBaustelle.
  delete mpBaustelle;
  setzeBaustelle(nullptr);
  CMap * map = existiertSimulation() ? getMap() : nullptr;
  // The building is looked up afresh through the map, because the exchange has put a different one
  // on the field.
  if (map != nullptr && map->istFeldKoordinateTeilDerMap(koordinate))
    if (CFeld * feld = map->getFeld(koordinate); feld != nullptr && !feld->hatKeinGebaeude())
      feld->getGebaeude().setRuf(0.0f);
}

// ---- demolition ----

void CBauarbeiter::beginneAbrissArbeiten()
{
  // The caller must have made sure that there is a building to demolish.
  mIstArbeitend = true;
  newArbeitsKanteAn(mpAbzureissendesGebaeude->getZugangsKnoten(cBauarbeiterZugang), "FAbriss");
  if (istWartend())
    wartenBeenden();
  merkeUrpsruenglichenAufenthaltsort();
  machArbeitsAnimation();
  // The type's stay time serves as the length of the demolition. Starting at step 1000 with a stay
  // time of 300 gives the end 1300.
  mAbrissEnde = jetzt() + mpAbzureissendesGebaeude->getGebaeudeTyp().getAufenthaltszeit();
  legeAbzureissendesGebaeudeStill();
  fortschritt().feuern(this, 100);
}

void CBauarbeiter::legeAbzureissendesGebaeudeStill()
{
  if (mpAbzureissendesGebaeude != nullptr)
    mpAbzureissendesGebaeude->Stillegen();
}

void CBauarbeiter::weiterAbreissen()
{
  fortschritt().feuern(this, getFortschrittAbreissen());
  machArbeitsAnimation();
}

// Strictly less: with an end of 1300 the time is still running at step 1300 and is up from 1301
// on.
bool CBauarbeiter::istZeitImAbzureissendenGebaeudeAbgelaufen() const { return mAbrissEnde < jetzt(); }

int CBauarbeiter::getFortschrittAbreissen() const
{
  std::int64_t dauer = mpAbzureissendesGebaeude != nullptr ? mpAbzureissendesGebaeude->getGebaeudeTyp().getAufenthaltszeit() : 0;
  // A type without stay time would otherwise lead to a division by zero.
  if (dauer == 0)
    dauer = 1;
  // The unsigned difference wraps once the end has passed; the cast turns it negative again. End
  // 1300 at step 1303 gives -3, which is raised to 0 and reported as 100 percent. With a duration
  // of 300 and 75 steps left the result is 100 - 7500 / 300 = 75.
  std::int64_t rest = static_cast<std::int32_t>(mAbrissEnde - jetzt());
  if (rest < 0)
    rest = 0;
  return static_cast<int>(100 - (rest * 100) / dauer);
}

void CBauarbeiter::beendeAbrissArbeiten()
{
  mIstArbeitend = false;
  geheAufUrspruenglichenAufenthaltsOrt();
  // The node in front is looked up while the building still stands; after the exchange below there
  // is nothing left to ask.
  if (mpAbzureissendesGebaeude != nullptr)
    if (CWegeKnoten * vorGebaeude = getKnotenVorGebaeude(*mpAbzureissendesGebaeude))
      CAngestellter::setZiel(*vorGebaeude);
  mHatGeradeArbeitenBeendet = true;
  // Time up means the building is replaced by a demolition site. If he was stopped earlier, the
  // building stays and he merely lets go of it.
  if (istZeitImAbzureissendenGebaeudeAbgelaufen() && mpAbzureissendesGebaeude != nullptr)
    wechselGebaeudeMitAbrissstelleAus();
  else
  {
    if (mpAbrissstelle != nullptr)
      mpAbrissstelle->setVerlassen();
    mpAbrissstelle = nullptr;
    mpAbzureissendesGebaeude = nullptr;
  }
}

void CBauarbeiter::wechselGebaeudeMitAbrissstelleAus()
{
  IGebaeude & gebaeude = *mpAbzureissendesGebaeude;
  CMap * map = existiertSimulation() ? getMap() : nullptr;
  // Without a map or factory nothing is changed, and he keeps the reference to the building.
  if (map == nullptr || !AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
    return;
  CGebaeudeFabrik & fabrik = AGebaeudeFabrikKlient::getGebaeudeFabrik();
  CKonflikt::beendeEventuellKonflikt(gebaeude);
  // Everything needed later is taken out before the building is recycled. The type is held by
  // reference, so this relies on types outliving their buildings.
  const CKoordinate koordinate = gebaeude.getKoordinate();
  const CGebaeudeTyp & typ = gebaeude.getGebaeudeTyp();
  ISpieler * besitzer = getArbeitgeber() != nullptr ? getArbeitgeber() : gebaeude.getBesitzer();
  CBauFlaeche(map, gebaeude).GebaeudeBauenOhneSicherheitsabfrage(CGebaeudeFabrik::getNullGebaeude());
  // A building under construction also has a site entry at its coordinate, which has to go with
  // it.
  if (gebaeude.istBaustelle())
    CBaustelle::loescheBaustelleAnStelle(koordinate);
  fabrik.recycleGebaeudeKompositum(gebaeude);
  mpAbzureissendesGebaeude = nullptr;
  if (besitzer == nullptr)
  {
    CLog::fehler("Bauarbeiter " + getBauarbeiterID().getText() + ": Gebaeude ohne Besitzer abgerissen, keine Abrissstelle");
    return;
  }
  // The demolition site takes over type, place and owner, and its placeholder occupies the emptied
  // fields until the clearing is done.
  mpAbrissstelle = &fabrik.produziereAbrissstelle(typ, koordinate, *besitzer);
  IGebaeude & platzhalter = mpAbrissstelle->getAbrissGebaeude();
  platzhalter.setBesitzer(*besitzer);
  CBauFlaeche flaeche(map, platzhalter);
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(platzhalter);
  map->ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
}

bool CBauarbeiter::istGebaeudeAbgerissen() const
{
  // No demolition site counts as cleared, so he is not left waiting when someone else has removed
  // it.
  return mpAbrissstelle == nullptr || mpAbrissstelle->getVerbleibendeAbrissZeit() <= 0;
}

void CBauarbeiter::reisseAbrissstelleAb()
{
  // The member is cleared before the site is destroyed, so a second call finds nothing to do.
  CAbrissstelle * stelle = mpAbrissstelle;
  mpAbrissstelle = nullptr;
  if (stelle == nullptr)
    return;
  CMap * map = existiertSimulation() ? getMap() : nullptr;
  if (map == nullptr || !AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
  {
    // Without the game around it the site only leaves its lists.
    delete stelle;
    return;
  }
  CBauFlaeche flaeche(map, stelle->getAbrissGebaeude());
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(CGebaeudeFabrik::getNullGebaeude());
  map->ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
  // Comes last, because the area above was built from the placeholder that goes with the site.
  AGebaeudeFabrikKlient::getGebaeudeFabrik().recycleAbrissstelle(*stelle);
}

// ---- conflicts ----

void CBauarbeiter::wennNeuerKonflikt(CKonflikt * konflikt)
{
  // Withdraws a builder from an information office site that lies on a conflict field, if his
  // employer takes part in a conflict. He is sent to the employer's first existing office of that
  // kind.
  if (konflikt == nullptr || !hatBaustelle() || mpBaustelle->getGebaeudeTyp() == nullptr ||
      !mpBaustelle->getGebaeudeTyp()->istFeriantenInformation())
    return;
  const CKoordinate feld = mpBaustelle->getBauFlaeche().getFeldKoordinate();
  // If the office that starts the conflict stands on the site's own field, he stays at his work.
  const IGebaeude * verursacher = konflikt->getAngreiferTI();
  if (verursacher != nullptr && verursacher->getKoordinate() == feld)
    return;
  if (getArbeitgeber() == nullptr || !CKonflikt::istSpielerAnKonfliktBeteiligt(getArbeitgeber()) ||
      !CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(feld))
    return;
  const auto & buero = getArbeitgeber()->getFeriantenInformationenListe();
  CMap * map = existiertSimulation() ? getMap() : nullptr;
  if (buero.empty() || buero.front() == nullptr || map == nullptr)
    return;
  const CKoordinate mitte = buero.front()->getKoordinate();
  // Without a road or footpath near the office he is sent to the office's own field.
  CKoordinate ziel = mitte;
  // The first road field found ends the search, so the order of the iterator decides between
  // several.
  CMapUmkreisIterator umkreis(map, mitte, 3);
  for (umkreis.Anfang(); !umkreis.istFertig(); umkreis.Weiter())
  {
    const CKoordinate k = umkreis.getKoordinate();
    if (map->istFeldKoordinateTeilDerMap(k) && map->getFeld(k)->hatStrasse())
    {
      ziel = k;
      break;
    }
  }
  CSimulationsBefehlSchickeAngestelltenZuKoordinate(this, ziel).fuehreAus();
}

// ---- sinks and pool ----

const CWegeKnoten * CBauarbeiter::getAngestelltenSenkeWegeKnoten() { return getErstenSenkenKnoten<CBauarbeiterSenke>(); }

CKoordinate CBauarbeiter::getKoordinatenVonAngesteltenSenke() const
{
  // Without a listed sink the result is the coordinate 0,0.
  return getErsteSenkenKoordinate<CBauarbeiterSenke>(CKoordinate(0, 0));
}

void CBauarbeiter::aktuallisiereAnzahlDerFreienAngestellten()
{
  if (getArbeitgeber() != nullptr && getArbeitgeber()->getAngestelltenPool() != nullptr)
    getArbeitgeber()->getAngestelltenPool()->ueberPruefeFreieBauarbeiterZahl();
}

// ---- text forms ----

void CBauarbeiter::schreibeBauarbeiter(std::ostream & aus) const
{
  schreibeArt(aus);
  // A site that no longer exists is written as no reference, so the save never names a deleted
  // one.
  const CBaustelle * baustelle = hatBaustelle() ? mpBaustelle : nullptr;
  const CAbrissstelle * abrissstelle = mpAbrissstelle;
  // The order of these fields is the save format, and leseBauarbeiter has to read them in the same
  // order.
  aus << baustelle << ' ';
  aus << abrissstelle << ' ';
  aus << static_cast<const IGebaeude *>(mpAbzureissendesGebaeude) << ' ';
  aus << mAbrissEnde << ' ';
  aus << mpZustand << ' ';
  aus << mReserviert << ' ';
}

void CBauarbeiter::leseBauarbeiter(std::istream & ein)
{
  // Everything is read into locals and taken over at the end, so input that fails halfway leaves
  // the builder's own fields as they were.
  CBaustelle * baustelle = nullptr;
  CAbrissstelle * abrissstelle = nullptr;
  const IGebaeude * gebaeude = nullptr;
  std::uint32_t abrissEnde = 0;
  ABauarbeiterZustand * zustand = nullptr;
  std::int32_t reserviert = 0;
  ein >> baustelle >> abrissstelle;
  if (!ein || !leseGebaeudeVerweis(ein, gebaeude, EVerweisOhneZiel::LeerLassen))
    return;
  const std::string wer = "Bauarbeiter " + getBauarbeiterID().getText() + ": ";
  // The reserved number is only carried through the save: any it holds is sound.
  if (!leseZahlImBereich(ein, abrissEnde, 0u, std::numeric_limits<std::uint32_t>::max(), wer + "das Ende des Abrisses") ||
      !(ein >> zustand) ||
      !leseZahlImBereich(ein, reserviert, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max(), wer + "der Vorbehalt"))
    return;
  // The state pointer is used everywhere without a null test, so an unknown state has to be
  // replaced before it is taken over.
  if (zustand == nullptr)
  {
    CLog::fehler("Bauarbeiter " + getBauarbeiterID().getText() + ": unbekannter Zustand; er wartet");
    zustand = &CBaZWarten::getInstanz();
  }
  // Goes through setzeBaustelle so that the identity text, which is not in the save, fits the
  // pointer read.
  setzeBaustelle(baustelle);
  mpAbrissstelle = abrissstelle;
  mpAbzureissendesGebaeude = const_cast<IGebaeude *>(gebaeude);
  mAbrissEnde = abrissEnde;
  // Assigned directly: loading must run no leave or entry action and tell no listener.
  mpZustand = zustand;
  mReserviert = reserviert;
}

std::ostream & operator<<(std::ostream & aus, const CBauarbeiter & bauarbeiter)
{
  bauarbeiter.schreibeBauarbeiter(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CBauarbeiter & bauarbeiter)
{
  // Overwrites an existing builder part by part, from the general employee data to the builder's
  // own. His event handlers stay registered from construction, so verbinde is not needed again.
  bauarbeiter.leseAngestellten(ein);
  bauarbeiter.leseArt(ein);
  bauarbeiter.leseBauarbeiter(ein);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CBauarbeiter * const & bauarbeiter)
{
  if (bauarbeiter == nullptr)
    return aus << "#0 ";
  return aus << bauarbeiter->getBauarbeiterID().getText() << ' ';
}

std::istream & leseBauarbeiterVerweis(std::istream & ein, CBauarbeiter *& bauarbeiter)
{
  // A number without a builder is refused here, unlike the building reference in leseBauarbeiter,
  // which is left empty.
  return leseVerweis<CBauarbeiterID>(
    ein, bauarbeiter, [](const CBauarbeiterID & id) { return CBauarbeiter::getBauarbeiter(id); }, "Bauarbeiter",
    EVerweisOhneZiel::Ablehnen);
}

std::vector<const CWegeKnoten *> CBauarbeiter::getKnotenAmRand(const CBauFlaeche & flaeche) const
{
  // The site's staff entrance is joined to the staff path nodes on the fields along its sides.
  std::vector<const CWegeKnoten *> amRand;
  IWegeGraph & graph = getWegeSystem().getWegeGraphAngestellte();
  CBauFlaecheNachbarIterator nachbar(flaeche.getMap(), flaeche);
  for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
    if (const std::list<CWegeKnoten *> * knoten = graph.getKnotenListeConst(nachbar.getKoordinate()))
      amRand.insert(amRand.end(), knoten->begin(), knoten->end());
  return amRand;
}

bool CBauarbeiter::kannBauFlaecheErreichen(const CBauFlaeche & flaeche) const
{
  // Without a place, path system or map the question cannot be answered, and the site then counts
  // as reachable.
  if (!hatAufenthaltsort() || !existiertWegeSystem() || flaeche.getMap() == nullptr)
    return true;
  return kannEinenErreichen(getKnotenAmRand(flaeche));
}

bool CBauarbeiter::wirdVonFlutAbgeschnitten(const CBauFlaeche & flaeche) const
{
  // True only if there is no way now but there would be one without the flood. The first test also
  // covers the missing path system or map, so the nodes are not collected without them.
  if (kannBauFlaecheErreichen(flaeche))
    return false;
  return kannEinenOhneFlutErreichen(getKnotenAmRand(flaeche));
}
