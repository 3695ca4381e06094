/*
 * Orders a spy to put a rival's waiting employee out of action. warumNicht() holds the target
 * rules and serves both istAusfuehrbar(), which adds money and path, and fuehreAus(), which asks
 * them anew, so an employee who has stopped waiting in the meantime is refused. Only after that is
 * the job created and handed to the spy.
 */
#include "simulation/commands/CSimulationsBefehlSpionSchaltetAngestelltenAus.h"

#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionJobs.h"

#include <istream>
#include <ostream>

const CKlassenName
  CSimulationsBefehlSpionSchaltetAngestelltenAus::mKlassenName("CSimulationsBefehlSpionSchaltetAngestelltenAus");
const CSimulationsBefehlSpionSchaltetAngestelltenAus CSimulationsBefehlSpionSchaltetAngestelltenAus::mRegistriereDies(
  CSimulationsBefehlSpionSchaltetAngestelltenAus::mKlassenName);

CSimulationsBefehlSpionSchaltetAngestelltenAus::CSimulationsBefehlSpionSchaltetAngestelltenAus(
  const CKlassenName & name)
  : TSimulationsBefehl(name)
{
}

CSimulationsBefehlSpionSchaltetAngestelltenAus::CSimulationsBefehlSpionSchaltetAngestelltenAus(
  CSpion & spion, CAngestellter & angestellter)
  : CSimulationsBefehlSpionSchaltetAngestelltenAus(spion, &angestellter)
{
}

// The reference constructor delegates here, so the acting player is set in one place. A null
// employee is accepted and turned into a reason by warumNicht().
CSimulationsBefehlSpionSchaltetAngestelltenAus::CSimulationsBefehlSpionSchaltetAngestelltenAus(
  CSpion & spion, CAngestellter * angestellter)
  : mpSpion(&spion), mpZielAngestellter(angestellter)
{
  setHandelnderSpieler(spion.getArbeitgeber());
}

int CSimulationsBefehlSpionSchaltetAngestelltenAus::getPreis() { return mcKostenFuerAngestellenAusschalten; }

// The first broken rule gives the reason: a rival's spy fails at the third test, waiting or not,
// while the player's own spy already stops at the second.
const char * CSimulationsBefehlSpionSchaltetAngestelltenAus::warumNicht() const
{
  // Null is ruled out first, since the tests below dereference the employee.
  if (mpZielAngestellter == nullptr)
    return "Hier steht kein Angestellter eines Mitspielers";
  if (CSpionBefehlsHilfe::istEigen(mpSpion, mpZielAngestellter->getArbeitgeberConst()))
    return "Das ist Ihr eigener Angestellter";
  if (mpZielAngestellter->istSpion())
    return "Einen Spion schaltet man nicht aus, man verjagt ihn";
  if (!mpZielAngestellter->istAmWarten())
    return "Nur ein Angestellter, der wartet, kann ausgeschaltet werden";
  return nullptr;
}

bool CSimulationsBefehlSpionSchaltetAngestelltenAus::istAusfuehrbar()
{
  return CSpionBefehlsHilfe::istZielRecht(warumNicht()) && CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis()) && CSpionBefehlsHilfe::kannErreichen(mpSpion, mpZielAngestellter);
}

void CSimulationsBefehlSpionSchaltetAngestelltenAus::fuehreAus()
{
  // The presence test has to stay the first operand; the later ones and the job dereference both
  // pointers.
  if (!CSpionBefehlsHilfe::sindSpionUndZielDa(getBefehlsName(), mpSpion, mpZielAngestellter != nullptr) ||
      !darfHandelnFuer(mpSpion->getArbeitgeberConst(), CSpionBefehlsHilfe::beschreibe(*mpSpion)) ||
      !CSpionBefehlsHilfe::istZielRechtBeimAusfuehren(*this, warumNicht()))
    return;
  mpSpion->aktiviereJob(new CSPJAngestelltenAusschalten(*mpSpion, *mpZielAngestellter));
}

void CSimulationsBefehlSpionSchaltetAngestelltenAus::serialisiereNach(std::ostream & aus) const
{
  CSpionBefehlsHilfe::schreibeSpion(aus, mpSpion);
  aus << static_cast<const CAngestellter *>(mpZielAngestellter) << ' ';
}

void CSimulationsBefehlSpionSchaltetAngestelltenAus::serialisiereVon(std::istream & ein)
{
  CSpion * spion = nullptr;
  if (!CSpionBefehlsHilfe::leseSpion(ein, spion, getBefehlsName()))
    return;
  mpSpion = spion;
  CAngestellter * ziel = nullptr;
  // The spy is stored by now; if the employee can't be read, the previous target stays, which is
  // null in a default-built command.
  if (!CBefehlsHilfe::leseAngestellten(ein, ziel, getBefehlsName()))
    return;
  mpZielAngestellter = ziel;
}
