/*
 * Places an airport together with its levelled ground and the map road around it. fuehreAus checks
 * the type and the position, prepares three smaller commands from the same field and then runs
 * them one after the other. The field is the only parameter and the only content of the text form;
 * without it, or without a running game, execution ends with a log line.
 */
#include "simulation/commands/CSimulationsBefehlPlatziereFlughafen.h"

#include "foundation/CLog.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/commands/CSimulationsBefehlEinebnen.h"
#include "simulation/commands/CSimulationsBefehlPlatziereGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlRundHerumWegBauen.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/CRundHerumStrassenBauFlaeche.h"

#include <algorithm>
#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlPlatziereFlughafen::mKlassenName("CSimulationsBefehlPlatziereFlughafen");
const CSimulationsBefehlPlatziereFlughafen
  CSimulationsBefehlPlatziereFlughafen::mRegistriereDies(CSimulationsBefehlPlatziereFlughafen::mKlassenName);

CSimulationsBefehlPlatziereFlughafen::CSimulationsBefehlPlatziereFlughafen(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlPlatziereFlughafen::CSimulationsBefehlPlatziereFlughafen(const CKoordinate & feld)
  : mpKoordinate(std::make_unique<CKoordinate>(feld))
{}

CSimulationsBefehlPlatziereFlughafen::CSimulationsBefehlPlatziereFlughafen(
  const CSimulationsBefehlPlatziereFlughafen & anderer)
  : TSimulationsBefehl(anderer),
    mpKoordinate(anderer.mpKoordinate ? std::make_unique<CKoordinate>(*anderer.mpKoordinate) : nullptr)
{}

CSimulationsBefehlPlatziereFlughafen &
CSimulationsBefehlPlatziereFlughafen::operator=(const CSimulationsBefehlPlatziereFlughafen & anderer)
{
  if (this != &anderer)
  {
    TSimulationsBefehl::operator=(anderer);
    mpKoordinate = anderer.mpKoordinate ? std::make_unique<CKoordinate>(*anderer.mpKoordinate) : nullptr;
  }
  return *this;
}

CSimulationsBefehlPlatziereFlughafen::~CSimulationsBefehlPlatziereFlughafen() = default;

void CSimulationsBefehlPlatziereFlughafen::schickeAb()
{
  if (CGebaeudePlatzierung::istAusserhalbDesEditorsAbgelehnt(getBefehlsName()))
    return;
  ASimulationsBefehl::schickeAb();
}

void CSimulationsBefehlPlatziereFlughafen::fuehreAus()
{
  if (istBausteinAusTextAbgelehnt())
    return;
  // getMap is asked only when a simulation exists; both missing cases then meet in the one null
  // test below.
  CMap * map = existiertSimulation() ? getMap() : nullptr;
  if (mpKoordinate == nullptr || map == nullptr)
  {
    CLog::fehler("Befehl " + getBefehlsName() + " abgelehnt: ohne Feld oder laufendes Spiel");
    return;
  }
  const CGebaeudeTyp & typ = getGebaeudeFabrik().getPrototyp(mcFlughafenTyp);
  CBauFlaeche flaeche(map, *mpKoordinate, typ);
  // The prototype is looked up by a fixed number, so its kind is confirmed before anything is
  // built. The whole footprint must lie on the map, not just the chosen field.
  if (!typ.istFlughafen() || !flaeche.istTeilDerMap())
  {
    CLog::fehler("Befehl " + getBefehlsName() + " abgelehnt: kein Flughafentyp oder nicht ganz auf der Karte");
    return;
  }
  CSimulationsBefehlPlatziereGebaeudeTyp platzieren(typ, *mpKoordinate);
  CRundHerumStrassenBauFlaeche ring(flaeche);
  CSimulationsBefehlRundHerumKartenStrasseBauen strasse(ring);
  // The ring is built from the plain footprint, so the widening has to come after it. It must also
  // come before the levelling command, which copies the area as it is at that moment and thus
  // includes the surrounding strip.
  flaeche.RundherumErweitern(1);
  CSimulationsBefehlEinebnen einebnen(flaeche);
  const int hoehe = map->getHoehe(*mpKoordinate + CKoordinate(1, 0));
  // The target comes from the ground before any change, read one step beside the chosen field, and
  // is at least 1: a height of 0 gives 1, a height of 4 stays 4.
  einebnen.setZielHoehe(std::max(hoehe, 1));

  // The ground is levelled first, then the building is set on it, and the road follows around it.
  // None of the calls returns a result, so a step that refuses does not stop the next.
  einebnen.fuehreAus();
  platzieren.fuehreAus();
  strasse.fuehreAus();
}

void CSimulationsBefehlPlatziereFlughafen::serialisiereNach(std::ostream & aus) const
{
  if (mpKoordinate)
    aus << *mpKoordinate;
  aus << ' ';
}

void CSimulationsBefehlPlatziereFlughafen::serialisiereVon(std::istream & ein)
{
  CKoordinate feld;
  // Read into a local first, so an unreadable text keeps the former field, or none if there was
  // none.
  if (ein >> feld)
    mpKoordinate = std::make_unique<CKoordinate>(feld);
}
