#pragma once

#include "agents/TessmarAPI.h"
#include "agents/buildings/TZeitraumSchalter.h"
#include "gui/framework/menus/AGebaeudeInfoUnterFenster.h"
#include "simulation/core/KStatistik.h"

#include <cstdint>
#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CTextFeld;

// The common frame of the two guest-class pages of the building window (a building's guest balance,
// the airport's departures): the backdrop, a heading, three ranked rows of a guest type with its
// comfort icon and a figure, a row for the rest and the period's title, on the layout keys "GIFBIL_…".
// The period shown (a KStatistik period, since opening when the page is new) comes from the three
// period switches.
class TESSMAR_API AGebaeudeInfoKomfortTabelle : public AGebaeudeInfoUnterFenster, public KStatistik
{
public:
  // Shows the period and refreshes the page.
  void setModus(int zeitraum);
  int getModus() const { return mModus; }

  void wennGesamtSchalterWurdeVeraendert(bool an);
  void wennLetzteWocheSchalterWurdeVeraendert(bool an);
  void wennAktuellSchalterWurdeVeraendert(bool an);

protected:
  AGebaeudeInfoKomfortTabelle(const CViewRechteck & rechteck, const std::wstring & ueberschrift);
  ~AGebaeudeInfoKomfortTabelle() override;

  // The period switches; made by the page itself once it can refresh, since the first one switches on
  // as it joins its group and the page shows the period since opening.
  void erstelleZeitraumSchalter();

  // Row 0 to 2: the guest type's translated name, its figure and icon.
  void zeigeZeile(int zeile, const std::string & metaTypName, const std::wstring & zahl, IGrafikObjekt * ikon);
  // Row 0 to 2 without a guest type: no texts, and this icon (or none).
  void leereZeile(int zeile, IGrafikObjekt * ikon);
  // The icon of a comfort class 3 to 5; any other class shows the icon of all guests.
  IGrafikObjekt * komfortIkon(std::int32_t komfortKlasse) const;

  CTextFeld * mpUeberschrift = nullptr; // child views from here on
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr;
  CTextFeld * mpTextEins = nullptr;
  CTextFeld * mpTextZwei = nullptr;
  CTextFeld * mpTextDrei = nullptr;
  CTextFeld * mpTextRest = nullptr;
  CTextFeld * mpBetragEins = nullptr;
  CTextFeld * mpBetragZwei = nullptr;
  CTextFeld * mpBetragDrei = nullptr;
  CTextFeld * mpBetragRest = nullptr;
  CTextFeld * mpTextBilanz = nullptr;
  CHintergrundGrafikDekorierer * mpKomfortEins = nullptr;
  CHintergrundGrafikDekorierer * mpKomfortZwei = nullptr;
  CHintergrundGrafikDekorierer * mpKomfortDrei = nullptr;
  CHintergrundGrafikDekorierer * mpKomfortRest = nullptr;
  IGrafikObjekt * mpGrafikHintergrund = nullptr; // owned pictures from here on
  IGrafikObjekt * mpGrafikKomfort3 = nullptr;
  IGrafikObjekt * mpGrafikKomfort4 = nullptr;
  IGrafikObjekt * mpGrafikKomfort5 = nullptr;
  IGrafikObjekt * mpGrafikGesamt = nullptr;
  std::unique_ptr<TZeitraumSchalter<AGebaeudeInfoKomfortTabelle>> mpZeitraum;
  int mModus = mcBilanzZeitraumGesamt;
};
