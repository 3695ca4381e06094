/*
 * Orders a spy to chase a rival's spy away. The target rules depend on where the other spy stands
 * and what he is doing, so warumNicht() works them out afresh on each call, for istAusfuehrbar()
 * as well as for fuehreAus(). If they hold at execution, the job goes to the commanding spy; the
 * target is only referred to.
 */
#include "simulation/commands/CSimulationsBefehlSpionVerjagtSpion.h"

#include "simulation/commands/CSpionBefehlsHilfe.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/players/ISpieler.h"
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

// An employee who is no spy becomes a null target, so he gets the same reason as an empty field.
// istSpion() is asked before the cast, and a failed dynamic_cast on a pointer gives null too.
CSimulationsBefehlSpionVerjagtSpion::CSimulationsBefehlSpionVerjagtSpion(CSpion & spion, CAngestellter * anderer)
  : mpSpion(&spion), mpZielSpion(anderer != nullptr && anderer->istSpion() ? dynamic_cast<CSpion *>(anderer) : nullptr)
{
  setHandelnderSpieler(spion.getArbeitgeber());
}

int CSimulationsBefehlSpionVerjagtSpion::getPreis() { return mcKostenFuerSpionVerjagen; }

const char * CSimulationsBefehlSpionVerjagtSpion::warumNicht() const
{
  // The employer is fetched with a null test because a default-built command has no spy; the
  // catchment rule below needs him.
  const ISpieler * arbeitgeber = mpSpion != nullptr ? mpSpion->getArbeitgeberConst() : nullptr;
  if (mpZielSpion == nullptr || arbeitgeber == nullptr)
    return "Hier steht kein fremder Spion";
  if (CSpionBefehlsHilfe::istEigen(mpSpion, mpZielSpion->getArbeitgeberConst()))
    return "Das ist Ihr eigener Spion";
  // Catchment and conflict are both judged by this one field. An idle rival spy inside the
  // catchment may be chased from ordinary ground, but on a conflict field he must be at work.
  const CKoordinate feld = mpZielSpion->getFeldKoordinateRelativZurMapKorregiert();
  if (!arbeitgeber->istKoordinateImEinzugsgebietDerFeriantenInformationen(feld))
    return "Der fremde Spion steht nicht im Einzugsgebiet Ihrer Ferianteninformation";
  // On contested ground only a spy at work may be chased away.
  if (CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(feld) && !mpZielSpion->istArbeitend())
    return "Auf umk\xE4mpftem Gebiet kann nur ein Spion bei der Arbeit verjagt werden";
  return nullptr;
}

bool CSimulationsBefehlSpionVerjagtSpion::istAusfuehrbar()
{
  return CSpionBefehlsHilfe::istZielRecht(warumNicht()) && CSpionBefehlsHilfe::kannBezahlen(mpSpion, getPreis()) && CSpionBefehlsHilfe::kannErreichen(mpSpion, mpZielSpion);
}

void CSimulationsBefehlSpionVerjagtSpion::fuehreAus()
{
  if (!CSpionBefehlsHilfe::sindSpionUndZielDa(getBefehlsName(), mpSpion, mpZielSpion != nullptr) ||
      !darfHandelnFuer(mpSpion->getArbeitgeberConst(), CSpionBefehlsHilfe::beschreibe(*mpSpion)) ||
      !CSpionBefehlsHilfe::istZielRechtBeimAusfuehren(*this, warumNicht()))
    return;
  mpSpion->aktiviereJob(new CSPJSpionVerjagen(*mpSpion, *mpZielSpion));
}

void CSimulationsBefehlSpionVerjagtSpion::serialisiereNach(std::ostream & aus) const
{
  CSpionBefehlsHilfe::schreibeSpion(aus, mpSpion);
  // A missing target is written as "#0", so the text still holds an entry in the second place.
  aus << (mpZielSpion != nullptr ? mpZielSpion->getSpionID().getText() : std::string("#0")) << ' ' << ' ';
}

void CSimulationsBefehlSpionVerjagtSpion::serialisiereVon(std::istream & ein)
{
  CSpion * spion = nullptr;
  if (!CSpionBefehlsHilfe::leseSpion(ein, spion, getBefehlsName()))
    return;
  mpSpion = spion;
  CSpion * ziel = nullptr;
  // Both spies are read by the same helper, so only the order tells them apart: first the one who
  // acts, then the one who is chased.
  if (!CSpionBefehlsHilfe::leseSpion(ein, ziel, getBefehlsName()))
    return;
  mpZielSpion = ziel;
}
