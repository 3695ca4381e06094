#include "simulation/commands/CSimulationsBefehlSpionErrichtetWanderbaustelle.h"

#include "simulation/commands/CSpionBefehlsHilfe.h"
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

bool CSimulationsBefehlSpionErrichtetWanderbaustelle::istAusfuehrbar()
{
  return CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis()) && CSpionBefehlsHilfe::kannErreichen(mpSpion, mZielKoordinate);
}

void CSimulationsBefehlSpionErrichtetWanderbaustelle::fuehreAus()
{
  if (!CSpionBefehlsHilfe::sindSpionUndZielDa(getBefehlsName(), mpSpion, true) ||
      !darfHandelnFuer(mpSpion->getArbeitgeberConst(), CSpionBefehlsHilfe::beschreibe(*mpSpion)))
    return;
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
  CKoordinate feld;
  if (!(ein >> feld))
    return;
  mZielKoordinate = feld;
}
