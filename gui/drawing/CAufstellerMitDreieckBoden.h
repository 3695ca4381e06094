#pragma once

#include "gui/drawing/AAufsteller.h"

// The part above the ground line upright, the rows below it laid on the ground as a triangle whose
// tip is the bottom middle of the cut-out.
class PAVRIN_API CAufstellerMitDreieckBoden : public AAufsteller
{
public:
  CAufstellerMitDreieckBoden() = default;
  CAufstellerMitDreieckBoden(const CAufstellerMitDreieckBoden & quelle) : AAufsteller(quelle, mcAnzahlKnotenProAufstellerMitDreieckBoden) {}
  CAufstellerMitDreieckBoden & operator=(const CAufstellerMitDreieckBoden & quelle)
  {
    AAufsteller::operator=(quelle);
    return *this;
  }
  ~CAufstellerMitDreieckBoden() override = default;

  int getAnzahlKnotenProAufsteller() const override { return mcAnzahlKnotenProAufstellerMitDreieckBoden; }
  void berechneKnoten(float zVersatz) override;
};
