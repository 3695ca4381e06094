#pragma once

#include "gui/drawing/ASpielAnsichtsObjekt.h"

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
};
