#include "agents/manager/CManagerMenueSpruch.h"

#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"

CManagerMenueSpruch::CManagerMenueSpruch(const CViewRechteck & rechteck) : AAgentenUnterMenue(rechteck)
{
  // Several lines fit: the text is a sixth of the field's height.
  erstelleTextAnzeigeObjekt(&mpSpruch, "AgentenUnterMenueSpruch", CUText("AgentenUnterMenueSpruch").getText(), 0x10,
                            0xFFFFFFFFu, 6);
}

CManagerMenueSpruch::~CManagerMenueSpruch() = default;
