#include "simulation/staff/CBerater.h"

#include "simulation/buildings/IGebaeude.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBeraterSenke.h"

#include <istream>
#include <ostream>

CBerater::CBerater(const CAngestellterTyp & typ) : TAngestellterArt(typ) { richteEin(this, false); }

CBerater::CBerater(std::istream & ein) : TAngestellterArt(ein) { richteEin(this, true); }

CBerater::~CBerater() { meldeAb(this); }

const CWegeKnoten * CBerater::getAngestelltenSenkeWegeKnoten() { return getErstenSenkenKnoten<CBeraterSenke>(); }

CKoordinate CBerater::getKoordinatenVonAngesteltenSenke() const
{
  return getErsteSenkenKoordinate<CBeraterSenke>(CKoordinate(0, 0));
}

void CBerater::aktuallisiereAnzahlDerFreienAngestellten()
{
  if (getArbeitgeber() != nullptr && getArbeitgeber()->getAngestelltenPool() != nullptr)
    getArbeitgeber()->getAngestelltenPool()->ueberPruefeFreieBeraterZahl();
}

bool CBerater::istBeimJob() const
{
  if (mpJobGebaeude == nullptr)
    return false;
  const CWegeKnoten * zugang = mpJobGebaeude->getZugangsKnoten("AngestelltenZugang");
  if (zugang == nullptr)
    return false;
  if (hatAufenthaltsort() && &getTatsaechlichenAufenthaltsort() == zugang)
    return true;
  return istArbeitend();
}

const std::string & CBerater::getZustandsBeschreibung() const
{
  static const std::string keine;
  return keine;
}

bool CBerater::keinBeraterBewirbtDiesesGebaeude(const IGebaeude & gebaeude)
{
  for (const auto & [id, berater] : getAlle())
    if (berater->mpJobGebaeude != nullptr && *berater->mpJobGebaeude == gebaeude)
      return false;
  return true;
}

std::ostream & operator<<(std::ostream & aus, const CBerater & berater)
{
  berater.schreibeArt(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CBerater & berater)
{
  berater.leseAngestellten(ein);
  berater.leseArt(ein);
  return ein;
}
