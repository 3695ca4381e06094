#pragma once

#include "agents/TessmarAPI.h"
#include "gui/framework/menus/AGebaeudeInfoUnterFenster.h"

#include <cstdint>
#include <string>

class CHintergrundGrafikDekorierer;
class CTextFeld;

// The common frame of the two guest-class pages of the building window (a building's guest balance,
// the airport's departures): the backdrop, a heading, three ranked rows of a guest type with its
// comfort icon and a figure, a row for the rest and the period's title, on the layout keys "GIFBIL_…".
class TESSMAR_API AGebaeudeInfoKomfortTabelle : public AGebaeudeInfoUnterFenster
{
protected:
  AGebaeudeInfoKomfortTabelle(const CViewRechteck & rechteck, const std::wstring & ueberschrift);
  ~AGebaeudeInfoKomfortTabelle() override;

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
};
