#include "simulation/commands/CSimulationsBefehlSpionErrichtetWanderbaustelle.h"

#include "foundation/CLog.h"
#include "simulation/commands/CBefehlsHilfe.h"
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
  mFehlerMeldung = "";
  return CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis());
}

void CSimulationsBefehlSpionErrichtetWanderbaustelle::fuehreAus()
{
  if (mpSpion == nullptr)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Spion");
    return;
  }
  if (!darfHandelnFuer(mpSpion->getArbeitgeberConst(), "Spion " + mpSpion->getSpionID().getText()))
    return;
  mpSpion->aktiviereJob(new CSPJWanderBaustelleErrichten(*mpSpion, mZielKoordinate));
}

void CSimulationsBefehlSpionErrichtetWanderbaustelle::serialisiereNach(std::ostream & aus) const
{
  if (mpSpion != nullptr)
    aus << mpSpion->getSpionID().getText() << ' ';
  else
    aus << "#0 ";
  aus << ' ';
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
