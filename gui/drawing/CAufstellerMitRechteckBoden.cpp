/*
 * Lays out six vertices in three rows of two: the top of the wall, the ground line shared by wall
 * and floor, and the front edge of the floor.
 */
#include "gui/drawing/CAufstellerMitRechteckBoden.h"

void CAufstellerMitRechteckBoden::berechneKnoten(float zVersatz)
{
  berechneRahmen(zVersatz, [](SKnotenDaten * a, const SMasse & m) {
      const float oben = berechneAufstellerHoehe(m.ry);
      const float d = berechneAufstellerTiefe(m.H, m.ry);
      // Under reduced detail this kind halves left and top without truncating.
      const float l = m.reduziert ? m.Lvoll / 2.0f : m.L;
      const float t = m.reduziert ? m.Tvoll / 2.0f : m.T;
      // Only the texture row is halved under reduced detail; oben and d are computed from the full
      // ry.
      const float boden = m.T + (m.reduziert ? m.ry / 2.0f : m.ry);
      setze(a[0], -m.rx, 0.0f, oben, l, t);
      setze(a[1], m.W - m.rx, 0.0f, oben, m.R, t);
      setze(a[2], -m.rx, 0.0f, 0.0f, l, boden);
      setze(a[3], m.W - m.rx, 0.0f, 0.0f, m.R, boden);
      setze(a[4], -m.rx, d, 0.0f, l, m.B);
      setze(a[5], m.W - m.rx, d, 0.0f, m.R, m.B);
  });
}
