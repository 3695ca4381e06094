#pragma once

#include "foundation/CDateiName.h"
#include "graphics/IGrafik.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "gui/framework/views/CPavrinManager.h"

#include <string>

// Pictures from files for helpers that are no views, reaching the module object the way every view
// reaches it: loaded by its graphics engine, and given back to it while the module lives.
struct SBildDateiQuelle : APavrinManagerKlient
{
  static IGrafikObjekt * lade(const std::string & datei)
  {
    return &getPavrinManager().getGrafikEngine()->produziereGrafikObjektAusDatei(CDateiName(datei), 0, true, nullptr);
  }
  static void gibZurueck(IGrafikObjekt *& bild)
  {
    if (bild != nullptr && existiertPavrinManager())
      getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(bild);
    bild = nullptr;
  }
};
