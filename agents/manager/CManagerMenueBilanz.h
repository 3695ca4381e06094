#pragma once

#include "agents/TessmarAPI.h"
#include "agents/office/AAgentenUnterMenue.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/KStatistik.h"

#include <memory>

class CAngestelltenStatistik;
class CHintergrundGrafikDekorierer;
class CRadioGruppe;
class CRadioSchalter;
class CTextFeld;
class IGrafikObjekt;

// Tab 1 of the manager's menu: the local player's income and expenses for one period (the whole
// game, the last closed week or the running week) as eleven amounts. Expenses are kept negative
// by the statistics and shown positive; "Ausgaben" is the sum of the expense rows below it, building
// costs included, and "Gewinn" is income less that sum, the net result of the title row. Refreshed at every change of the
// local player's finance statistics, shown or hidden, and at every change of period.
class TESSMAR_API CManagerMenueBilanz : public AAgentenUnterMenue, public KStatistik
{
public:
  // The amount rows, top to bottom.
  enum EZeile
  {
    mcZeileBilanz,
    mcZeileEinnahmen,
    mcZeileHotels,
    mcZeileAttraktionen,
    mcZeileAusgaben,
    mcZeileUnterhalt,
    mcZeileBaukosten,
    mcZeileAnimation,
    mcZeileMarketing,
    mcZeileSabotage,
    mcZeileGewinn,
    mcAnzahlZeilen
  };
  // The period switches in the order they are built: total, last week, running week.
  static constexpr int mcAnzahlZeitraumSchalter = 3;

  explicit CManagerMenueBilanz(const CViewRechteck & rechteck);
  ~CManagerMenueBilanz() override;

  // The amounts of the given statistics for the period shown.
  void aktualisiereAnzeige(const CAngestelltenStatistik & statistik);
  // Shows the local player's amounts of that period.
  void setzeZeitraum(int zeitraum);

  // The value a row shows for the period (before the money format).
  static int getBetrag(const CAngestelltenStatistik & statistik, int zeile, int zeitraum);

  int getZeitraum() const { return mBilanzZeitraum; }
  CTextFeld * getTitel() const { return mpTexte[mcZeileBilanz]; }
  CTextFeld * getBetragText(int zeile) const { return mpBetraege[zeile]; }
  CRadioSchalter * getZeitraumSchalter(int i) const { return mpSchalter[i]; }

private:
  using TSchalterBehandler = CEreignisBehandler1<CManagerMenueBilanz, bool>;

  void wennStatistikGeaendert(const CAngestelltenStatistik * statistik);
  void wennGesamtGewaehlt(bool);
  void wennLetzteWocheGewaehlt(bool);
  void wennAktuellGewaehlt(bool);
  void erstelleZeitraumSteuerung();
  void loescheZeitraumSteuerung();

  CHintergrundGrafikDekorierer * mpHintergrundAnzeige = nullptr; // a child of the page
  IGrafikObjekt * mpHintergrund = nullptr;                       // owned
  CTextFeld * mpTexte[mcAnzahlZeilen] = {};    // the title, then the labels
  CTextFeld * mpBetraege[mcAnzahlZeilen] = {}; // the amounts
  CRadioGruppe * mpRadioGruppe = nullptr;      // a child of the page
  CRadioSchalter * mpSchalter[mcAnzahlZeitraumSchalter] = {};
  std::unique_ptr<TSchalterBehandler> mpSchalterBehandler[mcAnzahlZeitraumSchalter];
  std::unique_ptr<CEreignisBehandler1<CManagerMenueBilanz, const CAngestelltenStatistik *>> mpStatistikBehandler;
  int mBilanzZeitraum = mcBilanzZeitraumGesamt;
};
