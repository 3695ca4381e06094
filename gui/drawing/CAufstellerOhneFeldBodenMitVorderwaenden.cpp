/*
 * Lays out the two walls as a strip over three upright edges, left, front corner and right, each
 * with its bottom vertex first.
 */
#include "gui/drawing/CAufstellerOhneFeldBodenMitVorderwaenden.h"

void CAufstellerOhneFeldBodenMitVorderwaenden::berechneKnoten(float zVersatz)
{
  berechneRahmen(zVersatz, [](SKnotenDaten * a, const SMasse & m) {
      const float d = berechneAufstellerTiefe(m.H, m.ry);
      const float r = m.reduziert ? m.ry / 2.0f : m.ry;
      const float mitte = m.L + (m.R - m.L) * 0.5f;
      setze(a[0], 0.0f, 0.0f, 0.0f, m.L, m.T + r);
      setze(a[1], 0.0f, 0.0f, berechneAufstellerHoehe(m.ry), m.L, m.T);
      setze(a[2], m.W * 0.5f, d, 0.0f, mitte, m.B);
      // The front corner stands on the picture's last row, so its edge spans all H rows, while the
      // side edges span only ry.
      setze(a[3], m.W * 0.5f, d, berechneAufstellerHoehe(m.H), mitte, m.T);
      setze(a[4], m.W, 0.0f, 0.0f, m.R, m.T + r);
      setze(a[5], m.W, 0.0f, berechneAufstellerHoehe(m.ry), m.R, m.T);
  });
}
