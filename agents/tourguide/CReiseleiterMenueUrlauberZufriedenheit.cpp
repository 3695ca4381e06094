/*
 * Shows four percentages for whatever the need selector has chosen and passes the same choice on
 * to the chart. A choice arrives in setzeAuswahl, is stored, and is then used by each later
 * refresh, whether that comes from another choice or from the statistics event. getWerte alone
 * decides which statistics values belong to a choice; it is static and depends only on its
 * arguments.
 */
#include "agents/tourguide/CReiseleiterMenueUrlauberZufriedenheit.h"

#include "agents/statistics/CStatistikViewUrlauberZufriedenheit.h"
#include "agents/tourguide/ReiseleiterSeitenHilfe.h"
#include "foundation/CHelfer.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/players/CLokalerSpieler.h"

CReiseleiterMenueUrlauberZufriedenheit::CReiseleiterMenueUrlauberZufriedenheit(const CViewRechteck & rechteck)
  : TLegendenStatistikSeite<CStatistikViewUrlauberZufriedenheit>(
      rechteck, "Uebersicht Urlauberzufriedenheit", reiseleiterLegenden(L"XXX%"))
{
  // Uses the member defaults, need 5 without hotels, because the selector does not exist yet.
  aktualisiereAnzeigeDesLokalenSpielers();
  mpStatistikBehandler =
    std::make_unique<CEreignisBehandler1<CReiseleiterMenueUrlauberZufriedenheit, const CUrlauberStatistik *>>(
      this, &CReiseleiterMenueUrlauberZufriedenheit::wennStatistikGeaendert);
  CUrlauberStatistik::anmeldenAnEreignisAenderung(mpStatistikBehandler.get());
  // Its first switch goes on as it joins: the page starts with overall satisfaction.
  erstelleBeduerfnisSteuerung();
}

// Undoes the constructor backwards: the selector goes first, then the subscription, and the
// handler is freed last.
CReiseleiterMenueUrlauberZufriedenheit::~CReiseleiterMenueUrlauberZufriedenheit()
{
  loescheBeduerfnisSteuerung();
  CUrlauberStatistik::abmeldenVonEreignisAenderung(mpStatistikBehandler.get());
  mpStatistikBehandler.reset();
}

// The choice must be stored before the refresh, which reads both members. Chart and figures are
// set in the same call so that they cannot show different choices.
void CReiseleiterMenueUrlauberZufriedenheit::setzeAuswahl(int beduerfnis, bool hotels)
{
  mBeduerfnis = beduerfnis;
  mHotels = hotels;
  mpStatistikView->setAuswahl(beduerfnis, hotels);
  aktualisiereAnzeigeDesLokalenSpielers();
}

void CReiseleiterMenueUrlauberZufriedenheit::aktualisiereAnzeigeDesLokalenSpielers()
{
  if (existiertLokalerSpieler())
    aktualisiereAnzeige(&getLokalerSpieler().getUrlauberStatistik());
}

void CReiseleiterMenueUrlauberZufriedenheit::aktualisiereAnzeige(const CUrlauberStatistik * statistik)
{
  // The event is one for every player's statistics.
  if (statistik == nullptr || !existiertLokalerSpieler() || statistik != &getLokalerSpieler().getUrlauberStatistik())
    return;
  // Left uninitialised because each branch of getWerte writes all four entries.
  int werte[4];
  getWerte(*statistik, mBeduerfnis, mHotels, werte);
  for (int i = 0; i < 4; ++i)
    mpLegendenTexte[i]->setText(Int2WString(werte[i]) + L"%");
}

// A need from 0 to 4 takes precedence over the hotel flag: (2, true) gives the values of need 2,
// (5, true) hotel satisfaction and (5, false) overall satisfaction. A number outside 0 to 4 is
// handled like 5, so get is not called with an index out of range.
void CReiseleiterMenueUrlauberZufriedenheit::getWerte(const CUrlauberStatistik & statistik, int beduerfnis,
                                                      bool hotels, int (&werte)[4])
{
  if (beduerfnis >= 0 && beduerfnis < 5)
  {
    werte[0] = statistik.getAktuelleBeduerfnisWerteKomfort3().get(beduerfnis);
    werte[1] = statistik.getAktuelleBeduerfnisWerteKomfort4().get(beduerfnis);
    werte[2] = statistik.getAktuelleBeduerfnisWerteKomfort5().get(beduerfnis);
    werte[3] = statistik.getAktuelleBeduerfnisWerte().get(beduerfnis);
  }
  else if (hotels)
  {
    werte[0] = statistik.getAktuelleHotelZufriedenheitKomfort3();
    werte[1] = statistik.getAktuelleHotelZufriedenheitKomfort4();
    werte[2] = statistik.getAktuelleHotelZufriedenheitKomfort5();
    werte[3] = statistik.getAktuelleHotelZufriedenheit();
  }
  else
  {
    werte[0] = statistik.getAktuelleZufriedenheitKomfort3();
    werte[1] = statistik.getAktuelleZufriedenheitKomfort4();
    werte[2] = statistik.getAktuelleZufriedenheitKomfort5();
    werte[3] = statistik.getAktuelleZufriedenheit();
  }
}
