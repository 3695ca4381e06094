#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AGebaeudeInfoUnterFenster.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <memory>

class CGebaeudeUndUrlauberListenAnzeiger;
class CTextFeld;

// The second page of the building window for an information office: the buildings of the office's
// owner inside its catchment area (the office itself too) with name, category, utilisation and this
// week's profit, sorted by the column the user chooses. Choosing a row centres the game view on that
// building. The list is rebuilt when an office is selected, when any building is made or destroyed
// and when any list view asks for it. An office without an owner lists nothing.
class TESSMAR_API CGebaeudeInfoFensterTIGebaeude : public AGebaeudeInfoUnterFenster, public ASimulationsKlientExtern
{
public:
  explicit CGebaeudeInfoFensterTIGebaeude(const CViewRechteck & rechteck);
  ~CGebaeudeInfoFensterTIGebaeude() override;

  void aktualisiere() override;

  CGebaeudeUndUrlauberListenAnzeiger * getListe() const { return mpListe; }

private:
  friend class CGebaeudeFensterTestZugang;

  void wennGebaeudeListenVeraenderung(IGebaeude & gebaeude);
  void wennListenKnopfWurdeBetaetigt();
  void wennGebaeudeWurdeAusgewaelt(IGebaeude * gebaeude);

  CTextFeld * mpUeberschrift = nullptr;              // a child view
  CGebaeudeUndUrlauberListenAnzeiger * mpListe = nullptr; // a child view
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterTIGebaeude, IGebaeude &>> mpBehandlerGebaeudeMenge;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterTIGebaeude, IGebaeude *>> mpBehandlerZeile;
  std::unique_ptr<CEreignisBehandler0<CGebaeudeInfoFensterTIGebaeude>> mpBehandlerAktualisierung;
};
