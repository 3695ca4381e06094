#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertBaeume.h"

#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <istream>
#include <ostream>

const CKlassenName
  CSimulationsBefehlBauarbeiterAendertBaeume::mKlassenName("CSimulationsBefehlBauarbeiterAendertBaeume");
const CSimulationsBefehlBauarbeiterAendertBaeume CSimulationsBefehlBauarbeiterAendertBaeume::mRegistriereDies(
  CSimulationsBefehlBauarbeiterAendertBaeume::mKlassenName);

CSimulationsBefehlBauarbeiterAendertBaeume::CSimulationsBefehlBauarbeiterAendertBaeume(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlBauarbeiterAendertBaeume::CSimulationsBefehlBauarbeiterAendertBaeume(CBauFlaeche & flaeche,
                                                                                       unsigned char baumArt,
                                                                                       CBauarbeiter * bauarbeiter)
  : mpBauarbeiter(bauarbeiter), mBaumArt(baumArt), mpBauFlaeche(std::make_unique<CBauFlaeche>(flaeche))
{
  setzeSpielerDerFlaeche();
}

CSimulationsBefehlBauarbeiterAendertBaeume::CSimulationsBefehlBauarbeiterAendertBaeume(
  const CSimulationsBefehlBauarbeiterAendertBaeume & anderer)
  : TSimulationsBefehl(anderer), KUntergrund(anderer), mpBauarbeiter(anderer.mpBauarbeiter), mBaumArt(anderer.mBaumArt),
    mpBauFlaeche(anderer.mpBauFlaeche ? std::make_unique<CBauFlaeche>(*anderer.mpBauFlaeche) : nullptr)
{}

CSimulationsBefehlBauarbeiterAendertBaeume::~CSimulationsBefehlBauarbeiterAendertBaeume() = default;

void CSimulationsBefehlBauarbeiterAendertBaeume::setzeSpielerDerFlaeche()
{
  ISpieler * arbeitgeber = CBefehlsHilfe::getArbeitgeber(mpBauarbeiter);
  if (mpBauFlaeche)
    mpBauFlaeche->setSpieler(arbeitgeber);
  if (!istAusText())
    setHandelnderSpieler(arbeitgeber);
}

int CSimulationsBefehlBauarbeiterAendertBaeume::getPreisProFeld(unsigned char baumArt) const
{
  switch (baumArt)
  {
  case mcBA_Baum:
    return mcPreisBaum;
  case mcBA_Palme:
    return mcPreisPalme;
  case mcBA_Busch:
    return mcPreisBusch;
  case mcBA_Keine:
    return mcPreisAbholzen;
  default:
    return 0;
  }
}

int CSimulationsBefehlBauarbeiterAendertBaeume::getPreis() const
{
  return mpBauFlaeche->getAnzahlFelderAufDenenDieBaumArtAenderungWasKostet(mBaumArt) * getPreisProFeld(mBaumArt);
}

bool CSimulationsBefehlBauarbeiterAendertBaeume::istAusfuehrbar()
{
  setLetzterFehlerAlsString("");
  ISpieler * arbeitgeber = CBefehlsHilfe::getArbeitgeber(mpBauarbeiter);
  if (arbeitgeber == nullptr || !mpBauFlaeche)
    return false;
  if (!arbeitgeber->hatGenugGeld(getPreis()))
  {
    setLetzterFehlerAlsString("Nicht genug Geld");
    return false;
  }
  return true;
}

void CSimulationsBefehlBauarbeiterAendertBaeume::fuehreAus()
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
  if (!pruefeErneut([this] { return istAusfuehrbar(); }))
  {
    CBefehlsHilfe::melde(getBefehlsName(), "nicht mehr bezahlbar");
    return;
  }
  CBefehlsHilfe::bezahle(*mpBauarbeiter, getPreis());
  mpBauFlaeche->setBaumArt(mBaumArt);
  CBefehlsHilfe::meldeFelder(mpBauFlaeche->getMap(), mpBauFlaeche->getMapVeraenderungen());
  mpBauFlaeche->clearMapVeraenderungen();
}

void CSimulationsBefehlBauarbeiterAendertBaeume::serialisiereNach(std::ostream & aus) const
{
  if (mpBauFlaeche)
    aus << *mpBauFlaeche;
  aus << ' ' << static_cast<char>(mBaumArt) << ' ';
  const CBauarbeiter * bauarbeiter = mpBauarbeiter;
  aus << bauarbeiter << ' ';
}

void CSimulationsBefehlBauarbeiterAendertBaeume::serialisiereVon(std::istream & ein)
{
  std::unique_ptr<CBauFlaeche> flaeche = CBefehlsHilfe::leseFlaeche(ein);
  unsigned char art = 0;
  CBauarbeiter * bauarbeiter = nullptr;
  if (!flaeche ||
      !CBefehlsHilfe::leseArt(
        ein, art, [](unsigned int wert) { return wert < mcBA_Anzahl; }, "Baumart") ||
      !CBefehlsHilfe::leseBauarbeiter(ein, bauarbeiter, getBefehlsName()))
    return;
  mpBauFlaeche = std::move(flaeche);
  mBaumArt = art;
  mpBauarbeiter = bauarbeiter;
  setzeSpielerDerFlaeche();
}
