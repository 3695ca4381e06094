/*
 * Orders a spy to repair sabotage at a building. istAusfuehrbar answers beforehand whether target,
 * money and path allow it; fuehreAus tests presence, the right to act and the target again, then
 * gives the spy a CSPJSabotageBeheben job. Both take the target rule from warumNicht, so a change
 * there affects the check and the execution alike.
 */
#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotage.h"

#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlSpionBehebtSabotage::mKlassenName("CSimulationsBefehlSpionBehebtSabotage");
const CSimulationsBefehlSpionBehebtSabotage
  CSimulationsBefehlSpionBehebtSabotage::mRegistriereDies(CSimulationsBefehlSpionBehebtSabotage::mKlassenName);

CSimulationsBefehlSpionBehebtSabotage::CSimulationsBefehlSpionBehebtSabotage(const CKlassenName & name)
  : TSimulationsBefehl(name)
{
}

CSimulationsBefehlSpionBehebtSabotage::CSimulationsBefehlSpionBehebtSabotage(CSpion & spion, IGebaeude & gebaeude)
  : mpGebaeude(&gebaeude), mpSpion(&spion)
{
  // fuehreAus later holds the spy's employer against this acting player.
  setHandelnderSpieler(spion.getArbeitgeber());
}

int CSimulationsBefehlSpionBehebtSabotage::getPreis() { return mcKostenFuerSabotageBeheben; }

const char * CSimulationsBefehlSpionBehebtSabotage::warumNicht() const
{
  // The repair tool orders this command where a building stands, else the lock's: without either
  // there is nothing to repair.
  if (mpGebaeude == nullptr || mpGebaeude->istNullGebaeude())
    return "Hier steht weder ein Geb\xE4ude noch eine Schleuse";
  return nullptr;
}

bool CSimulationsBefehlSpionBehebtSabotage::istAusfuehrbar()
{
  // The target comes first and && stops at the first failure, so money and path are not looked at
  // for a wrong target.
  return CSpionBefehlsHilfe::istZielRecht(warumNicht()) && CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis()) && CSpionBefehlsHilfe::kannErreichen(mpSpion, mpGebaeude);
}

void CSimulationsBefehlSpionBehebtSabotage::fuehreAus()
{
  // The presence check must stay in front, since the next condition dereferences mpSpion and the
  // job below dereferences both pointers.
  if (!CSpionBefehlsHilfe::sindSpionUndZielDa(getBefehlsName(), mpSpion, mpGebaeude != nullptr) ||
      !darfHandelnFuer(mpSpion->getArbeitgeberConst(), CSpionBefehlsHilfe::beschreibe(*mpSpion)) ||
      !CSpionBefehlsHilfe::istZielRechtBeimAusfuehren(*this, warumNicht()))
    return;
  mpSpion->aktiviereJob(new CSPJSabotageBeheben(*mpSpion, *mpGebaeude));
}

void CSimulationsBefehlSpionBehebtSabotage::serialisiereNach(std::ostream & aus) const
{
  CSpionBefehlsHilfe::schreibeSpion(aus, mpSpion);
  aus << static_cast<const IGebaeude *>(mpGebaeude) << ' ';
}

void CSimulationsBefehlSpionBehebtSabotage::serialisiereVon(std::istream & ein)
{
  // An unreadable spy leaves both members unchanged and the building unread. Once the spy is read
  // it stays set, whatever becomes of the building.
  CSpion * spion = nullptr;
  if (!CSpionBefehlsHilfe::leseSpion(ein, spion, getBefehlsName()))
    return;
  mpSpion = spion;
  CSpionBefehlsHilfe::leseGebaeude(ein, mpGebaeude, getBefehlsName());
}
