/*
 * Sends an employee to a target field, with a full check in istAusfuehrbar and a narrower one in
 * fuehreAus. The latter does not ask for a road or a path; it tests the employee, the acting
 * player's right and that the target lies on the map, then leaves the walk to the employee. The
 * text form names the employee first and the target second.
 */
#include "simulation/commands/CSimulationsBefehlSchickeAngestelltenZuKoordinate.h"

#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/staff/CAngestellter.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlSchickeAngestelltenZuKoordinate::mKlassenName(
  "CSimulationsBefehlSchickeAngestelltenZuKoordinate");
const CSimulationsBefehlSchickeAngestelltenZuKoordinate
  CSimulationsBefehlSchickeAngestelltenZuKoordinate::mRegistriereDies(
    CSimulationsBefehlSchickeAngestelltenZuKoordinate::mKlassenName);

CSimulationsBefehlSchickeAngestelltenZuKoordinate::CSimulationsBefehlSchickeAngestelltenZuKoordinate(
  const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlSchickeAngestelltenZuKoordinate::CSimulationsBefehlSchickeAngestelltenZuKoordinate(
  CAngestellter * angestellter, const CKoordinate & ziel)
  : mpAngestellter(angestellter), mZielKoordinate(ziel)
{
  // Without an employee there is no employer to ask, so no acting player is set here.
  if (angestellter != nullptr)
    setHandelnderSpieler(angestellter->getArbeitgeber());
}

bool CSimulationsBefehlSchickeAngestelltenZuKoordinate::istAusfuehrbar()
{
  // Clears the reason of an earlier check, since the refusals before the path test return false
  // without a text of their own.
  setLetzterFehlerAlsString("");
  if (mpAngestellter == nullptr || mpAngestellter->istAusserGefechtGesetzt())
    return false;
  const CMap * map = CBefehlsHilfe::getSimulationsMap();
  if (map == nullptr || !map->istFeldKoordinateTeilDerMap(mZielKoordinate))
    return false;
  const CFeld * feld = map->getFeldConst(mZielKoordinate);
  if (feld == nullptr || !feld->hatStrasse())
    return false;
  // A path of its own, not joined to the one he stands on, would leave him searching for ever.
  if (!mpAngestellter->kannZielFeldErreichen(mZielKoordinate))
  {
    setLetzterFehlerAlsString(mcNichtErreichbar);
    return false;
  }
  return true;
}

void CSimulationsBefehlSchickeAngestelltenZuKoordinate::fuehreAus()
{
  if (mpAngestellter == nullptr)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Angestellter");
    return;
  }
  if (!darfHandelnFuer(mpAngestellter->getArbeitgeberConst(),
                       "Angestellter " + mpAngestellter->getAngestelltenID().getText()))
    return;
  // istAusfuehrbar is not called from here, so a target off the map has to be caught before it
  // reaches the employee.
  const CMap * map = CBefehlsHilfe::getSimulationsMap();
  if (map == nullptr || !map->istFeldKoordinateTeilDerMap(mZielKoordinate))
  {
    CBefehlsHilfe::melde(getBefehlsName(), "das Ziel liegt nicht auf der Karte");
    return;
  }
  mpAngestellter->schickeZuKoordinate(mZielKoordinate);
}

void CSimulationsBefehlSchickeAngestelltenZuKoordinate::serialisiereNach(std::ostream & aus) const
{
  aus << static_cast<const CAngestellter *>(mpAngestellter) << ' ' << mZielKoordinate << ' ';
}

void CSimulationsBefehlSchickeAngestelltenZuKoordinate::serialisiereVon(std::istream & ein)
{
  CAngestellter * angestellter = nullptr;
  CKoordinate ziel;
  // The employee is read before the target, as written; if either fails, both members keep their
  // values.
  if (!CBefehlsHilfe::leseAngestellten(ein, angestellter, getBefehlsName()) || !(ein >> ziel))
    return;
  mpAngestellter = angestellter;
  mZielKoordinate = ziel;
}
