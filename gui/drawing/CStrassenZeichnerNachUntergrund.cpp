/*
 * Splits the fields of one road kind between two drawers by their ground: istStrand decides, and
 * since the second drawer negates it, no field belongs to both. Each drawer first drops changes
 * that lie wholly on the other's ground and then leaves the comparison to one shared helper.
 */
#include "gui/drawing/CStrassenZeichnerNachUntergrund.h"

#include "simulation/map/CFeld.h"
#include "simulation/paths/CStrasse.h"

namespace
{
// Ground and presence first, then only the drawer's own kind: the ground-dependent footpath drawers
// draw the footpath's own mask, which no other kind changes.
bool szuHatSichGeaendert(const CFeld & a, const CFeld & b, unsigned int art)
{
  // A new ground counts even if neither state carries the road kind.
  if (a.getUntergrund() != b.getUntergrund())
    return true;
  const CStrasse & sa = a.getStrasseConst();
  const CStrasse & sb = b.getStrasseConst();
  if (!sa.istVonStrassenArt(art) && !sb.istVonStrassenArt(art))
    return false;
  return sa.istVonStrassenArt(art) != sb.istVonStrassenArt(art) || sa.getStrassenStueck(art) != sb.getStrassenStueck(art);
}
} // namespace

bool CStrassenZeichnerNachUntergrund::istStrand(const CFeld & feld)
{
  return feld.getUntergrund() == mcUA_Strand || feld.getUntergrund() == mcUA_TopStrand;
}

CStrassenZeichnerNachUntergrund::CStrassenZeichnerNachUntergrund(unsigned int strassenArt)
  : CStrassenZeichner(strassenArt, mcUA_Strand)
{
}

bool CStrassenZeichnerNachUntergrund::istFeldZuZeichnen(const CFeld * feld) const
{
  // The base test rejects a null field, so it must come before istStrand dereferences it.
  return CStrassenZeichner::istFeldZuZeichnen(feld) && istStrand(*feld);
}

bool CStrassenZeichnerNachUntergrund::hatSichGeaendert(const CFeld * aufDerKarte, const CFeld * vorher) const
{
  // Both states are tested because a field can leave the beach. When sand becomes grass, this
  // drawer and the second one both pass their tests and both report the change.
  if (!istStrand(*aufDerKarte) && !istStrand(*vorher))
    return false;
  return szuHatSichGeaendert(*aufDerKarte, *vorher, getStrassenArt());
}

CStrassenZeichnerNachUntergrundZwei::CStrassenZeichnerNachUntergrundZwei(unsigned int strassenArt)
  : CStrassenZeichner(strassenArt, mcUA_Gras)
{
}

bool CStrassenZeichnerNachUntergrundZwei::istFeldZuZeichnen(const CFeld * feld) const
{
  return CStrassenZeichner::istFeldZuZeichnen(feld) && !CStrassenZeichnerNachUntergrund::istStrand(*feld);
}

bool CStrassenZeichnerNachUntergrundZwei::hatSichGeaendert(const CFeld * aufDerKarte, const CFeld * vorher) const
{
  if (CStrassenZeichnerNachUntergrund::istStrand(*aufDerKarte) && CStrassenZeichnerNachUntergrund::istStrand(*vorher))
    return false;
  return szuHatSichGeaendert(*aufDerKarte, *vorher, getStrassenArt());
}
