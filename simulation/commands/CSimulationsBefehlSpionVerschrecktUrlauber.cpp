/*
 * Orders a spy to scare guests out of another player's building. The target rule is the shared one
 * for foreign buildings plus a ban on construction sites, and it is asked when the order is
 * checked and again when it is executed. A building that has become a construction site in between
 * is therefore refused, and no job is started.
 */
#include "simulation/commands/CSimulationsBefehlSpionVerschrecktUrlauber.h"

#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"

#include <istream>
#include <ostream>

const CKlassenName
  CSimulationsBefehlSpionVerschrecktUrlauber::mKlassenName("CSimulationsBefehlSpionVerschrecktUrlauber");
const CSimulationsBefehlSpionVerschrecktUrlauber CSimulationsBefehlSpionVerschrecktUrlauber::mRegistriereDies(
  CSimulationsBefehlSpionVerschrecktUrlauber::mKlassenName);

CSimulationsBefehlSpionVerschrecktUrlauber::CSimulationsBefehlSpionVerschrecktUrlauber(const CKlassenName & name)
  : TSimulationsBefehl(name)
{
}

CSimulationsBefehlSpionVerschrecktUrlauber::CSimulationsBefehlSpionVerschrecktUrlauber(CSpion & spion,
                                                                                       IGebaeude & gebaeude)
  : mpSpion(&spion), mpGebaeude(&gebaeude)
{
  setHandelnderSpieler(spion.getArbeitgeber());
}

int CSimulationsBefehlSpionVerschrecktUrlauber::getPreis() { return mcKostenFuerUrlauberVerschrecken; }

const char * CSimulationsBefehlSpionVerschrecktUrlauber::warumNicht() const
{
  // The shared rule goes first and its reason wins; the construction site is looked at only when
  // that rule finds nothing wrong. The line below dereferences mpGebaeude and relies on a missing
  // building having been turned down here.
  if (const char * grund = CSpionBefehlsHilfe::warumNichtFremdesGebaeude(mpSpion, mpGebaeude))
    return grund;
  // The escape \xE4 ends at the s. A letter from a to f right after it would be read as part of
  // the hex number, and the literal would have to be split.
  return mpGebaeude->istBaustelle() ? "Auf einer Baustelle sind keine G\xE4ste" : nullptr;
}

bool CSimulationsBefehlSpionVerschrecktUrlauber::istAusfuehrbar()
{
  return CSpionBefehlsHilfe::istZielRecht(warumNicht()) && CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis()) && CSpionBefehlsHilfe::kannErreichen(mpSpion, mpGebaeude);
}

void CSimulationsBefehlSpionVerschrecktUrlauber::fuehreAus()
{
  // The order of the operands counts: the second one dereferences mpSpion, which the first has
  // tested.
  if (!CSpionBefehlsHilfe::sindSpionUndZielDa(getBefehlsName(), mpSpion, mpGebaeude != nullptr) ||
      !darfHandelnFuer(mpSpion->getArbeitgeberConst(), CSpionBefehlsHilfe::beschreibe(*mpSpion)) ||
      !CSpionBefehlsHilfe::istZielRechtBeimAusfuehren(*this, warumNicht()))
    return;
  mpSpion->aktiviereJob(new CSPJUrlauberVerschrecken(*mpSpion, *mpGebaeude));
}

void CSimulationsBefehlSpionVerschrecktUrlauber::serialisiereNach(std::ostream & aus) const
{
  CSpionBefehlsHilfe::schreibeSpion(aus, mpSpion);
  aus << static_cast<const IGebaeude *>(mpGebaeude) << ' ';
}

void CSimulationsBefehlSpionVerschrecktUrlauber::serialisiereVon(std::istream & ein)
{
  CSpion * spion = nullptr;
  // On failure the command keeps its previous spy and building, as nothing has been assigned yet.
  if (!CSpionBefehlsHilfe::leseSpion(ein, spion, getBefehlsName()))
    return;
  mpSpion = spion;
  CSpionBefehlsHilfe::leseGebaeude(ein, mpGebaeude, getBefehlsName());
}
