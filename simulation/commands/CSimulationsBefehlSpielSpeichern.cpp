/*
 * Saves the running game on request: fuehreAus refuses commands rebuilt from text, has the file
 * name turned into a save name and leaves the writing to CSLSimulation, whose answer becomes
 * mbGelungen. The file name is owned by the command and does go through the text in both
 * directions, so a rebuilt command can show it through getDateiName although it will not run.
 */
#include "simulation/commands/CSimulationsBefehlSpielSpeichern.h"

#include "foundation/CLog.h"
#include "simulation/commands/CSpielstandBefehlsName.h"
#include "simulation/core/CSLSimulation.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlSpielSpeichern::mKlassenName("CSimulationsBefehlSpielSpeichern");
const CSimulationsBefehlSpielSpeichern
  CSimulationsBefehlSpielSpeichern::mRegistriereDies(CSimulationsBefehlSpielSpeichern::mKlassenName);

CSimulationsBefehlSpielSpeichern::CSimulationsBefehlSpielSpeichern(const CKlassenName & name) : TSimulationsBefehl(name) {}

CSimulationsBefehlSpielSpeichern::CSimulationsBefehlSpielSpeichern(const CDateiName & datei)
  : mpDateiName(std::make_unique<CDateiName>(datei))
{}

// Written out because the unique_ptr member rules out a generated copy; a command without a file
// name copies as one without.
CSimulationsBefehlSpielSpeichern::CSimulationsBefehlSpielSpeichern(const CSimulationsBefehlSpielSpeichern & anderer)
  : TSimulationsBefehl(anderer),
    mpDateiName(anderer.mpDateiName ? std::make_unique<CDateiName>(*anderer.mpDateiName) : nullptr),
    mbGelungen(anderer.mbGelungen)
{}

CSimulationsBefehlSpielSpeichern &
CSimulationsBefehlSpielSpeichern::operator=(const CSimulationsBefehlSpielSpeichern & anderer)
{
  if (this != &anderer)
  {
    TSimulationsBefehl::operator=(anderer);
    mpDateiName = anderer.mpDateiName ? std::make_unique<CDateiName>(*anderer.mpDateiName) : nullptr;
    mbGelungen = anderer.mbGelungen;
  }
  return *this;
}

CSimulationsBefehlSpielSpeichern::~CSimulationsBefehlSpielSpeichern() = default;

void CSimulationsBefehlSpielSpeichern::fuehreAus()
{
  mbGelungen = false;
  if (istAusText())
  {
    CLog::fehler("Befehl " + getBefehlsName() + " abgelehnt: gespeichert wird nur auf Wunsch dieses Rechners");
    return;
  }
  // An empty result means there is no usable name: nothing is written and mbGelungen keeps the
  // false set above.
  const std::string name = CSpielstandBefehlsName::getSpielstandName(getBefehlsName(), mpDateiName.get());
  if (!name.empty())
    mbGelungen = CSLSimulation::speichereSpielstand(name);
}

void CSimulationsBefehlSpielSpeichern::serialisiereNach(std::ostream & aus) const
{
  if (mpDateiName)
    aus << *mpDateiName;
}

void CSimulationsBefehlSpielSpeichern::serialisiereVon(std::istream & ein)
{
  // Read into a local first and taken over only if the stream is still good, so a failed read
  // keeps the name the command had.
  auto datei = std::make_unique<CDateiName>(ein);
  if (ein)
    mpDateiName = std::move(datei);
}
