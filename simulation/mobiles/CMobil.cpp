/*
 * Moves an object along the edges of a path graph, one arrival at a time. Each arrival calls
 * wennAngekommen, which either keeps the mobile circling on a wait edge or asks sucheWeg for the
 * next edge and enters it with geheAuf. Routes come from the mobile's own A* searcher and are held
 * between arrivals; targets that could not be reached are barred for a while. While it waits, the
 * node where waiting began is kept apart from the node of the wait edge. All registered mobiles
 * can be found by ID, which saving, loading and teardown build on.
 */
#include "simulation/mobiles/CMobil.h"

#include "foundation/CHelfer.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/mobiles/CMobilFabrikRegistratur.h"
#include "simulation/mobiles/CMobilQueue.h"
#include "simulation/mobiles/CMobilTyp.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/mobiles/CSchwarzeListe.h"
#include "simulation/mobiles/IMobilFabrik.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/CWegeSystemAStarSucher.h"
#include "simulation/paths/IWegeGraph.h"
#include "simulation/paths/IWegeSystem.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <set>
#include <unordered_set>
#include <vector>

namespace
{
// The access kinds of the four graphs, in the order a held route's next edge is looked for.
const char * const cMobilGraphReihenfolge[] = {"AngestelltenZugang", "KfzZugang", "LuftZugang", "UrlauberZugang"};

// Compares addresses without looking into the edge. A missing graph counts as not containing it.
bool mobilKanteInListe(const IWegeGraph * graph, const CWegeKante * kante)
{
  if (graph == nullptr)
    return false;
  const CKantenListe & liste = const_cast<IWegeGraph *>(graph)->getKantenListe();
  return std::find(liste.begin(), liste.end(), kante) != liste.end();
}
} // namespace

CMobil::CMobil(const CMobilTyp & typ, IWegeGraph & wegeGraph)
  : CProdukt(getProduktTypMobil()), mpWegeGraph(&wegeGraph), mpMobilTyp(&typ),
    mpSchwarzeListe(std::make_unique<CSchwarzeListe>()), mpAStarSucher(std::make_unique<CWegeSystemAStarSucher>())
{
  meldeAn();
}

// Leaves the graph unset; until one is assigned, no wait edge can be made and teleporting to a
// field does nothing.
CMobil::CMobil(const CMobilTyp & typ)
  : CProdukt(getProduktTypMobil()), mpMobilTyp(&typ), mpSchwarzeListe(std::make_unique<CSchwarzeListe>()),
    mpAStarSucher(std::make_unique<CWegeSystemAStarSucher>())
{
  meldeAn();
}

// Place, target, wait edge and origin node are not taken over, and the copy does not enter itself
// in the register.
CMobil::CMobil(const CMobil & anderes)
  : IMobil(anderes), CProdukt(anderes), AWegeSystemKlient(anderes), ASimulationsKlientIntern(anderes),
    ASimulationsParameterKlient(anderes), mpMobilFabrik(anderes.mpMobilFabrik), mpWegeGraph(anderes.mpWegeGraph),
    mpMobilTyp(anderes.mpMobilTyp), mWegeKante(anderes.mWegeKante), mGewarteteKante(anderes.mGewarteteKante),
    mIstGeradeProduziertWorden(anderes.mIstGeradeProduziertWorden), mIstRecycleWillig(anderes.mIstRecycleWillig),
    mIstAusgesetzt(anderes.mIstAusgesetzt),
    // The route lives in the original's searcher; the copy's own searcher starts empty.
    mHatWegeSuchLoesung(false), mWartetAufKante(anderes.mWartetAufKante),
    mIstWartendWeilWegNichtGefunden(anderes.mIstWartendWeilWegNichtGefunden),
    mpSchwarzeListe(std::make_unique<CSchwarzeListe>()), mpAStarSucher(std::make_unique<CWegeSystemAStarSucher>()),
    mIstWartend(anderes.mIstWartend)
{}

CMobil::CMobil(std::istream & ein)
  : CProdukt(getProduktTypMobil()), mpSchwarzeListe(std::make_unique<CSchwarzeListe>()),
    mpAStarSucher(std::make_unique<CWegeSystemAStarSucher>())
{
  // Reading comes first because it sets the saved ID, under which the object is then registered.
  lese(ein);
  meldeAn();
}

CMobil::~CMobil()
{
  // The path system takes a recycled object out of its scheduler; an object deleted any other
  // way (a factory going, a failed load) must not stay behind as an address either.
  // The path system may already be half gone (it deletes its scheduler before its factories), so
  // nothing here goes through it.
  CMobilQueue::vergissMobil(*this);
  loescheWegeSuchLoesung();
  // Frees a found solution that the route flag does not cover, since loescheWegeSuchLoesung
  // returns at once when the flag is off.
  if (mpAStarSucher->getZustand() == CWegeSystemAStarSucher::mcGefunden)
    mpAStarSucher->gibLoesungFrei();
  // A game's teardown has unbound the edge, loop and node references already
  // (CWegeSystem::loeseVerknuepfungen), so this visits them only for a mobile that goes while its
  // game runs on.
  if (hatWegeKante())
    getWegeKante().wirdVerlassenVonMobil(*this);
  mWegeKante = static_cast<CWegeKante *>(nullptr);
  deleteWarteKante();
  // The origin node lists its waiting mobiles by object, so this one has to be taken out before it
  // is gone.
  if (befindetSichAufTemporaerenKnoten())
    getUrspruenglicherAufenthaltsOrt()->entferneStationaeresMobil(*this);
  mWegeKante = static_cast<CWegeKante *>(nullptr);
  mWarteKante = static_cast<CWegeKante *>(nullptr);
  alleMobile().deregistriere(mMobilID.getText(), this);
}

void CMobil::meldeAn()
{
  if (!alleMobile().registriere(mMobilID.getText(), this))
    CLog::fehler("Mobil " + mMobilID.getText() + " gibt es schon; das neue bleibt ohne Eintrag");
}

const std::string & CMobil::getProduktTypMobil()
{
  static const std::string typ = "Mobil";
  return typ;
}

TRegistrierung<CMobil> & CMobil::alleMobile()
{
  // Created on first use, so the register exists before the first mobile enters it.
  static TRegistrierung<CMobil> alle;
  return alle;
}

IGebaeude *& CMobil::flughafenZeiger()
{
  static IGebaeude * flughafen = nullptr;
  return flughafen;
}

// Needs an airport to be set; the teleport methods ask existiertFlughafen before they call this.
IGebaeude & CMobil::getFlughafen() { return flughafenZeiger()->getKompositum(); }

const CAussehen & CMobil::getDefaultKfzAussehen()
{
  static const CAussehen aussehen("Bus_Pauschal");
  return aussehen;
}

CMobil * CMobil::getMobil(const CMobilID & id) { return getMobil(id.getText()); }

CMobil * CMobil::getMobil(const std::string & id)
{
  // "#0" is the text that the pointer output operator writes for null, so it is answered without a
  // look-up.
  if (id == "#0")
    return nullptr;
  return alleMobile().finde(id);
}

void CMobil::loescheAlleMobile()
{
  // Fetches the first entry anew each time, because recycling or deleting changes the register and
  // could invalidate a kept iterator.
  while (!alleMobile().empty())
  {
    CMobil * mobil = alleMobile().begin()->second;
    if (mobil->hatMobilFabrik())
      mobil->getMobilFabrik().recycle(*mobil);
    else
    {
      CLog::fehler("Mobil " + mobil->getMobilID().getText() + " hat keine Fabrik und wird direkt geloescht");
      delete mobil;
    }
    // A factory that would not take the object back must not stall the loop.
    if (!alleMobile().empty() && alleMobile().begin()->second == mobil)
      alleMobile().deregistriere(mobil->getMobilID().getText(), mobil);
  }
}

bool CMobil::hatOffenenVerweis() const
{
  // A reference is open when it carries an ID but leads to no object. An empty one is in order,
  // for instance the wait edge of a mobile that never waited.
  const auto offen = [](const auto & referenz) { return !referenz.istLeer() && referenz.get() == nullptr; };
  return mpMobilTyp == nullptr || mpMobilFabrik == nullptr || mpWegeGraph == nullptr || offen(mWegeKante) ||
         offen(mWarteKante) || offen(mGewarteteKante) || offen(mAufenthaltsort) || offen(mUrspruenglicherAufenthaltsort);
}

int CMobil::entferneMobileMitOffenenVerweisen()
{
  // A save refuses such a mobile with the whole game, naming what it names (CSimulation); dropped
  // here, it would stay behind in the movement queue and the hotel that booked it.
  if (CSpielstandPruefung::istAktiv())
    return 0;
  // Collects first and removes afterwards, because removal changes the register that the loop
  // walks through.
  std::vector<CMobil *> kaputt;
  for (const auto & [id, mobil] : alleMobile())
    if (mobil->hatOffenenVerweis())
      kaputt.push_back(mobil);
  for (CMobil * mobil : kaputt)
  {
    CLog::fehler("Mobil " + mobil->getMobilID().getText() +
                 " verweist nach dem Laden auf etwas, das es nicht gibt, und wird entfernt");
    if (mobil->hatMobilFabrik())
      mobil->getMobilFabrik().recycle(*mobil);
    else
      delete mobil;
  }
  return static_cast<int>(kaputt.size());
}

const std::string & CMobil::getWegeKantenName() const { return mWegeKante.getID(); }

const std::string & CMobil::getZugangsArt() const { return mpMobilTyp->getZugangsArt(); }

// ---- look, speed, position ----

const CAussehen & CMobil::getMobilTypAussehen() const { return mpMobilTyp->getAussehen(); }

const CAussehen & CMobil::getEffektivesAussehen() const
{
  // A waiting object stands on its wait loop; the node it waits at decides. An object that waits
  // before it was ever set down (a hired builder in the pool) stands nowhere and shows its own look.
  const CWegeKnoten * knoten = mIstWartend ? findeAufenthaltsort() : mAufenthaltsort.get();
  if (knoten != nullptr && knoten->istKFZKnoten())
    return getKfzAussehen();
  return getMobilTypAussehen();
}

int CMobil::getEffektiveGeschwindigkeit() const
{
  // On a car node the fixed speed 8 replaces the type's own, just as the car look replaces the
  // type's look.
  if (hatAufenthaltsort() && getTatsaechlichenAufenthaltsort().istKFZKnoten())
    return 8;
  return mpMobilTyp->getGeschwindigkeit();
}

// For a waiting mobile this is the node where waiting began, not the one of its wait edge. The
// assert does nothing in release builds, so callers must know that the mobile stands somewhere.
CWegeKnoten & CMobil::getAufenthaltsort() const
{
  CWegeKnoten * ort = findeAufenthaltsort();
  assert(ort != nullptr && "getAufenthaltsort of an object that stands nowhere");
  return *ort;
}

CWegeKnoten * CMobil::findeAufenthaltsort() const
{
  if (befindetSichAufTemporaerenKnoten())
    return getUrspruenglicherAufenthaltsOrt();
  return mAufenthaltsort.get();
}

void CMobil::setAufenthaltsort(CWegeKnoten & knoten) { mAufenthaltsort = &knoten; }

void CMobil::setUrspruenglicherAufenthaltsOrt(CWegeKnoten * knoten) { mUrspruenglicherAufenthaltsort = knoten; }

// Must run before the mobile enters its wait edge, since geheAuf overwrites the place. The node
// also gets the mobile in its list of stationary ones. Without a place the origin stays empty.
void CMobil::merkeUrpsruenglichenAufenthaltsort()
{
  mUrspruenglicherAufenthaltsort = mAufenthaltsort.get();
  if (mAufenthaltsort.get() != nullptr)
    mAufenthaltsort->fuegeZuStationaeresMobil(*this);
}

void CMobil::geheAufUrspruenglichenAufenthaltsOrt()
{
  if (!befindetSichAufTemporaerenKnoten())
    return;
  // Fetched before the origin is cleared below, because getAufenthaltsort answers with the origin
  // while it is set.
  CWegeKnoten & ort = getAufenthaltsort();
  if (ort.hatStationaeresMobil(*this))
    ort.entferneStationaeresMobil(*this);
  mAufenthaltsort = &ort;
  mUrspruenglicherAufenthaltsort = static_cast<CWegeKnoten *>(nullptr);
}

const CFloatVektor2D & CMobil::getPixelKoordinate() const
{
  return getTatsaechlichenAufenthaltsort().getAbsolutePixelKoordinate();
}

CKoordinate CMobil::getFeldKoordinate() const
{
  CKoordinate feld;
  feld.setAlsAbsolutePixelKoordinateFlach(CIntvector2D(getPixelKoordinate()));
  return feld;
}

CKoordinate CMobil::getFeldKoordinateRelativZurMapKorregiert() const
{
  // Shifts the field by one column and one row.
  return getFeldKoordinate() + CKoordinate(-1, -1);
}

bool CMobil::istAufKoordinate(const CKoordinate & feld) const { return getAufenthaltsort().istAufFeldKoordinate(feld); }

CFloatVektor2D CMobil::getPixelPositionAufSchiene() const
{
  const CSchiene * schiene = hatWegeKante() ? getWegeKante().getSchiene() : nullptr;
  // Without a usable rail the position is that of the node, or a default vector for a mobile that
  // stands nowhere.
  if (schiene == nullptr || !schiene->hatSchienenTyp() || schiene->getLaenge() == 0)
    return hatAufenthaltsort() ? getPixelKoordinate() : CFloatVektor2D();
  const int laenge = schiene->getLaenge();
  int position = 1;
  if (existiertWegeSystem())
    position = getWegeSystem().getMobilQueue().woIstMobilEnthalten(*this);
  // Place 1 in the queue stands at the end of the rail, each further place one speed step behind.
  // With length 64 and speed 8, place 1 gives 63 and place 3 gives 47. Place 9 would give -1,
  // which the clamp lifts to 0; a place of 0 would give 71 and is cut to 63.
  const int n = laenge - (position - 1) * getEffektiveGeschwindigkeit() - 1;
  return schiene->PositionAufFeldNachLaenge(std::clamp(n, 0, laenge - 1));
}

// ---- edges ----

void CMobil::verlasseKante()
{
  if (!hatWegeKante())
    return;
  // The edge is told while the reference still leads to it. Removing the queue entry as well keeps
  // the mobile from being moved on for an edge it has left.
  getWegeKante().wirdVerlassenVonMobil(*this);
  if (existiertWegeSystem())
    getWegeSystem().getMobilQueue().entferne(*this);
  mWegeKante = static_cast<CWegeKante *>(nullptr);
}

void CMobil::geheAuf(CWegeKante & kante)
{
  // The old edge is left before the new one is set, also when both are the same, as in
  // warteWeiter.
  verlasseKante();
  // The place becomes the edge's target on entering, not on arriving. A mobile under way therefore
  // already names the node it is heading for, and wennAngekommen need not set it.
  mAufenthaltsort = &kante.getZiel();
  mWegeKante = &kante;
  kante.wirdBetretenVonMobil(*this);
  // Comes last, so that whoever handles the event sees place and edge already changed.
  if (existiertWegeSystem())
    getWegeSystem().loeseEreignisAusMobilWurdeGesetzt(*this, kante);
}

bool CMobil::istKanteOKZumDraufGehen(CWegeKante * kante) const
{
  if (kante == nullptr)
    return false;
  // From a car node the edge itself must be free as well as its crossing edges; elsewhere the
  // crossing edges alone decide, so several mobiles may share an edge.
  if (hatAufenthaltsort() && getTatsaechlichenAufenthaltsort().istKFZKnoten())
    return kante->istFrei() && kante->istQuerkantenFrei();
  return kante->istQuerkantenFrei();
}

// ---- waiting ----

void CMobil::wartenBeginnen()
{
  // The order matters: the origin node is stored first, then the wait edge is made at the current
  // node, and entering it changes the place. Without graph or place there is no wait edge, and the
  // mobile is just marked as waiting.
  mIstWartend = true;
  merkeUrpsruenglichenAufenthaltsort();
  if (CWegeKante * warteKante = newWarteKante())
    geheAuf(*warteKante);
}

CWegeKante * CMobil::newWarteKante()
{
  // Gives an earlier wait edge back first, so a mobile holds at most one.
  deleteWarteKante();
  if (mpWegeGraph == nullptr || !hatAufenthaltsort())
    return nullptr;
  mWarteKante = &mpWegeGraph->erstelleWarteKante(getTatsaechlichenAufenthaltsort());
  return mWarteKante.get();
}

void CMobil::deleteWarteKante()
{
  CWegeKante * warteKante = mWarteKante.get();
  if (warteKante == nullptr)
    return;
  // A mobile still standing on the wait edge must leave it before the edge goes back to the graph.
  // The own reference is cleared before that as well, and the local pointer serves for the return.
  if (mWegeKante.get() == warteKante)
    verlasseKante();
  mWarteKante = static_cast<CWegeKante *>(nullptr);
  if (mpWegeGraph != nullptr)
    mpWegeGraph->recycleWarteKante(*warteKante);
}

// Enters the same wait edge once more, which raises the placement event again and so starts
// another round.
void CMobil::warteWeiter()
{
  if (mWarteKante.get() != nullptr)
    geheAuf(*mWarteKante);
}

// Ends the state and restores the origin node, but keeps the wait edge; newWarteKante or the
// destructor gives it back.
void CMobil::wartenBeenden()
{
  mIstWartend = false;
  mIstWartendWeilWegNichtGefunden = false;
  geheAufUrspruenglichenAufenthaltsOrt();
}

void CMobil::wartenBeenden(CWegeKante * kante)
{
  // The mobile returns to its origin node before it enters the edge. With null it leaves the
  // waiting state without setting out.
  wartenBeenden();
  if (kante != nullptr)
    geheAuf(*kante);
}

void CMobil::wartenBeenden(CWegeKante & kante) { wartenBeenden(&kante); }

void CMobil::warteBisKanteFreiIst(CWegeKante & kante)
{
  mWartetAufKante = true;
  // Remembers the edge so that later arrivals can test it without a new search.
  mGewarteteKante = &kante;
  wartenBeginnen();
}

bool CMobil::istKanteWiederFrei() const
{
  // If the awaited edge was deleted meanwhile, the reference is null and the answer is false;
  // wennAngekommen then goes on with an ordinary search.
  return mWartetAufKante && mGewarteteKante.get() != nullptr && mGewarteteKante->istFrei();
}

void CMobil::setzeAufKanteAufDieGewartetWurde()
{
  mWartetAufKante = false;
  // Keeps the pointer, because the reference is cleared before the mobile enters the edge.
  CWegeKante * kante = mGewarteteKante.get();
  mGewarteteKante = static_cast<CWegeKante *>(nullptr);
  wartenBeenden(kante);
}

void CMobil::setzeAus(std::uint32_t schritte)
{
  if (existiertWegeSystem())
    getWegeSystem().setzeMobilAus(*this, schritte);
  // While this flag is set, wennAngekommen returns before it moves the mobile.
  mIstAusgesetzt = true;
}

void CMobil::macheWennGeradeProduziertWorden()
{
  // The first arrival after production just starts the waiting; a route is searched at the next
  // one at the earliest.
  mIstGeradeProduziertWorden = false;
  wartenBeginnen();
}

// ---- arrival ----

void CMobil::wennAngekommen()
{
  // Runs ahead of every early return, so barred targets expire for suspended and waiting mobiles
  // too.
  aktualisiereSchwarzeListe();
  if (mIstAusgesetzt)
    return;
  if (mIstGeradeProduziertWorden)
  {
    macheWennGeradeProduziertWorden();
    return;
  }
  if (mIstWartend)
  {
    // Having no target counts as being there, so a waiting mobile without one keeps circling here
    // and never searches.
    if (istAmZiel())
    {
      warteWeiter();
      return;
    }
    // The awaited edge comes before a new search. This test asks whether the edge is free and
    // leaves its crossing edges out.
    if (istKanteWiederFrei())
    {
      setzeAufKanteAufDieGewartetWurde();
      return;
    }
    CWegeKante * kante = sucheWeg();
    if (istKanteOKZumDraufGehen(kante))
      wartenBeenden(kante);
    else
    {
      // One who set out from waiting (a guest leaving a restaurant, a builder given a site) and
      // finds no route must say so as well, or his owner never learns it and he waits for ever.
      if (kante == nullptr)
        mIstWartendWeilWegNichtGefunden = true;
      warteWeiter();
    }
    return;
  }
  if (istAmZiel())
  {
    wartenBeginnen();
    return;
  }
  // A leftover origin node has to go before the mobile moves, or findeAufenthaltsort would keep
  // answering with it after the next edge is entered.
  if (befindetSichAufTemporaerenKnoten())
    geheAufUrspruenglichenAufenthaltsOrt();
  // Three outcomes: no edge means waiting with the not-found mark, a usable edge is entered at
  // once, and a blocked one is remembered and waited for.
  CWegeKante * kante = sucheWeg();
  if (kante == nullptr)
  {
    mIstWartendWeilWegNichtGefunden = true;
    wartenBeginnen();
  }
  else if (istKanteOKZumDraufGehen(kante))
    geheAuf(*kante);
  else
    warteBisKanteFreiIst(*kante);
}

// ---- teleports ----

void CMobil::teleportiereNach(CWegeKnoten & knoten)
{
  // For a waiting mobile the origin node is exchanged, along with the entry in the nodes' lists of
  // stationary mobiles; its wait edge stays as it is. Otherwise the place itself is set.
  if (befindetSichAufTemporaerenKnoten())
  {
    getUrspruenglicherAufenthaltsOrt()->entferneStationaeresMobil(*this);
    mUrspruenglicherAufenthaltsort = &knoten;
    knoten.fuegeZuStationaeresMobil(*this);
  }
  else
    mAufenthaltsort = &knoten;
  // With the new node as target the mobile counts as arrived, so it rests there instead of walking
  // back to its old target.
  setZiel(static_cast<const CWegeKnoten &>(knoten));
}

void CMobil::teleportiereNach(IGebaeude & gebaeude)
{
  if (CWegeKnoten * knoten = gebaeude.getZugangsKnotenFuerMobil(*this))
    teleportiereNach(*knoten);
  else
    CLog::fehler("Mobil " + mMobilID.getText() + ": das Gebaeude " + gebaeude.getName() + " hat keinen Zugang fuer es");
}

void CMobil::teleportiereNach(const CKoordinate & feld)
{
  if (mpWegeGraph == nullptr)
    return;
  // Takes the first listed node that confirms the field. Without one the mobile keeps place and
  // target, and nothing is logged.
  if (const std::list<CWegeKnoten *> * knoten = mpWegeGraph->getKnotenListeConst(feld))
    for (CWegeKnoten * k : *knoten)
      if (k->istAufFeldKoordinate(feld))
      {
        teleportiereNach(*k);
        return;
      }
}

void CMobil::teleportiereZumFlughafen()
{
  if (!existiertFlughafen())
  {
    CLog::fehler("Mobil " + mMobilID.getText() + " soll zum Flughafen, aber es gibt keinen");
    return;
  }
  teleportiereNach(getFlughafen());
}

CWegeKnoten * CMobil::getSicherenKnoten()
{
  if (!existiertFlughafen())
  {
    CLog::fehler("Mobil " + mMobilID.getText() + " kann nicht in Sicherheit gebracht werden: kein Flughafen");
    return nullptr;
  }
  IGebaeude & flughafen = getFlughafen();
  // A node beside the airport is preferred; its access node for this mobile is the fallback. Null
  // means that neither exists.
  CWegeKnoten * ziel = existiertSimulation() ? getKnotenVorGebaeude(flughafen) : nullptr;
  if (ziel == nullptr)
    ziel = flughafen.getZugangsKnotenFuerMobil(*this);
  if (ziel == nullptr)
    CLog::fehler("Mobil " + mMobilID.getText() + " kann nicht in Sicherheit gebracht werden: kein Knoten am Flughafen");
  return ziel;
}

void CMobil::teleportiereStationaeresMobilInSicherheit()
{
  // Leaves the queue first, so no planned arrival moves the mobile afterwards. If no safe node is
  // found, it stays out of the queue with place and target unchanged.
  if (existiertWegeSystem())
    getWegeSystem().getMobilQueue().entferne(*this);
  CWegeKnoten * ziel = getSicherenKnoten();
  if (ziel == nullptr)
    return;
  setZiel(static_cast<const CWegeKnoten &>(*ziel));
  // A stationary mobile's place is read through its origin node, so that one is moved; the method
  // for moving mobiles sets the place itself.
  setUrspruenglicherAufenthaltsOrt(ziel);
  aendereZustandZuWarten();
}

void CMobil::teleportiereBewegendesMobilInSicherheit()
{
  if (existiertWegeSystem())
    getWegeSystem().getMobilQueue().entferne(*this);
  // Out of the scheduler a stay it was sitting out (a guest in his hotel) never ends: without this
  // its arrival hook would return at once for good, and it would stand at the safe node for ever.
  mIstAusgesetzt = false;
  CWegeKnoten * ziel = getSicherenKnoten();
  if (ziel == nullptr)
    return;
  setAufenthaltsort(*ziel);
  setZiel(static_cast<const CWegeKnoten &>(*ziel));
  aendereZustandZuWarten();
}

// ---- targets and route ----

void CMobil::setZiel(const CKoordinate & feld)
{
  // The held route leads to the old target and must go with it, or sucheWeg would follow it
  // further.
  loescheWegeSuchLoesung();
  deleteZiel();
  mpZiel = std::make_unique<CWegeSuchKnoten>(feld);
}

void CMobil::setZiel(const CWegeKnoten & knoten)
{
  loescheWegeSuchLoesung();
  deleteZiel();
  mpZiel = std::make_unique<CWegeSuchKnoten>(knoten);
  // Marks the search node as a target, which the overload for a field does not do.
  mpZiel->setIstZielSuchKnoten(true);
}

void CMobil::setZiel(const IGebaeude & gebaeude)
{
  loescheWegeSuchLoesung();
  const std::string & zugangsArt = getZugangsArt();
  // The access for the mobile's own kind comes first, and having it ends the choice.
  if (gebaeude.hatZugang(zugangsArt))
  {
    if (const CWegeKnoten * knoten = gebaeude.getZugangsKnoten(zugangsArt))
      setZiel(*knoten);
    return;
  }
  const IUrlaubsWelt * welt = existiertSimulation() ? getUrlaubsWelt() : nullptr;
  // In safari and deep-sea worlds, buildings specific to a world may also be reached through their
  // car access. If this does not apply either, the old target stays and just its route is dropped.
  const bool autoWelt = welt != nullptr && (welt->getTyp() == UW_SafariWelt || welt->istTiefseeWelt());
  if (autoWelt && gebaeude.getGebaeudeTyp().istWeltenSpezifisch() && gebaeude.hatZugang("KfzZugang"))
    if (const CWegeKnoten * knoten = gebaeude.getZugangsKnoten("KfzZugang"))
      setZiel(*knoten);
}

bool CMobil::hatZiel() const { return mpZiel != nullptr && !mpZiel->istDegeneriert(); }

void CMobil::deleteZiel() { mpZiel.reset(); }

bool CMobil::istAmZiel() const
{
  // Without a target the mobile counts as arrived, which makes it wait instead of search. With a
  // target but no place it has not arrived.
  if (!hatZiel())
    return true;
  if (!hatAufenthaltsort())
    return false;
  return getStartKnotenFuerWegeSuche().IsGoal(*mpZiel);
}

CWegeSuchKnoten CMobil::getStartKnotenFuerWegeSuche() const { return CWegeSuchKnoten(getAufenthaltsort()); }

CWegeKante * CMobil::sucheWeg()
{
  if (!hatZiel())
    return nullptr;
  return sucheWeg(getZiel());
}

CWegeKante * CMobil::sucheWeg(CWegeSuchKnoten & ziel)
{
  // A barred target is refused before any search, so an unreachable one does not cost a full
  // search at every arrival.
  if (istZielAufSchwarzerListe(ziel))
    return nullptr;
  if (mHatWegeSuchLoesung)
  {
    // Waiting offers the same edge again; otherwise the route moves on by one edge.
    if (!mIstWartend)
      mpAStarSucher->getNaechstenLoesungsKnoten();
    const auto * schritt = mpAStarSucher->getAktuellerLoesungsKnoten();
    CWegeKante * kante = schritt != nullptr && schritt->mSuchKnoten.hatWegeKante() ? &schritt->mSuchKnoten.getWegeKante()
                                                                                 : nullptr;
    // The next edge of a held route may have been deleted or flooded since the search. Then the
    // route is dropped and a new one searched below from the current place.
    if (kante != nullptr && existiertKante(kante))
      return kante;
    loescheWegeSuchLoesung();
  }
  if (!hatAufenthaltsort())
    return nullptr;
  CWegeSuchKnoten start = getStartKnotenFuerWegeSuche();
  if (mpAStarSucher->DoSearch(start, ziel, this) != CWegeSystemAStarSucher::mcGefunden)
  {
    // The bar lasts mcSchwarzeListeVerweilDauer steps from now; until then sucheWeg returns null
    // for this target at once.
    setzeZielAufSchwarzeListe(ziel);
    return nullptr;
  }
  // The first node of a solution is the start, which no edge leads to. The second one carries the
  // edge to take first.
  mpAStarSucher->getLoesungsAnfang();
  CWegeSuchKnoten * schritt = mpAStarSucher->getNaechstenLoesungsKnoten();
  if (schritt != nullptr && schritt->hatWegeKante())
  {
    mHatWegeSuchLoesung = true;
    return &schritt->getWegeKante();
  }
  // Sets the flag just so that the next call frees the solution; with the flag off it would return
  // without doing so. This is the case of a solution without a first edge.
  mHatWegeSuchLoesung = true;
  loescheWegeSuchLoesung();
  return nullptr;
}

void CMobil::loescheWegeSuchLoesung()
{
  if (!mHatWegeSuchLoesung)
    return;
  mHatWegeSuchLoesung = false;
  if (mpAStarSucher->getZustand() == CWegeSystemAStarSucher::mcGefunden)
    mpAStarSucher->gibLoesungFrei();
}

bool CMobil::existiertKante(CWegeKante * kante) const
{
  // A route's edges are held by references that let go when their edge is deleted, so an edge
  // that is still here and not flooded lies in one of the graphs: only a flooded one needs the
  // look-up in the order of the graphs (a flooded guests' footpath no longer counts).
  if (kante == nullptr)
    return false;
  if (!kante->istGeflutet())
    return true;
  for (const char * zugangsArt : cMobilGraphReihenfolge)
    if (mobilKanteInListe(CWegeGraph::getWegeGraphDurchZugangsArt(zugangsArt), kante))
      return std::string(zugangsArt) != "UrlauberZugang";
  return false;
}

float CMobil::bestimmeWeglaenge(const IGebaeude & gebaeude)
{
  // The length is measured with the same searcher that holds the route, so a held route is lost
  // and the next sucheWeg starts afresh.
  loescheWegeSuchLoesung();
  const std::string & zugangsArt = getZugangsArt();
  const CWegeKnoten * zugang = gebaeude.hatZugang(zugangsArt) ? gebaeude.getZugangsKnoten(zugangsArt) : nullptr;
  if (zugang == nullptr || !hatAufenthaltsort())
    return -1.0f;
  CWegeSuchKnoten start = getStartKnotenFuerWegeSuche();
  CWegeSuchKnoten ziel(*zugang);
  ziel.setIstZielSuchKnoten(true);
  if (mpAStarSucher->DoSearch(start, ziel, this) != CWegeSystemAStarSucher::mcGefunden)
    return -1.0f;
  const auto * zielKnoten = mpAStarSucher->getZielKnoten();
  // Takes the cost up to the node before the target, so the last edge is not counted: edges of 30,
  // 50 and then any access cost give 80. A target without predecessor gives 0, while -1 stands for
  // no access, no place or no way.
  const float laenge =
    zielKnoten != nullptr && zielKnoten->mpVorgaenger != nullptr ? zielKnoten->mpVorgaenger->g : 0.0f;
  mpAStarSucher->gibLoesungFrei();
  return laenge;
}

bool CMobil::kannEinenErreichen(const std::vector<const CWegeKnoten *> & ziele) const
{
  return hatAufenthaltsort() && erreichtEinen(getAufenthaltsort(), ziele, false, getKantenRegel());
}

bool CMobil::kannEinenOhneFlutErreichen(const std::vector<const CWegeKnoten *> & ziele) const
{
  if (!hatAufenthaltsort())
    return false;
  // Changes a copy of the mobile's rule, so flooded edges are open for this question alone.
  SKantenRegel ohneFlut = getKantenRegel();
  ohneFlut.mFlutSperrt = false;
  return erreichtEinen(getAufenthaltsort(), ziele, false, ohneFlut);
}

bool CMobil::kannGebaeudeErreichen(const CWegeKnoten & start, const CWegeKnoten & zugang) const
{
  // Passing true lets the last edge into the building count even where the cost rule bars it.
  return erreichtEinen(start, {&zugang}, true, getKantenRegel());
}

// Walks the graph from the start over every edge that the rule does not bar and stops at the first
// wanted node. It leaves the searcher and any held route untouched. An empty target list gives
// false; a start that is itself wanted gives true.
bool CMobil::erreichtEinen(const CWegeKnoten & start, const std::vector<const CWegeKnoten *> & ziele,
                           bool zugangOffen, const SKantenRegel & regel) const
{
  if (ziele.empty())
    return false;
  // The answer does not depend on the order of the walk, so the sets may be hashed by address.
  const std::unordered_set<const CWegeKnoten *> gesucht(ziele.begin(), ziele.end());
  std::unordered_set<const CWegeKnoten *> gesehen{&start};
  std::vector<const CWegeKnoten *> offen{&start};
  while (!offen.empty())
  {
    const CWegeKnoten * knoten = offen.back();
    offen.pop_back();
    if (gesucht.count(knoten) != 0)
      return true;
    for (const CWegeKante * kante : knoten->getWegfuehrendeVerbindungen())
    {
      const CWegeKnoten * ziel = &kante->getZiel();
      // An access edge costs -1 unless the rule's target is that building, so this step takes it
      // without asking the price. Flooding still bars it, except for mobiles that are immune.
      if (zugangOffen && gesucht.count(ziel) != 0 && (!kante->istGeflutet() || istMobilImunGegenFluten()))
        return true;
      // The cost is tested before the node is marked, so a barred edge does not close off a node
      // that another edge can reach. The insert succeeds once per node, which ends the walk on
      // cycles.
      if (getKostenFuerWegeKante(*kante, regel) >= 0.0f && gesehen.insert(ziel).second)
        offen.push_back(ziel);
    }
  }
  return false;
}

CWegeKnoten * CMobil::getKnotenVorGebaeude(const IGebaeude & gebaeude)
{
  const CAussehen * aussehen = nullptr;
  return getKnotenVorGebaeude(gebaeude, &aussehen);
}

CWegeKnoten * CMobil::getKnotenVorGebaeude(const IGebaeude & gebaeude, const CAussehen ** aussehen)
{
  if (!existiertWegeSystem() || getMap() == nullptr)
    return nullptr;
  const CBauFlaeche flaeche(getMap(), gebaeude);
  // Walks the fields bordering the building and returns the first node of the first field that has
  // any in the given graph.
  const auto sucheIn = [&](IWegeGraph & graph) -> CWegeKnoten * {
    CBauFlaecheNachbarIterator nachbar(getMap(), flaeche);
    for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
      if (const std::list<CWegeKnoten *> * knoten = graph.getKnotenListeConst(nachbar.getKoordinate()))
        if (!knoten->empty())
          return knoten->front();
    return nullptr;
  };
  // The employees' graph is asked before the car graph, and the graph that answers decides the
  // look: the type's own or the car look. When neither has a node, the caller's look pointer is
  // left alone.
  if (CWegeKnoten * knoten = sucheIn(getWegeSystem().getWegeGraphAngestellte()))
  {
    *aussehen = &mpMobilTyp->getAussehen();
    return knoten;
  }
  if (CWegeKnoten * knoten = sucheIn(getWegeSystem().getWegeGraphKFZ()))
  {
    *aussehen = &getKfzAussehen();
    return knoten;
  }
  return nullptr;
}

// ---- black list ----

std::uint32_t CMobil::getJetzt() const { return existiertSimulation() ? getZeitInSchritten() : 0; }

void CMobil::setzeZielAufSchwarzeListe(const CWegeSuchKnoten & ziel)
{
  mpSchwarzeListe->setzeZielAufSchwarzeListe(ziel, getJetzt() + mcSchwarzeListeVerweilDauer);
}

bool CMobil::istZielAufSchwarzerListe(const CWegeSuchKnoten & ziel) const
{
  return mpSchwarzeListe->istZielAufSchwarzerListe(ziel);
}

void CMobil::aktualisiereSchwarzeListe() { mpSchwarzeListe->aktualisiere(getJetzt()); }

// ---- edge costs ----

float CMobil::getKostenFuerWegeKante(const CWegeKante & kante, const SKantenRegel & regel)
{
  const CSchiene * schiene = kante.getSchiene();
  static const std::string keinName;
  const CSchienenTyp * schienenTyp =
    schiene != nullptr && schiene->hatSchienenTyp() ? &schiene->getSchienenTyp() : nullptr;
  float tabellenKosten = schienenTyp != nullptr ? regel.mTyp.getKostenFuerSchienenTyp(*schienenTyp)
                                                : regel.mTyp.getKostenFuerSchienenTyp(keinName);
  // A table entry of 0 means that no cost of its own is set, and the edge's length takes its
  // place: a length of 64 costs 64.
  if (tabellenKosten == 0.0f)
    tabellenKosten = static_cast<float>(kante.getLaenge());

  // A negative cost bars the edge. Immunity is asked of the mobile when the rule names one,
  // otherwise of the rule's own flag.
  if (regel.mFlutSperrt && kante.istGeflutet() &&
      !(regel.mpMobil != nullptr ? regel.mpMobil->istMobilImunGegenFluten() : regel.mImunGegenFluten))
    return -1.0f;
  // Doubles the cost, so 64 becomes 128, and skips the building rules below.
  if (schienenTyp != nullptr && schienenTyp->istFName())
    return 2.0f * tabellenKosten;
  return getKostenFuerGebaeudeKante(
    kante, schienenTyp != nullptr ? schienenTyp->getGebaeudeKante() : CSchienenTyp::EGebaeudeKante::Keine,
    tabellenKosten, regel);
}

float CMobil::getKostenFuerGebaeudeKante(const CWegeKante & kante, CSchienenTyp::EGebaeudeKante art,
                                         float tabellenKosten, const SKantenRegel & regel)
{
  constexpr float cDurchgang = 120.0f;
  if (art == CSchienenTyp::EGebaeudeKante::Ausgang && kante.getQuelle().hatGebaeude())
  {
    const IGebaeude & gebaeude = *kante.getQuelle().getGebaeude();
    const CMobil * mobil = regel.mpMobil;
    // A waiting mobile stands on its wait edge's node, so its place is asked through
    // getAufenthaltsort, which gives the node where waiting began.
    const CWegeKnoten * eigenerKnoten =
      mobil == nullptr ? regel.mpEigenerKnoten
                       : (mobil->mIstWartend ? &mobil->getAufenthaltsort() : mobil->mAufenthaltsort.get());
    // An exit is open to whoever stands in that building. Other exits are barred below, except
    // those of guest information buildings, so routes do not lead through foreign buildings.
    if (eigenerKnoten != nullptr && eigenerKnoten->hatGebaeude() && *eigenerKnoten->getGebaeude() == gebaeude)
      return cDurchgang;
    if (gebaeude.getGebaeudeTyp().istFeriantenInformation())
      return cDurchgang;
    return -1.0f;
  }
  if (art == CSchienenTyp::EGebaeudeKante::Zugang)
  {
    // An access edge always ends at a building's node; one without is no way into anything.
    if (!kante.getZiel().hatGebaeude())
      return -1.0f;
    const IGebaeude & gebaeude = *kante.getZiel().getGebaeude();
    if (gebaeude.getGebaeudeTyp().istFeriantenInformation())
      return cDurchgang;
    // Entering the target building is free. Any other building is barred unless it is a guest
    // information, which may be crossed for the fixed cost of 120.
    if (regel.mpZiel != nullptr && regel.mpZiel->hatGebaeude() && regel.mpZiel->getGebaeude() == gebaeude)
      return 0.0f;
    return -1.0f;
  }
  return tabellenKosten;
}

// ---- text form ----

void CMobil::schreibe(std::ostream & aus) const
{
  // The order of the fields must match lese, which reads them by position. Missing type, factory
  // or graph are written as placeholder words to keep that order.
  aus << mMobilID.getText() << ' ';
  if (mpMobilTyp != nullptr)
    aus << mpMobilTyp;
  else
    aus << "KeinTyp ";
  speicher(aus, mIstAusgesetzt);
  speicher(aus, mIstRecycleWillig);
  aus << mWegeKante << ' ';
  aus << mAufenthaltsort << ' ';
  // Saves always name a factory; a placeholder keeps the fields behind it in step.
  if (mpMobilFabrik != nullptr)
    aus << mpMobilFabrik;
  else
    aus << "KeineFabrik ";
  speicher(aus, mWartetAufKante);
  speicher(aus, mIstGeradeProduziertWorden);
  // "K": waiting because no way was found. Whoever sent him learns it on his next step, so a loaded
  // game must still know it.
  if (mIstWartend && mIstWartendWeilWegNichtGefunden)
    aus << "K ";
  else
    speicher(aus, mIstWartend);
  aus << mGewarteteKante << mWarteKante << mUrspruenglicherAufenthaltsort;
  aus << mpZiel.get();
  aus << (mpWegeGraph != nullptr ? mpWegeGraph->getZugangsArt() : std::string("KeinGraph")) << ' ';
}

void CMobil::lese(std::istream & ein)
{
  // The register is keyed by the ID, which changes below. A registered object is therefore taken
  // out under the old ID and entered again under the new one at the end; the stream constructor
  // does its own entry.
  const bool warEingetragen = alleMobile().finde(mMobilID.getText()) == this;
  if (warEingetragen)
    alleMobile().deregistriere(mMobilID.getText(), this);
  // The identity read raises the counter, so objects made after a load never reuse it.
  mMobilID = CMobilID(ein);
  const CMobilTyp * typ = nullptr;
  ein >> typ;
  mpMobilTyp = typ;
  lade(ein, mIstAusgesetzt);
  lade(ein, mIstRecycleWillig);
  using EArt = CSpielstandVerweise::EArt;
  // The graph the references must be of comes last: they are held to it once it is read.
  const auto merke = [&](EArt art, const auto & referenz, std::int64_t stelle) {
    CSpielstandVerweise::merke(art, referenz.getID(), stelle, *this);
  };
  // The position is taken before each reference is read, so that it belongs to the start of that
  // reference.
  std::int64_t stelle = CSpielstandVerweise::stelle(ein);
  ein >> mWegeKante;
  merke(EArt::MobilKante, mWegeKante, stelle);
  stelle = CSpielstandVerweise::stelle(ein);
  ein >> mAufenthaltsort;
  merke(EArt::MobilAufenthaltsort, mAufenthaltsort, stelle);
  ein >> mpMobilFabrik;
  lade(ein, mWartetAufKante);
  lade(ein, mIstGeradeProduziertWorden);
  char wartend = 0;
  if (ein >> wartend)
  {
    // "J", "1" and "K" all mean waiting, and "K" adds that no way was found. Any other character
    // means not waiting.
    mIstWartend = wartend == 'J' || wartend == '1' || wartend == 'K';
    mIstWartendWeilWegNichtGefunden = wartend == 'K';
  }
  stelle = CSpielstandVerweise::stelle(ein);
  ein >> mGewarteteKante;
  merke(EArt::MobilGewarteteKante, mGewarteteKante, stelle);
  stelle = CSpielstandVerweise::stelle(ein);
  ein >> mWarteKante;
  merke(EArt::MobilWarteKante, mWarteKante, stelle);
  stelle = CSpielstandVerweise::stelle(ein);
  ein >> mUrspruenglicherAufenthaltsort;
  merke(EArt::MobilUrspruenglicherAufenthaltsort, mUrspruenglicherAufenthaltsort, stelle);
  CWegeSuchKnoten * ziel = nullptr;
  ein >> ziel;
  // Takes ownership of the target just read and frees the previous one; null leaves the mobile
  // without a target.
  mpZiel.reset(ziel);
  std::string zugangsArt;
  ein >> zugangsArt;
  mpWegeGraph = CWegeGraph::getWegeGraphDurchZugangsArt(zugangsArt);
  // With the save check active an unknown access kind fails the stream. Otherwise the graph stays
  // null, and entferneMobileMitOffenenVerweisen later removes the mobile for it.
  if (ein && mpWegeGraph == nullptr && CSpielstandPruefung::istAktiv())
    CSpielstandPruefung::fehler(ein, "Mobil " + mMobilID.getText() + ": die Zugangsart \"" + zugangsArt +
                                       "\" gibt es nicht");
  // Routes are not saved; the next sucheWeg searches again from the loaded place.
  mHatWegeSuchLoesung = false;
  if (typ == nullptr && ein)
    CLog::fehler("Mobil " + mMobilID.getText() + ": Typ unbekannt");
  if (warEingetragen)
    meldeAn();
}

std::ostream & operator<<(std::ostream & aus, const CMobil & mobil)
{
  mobil.schreibe(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CMobil & mobil)
{
  mobil.lese(ein);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CMobil * mobil)
{
  if (mobil == nullptr)
    return aus << "#0 ";
  return aus << mobil->getMobilID().getText() << ' ';
}

std::istream & operator>>(std::istream & ein, const CMobil *& mobil)
{
  mobil = nullptr;
  return CSpielstandVerweise::lese(ein, CSpielstandVerweise::EArt::Mobil, mobil);
}

void schreibeMobilListe(std::ostream & aus, const std::list<CMobil *> & mobile)
{
  aus << '{';
  // The pointer operator already ends with a blank, so two blanks separate the entries; formatted
  // reading skips them.
  for (const CMobil * mobil : mobile)
    aus << mobil << ' ';
  aus << '}' << '\n';
}

void leseMobilListe(std::istream & ein, std::vector<CMobil *> & mobile)
{
  mobile.clear();
  leseKlammerListe(ein, [&]() {
    const CMobil * mobil = nullptr;
    if (!(ein >> mobil))
      return false;
    // Null entries are dropped, so the list can come out shorter than the saved one.
    if (mobil != nullptr)
      mobile.push_back(const_cast<CMobil *>(mobil));
    return true;
  });
}

void leseMobilListe(std::istream & ein, std::list<CMobil *> & mobile)
{
  std::vector<CMobil *> gelesen;
  leseMobilListe(ein, gelesen);
  // Replaces the whole content, also with an empty list when nothing could be read.
  mobile.assign(gelesen.begin(), gelesen.end());
}
