/*
 * Orders a spy to spy out a building of another player. The constructor or serialisiereVon()
 * supplies spy and building, istAusfuehrbar() tells whether the order can be given, and
 * fuehreAus() repeats the target rule before it starts the job. Money and path are asked for only
 * in istAusfuehrbar().
 */
#include "simulation/commands/CSimulationsBefehlSpionSpioniertGebaeudeAus.h"

#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"

#include <istream>
#include <ostream>

const CKlassenName
  CSimulationsBefehlSpionSpioniertGebaeudeAus::mKlassenName("CSimulationsBefehlSpionSpioniertGebaeudeAus");
const CSimulationsBefehlSpionSpioniertGebaeudeAus CSimulationsBefehlSpionSpioniertGebaeudeAus::mRegistriereDies(
  CSimulationsBefehlSpionSpioniertGebaeudeAus::mKlassenName);

CSimulationsBefehlSpionSpioniertGebaeudeAus::CSimulationsBefehlSpionSpioniertGebaeudeAus(const CKlassenName & name)
  : TSimulationsBefehl(name)
{
}

CSimulationsBefehlSpionSpioniertGebaeudeAus::CSimulationsBefehlSpionSpioniertGebaeudeAus(CSpion & spion,
                                                                                         IGebaeude & gebaeude)
  : mpSpion(&spion), mpGebaeude(&gebaeude)
{
  // serialisiereVon() sets the spy and the building but not the acting player, which fuehreAus()
  // compares with the spy's employer.
  setHandelnderSpieler(spion.getArbeitgeber());
}

int CSimulationsBefehlSpionSpioniertGebaeudeAus::getPreis() { return mcKostenFuerGebaeudeAusspionieren; }

const char * CSimulationsBefehlSpionSpioniertGebaeudeAus::warumNicht() const
{
  // The whole rule lies in a helper that the command for scaring guests uses too, so a change
  // there alters both.
  return CSpionBefehlsHilfe::warumNichtFremdesGebaeude(mpSpion, mpGebaeude);
}

bool CSimulationsBefehlSpionSpioniertGebaeudeAus::istAusfuehrbar()
{
  // Evaluation stops at the first failure, so a wrong target is dealt with before money or path is
  // looked at.
  return CSpionBefehlsHilfe::istZielRecht(warumNicht()) && CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis()) && CSpionBefehlsHilfe::kannErreichen(mpSpion, mpGebaeude);
}

void CSimulationsBefehlSpionSpioniertGebaeudeAus::fuehreAus()
{
  if (!CSpionBefehlsHilfe::sindSpionUndZielDa(getBefehlsName(), mpSpion, mpGebaeude != nullptr) ||
      !darfHandelnFuer(mpSpion->getArbeitgeberConst(), CSpionBefehlsHilfe::beschreibe(*mpSpion)) ||
      !CSpionBefehlsHilfe::istZielRechtBeimAusfuehren(*this, warumNicht()))
    return;
  // Reached only with both pointers set, so they can be passed as references. The command keeps no
  // pointer to the job.
  mpSpion->aktiviereJob(new CSPJGebaeudeAusspionieren(*mpSpion, *mpGebaeude));
}

void CSimulationsBefehlSpionSpioniertGebaeudeAus::serialisiereNach(std::ostream & aus) const
{
  CSpionBefehlsHilfe::schreibeSpion(aus, mpSpion);
  aus << static_cast<const IGebaeude *>(mpGebaeude) << ' ';
}

void CSimulationsBefehlSpionSpioniertGebaeudeAus::serialisiereVon(std::istream & ein)
{
  CSpion * spion = nullptr;
  if (!CSpionBefehlsHilfe::leseSpion(ein, spion, getBefehlsName()))
    return;
  mpSpion = spion;
  CSpionBefehlsHilfe::leseGebaeude(ein, mpGebaeude, getBefehlsName());
}
