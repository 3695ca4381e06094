#include "agents/buildings/CGebaeudeInfoFensterBilanz.h"

#include "agents/buildings/GebaeudeFensterHilfen.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/players/CGeld.h"
#include "simulation/statistics/CStatistikWertGebaeudeBesucher.h"

CGebaeudeInfoFensterBilanz::CGebaeudeInfoFensterBilanz(const CViewRechteck & rechteck)
  : AGebaeudeInfoUnterFenster(rechteck)
{
  erstelleGrafikObjekt(&mpGrafikHintergrund, "%Ingamemenue%gebaeude/urlauber_backdrop.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "GIFBIL_Hintergrund", mpGrafikHintergrund, this);
  erstelleGrafikObjekt(&mpGrafikKomfort3, "%Ingamemenue%allgemein/ikon_komfort3.png");
  erstelleGrafikObjekt(&mpGrafikKomfort4, "%Ingamemenue%allgemein/ikon_komfort4.png");
  erstelleGrafikObjekt(&mpGrafikKomfort5, "%Ingamemenue%allgemein/ikon_komfort5.png");
  erstelleGrafikObjekt(&mpGrafikGesamt, "%Ingamemenue%allgemein/ikon_gesamt.png");

  constexpr std::uint32_t weiss = 0xFFFFFFFFu;
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "GIFBIL_Ueberschrift", L"", 0x21, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextEins, "GIFBIL_TextEins", L"", 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextZwei, "GIFBIL_TextZwei", L"", 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextDrei, "GIFBIL_TextDrei", L"", 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextRest, "GIFBIL_TextRest", CUText("Restliche Urlauber").getText(), 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextEinnahmen, "GIFBIL_TextEinnahmen", CUText("Einnahmen").getText(), 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextUnterhalt, "GIFBIL_TextUnterhalt", CUText("Ausgaben fuer Unterhalt").getText(),
                            0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextBilanz, "GIFBIL_TextBilanz", L"", 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragEins, "GIFBIL_BetragEins", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragZwei, "GIFBIL_BetragZwei", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragDrei, "GIFBIL_BetragDrei", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragRest, "GIFBIL_BetragRest", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragEinnahmen, "GIFBIL_BetragEinnahmen", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragUnterhalt, "GIFBIL_BetragUnterhalt", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragBilanz, "GIFBIL_BetragBilanz", L"", 0x22, weiss, 1);

  erstelleGrafikAnzeigeObjekt(&mpKomfortEins, "GIFBIL_KomfortEins", mpGrafikGesamt, this);
  erstelleGrafikAnzeigeObjekt(&mpKomfortZwei, "GIFBIL_KomfortZwei", mpGrafikGesamt, this);
  erstelleGrafikAnzeigeObjekt(&mpKomfortDrei, "GIFBIL_KomfortDrei", mpGrafikGesamt, this);
  erstelleGrafikAnzeigeObjekt(&mpKomfortRest, "GIFBIL_KomfortRest", mpGrafikGesamt, this);

  mpZeitraum = std::make_unique<TZeitraumSchalter<CGebaeudeInfoFensterBilanz>>(
    *this, &CGebaeudeInfoFensterBilanz::wennGesamtSchalterWurdeVeraendert,
    &CGebaeudeInfoFensterBilanz::wennLetzteWocheSchalterWurdeVeraendert,
    &CGebaeudeInfoFensterBilanz::wennAktuellSchalterWurdeVeraendert);

  mpBehandlerBesucherStatistik =
    std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterBilanz, const CStatistikWertGebaeudeBesucher *>>(
      this, &CGebaeudeInfoFensterBilanz::wennBesucherStatistikGeaendert);
  CStatistikWertGebaeudeBesucher::anmeldenAnEreignisAenderung(mpBehandlerBesucherStatistik.get());
}

CGebaeudeInfoFensterBilanz::~CGebaeudeInfoFensterBilanz()
{
  CStatistikWertGebaeudeBesucher::abmeldenVonEreignisAenderung(mpBehandlerBesucherStatistik.get());
  mpBehandlerBesucherStatistik.reset();
  mpZeitraum->entferne(*this);
  for (CHintergrundGrafikDekorierer * anzeige : {mpHintergrund, mpKomfortEins, mpKomfortZwei, mpKomfortDrei, mpKomfortRest})
  {
    anzeige->setHintergrundGrafik(nullptr);
    entferne(anzeige);
  }
  if (existiertPavrinManager())
    for (IGrafikObjekt * bild : {mpGrafikHintergrund, mpGrafikKomfort3, mpGrafikKomfort4, mpGrafikKomfort5, mpGrafikGesamt})
      getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(bild);
}

void CGebaeudeInfoFensterBilanz::setModus(int zeitraum)
{
  mModus = zeitraum;
  aktualisiere();
}

void CGebaeudeInfoFensterBilanz::wennGesamtSchalterWurdeVeraendert(bool) { setModus(mcBilanzZeitraumGesamt); }
void CGebaeudeInfoFensterBilanz::wennLetzteWocheSchalterWurdeVeraendert(bool) { setModus(mcBilanzZeitraumLetzteWoche); }
void CGebaeudeInfoFensterBilanz::wennAktuellSchalterWurdeVeraendert(bool) { setModus(mcBilanzZeitraumAktuell); }

void CGebaeudeInfoFensterBilanz::aktualisiere()
{
  if (mpSelektiertesGebaeude == nullptr)
    return;
  aktualisiereUeberschrift();
  aktualisiereBesucherStatistik();
}

void CGebaeudeInfoFensterBilanz::aktualisiereUeberschrift()
{
  mpUeberschrift->setText(CUText(mpSelektiertesGebaeude->getGebaeudeTyp().getName()).getText() + L" " +
                          CUText("Urlauber").getText());
  mpUeberschrift->setSollGezeigtWerden(true);
}

void CGebaeudeInfoFensterBilanz::aktualisiereBesucherStatistik()
{
  wennBesucherStatistikGeaendert(mpSelektiertesGebaeude->getBesucherStatistik());
}

IGrafikObjekt * CGebaeudeInfoFensterBilanz::komfortIkon(int komfortKlasse) const
{
  IGrafikObjekt * const ikonen[3] = {mpGrafikKomfort3, mpGrafikKomfort4, mpGrafikKomfort5};
  // The class comes from the last character of a meta type's name in the data: any other falls
  // back to the icon of all guests.
  const int index = komfortBildIndex(komfortKlasse);
  return index >= 0 ? ikonen[index] : mpGrafikGesamt;
}

void CGebaeudeInfoFensterBilanz::wennBesucherStatistikGeaendert(const CStatistikWertGebaeudeBesucher * statistik)
{
  if (mpSelektiertesGebaeude == nullptr)
    return;
  if (statistik != nullptr && istGleichesGebaeudeWie(mpSelektiertesGebaeude, statistik->getGebaeude()))
  {
    const int gesamt = statistik->getSummeAllerUrlauberMetaTypen(mModus);
    mpBetragEinnahmen->setText(Int2Geld(gesamt));
    mpBetragEinnahmen->setSollGezeigtWerden(true);
    long long rest = gesamt;
    CTextFeld * const namen[3] = {mpTextEins, mpTextZwei, mpTextDrei};
    CTextFeld * const betraege[3] = {mpBetragEins, mpBetragZwei, mpBetragDrei};
    CHintergrundGrafikDekorierer * const ikonen[3] = {mpKomfortEins, mpKomfortZwei, mpKomfortDrei};
    for (int zeile = 0; zeile < 3; ++zeile)
    {
      const SGebaeudeStatistikRueckgabeWert platz =
        statistik->getNtHoechstenMetaTypen(mModus, static_cast<std::uint32_t>(zeile + 1));
      if (!platz.mMetaTypName.empty())
      {
        namen[zeile]->setText(CUText(platz.mMetaTypName).getText());
        ikonen[zeile]->setHintergrundGrafik(komfortIkon(platz.mKomfortStufe));
        betraege[zeile]->setText(Int2Geld(platz.mBetrag));
        rest -= platz.mBetrag;
      }
      else
      {
        namen[zeile]->setText(L"");
        betraege[zeile]->setText(L"");
        ikonen[zeile]->setHintergrundGrafik(mpPlatzhalterGrafik);
      }
      namen[zeile]->setSollGezeigtWerden(true);
      betraege[zeile]->setSollGezeigtWerden(true);
    }
    mpBetragRest->setText(Int2Geld(static_cast<int>(rest)));
    mpBetragRest->setSollGezeigtWerden(true);
  }
  aktualisiereBilanz();
}

void CGebaeudeInfoFensterBilanz::aktualisiereBilanz()
{
  CGeld * konto = nullptr;
  const char * titel = "";
  switch (mModus)
  {
  case mcBilanzZeitraumAktuell:
    konto = &mpSelektiertesGebaeude->getGebaeudeKonto();
    titel = "Gewinn laufende Woche";
    break;
  case mcBilanzZeitraumLetzteWoche:
    konto = &mpSelektiertesGebaeude->getGebaeudeKontoLetzteWoche();
    titel = "Gewinn letzte Woche";
    break;
  case mcBilanzZeitraumGesamt:
    konto = &mpSelektiertesGebaeude->getGebaeudeKontoSeitEroeffnung();
    titel = "Gewinn seit Eroeffnung";
    break;
  default:
    return;
  }
  mpTextBilanz->setText(CUText(titel).getText());
  const std::uint32_t ausgaben = konto->getAusgaben();
  mpBetragUnterhalt->setText(Int2Geld(ausgaben > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(ausgaben)));
  const int gewinn = konto->getSaldo();
  mpBetragBilanz->setText(Int2Geld(gewinn));
  mpBetragBilanz->setTextFarbe(gewinn < 0 ? 0xFFFF0000u : 0xFFFFFFFFu);
  mpBetragBilanz->setSollGezeigtWerden(true);
}
