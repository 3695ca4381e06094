#pragma once

#include "agents/TessmarAPI.h"
#include "agents/buildings/TZeitraumSchalter.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AGebaeudeInfoUnterFenster.h"
#include "simulation/core/KStatistik.h"

#include <memory>

class CHintergrundGrafikDekorierer;
class CStatistikWertGebaeudeBesucher;
class CTextFeld;

// The second page of the building window for every building but the airport and the information
// office: for one period (since opening, last week, current week, chosen with three switches) the
// three guest meta types that paid the building most, what all others paid, the total income, the
// upkeep paid and the profit, red when negative. A new page shows the period since opening.
//
// The visitor statistics announce every change of any building through one event: a change of the
// selected building refreshes the whole page, a change of another only the upkeep and profit lines.
class TESSMAR_API CGebaeudeInfoFensterBilanz : public AGebaeudeInfoUnterFenster, public KStatistik
{
public:
  explicit CGebaeudeInfoFensterBilanz(const CViewRechteck & rechteck);
  ~CGebaeudeInfoFensterBilanz() override;

  void aktualisiere() override;
  void setModus(int zeitraum);
  int getModus() const { return mModus; }

  void wennGesamtSchalterWurdeVeraendert(bool an);
  void wennLetzteWocheSchalterWurdeVeraendert(bool an);
  void wennAktuellSchalterWurdeVeraendert(bool an);
  void wennBesucherStatistikGeaendert(const CStatistikWertGebaeudeBesucher * statistik);

private:
  friend class CGebaeudeFensterTestZugang;

  void aktualisiereUeberschrift();
  void aktualisiereBesucherStatistik();
  void aktualisiereBilanz();
  IGrafikObjekt * komfortIkon(int komfortKlasse) const;

  CTextFeld * mpUeberschrift = nullptr; // child views from here on
  CTextFeld * mpTextEins = nullptr;
  CTextFeld * mpTextZwei = nullptr;
  CTextFeld * mpTextDrei = nullptr;
  CTextFeld * mpTextRest = nullptr;
  CTextFeld * mpBetragEins = nullptr;
  CTextFeld * mpBetragZwei = nullptr;
  CTextFeld * mpBetragDrei = nullptr;
  CTextFeld * mpTextEinnahmen = nullptr;
  CTextFeld * mpBetragEinnahmen = nullptr;
  CTextFeld * mpBetragRest = nullptr;
  CTextFeld * mpTextUnterhalt = nullptr;
  CTextFeld * mpTextBilanz = nullptr;
  CTextFeld * mpBetragUnterhalt = nullptr;
  CTextFeld * mpBetragBilanz = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr;
  CHintergrundGrafikDekorierer * mpKomfortEins = nullptr;
  CHintergrundGrafikDekorierer * mpKomfortZwei = nullptr;
  CHintergrundGrafikDekorierer * mpKomfortDrei = nullptr;
  CHintergrundGrafikDekorierer * mpKomfortRest = nullptr;
  IGrafikObjekt * mpGrafikHintergrund = nullptr; // owned pictures from here on
  IGrafikObjekt * mpGrafikKomfort3 = nullptr;
  IGrafikObjekt * mpGrafikKomfort4 = nullptr;
  IGrafikObjekt * mpGrafikKomfort5 = nullptr;
  IGrafikObjekt * mpGrafikGesamt = nullptr;
  std::unique_ptr<TZeitraumSchalter<CGebaeudeInfoFensterBilanz>> mpZeitraum;
  int mModus = mcBilanzZeitraumGesamt;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterBilanz, const CStatistikWertGebaeudeBesucher *>>
    mpBehandlerBesucherStatistik;
};
