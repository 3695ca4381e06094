#pragma once

#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <map>
#include <memory>
#include <vector>

class CGebaeudeTyp;
class CGebaeudeTypAnimation;
class IAufsteller;

// The billboards of one building type, shared by every building of it: the still picture on its
// ground plate (a triangle for a square footprint, a rectangle otherwise) and, for each
// building-type animation, one billboard per link laid against it, the first animation at depth
// 1.0, the next at 2.0 and so on. Each set is made on first request. The first object made in a game
// also loads the graphics of every building that exists, so that no drawing waits for a file.
class PAVRIN_API CGebaeudeTypGrafik : public ASimulationsKlientExtern, public APavrinManagerKlient
{
public:
  using TAufstellerVektor = std::vector<IAufsteller *>;
  using TAnimationsAufsteller = std::map<const CGebaeudeTypAnimation *, TAufstellerVektor>;

  explicit CGebaeudeTypGrafik(const CGebaeudeTyp * typ);
  CGebaeudeTypGrafik(const CGebaeudeTypGrafik &) = delete;
  CGebaeudeTypGrafik & operator=(const CGebaeudeTypGrafik &) = delete;
  // Clears the preload flag, so that the next object made preloads again.
  ~CGebaeudeTypGrafik() override;

  // Null when the type has no still picture.
  IAufsteller * getGrundAufsteller();
  // The link billboards of each building-type animation; keyed by the animations, which the
  // building drawer walks in that order.
  TAnimationsAufsteller & getAnimationsAufsteller();
  const CGebaeudeTyp * getGebaeudeTyp() const { return mpGebaeudeTyp; }

  static bool msVorgeladen;

private:
  void erzeugeGrundAufsteller();
  void erzeugeAnimationsAufsteller();
  void erzeugeAufstellerFuerAnimation(const CGebaeudeTypAnimation & animation, float tiefe);

  const CGebaeudeTyp * mpGebaeudeTyp; // not owned
  std::unique_ptr<IAufsteller> mpGrundAufsteller;
  TAnimationsAufsteller mAnimationsAufsteller; // the billboards are owned
  bool mGrundAufstellerErzeugt = false;
  bool mAnimationsAufstellerErzeugt = false;
};
