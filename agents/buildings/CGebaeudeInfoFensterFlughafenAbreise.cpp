/*
 * Ranks the departed guests of one period by type and writes the top three and the remainder into
 * the shared table. Period switches, a guest's decision against all hotels and the end of the week
 * all lead to aktualisiere, which recomputes everything from the simulation's map of type name to
 * count. Nothing is carried over between refreshes, so a missed or repeated event cannot distort
 * the figures.
 */
#include "agents/buildings/CGebaeudeInfoFensterFlughafenAbreise.h"

#include "agents/buildings/GebaeudeFensterHilfen.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/statistics/CStatistikFlughafen.h"

#include <string>

CGebaeudeInfoFensterFlughafenAbreise::CGebaeudeInfoFensterFlughafenAbreise(const CViewRechteck & rechteck)
  : AGebaeudeInfoKomfortTabelle(rechteck, CUText("Abreisende Urlauber").getText())
{
  // Registered after the simulation's own counter, so the page reads the counts already changed.
  mpBehandlerHotelEntschieden =
    std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterFlughafenAbreise, CUrlauber *>>(
      this, &CGebaeudeInfoFensterFlughafenAbreise::wennUrlauberHatSichFuerEinHotelEntschieden);
  CUrlauber::anmeldenAnFuerEinHotelEntschieden(mpBehandlerHotelEntschieden.get());
  mpBehandlerEndeDerWoche = std::make_unique<CEreignisBehandler0<CGebaeudeInfoFensterFlughafenAbreise>>(
    this, &CGebaeudeInfoFensterFlughafenAbreise::wennEndeDerWoche);
  // The page can be built without a simulation; it then gets no weekly event and shows empty rows.
  if (existiertSimulation())
    getSimulation().anmeldenAnEreignisEndeDerWoche(mpBehandlerEndeDerWoche.get());

  // Comes last, since joining the switches can already run aktualisiere.
  erstelleZeitraumSchalter();
}

CGebaeudeInfoFensterFlughafenAbreise::~CGebaeudeInfoFensterFlughafenAbreise()
{
  // Both handlers are deregistered before they are destroyed, as the events hold raw pointers to
  // them.
  if (existiertSimulation())
    getSimulation().abmeldenVonEreignisEndeDerWoche(mpBehandlerEndeDerWoche.get());
  mpBehandlerEndeDerWoche.reset();
  CUrlauber::abmeldenVonFuerEinHotelEntschieden(mpBehandlerHotelEntschieden.get());
  mpBehandlerHotelEntschieden.reset();
}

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
  // Stays null without statistics. The title is still set, the rows are emptied and the rest shows
  // 0.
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
  // Kept in descending order. The slots start with count 0 and an empty name, so a type with no
  // departures never takes one.
  SZeile zeilen[3];
  long long gesamt = 0;
  if (karte != nullptr)
    for (const auto & [name, anzahl] : *karte)
    {
      gesamt += anzahl;
      const SZeile neu{name, anzahl};
      // The strict comparison leaves the earlier map entry ahead on a tie. Counts 5, 9, 9, 7 give
      // the slots 9, 9, 7 and a total of 30, which leaves 5 for the rest.
      if (anzahl > zeilen[0].anzahl)
      {
        // Shifted from the bottom up, so that no slot is overwritten before it has been copied.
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

  long long rest = gesamt;
  for (int i = 0; i < 3; ++i)
  {
    // Fewer than three types have departed; the row loses its texts and its icon.
    if (zeilen[i].name.empty())
    {
      leereZeile(i, nullptr);
      continue;
    }
    // A class the save does not hold, or one outside 3 to 5, shows the icon of all guests.
    IGrafikObjekt * ikon = mpGrafikGesamt;
    if (statistik != nullptr)
      if (const auto stufe = statistik->getKomfortStufen().find(zeilen[i].name); stufe != statistik->getKomfortStufen().end())
        ikon = komfortIkon(stufe->second);
    zeigeZeile(i, zeilen[i].name, Int2WString(static_cast<int>(zeilen[i].anzahl)), ikon);
    rest -= zeilen[i].anzahl;
  }
  mpTextRest->setText(CUText("Sonstige").getText());
  mpBetragRest->setText(Int2WString(static_cast<int>(rest)));
}
