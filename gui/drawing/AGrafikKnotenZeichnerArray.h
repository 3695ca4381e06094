#pragma once

#include "gui/drawing/ASpielAnsichtsObjekt.h"
#include "gui/drawing/KGrafikKnotenZeichner.h"

class CGrafikKnotenArrayFelder;

// Drawers whose output is index lists over the terrain mesh: one set of lists for the whole map,
// rebuilt after map changes, and one for the visible section, rebuilt from the first when the
// section changes.
class PAVRIN_API AGrafikKnotenZeichnerArray : public ASpielAnsichtsObjekt, public KGrafikKnotenZeichner
{
public:
  AGrafikKnotenZeichnerArray() = default;

  // The section phases only.
  void berechneMapAusschnittNeu() override;
  // Whole-map phases first, then the section phases.
  void berechneNeu() override;

  virtual void leereGesamtListen() = 0;
  virtual void initialisiereGesamtListen() = 0;
  virtual void berechneGesamtListen() = 0;
  virtual void leereTeilListen() = 0;
  virtual void initialisiereTeilListen() = 0;
  virtual void berechneTeilListen() = 0;

protected:
  static CGrafikKnotenArrayFelder * getKnotenArray() { return getGrafikKnotenArrayFelder(); }
};
