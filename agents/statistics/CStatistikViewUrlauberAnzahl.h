#pragma once

#include "agents/TessmarAPI.h"
#include "agents/statistics/TStatistikViewBalken.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AStatistikViewAnzahl.h"

#include <memory>

class CUrlauberStatistik;

// The tour guide's weekly chart of how many guests of comfort classes 3, 4 and 5 stayed in the
// local player's hotels on average; the scale follows the largest count. Other players' guest
// statistics pass it by.
class TESSMAR_API CStatistikViewUrlauberAnzahl : public TStatistikViewBalken<AStatistikViewAnzahl>
{
public:
  explicit CStatistikViewUrlauberAnzahl(const CViewRechteck & rechteck);
  ~CStatistikViewUrlauberAnzahl() override;

private:
  void wennStatistikGeaendert(const CUrlauberStatistik * statistik);
  void berechne();

  std::unique_ptr<CEreignisBehandler1<CStatistikViewUrlauberAnzahl, const CUrlauberStatistik *>>
    mpBehandlerStatistik;
};
