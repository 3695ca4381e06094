#include "simulation/factories/CMotionSet.h"

#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/factories/CAnimationTonStrategieManager.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CSchienenFabrik.h"

#include <cstdint>
#include <istream>
#include <utility>
#include <vector>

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
    if (!lesePflichtWort(ein, name, "der Name des Motionsets"))
      return ein;
    set.setName(name);
  }
  // Taken only once the whole list has read: read askew, a look would move on other rails.
  std::vector<std::pair<std::string, std::string>> eintraege; // rail type, sound strategy
  const std::string was = "Motionset \"" + set.mName.substr(0, 80) + "\"";
  const bool ganz =
    leseGanzeKlammerListe(ein, was,
                          [&]() {
                            std::string schienenTyp;
                            std::string strategie = CAnimationTonStrategieManager::getTueNichtsName();
                            if (!lesePflichtWort(ein, schienenTyp, was + ": der Schienentyp"))
                              return false;
                            const std::int64_t zeile = zeileImStrom(ein); // before a look for "[" passes the line end
                            if (schaueNaechstesZeichen(ein) == '[' &&
                                !(leseMarke(ein, '[', was) && lesePflichtWort(ein, strategie, was + ": die Tonstrategie") &&
                                  leseMarke(ein, ']', was)))
                              return false;
                            if (set.mSchienenFabrik.getPrototyp(schienenTyp) == nullptr)
                            {
                              meldeEintragsFehler(ein, was + ": keinen Schienentyp \"" + schienenTyp.substr(0, 80) +
                                                         "\"; der Eintrag wird uebergangen",
                                                  zeile);
                              return true;
                            }
                            if (strategie != CAnimationTonStrategieManager::getTueNichtsName() &&
                                !set.mAnimationsFabrik.getTonStrategieManager().hatStrategie(strategie))
                            {
                              meldeEintragsFehler(ein, was + ": Tonstrategie \"" + strategie.substr(0, 80) +
                                                         "\" ist nicht eingerichtet; " + schienenTyp + " bleibt still",
                                                  zeile);
                              strategie = CAnimationTonStrategieManager::getTueNichtsName();
                            }
                            eintraege.emplace_back(schienenTyp, strategie);
                            return true;
                          }) &&
    pruefeDateiEnde(ein, was);
  if (!ganz)
  {
    CLog::fehler(was + ": nicht lesbar; der Satz bleibt ohne Bewegungen");
    return ein;
  }
  for (const auto & [schienenTyp, strategie] : eintraege)
    set.setAnimationsTonStrategie(set.fuegeZu(schienenTyp, CDateiName(set.mName + "_" + schienenTyp)), strategie);
  return ein;
}
