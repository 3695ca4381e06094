/*
 * Passes the position of a switch on to the sound engine. The handler object is created before the
 * switch, which receives its pointer, and the destructor hands both to entferneSchalter.
 */
#include "agents/commands/CAgentenBefehlSoundAnAus.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CSchalter.h"
#include "sound/CTonEngine.h"
#include "sound/ISoundEngine.h"

CAgentenBefehlSoundAnAus::CAgentenBefehlSoundAnAus(IView * mutterView, CViewRechteck & rechteck)
  : AAgentenBefehl(mutterView)
{
  erstelleSchalter(rechteck);
}

CAgentenBefehlSoundAnAus::~CAgentenBefehlSoundAnAus() { entferneSchalter(mpSchalter, mpBehandler.get()); }

void CAgentenBefehlSoundAnAus::erstelleSchalter(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlSoundAnAus, bool>>(
    this, &CAgentenBefehlSoundAnAus::wennSchalterWurdeVeraendert);
  // Without a sound engine the switch starts in the off position, and the null test must come
  // first in this condition.
  const bool an = CTonEngine::Sound() != nullptr && CTonEngine::Sound()->getSoundZustand();
  mpSchalter = erstelleTukanSchalter(rechteck, mcTC_Tukan_Sound, "IG_Tukan_Sound_Text", mpBehandler.get(), an);
}

void CAgentenBefehlSoundAnAus::wennSchalterWurdeVeraendert(bool an)
{
  if (CTonEngine::Sound() != nullptr)
    CTonEngine::Sound()->setSoundZustand(an);
}
