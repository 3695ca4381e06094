#pragma once

#include "gui/drawing/AAufsteller.h"

// An upright quad: the whole picture stands at y = 0, rows below the ground line reaching under the ground.
class PAVRIN_API CAufstellerOhneBoden : public AAufsteller
{
public:
  CAufstellerOhneBoden() = default;
  CAufstellerOhneBoden(const CAufstellerOhneBoden & quelle) : AAufsteller(quelle, mcAnzahlKnotenProAufstellerOhneBoden) {}
  CAufstellerOhneBoden & operator=(const CAufstellerOhneBoden & quelle)
  {
    AAufsteller::operator=(quelle);
    return *this;
  }
  ~CAufstellerOhneBoden() override = default;

  int getAnzahlKnotenProAufsteller() const override { return mcAnzahlKnotenProAufstellerOhneBoden; }
  void berechneKnoten(float zVersatz) override;
};
