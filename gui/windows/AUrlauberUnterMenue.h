#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/framework/views/ASpielZustandKlient.h"

#include <memory>

class CUrlauber;

// The base of the guest window's pages: it follows the guest selected in the game state and asks the
// page to refresh itself whenever another guest is selected. A cleared selection only forgets the
// guest; the page keeps what it shows. A new page holds the guest selected at that moment and does
// not refresh itself until the selection moves. Each page listens on its own, so hidden pages are
// refreshed too.
class PAVRIN_API AUrlauberUnterMenue : public AUnterMenue, public ASpielZustandKlient
{
public:
  ~AUrlauberUnterMenue() override;

  // The page fills itself from the shown guest.
  void aktualisiere() override = 0;

  CUrlauber * getUrlauber() const { return mpUrlauber; }

protected:
  explicit AUrlauberUnterMenue(const CViewRechteck & rechteck);

  // The rating level 0 (best) to 4 of a satisfaction or need value; NaN gives 4.
  static int berechneIndex(float wert);

private:
  friend class CUrlauberFensterTestZugang;

  void wennSelektierterUrlauberGeaendert(CUrlauber * urlauber);

  CUrlauber * mpUrlauber = nullptr; // not owned; null while none is selected
  std::unique_ptr<CEreignisBehandler1<AUrlauberUnterMenue, CUrlauber *>> mpSelektionsBehandler;
};
