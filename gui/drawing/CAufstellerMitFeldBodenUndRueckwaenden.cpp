/*
 * Lays out nine vertices as one strip over the left back wall, the diamond floor and the right
 * back wall.
 */
#include "gui/drawing/CAufstellerMitFeldBodenUndRueckwaenden.h"

void CAufstellerMitFeldBodenUndRueckwaenden::berechneKnoten(float zVersatz)
{
  berechneRahmen(zVersatz, [](SKnotenDaten * a, const SMasse & m) {
      const float oben = berechneAufstellerHoehe(m.ry);
      const float d = berechneAufstellerTiefe(m.H, m.ry);
      const float r = m.reduziert ? m.ry / 2.0f : m.ry;
      const float halbesFeld = m.reduziert ? 22.0f : 44.0f; // rows from the ground line to the back corner
      const float mitte = m.L + (m.R - m.L) * 0.5f;
      setze(a[0], 0.0f, 0.0f, oben, m.L, m.T);
      // The back corner lies 44 rows above the ground line, so its wall has that many rows fewer:
      // ry = 100 leaves 56.
      setze(a[1], m.W * 0.5f, -d, berechneAufstellerHoehe(m.ry - 44.0f), mitte, m.T);
      setze(a[2], 0.0f, 0.0f, 0.0f, m.L, m.T + r);
      setze(a[3], m.W * 0.5f, -d, 0.0f, mitte, m.T + r - halbesFeld);
      setze(a[4], m.W * 0.5f, d, 0.0f, mitte, m.B);
      // The repeated back corner adds an empty triangle, which lets the strip go on with the right
      // half of the floor.
      a[5] = a[3];
      setze(a[6], m.W, 0.0f, 0.0f, m.R, m.T + r);
      setze(a[7], a[1].x, a[1].y, a[1].z, mitte, m.T);
      setze(a[8], m.W, 0.0f, oben, m.R, m.T);
  });
}
