#pragma once

#include "agents/TessmarAPI.h"
#include "agents/buildings/AGebaeudeInfoKomfortTabelle.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/KStatistik.h"

#include <memory>

class CStatistikWertGebaeudeBesucher;
class CTextFeld;

// The second page of the building window for every building but the airport and the information
// office: for one period (since opening, last week, current week, chosen with three switches) the
// three guest meta types that paid the building most, what all others paid, the total income, the
// upkeep paid and the profit, red when negative. A new page shows the period since opening.
//
// The visitor statistics announce every change of any building through one event: a change of the
// selected building refreshes the whole page, a change of another only the upkeep and profit lines.
class TESSMAR_API CGebaeudeInfoFensterBilanz : public AGebaeudeInfoKomfortTabelle
{
public:
  explicit CGebaeudeInfoFensterBilanz(const CViewRechteck & rechteck);
  ~CGebaeudeInfoFensterBilanz() override;

  void aktualisiere() override;
  void wennBesucherStatistikGeaendert(const CStatistikWertGebaeudeBesucher * statistik);

private:
  friend class CGebaeudeFensterTestZugang;

  void aktualisiereUeberschrift();
  void aktualisiereBesucherStatistik();
  void aktualisiereBilanz();

  CTextFeld * mpTextEinnahmen = nullptr; // child views from here on
  CTextFeld * mpBetragEinnahmen = nullptr;
  CTextFeld * mpTextUnterhalt = nullptr;
  CTextFeld * mpBetragUnterhalt = nullptr;
  CTextFeld * mpBetragBilanz = nullptr;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterBilanz, const CStatistikWertGebaeudeBesucher *>>
    mpBehandlerBesucherStatistik;
};
