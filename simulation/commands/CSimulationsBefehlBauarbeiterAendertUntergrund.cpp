#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertUntergrund.h"

#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <istream>
#include <ostream>

const CKlassenName
  CSimulationsBefehlBauarbeiterAendertUntergrund::mKlassenName("CSimulationsBefehlBauarbeiterAendertUntergrund");
const CSimulationsBefehlBauarbeiterAendertUntergrund CSimulationsBefehlBauarbeiterAendertUntergrund::mRegistriereDies(
  CSimulationsBefehlBauarbeiterAendertUntergrund::mKlassenName);

CSimulationsBefehlBauarbeiterAendertUntergrund::CSimulationsBefehlBauarbeiterAendertUntergrund(
  const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlBauarbeiterAendertUntergrund::CSimulationsBefehlBauarbeiterAendertUntergrund(
  CBauFlaeche & flaeche, unsigned char untergrund, CBauarbeiter * bauarbeiter)
  : mpBauarbeiter(bauarbeiter), mUntergrund(untergrund), mpBauFlaeche(std::make_unique<CBauFlaeche>(flaeche))
{
  setzeSpielerDerFlaeche();
}

CSimulationsBefehlBauarbeiterAendertUntergrund::CSimulationsBefehlBauarbeiterAendertUntergrund(
  const CSimulationsBefehlBauarbeiterAendertUntergrund & anderer)
  : TSimulationsBefehl(anderer), KUntergrund(anderer), mpBauarbeiter(anderer.mpBauarbeiter),
    mUntergrund(anderer.mUntergrund),
    mpBauFlaeche(anderer.mpBauFlaeche ? std::make_unique<CBauFlaeche>(*anderer.mpBauFlaeche) : nullptr)
{}

CSimulationsBefehlBauarbeiterAendertUntergrund::~CSimulationsBefehlBauarbeiterAendertUntergrund() = default;

void CSimulationsBefehlBauarbeiterAendertUntergrund::setzeSpielerDerFlaeche()
{
  ISpieler * arbeitgeber = CBefehlsHilfe::getArbeitgeber(mpBauarbeiter);
  if (mpBauFlaeche)
    mpBauFlaeche->setSpieler(arbeitgeber);
  if (!istAusText())
    setHandelnderSpieler(arbeitgeber);
}

int CSimulationsBefehlBauarbeiterAendertUntergrund::getPreisProFeld(unsigned char untergrund) const
{
  switch (untergrund)
  {
  case mcUA_Gras:
    return mcPreisAenderungZuGras;
  case mcUA_Strand:
    return mcPreisAenderungZuStrand;
  case mcUA_TopStrand:
  case mcUA_Fels:
    return 0;
  default:
    return mcPreisAenderungZuErde;
  }
}

int CSimulationsBefehlBauarbeiterAendertUntergrund::getPreis() const
{
  return mpBauFlaeche->getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(mUntergrund) *
         getPreisProFeld(mUntergrund);
}

bool CSimulationsBefehlBauarbeiterAendertUntergrund::istAusfuehrbar()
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

void CSimulationsBefehlBauarbeiterAendertUntergrund::fuehreAus()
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
  mpBauFlaeche->setUntergrund(mUntergrund);
  CBefehlsHilfe::meldeFelder(mpBauFlaeche->getMap(), mpBauFlaeche->getMapVeraenderungen());
  mpBauFlaeche->clearMapVeraenderungen();
}

void CSimulationsBefehlBauarbeiterAendertUntergrund::serialisiereNach(std::ostream & aus) const
{
  if (mpBauFlaeche)
    aus << *mpBauFlaeche;
  aus << ' ' << static_cast<char>(mUntergrund) << ' ';
  const CBauarbeiter * bauarbeiter = mpBauarbeiter;
  aus << bauarbeiter << ' ';
}

void CSimulationsBefehlBauarbeiterAendertUntergrund::serialisiereVon(std::istream & ein)
{
  std::unique_ptr<CBauFlaeche> flaeche = CBefehlsHilfe::leseFlaeche(ein);
  unsigned char art = 0;
  CBauarbeiter * bauarbeiter = nullptr;
  if (!flaeche ||
      !CBefehlsHilfe::leseArt(
        ein, art, [](unsigned int wert) { return wert < mcUA_Anzahl; }, "Untergrund") ||
      !CBefehlsHilfe::leseBauarbeiter(ein, bauarbeiter, getBefehlsName()))
    return;
  mpBauFlaeche = std::move(flaeche);
  mUntergrund = art;
  mpBauarbeiter = bauarbeiter;
  setzeSpielerDerFlaeche();
}
