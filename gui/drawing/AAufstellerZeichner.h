#pragma once

#include "gui/drawing/ASpielAnsichtsObjekt.h"

class CFloatVektor3D;
class CUrlauber;

// Drawers of billboards and other objects: whole-map lists and lists of the visible section.
class PAVRIN_API AAufstellerZeichner : public ASpielAnsichtsObjekt
{
public:
  AAufstellerZeichner() = default;

  // The section phases only.
  void berechneMapAusschnittNeu() override;
  // Whole-map phases first, then the section phases.
  void berechneNeu() override;

  virtual void leereGesamtListen() = 0;
  virtual void berechneGesamtListen() = 0;
  virtual void leereTeilListen() = 0;
  virtual void initialisiereTeilListen() = 0;
  virtual void berechneTeilListen() = 0;

protected:
  // Where a display over a guest stands (a need display, a thought bubble): above his place on his
  // field, at the displays' height, shifted by his offset when he is not in his car. False for a guest
  // without a motion (asking for one would make it) and for one outside the visible section.
  bool berechneAnzeigeUeberUrlauber(CUrlauber & urlauber, CFloatVektor3D & position) const;
};
