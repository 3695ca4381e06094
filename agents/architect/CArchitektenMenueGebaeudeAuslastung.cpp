#include "agents/architect/CArchitektenMenueGebaeudeAuslastung.h"

#include "agents/statistics/CStatistikViewGebaeudeAuslastung.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CStatistikWertAttraktionenAuslastung.h"
#include "simulation/statistics/CStatistikWertGesamtAuslastung.h"
#include "simulation/statistics/CStatistikWertHotelAuslastung.h"

#include <string>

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
  : AAgentenUnterMenue(rechteck)
{
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "AgentenUnterMenueUeberschrift",
                            CUText("Uebersicht Gebaeudeauslastung").getText(), 0, 0xFFFFFFFFu, 1);
  for (int i = 0; i < 4; ++i)
    erstelleTextAnzeigeObjekt(&mpLegendenTexte[i], "AgentenUnterMenueLegende" + std::to_string(i + 1) + "Text",
                              L"XXXX", 0, 0xFFFFFFFFu, 1);
  mpUeberschrift->setTextFormat(0x21);
  for (CTextFeld * text : mpLegendenTexte)
    text->setTextFormat(0x21);
  const char * bilder[4] = {"ikon_komfort3", "ikon_komfort4", "ikon_komfort5", "ikon_gesamt"};
  for (int i = 0; i < 4; ++i)
    erstelleGrafikObjekt(&mpLegendenBilder[i], std::string("%Ingamemenue%allgemein/") + bilder[i] + ".png");
  for (int i = 0; i < 4; ++i)
    erstelleGrafikAnzeigeObjekt(&mpLegendenAnzeigen[i], "AgentenUnterMenueLegende" + std::to_string(i + 1) + "Bild",
                                mpLegendenBilder[i], nullptr);
  mpStatistikView = new CStatistikViewGebaeudeAuslastung(CViewRechteck("AgentenUnterMenueStatistik", getGroesse()));
  mpStatistikAnzeige =
    getPavrinManager().getGUIFabrik()->dekoriereHintergrund("%Ingamemenue%allgemein/statistik.png", mpStatistikView);
  fuegeZu(mpStatistikAnzeige);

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
  loescheBeduerfnisSteuerung();
  CStatistikWertHotelAuslastung::abmeldenVonEreignisAenderung(mpBehandlerHotel.get());
  mpBehandlerHotel.reset();
  CStatistikWertAttraktionenAuslastung::abmeldenVonEreignisAenderung(mpBehandlerAttraktionen.get());
  mpBehandlerAttraktionen.reset();
  CStatistikWertGesamtAuslastung::abmeldenVonEreignisAenderung(mpBehandlerGesamt.get());
  mpBehandlerGesamt.reset();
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

void CArchitektenMenueGebaeudeAuslastung::setzeAuswahl(int beduerfnis, bool nurHotels)
{
  mBeduerfnis = beduerfnis;
  mNurHotels = nurHotels;
  mpStatistikView->setAuswahl(beduerfnis, nurHotels);
  zeigeHotelAuslastung();
  zeigeAttraktionenAuslastung();
  zeigeGesamtAuslastung();
}

void CArchitektenMenueGebaeudeAuslastung::zeigeHotelAuslastung()
{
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
