#include "simulation/staff/CAnimateur.h"

#include "foundation/CLog.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/staff/CAngestellterTyp.h"

#include <istream>
#include <ostream>

CAnimateur::CAnimateur(const CAngestellterTyp & typ) : CAngestellter(typ) { meldeAnAnimateur(); }

CAnimateur::CAnimateur(std::istream & ein) : CAngestellter(ein)
{
  leseAnimateur(ein);
  meldeAnAnimateur();
}

CAnimateur::~CAnimateur() { alle().deregistriere(mAnimateurID.getText(), this); }

void CAnimateur::meldeAnAnimateur()
{
  if (!alle().registriere(mAnimateurID.getText(), this))
    CLog::fehler("Animateur " + mAnimateurID.getText() + " gibt es schon; der neue bleibt ohne Eintrag");
}

TRegistrierung<CAnimateur> & CAnimateur::alle()
{
  static TRegistrierung<CAnimateur> registrierung;
  return registrierung;
}

IFabrik *& CAnimateur::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

CAnimateur * CAnimateur::getAnimateur(const CAnimateurID & id) { return alle().finde(id.getText()); }

const std::string & CAnimateur::getZustandsBeschreibung() const
{
  static const std::string keine;
  return keine;
}

void CAnimateur::schreibeAnimateur(std::ostream & aus) const
{
  schreibeAngestellten(aus);
  aus << mAnimateurID.getText() << ' ';
}

void CAnimateur::leseAnimateur(std::istream & ein)
{
  const bool warEingetragen = alle().finde(mAnimateurID.getText()) == this;
  if (warEingetragen)
    alle().deregistriere(mAnimateurID.getText(), this);
  // The identity read raises the counter, so entertainers made after a load never reuse it.
  mAnimateurID = CAnimateurID(ein);
  if (warEingetragen)
    meldeAnAnimateur();
}

std::ostream & operator<<(std::ostream & aus, const CAnimateur & animateur)
{
  animateur.schreibeAnimateur(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CAnimateur & animateur)
{
  animateur.leseAngestellten(ein);
  animateur.leseAnimateur(ein);
  return ein;
}
