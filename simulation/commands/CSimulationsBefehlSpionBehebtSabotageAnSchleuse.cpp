#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotageAnSchleuse.h"

#include "foundation/CLog.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/CSchleusenVerwaltung.h"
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

CSimulationsBefehlSpionBehebtSabotageAnSchleuse::CSimulationsBefehlSpionBehebtSabotageAnSchleuse(CSpion & spion,
                                                                                                 CSchleuse & schleuse)
  : mpSpion(&spion), mpSchleuse(&schleuse)
{
  setHandelnderSpieler(spion.getArbeitgeber());
}

int CSimulationsBefehlSpionBehebtSabotageAnSchleuse::getPreis() { return mcKostenFuerSabotageAnSchleuseBeheben; }

bool CSimulationsBefehlSpionBehebtSabotageAnSchleuse::istAusfuehrbar()
{
  mFehlerMeldung = "";
  return CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis());
}

void CSimulationsBefehlSpionBehebtSabotageAnSchleuse::fuehreAus()
{
  if (mpSpion == nullptr)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Spion");
    return;
  }
  if (mpSchleuse == nullptr)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Ziel");
    return;
  }
  if (!darfHandelnFuer(mpSpion->getArbeitgeberConst(), "Spion " + mpSpion->getSpionID().getText()))
    return;
  mpSpion->aktiviereJob(new CSPJSabotageAnSchleuseBeheben(*mpSpion, *mpSchleuse));
}

void CSimulationsBefehlSpionBehebtSabotageAnSchleuse::serialisiereNach(std::ostream & aus) const
{
  if (mpSpion != nullptr)
    aus << mpSpion->getSpionID().getText() << ' ';
  else
    aus << "#0 ";
  aus << ' ';
  aus << (mpSchleuse != nullptr ? mpSchleuse->getKoordinate() : CKoordinate(-1, -1)) << ' ';
}

void CSimulationsBefehlSpionBehebtSabotageAnSchleuse::serialisiereVon(std::istream & ein)
{
  CSpion * spion = nullptr;
  if (!CSpionBefehlsHilfe::leseSpion(ein, spion, getBefehlsName()))
    return;
  mpSpion = spion;
  CKoordinate feld;
  if (!(ein >> feld))
    return;
  // A field without a lock gives none; the command then orders nothing.
  mpSchleuse = existiertSchleusenVerwaltung() ? getSchleusenVerwaltung().getSchleuse(feld) : nullptr;
}
