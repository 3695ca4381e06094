/*
 * Carries out a builder's order to raise the land of an area against a flat price. An order is
 * made from a builder and an area or filled from text by serialisiereVon; both ways end in
 * setzeSpielerDerFlaeche, which ties the area to the employer. istAusfuehrbar tests employer,
 * money and ground; fuehreAus repeats that test where needed, then raises, pays and reports the
 * changed fields, in that order.
 */
#include "simulation/commands/CSimulationsBefehlBauarbeiterHebtLand.h"

#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/map/CMap.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlBauarbeiterHebtLand::mKlassenName("CSimulationsBefehlBauarbeiterHebtLand");
// Must stay below mKlassenName: statics of one source file are initialised in the order of their
// definitions, and this constructor takes the name.
const CSimulationsBefehlBauarbeiterHebtLand
  CSimulationsBefehlBauarbeiterHebtLand::mRegistriereDies(CSimulationsBefehlBauarbeiterHebtLand::mKlassenName);

CSimulationsBefehlBauarbeiterHebtLand::CSimulationsBefehlBauarbeiterHebtLand(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlBauarbeiterHebtLand::CSimulationsBefehlBauarbeiterHebtLand(CBauarbeiter * bauarbeiter,
                                                                             const CBauFlaeche & flaeche)
  : mpBauarbeiter(bauarbeiter), mpBauFlaeche(std::make_unique<CBauFlaeche>(flaeche))
{
  setzeSpielerDerFlaeche();
}

// The copy gets an area object of its own, while both orders point to the same builder. An order
// without area copies to one without area.
CSimulationsBefehlBauarbeiterHebtLand::CSimulationsBefehlBauarbeiterHebtLand(
  const CSimulationsBefehlBauarbeiterHebtLand & anderer)
  : TSimulationsBefehl(anderer), ASimulationsParameterKlient(anderer), KUntergrund(anderer),
    mpBauarbeiter(anderer.mpBauarbeiter),
    mpBauFlaeche(anderer.mpBauFlaeche ? std::make_unique<CBauFlaeche>(*anderer.mpBauFlaeche) : nullptr)
{}

CSimulationsBefehlBauarbeiterHebtLand::~CSimulationsBefehlBauarbeiterHebtLand() = default;

void CSimulationsBefehlBauarbeiterHebtLand::setzeSpielerDerFlaeche()
{
  ISpieler * arbeitgeber = CBefehlsHilfe::getArbeitgeber(mpBauarbeiter);
  if (mpBauFlaeche)
    mpBauFlaeche->setSpieler(arbeitgeber);
  // An order from text does not take its acting player from the builder it names.
  if (!istAusText())
    setHandelnderSpieler(arbeitgeber);
}

bool CSimulationsBefehlBauarbeiterHebtLand::istAusfuehrbar()
{
  setLetzterFehlerAlsString("");
  ISpieler * arbeitgeber = CBefehlsHilfe::getArbeitgeber(mpBauarbeiter);
  if (arbeitgeber == nullptr || !mpBauFlaeche)
    return false;
  // Money is asked before the ground, so a poor employer with unsuitable land reads only about the
  // money.
  if (!arbeitgeber->hatGenugGeld(mcPreisLandHeben))
  {
    setLetzterFehlerAlsString("Nicht genug Geld");
    return false;
  }
  if (!mpBauFlaeche->istHebbar())
  {
    setLetzterFehlerAlsString("Nicht hebbar");
    return false;
  }
  return true;
}

void CSimulationsBefehlBauarbeiterHebtLand::fuehreAus()
{
  if (mpBauarbeiter == nullptr || !mpBauFlaeche)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Bauarbeiter oder keine Flaeche");
    return;
  }
  if (!darfHandelnFuer(mpBauarbeiter->getArbeitgeberConst(),
                       "Bauarbeiter " + mpBauarbeiter->getBauarbeiterID().getText()))
    return;
  setzeSpielerDerFlaeche();
  // An order that is not from text, in a single-player game, skips the check and goes straight to
  // heben, whose result then decides about paying.
  if ((istAusText() || CBefehlsHilfe::istMehrspielerSpiel()) && !pruefeErneut([this] { return istAusfuehrbar(); }))
  {
    CBefehlsHilfe::melde(getBefehlsName(), "das Land ist nicht mehr hebbar oder das Geld fehlt");
    return;
  }
  // Nothing moved (no preparation, or it was used by an earlier run): nothing to pay.
  if (!mpBauFlaeche->heben())
    return;
  CBefehlsHilfe::bezahle(*mpBauarbeiter, mcPreisLandHeben);
  CBefehlsHilfe::meldeFelder(CBefehlsHilfe::getSimulationsMap(), mpBauFlaeche->getMapVeraenderungen());
  // Cleared only after the report has read the list, so that another run of this order does not
  // report the same fields again.
  mpBauFlaeche->clearMapVeraenderungen();
}

void CSimulationsBefehlBauarbeiterHebtLand::serialisiereNach(std::ostream & aus) const
{
  if (mpBauFlaeche)
    aus << *mpBauFlaeche;
  const CBauarbeiter * bauarbeiter = mpBauarbeiter;
  aus << bauarbeiter << ' ';
}

void CSimulationsBefehlBauarbeiterHebtLand::serialisiereVon(std::istream & ein)
{
  std::unique_ptr<CBauFlaeche> flaeche = CBefehlsHilfe::leseFlaeche(ein);
  CBauarbeiter * bauarbeiter = nullptr;
  // Both parts are read into locals first: if either fails, the order keeps its former area and
  // builder.
  if (!flaeche || !CBefehlsHilfe::leseBauarbeiter(ein, bauarbeiter, getBefehlsName()))
    return;
  mpBauFlaeche = std::move(flaeche);
  mpBauarbeiter = bauarbeiter;
  setzeSpielerDerFlaeche();
}
