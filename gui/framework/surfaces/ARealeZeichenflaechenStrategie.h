#pragma once

#include "gui/framework/surfaces/AZeichenflaechenStrategie.h"

class ARealeZeichenflaeche;

// What the two real-surface strategies share: a cleared render target of the view's size, and a move
// handler that lets the view follow when its surface (or a window leading to it) is asked to move.
class PAVRIN_API ARealeZeichenflaechenStrategie : public AZeichenflaechenStrategie
{
public:
  explicit ARealeZeichenflaechenStrategie(CTView * view) : AZeichenflaechenStrategie(view) {}

  void erstelleZeichenflaeche(CZeichenflaeche & mutterZeichenflaeche) override;

protected:
  virtual ARealeZeichenflaeche & produziere(int breite, int hoehe) = 0;
};
