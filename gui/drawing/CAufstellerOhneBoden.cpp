/*
 * Lays out the four corners of one upright quad; with ry = 30 and H = 40 the lower edge stands at
 * the height of row −10.
 */
#include "gui/drawing/CAufstellerOhneBoden.h"

void CAufstellerOhneBoden::berechneKnoten(float zVersatz)
{
  berechneRahmen(zVersatz, [](SKnotenDaten * a, const SMasse & m) {
      const float oben = berechneAufstellerHoehe(m.ry);
      const float unten = berechneAufstellerHoehe(m.ry - m.H);
      setze(a[0], -m.rx, 0.0f, oben, m.L, m.T);
      setze(a[1], m.W - m.rx, 0.0f, oben, m.R, m.T);
      setze(a[2], -m.rx, 0.0f, unten, m.L, m.B);
      setze(a[3], m.W - m.rx, 0.0f, unten, m.R, m.B);
  });
}
