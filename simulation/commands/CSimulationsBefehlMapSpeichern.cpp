/*
 * Saves the running game as a scenario file. schreibe collects map, buildings and staff in memory
 * and hands the finished text to the file writer in one piece; fuehreAus does the same but drops
 * the result. Both need a file name, which only the constructor taking one, or a copy of such a
 * command, supplies.
 */
#include "simulation/commands/CSimulationsBefehlMapSpeichern.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/DauerhaftSchreiben.h"
#include "simulation/core/ISimulationIntern.h"

#include <locale>
#include <sstream>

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

// The result can be dropped because schreibe has already logged each failure.
void CSimulationsBefehlMapSpeichern::fuehreAus() { (void)schreibe(); }

bool CSimulationsBefehlMapSpeichern::schreibe()
{
  if (mpDateiName == nullptr)
  {
    CLog::fehler("Map speichern: kein Dateiname (der Befehl kam als Text)");
    return false;
  }
  if (!existiertSimulation())
  {
    CLog::fehler("Map speichern: keine Simulation");
    return false;
  }
  // Written whole beside the target and renamed over it, as a save is: a map cut off half-way would
  // start a scenario that is not the one saved.
  std::ostringstream aus;
  // The classic locale keeps numbers free of grouping marks and decimal commas, whatever locale
  // the program has set globally.
  aus.imbue(std::locale::classic());
  ISimulationIntern & simulation = getSimulation();
  // The three parts go into one stream without a separator added here, so their order fixes the
  // layout of the file.
  simulation.speichereSzenarioMap(aus);
  simulation.speichereSzenarioGebaeude(aus);
  simulation.speichereSzenarioAngestellte(aus);
  const std::string pfad = CDatei::betriebssystemPfad(mpDateiName->getName());
  std::string grund;
  // The stream is tested first, so text that failed to build never reaches the disk. In that case
  // grund stays empty and the log line leaves out the brackets.
  if (!aus || !speichereDateiDauerhaft(pfad, aus.str(), &grund))
  {
    CLog::fehler("Map speichern: " + mpDateiName->getName() + " kann nicht geschrieben werden" +
                 (grund.empty() ? std::string() : " (" + grund + ")"));
    return false;
  }
  return true;
}
