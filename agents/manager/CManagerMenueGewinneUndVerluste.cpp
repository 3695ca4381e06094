#include "agents/manager/CManagerMenueGewinneUndVerluste.h"

#include "agents/statistics/CStatistikViewBilanzKomfort.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <string>

CManagerMenueGewinneUndVerluste::CManagerMenueGewinneUndVerluste(const CViewRechteck & rechteck)
  : AAgentenUnterMenue(rechteck)
{
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "AgentenUnterMenueUeberschrift", CUText("Gewinne und Verluste").getText(),
                            0, 0xFFFFFFFFu, 1);
  for (int i = 0; i < 4; ++i)
    erstelleTextAnzeigeObjekt(&mpLegendenTexte[i], "AgentenUnterMenueLegende" + std::to_string(i + 1) + "Text",
                              L"XXXX", 0, 0xFFFFFFFFu, 1);
  mpUeberschrift->setTextFormat(0x21);
  for (CTextFeld * text : mpLegendenTexte)
    text->setTextFormat(0x21);
  const char * bilder[4] = {"ikon_komfort3", "ikon_komfort4", "ikon_komfort5", "ikon_gesamt"};
  for (int i = 0; i < 4; ++i)
  {
    erstelleGrafikObjekt(&mpLegendenBilder[i], std::string("%Ingamemenue%allgemein/") + bilder[i] + ".png");
    erstelleGrafikAnzeigeObjekt(&mpLegendenAnzeigen[i], "AgentenUnterMenueLegende" + std::to_string(i + 1) + "Bild",
                                mpLegendenBilder[i], nullptr);
  }
  mpStatistikView = new CStatistikViewBilanzKomfort(CViewRechteck("AgentenUnterMenueStatistik", getGroesse()));
  mpStatistikAnzeige =
    getPavrinManager().getGUIFabrik()->dekoriereHintergrund("%Ingamemenue%allgemein/statistik.png", mpStatistikView);
  fuegeZu(mpStatistikAnzeige);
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
  CAngestelltenStatistik::abmeldenVonEreignisAenderung(mpStatistikBehandler.get());
  mpStatistikBehandler.reset();
  entferne(mpStatistikAnzeige);
  mpStatistikAnzeige = nullptr;
  mpStatistikView = nullptr;
  for (CHintergrundGrafikDekorierer *& anzeige : mpLegendenAnzeigen)
  {
    anzeige->setHintergrundGrafik(nullptr);
    entferne(anzeige);
    anzeige = nullptr;
  }
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  for (IGrafikObjekt *& bild : mpLegendenBilder)
  {
    if (bild != nullptr && grafik != nullptr)
      grafik->recycleGrafikObjekt(bild);
    bild = nullptr;
  }
}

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
  mpLegendenTexte[3]->setText(Int2Geld(werte[0] + werte[1] + werte[2]));
}

void CManagerMenueGewinneUndVerluste::setzeAuswahl(int beduerfnis, bool nurHotels)
{
  mBeduerfnis = beduerfnis;
  mNurHotels = nurHotels;
  mpStatistikView->setAuswahl(beduerfnis, nurHotels);
  if (existiertLokalerSpieler())
    aktualisiereAnzeige(getLokalerSpieler().getAngestelltenStatistik());
}

void CManagerMenueGewinneUndVerluste::wennStatistikGeaendert(const CAngestelltenStatistik * statistik)
{
  if (statistik != nullptr && existiertLokalerSpieler() &&
      statistik == &getLokalerSpieler().getAngestelltenStatistik())
    aktualisiereAnzeige(*statistik);
}
