/*
 * Builds the widgets that both guest-class pages share and gives derived pages the helpers to fill
 * them. A period switch ends in setModus, which stores the period and calls aktualisiere; the
 * derived page then reads mModus, picks its figures and hands them row by row to zeigeZeile or
 * leereZeile. The pictures belong to the page and are only lent to the decorators, so one icon can
 * appear in several rows at once. That sharing also sets the order of the teardown.
 */
#include "agents/buildings/AGebaeudeInfoKomfortTabelle.h"

#include "agents/buildings/GebaeudeFensterHilfen.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"

AGebaeudeInfoKomfortTabelle::AGebaeudeInfoKomfortTabelle(const CViewRechteck & rechteck,
                                                         const std::wstring & ueberschrift)
  : AGebaeudeInfoUnterFenster(rechteck)
{
  constexpr std::uint32_t weiss = 0xFFFFFFFFu;
  erstelleGrafikObjekt(&mpGrafikHintergrund, "%Ingamemenue%gebaeude/urlauber_backdrop.png");
  // The picture has to exist before its display, because the pointer is handed over here.
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "GIFBIL_Hintergrund", mpGrafikHintergrund, this);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "GIFBIL_Ueberschrift", ueberschrift, 0x21, weiss, 1);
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
  // All four icons start as the icon of all guests. The row helpers later change only the first
  // three, so the rest row keeps this one.
  erstelleGrafikAnzeigeObjekt(&mpKomfortEins, "GIFBIL_KomfortEins", mpGrafikGesamt, this);
  erstelleGrafikAnzeigeObjekt(&mpKomfortZwei, "GIFBIL_KomfortZwei", mpGrafikGesamt, this);
  erstelleGrafikAnzeigeObjekt(&mpKomfortDrei, "GIFBIL_KomfortDrei", mpGrafikGesamt, this);
  erstelleGrafikAnzeigeObjekt(&mpKomfortRest, "GIFBIL_KomfortRest", mpGrafikGesamt, this);
}

AGebaeudeInfoKomfortTabelle::~AGebaeudeInfoKomfortTabelle()
{
  // Stays null if the derived page never called erstelleZeitraumSchalter.
  if (mpZeitraum)
    mpZeitraum->entferne(*this);
  // The decorators show pictures this page owns: they let go of them before the pictures go back.
  for (CHintergrundGrafikDekorierer * anzeige : {mpHintergrund, mpKomfortEins, mpKomfortZwei, mpKomfortDrei, mpKomfortRest})
  {
    anzeige->setHintergrundGrafik(nullptr);
    entferne(anzeige);
  }
  // Without a manager there is no graphics engine to take the pictures back, so this step is
  // skipped.
  if (existiertPavrinManager())
    for (IGrafikObjekt * bild : {mpGrafikHintergrund, mpGrafikKomfort3, mpGrafikKomfort4, mpGrafikKomfort5, mpGrafikGesamt})
      getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(bild);
}

void AGebaeudeInfoKomfortTabelle::zeigeZeile(int zeile, const std::string & metaTypName, const std::wstring & zahl,
                                             IGrafikObjekt * ikon)
{
  // The three arrays share one index, so row 1 means mpTextZwei, mpBetragZwei and mpKomfortZwei. A
  // new row needs an entry in each of them and a wider range check below.
  CTextFeld * const namen[3] = {mpTextEins, mpTextZwei, mpTextDrei};
  CTextFeld * const zahlen[3] = {mpBetragEins, mpBetragZwei, mpBetragDrei};
  CHintergrundGrafikDekorierer * const ikonen[3] = {mpKomfortEins, mpKomfortZwei, mpKomfortDrei};
  if (zeile < 0 || zeile > 2)
    return;
  // An empty name skips the CUText lookup and blanks the field, which is what leereZeile relies
  // on.
  namen[zeile]->setText(metaTypName.empty() ? std::wstring() : CUText(metaTypName).getText());
  zahlen[zeile]->setText(zahl);
  ikonen[zeile]->setHintergrundGrafik(ikon);
  namen[zeile]->setSollGezeigtWerden(true);
  zahlen[zeile]->setSollGezeigtWerden(true);
}

void AGebaeudeInfoKomfortTabelle::leereZeile(int zeile, IGrafikObjekt * ikon)
{
  // Goes through zeigeZeile so that name, figure and icon are replaced together; otherwise a guest
  // type from the period shown before would remain in the row.
  zeigeZeile(zeile, std::string(), std::wstring(), ikon);
}

IGrafikObjekt * AGebaeudeInfoKomfortTabelle::komfortIkon(std::int32_t komfortKlasse) const
{
  IGrafikObjekt * const ikonen[3] = {mpGrafikKomfort3, mpGrafikKomfort4, mpGrafikKomfort5};
  // The class comes from the last character of a meta type's name in the data: any other falls
  // back to the icon of all guests.
  const int index = komfortBildIndex(komfortKlasse);
  // A negative index means there is no icon for the class. Any other index must stay within 0 to
  // 2, as the array is not checked here.
  return index >= 0 ? ikonen[index] : mpGrafikGesamt;
}

void AGebaeudeInfoKomfortTabelle::erstelleZeitraumSchalter()
{
  // The handlers are passed in the order since opening, last week, current week. Since a handler
  // can run during this call, the derived page must have created the fields its aktualisiere
  // writes to.
  mpZeitraum = std::make_unique<TZeitraumSchalter<AGebaeudeInfoKomfortTabelle>>(
    *this, &AGebaeudeInfoKomfortTabelle::wennGesamtSchalterWurdeVeraendert,
    &AGebaeudeInfoKomfortTabelle::wennLetzteWocheSchalterWurdeVeraendert,
    &AGebaeudeInfoKomfortTabelle::wennAktuellSchalterWurdeVeraendert);
}

void AGebaeudeInfoKomfortTabelle::setModus(int zeitraum)
{
  // Stored before the refresh, because aktualisiere reads mModus to choose the figures.
  mModus = zeitraum;
  aktualisiere();
}

void AGebaeudeInfoKomfortTabelle::wennGesamtSchalterWurdeVeraendert(bool)
{
  // The switch's state is ignored: any call selects this handler's period.
  setModus(mcBilanzZeitraumGesamt);
}
void AGebaeudeInfoKomfortTabelle::wennLetzteWocheSchalterWurdeVeraendert(bool)
{
  setModus(mcBilanzZeitraumLetzteWoche);
}
void AGebaeudeInfoKomfortTabelle::wennAktuellSchalterWurdeVeraendert(bool)
{
  setModus(mcBilanzZeitraumAktuell);
}
