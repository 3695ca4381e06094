#include "simulation/staff/CSpion.h"

#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CSpionSenke.h"

#include <istream>
#include <ostream>

CSpion::CSpion(const CAngestellterTyp & typ) : TAngestellterArt(typ) { richteEin(this, false); }

CSpion::CSpion(std::istream & ein) : TAngestellterArt(ein) { richteEin(this, true); }

CSpion::~CSpion() { meldeAb(this); }

const CWegeKnoten * CSpion::getAngestelltenSenkeWegeKnoten() { return getErstenSenkenKnoten<CSpionSenke>(); }

CKoordinate CSpion::getKoordinatenVonAngesteltenSenke() const
{
  return getErsteSenkenKoordinate<CSpionSenke>(CKoordinate(0, 0));
}

void CSpion::aktuallisiereAnzahlDerFreienAngestellten()
{
  if (getArbeitgeber() != nullptr && getArbeitgeber()->getAngestelltenPool() != nullptr)
    getArbeitgeber()->getAngestelltenPool()->ueberPruefeFreieSpionZahl();
}

const std::string & CSpion::getZustandsBeschreibung() const
{
  static const std::string keine;
  return keine;
}

std::ostream & operator<<(std::ostream & aus, const CSpion & spion)
{
  spion.schreibeArt(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CSpion & spion)
{
  spion.leseAngestellten(ein);
  spion.leseArt(ein);
  return ein;
}
