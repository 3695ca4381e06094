/*
 * Writes four percent legends from one of three utilisation statistics of the local player, chosen
 * by the pair of need and hotel flag. The selector calls setzeAuswahl, which stores the pair,
 * passes it to the chart and runs the three show methods; each returns at once unless the pair is
 * its own, so at most one writes. The change events of the statistics run the same methods, so a
 * change in a statistic that is not on show leaves the legends alone.
 */
#include "agents/architect/CArchitektenMenueGebaeudeAuslastung.h"

#include "agents/statistics/CStatistikViewGebaeudeAuslastung.h"
#include "foundation/CHelfer.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CStatistikWertAttraktionenAuslastung.h"
#include "simulation/statistics/CStatistikWertGesamtAuslastung.h"
#include "simulation/statistics/CStatistikWertHotelAuslastung.h"

namespace
{
// Reading a current value computes it from the buildings and changes nothing; the player hands its
// statistics out read-only.
template <class TWert>
TWert & auslastungLesbar(const TWert & wert)
{
  return const_cast<TWert &>(wert);
}
} // namespace

CArchitektenMenueGebaeudeAuslastung::CArchitektenMenueGebaeudeAuslastung(const CViewRechteck & rechteck)
  : TLegendenStatistikSeite<CStatistikViewGebaeudeAuslastung>(rechteck, "Uebersicht Gebaeudeauslastung")
{
  // With the starting pair (5, false) this call and the one for the attractions return at their
  // first test; only zeigeGesamtAuslastung writes.
  zeigeHotelAuslastung();
  mpBehandlerHotel = std::make_unique<
    CEreignisBehandler1<CArchitektenMenueGebaeudeAuslastung, const CStatistikWertHotelAuslastung *>>(
    this, &CArchitektenMenueGebaeudeAuslastung::wennHotelAuslastungGeaendert);
  CStatistikWertHotelAuslastung::anmeldenAnEreignisAenderung(mpBehandlerHotel.get());
  zeigeAttraktionenAuslastung();
  mpBehandlerAttraktionen = std::make_unique<
    CEreignisBehandler1<CArchitektenMenueGebaeudeAuslastung, const CStatistikWertAttraktionenAuslastung *>>(
    this, &CArchitektenMenueGebaeudeAuslastung::wennAttraktionenAuslastungGeaendert);
  CStatistikWertAttraktionenAuslastung::anmeldenAnEreignisAenderung(mpBehandlerAttraktionen.get());
  zeigeGesamtAuslastung();
  mpBehandlerGesamt = std::make_unique<
    CEreignisBehandler1<CArchitektenMenueGebaeudeAuslastung, const CStatistikWertGesamtAuslastung *>>(
    this, &CArchitektenMenueGebaeudeAuslastung::wennGesamtAuslastungGeaendert);
  CStatistikWertGesamtAuslastung::anmeldenAnEreignisAenderung(mpBehandlerGesamt.get());

  // Its first switch goes on as it joins: the page starts with everything.
  erstelleBeduerfnisSteuerung();
}

CArchitektenMenueGebaeudeAuslastung::~CArchitektenMenueGebaeudeAuslastung()
{
  // The switches call back into setzeAuswahl, so the selector goes while the page's members are
  // still alive.
  loescheBeduerfnisSteuerung();
  // Signed off before the reset: the event is class-wide, was given a raw pointer and outlives the
  // page.
  CStatistikWertHotelAuslastung::abmeldenVonEreignisAenderung(mpBehandlerHotel.get());
  mpBehandlerHotel.reset();
  CStatistikWertAttraktionenAuslastung::abmeldenVonEreignisAenderung(mpBehandlerAttraktionen.get());
  mpBehandlerAttraktionen.reset();
  CStatistikWertGesamtAuslastung::abmeldenVonEreignisAenderung(mpBehandlerGesamt.get());
  mpBehandlerGesamt.reset();
}

void CArchitektenMenueGebaeudeAuslastung::setzeAuswahl(int beduerfnis, bool nurHotels)
{
  // Stored first, because the show methods choose by these members. One press can call this twice,
  // old choice then new, such as (5, false) and then (0, false); the last call decides what stays.
  mBeduerfnis = beduerfnis;
  mNurHotels = nurHotels;
  mpStatistikView->setAuswahl(beduerfnis, nurHotels);
  zeigeHotelAuslastung();
  zeigeAttraktionenAuslastung();
  zeigeGesamtAuslastung();
}

void CArchitektenMenueGebaeudeAuslastung::zeigeHotelAuslastung()
{
  // Hotels are the pair (5, true). Without a local player the legends keep their text.
  if (mBeduerfnis != 5 || !mNurHotels || !existiertLokalerSpieler())
    return;
  auto & wert = auslastungLesbar(getLokalerSpieler().getStatistikWertHotelAuslastung());
  const int kategorien[4] = {mcKategorieKomfort3, mcKategorieKomfort4, mcKategorieKomfort5, mcKategorieKomfortGesamt};
  for (int i = 0; i < 4; ++i)
    mpLegendenTexte[i]->setText(Int2WString(wert.getAktuellenWert(kategorien[i])) + L"%");
}

void CArchitektenMenueGebaeudeAuslastung::zeigeAttraktionenAuslastung()
{
  if (mBeduerfnis == 5 || !existiertLokalerSpieler())
    return;
  auto & wert = auslastungLesbar(getLokalerSpieler().getStatistikWertAttraktionenAuslastung());
  const int kategorien[4] = {mcKategorieKomfort3, mcKategorieKomfort4, mcKategorieKomfort5, mcKategorieKomfortGesamt};
  // This statistic holds one number per need, so the chosen need is picked out of each class's
  // value; the test above has ruled out 5 as the index.
  for (int i = 0; i < 4; ++i)
    mpLegendenTexte[i]->setText(Int2WString(wert.getAktuellenWert(kategorien[i]).get(mBeduerfnis)) + L"%");
}

void CArchitektenMenueGebaeudeAuslastung::zeigeGesamtAuslastung()
{
  if (mBeduerfnis != 5 || mNurHotels || !existiertLokalerSpieler())
    return;
  auto & wert = auslastungLesbar(getLokalerSpieler().getStatistikWertGesamtAuslastung());
  const int kategorien[4] = {mcKategorieKomfort3, mcKategorieKomfort4, mcKategorieKomfort5, mcKategorieKomfortGesamt};
  for (int i = 0; i < 4; ++i)
    mpLegendenTexte[i]->setText(Int2WString(wert.getAktuellenWert(kategorien[i])) + L"%");
}
