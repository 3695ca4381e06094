/*
 * Holds one point of a path network with the edges leaving and reaching it, its stationary mobiles
 * and its building. Edges enter themselves into both lists when their ends are set. For the search
 * the node keeps a flat copy of its outgoing edges, which baueAusgaengeAuf fills and a stale flag
 * guards: whatever changes an edge's target, its length or a position has to set that flag. Nodes
 * are found by identity through one class-wide registry, which text references use on loading.
 */
#include "simulation/paths/CWegeKnoten.h"

#include "foundation/CHelfer.h"
#include "foundation/LeseRegel.h"
#include "foundation/CIntvector2D.h"
#include "foundation/TVerweisLeser.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/mobiles/IMobilFabrik.h"
#include "simulation/paths/CKnotenReferenz.h"
#include "simulation/paths/CWegeKante.h"

#include <algorithm>
#include <istream>
#include <ostream>

CWegeKnoten::CWegeKnoten() : mpKnotenID(std::make_unique<CWegeKnotenID>()) { meldeAn(); }

// The identity starts as the fixed number 0 and is replaced by the one read. meldeAn has to come
// after the read, since it registers the node under the identity it then holds.
CWegeKnoten::CWegeKnoten(std::istream & ein) : mpKnotenID(std::make_unique<CWegeKnotenID>(0u))
{
  ein >> *this;
  meldeAn();
}

// Edges are not visited here. Whoever deletes a node must first have removed its edges or made
// them forget their ends, or they keep a dead pointer.
CWegeKnoten::~CWegeKnoten()
{
  alleKnoten().deregistriere(getObjektID(), this);
  CKnotenReferenz::binde(getObjektID(), nullptr);
}

void CWegeKnoten::vergissVerknuepfungen()
{
  mWegfuehrendeVerbindungen.clear();
  mHinfuehrendeVerbindungen.clear();
  mStationaereMobile.clear();
  // The copy holds pointers to edges and target nodes too, so it has to go along with the lists.
  mAusgaenge.clear();
  mAusgaengeVeraltet = true;
  mpGebaeude = nullptr;
}

void CWegeKnoten::meldeAn()
{
  // The number is a copy of the identity's value, taken once the identity is final.
  mNummer = mpKnotenID->getWert();
  alleKnoten().registriere(getObjektID(), this);
  CKnotenReferenz::binde(getObjektID(), this);
}

TRegistrierung<CWegeKnoten> & CWegeKnoten::alleKnoten()
{
  static TRegistrierung<CWegeKnoten> alle;
  return alle;
}

CWegeKnoten * CWegeKnoten::getKnoten(const CWegeKnotenID & id) { return alleKnoten().finde(id.getText()); }

CWegeKnoten * CWegeKnoten::getObjekt(const std::string & id) { return alleKnoten().finde(id); }

bool CWegeKnoten::existiertObjekt(const CWegeKnoten * knoten)
{
  // The pointer is compared by address and not followed. The price is a walk over the registry
  // instead of a look-up by identity.
  for (const auto & eintrag : alleKnoten())
    if (eintrag.second == knoten)
      return true;
  return false;
}

void CWegeKnoten::entferneWegfuehrend(CWegeKante & kante)
{
  std::erase(mWegfuehrendeVerbindungen, &kante);
  // The copy would otherwise go on offering the removed edge to the search.
  markiereAusgaengeVeraltet();
}

void CWegeKnoten::setAbsolutePixelKoordinate(const CFloatVektor2D & pixel)
{
  mAbsolutePixelKoordinate = pixel;
  markiereAusgaengeMitZielVeraltet();
}

void CWegeKnoten::markiereAusgaengeMitZielVeraltet()
{
  // Moving this node changes the length of its outgoing edges without rail. The copies of the
  // nodes leading here hold its position as their target, so they go stale as well.
  markiereAusgaengeVeraltet();
  for (CWegeKante * kante : mHinfuehrendeVerbindungen)
    if (kante->hatEnden())
      kante->getQuelle().markiereAusgaengeVeraltet();
}

void CWegeKnoten::baueAusgaengeAuf() const
{
  mAusgaenge.clear();
  for (CWegeKante * kante : mWegfuehrendeVerbindungen)
  {
    // A loop leads nowhere new: the search never takes one.
    if (kante->hatEnden() && &kante->getQuelle() == &kante->getZiel())
      continue;
    SAusgang ausgang;
    ausgang.mpKante = kante;
    // An edge without a target stays in the copy with a null mpZiel, which a reader has to check
    // before following it.
    ausgang.mpZiel = kante->hatEnden() ? &kante->getZiel() : nullptr;
    if (ausgang.mpZiel != nullptr)
    {
      ausgang.mZielX = ausgang.mpZiel->getAbsolutePixelKoordinate().getX();
      ausgang.mZielY = ausgang.mpZiel->getAbsolutePixelKoordinate().getY();
    }
    ausgang.mLaenge = static_cast<float>(kante->getLaenge());
    ausgang.mNummer = kante->getNummer();
    mAusgaenge.push_back(ausgang);
  }
  // Cleared last, once the copy is whole; the next mark makes it stale again.
  mAusgaengeVeraltet = false;
}

// No stale mark is needed, because the copy holds outgoing edges alone.
void CWegeKnoten::entferneHinfuehrend(CWegeKante & kante) { std::erase(mHinfuehrendeVerbindungen, &kante); }

bool CWegeKnoten::existiertWegfuehrendeVerbindung(const CWegeKnoten & ziel, const CSchienenTyp & typ) const
{
  // Rail types are compared by name, so two type objects of the same name count as one. An edge
  // without rail never matches.
  for (const CWegeKante * kante : mWegfuehrendeVerbindungen)
    if (&kante->getZiel() == &ziel && kante->getSchiene() != nullptr &&
        kante->getSchiene()->getSchienenTyp().getName() == typ.getName())
      return true;
  return false;
}

CWegeKante * CWegeKnoten::getZufaelligeKante()
{
  // Without outgoing edges there is nothing to draw from; the caller gets none rather than a
  // division by zero.
  if (mWegfuehrendeVerbindungen.empty())
    return nullptr;
  const int r = getNaechsterZufallSimu("CWegeKnoten::getZufaelligeKante");
  const auto n = static_cast<int>(mWegfuehrendeVerbindungen.size());
  // The remainder picks the place in the list: a draw of 17 with 5 edges gives index 2. The result
  // therefore depends on the order in which the edges were linked.
  return mWegfuehrendeVerbindungen[static_cast<std::size_t>(r % n)];
}

CWegeKante * CWegeKnoten::getZufaelligeWegfuehrendeKante()
{
  const int n = getAnzahlWegfuehrendeVerbindungen();
  CWegeKante * kante = nullptr;
  // Draws again while the edge is a loop back to this node, at most twice as often as there are
  // edges. With 3 edges that is up to 6 draws; if all of them hit loops, the last loop is
  // returned. Without edges nothing is drawn and the result is null.
  for (int i = 0; i < 2 * n; ++i)
  {
    kante = getZufaelligeKante();
    if (&kante->getZiel() != this)
      break;
  }
  return kante;
}

CWegeKante * CWegeKnoten::getZufaelligeWegfuehrendeKanteAufAndereKoordinate()
{
  // Targets still on this node's field are sorted out beforehand, so a single draw is enough and
  // none is used up when no edge qualifies. istAufFeldKoordinate is generous near borders, so a
  // target just across the border is left out too.
  const CKoordinate feld = getFeldKoordinate();
  std::vector<CWegeKante *> kandidaten;
  for (CWegeKante * kante : mWegfuehrendeVerbindungen)
    if (!kante->getZiel().istAufFeldKoordinate(feld))
      kandidaten.push_back(kante);
  if (kandidaten.empty())
    return nullptr;
  const int r = getNaechsterZufallSimu("CWegeKnoten::getZufaelligeWegfuehrendeKanteAufAndereKoordinate");
  return kandidaten[static_cast<std::size_t>(r % static_cast<int>(kandidaten.size()))];
}

namespace
{
CWegeKnoten * laengsterNachbarWegeKnoten(const CWegeKnoten::TKantenListe & kanten, bool regulaer)
{
  const CWegeKante * beste = nullptr;
  int besteLaenge = 0;
  for (const CWegeKante * kante : kanten)
  {
    if (kante->istRegulaereKante() != regulaer)
      continue;
    const int laenge = kante->getLaenge();
    // Strictly longer wins, so among equals the first in the list stays: of 40, 64 and 64 the
    // second is taken. Starting from 0, an edge of length 0 is never chosen, and null comes back
    // if no other of the wanted kind exists.
    if (laenge > besteLaenge)
    {
      besteLaenge = laenge;
      beste = kante;
    }
  }
  return beste == nullptr ? nullptr : &beste->getZiel();
}
} // namespace

CWegeKnoten * CWegeKnoten::getLaengstenNaechstenKnotenUeberRegulaererKante()
{
  return laengsterNachbarWegeKnoten(mWegfuehrendeVerbindungen, true);
}

CWegeKnoten * CWegeKnoten::getLaengstenNaechstenKnotenUeberVerbindungsKante()
{
  return laengsterNachbarWegeKnoten(mWegfuehrendeVerbindungen, false);
}

// Moves the point back by half a field in both directions; getFeldKoordinate and
// istAufFeldKoordinate both start from it, so they agree on where the fields lie.
CFloatVektor2D CWegeKnoten::verschobenePosition() const
{
  // The halves are taken in whole pixels before they become floats.
  return mAbsolutePixelKoordinate - CFloatVektor2D(mcFeldBreite / 2, mcFeldHoehe / 2);
}

CKoordinate CWegeKnoten::feldVon(const CFloatVektor2D & verschoben)
{
  CKoordinate feld;
  feld.setAlsAbsolutePixelKoordinateFlach(CIntvector2D(verschoben));
  return feld;
}

CKoordinate CWegeKnoten::getFeldKoordinate() const { return feldVon(verschobenePosition()); }

bool CWegeKnoten::istAufFeldKoordinate(const CKoordinate & feld) const
{
  const CFloatVektor2D p = verschobenePosition();
  // Tests four points 5 pixels around the shifted position: for (100, 60) these are (95, 60),
  // (105, 60), (100, 55) and (100, 65). A node 3 pixels from a border thus counts for the fields
  // on both sides, while getFeldKoordinate names just one.
  for (const CFloatVektor2D & versatz : {CFloatVektor2D(-5, 0), CFloatVektor2D(5, 0), CFloatVektor2D(0, -5), CFloatVektor2D(0, 5)})
    if (feldVon(p + versatz) == feld)
      return true;
  return false;
}

bool CWegeKnoten::istVerwaist() const
{
  // The flag outranks the lists: such a node is not orphaned even without an edge.
  if (mIstNiemalsVerwaist)
    return false;
  return mWegfuehrendeVerbindungen.empty() && mHinfuehrendeVerbindungen.empty();
}

void CWegeKnoten::entferneStationaeresMobil(CMobil & mobil) { std::erase(mStationaereMobile, &mobil); }

bool CWegeKnoten::hatStationaeresMobil(const CMobil & mobil) const
{
  return std::find(mStationaereMobile.begin(), mStationaereMobile.end(), &mobil) != mStationaereMobile.end();
}

void CWegeKnoten::recycleStationaereMobile()
{
  while (!mStationaereMobile.empty())
  {
    CMobil * mobil = mStationaereMobile.front();
    mobil->getMobilFabrik().recycle(*mobil);
    // Takes the mobile off even if the factory left it in the list, so the loop ends. The pointer
    // is only compared here, which holds good for a mobile already freed.
    std::erase(mStationaereMobile, mobil);
  }
}

std::ostream & operator<<(std::ostream & aus, const CWegeKnoten & knoten)
{
  // The edges are not written, as their own records name both ends and link themselves again on
  // loading. The order of the fields has to match the reading operator.
  aus << 'k' << knoten.getObjektID() << ' ';
  aus << knoten.mAbsolutePixelKoordinate << ' ';
  aus << static_cast<const IGebaeude *>(knoten.mpGebaeude) << ' ';
  speicher(aus, knoten.mIstNiemalsVerwaist);
  aus << '{';
  for (const CMobil * mobil : knoten.mStationaereMobile)
    aus << mobil << ' ';
  aus << "}\n";
  speicher(aus, knoten.mIstKFZKnoten);
  return aus;
}

std::istream & operator>>(std::istream & ein, CWegeKnoten & knoten)
{
  const std::int64_t anfang = CSpielstandVerweise::stelle(ein);
  char zeichen = 0;
  if (!(ein >> zeichen))
    return ein;
  // Read before the other fields, so that the message about a bad pixel can name the node.
  knoten.mpKnotenID = std::make_unique<CWegeKnotenID>(ein);
  CSpielstandVerweise::merkeDefinition(ein, CSpielstandVerweise::EDefinition::Wegeknoten, knoten.mpKnotenID->getText(),
                                       anfang);
  // A node lies on the map, whose pixels go to a few tens of thousands.
  if (ein >> knoten.mAbsolutePixelKoordinate)
    for (const float wert : {knoten.mAbsolutePixelKoordinate.getX(), knoten.mAbsolutePixelKoordinate.getY()})
      if (!pruefeLeseKommazahl(ein, wert, -1e6, 1e6, "Wegeknoten " + knoten.mpKnotenID->getText() + ": ein Pixel"))
        return ein;
  // The position may have changed under edges already linked, whose copies would keep the old
  // target point and length.
  knoten.markiereAusgaengeMitZielVeraltet();
  const IGebaeude * gebaeude = nullptr;
  ein >> gebaeude;
  knoten.mpGebaeude = const_cast<IGebaeude *>(gebaeude);
  lade(ein, knoten.mIstNiemalsVerwaist);
  leseMobilListe(ein, knoten.mStationaereMobile);
  lade(ein, knoten.mIstKFZKnoten);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CWegeKnoten * knoten)
{
  // None is written with the letter as well, because the reader drops one character before the
  // identity in either case.
  if (knoten == nullptr)
    return aus << " k#0 ";
  return aus << 'k' << knoten->getObjektID() << ' ';
}

std::istream & operator>>(std::istream & ein, CWegeKnoten *& knoten)
{
  // Set first, so a read that fails at the leading letter leaves null and not an old pointer.
  knoten = nullptr;
  char zeichen = 0;
  if (!(ein >> zeichen))
    return ein;
  // The letter is gone by now and the identity follows. One that names no live node gives null,
  // which is how an edge can end up without one of its ends.
  return leseVerweis<CWegeKnotenID>(
    ein, knoten, [](const CWegeKnotenID & id) { return CWegeKnoten::getKnoten(id); }, "Wegeknoten",
    EVerweisOhneZiel::LeerLassen);
}
