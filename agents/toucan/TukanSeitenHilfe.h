#pragma once

#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CTView.h"

// Takes a picture view of a toucan page down: clears its picture, removes the view from the page
// (which deletes it) and gives the picture back to the graphics engine (null: no engine any more).
// Both pointers are cleared.
inline void gibTukanBildZurueck(CTView & seite, IGrafik * grafik, CHintergrundGrafikDekorierer *& anzeige,
                                IGrafikObjekt *& bild)
{
  if (anzeige != nullptr)
  {
    anzeige->setHintergrundGrafik(nullptr);
    seite.entferne(anzeige);
    anzeige = nullptr;
  }
  if (bild != nullptr && grafik != nullptr)
    grafik->recycleGrafikObjekt(bild);
  bild = nullptr;
}
