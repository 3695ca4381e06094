#include "simulation/staff/CBerater.h"

#include "foundation/CLog.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/staff/CAngestellterTyp.h"

#include <istream>
#include <ostream>

CBerater::CBerater(const CAngestellterTyp & typ) : CAngestellter(typ) { meldeAnBerater(); }

CBerater::CBerater(std::istream & ein) : CAngestellter(ein)
{
  leseBerater(ein);
  meldeAnBerater();
}

CBerater::~CBerater() { alle().deregistriere(mBeraterID.getText(), this); }

void CBerater::meldeAnBerater()
{
  if (!alle().registriere(mBeraterID.getText(), this))
    CLog::fehler("Berater " + mBeraterID.getText() + " gibt es schon; der neue bleibt ohne Eintrag");
}

TRegistrierung<CBerater> & CBerater::alle()
{
  static TRegistrierung<CBerater> registrierung;
  return registrierung;
}

IFabrik *& CBerater::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

CBerater * CBerater::getBerater(const CBeraterID & id) { return alle().finde(id.getText()); }

const std::string & CBerater::getZustandsBeschreibung() const
{
  static const std::string keine;
  return keine;
}

bool CBerater::keinBeraterBewirbtDiesesGebaeude(const IGebaeude & gebaeude)
{
  for (const auto & [id, berater] : alle())
    if (berater->mpJobGebaeude != nullptr && *berater->mpJobGebaeude == gebaeude)
      return false;
  return true;
}

void CBerater::schreibeBerater(std::ostream & aus) const
{
  schreibeAngestellten(aus);
  aus << mBeraterID.getText() << ' ';
}

void CBerater::leseBerater(std::istream & ein)
{
  const bool warEingetragen = alle().finde(mBeraterID.getText()) == this;
  if (warEingetragen)
    alle().deregistriere(mBeraterID.getText(), this);
  // The identity read raises the counter, so advisors made after a load never reuse it.
  mBeraterID = CBeraterID(ein);
  if (warEingetragen)
    meldeAnBerater();
}

std::ostream & operator<<(std::ostream & aus, const CBerater & berater)
{
  berater.schreibeBerater(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CBerater & berater)
{
  berater.leseAngestellten(ein);
  berater.leseBerater(ein);
  return ein;
}
