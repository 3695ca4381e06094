#include "simulation/staff/CSpion.h"

#include "foundation/CLog.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/staff/CAngestellterTyp.h"

#include <istream>
#include <ostream>

CSpion::CSpion(const CAngestellterTyp & typ) : CAngestellter(typ) { meldeAnSpion(); }

CSpion::CSpion(std::istream & ein) : CAngestellter(ein)
{
  leseSpion(ein);
  meldeAnSpion();
}

CSpion::~CSpion() { alle().deregistriere(mSpionID.getText(), this); }

void CSpion::meldeAnSpion()
{
  if (!alle().registriere(mSpionID.getText(), this))
    CLog::fehler("Spion " + mSpionID.getText() + " gibt es schon; der neue bleibt ohne Eintrag");
}

TRegistrierung<CSpion> & CSpion::alle()
{
  static TRegistrierung<CSpion> registrierung;
  return registrierung;
}

IFabrik *& CSpion::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

CSpion * CSpion::getSpion(const CSpionID & id) { return alle().finde(id.getText()); }

const std::string & CSpion::getZustandsBeschreibung() const
{
  static const std::string keine;
  return keine;
}

void CSpion::schreibeSpion(std::ostream & aus) const
{
  schreibeAngestellten(aus);
  aus << mSpionID.getText() << ' ';
}

void CSpion::leseSpion(std::istream & ein)
{
  const bool warEingetragen = alle().finde(mSpionID.getText()) == this;
  if (warEingetragen)
    alle().deregistriere(mSpionID.getText(), this);
  // The identity read raises the counter, so spys made after a load never reuse it.
  mSpionID = CSpionID(ein);
  if (warEingetragen)
    meldeAnSpion();
}

std::ostream & operator<<(std::ostream & aus, const CSpion & spion)
{
  spion.schreibeSpion(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CSpion & spion)
{
  spion.leseAngestellten(ein);
  spion.leseSpion(ein);
  return ein;
}
