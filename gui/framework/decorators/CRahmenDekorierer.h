#pragma once

#include "gui/framework/decorators/CDekorierer.h"

#include <cstdint>
#include <string>

class IGrafikObjekt;

// Draws a frame of four picture strips along the inner edges of the decorated view, each stretched to
// its edge's length and to the frame thickness. The vertical strips come last and cover the corners.
// The geometry is taken when the thickness is set and when the view is wrapped, not when the size
// changes. The decorator owns its four strips.
class PAVRIN_API CRahmenDekorierer : public CDekorierer
{
public:
  // The default frame of the start menus.
  explicit CRahmenDekorierer(IUnterView & view);
  // Four named pictures (plain file names), in the order top, left, bottom, right.
  CRahmenDekorierer(IUnterView & view, const std::string & oben, const std::string & links, const std::string & unten,
                    const std::string & rechts);
  ~CRahmenDekorierer() override;

  void fuegeZu(IUnterView * view) override;
  void zeigeDich() override;

  void setRahmenStaerke(int staerke);
  int getRahmenStaerke() const { return mRahmenStaerke; }
  // The colour handed to the engine with each strip; 0xFFFFFFFF keeps the strips' own colours.
  void setAlphawert(std::uint32_t farbe) { mAlphawert = farbe; }

private:
  virtual void init();
  void initMitGrafiken(const std::string & oben, const std::string & links, const std::string & unten,
                       const std::string & rechts);
  void berechneSkalierungfaktoren();
  void zeigeRahmen();

  IGrafikObjekt * mpLinks = nullptr;
  IGrafikObjekt * mpOben = nullptr;
  IGrafikObjekt * mpRechts = nullptr;
  IGrafikObjekt * mpUnten = nullptr;
  std::int32_t mRahmenStaerke = 1;
  std::uint32_t mAlphawert = 0xFF000000u;
  float mHorizontaleStreifenSkalierungY = 0.0f;
  float mVertikaleStreifenSkalierungX = 0.0f;
  float mVertikaleStreifenSkalierungY = 0.0f;
  float mHorizontaleStreifenSkalierungX = 0.0f;
  float mUntenY = 0.0f;
  float mObenY = 0.0f;
  float mRechtsX = 0.0f;
  float mLinksX = 0.0f;
};
