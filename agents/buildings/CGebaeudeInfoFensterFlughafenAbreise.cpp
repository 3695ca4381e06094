#include "agents/buildings/CGebaeudeInfoFensterFlughafenAbreise.h"

#include "agents/buildings/GebaeudeFensterHilfen.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/statistics/CStatistikFlughafen.h"

#include <string>

CGebaeudeInfoFensterFlughafenAbreise::CGebaeudeInfoFensterFlughafenAbreise(const CViewRechteck & rechteck)
  : AGebaeudeInfoUnterFenster(rechteck)
{
  constexpr std::uint32_t weiss = 0xFFFFFFFFu;
  erstelleGrafikObjekt(&mpGrafikHintergrund, "%Ingamemenue%gebaeude/urlauber_backdrop.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "GIFBIL_Hintergrund", mpGrafikHintergrund, this);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "GIFBIL_Ueberschrift", CUText("Abreisende Urlauber").getText(), 0x21,
                            weiss, 1);

  // Registered after the simulation's own counter, so the page reads the counts already changed.
  mpBehandlerHotelEntschieden =
    std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterFlughafenAbreise, CUrlauber *>>(
      this, &CGebaeudeInfoFensterFlughafenAbreise::wennUrlauberHatSichFuerEinHotelEntschieden);
  CUrlauber::anmeldenAnFuerEinHotelEntschieden(mpBehandlerHotelEntschieden.get());
  mpBehandlerEndeDerWoche = std::make_unique<CEreignisBehandler0<CGebaeudeInfoFensterFlughafenAbreise>>(
    this, &CGebaeudeInfoFensterFlughafenAbreise::wennEndeDerWoche);
  if (existiertSimulation())
    getSimulation().anmeldenAnEreignisEndeDerWoche(mpBehandlerEndeDerWoche.get());

  erstelleTextAnzeigeObjekt(&mpTextEins, "GIFBIL_TextEins", L"", 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragEins, "GIFBIL_BetragEins", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextZwei, "GIFBIL_TextZwei", L"", 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragZwei, "GIFBIL_BetragZwei", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextDrei, "GIFBIL_TextDrei", L"", 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragDrei, "GIFBIL_BetragDrei", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextRest, "GIFBIL_TextRest", L"", 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragRest, "GIFBIL_BetragRest", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextBilanz, "GIFBIL_TextBilanz", L"", 0x20, weiss, 1);

  erstelleGrafikObjekt(&mpGrafikKomfort3, "%Ingamemenue%allgemein/ikon_komfort3.png");
  erstelleGrafikObjekt(&mpGrafikKomfort4, "%Ingamemenue%allgemein/ikon_komfort4.png");
  erstelleGrafikObjekt(&mpGrafikKomfort5, "%Ingamemenue%allgemein/ikon_komfort5.png");
  erstelleGrafikObjekt(&mpGrafikGesamt, "%Ingamemenue%allgemein/ikon_gesamt.png");
  erstelleGrafikAnzeigeObjekt(&mpKomfortEins, "GIFBIL_KomfortEins", mpGrafikGesamt, this);
  erstelleGrafikAnzeigeObjekt(&mpKomfortZwei, "GIFBIL_KomfortZwei", mpGrafikGesamt, this);
  erstelleGrafikAnzeigeObjekt(&mpKomfortDrei, "GIFBIL_KomfortDrei", mpGrafikGesamt, this);
  erstelleGrafikAnzeigeObjekt(&mpKomfortRest, "GIFBIL_KomfortRest", mpGrafikGesamt, this);

  mpZeitraum = std::make_unique<TZeitraumSchalter<CGebaeudeInfoFensterFlughafenAbreise>>(
    *this, &CGebaeudeInfoFensterFlughafenAbreise::wennGesamtSchalterWurdeVeraendert,
    &CGebaeudeInfoFensterFlughafenAbreise::wennLetzteWocheSchalterWurdeVeraendert,
    &CGebaeudeInfoFensterFlughafenAbreise::wennAktuellSchalterWurdeVeraendert);
}

CGebaeudeInfoFensterFlughafenAbreise::~CGebaeudeInfoFensterFlughafenAbreise()
{
  mpZeitraum->entferne(*this);
  if (existiertSimulation())
    getSimulation().abmeldenVonEreignisEndeDerWoche(mpBehandlerEndeDerWoche.get());
  mpBehandlerEndeDerWoche.reset();
  CUrlauber::abmeldenVonFuerEinHotelEntschieden(mpBehandlerHotelEntschieden.get());
  mpBehandlerHotelEntschieden.reset();
  for (CHintergrundGrafikDekorierer * anzeige : {mpHintergrund, mpKomfortEins, mpKomfortZwei, mpKomfortDrei, mpKomfortRest})
  {
    anzeige->setHintergrundGrafik(nullptr);
    entferne(anzeige);
  }
  if (existiertPavrinManager())
    for (IGrafikObjekt * bild : {mpGrafikHintergrund, mpGrafikKomfort3, mpGrafikKomfort4, mpGrafikKomfort5, mpGrafikGesamt})
      getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(bild);
}

void CGebaeudeInfoFensterFlughafenAbreise::setModus(int zeitraum)
{
  mModus = zeitraum;
  aktualisiere();
}

void CGebaeudeInfoFensterFlughafenAbreise::wennGesamtSchalterWurdeVeraendert(bool) { setModus(mcBilanzZeitraumGesamt); }
void CGebaeudeInfoFensterFlughafenAbreise::wennLetzteWocheSchalterWurdeVeraendert(bool)
{
  setModus(mcBilanzZeitraumLetzteWoche);
}
void CGebaeudeInfoFensterFlughafenAbreise::wennAktuellSchalterWurdeVeraendert(bool) { setModus(mcBilanzZeitraumAktuell); }

void CGebaeudeInfoFensterFlughafenAbreise::wennUrlauberHatSichFuerEinHotelEntschieden(CUrlauber * urlauber)
{
  // Only a decision without a hotel is a departure; the simulation has counted it already.
  if (urlauber == nullptr || urlauber->getHotel() != nullptr)
    return;
  aktualisiere();
}

void CGebaeudeInfoFensterFlughafenAbreise::wennEndeDerWoche() { aktualisiere(); }

void CGebaeudeInfoFensterFlughafenAbreise::aktualisiere()
{
  const CStatistikFlughafen * statistik =
    existiertSimulation() ? getSimulation().getStatistikFlughafen() : nullptr;
  const char * titel = nullptr;
  const CStatistikFlughafen::TKarte * karte = nullptr;
  switch (mModus)
  {
  case mcBilanzZeitraumGesamt:
    titel = "Abgereiste Urlauber seit Eroeffnung";
    karte = statistik != nullptr ? &statistik->getAbreiseUrlauberGesammt() : nullptr;
    break;
  case mcBilanzZeitraumLetzteWoche:
    titel = "Abgereiste Urlauber letzte Woche";
    karte = statistik != nullptr ? &statistik->getAbreiseUrlauberLetzteWoche() : nullptr;
    break;
  case mcBilanzZeitraumAktuell:
    titel = "Abgereiste Urlauber laufende Woche";
    karte = statistik != nullptr ? &statistik->getAbreiseUrlauberDieseWoche() : nullptr;
    break;
  default:
    return;
  }
  mpTextBilanz->setText(CUText(titel).getText());

  struct SZeile
  {
    std::string name;
    long long anzahl = 0;
  };
  SZeile zeilen[3];
  long long gesamt = 0;
  if (karte != nullptr)
    for (const auto & [name, anzahl] : *karte)
    {
      gesamt += anzahl;
      const SZeile neu{name, anzahl};
      if (anzahl > zeilen[0].anzahl)
      {
        zeilen[2] = zeilen[1];
        zeilen[1] = zeilen[0];
        zeilen[0] = neu;
      }
      else if (anzahl > zeilen[1].anzahl)
      {
        zeilen[2] = zeilen[1];
        zeilen[1] = neu;
      }
      else if (anzahl > zeilen[2].anzahl)
        zeilen[2] = neu;
    }

  CTextFeld * const namen[3] = {mpTextEins, mpTextZwei, mpTextDrei};
  CTextFeld * const anzahlen[3] = {mpBetragEins, mpBetragZwei, mpBetragDrei};
  CHintergrundGrafikDekorierer * const ikonen[3] = {mpKomfortEins, mpKomfortZwei, mpKomfortDrei};
  IGrafikObjekt * const komfort[3] = {mpGrafikKomfort3, mpGrafikKomfort4, mpGrafikKomfort5};
  long long rest = gesamt;
  for (int i = 0; i < 3; ++i)
  {
    if (zeilen[i].name.empty())
    {
      namen[i]->setText(L"");
      anzahlen[i]->setText(L"");
      ikonen[i]->setHintergrundGrafik(nullptr);
      continue;
    }
    namen[i]->setText(CUText(zeilen[i].name).getText());
    anzahlen[i]->setText(Int2WString(static_cast<int>(zeilen[i].anzahl)));
    // A class the save does not hold, or one outside 3 to 5, shows the icon of all guests.
    IGrafikObjekt * ikon = mpGrafikGesamt;
    if (statistik != nullptr)
      if (const auto stufe = statistik->getKomfortStufen().find(zeilen[i].name);
          stufe != statistik->getKomfortStufen().end() && komfortBildIndex(stufe->second) >= 0)
        ikon = komfort[komfortBildIndex(stufe->second)];
    ikonen[i]->setHintergrundGrafik(ikon);
    rest -= zeilen[i].anzahl;
  }
  mpTextRest->setText(CUText("Sonstige").getText());
  mpBetragRest->setText(Int2WString(static_cast<int>(rest)));
}
