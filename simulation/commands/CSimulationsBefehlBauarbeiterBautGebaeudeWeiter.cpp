/*
 * Sends a builder back to a construction site that lies fallow. The order keeps bare pointers to
 * builder and site, so both the check and the execution ask whether the site still exists before
 * they touch it. Executing tests first that the acting player may command the builder, then runs
 * the full check, and only then hands the site to the builder. As text the order travels as
 * builder and site, and reading takes over both or neither.
 */
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautGebaeudeWeiter.h"

#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"

#include <istream>
#include <ostream>

const CKlassenName
  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter::mKlassenName("CSimulationsBefehlBauarbeiterBautGebaeudeWeiter");
const CSimulationsBefehlBauarbeiterBautGebaeudeWeiter CSimulationsBefehlBauarbeiterBautGebaeudeWeiter::mRegistriereDies(
  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter::mKlassenName);

CSimulationsBefehlBauarbeiterBautGebaeudeWeiter::CSimulationsBefehlBauarbeiterBautGebaeudeWeiter(
  const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlBauarbeiterBautGebaeudeWeiter::CSimulationsBefehlBauarbeiterBautGebaeudeWeiter(
  CBauarbeiter & bauarbeiter, CBaustelle & baustelle)
  : mpBauarbeiter(&bauarbeiter), mpBaustelle(&baustelle)
{
  setHandelnderSpieler(bauarbeiter.getArbeitgeber());
}

// Dereferences both pointers, so it may run only after istAusfuehrbar has tested them. The
// employer's whole staff is walked, the ordered builder included, and the first one who holds this
// very site ends the search with a refusal.
bool CSimulationsBefehlBauarbeiterBautGebaeudeWeiter::istBauarbeiterFuerBaustelleZustaendig() const
{
  const ISpieler * arbeitgeber = mpBauarbeiter->getArbeitgeberConst();
  if (arbeitgeber == nullptr || arbeitgeber->getAngestelltenPoolConst() == nullptr)
    return false;
  for (const CBauarbeiter * bauarbeiter : arbeitgeber->getAngestelltenPoolConst()->getBauarbeiter())
    if (bauarbeiter != nullptr && bauarbeiter->hatBaustelle() && &bauarbeiter->getBaustelle() == mpBaustelle)
      return false;
  // Owner and employer are compared with ==, not by address; a site without an owner is refused.
  const ISpieler * besitzer = mpBaustelle->getBesitzer();
  return besitzer != nullptr && *besitzer == *arbeitgeber;
}

bool CSimulationsBefehlBauarbeiterBautGebaeudeWeiter::istAusfuehrbar() const
{
  if (mpBauarbeiter == nullptr || !CBaustelle::existiertBaustelle(mpBaustelle))
    return false;
  if (!mpBaustelle->liegtBrach())
  {
    setLetzterFehler(1);
    return false;
  }
  if (!istBauarbeiterFuerBaustelleZustaendig())
    return false;
  const ISpieler * arbeitgeber = mpBauarbeiter->getArbeitgeberConst();
  // A field of any conflict counts, not only of one the employer takes part in, and just the one
  // field the area reports is tested.
  if (arbeitgeber != nullptr && CKonflikt::istSpielerAnKonfliktBeteiligt(arbeitgeber) &&
      mpBaustelle->getGebaeudeTyp() != nullptr && mpBaustelle->getGebaeudeTyp()->istFeriantenInformation() &&
      CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(mpBaustelle->getBauFlaeche().getFeldKoordinate()))
  {
    setLetzterFehler(2);
    return false;
  }
  setLetzterFehler(0);
  return true;
}

void CSimulationsBefehlBauarbeiterBautGebaeudeWeiter::fuehreAus()
{
  if (mpBauarbeiter == nullptr || !CBaustelle::existiertBaustelle(mpBaustelle))
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Bauarbeiter oder keine Baustelle");
    return;
  }
  if (!darfHandelnFuer(mpBauarbeiter->getArbeitgeberConst(),
                       "Bauarbeiter " + mpBauarbeiter->getBauarbeiterID().getText()))
    return;
  if (!istAusfuehrbar())
    return;
  mpBauarbeiter->geheZuBaustelle(*mpBaustelle);
}

void CSimulationsBefehlBauarbeiterBautGebaeudeWeiter::serialisiereNach(std::ostream & aus) const
{
  const CBauarbeiter * bauarbeiter = mpBauarbeiter;
  aus << bauarbeiter << ' ';
  // A site that has gone since the order was made is written as null, so the writing does not
  // follow a dangling pointer.
  const CBaustelle * baustelle = CBaustelle::existiertBaustelle(mpBaustelle) ? mpBaustelle : nullptr;
  aus << baustelle << ' ';
}

void CSimulationsBefehlBauarbeiterBautGebaeudeWeiter::serialisiereVon(std::istream & ein)
{
  CBauarbeiter * bauarbeiter = nullptr;
  if (!CBefehlsHilfe::leseBauarbeiter(ein, bauarbeiter, getBefehlsName()))
    return;
  CBaustelle * baustelle = nullptr;
  if (!(ein >> baustelle))
    return;
  mpBauarbeiter = bauarbeiter;
  mpBaustelle = baustelle;
}
