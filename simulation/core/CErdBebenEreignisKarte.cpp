#include "simulation/core/CErdBebenEreignisKarte.h"

#include "foundation/CIntvector2D.h"
#include "foundation/CKoordinate.h"
#include "foundation/ZufallSimu.h"
#include "simulation/commands/CSimulationsBefehlFlaecheAbreissen.h"
#include "simulation/core/CNachrichtenFabrik.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CMap.h"
#include "sound/CTonEngine.h"

#include <cstdlib>
#include <memory>
#include <new>

namespace
{
const char * const mcSoundAlarm = "OhOh";
const char * const mcSoundBeben = "Erdbeben";
const char * const mcSoundKrach = "Erdbebenkrach";
} // namespace

CErdBebenEreignisKarte::~CErdBebenEreignisKarte() { mustereBehandlerAus(); }

std::vector<std::unique_ptr<CErdBebenEreignisKarte::CSoundEnde>> & CErdBebenEreignisKarte::ausgemusterteBehandler()
{
  // Kept to the end of the program: the sound engine may call any of them once more. One per
  // revealed quake at most.
  static std::vector<std::unique_ptr<CSoundEnde>> behandler;
  return behandler;
}

void CErdBebenEreignisKarte::mustereBehandlerAus()
{
  if (mpSoundEndeBehandler == nullptr)
    return;
  mpSoundEndeBehandler->trenne();
  if (ISoundEngine * sound = CTonEngine::Sound())
    sound->abmeldenVonSoundEndeInfo(mcSoundAlarm, mpSoundEndeBehandler);
  ausgemusterteBehandler().emplace_back(mpSoundEndeBehandler);
  mpSoundEndeBehandler = nullptr;
}

void CErdBebenEreignisKarte::CSoundEnde::aufrufen()
{
  if (mpKarte != nullptr)
    mpKarte->wennSoundBeendet();
}

CBasisEreignisKarte * CErdBebenEreignisKarte::clone() const
{
  return new (std::nothrow) CErdBebenEreignisKarte(getAusloeseDatum(), getEndDatum(), getNachrichtenListe());
}

void CErdBebenEreignisKarte::SimulationKarteAufdecken(ISimulationIntern &)
{
  ISoundEngine * sound = CTonEngine::Sound();
  if (sound == nullptr)
    return;
  sound->playSound(mcSoundAlarm);
  sound->playSound(mcSoundBeben);
  mustereBehandlerAus();
  mpSoundEndeBehandler = new CSoundEnde(this);
  // An engine that does not know the alarm never calls back: the handler is retired with the card.
  sound->anmeldenAnSoundEndeInfo(mcSoundAlarm, mpSoundEndeBehandler);
}

void CErdBebenEreignisKarte::wennSoundBeendet()
{
  ISoundEngine * sound = CTonEngine::Sound();
  if (sound == nullptr || mpSoundEndeBehandler == nullptr)
    return;
  // Unsubscribed, the handler is still in the engine's hands until this end has been settled.
  if (sound->abmeldenVonSoundEndeInfo(mcSoundAlarm, mpSoundEndeBehandler))
    mustereBehandlerAus();
}

void CErdBebenEreignisKarte::SimulationsAenderung(ISimulationIntern & simulation)
{
  CMap * map = simulation.getMap();
  if (map == nullptr)
    return;
  const CIntvector2D groesse = map->getGroesse();
  // Too small a map has no inner field to draw; the draws are still made so the stream stays in step.
  const int x0 = getNaechsterZufallSimu(mcZufallsStrom);
  const int y0 = getNaechsterZufallSimu(mcZufallsStrom);
  if (groesse.getX() >= 3 && groesse.getY() >= 3)
  {
    const int x = x0 % (groesse.getX() - 2) + 1;
    int y = y0 % (groesse.getY() - 2) + 1;
    // Only positions whose column and row have equal parity are fields.
    if (x % 2 != y % 2)
      ++y;
    CIntvector2D position(x, y);
    CBauFlaeche flaeche(map, CKoordinate(position), 1, 1);
    // Carried out here on every machine, never sent: a demolition of anyone's buildings that came
    // as text could be any participant's forgery.
    if (flaeche.istTeilDerMap())
      CSimulationsBefehlFlaecheAbreissen(flaeche).fuehreAus();
  }
  if (simulation.getZeit().getSchritte() == getAusloeseDatum() + mcSchritteBisZurNachricht &&
      !getNachrichtenListe().empty() && simulation.getNachrichtenFabrik() != nullptr)
    simulation.getNachrichtenFabrik()->verbreiteNachricht(getNachricht(0));
  if (std::rand() % 10 == 1)
    if (ISoundEngine * sound = CTonEngine::Sound())
      sound->playSound(mcSoundKrach);
}
