#include "simulation/staff/CBauarbeiter.h"

#include "foundation/CLog.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/staff/CAngestellterTyp.h"

#include <istream>
#include <ostream>

CBauarbeiter::CBauarbeiter(const CAngestellterTyp & typ) : CAngestellter(typ) { meldeAnBauarbeiter(); }

CBauarbeiter::CBauarbeiter(std::istream & ein) : CAngestellter(ein)
{
  leseBauarbeiter(ein);
  meldeAnBauarbeiter();
}

CBauarbeiter::~CBauarbeiter() { alle().deregistriere(mBauarbeiterID.getText(), this); }

void CBauarbeiter::meldeAnBauarbeiter()
{
  if (!alle().registriere(mBauarbeiterID.getText(), this))
    CLog::fehler("Bauarbeiter " + mBauarbeiterID.getText() + " gibt es schon; der neue bleibt ohne Eintrag");
}

TRegistrierung<CBauarbeiter> & CBauarbeiter::alle()
{
  static TRegistrierung<CBauarbeiter> registrierung;
  return registrierung;
}

IFabrik *& CBauarbeiter::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

CBauarbeiter * CBauarbeiter::getBauarbeiter(const CBauarbeiterID & id) { return alle().finde(id.getText()); }

const std::string & CBauarbeiter::getZustandsBeschreibung() const
{
  static const std::string keine;
  return keine;
}

void CBauarbeiter::schreibeBauarbeiter(std::ostream & aus) const
{
  schreibeAngestellten(aus);
  aus << mBauarbeiterID.getText() << ' ';
}

void CBauarbeiter::leseBauarbeiter(std::istream & ein)
{
  const bool warEingetragen = alle().finde(mBauarbeiterID.getText()) == this;
  if (warEingetragen)
    alle().deregistriere(mBauarbeiterID.getText(), this);
  // The identity read raises the counter, so builders made after a load never reuse it.
  mBauarbeiterID = CBauarbeiterID(ein);
  if (warEingetragen)
    meldeAnBauarbeiter();
}

std::ostream & operator<<(std::ostream & aus, const CBauarbeiter & bauarbeiter)
{
  bauarbeiter.schreibeBauarbeiter(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CBauarbeiter & bauarbeiter)
{
  bauarbeiter.leseAngestellten(ein);
  bauarbeiter.leseBauarbeiter(ein);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CBauarbeiter * const & bauarbeiter)
{
  if (bauarbeiter == nullptr)
    return aus << "#0 ";
  return aus << bauarbeiter->getBauarbeiterID().getText() << ' ';
}

std::istream & leseBauarbeiterVerweis(std::istream & ein, CBauarbeiter *& bauarbeiter)
{
  return leseVerweis<CBauarbeiterID>(
    ein, bauarbeiter, [](const CBauarbeiterID & id) { return CBauarbeiter::getBauarbeiter(id); }, "Bauarbeiter",
    EVerweisOhneZiel::Ablehnen);
}
