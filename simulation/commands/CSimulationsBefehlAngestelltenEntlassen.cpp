/*
 * Carries the dismissal of an employee as a command holding two unowned references, player and
 * employee. The text gives them in that order, and both must resolve before either is stored. At
 * execution the right to act is tested twice, for the named player and for the employee's present
 * employer, and only then is the dismissal passed to the player.
 */
#include "simulation/commands/CSimulationsBefehlAngestelltenEntlassen.h"

#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestellter.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlAngestelltenEntlassen::mKlassenName("CSimulationsBefehlAngestelltenEntlassen");
// Built from mKlassenName and therefore defined after it, as initialization follows the order of
// definition.
const CSimulationsBefehlAngestelltenEntlassen CSimulationsBefehlAngestelltenEntlassen::mRegistriereDies(
  CSimulationsBefehlAngestelltenEntlassen::mKlassenName);

CSimulationsBefehlAngestelltenEntlassen::CSimulationsBefehlAngestelltenEntlassen(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlAngestelltenEntlassen::CSimulationsBefehlAngestelltenEntlassen(ISpieler * spieler,
                                                                                 CAngestellter * angestellter)
  : mpSpieler(spieler), mpAngestellter(angestellter)
{
  setHandelnderSpieler(spieler);
}

void CSimulationsBefehlAngestelltenEntlassen::fuehreAus()
{
  // Must come first: the log text below already reads the employee's ID, and the dismissal
  // dereferences both pointers.
  if (mpSpieler == nullptr || mpAngestellter == nullptr)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Spieler oder kein Angestellter");
    return;
  }
  const std::string was = "Angestellter " + mpAngestellter->getAngestelltenID().getText();
  // The named player must be the acting one and the employee's employer: nobody dismisses the staff
  // of another player.
  if (!darfHandelnFuer(mpSpieler, "der Angestelltenpool") ||
      !darfHandelnFuer(mpAngestellter->getArbeitgeberConst(), was))
    return;
  mpSpieler->entlasseAngestellten(*mpAngestellter);
}

void CSimulationsBefehlAngestelltenEntlassen::serialisiereNach(std::ostream & aus) const
{
  const ISpieler * spieler = mpSpieler;
  aus << spieler << ' ' << static_cast<const CAngestellter *>(mpAngestellter) << ' ';
}

void CSimulationsBefehlAngestelltenEntlassen::serialisiereVon(std::istream & ein)
{
  ISpieler * spieler = nullptr;
  CAngestellter * angestellter = nullptr;
  // The order matches serialisiereNach: player, then employee. If either is refused, both members
  // keep their old values, so the command never mixes an old player with a new employee.
  if (!CBefehlsHilfe::leseSpieler(ein, spieler, getBefehlsName()) ||
      !CBefehlsHilfe::leseAngestellten(ein, angestellter, getBefehlsName()))
    return;
  mpSpieler = spieler;
  mpAngestellter = angestellter;
}
