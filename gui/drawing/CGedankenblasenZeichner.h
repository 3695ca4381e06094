#pragma once

#include "foundation/CFloatVektor3D.h"
#include "gui/drawing/AAufstellerZeichner.h"
#include "gui/framework/PavrinAPI.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CUrlauber;
class IAufsteller;
class IGrafikObjekt;

// Thought bubbles over the guests whom staff influence at the moment: an entertainer's job shows
// the need raised or lowered, an advisor's advertising job its target group. The simulation records
// each influenced guest with the job and the step until which the bubble shows; every frame this
// drawer draws the running entries of both records, the advisors' first, and removes those whose
// time is over (an entry is still drawn in its last step). A guest outside the visible section gets
// no bubble, but his expired entry goes all the same; a guest without a motion (or no longer alive)
// is skipped without being touched, and a job without a picture is not drawn.
class PAVRIN_API CGedankenblasenZeichner : public AAufstellerZeichner
{
public:
  CGedankenblasenZeichner();
  CGedankenblasenZeichner(const CGedankenblasenZeichner &) = delete;
  CGedankenblasenZeichner & operator=(const CGedankenblasenZeichner &) = delete;
  ~CGedankenblasenZeichner() override;

  void leereGesamtListen() override {}
  void berechneGesamtListen() override {}
  void leereTeilListen() override {}
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override {}
  void malen() override;

  // The end step lies before the simulation's current step.
  bool istAbgelaufen(std::uint32_t ende) const;
  const IAufsteller * getBeduerfnisBlase(int job) const;
  const IAufsteller * getWerbungsBlase(int job) const;

protected:
  // Draws one bubble over one guest, when he is drawn in the visible section.
  void maleBlase(CUrlauber & urlauber, const IAufsteller & blase);
  // Draws the billboard; tests watch here.
  virtual void zeichneAn(const IAufsteller & blase, const CFloatVektor3D & position);

private:
  using TBlasen = std::map<int, std::unique_ptr<IAufsteller>>;

  void ladeBeduerfnisBlasen();
  void ladeWerbungsBlasen();
  void macheBlase(TBlasen & blasen, int job, const char * datei);
  template <class TListe, class TEntfernen>
  void maleListe(const TListe & liste, const TBlasen & blasen, TEntfernen entfernen);

  TBlasen mBeduerfnisBlasen;         // by entertainer job, 1 to 10
  TBlasen mWerbungsBlasen;           // by advisor job, 4 to 8
  std::vector<IGrafikObjekt *> mBilder; // from the graphics engine, given back at the end
};
