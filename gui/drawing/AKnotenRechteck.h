#pragma once

#include "gui/drawing/IGrafikKnotenObjekt.h"
#include "gui/drawing/SKnotenDaten.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"

#include <array>

class CFloatVektor2D;
class IGrafikObjekt;

// The simplest drawable of the game view: one picture laid flat as a quad (top left, top right,
// bottom left, bottom right), tinted by its vertex colour. The cursor objects draw their pictures
// with it.
class PAVRIN_API AKnotenRechteck : public IGrafikKnotenObjekt, public KSpielAnsichtEngine, public APavrinManagerKlient
{
public:
  AKnotenRechteck();
  AKnotenRechteck(const AKnotenRechteck &) = default;
  AKnotenRechteck & operator=(const AKnotenRechteck &) = default;
  ~AKnotenRechteck() override = default;

  void setFarbe(std::uint32_t farbe);
  // The reference point lands on the local origin; rows are stretched by the field's width to height.
  void setzeRechteck(const IGrafikObjekt * bild, const CFloatVektor2D & referenzPunkt);
  void setzeTexturKoordinaten(const IGrafikObjekt * bild);
  void malen(IDirect3DDevice8 * device) const override;
  const SKnotenDaten * getKnoten() const { return mpKnoten.data(); }

private:
  std::array<SKnotenDaten, mcAnzahlKnotenProCursor> mpKnoten{};
};
