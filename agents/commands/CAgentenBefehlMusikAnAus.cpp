/*
 * Passes the position of one switch on to two engines. The handler object is created before the
 * switch, which receives its pointer, and the destructor hands both to entferneSchalter.
 */
#include "agents/commands/CAgentenBefehlMusikAnAus.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CSchalter.h"
#include "sound/CTonEngine.h"
#include "sound/IMusikEngine.h"

CAgentenBefehlMusikAnAus::CAgentenBefehlMusikAnAus(IView * mutterView, CViewRechteck & rechteck)
  : AAgentenBefehl(mutterView)
{
  erstelleSchalter(rechteck);
}

CAgentenBefehlMusikAnAus::~CAgentenBefehlMusikAnAus() { entferneSchalter(mpSchalter, mpBehandler.get()); }

void CAgentenBefehlMusikAnAus::erstelleSchalter(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlMusikAnAus, bool>>(
    this, &CAgentenBefehlMusikAnAus::wennSchalterWurdeVeraendert);
  // The start position comes from the music engine alone and is off without one; the ambience
  // engine is not asked.
  const bool an = CTonEngine::Musik() != nullptr && CTonEngine::Musik()->getMusikZustand();
  mpSchalter = erstelleTukanSchalter(rechteck, mcTC_Tukan_Musik, "IG_Tukan_Musik_Text", mpBehandler.get(), an);
}

void CAgentenBefehlMusikAnAus::wennSchalterWurdeVeraendert(bool an)
{
  // Each engine is checked for null by itself, so a missing one does not keep the other from being
  // switched.
  if (CTonEngine::Musik() != nullptr)
    CTonEngine::Musik()->setMusikZustand(an);
  if (CTonEngine::Athmo() != nullptr)
    CTonEngine::Athmo()->setMusikZustand(an);
}
