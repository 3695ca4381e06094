/*
 * Holds the single pass of the main loop and its defaults: a frame is due whenever asked, and the
 * result is a default-made parameter object.
 */
#include "app/CAnwendung.h"

#include "gui/framework/input/CEingabe.h"
#include "gui/framework/views/AHauptView.h"
#include "gui/framework/views/CPavrinManager.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "graphics/IGrafik.h"

CAnwendung::CAnwendung()
  : mpGrafik(getPavrinManager().getGrafikEngine()), mrZeichenflaechenFabrik(getPavrinManager().getZeichenflaechenFabrik())
{
}

CAnwendung::~CAnwendung() = default;

bool CAnwendung::istFrameFaellig() { return true; }

CAnwendungsParameter CAnwendung::getErgebnis() const { return CAnwendungsParameter(); }

void CAnwendung::schritt()
{
  // Network messages run on every pass, whether a frame is due or not.
  ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
  // Asked once per pass, because a derived gate may do its frame's work while answering, as
  // CAnwendungFeriant does.
  if (!istFrameFaellig())
    return;
  if (existiertEingabe())
    getEingabe().bearbeiteEingabe();
  if (mpHauptView)
    mpHauptView->zeigeDich();
  if (mpGrafik)
    mpGrafik->refresh();
}
