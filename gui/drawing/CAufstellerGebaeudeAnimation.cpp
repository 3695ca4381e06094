/*
 * Computes the six nodes of a billboard for an animation that plays on a building picture. They
 * are laid out relative to nodes 0 and 4 of the base billboard, so the base must have its nodes
 * computed first. getLage compares the animation's upper and lower edge with the base's reference
 * line and decides whether it stands, lies or bends there.
 */
#include "gui/drawing/CAufstellerGebaeudeAnimation.h"

#include "graphics/IGrafikObjekt.h"

CAufstellerGebaeudeAnimation::ELage CAufstellerGebaeudeAnimation::getLage(float ry, float ah, float by)
{
  // With by = 100 and ah = 40, ry = 100 lies flat, ry = 60 stands because its lower edge just
  // reaches the line, and ry = 80 overlaps.
  if (ry >= by)
    return ELage::Liegend;
  if (ry + ah <= by)
    return ELage::Stehend;
  return ELage::Ueberlappend;
}

void CAufstellerGebaeudeAnimation::berechneKnoten(float zVersatz)
{
  float x0 = 0.0f, y0 = 0.0f, z0 = 0.0f, y4 = 0.0f, z4 = 0.0f, by = 0.0f, Hb = 0.0f;
  if (mpBasisAufsteller != nullptr)
  {
    by = mpBasisAufsteller->getReferenzPunkt().getY();
    if (const IGrafikObjekt * basisBild = mpBasisAufsteller->getGrafik())
      Hb = static_cast<float>(basisBild->getOriginalHoehe());
    const SKnotenDaten * basis = mpBasisAufsteller->getArray();
    // Node 4 is read, so with fewer than five nodes the origin stays at 0.
    if (basis != nullptr && mpBasisAufsteller->getAnzahlKnotenProAufsteller() >= 5)
    {
      x0 = basis[0].x;
      y0 = basis[0].y;
      z0 = basis[0].z;
      y4 = basis[4].y;
      z4 = basis[4].z;
    }
  }
  const float g = mcVerhaeltnisFeldBreiteZuHoehe;
  const float k = mcPhantasieVerhaeltnis;
  const float c = mcVerhaeltnisKameraVerschiebungZuHoehe;
  berechneRahmen(zVersatz, [&](SKnotenDaten * a, const SMasse & m) {
    const float rx = m.rx, ry = m.ry, aw = m.W, ah = m.H;
    const float links = x0 + rx, rechts = x0 + rx + aw;
    switch (getLage(ry, ah, by))
    {
    case ELage::Liegend:
    {
      const float oben = y4 - (Hb - ry) * g;
      setze(a[0], links, oben, z4, m.L, m.T);
      setze(a[1], rechts, oben, z4, m.R, m.T);
      setze(a[2], links, oben + ah * g, z4, m.L, m.B);
      setze(a[3], rechts, oben + ah * g, z4, m.R, m.B);
      // One rectangle suffices here, so the last two nodes repeat its lower edge and the second
      // part has no height.
      a[4] = a[2];
      a[5] = a[3];
      break;
    }
    case ELage::Stehend:
      setze(a[0], links, y0, z0 - ry * k, m.L, m.T);
      setze(a[1], rechts, y0, z0 - ry * k, m.R, m.T);
      setze(a[2], links, y0, z0 - ry * k - ah * k, m.L, m.B);
      setze(a[3], rechts, y0, z0 - ry * k - ah * k, m.R, m.B);
      a[4] = a[2];
      a[5] = a[3];
      break;
    case ELage::Ueberlappend:
    {
      // The texture is split where the picture crosses the line: by = 100 and ry = 80 give T + 20,
      // or T + 10 when reduced.
      const float knick = m.reduziert ? m.T + (by - ry) / 2.0f : m.T + (by - ry);
      const float unten = y4 - Hb * g + ry * g + ah * g;
      setze(a[0], links, y0, z0 - ry * k, m.L, m.T);
      setze(a[1], rechts, y0, z0 - ry * k, m.R, m.T);
      setze(a[2], links, y0, z4, m.L, knick);
      setze(a[3], rechts, y0, z4, m.R, knick);
      setze(a[4], links, unten, z4, m.L, m.B);
      setze(a[5], rechts, unten, z4, m.R, m.B);
      break;
    }
    }
    for (int i = 0; i < mcAnzahlKnoten; ++i)
      a[i].y += zVersatz * c;
  });
}
