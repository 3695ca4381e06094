/*
 * Lays out five vertices: the four corners of the wall and the tip of the ground triangle, whose
 * other two corners are the wall's lower ones.
 */
#include "gui/drawing/CAufstellerMitDreieckBoden.h"

void CAufstellerMitDreieckBoden::berechneKnoten(float zVersatz)
{
  berechneRahmen(zVersatz, [](SKnotenDaten * a, const SMasse & m) {
      const float oben = berechneAufstellerHoehe(m.ry);
      const float d = berechneAufstellerTiefe(m.H, m.ry);
      // Only the texture row is halved under reduced detail, the heights keep the full ry: ry = 60
      // gives T + 30.
      const float boden = m.T + (m.reduziert ? m.ry / 2.0f : m.ry);
      setze(a[0], -m.rx, 0.0f, oben, m.L, m.T);
      setze(a[1], m.W - m.rx, 0.0f, oben, m.R, m.T);
      setze(a[2], -m.rx, 0.0f, 0.0f, m.L, boden);
      setze(a[3], m.W - m.rx, 0.0f, 0.0f, m.R, boden);
      setze(a[4], (a[0].x + a[1].x) * 0.5f, d, 0.0f, (a[0].tu + a[1].tu) * 0.5f, m.B);
  });
}
