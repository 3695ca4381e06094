#include "simulation/commands/CSimulationsBefehlSpionVerschrecktUrlauber.h"

#include "foundation/CLog.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CBefehlsHilfe.h"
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

bool CSimulationsBefehlSpionVerschrecktUrlauber::istAusfuehrbar()
{
  mFehlerMeldung = "";
  return CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis());
}

void CSimulationsBefehlSpionVerschrecktUrlauber::fuehreAus()
{
  if (mpSpion == nullptr)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Spion");
    return;
  }
  if (mpGebaeude == nullptr)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Ziel");
    return;
  }
  if (!darfHandelnFuer(mpSpion->getArbeitgeberConst(), "Spion " + mpSpion->getSpionID().getText()))
    return;
  mpSpion->aktiviereJob(new CSPJUrlauberVerschrecken(*mpSpion, *mpGebaeude));
}

void CSimulationsBefehlSpionVerschrecktUrlauber::serialisiereNach(std::ostream & aus) const
{
  if (mpSpion != nullptr)
    aus << mpSpion->getSpionID().getText() << ' ';
  else
    aus << "#0 ";
  aus << ' ';
  aus << static_cast<const IGebaeude *>(mpGebaeude) << ' ';
}

void CSimulationsBefehlSpionVerschrecktUrlauber::serialisiereVon(std::istream & ein)
{
  CSpion * spion = nullptr;
  if (!CSpionBefehlsHilfe::leseSpion(ein, spion, getBefehlsName()))
    return;
  mpSpion = spion;
  const IGebaeude * gebaeude = nullptr;
  if (!leseGebaeudeVerweis(ein, gebaeude, EVerweisOhneZiel::Ablehnen))
    return;
  if (gebaeude == nullptr)
  {
    CLog::fehler("Befehl " + getBefehlsName() + " nennt kein Gebaeude; er wird abgelehnt");
    ein.setstate(std::ios::failbit);
    return;
  }
  // The reader hands out the composite; the command acts on the game's own building.
  mpGebaeude = const_cast<IGebaeude *>(gebaeude);
}
