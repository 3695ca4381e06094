#include "simulation/factories/CSchienenFabrik.h"

#include "foundation/ZufallSimu.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"

#include <vector>

CSchienenFabrik::CSchienenFabrik() { setSchienenFabrik(this); }

CSchienenFabrik::~CSchienenFabrik()
{
  if (mpSchienenFabrik == this)
    setSchienenFabrik(nullptr);
  reset();
  mPrototypen.clear();
}

CSchienenTyp & CSchienenFabrik::fuegePrototypHinzu(std::unique_ptr<CSchienenTyp> typ)
{
  CSchienenTyp::registriere(*typ);
  mPrototypen.push_back(std::move(typ));
  return *mPrototypen.back();
}

CSchienenTyp * CSchienenFabrik::getPrototyp(const std::string & name) const
{
  for (const auto & typ : mPrototypen)
    if (typ->getName() == name)
      return typ.get();
  return nullptr;
}

CSchiene & CSchienenFabrik::produziere(const CSchienenTyp & typ, const CMapIterator & feld)
{
  auto * schiene = new CSchiene(typ);
  mProdukte.push_back(schiene);
  mEreignisProduktWurdeErstellt.feuern(*schiene);
  schiene->setMapIterator(feld);
  return *schiene;
}

CSchiene * CSchienenFabrik::produziere(const std::string & name, const CMapIterator & feld)
{
  const CSchienenTyp * typ = getPrototyp(name);
  return typ == nullptr ? nullptr : &produziere(*typ, feld);
}

void CSchienenFabrik::recycle(CSchiene & schiene)
{
  mEreignisProduktWirdRecycled.feuern(schiene);
  mProdukte.remove(&schiene);
  delete &schiene;
}

const CSchienenTyp * CSchienenFabrik::getPrototypDerAnfaengtMit(const std::string & anfang,
                                                               const CFloatVektor2D & punkt) const
{
  std::vector<const CSchienenTyp *> kandidaten;
  for (const auto & typ : mPrototypen)
    if (typ->getName().compare(0, anfang.size(), anfang) == 0 && typ->getName().size() >= anfang.size() &&
        typ->getLaenge() > 0 && typ->getAnfangsPunkt() == punkt)
      kandidaten.push_back(typ.get());
  if (kandidaten.empty())
    return nullptr;
  const int r = getNaechsterZufallSimu("CSchienenFabrik::getPrototypDerAnfaengtMit");
  return kandidaten[static_cast<std::size_t>(r % static_cast<int>(kandidaten.size()))];
}

void CSchienenFabrik::reset()
{
  for (CSchiene * schiene : mProdukte)
  {
    mEreignisProduktWirdRecycled.feuern(*schiene);
    delete schiene;
  }
  mProdukte.clear();
}
