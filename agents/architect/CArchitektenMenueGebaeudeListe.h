#pragma once

#include "agents/TessmarAPI.h"
#include "agents/office/AAgentenUnterMenue.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/views/ASpielZustandKlient.h"

#include <memory>

class CGebaeudeUndUrlauberListenAnzeiger;
class IGebaeude;

// Tab 3 of the architect's menu: the local player's buildings in the sortable six-row list, by
// name, type, utilisation in percent and profit. Choosing a row centres the game view on that
// building. The list is rebuilt from the building factory whenever a building is made or about to
// be recycled anywhere in the game and whenever any list of its kind asks for a refresh; between
// those the rows keep their values.
class TESSMAR_API CArchitektenMenueGebaeudeListe : public AAgentenUnterMenue, public ASpielZustandKlient
{
public:
  explicit CArchitektenMenueGebaeudeListe(const CViewRechteck & rechteck);
  ~CArchitektenMenueGebaeudeListe() override;

  CGebaeudeUndUrlauberListenAnzeiger * getListe() const { return mpListe; }

  // The utilisation in percent as the list shows it: truncated, 0 without capacity, not clamped.
  static int auslastungInProzent(int auslastung, int kapazitaet);

private:
  // ohne: a building about to be recycled, left out although still in the factory's list.
  void aktualisiereAnzeige(const IGebaeude * ohne = nullptr);
  void wennGebaeudeListenVeraenderung(IGebaeude &) { aktualisiereAnzeige(); }
  void wennGebaeudeWirdRecycled(IGebaeude & gebaeude);
  void wennListenKnopfWurdeBetaetigt() { aktualisiereAnzeige(); }
  void wennGebaeudeWurdeAusgewaelt(IGebaeude * gebaeude);

  CGebaeudeUndUrlauberListenAnzeiger * mpListe = nullptr; // a child of the page
  std::unique_ptr<CEreignisBehandler1<CArchitektenMenueGebaeudeListe, IGebaeude &>> mpBehandlerGebaeude;
  std::unique_ptr<CEreignisBehandler1<CArchitektenMenueGebaeudeListe, IGebaeude &>> mpBehandlerRecycling;
  std::unique_ptr<CEreignisBehandler1<CArchitektenMenueGebaeudeListe, IGebaeude *>> mpBehandlerZeile;
  std::unique_ptr<CEreignisBehandler0<CArchitektenMenueGebaeudeListe>> mpBehandlerAktualisierung;
};
