/*
 * Fills a page with labelled money amounts and keeps them current from two sides: a statistics
 * event and three period switches. Both ways end in aktualisiereAnzeige, which reads the stored
 * period and asks getBetrag for each row. A switch also rewrites the title, then stores its period
 * through setzeZeitraum. The page owns the handlers but registers them as raw pointers, so
 * teardown unregisters each one before freeing it.
 */
#include "agents/manager/CManagerMenueBilanz.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <string>

namespace
{
// Label key and layout name of each amount row, top to bottom.
const char * const gBilanzZeilen[CManagerMenueBilanz::mcAnzahlZeilen][2] = {
  {"Bilanz", "Bilanz"},       {"Einnahmen:", "Einnahmen"}, {"Hotels", "Hotels"},
  {"Attraktionen", "Attraktionen"}, {"Ausgaben:", "Ausgaben"}, {"Unterhalt", "Unterhalt"},
  {"Baukosten", "Baukosten"}, {"Animation", "Animation"},   {"Marketing", "Marketing"},
  {"Sabotage", "Sabotage"},   {"Gewinn", "Gewinn"},
};

struct SZeitraumWahl
{
  const char * schluessel; // layout key
  const char * bild;       // below "%Ingamemenue%agenten/manager/", without ".png"
  const char * titel;      // title key
};

// The index ties three places together: entry i goes with methoden[i] in
// erstelleZeitraumSteuerung, and the switch handlers take their titles from the fixed entries 0, 1
// and 2. Reorder all of them together.
const SZeitraumWahl gZeitraumWahlen[CManagerMenueBilanz::mcAnzahlZeitraumSchalter] = {
  {"AgentenUnterMenueZeitraumSteuerung_Gesamt", "schalter_gesamt", "Gesamtbilanz"},
  {"AgentenUnterMenueZeitraumSteuerung_LetzteWoche", "schalter_letztewoche", "Bilanz letzte Woche"},
  {"AgentenUnterMenueZeitraumSteuerung_Aktuell", "schalter_aktuell", "Bilanz laufende Woche"},
};
} // namespace

CManagerMenueBilanz::CManagerMenueBilanz(const CViewRechteck & rechteck) : AAgentenUnterMenue(rechteck)
{
  erstelleGrafikObjekt(&mpHintergrund, "%Ingamemenue%agenten/manager/bilanz_hintergrund.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrundAnzeige, "ManagerMenueBilanzHintergrund", mpHintergrund, nullptr);
  // Label and amount fields must exist before the period switches are built, because a switch
  // going on writes to both.
  for (int zeile = 0; zeile < mcAnzahlZeilen; ++zeile)
  {
    const std::string name = gBilanzZeilen[zeile][1];
    erstelleTextAnzeigeObjekt(&mpTexte[zeile], "ManagerMenueBilanzText" + name,
                              CUText(gBilanzZeilen[zeile][0]).getText(), 0, 0xFFFFFFFFu, 1);
    erstelleTextAnzeigeObjekt(&mpBetraege[zeile], "ManagerMenueBilanzBetrag" + name, L"", 0, 0xFFFFFFFFu, 1);
  }
  for (CTextFeld * betrag : mpBetraege)
    betrag->setTextFormat(0x22);
  if (existiertLokalerSpieler())
    aktualisiereAnzeige(getLokalerSpieler().getAngestelltenStatistik());
  mpStatistikBehandler = std::make_unique<CEreignisBehandler1<CManagerMenueBilanz, const CAngestelltenStatistik *>>(
    this, &CManagerMenueBilanz::wennStatistikGeaendert);
  CAngestelltenStatistik::anmeldenAnEreignisAenderung(mpStatistikBehandler.get());
  // Its first switch goes on as it joins: the page opens on the whole game.
  erstelleZeitraumSteuerung();
}

CManagerMenueBilanz::~CManagerMenueBilanz()
{
  loescheZeitraumSteuerung();
  // The event holds only a raw pointer, so it must let go before reset() deletes the handler;
  // otherwise the next change would call freed memory.
  CAngestelltenStatistik::abmeldenVonEreignisAenderung(mpStatistikBehandler.get());
  mpStatistikBehandler.reset();
  // The decorator drops the graphic before it is removed, so it no longer refers to it when the
  // engine takes the graphic back.
  mpHintergrundAnzeige->setHintergrundGrafik(nullptr);
  entferne(mpHintergrundAnzeige);
  mpHintergrundAnzeige = nullptr;
  if (mpHintergrund != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpHintergrund);
  mpHintergrund = nullptr;
}

// Expenses come negative from the statistics and change sign here: income of 1000 with total
// expenses of -600 shows as 1000 and 600, with 400 as the net sum. An unknown row number gives 0.
int CManagerMenueBilanz::getBetrag(const CAngestelltenStatistik & s, int zeile, int p)
{
  switch (zeile)
  {
  case mcZeileBilanz: return s.getBilanzSumme(p);
  case mcZeileEinnahmen: return s.getEinnahmen(p);
  case mcZeileHotels: return s.getEinnahmenHotels(p);
  case mcZeileAttraktionen: return s.getEinnahmenAttraktionen(p);
  // Every expense row below "Ausgaben:" is part of it, building costs too, and the profit is what the
  // title row shows: the figures of the page add up.
  case mcZeileAusgaben: return -s.getAusgaben(p);
  case mcZeileUnterhalt: return -s.getAusgabenUnterhalt(p);
  case mcZeileBaukosten: return -s.getAusgabenBaukosten(p);
  case mcZeileAnimation: return -s.getAusgabenAnimation(p);
  case mcZeileMarketing: return -s.getAusgabenMarketing(p);
  case mcZeileSabotage: return -s.getAusgabenSabotage(p);
  case mcZeileGewinn: return s.getBilanzSumme(p);
  default: return 0;
  }
}

// Writes amounts only; the title's wording belongs to the switch handlers. The period comes from
// mBilanzZeitraum, so that must be set beforehand.
void CManagerMenueBilanz::aktualisiereAnzeige(const CAngestelltenStatistik & statistik)
{
  for (int zeile = 0; zeile < mcAnzahlZeilen; ++zeile)
    mpBetraege[zeile]->setText(Int2Geld(getBetrag(statistik, zeile, mBilanzZeitraum)));
}

void CManagerMenueBilanz::setzeZeitraum(int zeitraum)
{
  // Stored even when there is no local player, so that the next refresh already uses the new
  // period.
  mBilanzZeitraum = zeitraum;
  if (existiertLokalerSpieler())
    aktualisiereAnzeige(getLokalerSpieler().getAngestelltenStatistik());
}

void CManagerMenueBilanz::wennStatistikGeaendert(const CAngestelltenStatistik * statistik)
{
  // Registration is on the class, not on one object, so changes to other statistics can arrive
  // too; comparing addresses keeps their figures off this page. The existence check has to precede
  // getLokalerSpieler().
  if (statistik != nullptr && existiertLokalerSpieler() &&
      statistik == &getLokalerSpieler().getAngestelltenStatistik())
    aktualisiereAnzeige(*statistik);
}

void CManagerMenueBilanz::wennGesamtGewaehlt(bool)
{
  mpTexte[mcZeileBilanz]->setText(CUText(gZeitraumWahlen[0].titel).getText());
  setzeZeitraum(mcBilanzZeitraumGesamt);
}

void CManagerMenueBilanz::wennLetzteWocheGewaehlt(bool)
{
  mpTexte[mcZeileBilanz]->setText(CUText(gZeitraumWahlen[1].titel).getText());
  setzeZeitraum(mcBilanzZeitraumLetzteWoche);
}

void CManagerMenueBilanz::wennAktuellGewaehlt(bool)
{
  mpTexte[mcZeileBilanz]->setText(CUText(gZeitraumWahlen[2].titel).getText());
  setzeZeitraum(mcBilanzZeitraumAktuell);
}

void CManagerMenueBilanz::erstelleZeitraumSteuerung()
{
  mpRadioGruppe =
    new CRadioGruppe(CViewRechteck("AgentenUnterMenueZeitraumSteuerung", getGroesse()), "grafik/leer.png", true);
  void (CManagerMenueBilanz::*methoden[mcAnzahlZeitraumSchalter])(bool) = {
    &CManagerMenueBilanz::wennGesamtGewaehlt, &CManagerMenueBilanz::wennLetzteWocheGewaehlt,
    &CManagerMenueBilanz::wennAktuellGewaehlt};
  const std::string ordner = "%Ingamemenue%agenten/manager/";
  for (int i = 0; i < mcAnzahlZeitraumSchalter; ++i)
  {
    const SZeitraumWahl & wahl = gZeitraumWahlen[i];
    const CViewRechteck r(wahl.schluessel, mpRadioGruppe->getGroesse());
    // The handler has to exist before erstelleSchalter, which takes its raw pointer and may
    // already call it as the first switch goes on. mpSchalter[i] is not yet set during such a
    // call, so the handlers must not rely on it.
    mpSchalterBehandler[i] = std::make_unique<TSchalterBehandler>(this, methoden[i]);
    // For i = 1 the pictures are schalter_letztewoche.png and schalter_letztewoche_an.png, wired
    // to wennLetzteWocheGewaehlt.
    mpSchalter[i] = mpRadioGruppe->erstelleSchalter(r, ordner + wahl.bild + ".png", ordner + wahl.bild + "_an.png",
                                                    mcTC_NichtBelegt, mpSchalterBehandler[i].get());
  }
  fuegeZu(mpRadioGruppe);
}

void CManagerMenueBilanz::loescheZeitraumSteuerung()
{
  // Nothing to undo if the group was never built; clearing the pointer at the end makes a second
  // call do nothing.
  if (mpRadioGruppe == nullptr)
    return;
  for (int i = 0; i < mcAnzahlZeitraumSchalter; ++i)
  {
    mpSchalter[i]->getEreignisAenderungSchaltZustand().abmelden(mpSchalterBehandler[i].get());
    mpSchalterBehandler[i].reset();
    mpRadioGruppe->entferneRadioSchalter(mpSchalter[i]);
    mpSchalter[i] = nullptr;
  }
  entferne(mpRadioGruppe);
  mpRadioGruppe = nullptr;
}
