#include "simulation/staff/CAnimateur.h"

#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateurSenke.h"

#include <istream>
#include <ostream>

CAnimateur::CAnimateur(const CAngestellterTyp & typ) : TAngestellterArt(typ) { richteEin(this, false); }

CAnimateur::CAnimateur(std::istream & ein) : TAngestellterArt(ein) { richteEin(this, true); }

CAnimateur::~CAnimateur() { meldeAb(this); }

const CWegeKnoten * CAnimateur::getAngestelltenSenkeWegeKnoten() { return getErstenSenkenKnoten<CAnimateurSenke>(); }

CKoordinate CAnimateur::getKoordinatenVonAngesteltenSenke() const
{
  return getErsteSenkenKoordinate<CAnimateurSenke>(mcUnmoeglicheKoordinate);
}

void CAnimateur::aktuallisiereAnzahlDerFreienAngestellten()
{
  if (getArbeitgeber() != nullptr && getArbeitgeber()->getAngestelltenPool() != nullptr)
    getArbeitgeber()->getAngestelltenPool()->ueberPruefeFreieAnimateurZahl();
}

const std::string & CAnimateur::getZustandsBeschreibung() const
{
  static const std::string keine;
  return keine;
}

std::ostream & operator<<(std::ostream & aus, const CAnimateur & animateur)
{
  animateur.schreibeArt(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CAnimateur & animateur)
{
  animateur.leseAngestellten(ein);
  animateur.leseArt(ein);
  return ein;
}
