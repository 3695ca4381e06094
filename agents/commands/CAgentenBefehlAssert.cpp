/*
 * Puts a picture button into the parent view and connects it to a handler with an empty body. The
 * handler object is made before the button, which receives its raw pointer, and the destructor
 * passes both to entferneKnopf while the handler still lives.
 */
#include "agents/commands/CAgentenBefehlAssert.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"

CAgentenBefehlAssert::CAgentenBefehlAssert(IView * mutterView, CViewRechteck & rechteck) : AAgentenBefehl(mutterView)
{
  erstelleKnopf(rechteck);
}

CAgentenBefehlAssert::~CAgentenBefehlAssert() { entferneKnopf(mpKnopf, mpBehandler.get()); }

void CAgentenBefehlAssert::erstelleKnopf(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlAssert, bool>>(
    this, &CAgentenBefehlAssert::wennKnopfGedrueckt);
  const std::string ordner = getAgentenGrafikPfad();
  mpKnopf = erstelleBildKnopf(rechteck, ordner + "assert" + ".png", ordner + "assert" + "_an.png", "Assert",
                              mpBehandler.get());
}

void CAgentenBefehlAssert::wennKnopfGedrueckt(bool) {}
