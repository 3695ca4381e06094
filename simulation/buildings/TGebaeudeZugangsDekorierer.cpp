/*
 * Ties a building to one path network: it puts an entry node into the network's graph, joins it by
 * edges in both directions to the path nodes at the building, and keeps those edges in step with
 * the paths. setKoordinaten starts this and needs its order: ring, fields behind it, node, joins,
 * subscriptions. From then on events drive it: reported changes are cut down to the ring,
 * translated into the fields to join, and handed to verbindeMitKnotenAufFeldern or
 * entferneVerbindungenAufFeldern. Both share mVerbindungsKanten, which remembers the edges by
 * field so that a demolition finds them again. Saving and loading carry this state in one fixed
 * order of blocks.
 */
#include "simulation/buildings/TGebaeudeZugangsDekorierer.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/KFeld.h"
#include "foundation/KlammerListe.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/paths/CBewegteMobileListe.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeSystem.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <vector>

namespace
{
// Whether pedestrians walk into the buildings: then the nodes on the building's own fields are
// joined, not those beside it.
bool zugangLaeuftInDieHaeuser() { return istGlobalesFlagGesetzt("FussgaengerLaufenInDieHaeuser"); }
} // namespace

// The general template has no body for this function, so a further graph class needs a
// specialisation of its own, declared in the header before the first use.
template <>
CWegeGraphFusswegeAngestellte & TGebaeudeZugangsDekorierer<CWegeGraphFusswegeAngestellte>::holeWegeGraph()
{
  return getWegeSystem().getWegeGraphAngestellte();
}

template <>
CWegeGraphFahrbahnen & TGebaeudeZugangsDekorierer<CWegeGraphFahrbahnen>::holeWegeGraph()
{
  return getWegeSystem().getWegeGraphKFZ();
}

template <>
CWegeGraphFusswegeUrlauber & TGebaeudeZugangsDekorierer<CWegeGraphFusswegeUrlauber>::holeWegeGraph()
{
  return getWegeSystem().getWegeGraphUrlauber();
}

// Nothing is built here: ring, node, edges and subscriptions wait for setKoordinaten, because they
// need a position and a path system.
template <class TGraph>
TGebaeudeZugangsDekorierer<TGraph>::TGebaeudeZugangsDekorierer(const std::string & addOnName,
                                                               const std::string & zugangsSchienenTyp,
                                                               const std::string & ausgangsSchienenTyp)
  : AGebaeudeDekorierer(addOnName)
{
  setZugangsSchienenTyp(zugangsSchienenTyp);
  setAusgangsSchienenTyp(ausgangsSchienenTyp);
}

// Ring, edges and subscriptions are left out and start empty in the copy. The reference to the
// entry node is taken over, and setKoordinaten builds a node, joins it and subscribes only while
// that reference is empty.
template <class TGraph>
TGebaeudeZugangsDekorierer<TGraph>::TGebaeudeZugangsDekorierer(const TGebaeudeZugangsDekorierer & anderer)
  : AGebaeudeDekorierer(anderer), mZugangsKnoten(anderer.mZugangsKnoten),
    mZugangsSchienenTyp(anderer.mZugangsSchienenTyp), mAusgangsSchienenTyp(anderer.mAusgangsSchienenTyp)
{
}

template <class TGraph>
TGebaeudeZugangsDekorierer<TGraph>::~TGebaeudeZugangsDekorierer()
{
  // A bound node lives in a graph that still exists: a graph that goes deletes its nodes, and that
  // unbinds this reference, as does a game's teardown before anything goes. So only a building
  // demolished in a running game takes its node away, through the graph that owns it.
  if (CWegeKnoten * knoten = mZugangsKnoten.get())
  {
    // The reference is let go first; the local pointer keeps the node reachable for the graph,
    // which does the removal.
    mZugangsKnoten = nullptr;
    holeWegeGraph().entferne(*knoten);
  }
  // The events hold plain pointers to handlers this object owns, so they have to be signed off
  // before the members are destroyed.
  abmeldenVonEreignissen();
}

template <class TGraph>
CWegeKnoten * TGebaeudeZugangsDekorierer<TGraph>::getZugangsKnoten(const std::string & zugangsName) const
{
  if (zugangsName == getAddOnName())
    return mZugangsKnoten.get();
  return AGebaeudeDekorierer::getZugangsKnoten(zugangsName);
}

template <class TGraph>
bool TGebaeudeZugangsDekorierer<TGraph>::hatZugang(const std::string & zugangsName) const
{
  if (zugangsName == getAddOnName())
    return mZugangsKnoten.get() != nullptr && mZugangsKnoten->getAnzahlWegfuehrendeVerbindungen() != 0;
  return AGebaeudeDekorierer::hatZugang(zugangsName);
}

// Every step is guarded by what already exists, so a second call moves the building but keeps the
// ring, the node and its edges as they were first built or loaded.
template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::setKoordinaten(const CKoordinate & koordinate)
{
  AGebaeudeDekorierer::setKoordinaten(koordinate);
  if (!existiertWegeSystem() || !existiertSimulation())
    return;
  if (mRandFelder.empty())
    erstelleRandFelder();
  // Has to follow the ring, which erstelleGebaeudeFelder walks to find the field behind each
  // border field. After a load this list is still empty, since it is not saved, and is made up for
  // here.
  if (zugangLaeuftInDieHaeuser() && mGebaeudeFelder.empty())
    erstelleGebaeudeFelder();
  if (mZugangsKnoten.istLeer())
  {
    erstelleZugangsKnoten();
    verbindeZugangsKnoten();
    anmeldenAnEreignisse();
  }
}

// One step along the NO extent is (+1, -1), one along the SO extent is (+1, +1). With the building
// at (10, 10), NO 2 and SO 3, the four loops give (9,9) (10,8), then (9,11) (10,12) (11,13), then
// (12,8) (13,9) (14,10), then (13,13) (14,12): 2 * (2 + 3) = 10 fields. The fields that touch the
// building only at its tips are not among them.
template <class TGraph>
std::vector<CKoordinate> TGebaeudeZugangsDekorierer<TGraph>::getRandKoordinaten() const
{
  const int x = getKoordinate().getSpalte(), y = getKoordinate().getZeile();
  const int no = getAusdehnungNO(), so = getAusdehnungSO();
  std::vector<CKoordinate> ring;
  for (int i = 0; i < no; ++i)
    ring.emplace_back(x - 1 + i, y - 1 - i);
  for (int j = 0; j < so; ++j)
    ring.emplace_back(x - 1 + j, y + 1 + j);
  for (int k = 0; k < so; ++k)
    ring.emplace_back(x + no + k, y - no + k);
  for (int k = 0; k < no; ++k)
    ring.emplace_back(x + so + k, y + so - k);
  return ring;
}

template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::erstelleRandFelder()
{
  for (const CKoordinate & feld : getRandKoordinaten())
    mRandFelder.emplace_back(getMap(), feld);
}

// Tells the side from sums and differences: column plus row stays the same along an NO step,
// column minus row along an SO step. For a building at (10, 10) with SO 3, the ring field (9, 9)
// has the sum 18 = 20 - 2, (13, 13) has 26 = 20 + 6, and (9, 11) has the difference -2. The last
// return is reached by elimination, so the answer means something only for fields of the ring.
template <class TGraph>
CHimmelsRichtung TGebaeudeZugangsDekorierer<TGraph>::getRichtungZumGebaeude(const CMapIterator & feld) const
{
  const int x = getKoordinate().getSpalte(), y = getKoordinate().getZeile();
  const int rx = feld.getKoordinate().getSpalte(), ry = feld.getKoordinate().getZeile();
  if (rx + ry == x + y - 2)
    return CHimmelsRichtung(3);
  if (rx + ry == x + y + 2 * getAusdehnungSO())
    return CHimmelsRichtung(7);
  if (rx - ry == x - y - 2)
    return CHimmelsRichtung(5);
  return CHimmelsRichtung(1);
}

template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::erstelleGebaeudeFelder()
{
  mGebaeudeFelder.clear();
  const CBauFlaeche flaeche(getMap(), *this);
  CBauFlaechenIterator it = flaeche.getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    mGebaeudeFelder.emplace_back(getMap(), it.getKoordinate());
  // Several border fields may lead to the same building field: for a building of one field, all
  // four do.
  for (const CMapIterator & rand : mRandFelder)
  {
    CMapIterator dahinter(rand);
    dahinter.Bewegung(getRichtungZumGebaeude(rand));
    mRandFeldZuGebaeudeFeld.insert_or_assign(rand.getKoordinate(), dahinter);
  }
}

template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::erstelleZugangsKnoten()
{
  const CMapIterator anker(getMap(), getKoordinate());
  // The offset from the anchor field grows with the SO extent alone: an extent of 2 moves the node
  // by twice mcFeldMitte.
  const CFloatVektor2D position =
    anker.getAbsolutePixelPosition() + KFeld::mcFeldMitte * static_cast<float>(getAusdehnungSO());
  CWegeKnoten & knoten = getWegeGraph().erstelleKnoten(position);
  knoten.setGebaeude(&getKompositum());
  // Demolishing the last path beside the building leaves the node without edges, and the sweep for
  // orphaned nodes must not take it then: mZugangsKnoten still needs it for the next path built.
  knoten.setIstNiemalsVerwaist(true);
  mZugangsKnoten = &knoten;
}

// Keeps the entrance from being joined to nodes that lie on another building's field. A position
// without a map element counts as free; the casts have both sides compared as IGebaeude.
template <class TGraph>
bool TGebaeudeZugangsDekorierer<TGraph>::istEigenesOderFreiesFeld(const CMapIterator & feld) const
{
  const CFeld * element = feld.getElement();
  if (element == nullptr || element->hatKeinGebaeude())
    return true;
  return static_cast<const IGebaeude &>(element->getGebaeude()) == static_cast<const IGebaeude &>(*this);
}

// Joins the entry node to the nodes found on the given fields. It may be called again for the same
// fields: each direction is tested on its own, so just the missing edge is made and an existing
// one is not doubled.
template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::verbindeMitKnotenAufFeldern(const TFeldListe & felder)
{
  CWegeKnoten * eingang = mZugangsKnoten.get();
  if (eingang == nullptr)
    return;
  TGraph & graph = getWegeGraph();
  // Keyed by field, so a field named twice in the list is handled once. The node lists are copied,
  // so that the loop creating edges does not walk the graph's own containers.
  std::map<CMapIterator, std::vector<CWegeKnoten *>> knotenJeFeld;
  for (const CMapIterator & feld : felder)
  {
    if (!istEigenesOderFreiesFeld(feld))
      continue;
    const auto * knoten = graph.getKnotenListeConst(feld.getKoordinate());
    if (knoten != nullptr && !knoten->empty())
      knotenJeFeld.emplace(feld, std::vector<CWegeKnoten *>(knoten->begin(), knoten->end()));
  }
  if (knotenJeFeld.empty())
    return;

  // The rail types are looked up only now that there is a node to join; a building with no path
  // beside it gets by without them.
  CSchienenFabrik & fabrik = ASchienenFabrikKlient::getSchienenFabrik();
  const CSchienenTyp * zugangsTyp = fabrik.getPrototyp(mZugangsSchienenTyp);
  const CSchienenTyp * ausgangsTyp = fabrik.getPrototyp(mAusgangsSchienenTyp);
  // If either type is missing, neither direction is made, so that no node ends up with a way in
  // but none out.
  if (zugangsTyp == nullptr || ausgangsTyp == nullptr)
  {
    CLog::fehler("Gebaeudezugang " + getAddOnName() + ": die Schienentypen \"" + mZugangsSchienenTyp + "\" und \""
                 + mAusgangsSchienenTyp + "\" fehlen" + (fabrik.getQuelle().empty() ? "" : " in " + fabrik.getQuelle()) +
                 ", das Gebaeude bleibt unverbunden");
    return;
  }
  for (const auto & [feld, knotenListe] : knotenJeFeld)
  {
    // Edges the path network took away when it laid the field anew are not kept by name: the
    // field is joined afresh below.
    if (auto eintrag = mVerbindungsKanten.find(feld); eintrag != mVerbindungsKanten.end())
      std::erase_if(eintrag->second, [](const CKantenReferenz & kante) { return kante.get() == nullptr; });
    for (CWegeKnoten * knoten : knotenListe)
    {
      // The entry node is itself a node of this graph and can turn up in the list when the
      // building's own fields are searched; it must not get an edge to itself.
      if (knoten == eingang)
        continue;
      if (!knoten->existiertWegfuehrendeVerbindung(*eingang, *zugangsTyp))
      {
        CWegeKante & kante = graph.erstelleKante(*knoten, *eingang, fabrik.produziere(*zugangsTyp, feld));
        // An empty reference is put into the list first and bound there, so the edge is tied to
        // the element that stays in the map.
        mVerbindungsKanten[feld].emplace_back() = &kante;
      }
      if (!eingang->existiertWegfuehrendeVerbindung(*knoten, *ausgangsTyp))
      {
        CWegeKante & kante = graph.erstelleKante(*eingang, *knoten, fabrik.produziere(*ausgangsTyp, feld));
        mVerbindungsKanten[feld].emplace_back() = &kante;
      }
    }
  }
}

template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::verbindeZugangsKnoten()
{
  verbindeMitKnotenAufFeldern(zugangLaeuftInDieHaeuser() ? mGebaeudeFelder : mRandFelder);
}

// Called after the first placing and again from loading; each handler is made only if it is not
// there yet, so no event is subscribed twice.
template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::anmeldenAnEreignisse()
{
  if (!existiertSimulation())
    return;
  ISimulationIntern & simulation = getSimulation();
  if (!mpVerbindungMapVeraenderung)
  {
    mpVerbindungMapVeraenderung =
      std::make_unique<TFelderBehandler>(this, &TGebaeudeZugangsDekorierer::wennMapVeraenderung);
    simulation.anmeldenAnEreignisStrasseGebaut(mpVerbindungMapVeraenderung.get());
  }
  if (!mpVerbindungWegeAbgerissen)
  {
    mpVerbindungWegeAbgerissen =
      std::make_unique<TFelderBehandler>(this, &TGebaeudeZugangsDekorierer::wennWegeAbgerissen);
    simulation.anmeldenAnEreignisStrasseAbgerissen(mpVerbindungWegeAbgerissen.get());
  }
  // Without a world, or in any other world type, the lock handler stays null, and that is also
  // what abmeldenVonEreignissen goes by.
  const IUrlaubsWelt * welt = ASimulationsParameterKlient::getUrlaubsWelt();
  if (!mpVerbindungSchleuseErstellt && welt != nullptr && welt->getTyp() == UW_TiefseeWelt)
  {
    mpVerbindungSchleuseErstellt =
      std::make_unique<TSchleusenBehandler>(this, &TGebaeudeZugangsDekorierer::wennSchleuseErstellt);
    CSchleuse::anmeldenAnEreignisSchleuseErstellt(mpVerbindungSchleuseErstellt.get());
  }
}

// Each handler is signed off before it is freed, since the event would otherwise keep a pointer to
// a deleted object. With no simulation left there is nothing to sign off from, and the two path
// handlers are just freed.
template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::abmeldenVonEreignissen()
{
  if (existiertSimulation())
  {
    if (mpVerbindungMapVeraenderung)
      getSimulation().abmeldenVonEreignisStrasseGebaut(mpVerbindungMapVeraenderung.get());
    if (mpVerbindungWegeAbgerissen)
      getSimulation().abmeldenVonEreignisStrasseAbgerissen(mpVerbindungWegeAbgerissen.get());
  }
  mpVerbindungMapVeraenderung.reset();
  mpVerbindungWegeAbgerissen.reset();
  // Stands outside the test for a simulation because this event belongs to CSchleuse itself and is
  // reached without one.
  if (mpVerbindungSchleuseErstellt)
  {
    CSchleuse::abmeldenVonEreignisSchleuseErstellt(mpVerbindungSchleuseErstellt.get());
    mpVerbindungSchleuseErstellt.reset();
  }
}

// The ring is the outer loop, and the break ends the search at the first match, so a border field
// named by several changes comes back once.
template <class TGraph>
typename TGebaeudeZugangsDekorierer<TGraph>::TFeldListe
TGebaeudeZugangsDekorierer<TGraph>::getGeaenderteRandFelder(const TMapVeraenderungen & veraenderungen) const
{
  TFeldListe geaendert;
  for (const CMapIterator & rand : mRandFelder)
    for (const CMapVeraenderung & veraenderung : veraenderungen)
      if (veraenderung.mIterator.getKoordinate() == rand.getKoordinate())
      {
        geaendert.push_back(rand);
        break;
      }
  return geaendert;
}

template <class TGraph>
typename TGebaeudeZugangsDekorierer<TGraph>::TFeldListe
TGebaeudeZugangsDekorierer<TGraph>::getZuVerbindendeFelder(const TFeldListe & randFelder) const
{
  if (!zugangLaeuftInDieHaeuser())
    return randFelder;
  // May name a building field twice when two border fields share it. Joining collapses the doubles
  // by field, and removing finds no edges left the second time.
  TFeldListe dahinter;
  for (const CMapIterator & rand : randFelder)
  {
    auto eintrag = mRandFeldZuGebaeudeFeld.find(rand.getKoordinate());
    if (eintrag != mRandFeldZuGebaeudeFeld.end())
      dahinter.push_back(eintrag->second);
  }
  return dahinter;
}

// Reacts to building anywhere on the map, so it first narrows the changes to the ring and does
// nothing when none of them touches it.
template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::wennMapVeraenderung(const TMapVeraenderungen & veraenderungen)
{
  const TFeldListe geaendert = getGeaenderteRandFelder(veraenderungen);
  if (!geaendert.empty())
    verbindeMitKnotenAufFeldern(getZuVerbindendeFelder(geaendert));
}

template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::wennWegeAbgerissen(const TMapVeraenderungen & veraenderungen)
{
  const TFeldListe geaendert = getGeaenderteRandFelder(veraenderungen);
  if (!geaendert.empty())
    entferneVerbindungenAufFeldern(getZuVerbindendeFelder(geaendert));
}

// Works in a fixed order: lift the moving objects off the fields, delete the edges, drop the nodes
// left orphaned, put the objects back. The objects come first because they must not stand or move
// on an edge being deleted.
template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::entferneVerbindungenAufFeldern(const TFeldListe & felder)
{
  TGraph & graph = getWegeGraph();
  IWegeGraph::TStehendeMobile stehende;
  CBewegteMobileListe bewegte;
  for (const CMapIterator & feld : felder)
  {
    graph.nimmStationaereMobileMitFeinKoordinateAufFeldHoch(feld.getKoordinate(), stehende);
    graph.nimmBewegendeMobileAufFeldHoch(feld.getKoordinate(), bewegte);
    auto eintrag = mVerbindungsKanten.find(feld);
    if (eintrag != mVerbindungsKanten.end())
    {
      // The graph may have removed an edge by itself, which leaves an empty reference here; those
      // are skipped and go with the list.
      for (const CKantenReferenz & kante : eintrag->second)
        if (kante.get() != nullptr)
          graph.entferne(*kante.get());
      mVerbindungsKanten.erase(eintrag);
    }
    // Must come after the edges are gone, since a node still joined to the entrance is not yet
    // orphaned.
    graph.entferneVerwaisteKnoten(feld);
  }
  // Waits until all fields are done. With two fields demolished together, an object lifted from
  // the first could otherwise be set down on an edge that the second pass deletes.
  graph.versucheStationaereMobileWiederHinzusetzen(stehende);
  graph.versucheBewegendeMobileWiederHinzusetzen(bewegte);
}

// The event reports every lock built, so the lock's coordinate is compared with the fields around
// the building, and one elsewhere changes nothing.
template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::wennSchleuseErstellt(CSchleuse * schleuse)
{
  if (schleuse == nullptr)
    return;
  const CBauFlaeche flaeche(getMap(), *this);
  CBauFlaecheNachbarIterator nachbar(getMap(), flaeche);
  for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
    if (nachbar.getKoordinate() == schleuse->getKoordinate())
    {
      // With the flag set, a neighbouring field that has no entry in mRandFeldZuGebaeudeFeld
      // yields an empty list, and nothing is joined.
      verbindeMitKnotenAufFeldern(getZuVerbindendeFelder({CMapIterator(getMap(), nachbar.getKoordinate())}));
      return;
    }
}

// The order of the blocks and the blanks between them are the format: ladeDekorierer reads them
// back in the same sequence, so a change here needs its counterpart there.
template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::speicherDekorierer(std::ostream & aus) const
{
  // Both names are read back as single words, so each must be non-empty and free of blanks, or the
  // fields after it shift.
  aus << mZugangsSchienenTyp << ' ' << mAusgangsSchienenTyp << ' ';
  mZugangsKnoten.schreibe(aus);
  aus << ' ';
  aus << "{ ";
  for (const CMapIterator & feld : mRandFelder)
    aus << feld << ' ';
  aus << " } ";
  aus << "[ ";
  for (const auto & [feld, knoten] : mFeldKnoten)
  {
    aus << feld << " -> ";
    knoten.schreibe(aus);
    aus << ' ';
  }
  aus << " ]";
  aus << "[ ";
  for (const auto & [koordinate, feld] : mRandFeldZuGebaeudeFeld)
    aus << koordinate << " -> " << feld << ' ';
  aus << " ]";
  aus << "[ ";
  for (const auto & [feld, kanten] : mVerbindungsKanten)
  {
    aus << feld << " -> " << "{ ";
    for (const CKantenReferenz & kante : kanten)
    {
      kante.schreibe(aus);
      aus << ' ';
    }
    aus << " } ";
  }
  aus << " ]";
  // The map-change handler stands for the subscriptions as a whole; which of them apply is decided
  // afresh on loading.
  aus << (mpVerbindungMapVeraenderung ? " J " : " N ");
}

template <class TGraph>
void TGebaeudeZugangsDekorierer<TGraph>::ladeDekorierer(std::istream & ein)
{
  // A block that is cut short or holds an unreadable entry ends the reading with the stream failed.
  auto abbruch = [&ein]() { ein.setstate(std::ios::failbit); };
  // Takes the next word as the separator without comparing its text; it fails only when no word is
  // left.
  auto pfeil = [&ein]() {
    std::string wort;
    return static_cast<bool>(ein >> wort);
  };
  const std::string wer = "Gebaeudezugang " + getAddOnName();
  if (!(ein >> mZugangsSchienenTyp >> mAusgangsSchienenTyp))
    return;
  // The rail types are looked up only when the access is joined to the graph, after the load.
  if (CSpielstandPruefung::istAktiv() &&
      (!CSchienenTyp::getGelesenenSchienenTyp(ein, mZugangsSchienenTyp, wer) ||
       !CSchienenTyp::getGelesenenSchienenTyp(ein, mAusgangsSchienenTyp, wer)))
    return;
  const std::string & graph = TGraph::getZugangsArtText();
  // Noted before the reference is read, because afterwards the stream already stands behind it.
  const std::int64_t zugang = CSpielstandVerweise::stelle(ein);
  mZugangsKnoten.lese(ein);
  if (!ein)
    return;
  CSpielstandVerweise::merke(CSpielstandVerweise::EArt::GebaeudeZugangsKnoten, mZugangsKnoten.getID(), zugang, graph);
  mRandFelder.clear();
  if (leseKlammerListeAn(ein, mRandFelder) != EListenEnde::Geschlossen)
    return abbruch();
  const auto feldKnoten = leseKlammerListe(
    ein,
    [&]() {
      CMapIterator feld;
      CKnotenReferenz knoten;
      if (!(ein >> feld) || !pfeil())
        return false;
      // Carried as read (the access never fills it): what it names need not exist.
      const std::int64_t stelle = CSpielstandVerweise::stelle(ein);
      knoten.leseVerwaisbar(ein);
      if (!ein)
        return false;
      CSpielstandVerweise::merke(CSpielstandVerweise::EArt::GebaeudeZugangsFeldKnoten, knoten.getID(), stelle, graph);
      mFeldKnoten.insert_or_assign(feld, knoten);
      return true;
    },
    ']');
  if (feldKnoten != EListenEnde::Geschlossen)
    return abbruch();
  const auto randZuGebaeude = leseKlammerListe(
    ein,
    [&]() {
      CKoordinate koordinate;
      CMapIterator feld;
      if (!(ein >> koordinate))
        return false;
      if (CSpielstandPruefung::istAktiv())
      {
        if (!CSpielstandPruefung::pruefeFeld(ein, koordinate, wer))
          return false;
        // Keyed by the border ring read just above: another field is never looked up.
        if (std::none_of(mRandFelder.begin(), mRandFelder.end(),
                         [&](const CMapIterator & rand) { return rand.getKoordinate() == koordinate; }))
        {
          CSpielstandPruefung::fehler(ein, wer + ": das Feld " + koordinate.alsString() +
                                             " vor dem Pfeil ist kein Randfeld des Gebaeudes");
          return false;
        }
      }
      if (!pfeil() || !(ein >> feld))
        return false;
      // Should a coordinate occur twice in the block, the later entry replaces the earlier one.
      mRandFeldZuGebaeudeFeld.insert_or_assign(koordinate, feld);
      return true;
    },
    ']');
  if (randZuGebaeude != EListenEnde::Geschlossen)
    return abbruch();
  const auto kanten = leseKlammerListe(
    ein,
    [&]() {
      CMapIterator feld;
      if (!(ein >> feld) || !pfeil())
        return false;
      // The list is created before its edges are read, so a field saved with empty braces keeps
      // its entry. The reference stays valid while reading, as a std::map does not move its
      // elements.
      TKantenListe & liste = mVerbindungsKanten[feld];
      // The graph can take an access's connection edges away while the access keeps their names
      // (it asks each for its edge before use): a sound save may name edges that are gone.
      return leseKlammerListe(ein, [&]() {
               const std::int64_t stelle = CSpielstandVerweise::stelle(ein);
               // Reads straight into the new list element, so that the reference is bound where it
               // will stay.
               liste.emplace_back().leseVerwaisbar(ein);
               CSpielstandVerweise::merke(CSpielstandVerweise::EArt::GebaeudeZugangsVerbindungsKante,
                                          liste.back().getID(), stelle, graph);
               return static_cast<bool>(ein);
             }) == EListenEnde::Geschlossen;
    },
    ']');
  if (kanten != EListenEnde::Geschlossen)
    return abbruch();
  char angemeldet = 0;
  if (!(ein >> angemeldet))
    return;
  // Loading has to subscribe itself: setKoordinaten does so only when it builds the entry node,
  // which a loaded access already has. Any other character leaves it unsubscribed.
  if (angemeldet == 'J')
    anmeldenAnEreignisse();
}

// The member bodies are in this .cpp and the header declares these instances extern, so other
// sources link against them. Another graph class needs a line here and one in the header.
template class TGebaeudeZugangsDekorierer<CWegeGraphFusswegeAngestellte>;
template class TGebaeudeZugangsDekorierer<CWegeGraphFahrbahnen>;
template class TGebaeudeZugangsDekorierer<CWegeGraphFusswegeUrlauber>;
