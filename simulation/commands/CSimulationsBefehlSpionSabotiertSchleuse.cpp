#include "simulation/commands/CSimulationsBefehlSpionSabotiertSchleuse.h"

#include "foundation/CLog.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlSpionSabotiertSchleuse::mKlassenName("CSimulationsBefehlSpionSabotiertSchleuse");
const CSimulationsBefehlSpionSabotiertSchleuse
  CSimulationsBefehlSpionSabotiertSchleuse::mRegistriereDies(CSimulationsBefehlSpionSabotiertSchleuse::mKlassenName);

CSimulationsBefehlSpionSabotiertSchleuse::CSimulationsBefehlSpionSabotiertSchleuse(const CKlassenName & name)
  : TSimulationsBefehl(name)
{
}

CSimulationsBefehlSpionSabotiertSchleuse::CSimulationsBefehlSpionSabotiertSchleuse(CSpion & spion, CSchleuse & schleuse)
  : mpSpion(&spion), mpSchleuse(&schleuse)
{
  setHandelnderSpieler(spion.getArbeitgeber());
}

int CSimulationsBefehlSpionSabotiertSchleuse::getPreis() { return mcKostenFuerSchleuseSabotieren; }

bool CSimulationsBefehlSpionSabotiertSchleuse::istAusfuehrbar()
{
  mFehlerMeldung = "";
  return CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis());
}

void CSimulationsBefehlSpionSabotiertSchleuse::fuehreAus()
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
  mpSpion->aktiviereJob(new CSPJSchleuseSabotieren(*mpSpion, *mpSchleuse));
}

void CSimulationsBefehlSpionSabotiertSchleuse::serialisiereNach(std::ostream & aus) const
{
  if (mpSpion != nullptr)
    aus << mpSpion->getSpionID().getText() << ' ';
  else
    aus << "#0 ";
  aus << ' ';
  aus << (mpSchleuse != nullptr ? mpSchleuse->getKoordinate() : CKoordinate(-1, -1)) << ' ';
}

void CSimulationsBefehlSpionSabotiertSchleuse::serialisiereVon(std::istream & ein)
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
