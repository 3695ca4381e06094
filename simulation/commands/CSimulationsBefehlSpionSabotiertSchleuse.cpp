/*
 * Checks and starts a spy's sabotage of a lock. istAusfuehrbar() asks for a lock, the money and a
 * path; fuehreAus() tests the spy, the lock and the acting player again, but neither money nor
 * path, and then gives the spy a new job. The command can also be rebuilt from text, so its two
 * pointers may still be null when a method runs.
 */
#include "simulation/commands/CSimulationsBefehlSpionSabotiertSchleuse.h"

#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlSpionSabotiertSchleuse::mKlassenName("CSimulationsBefehlSpionSabotiertSchleuse");
// Has to stay below mKlassenName: statics of one source file are initialised in the order of their
// definitions, and this one is built from that name.
const CSimulationsBefehlSpionSabotiertSchleuse
  CSimulationsBefehlSpionSabotiertSchleuse::mRegistriereDies(CSimulationsBefehlSpionSabotiertSchleuse::mKlassenName);

CSimulationsBefehlSpionSabotiertSchleuse::CSimulationsBefehlSpionSabotiertSchleuse(const CKlassenName & name)
  : TSimulationsBefehl(name)
{
}

CSimulationsBefehlSpionSabotiertSchleuse::CSimulationsBefehlSpionSabotiertSchleuse(CSpion & spion, CSchleuse & schleuse) : CSimulationsBefehlSpionSabotiertSchleuse(spion, &schleuse) {}

CSimulationsBefehlSpionSabotiertSchleuse::CSimulationsBefehlSpionSabotiertSchleuse(CSpion & spion, CSchleuse * schleuse) : mpSpion(&spion), mpSchleuse(schleuse)
{
  setHandelnderSpieler(spion.getArbeitgeber());
}

int CSimulationsBefehlSpionSabotiertSchleuse::getPreis() { return mcKostenFuerSchleuseSabotieren; }

const char * CSimulationsBefehlSpionSabotiertSchleuse::warumNicht() const
{
  return mpSchleuse == nullptr ? CSpionBefehlsHilfe::mcKeineSchleuse : nullptr;
}

bool CSimulationsBefehlSpionSabotiertSchleuse::istAusfuehrbar()
{
  // The target rule must stay in front, because the last check dereferences mpSchleuse.
  return CSpionBefehlsHilfe::istZielRecht(warumNicht()) && CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis()) &&
         CSpionBefehlsHilfe::kannErreichen(mpSpion, mpSchleuse->getKoordinate());
}

void CSimulationsBefehlSpionSabotiertSchleuse::fuehreAus()
{
  // Presence comes first, as the acting-player test already dereferences mpSpion.
  if (!CSpionBefehlsHilfe::sindSpionUndZielDa(getBefehlsName(), mpSpion, mpSchleuse != nullptr) ||
      !darfHandelnFuer(mpSpion->getArbeitgeberConst(), CSpionBefehlsHilfe::beschreibe(*mpSpion)) ||
      !CSpionBefehlsHilfe::istZielRechtBeimAusfuehren(*this, warumNicht()))
    return;
  mpSpion->aktiviereJob(new CSPJSchleuseSabotieren(*mpSpion, *mpSchleuse));
}

void CSimulationsBefehlSpionSabotiertSchleuse::serialisiereNach(std::ostream & aus) const
{
  CSpionBefehlsHilfe::schreibeSpion(aus, mpSpion);
  CSpionBefehlsHilfe::schreibeSchleuse(aus, mpSchleuse);
}

void CSimulationsBefehlSpionSabotiertSchleuse::serialisiereVon(std::istream & ein)
{
  CSpion * spion = nullptr;
  // Read into a local, so a spy that can't be read leaves both members unchanged.
  if (!CSpionBefehlsHilfe::leseSpion(ein, spion, getBefehlsName()))
    return;
  mpSpion = spion;
  CSpionBefehlsHilfe::leseSchleuse(ein, mpSchleuse);
}
