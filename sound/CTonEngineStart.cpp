/*
 * Creates and registers the four audio engines, deletes them at the end and passes the main
 * program's changes of screen on to them. The methods between reach the engines only through
 * CTonEngine and skip an empty slot. Calling waehleNaechsteTracks again and again is what keeps
 * music and ambience going from piece to piece.
 */
#include "sound/CTonEngineStart.h"

#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "sound/CEffekteEngine.h"
#include "sound/CHinterGrundMusik.h"
#include "sound/CSoundEngine.h"
#include "sound/CTonEngine.h"

CTonEngineStart::CTonEngineStart()
{
  CTonEngine::setSoundEngine(new CSoundEngine);
  CTonEngine::setMusikEngine(new CHinterGrundMusik("_main"));
  CTonEngine::setAthmoEngine(new CHinterGrundMusik("_sub"));
  CTonEngine::setEffektEngine(new CEffekteEngine);
}

CTonEngineStart::~CTonEngineStart()
{
  // CTonEngine does not delete what it registers, so each engine is deleted here and its slot
  // cleared, which leaves no dangling pointer to later callers.
  delete CTonEngine::Musik();
  CTonEngine::setMusikEngine(nullptr);
  delete CTonEngine::Athmo();
  CTonEngine::setAthmoEngine(nullptr);
  delete CTonEngine::Sound();
  CTonEngine::setSoundEngine(nullptr);
  delete CTonEngine::Effekt();
  CTonEngine::setEffektEngine(nullptr);
}

void CTonEngineStart::wendeMusikFlagAn()
{
  const bool an = CHelfer::istGlobalesFlagGesetzt("Musik");
  if (CTonEngine::existiertMusikEngine())
    CTonEngine::Musik()->setMusikZustand(an);
  if (CTonEngine::existiertAthmoEngine())
    CTonEngine::Athmo()->setMusikZustand(an);
}

void CTonEngineStart::betreteStartScreen()
{
  if (CTonEngine::existiertMusikEngine())
    CTonEngine::Musik()->LadeTrackListen("global/data/welt/");
  if (CTonEngine::existiertSoundEngine())
    CTonEngine::Sound()->ladeNeueSoundListe(CDateiName(std::string("%WeltDaten%soundliste_startscreen.cfg")));
  wendeMusikFlagAn();
}

void CTonEngineStart::betreteSpiel()
{
  // Settles the outstanding ends of the start screen's sounds; its sound list stays loaded.
  if (CTonEngine::existiertSoundEngine())
    CTonEngine::Sound()->AlleSoundZuruecksetzen();
  wendeMusikFlagAn();
}

void CTonEngineStart::waehleNaechsteTracks()
{
  if (CTonEngine::existiertMusikEngine() && CTonEngine::Musik()->IstTrackZuende())
    CTonEngine::Musik()->ZufaelligerTrack();
  if (CTonEngine::existiertAthmoEngine() && CTonEngine::Athmo()->IstTrackZuende())
    CTonEngine::Athmo()->ZufaelligerTrack();
}
