/*
 * Shows how staff divide their time between waiting, walking and working, for one kind of staff or
 * for the whole workforce. A radio switch going on leads to waehle, which tears down the previous
 * chart and its event handlers, builds the new chart, subscribes to the matching statistics and
 * rewrites the three percentages. The choice name is the shared state: it decides which handlers
 * are released and which figures are read. Since the first choice is made while the switches are
 * being built, the percentages are written once more at the end of construction.
 */
#include "agents/staff/CAngestelltenUebersichtMenueAktionen.h"

#include "agents/statistics/CStatistikViewAlleAngestellten.h"
#include "agents/statistics/CStatistikViewAnimateure.h"
#include "agents/statistics/CStatistikViewBauarbeiter.h"
#include "agents/statistics/CStatistikViewBerater.h"
#include "agents/statistics/CStatistikViewSpione.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/CLokalerSpieler.h"

namespace
{
// One row per radio switch; the row's index is also the choice number that waehle takes.
struct SAktionenWahl
{
  const char * schluessel; // layout and tooltip key
  const char * bild;       // below "%Ingamemenue%allgemein/", without ".png"
  // Compared as plain text when handlers are released and when shares are read, so a renamed entry
  // must be changed in those places too. Otherwise its handler stays registered and its shares
  // read 0%.
  const char * name;       // the choice name
};

// The row order must agree with the method table in erstelleRadioGruppe and with the switch over
// the choice in waehle.
const SAktionenWahl gAktionenWahlen[CAngestelltenUebersichtMenueAktionen::mcAnzahlSchalter] = {
  {"AngestelltenUebersicht_RG_Alle", "statistik_alleberufe", "Alle"},
  {"AngestelltenUebersicht_RG_Bauarbeiter", "statistik_bauarbeiter", "Bauarbeiter"},
  {"AngestelltenUebersicht_RG_Animateure", "statistik_animateur", "Animateure"},
  {"AngestelltenUebersicht_RG_Berater", "statistik_berater", "Berater"},
  {"AngestelltenUebersicht_RG_Spione", "statistik_spion", "Spione"},
};

// A kind's present shares, in the order waiting, on the way, at work.
template <class TWert>
void aktionenAnteile(const TWert & wert, const int (&kategorien)[3], int (&anteile)[3])
{
  for (int i = 0; i < 3; ++i)
    anteile[i] = wert.getAktuellenWert(kategorien[i]);
}
} // namespace

// The radio group comes first and already triggers a choice, at which point the share texts are
// still null. The closing call fills them once initialisiere has created them.
CAngestelltenUebersichtMenueAktionen::CAngestelltenUebersichtMenueAktionen(const CViewRechteck & rechteck)
  : AAgentenUnterMenue(rechteck)
{
  erstelleRadioGruppe();
  initialisiere();
  aktualisiereAnteile();
}

// Takes things down from the users to the used: statistics handlers and chart, then the switches,
// then the picture displays, and last the pictures they drew.
CAngestelltenUebersichtMenueAktionen::~CAngestelltenUebersichtMenueAktionen()
{
  loescheAlteUebersicht();
  for (int i = 0; i < mcAnzahlSchalter; ++i)
  {
    // The switch's event holds a raw pointer to the handler, so it is unsubscribed before the
    // handler is destroyed.
    mpSchalter[i]->getEreignisAenderungSchaltZustand().abmelden(mpSchalterBehandler[i].get());
    mpSchalterBehandler[i].reset();
    mpRadioGruppe->entferneRadioSchalter(mpSchalter[i]);
    mpSchalter[i] = nullptr;
  }
  // Without a manager there is no graphics engine to hand the pictures back to; the pointers are
  // then merely cleared.
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  for (int i = 0; i < 4; ++i)
  {
    // Detach the picture before its display goes, as the picture itself is recycled separately in
    // the next loop.
    mpBildAnzeigen[i]->setHintergrundGrafik(nullptr);
    entferne(mpBildAnzeigen[i]);
    mpBildAnzeigen[i] = nullptr;
  }
  for (IGrafikObjekt *& bild : mpBilder)
  {
    if (bild != nullptr && grafik != nullptr)
      grafik->recycleGrafikObjekt(bild);
    bild = nullptr;
  }
}

void CAngestelltenUebersichtMenueAktionen::erstelleRadioGruppe()
{
  mpRadioGruppe = new CRadioGruppe(platziere("AngestelltenUebersicht_RG"), "grafik/leer.png", true);
  void (CAngestelltenUebersichtMenueAktionen::*methoden[mcAnzahlSchalter])(bool) = {
    &CAngestelltenUebersichtMenueAktionen::wennAlleAngestelltenSchalterWurdeVeraendert,
    &CAngestelltenUebersichtMenueAktionen::wennBauarbeiterSchalterWurdeVeraendert,
    &CAngestelltenUebersichtMenueAktionen::wennAnimateurSchalterWurdeVeraendert,
    &CAngestelltenUebersichtMenueAktionen::wennBeraterSchalterWurdeVeraendert,
    &CAngestelltenUebersichtMenueAktionen::wennSpionSchalterWurdeVeraendert};
  const std::string ordner = "%Ingamemenue%allgemein/";
  for (int i = 0; i < mcAnzahlSchalter; ++i)
  {
    const SAktionenWahl & wahl = gAktionenWahlen[i];
    // The layout rectangle is in percent of the radio group, so the group has to exist with its
    // size before its switches are placed.
    const CRechteck r =
      ProzentToPixel(getRechteck(wahl.schluessel), mpRadioGruppe->getBreite(), mpRadioGruppe->getHoehe());
    // The handler must exist before the switch is created, because the first switch reports its
    // change during that very call.
    mpSchalterBehandler[i] = std::make_unique<TSchalterBehandler>(this, methoden[i]);
    // The first switch goes on as it joins: the all-staff choice is made here.
    mpSchalter[i] = mpRadioGruppe->erstelleSchalter(CViewRechteck(r), ordner + wahl.bild + ".png",
                                                    ordner + wahl.bild + "_an.png", mcTC_NichtBelegt,
                                                    mpSchalterBehandler[i].get());
    mpSchalter[i]->setToolTip(wahl.schluessel);
  }
  fuegeZu(mpRadioGruppe);
}

void CAngestelltenUebersichtMenueAktionen::initialisiere()
{
  const char * bilder[4] = {"textfeld", "ikon_warten", "ikon_unterwegs", "ikon_aktionen"};
  const char * schluessel[4] = {"AgentenMenueAngestellterUeberschriftFeld", "AgentenMenueAngestellterWarten",
                                "AgentenMenueAngestellterUnterwegs", "AgentenMenueAngestellterAktionen"};
  // Both tables run in step: entry 0 is the field behind the heading, entries 1 to 3 are the icons
  // for waiting, on the way and at work.
  for (int i = 0; i < 4; ++i)
  {
    erstelleGrafikObjekt(&mpBilder[i], std::string("%Ingamemenue%allgemein/") + bilder[i] + ".png");
    erstelleGrafikAnzeigeObjekt(&mpBildAnzeigen[i], schluessel[i], mpBilder[i], nullptr);
  }
  // The hex escape ends at the "t" because that is no hex digit; a letter from a to f straight
  // after it would be read as part of the escape.
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "AgentenUnterMenueUeberschrift",
                            CUText("Angestellten Aktivit\xE4ten Uebersicht ").getText(), 0, 0xFFFFFFFFu, 1);
  const char * anteile[3] = {"AgentenMenueAngestellterWartenProzent", "AgentenMenueAngestellterUnterwegsProzent",
                             "AgentenMenueAngestellterAktionenProzent"};
  for (int i = 0; i < 3; ++i)
    erstelleTextAnzeigeObjekt(&mpAnteilTexte[i], anteile[i], L"", 0, 0xFFFFFFFFu, 1);
  mpUeberschrift->setTextFormat(0x21);
  for (CTextFeld * text : mpAnteilTexte)
    text->setTextFormat(0x21);
}

// Works on the choice still held in mAuswahlName, so it has to run before a new name is stored.
// Going from "Alle" to "Berater", it releases four handlers, and waehle then registers one. The
// null checks let it run when nothing has been chosen yet.
void CAngestelltenUebersichtMenueAktionen::loescheAlteUebersicht()
{
  if (mpStatistikAnzeige != nullptr)
  {
    // The chart view sits inside this decorated display and leaves with it, which is why both
    // pointers are cleared together.
    entferne(mpStatistikAnzeige);
    mpStatistikAnzeige = nullptr;
    mpStatistikView = nullptr;
  }
  const bool alle = mAuswahlName == "Alle";
  if ((alle || mAuswahlName == "Bauarbeiter") && mpBehandlerBauarbeiter)
  {
    // Unsubscribing comes before the reset; the other way round, the event would keep a pointer to
    // a destroyed handler.
    CStatistikWertBauarbeiter::abmeldenVonEreignisAenderung(mpBehandlerBauarbeiter.get());
    mpBehandlerBauarbeiter.reset();
  }
  if ((alle || mAuswahlName == "Animateure") && mpBehandlerAnimateure)
  {
    CStatistikWertAnimateure::abmeldenVonEreignisAenderung(mpBehandlerAnimateure.get());
    mpBehandlerAnimateure.reset();
  }
  if ((alle || mAuswahlName == "Berater") && mpBehandlerBerater)
  {
    CStatistikWertBerater::abmeldenVonEreignisAenderung(mpBehandlerBerater.get());
    mpBehandlerBerater.reset();
  }
  if ((alle || mAuswahlName == "Spione") && mpBehandlerSpione)
  {
    CStatistikWertSpione::abmeldenVonEreignisAenderung(mpBehandlerSpione.get());
    mpBehandlerSpione.reset();
  }
}

void CAngestelltenUebersichtMenueAktionen::waehle(bool an, int auswahl)
{
  // A change of choice also reports the switch that goes off; the one going on does the whole
  // exchange, so the order of the two reports does not matter.
  if (!an)
    return;
  loescheAlteUebersicht();
  mAuswahlName = gAktionenWahlen[auswahl].name;

  const CViewRechteck rechteck("AgentenUnterMenueStatistik", getGroesse());
  switch (auswahl)
  {
  case 0: mpStatistikView = new CStatistikViewAlleAngestellten(rechteck); break;
  case 1: mpStatistikView = new CStatistikViewBauarbeiter(rechteck); break;
  case 2: mpStatistikView = new CStatistikViewAnimateure(rechteck); break;
  case 3: mpStatistikView = new CStatistikViewBerater(rechteck); break;
  default: mpStatistikView = new CStatistikViewSpione(rechteck); break;
  }
  mpStatistikAnzeige =
    getPavrinManager().getGUIFabrik()->dekoriereHintergrund("%Ingamemenue%allgemein/statistik.png", mpStatistikView);
  fuegeZu(mpStatistikAnzeige);

  // The combined shares draw on all four kinds, so this choice listens to each kind's statistics,
  // while a single kind listens to its own.
  const bool alle = auswahl == 0;
  if (alle || auswahl == 1)
  {
    mpBehandlerBauarbeiter = std::make_unique<
      CEreignisBehandler1<CAngestelltenUebersichtMenueAktionen, const CStatistikWertBauarbeiter *>>(
      this, &CAngestelltenUebersichtMenueAktionen::wennStatistikBauarbeiterGeaendert);
    CStatistikWertBauarbeiter::anmeldenAnEreignisAenderung(mpBehandlerBauarbeiter.get());
  }
  if (alle || auswahl == 2)
  {
    mpBehandlerAnimateure = std::make_unique<
      CEreignisBehandler1<CAngestelltenUebersichtMenueAktionen, const CStatistikWertAnimateure *>>(
      this, &CAngestelltenUebersichtMenueAktionen::wennStatistikAnimateureGeaendert);
    CStatistikWertAnimateure::anmeldenAnEreignisAenderung(mpBehandlerAnimateure.get());
  }
  if (alle || auswahl == 3)
  {
    mpBehandlerBerater = std::make_unique<
      CEreignisBehandler1<CAngestelltenUebersichtMenueAktionen, const CStatistikWertBerater *>>(
      this, &CAngestelltenUebersichtMenueAktionen::wennStatistikBeraterGeaendert);
    CStatistikWertBerater::anmeldenAnEreignisAenderung(mpBehandlerBerater.get());
  }
  if (alle || auswahl == 4)
  {
    mpBehandlerSpione = std::make_unique<
      CEreignisBehandler1<CAngestelltenUebersichtMenueAktionen, const CStatistikWertSpione *>>(
      this, &CAngestelltenUebersichtMenueAktionen::wennStatistikSpioneGeaendert);
    CStatistikWertSpione::anmeldenAnEreignisAenderung(mpBehandlerSpione.get());
  }
  // The shares belong to the new choice at once, not only after its next statistics change.
  aktualisiereAnteile();
}

// Mean share weighted by headcount, so a large group counts for more than a small one. With 3
// builders at 50% and 1 entertainer at 20%, the result is (150 + 20) / 4 = 42, the fraction being
// cut off. Because of that cut the three shown shares can add up to slightly less than 100. With
// no staff at all the result is 0, which also avoids dividing by zero.
int CAngestelltenUebersichtMenueAktionen::getAnteilAllerAngestellten(const ASpieler & spieler, int kategorie)
{
  // Returns the share and passes the headcount out through its second parameter, so one call per
  // kind fills both arrays at the same index.
  const auto teil = [&](const auto & wert, int & koepfe) {
    koepfe = wert.getAktuellenWert(mcKategorieAngestellterGesamt);
    return wert.getAktuellenWert(kategorie);
  };
  int koepfe[4] = {};
  const int anteile[4] = {teil(spieler.getStatistikWertBauarbeiter(), koepfe[0]),
                          teil(spieler.getStatistikWertAnimateure(), koepfe[1]),
                          teil(spieler.getStatistikWertBerater(), koepfe[2]),
                          teil(spieler.getStatistikWertSpione(), koepfe[3])};
  long long summe = 0, gewichtet = 0;
  for (int art = 0; art < 4; ++art)
  {
    summe += koepfe[art];
    gewichtet += static_cast<long long>(koepfe[art]) * anteile[art];
  }
  return summe > 0 ? static_cast<int>(gewichtet / summe) : 0;
}

void CAngestelltenUebersichtMenueAktionen::aktualisiereAnteile()
{
  if (mpAnteilTexte[0] == nullptr || !existiertLokalerSpieler())
    return; // the first choice is made before the texts exist; the constructor writes them after
  const ASpieler & spieler = getLokalerSpieler();
  const int kategorien[3] = {mcKategorieAngestellterWartend, mcKategorieAngestellterUnterwegs,
                             mcKategorieAngestellterAktiv};
  // Starts at zero, so a name that matches no branch shows 0% in each text.
  int anteile[3] = {};
  if (mAuswahlName == "Alle")
    for (int i = 0; i < 3; ++i)
      anteile[i] = getAnteilAllerAngestellten(spieler, kategorien[i]);
  else if (mAuswahlName == "Bauarbeiter")
    aktionenAnteile(spieler.getStatistikWertBauarbeiter(), kategorien, anteile);
  else if (mAuswahlName == "Animateure")
    aktionenAnteile(spieler.getStatistikWertAnimateure(), kategorien, anteile);
  else if (mAuswahlName == "Berater")
    aktionenAnteile(spieler.getStatistikWertBerater(), kategorien, anteile);
  else if (mAuswahlName == "Spione")
    aktionenAnteile(spieler.getStatistikWertSpione(), kategorien, anteile);
  for (int i = 0; i < 3; ++i)
    mpAnteilTexte[i]->setText(Int2WString(anteile[i]) + L"%");
}
