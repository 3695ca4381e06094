#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/framework/views/ASpielZustandKlient.h"

#include <memory>

class IGebaeude;
class IGrafikObjekt;

// The base of the pages of the building information window: it follows the building selected in the
// game and asks the page to refresh itself (aktualisiere) whenever the selection moves to another
// building. A cleared selection only forgets the building; the page keeps what it shows. A new page
// holds the building selected at that moment and does not refresh itself until the selection moves.
class PAVRIN_API AGebaeudeInfoUnterFenster : public AUnterMenue, public ASpielZustandKlient
{
public:
  ~AGebaeudeInfoUnterFenster() override;

  // The page fills itself from the selected building.
  void aktualisiere() override = 0;

  IGebaeude * getSelektiertesGebaeude() const { return mpSelektiertesGebaeude; }

protected:
  explicit AGebaeudeInfoUnterFenster(const CViewRechteck & rechteck);

  IGrafikObjekt * mpPlatzhalterGrafik = nullptr; // "grafik/leer.png" for the pages; given back here
  IGebaeude * mpSelektiertesGebaeude = nullptr;  // not owned; null while none is selected

private:
  void wennSelektiertesGebaeudeGeandert(IGebaeude * gebaeude);

  std::unique_ptr<CEreignisBehandler1<AGebaeudeInfoUnterFenster, IGebaeude *>> mpVerbindung;
};
