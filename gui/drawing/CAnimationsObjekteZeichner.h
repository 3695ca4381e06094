#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/CFloatVektor3D.h"
#include "gui/drawing/AAufstellerZeichner.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/gamestate/KAnimationsZeichner.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/KUrlauber.h"

#include <map>
#include <memory>

class CAngestellter;
class CAnimationsFabrik;
class CMobil;
class CMotion;
class IAufsteller;
class IGrafikObjekt;

// Draws every moving object of the simulation: guests (alone or as a group of persons), the four
// kinds of staff, cars and aircraft (submarines in the deep sea). Each motion shows the picture of
// its current step on a billboard; the drawer chooses neither animation nor step, only which
// objects are visible, where each picture stands, whether it leans on a slope and how the persons
// of a group spread. It marks every motion it draws as shown, and staff, cars and aircraft out of
// view as not shown, so that only what is on screen plays its sounds; a guest out of view, in a bus
// or inside a building is marked not shown as well.
//
// One billboard per picture of the animation types the factory holds is made up front; a picture
// of a type loaded later gets its billboard when it is first drawn. A moving object without a
// motion is skipped.
class PAVRIN_API CAnimationsObjekteZeichner : public AAufstellerZeichner,
                                              public KAnimationsZeichner,
                                              public AWegeSystemKlient,
                                              public KUrlauber,
                                              public ASimulationsParameterKlient
{
public:
  CAnimationsObjekteZeichner();
  CAnimationsObjekteZeichner(const CAnimationsObjekteZeichner &) = delete;
  CAnimationsObjekteZeichner & operator=(const CAnimationsObjekteZeichner &) = delete;
  ~CAnimationsObjekteZeichner() override;

  // The drawer keeps no lists.
  void leereGesamtListen() override {}
  void berechneGesamtListen() override {}
  void leereTeilListen() override {}
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override {}

  void malen() override;

  void malenUrlauber();
  void malenAngestellte();
  void malenAngestellten(CAngestellter & angestellter);
  void malenKFZ();
  void malenLFZ();
  void malenMotion(CMotion & motion);
  bool istMotionSichtbar(const CMotion * motion) const;
  void malenMotionWennSichtbar(CMotion * motion);

  enum EModus
  {
    mcModusGruppe = 0,  // a member of a walking group: group offset added, never tilted
    mcModusEinzeln = 1, // a single object on the ground, tilted on slopes
    mcModusHoehe = 2    // at a given height (aircraft)
  };

  // The offset of person i of a group whose offset record has the start direction k: d along +x,
  // +y, −x, −y for (k + i) mod 4 = 0, 1, 2, 3.
  static CFloatVektor2D getGruppenVersatz(const CFloatVektor2D & versatz, int k, int i, float d);
  std::size_t getAnzahlAufsteller() const { return mAufsteller.size(); }

protected:
  // Where a billboard goes: queued untilted, or drawn at once turned about the scene's y axis.
  // Tests watch the placements here.
  virtual void platziere(IAufsteller & aufsteller, const CFloatVektor3D & position, float winkel, bool sofort);

  // Scratch state of the current frame: every pass sets what it uses.
  CFloatVektor2D mGruppenVersatz{0.0f, 0.0f};
  int mModus = mcModusGruppe;
  float mHoehe = 0.0f;                      // scene height in mode 2
  CFloatVektor2D mZusatzVersatz{0.0f, 0.0f}; // airport and submarine shifts

private:
  void erstelleAufsteller();
  IAufsteller * getAufsteller(const CMotion & motion);
  static bool istImFahrzeug(const CMobil & mobil);
  static bool istTiefsee();

  std::map<const IGrafikObjekt *, std::unique_ptr<IAufsteller>> mAufsteller; // one per picture; lookups only
  CAnimationsFabrik * mpAnimationsFabrik = nullptr;                           // not owned
};
