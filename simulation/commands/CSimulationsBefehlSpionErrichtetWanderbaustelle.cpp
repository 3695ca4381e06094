/*
 * Orders a spy to set up a wandering site on a road field. The target is a coordinate held by
 * value, not a pointer to an object, so warumNicht looks up the map each time it is asked and
 * judges the road lying there at that moment. istAusfuehrbar adds money and path to that rule;
 * fuehreAus adds presence and the right to act, then hands over the job.
 */
#include "simulation/commands/CSimulationsBefehlSpionErrichtetWanderbaustelle.h"

#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"

#include <istream>
#include <ostream>

const CKlassenName
  CSimulationsBefehlSpionErrichtetWanderbaustelle::mKlassenName("CSimulationsBefehlSpionErrichtetWanderbaustelle");
const CSimulationsBefehlSpionErrichtetWanderbaustelle CSimulationsBefehlSpionErrichtetWanderbaustelle::mRegistriereDies(
  CSimulationsBefehlSpionErrichtetWanderbaustelle::mKlassenName);

CSimulationsBefehlSpionErrichtetWanderbaustelle::CSimulationsBefehlSpionErrichtetWanderbaustelle(
  const CKlassenName & name)
  : TSimulationsBefehl(name)
{
}

CSimulationsBefehlSpionErrichtetWanderbaustelle::CSimulationsBefehlSpionErrichtetWanderbaustelle(
  CSpion & spion, const CKoordinate & feld)
  : mpSpion(&spion), mZielKoordinate(feld)
{
  setHandelnderSpieler(spion.getArbeitgeber());
}

int CSimulationsBefehlSpionErrichtetWanderbaustelle::getPreis() { return mcKostenFuerWanderBaustelleErrichten; }

const char * CSimulationsBefehlSpionErrichtetWanderbaustelle::warumNicht() const
{
  // The road is null only without a map or for a coordinate off the map. getStrasseConst returns a
  // reference, so a field on the map always gives a road object, and its kind must decide.
  const CMap * map = CBefehlsHilfe::getSimulationsMap();
  const CStrasse * strasse = map != nullptr && map->istFeldKoordinateTeilDerMap(mZielKoordinate)
                               ? &map->getFeldConst(mZielKoordinate)->getStrasseConst()
                               : nullptr;
  // The map's own roads are ruled out first, so a road that also counts as a player's road is
  // still refused if it is a map road. The text is split after \xDF because the following "e" is a
  // hex digit and would be read as part of the escape.
  if (strasse == nullptr || strasse->istVonStrassenArt(KStrassen::mcSA_KartenStrasse) ||
      !strasse->istVonStrassenArt(KStrassen::mcSA_SpielerStrasse | KStrassen::mcSA_Fussweg))
    return "Eine Wanderbaustelle steht nur auf einer Stra\xDF" "e oder einem Fu\xDFweg der Spieler";
  return nullptr;
}

bool CSimulationsBefehlSpionErrichtetWanderbaustelle::istAusfuehrbar()
{
  return CSpionBefehlsHilfe::istZielRecht(warumNicht()) && CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis()) && CSpionBefehlsHilfe::kannErreichen(mpSpion, mZielKoordinate);
}

void CSimulationsBefehlSpionErrichtetWanderbaustelle::fuehreAus()
{
  // The target is passed as present because a coordinate is always there; whether it suits is left
  // to warumNicht in the last condition.
  if (!CSpionBefehlsHilfe::sindSpionUndZielDa(getBefehlsName(), mpSpion, true) ||
      !darfHandelnFuer(mpSpion->getArbeitgeberConst(), CSpionBefehlsHilfe::beschreibe(*mpSpion)) ||
      !CSpionBefehlsHilfe::istZielRechtBeimAusfuehren(*this, warumNicht()))
    return;
  // The job gets the coordinate, and the command keeps no pointer to the job.
  mpSpion->aktiviereJob(new CSPJWanderBaustelleErrichten(*mpSpion, mZielKoordinate));
}

void CSimulationsBefehlSpionErrichtetWanderbaustelle::serialisiereNach(std::ostream & aus) const
{
  CSpionBefehlsHilfe::schreibeSpion(aus, mpSpion);
  aus << mZielKoordinate << ' ';
}

void CSimulationsBefehlSpionErrichtetWanderbaustelle::serialisiereVon(std::istream & ein)
{
  CSpion * spion = nullptr;
  if (!CSpionBefehlsHilfe::leseSpion(ein, spion, getBefehlsName()))
    return;
  mpSpion = spion;
  // A coordinate that cannot be read leaves the earlier target in place, while the spy read before
  // it has already been taken over.
  CKoordinate feld;
  if (!(ein >> feld))
    return;
  mZielKoordinate = feld;
}
