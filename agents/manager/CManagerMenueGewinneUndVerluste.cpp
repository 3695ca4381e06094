/*
 * Turns the need selector's choice into three balances and their sum, written as money legends,
 * and passes the same choice to the chart. setzeAuswahl and the statistics event both end in
 * aktualisiereAnzeige, which reads the stored choice through getBilanzen. The legend fields and
 * the chart are inherited, so they must be ready before the constructor's first refresh.
 */
#include "agents/manager/CManagerMenueGewinneUndVerluste.h"

#include "agents/statistics/CStatistikViewBilanzKomfort.h"
#include "foundation/CHelfer.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

CManagerMenueGewinneUndVerluste::CManagerMenueGewinneUndVerluste(const CViewRechteck & rechteck)
  : TLegendenStatistikSeite<CStatistikViewBilanzKomfort>(rechteck, "Gewinne und Verluste")
{
  if (existiertLokalerSpieler())
    aktualisiereAnzeige(getLokalerSpieler().getAngestelltenStatistik());
  mpStatistikBehandler =
    std::make_unique<CEreignisBehandler1<CManagerMenueGewinneUndVerluste, const CAngestelltenStatistik *>>(
      this, &CManagerMenueGewinneUndVerluste::wennStatistikGeaendert);
  CAngestelltenStatistik::anmeldenAnEreignisAenderung(mpStatistikBehandler.get());
  // Its first switch goes on as it joins: the page opens on the whole balances.
  erstelleBeduerfnisSteuerung();
}

CManagerMenueGewinneUndVerluste::~CManagerMenueGewinneUndVerluste()
{
  loescheBeduerfnisSteuerung();
  // Unregistered before reset(), since the event was given the handler only as a raw pointer.
  CAngestelltenStatistik::abmeldenVonEreignisAenderung(mpStatistikBehandler.get());
  mpStatistikBehandler.reset();
}

// Need 5 stands for no single need, and only there does nurHotels count: (5, true) gives the
// hotels, (5, false) everything, while (2, true) and (2, false) both give the attractions of need
// 2.
void CManagerMenueGewinneUndVerluste::getBilanzen(const CAngestelltenStatistik & s, int beduerfnis, bool nurHotels,
                                                  int (&werte)[3])
{
  // Week 0 is always the running week.
  if (beduerfnis == 5 && nurHotels)
  {
    werte[0] = s.getBilanzHotelsKomfort3(0);
    werte[1] = s.getBilanzHotelsKomfort4(0);
    werte[2] = s.getBilanzHotelsKomfort5(0);
  }
  else if (beduerfnis == 5)
  {
    werte[0] = s.getBilanzKomfort3(0);
    werte[1] = s.getBilanzKomfort4(0);
    werte[2] = s.getBilanzKomfort5(0);
  }
  else
  {
    werte[0] = s.getBilanzAttraktionenKomfort3(0).get(beduerfnis);
    werte[1] = s.getBilanzAttraktionenKomfort4(0).get(beduerfnis);
    werte[2] = s.getBilanzAttraktionenKomfort5(0).get(beduerfnis);
  }
}

void CManagerMenueGewinneUndVerluste::aktualisiereAnzeige(const CAngestelltenStatistik & statistik)
{
  int werte[3] = {};
  getBilanzen(statistik, mBeduerfnis, mNurHotels, werte);
  for (int i = 0; i < 3; ++i)
    mpLegendenTexte[i]->setText(Int2Geld(werte[i]));
  // Balances of 300, -50 and 120 make the fourth legend show 370.
  mpLegendenTexte[3]->setText(Int2Geld(werte[0] + werte[1] + werte[2]));
}

void CManagerMenueGewinneUndVerluste::setzeAuswahl(int beduerfnis, bool nurHotels)
{
  // Stored first because aktualisiereAnzeige reads these members. The chart is told separately,
  // and gets the choice even without a local player.
  mBeduerfnis = beduerfnis;
  mNurHotels = nurHotels;
  mpStatistikView->setAuswahl(beduerfnis, nurHotels);
  if (existiertLokalerSpieler())
    aktualisiereAnzeige(getLokalerSpieler().getAngestelltenStatistik());
}

void CManagerMenueGewinneUndVerluste::wennStatistikGeaendert(const CAngestelltenStatistik * statistik)
{
  // Comparing addresses leaves out changes to any statistics but the local player's.
  if (statistik != nullptr && existiertLokalerSpieler() &&
      statistik == &getLokalerSpieler().getAngestelltenStatistik())
    aktualisiereAnzeige(*statistik);
}
