/*
 * Clamps the caption's height to between 9 and mcStandardSchriftgroesse + 4, then uses the result
 * as both text size and field height: a height of 5 becomes 9.
 */
#include "gui/framework/controls/CKnopfUnterschrift.h"

CKnopfUnterschrift::CKnopfUnterschrift(CRechteck & rechteck, std::uint32_t textFarbe, std::uint32_t hintergrundFarbe,
                                       const std::wstring & text)
  : CTextFeld(rechteck, textFarbe, hintergrundFarbe)
{
  setText(text);
  setTextFormat(0x25);
  int groesse = getHoehe();
  if (groesse < 9)
    groesse = 9;
  if (groesse >= mcStandardSchriftgroesse + 4)
    groesse = mcStandardSchriftgroesse + 4;
  setTextGroesse(static_cast<std::uint32_t>(groesse));
  setHoehe(groesse);
}

CKnopfUnterschrift::~CKnopfUnterschrift() = default;
