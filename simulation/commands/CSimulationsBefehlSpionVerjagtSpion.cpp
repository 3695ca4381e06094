#include "simulation/commands/CSimulationsBefehlSpionVerjagtSpion.h"

#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlSpionVerjagtSpion::mKlassenName("CSimulationsBefehlSpionVerjagtSpion");
const CSimulationsBefehlSpionVerjagtSpion
  CSimulationsBefehlSpionVerjagtSpion::mRegistriereDies(CSimulationsBefehlSpionVerjagtSpion::mKlassenName);

CSimulationsBefehlSpionVerjagtSpion::CSimulationsBefehlSpionVerjagtSpion(const CKlassenName & name)
  : TSimulationsBefehl(name)
{
}

CSimulationsBefehlSpionVerjagtSpion::CSimulationsBefehlSpionVerjagtSpion(CSpion & spion, CSpion & anderer)
  : mpSpion(&spion), mpZielSpion(&anderer)
{
  setHandelnderSpieler(spion.getArbeitgeber());
}

int CSimulationsBefehlSpionVerjagtSpion::getPreis() { return mcKostenFuerSpionVerjagen; }

bool CSimulationsBefehlSpionVerjagtSpion::istAusfuehrbar()
{
  return CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis()) && CSpionBefehlsHilfe::kannErreichen(mpSpion, mpZielSpion);
}

void CSimulationsBefehlSpionVerjagtSpion::fuehreAus()
{
  if (!CSpionBefehlsHilfe::sindSpionUndZielDa(getBefehlsName(), mpSpion, mpZielSpion != nullptr) ||
      !darfHandelnFuer(mpSpion->getArbeitgeberConst(), CSpionBefehlsHilfe::beschreibe(*mpSpion)))
    return;
  mpSpion->aktiviereJob(new CSPJSpionVerjagen(*mpSpion, *mpZielSpion));
}

void CSimulationsBefehlSpionVerjagtSpion::serialisiereNach(std::ostream & aus) const
{
  CSpionBefehlsHilfe::schreibeSpion(aus, mpSpion);
  aus << (mpZielSpion != nullptr ? mpZielSpion->getSpionID().getText() : std::string("#0")) << ' ' << ' ';
}

void CSimulationsBefehlSpionVerjagtSpion::serialisiereVon(std::istream & ein)
{
  CSpion * spion = nullptr;
  if (!CSpionBefehlsHilfe::leseSpion(ein, spion, getBefehlsName()))
    return;
  mpSpion = spion;
  CSpion * ziel = nullptr;
  if (!CSpionBefehlsHilfe::leseSpion(ein, ziel, getBefehlsName()))
    return;
  mpZielSpion = ziel;
}
