/*
 * Loads a save on request: fuehreAus has CSpielstandBefehlsName turn the stored file name into a
 * save name, passes it to CSLSimulation and keeps the outcome in mbGelungen for istGelungen to
 * report. Each command owns its file name, so copying duplicates the name along with the last
 * outcome. Text never supplies a name, because both serialise methods are empty.
 */
#include "simulation/commands/CSimulationsBefehlSpielLaden.h"

#include "foundation/CLog.h"
#include "simulation/commands/CSpielstandBefehlsName.h"
#include "simulation/core/CSLSimulation.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlSpielLaden::mKlassenName("CSimulationsBefehlSpielLaden");
// Must stay below mKlassenName: statics of one source file are initialised in order of definition,
// and this constructor takes the name.
const CSimulationsBefehlSpielLaden
  CSimulationsBefehlSpielLaden::mRegistriereDies(CSimulationsBefehlSpielLaden::mKlassenName);

CSimulationsBefehlSpielLaden::CSimulationsBefehlSpielLaden(const CKlassenName & name) : TSimulationsBefehl(name) {}

CSimulationsBefehlSpielLaden::CSimulationsBefehlSpielLaden(const CDateiName & datei)
  : mpDateiName(std::make_unique<CDateiName>(datei))
{}

CSimulationsBefehlSpielLaden::CSimulationsBefehlSpielLaden(const CSimulationsBefehlSpielLaden & anderer)
  : TSimulationsBefehl(anderer),
    mpDateiName(anderer.mpDateiName ? std::make_unique<CDateiName>(*anderer.mpDateiName) : nullptr),
    mbGelungen(anderer.mbGelungen)
{}

CSimulationsBefehlSpielLaden &
CSimulationsBefehlSpielLaden::operator=(const CSimulationsBefehlSpielLaden & anderer)
{
  if (this != &anderer)
  {
    TSimulationsBefehl::operator=(anderer);
    mpDateiName = anderer.mpDateiName ? std::make_unique<CDateiName>(*anderer.mpDateiName) : nullptr;
    mbGelungen = anderer.mbGelungen;
  }
  return *this;
}

CSimulationsBefehlSpielLaden::~CSimulationsBefehlSpielLaden() = default;

void CSimulationsBefehlSpielLaden::fuehreAus()
{
  // Cleared before any check, so a refused command or an unusable name reports false and not the
  // result of an earlier run.
  mbGelungen = false;
  if (istAusText())
  {
    CLog::fehler("Befehl " + getBefehlsName() + " abgelehnt: geladen wird nur auf Wunsch dieses Rechners");
    return;
  }
  const std::string name = CSpielstandBefehlsName::getSpielstandName(getBefehlsName(), mpDateiName.get());
  if (!name.empty())
    mbGelungen = CSLSimulation::ladeSpielstand(name);
}

// The file name does not travel.
void CSimulationsBefehlSpielLaden::serialisiereNach(std::ostream &) const {}
void CSimulationsBefehlSpielLaden::serialisiereVon(std::istream &) {}
