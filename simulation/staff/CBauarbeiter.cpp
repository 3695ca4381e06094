#include "simulation/staff/CBauarbeiter.h"

#include "foundation/TVerweisLeser.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiterSenke.h"

#include <istream>
#include <ostream>

CBauarbeiter::CBauarbeiter(const CAngestellterTyp & typ) : TAngestellterArt(typ) { richteEin(this, false); }

CBauarbeiter::CBauarbeiter(std::istream & ein) : TAngestellterArt(ein) { richteEin(this, true); }

CBauarbeiter::~CBauarbeiter() { meldeAb(this); }

const CWegeKnoten * CBauarbeiter::getAngestelltenSenkeWegeKnoten() { return getErstenSenkenKnoten<CBauarbeiterSenke>(); }

CKoordinate CBauarbeiter::getKoordinatenVonAngesteltenSenke() const
{
  return getErsteSenkenKoordinate<CBauarbeiterSenke>(CKoordinate(0, 0));
}

void CBauarbeiter::aktuallisiereAnzahlDerFreienAngestellten()
{
  if (getArbeitgeber() != nullptr && getArbeitgeber()->getAngestelltenPool() != nullptr)
    getArbeitgeber()->getAngestelltenPool()->ueberPruefeFreieBauarbeiterZahl();
}

const std::string & CBauarbeiter::getZustandsBeschreibung() const
{
  static const std::string keine;
  return keine;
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

std::ostream & operator<<(std::ostream & aus, const CBauarbeiter & bauarbeiter)
{
  bauarbeiter.schreibeArt(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CBauarbeiter & bauarbeiter)
{
  bauarbeiter.leseAngestellten(ein);
  bauarbeiter.leseArt(ein);
  return ein;
}
