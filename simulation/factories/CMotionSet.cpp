/*
 * Reads and holds the pairing of rail types with animation types, and of animation types with
 * sound strategies. The reader takes the set's name if it is still needed, then handles one entry
 * at a time: it parses the rail type and the optional strategy, checks both against the factories,
 * and enters them through fuegeZu and setAnimationsTonStrategie. An unknown name costs only the
 * entry or its sound, while an end inside the braces leaves the stream failed.
 */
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
  // Looked up before the rail type is tested, so the caller gets an animation type even when
  // nothing is entered.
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
  // The braces and the bracket after a strategy are taken whatever they are (another character is
  // named with its line); each entry counts as soon as it is read, so a set the input ends in keeps
  // the entries before the cut. Nothing after the closing brace belongs to the set.
  const std::string was = "Motionset \"" + set.mName.substr(0, 80) + "\"";
  const auto abgeschnitten = [&]() -> std::istream & {
    // Drops the end and fail bits but keeps badbit while the message is made; both are set again
    // afterwards, so the caller sees that the reading failed.
    ein.clear(ein.rdstate() & std::ios::badbit);
    meldeEintragsFehler(ein, was + ": die Datei endet vor \"}\"; es gelten die Eintraege davor");
    ein.setstate(std::ios::eofbit | std::ios::failbit);
    return ein;
  };
  if (!leseUngepruefteMarke(ein, '{', was))
    return abgeschnitten();
  char zeichen = 0;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return ein;
    // The character is the first of the rail type's name, which is read as a whole word below.
    // Words end only at white space, so a name or strategy needs a blank before a following "[",
    // "]" or "}".
    ein.putback(zeichen);
    const std::int64_t zeile = zeileImStrom(ein);
    std::string schienenTyp;
    std::string strategie = CAnimationTonStrategieManager::getTueNichtsName();
    ein >> schienenTyp;
    if (schaueNaechstesZeichen(ein) == '[')
    {
      ein.get();
      if (!(ein >> strategie) || !leseUngepruefteMarke(ein, ']', was + ": nach der Tonstrategie"))
        return abgeschnitten();
    }
    // Tested only after the bracket has been consumed, so that skipping the entry leaves the
    // stream at the next one.
    if (set.mSchienenFabrik.getPrototyp(schienenTyp) == nullptr)
    {
      meldeEintragsFehler(ein, was + ": keinen Schienentyp \"" + schienenTyp.substr(0, 80) + "\"; der Eintrag wird uebergangen",
                          zeile);
      continue;
    }
    if (strategie != CAnimationTonStrategieManager::getTueNichtsName() &&
        !set.mAnimationsFabrik.getTonStrategieManager().hatStrategie(strategie))
    {
      meldeEintragsFehler(ein, was + ": Tonstrategie \"" + strategie.substr(0, 80) + "\" ist nicht eingerichtet; " +
                                 schienenTyp + " bleibt still",
                          zeile);
      strategie = CAnimationTonStrategieManager::getTueNichtsName();
    }
    // When a rail type occurs twice, fuegeZu keeps the first animation type, while the later
    // strategy overwrites the one stored for the type returned.
    set.setAnimationsTonStrategie(set.fuegeZu(schienenTyp, CDateiName(set.mName + "_" + schienenTyp)), strategie);
  }
  return abgeschnitten();
}
