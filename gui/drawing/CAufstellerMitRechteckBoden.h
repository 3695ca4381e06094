#pragma once

#include "gui/drawing/AAufsteller.h"

// The part above the ground line upright, the rows below it laid on the ground as a rectangle.
class PAVRIN_API CAufstellerMitRechteckBoden : public AAufsteller
{
public:
  CAufstellerMitRechteckBoden() = default;
  CAufstellerMitRechteckBoden(const CAufstellerMitRechteckBoden & quelle) : AAufsteller(quelle, mcAnzahlKnotenProAufstellerMitRechteckBoden) {}
  CAufstellerMitRechteckBoden & operator=(const CAufstellerMitRechteckBoden & quelle)
  {
    AAufsteller::operator=(quelle);
    return *this;
  }
  ~CAufstellerMitRechteckBoden() override = default;

  int getAnzahlKnotenProAufsteller() const override { return mcAnzahlKnotenProAufstellerMitRechteckBoden; }
  void berechneKnoten(float zVersatz) override;
};
