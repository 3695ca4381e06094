#pragma once

#include "agents/TessmarAPI.h"
#include "agents/buildings/AGebaeudeInfoKomfortTabelle.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/KStatistik.h"

#include <memory>

class CUrlauber;

// The second page of the building window for the airport: the guests who left the resort because
// they found no hotel, for one period chosen with the three period switches, as the three guest types
// with the most departures and the count of all others. It shows the resort-wide airport statistics
// of the simulation, which the simulation itself counts and saves; the page only reads them, and
// refreshes when a guest has decided and at the end of every game week.
class TESSMAR_API CGebaeudeInfoFensterFlughafenAbreise : public AGebaeudeInfoKomfortTabelle,
                                                          public ASimulationsKlientExtern
{
public:
  explicit CGebaeudeInfoFensterFlughafenAbreise(const CViewRechteck & rechteck);
  ~CGebaeudeInfoFensterFlughafenAbreise() override;

  void aktualisiere() override;
  void wennUrlauberHatSichFuerEinHotelEntschieden(CUrlauber * urlauber);
  void wennEndeDerWoche();

private:
  friend class CGebaeudeFensterTestZugang;

  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterFlughafenAbreise, CUrlauber *>> mpBehandlerHotelEntschieden;
  std::unique_ptr<CEreignisBehandler0<CGebaeudeInfoFensterFlughafenAbreise>> mpBehandlerEndeDerWoche;
};
