#pragma once

#include "gui/framework/PavrinAPI.h"
#include "gui/gamestate/KAnimationsZeichner.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <cstdint>
#include <map>

class CAnimationsFabrik;
class CMotion;

// The height at which a motion is drawn: the terrain under its place inside its field, scaled to the
// scene, with a small correction on sloping fields that depends on the width of its picture. Only
// the motion's own field is read. The result is kept per motion for the current simulation step, so
// all drawers of a frame share one computation, and while the game stands still a change of the
// terrain is seen only with the next step. The engine owns one.
class PAVRIN_API CMotionHoehenNachfuehrer : public KAnimationsZeichner,
                                            public KSpielAnsichtEngine,
                                            public ASimulationsKlientExtern
{
public:
  explicit CMotionHoehenNachfuehrer(CAnimationsFabrik & fabrik) : mpFabrik(&fabrik) {}
  CMotionHoehenNachfuehrer(const CMotionHoehenNachfuehrer &) = delete;
  CMotionHoehenNachfuehrer & operator=(const CMotionHoehenNachfuehrer &) = delete;
  ~CMotionHoehenNachfuehrer() override = default;

  float getHoehe(CMotion * motion);
  // Keeps only the entries of this step whose motion is still alive; runs when the cache holds
  // more than 100 entries beyond the live motions.
  void raeumeCacheAuf();

  CAnimationsFabrik & getAnimationsFabrik() const { return *mpFabrik; }
  std::size_t getAnzahlCacheEintraege() const { return mCache.size(); }

  // The slope correction for the four corner heights and the picture's width in pixels.
  static float getKorrektur(int links, int rechts, int oben, int unten, int breite);

private:
  struct SEintrag
  {
    float hoehe = 0.0f;
    std::uint32_t schritt = 0;
    bool berechnet = false; // a new entry counts as not yet computed, whatever the step
  };

  std::uint32_t getSchritt() const;

  std::map<CMotion *, SEintrag> mCache; // lookups only; never walked for anything that is drawn
  CAnimationsFabrik * mpFabrik;          // not owned
};
