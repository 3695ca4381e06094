#include "simulation/staff/CBerater.h"

#include "simulation/buildings/IGebaeude.h"

CBerater::CBerater(const std::string & idText) : mIDText(idText) { alleBerater().registriere(mIDText, this); }

CBerater::~CBerater() { alleBerater().deregistriere(mIDText, this); }

TRegistrierung<CBerater> & CBerater::alleBerater()
{
  static TRegistrierung<CBerater> alle;
  return alle;
}

bool CBerater::keinBeraterBewirbtDiesesGebaeude(const IGebaeude & gebaeude)
{
  for (const auto & [id, berater] : alleBerater())
    if (berater->mpJobGebaeude != nullptr && *berater->mpJobGebaeude == gebaeude)
      return false;
  return true;
}
