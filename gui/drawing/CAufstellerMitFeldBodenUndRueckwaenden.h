#pragma once

#include "gui/drawing/AAufsteller.h"

// The diamond floor of one field with the two walls along its back edges. The reference x is not
// used: the strip runs from x = 0 to the picture width.
class PAVRIN_API CAufstellerMitFeldBodenUndRueckwaenden : public AAufsteller
{
public:
  CAufstellerMitFeldBodenUndRueckwaenden() = default;
  CAufstellerMitFeldBodenUndRueckwaenden(const CAufstellerMitFeldBodenUndRueckwaenden &) = delete;
  CAufstellerMitFeldBodenUndRueckwaenden & operator=(const CAufstellerMitFeldBodenUndRueckwaenden &) = delete;
  ~CAufstellerMitFeldBodenUndRueckwaenden() override = default;

  int getAnzahlKnotenProAufsteller() const override { return mcAnzahlKnotenProAufstellerMitFeldBodenUndRueckwaenden; }
  void berechneKnoten(float zVersatz) override;
};
