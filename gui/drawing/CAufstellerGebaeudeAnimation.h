#pragma once

#include "gui/drawing/AAufsteller.h"

// The billboard of one building-type animation: laid out against the computed vertices of the
// building's own billboard, upright where the animation lies above the building's ground line, flat
// on the ground plate where it lies below, and split in two where it crosses the line. Its reference
// point is the place of the animation's cut-out inside the building picture. A zVersatz moves it up
// and toward the viewer along the viewing direction, so it keeps its place on screen in front of
// the building.
//
// Every frame keeps six vertices: the upright and the flat layouts, which need four, repeat their
// last two, which adds only empty triangles to the strip. Without a computed base billboard (one
// with a ground plate) the animation is laid out from the origin.
class PAVRIN_API CAufstellerGebaeudeAnimation : public AAufsteller
{
public:
  explicit CAufstellerGebaeudeAnimation(IAufsteller * basis) : mpBasisAufsteller(basis) {}
  CAufstellerGebaeudeAnimation(const CAufstellerGebaeudeAnimation &) = delete;
  CAufstellerGebaeudeAnimation & operator=(const CAufstellerGebaeudeAnimation &) = delete;
  ~CAufstellerGebaeudeAnimation() override = default;

  int getAnzahlKnotenProAufsteller() const override { return mcAnzahlKnoten; }
  void berechneKnoten(float zVersatz) override;
  IAufsteller * getBasisAufsteller() const { return mpBasisAufsteller; }

  enum class ELage
  {
    Liegend,
    Stehend,
    Ueberlappend
  };
  // How a cut-out ah rows high at row ry lies against the ground line by.
  static ELage getLage(float ry, float ah, float by);

private:
  static constexpr int mcAnzahlKnoten = 6;
  IAufsteller * mpBasisAufsteller; // not owned; must outlive this billboard
};
