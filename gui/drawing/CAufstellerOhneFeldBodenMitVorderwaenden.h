#pragma once

#include "gui/drawing/AAufsteller.h"

// The two walls along the front edges of one field, without floor. The reference x is not used.
class PAVRIN_API CAufstellerOhneFeldBodenMitVorderwaenden : public AAufsteller
{
public:
  CAufstellerOhneFeldBodenMitVorderwaenden() = default;
  CAufstellerOhneFeldBodenMitVorderwaenden(const CAufstellerOhneFeldBodenMitVorderwaenden &) = delete;
  CAufstellerOhneFeldBodenMitVorderwaenden & operator=(const CAufstellerOhneFeldBodenMitVorderwaenden &) = delete;
  ~CAufstellerOhneFeldBodenMitVorderwaenden() override = default;

  int getAnzahlKnotenProAufsteller() const override { return mcAnzahlKnotenProAufstellerOhneFeldBodenMitVorderwaenden; }
  void berechneKnoten(float zVersatz) override;
};
