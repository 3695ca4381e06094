#include "simulation/factories/CMotionSet.h"

#include "foundation/CLog.h"
#include "simulation/factories/CAnimationTonStrategieManager.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CSchienenFabrik.h"

#include <istream>

CMotionSet::CMotionSet(CAnimationsFabrik & animationsFabrik, CSchienenFabrik & schienenFabrik)
  : mAnimationsFabrik(animationsFabrik), mSchienenFabrik(schienenFabrik)
{
}

const std::string & CMotionSet::getUnbenanntName()
{
  static const std::string name = "keinName";
  return name;
}

const CAnimationsTyp * CMotionSet::fuegeZu(const std::string & schienenTypName, const CDateiName & animationsDatei)
{
  const CSchienenTyp * schienenTyp = mSchienenFabrik.getPrototyp(schienenTypName);
  const CAnimationsTyp * animationsTyp = &mAnimationsFabrik.getPrototyp(animationsDatei);
  if (schienenTyp == nullptr)
  {
    CLog::fehler("Motionset \"" + mName + "\": keinen Schienentyp \"" + schienenTypName + "\"");
    return animationsTyp;
  }
  mAnimationsTypen.emplace(schienenTyp, animationsTyp);
  return animationsTyp;
}

const CAnimationsTyp * CMotionSet::getAnimationsTyp(const CSchienenTyp & typ) const
{
  auto eintrag = mAnimationsTypen.find(&typ);
  return eintrag == mAnimationsTypen.end() ? nullptr : eintrag->second;
}

const std::string & CMotionSet::getAnimationsTonStrategie(const CAnimationsTyp & typ) { return mTonStrategien[&typ]; }

void CMotionSet::setAnimationsTonStrategie(const CAnimationsTyp * typ, const std::string & name)
{
  mTonStrategien[typ] = name;
}

std::istream & operator>>(std::istream & ein, CMotionSet & set)
{
  if (set.mName == CMotionSet::getUnbenanntName())
  {
    std::string name;
    if (ein >> name)
      set.setName(name);
  }
  char zeichen = 0;
  ein >> zeichen; // the opening brace, not examined
  if (!(ein >> zeichen))
    zeichen = 0;
  while (ein && zeichen != '}')
  {
    ein.unget();
    std::string schienenTyp;
    char danach = 0;
    if (!(ein >> schienenTyp >> danach))
      break;
    std::string strategie = CAnimationTonStrategieManager::getTueNichtsName();
    if (danach == '[')
    {
      char schliessend = 0;
      if (!(ein >> strategie >> schliessend >> zeichen))
        break;
    }
    else
      zeichen = danach;
    if (strategie != CAnimationTonStrategieManager::getTueNichtsName() &&
        !set.mAnimationsFabrik.getTonStrategieManager().hatStrategie(strategie))
    {
      CLog::fehler("Motionset \"" + set.mName + "\": Tonstrategie \"" + strategie + "\" ist nicht eingerichtet; " +
                   schienenTyp + " bleibt still");
      strategie = CAnimationTonStrategieManager::getTueNichtsName();
    }
    const CAnimationsTyp * typ = set.fuegeZu(schienenTyp, CDateiName(set.mName + "_" + schienenTyp));
    set.setAnimationsTonStrategie(typ, strategie);
  }
  if (!ein || zeichen != '}')
    CLog::fehler("Motionset \"" + set.mName + "\": Text endet oder bricht vor \"}\" ab");
  return ein;
}
