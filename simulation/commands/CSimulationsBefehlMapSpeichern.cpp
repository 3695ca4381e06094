#include "simulation/commands/CSimulationsBefehlMapSpeichern.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "simulation/core/ISimulationIntern.h"

const CKlassenName CSimulationsBefehlMapSpeichern::mKlassenName("CSimulationsBefehlMapSpeichern");
const CSimulationsBefehlMapSpeichern CSimulationsBefehlMapSpeichern::mRegistriereDies(mKlassenName);

CSimulationsBefehlMapSpeichern::CSimulationsBefehlMapSpeichern() = default;

CSimulationsBefehlMapSpeichern::CSimulationsBefehlMapSpeichern(const CDateiName & dateiName)
  : mpDateiName(std::make_unique<CDateiName>(dateiName))
{
}

CSimulationsBefehlMapSpeichern::CSimulationsBefehlMapSpeichern(const CKlassenName & name) : TSimulationsBefehl(name) {}

CSimulationsBefehlMapSpeichern::CSimulationsBefehlMapSpeichern(const CSimulationsBefehlMapSpeichern & anderer)
  : TSimulationsBefehl(anderer),
    mpDateiName(anderer.mpDateiName ? std::make_unique<CDateiName>(*anderer.mpDateiName) : nullptr)
{
}

CSimulationsBefehlMapSpeichern &
CSimulationsBefehlMapSpeichern::operator=(const CSimulationsBefehlMapSpeichern & anderer)
{
  if (this != &anderer)
  {
    TSimulationsBefehl::operator=(anderer);
    mpDateiName = anderer.mpDateiName ? std::make_unique<CDateiName>(*anderer.mpDateiName) : nullptr;
  }
  return *this;
}

CSimulationsBefehlMapSpeichern::~CSimulationsBefehlMapSpeichern() = default;

void CSimulationsBefehlMapSpeichern::fuehreAus()
{
  if (mpDateiName == nullptr)
  {
    CLog::fehler("Map speichern: kein Dateiname (der Befehl kam als Text)");
    return;
  }
  if (!existiertSimulation())
  {
    CLog::fehler("Map speichern: keine Simulation");
    return;
  }
  CDatei datei;
  datei.openForWrite(*mpDateiName);
  if (!datei)
  {
    CLog::fehler("Map speichern: " + mpDateiName->getName() + " kann nicht geschrieben werden");
    return;
  }
  ISimulationIntern & simulation = getSimulation();
  simulation.speichereSzenarioMap(datei);
  simulation.speichereSzenarioGebaeude(datei);
  simulation.speichereSzenarioAngestellte(datei);
  datei.close();
}
