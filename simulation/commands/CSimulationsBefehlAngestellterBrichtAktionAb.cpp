/*
 * Carries the wish to stop an employee's current action as a command that holds just the employee.
 * The acting player is taken from the employer when the command is created, while fuehreAus
 * compares against the employer at execution. The abort itself is left to the employee.
 */
#include "simulation/commands/CSimulationsBefehlAngestellterBrichtAktionAb.h"

#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/staff/CAngestellter.h"

#include <istream>
#include <ostream>

const CKlassenName
  CSimulationsBefehlAngestellterBrichtAktionAb::mKlassenName("CSimulationsBefehlAngestellterBrichtAktionAb");
// Needs the finished mKlassenName and so is defined after it.
const CSimulationsBefehlAngestellterBrichtAktionAb CSimulationsBefehlAngestellterBrichtAktionAb::mRegistriereDies(
  CSimulationsBefehlAngestellterBrichtAktionAb::mKlassenName);

CSimulationsBefehlAngestellterBrichtAktionAb::CSimulationsBefehlAngestellterBrichtAktionAb(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlAngestellterBrichtAktionAb::CSimulationsBefehlAngestellterBrichtAktionAb(
  CAngestellter & angestellter)
  : mpAngestellter(&angestellter)
{
  setHandelnderSpieler(angestellter.getArbeitgeber());
}

bool CSimulationsBefehlAngestellterBrichtAktionAb::istAusfuehrbar()
{
  // The null test makes this callable on a command without an employee, which simply counts as not
  // executable.
  return mpAngestellter != nullptr && mpAngestellter->kannAktionAbbrechen();
}

void CSimulationsBefehlAngestellterBrichtAktionAb::fuehreAus()
{
  if (mpAngestellter == nullptr)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Angestellter");
    return;
  }
  if (!darfHandelnFuer(mpAngestellter->getArbeitgeberConst(),
                       "Angestellter " + mpAngestellter->getAngestelltenID().getText()))
    return;
  // An action that can no longer be broken off is passed over without a log line, unlike the
  // missing employee above.
  if (istAusfuehrbar())
    mpAngestellter->brecheAktionAb();
}

void CSimulationsBefehlAngestellterBrichtAktionAb::serialisiereNach(std::ostream & aus) const
{
  aus << static_cast<const CAngestellter *>(mpAngestellter) << ' ';
}

void CSimulationsBefehlAngestellterBrichtAktionAb::serialisiereVon(std::istream & ein)
{
  // Read into a local first, so a refused reference does not replace the current employee.
  CAngestellter * angestellter = nullptr;
  if (CBefehlsHilfe::leseAngestellten(ein, angestellter, getBefehlsName()))
    mpAngestellter = angestellter;
}
