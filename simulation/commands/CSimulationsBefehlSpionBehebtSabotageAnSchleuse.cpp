/*
 * Orders a spy to repair a sabotaged lock. A command may be built without a lock; warumNicht then
 * supplies the reason, which stops istAusfuehrbar before it asks for money or path. fuehreAus
 * repeats the target rule but not the money and path checks, and ends by giving the spy a
 * CSPJSabotageAnSchleuseBeheben job.
 */
#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotageAnSchleuse.h"

#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"

#include <istream>
#include <ostream>

const CKlassenName
  CSimulationsBefehlSpionBehebtSabotageAnSchleuse::mKlassenName("CSimulationsBefehlSpionBehebtSabotageAnSchleuse");
const CSimulationsBefehlSpionBehebtSabotageAnSchleuse CSimulationsBefehlSpionBehebtSabotageAnSchleuse::mRegistriereDies(
  CSimulationsBefehlSpionBehebtSabotageAnSchleuse::mKlassenName);

CSimulationsBefehlSpionBehebtSabotageAnSchleuse::CSimulationsBefehlSpionBehebtSabotageAnSchleuse(
  const CKlassenName & name)
  : TSimulationsBefehl(name)
{
}

CSimulationsBefehlSpionBehebtSabotageAnSchleuse::CSimulationsBefehlSpionBehebtSabotageAnSchleuse(CSpion & spion, CSchleuse & schleuse) : CSimulationsBefehlSpionBehebtSabotageAnSchleuse(spion, &schleuse) {}

// The spy must exist, as its employer is read at once; the lock may be null and is judged later by
// warumNicht.
CSimulationsBefehlSpionBehebtSabotageAnSchleuse::CSimulationsBefehlSpionBehebtSabotageAnSchleuse(CSpion & spion, CSchleuse * schleuse) : mpSpion(&spion), mpSchleuse(schleuse)
{
  setHandelnderSpieler(spion.getArbeitgeber());
}

int CSimulationsBefehlSpionBehebtSabotageAnSchleuse::getPreis() { return mcKostenFuerSabotageAnSchleuseBeheben; }

const char * CSimulationsBefehlSpionBehebtSabotageAnSchleuse::warumNicht() const
{
  return mpSchleuse == nullptr ? CSpionBefehlsHilfe::mcKeineSchleuse : nullptr;
}

bool CSimulationsBefehlSpionBehebtSabotageAnSchleuse::istAusfuehrbar()
{
  // The target rule has to stay first: with no lock, warumNicht returns a text, and && then keeps
  // the last condition from dereferencing the null mpSchleuse.
  return CSpionBefehlsHilfe::istZielRecht(warumNicht()) && CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis()) &&
         CSpionBefehlsHilfe::kannErreichen(mpSpion, mpSchleuse->getKoordinate());
}

void CSimulationsBefehlSpionBehebtSabotageAnSchleuse::fuehreAus()
{
  // Tested in this order because beschreibe and the employer query need an existing spy, and the
  // job needs an existing lock.
  if (!CSpionBefehlsHilfe::sindSpionUndZielDa(getBefehlsName(), mpSpion, mpSchleuse != nullptr) ||
      !darfHandelnFuer(mpSpion->getArbeitgeberConst(), CSpionBefehlsHilfe::beschreibe(*mpSpion)) ||
      !CSpionBefehlsHilfe::istZielRechtBeimAusfuehren(*this, warumNicht()))
    return;
  mpSpion->aktiviereJob(new CSPJSabotageAnSchleuseBeheben(*mpSpion, *mpSchleuse));
}

void CSimulationsBefehlSpionBehebtSabotageAnSchleuse::serialisiereNach(std::ostream & aus) const
{
  // Spy before lock, the order in which serialisiereVon reads them back.
  CSpionBefehlsHilfe::schreibeSpion(aus, mpSpion);
  CSpionBefehlsHilfe::schreibeSchleuse(aus, mpSchleuse);
}

void CSimulationsBefehlSpionBehebtSabotageAnSchleuse::serialisiereVon(std::istream & ein)
{
  // Goes through a local, so the old spy and lock both remain if the spy cannot be read.
  CSpion * spion = nullptr;
  if (!CSpionBefehlsHilfe::leseSpion(ein, spion, getBefehlsName()))
    return;
  mpSpion = spion;
  CSpionBefehlsHilfe::leseSchleuse(ein, mpSchleuse);
}
