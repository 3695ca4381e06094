#pragma once

#include "gui/framework/decorators/CDekorierer.h"

#include <cstdint>

class IGrafikObjekt;

// Draws a picture behind the decorated view, stretched so that the picture's whole cut-out covers the
// decorator's rectangle: the decorator's window scales by (picture width / width, picture height /
// height). The scale is taken when the decorator is made and whenever a picture is set, not when its
// size changes. The decorator gives the picture it holds at its end back to the engine; a caller that
// shares the picture clears it with setHintergrundGrafik(nullptr) first.
class PAVRIN_API CHintergrundGrafikDekorierer : public CDekorierer
{
public:
  CHintergrundGrafikDekorierer(IUnterView & view, IGrafikObjekt & grafik);
  ~CHintergrundGrafikDekorierer() override;

  void zeigeDich() override;
  // Fills the surface with colour 0 before the picture.
  virtual void setFuellen(bool fuellen);

  // Draws at once with the new picture; the replaced picture stays the caller's.
  void setHintergrundGrafik(IGrafikObjekt * grafik);
  IGrafikObjekt * getHintergrundGrafikZeiger() const { return mpHintergrundGrafik; }
  // The colour handed to the engine with the picture; 0xFFFFFFFF leaves it unchanged.
  void setEinfaerbung(std::uint32_t einfaerbung) { mEinfaerbung = einfaerbung; }
  std::uint32_t getEinfaerbung() const { return mEinfaerbung; }
  // While hidden the decorator draws nothing of its own, and the decorated view alone decides what
  // shows: the background of a window that stepped aside leaves the map beneath it to be seen.
  void setHintergrundVerborgen(bool verborgen);
  bool istHintergrundVerborgen() const { return mVerborgen; }

private:
  float getSkalierteBreite() const;
  float getSkalierteHoehe() const;
  void zeigeHintergrund();

  IGrafikObjekt * mpHintergrundGrafik; // owned at the end, may be null
  bool mFuellen = false;
  bool mVerborgen = false;
  std::uint32_t mEinfaerbung = 0xFFFFFFFFu;
};
