/*
 * Carries out a builder's order to lower the land of an area for a flat price charged to his
 * employer. Constructor and serialisiereVon both finish with setzeSpielerDerFlaeche, so the area
 * knows the employer before it is checked or lowered. fuehreAus goes from the permission test
 * through the repeated check to senken, and only a successful senken leads on to payment and the
 * report of the changed fields.
 */
#include "simulation/commands/CSimulationsBefehlBauarbeiterSenktLand.h"

#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/map/CMap.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlBauarbeiterSenktLand::mKlassenName("CSimulationsBefehlBauarbeiterSenktLand");
// Takes mKlassenName in its constructor and therefore has to be defined below it.
const CSimulationsBefehlBauarbeiterSenktLand
  CSimulationsBefehlBauarbeiterSenktLand::mRegistriereDies(CSimulationsBefehlBauarbeiterSenktLand::mKlassenName);

CSimulationsBefehlBauarbeiterSenktLand::CSimulationsBefehlBauarbeiterSenktLand(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlBauarbeiterSenktLand::CSimulationsBefehlBauarbeiterSenktLand(CBauarbeiter * bauarbeiter,
                                                                               const CBauFlaeche & flaeche)
  : mpBauarbeiter(bauarbeiter), mpBauFlaeche(std::make_unique<CBauFlaeche>(flaeche))
{
  setzeSpielerDerFlaeche();
}

// Area objects are not shared between copies, so each order sets the player and clears the changes
// on its own; the builder is only pointed to, not owned.
CSimulationsBefehlBauarbeiterSenktLand::CSimulationsBefehlBauarbeiterSenktLand(
  const CSimulationsBefehlBauarbeiterSenktLand & anderer)
  : TSimulationsBefehl(anderer), ASimulationsParameterKlient(anderer), KUntergrund(anderer),
    mpBauarbeiter(anderer.mpBauarbeiter),
    mpBauFlaeche(anderer.mpBauFlaeche ? std::make_unique<CBauFlaeche>(*anderer.mpBauFlaeche) : nullptr)
{}

CSimulationsBefehlBauarbeiterSenktLand::~CSimulationsBefehlBauarbeiterSenktLand() = default;

void CSimulationsBefehlBauarbeiterSenktLand::setzeSpielerDerFlaeche()
{
  ISpieler * arbeitgeber = CBefehlsHilfe::getArbeitgeber(mpBauarbeiter);
  if (mpBauFlaeche)
    mpBauFlaeche->setSpieler(arbeitgeber);
  if (!istAusText())
    setHandelnderSpieler(arbeitgeber);
}

bool CSimulationsBefehlBauarbeiterSenktLand::istAusfuehrbar()
{
  setLetzterFehlerAlsString("");
  ISpieler * arbeitgeber = CBefehlsHilfe::getArbeitgeber(mpBauarbeiter);
  // Refused without a reason of its own, unlike missing money or unsuitable ground.
  if (arbeitgeber == nullptr || !mpBauFlaeche)
    return false;
  if (!arbeitgeber->hatGenugGeld(mcPreisLandSenken))
  {
    setLetzterFehlerAlsString("Nicht genug Geld");
    return false;
  }
  if (!mpBauFlaeche->istSenkbar())
  {
    setLetzterFehlerAlsString("Nicht senkbar");
    return false;
  }
  return true;
}

void CSimulationsBefehlBauarbeiterSenktLand::fuehreAus()
{
  // Has to precede the permission test, which dereferences the builder for his employer and his
  // ID.
  if (mpBauarbeiter == nullptr || !mpBauFlaeche)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Bauarbeiter oder keine Flaeche");
    return;
  }
  if (!darfHandelnFuer(mpBauarbeiter->getArbeitgeberConst(),
                       "Bauarbeiter " + mpBauarbeiter->getBauarbeiterID().getText()))
    return;
  // The employer is looked up again at the time of the run, so the check and the lowering work
  // with the current one.
  setzeSpielerDerFlaeche();
  if ((istAusText() || CBefehlsHilfe::istMehrspielerSpiel()) && !pruefeErneut([this] { return istAusfuehrbar(); }))
  {
    CBefehlsHilfe::melde(getBefehlsName(), "das Land ist nicht mehr senkbar oder das Geld fehlt");
    return;
  }
  // Nothing moved (no preparation, or it was used by an earlier run): nothing to pay.
  if (!mpBauFlaeche->senken())
    return;
  // Paid only once senken has returned true; the amount does not depend on how many fields
  // changed.
  CBefehlsHilfe::bezahle(*mpBauarbeiter, mcPreisLandSenken);
  CBefehlsHilfe::meldeFelder(CBefehlsHilfe::getSimulationsMap(), mpBauFlaeche->getMapVeraenderungen());
  mpBauFlaeche->clearMapVeraenderungen();
}

void CSimulationsBefehlBauarbeiterSenktLand::serialisiereNach(std::ostream & aus) const
{
  // Area first, then builder: serialisiereVon reads them in this same order.
  if (mpBauFlaeche)
    aus << *mpBauFlaeche;
  const CBauarbeiter * bauarbeiter = mpBauarbeiter;
  aus << bauarbeiter << ' ';
}

void CSimulationsBefehlBauarbeiterSenktLand::serialisiereVon(std::istream & ein)
{
  std::unique_ptr<CBauFlaeche> flaeche = CBefehlsHilfe::leseFlaeche(ein);
  CBauarbeiter * bauarbeiter = nullptr;
  if (!flaeche || !CBefehlsHilfe::leseBauarbeiter(ein, bauarbeiter, getBefehlsName()))
    return;
  mpBauFlaeche = std::move(flaeche);
  mpBauarbeiter = bauarbeiter;
  // Must follow both assignments, because it derives the employer from the new builder and writes
  // him into the new area.
  setzeSpielerDerFlaeche();
}
