#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>
#include <string>

class CKnopf;
class CViewRechteck;
class IView;

// Writes the running game as a scenario map, locally and at once. The map goes into the maps
// folder "%Maps%" only: under the plain file name of the scenario's map when that name is a safe
// one, else as "aktuell.map"; the shipped scenario maps are never written over.
// The button acts on its release only; made by the agent command factory.
class TESSMAR_API CAgentenBefehlMapSpeichern : public AAgentenBefehl,
                                               public ASimulationsParameterKlient
{
public:
  CAgentenBefehlMapSpeichern(IView * mutterView, CViewRechteck & rechteck);
  ~CAgentenBefehlMapSpeichern() override;

  // The target for a scenario map file name (empty for none).
  static std::string getZielDateiName(const std::string & szenarioMap);
  // The target for the running game.
  static std::string getZielDateiName();
  CKnopf * getKnopf() const { return mpKnopf; }

private:
  void erstelleKnopf(CViewRechteck & rechteck);
  void wennKnopfGedrueckt(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlMapSpeichern, bool>> mpBehandler;
  CKnopf * mpKnopf = nullptr; // a child of the parent view
};
