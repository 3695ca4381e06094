/*
 * Fills the shared table with what guests paid the selected building and adds income, upkeep and
 * profit. Both a refresh by the page and an event from the visitor statistics end in
 * wennBesucherStatistikGeaendert, which writes the ranking if the statistics belong to the
 * selected building and then always goes on to the account lines. The ranking comes from the
 * statistics, the upkeep and profit from the building's account for the same period in mModus.
 */
#include "agents/buildings/CGebaeudeInfoFensterBilanz.h"

#include "agents/buildings/GebaeudeFensterHilfen.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/players/CGeld.h"
#include "simulation/statistics/CStatistikWertGebaeudeBesucher.h"

CGebaeudeInfoFensterBilanz::CGebaeudeInfoFensterBilanz(const CViewRechteck & rechteck)
  : AGebaeudeInfoKomfortTabelle(rechteck, L"")
{
  constexpr std::uint32_t weiss = 0xFFFFFFFFu;
  // Set once here, as the refresh changes only the amount beside it.
  mpTextRest->setText(CUText("Restliche Urlauber").getText());
  erstelleTextAnzeigeObjekt(&mpTextEinnahmen, "GIFBIL_TextEinnahmen", CUText("Einnahmen").getText(), 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpTextUnterhalt, "GIFBIL_TextUnterhalt", CUText("Ausgaben fuer Unterhalt").getText(),
                            0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragEinnahmen, "GIFBIL_BetragEinnahmen", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragUnterhalt, "GIFBIL_BetragUnterhalt", L"", 0x22, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpBetragBilanz, "GIFBIL_BetragBilanz", L"", 0x22, weiss, 1);

  // Comes after the text fields, because joining the switches can already trigger a refresh that
  // writes to them.
  erstelleZeitraumSchalter();

  mpBehandlerBesucherStatistik =
    std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterBilanz, const CStatistikWertGebaeudeBesucher *>>(
      this, &CGebaeudeInfoFensterBilanz::wennBesucherStatistikGeaendert);
  CStatistikWertGebaeudeBesucher::anmeldenAnEreignisAenderung(mpBehandlerBesucherStatistik.get());
}

CGebaeudeInfoFensterBilanz::~CGebaeudeInfoFensterBilanz()
{
  // The event holds only a raw pointer to the handler, so it is deregistered before the handler is
  // destroyed.
  CStatistikWertGebaeudeBesucher::abmeldenVonEreignisAenderung(mpBehandlerBesucherStatistik.get());
  mpBehandlerBesucherStatistik.reset();
}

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
  // Takes the same path as the event, so a refresh and an announced change give the same result.
  wennBesucherStatistikGeaendert(mpSelektiertesGebaeude->getBesucherStatistik());
}

void CGebaeudeInfoFensterBilanz::wennBesucherStatistikGeaendert(const CStatistikWertGebaeudeBesucher * statistik)
{
  // The event can arrive while no building is selected; the account lines below would then
  // dereference null.
  if (mpSelektiertesGebaeude == nullptr)
    return;
  if (statistik != nullptr && istGleichesGebaeudeWie(mpSelektiertesGebaeude, statistik->getGebaeude()))
  {
    const int gesamt = statistik->getSummeAllerUrlauberMetaTypen(mModus);
    mpBetragEinnahmen->setText(Int2Geld(gesamt));
    mpBetragEinnahmen->setSollGezeigtWerden(true);
    // Starts at the total and loses each ranked amount: with 1000 in total and rows of 400, 300
    // and 100, the rest is 200.
    long long rest = gesamt;
    for (int zeile = 0; zeile < 3; ++zeile)
    {
      const SGebaeudeStatistikRueckgabeWert platz =
        statistik->getNtHoechstenMetaTypen(mModus, static_cast<std::uint32_t>(zeile + 1));
      // An empty name marks a rank with no guest type; the row is blanked and nothing is taken
      // from the rest.
      if (!platz.mMetaTypName.empty())
      {
        zeigeZeile(zeile, platz.mMetaTypName, Int2Geld(platz.mBetrag), komfortIkon(platz.mKomfortStufe));
        rest -= platz.mBetrag;
      }
      else
        leereZeile(zeile, mpPlatzhalterGrafik);
    }
    mpBetragRest->setText(Int2Geld(static_cast<int>(rest)));
    mpBetragRest->setSollGezeigtWerden(true);
  }
  aktualisiereBilanz();
}

void CGebaeudeInfoFensterBilanz::aktualisiereBilanz()
{
  // Needs a selected building, which the caller has checked. The switch sets account and title
  // together, so konto is not null after it; an unknown period leaves the lines as they were.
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
  // The expenses are unsigned but Int2Geld gets an int, so larger values are capped: 3000000000 is
  // shown as 2147483647 instead of turning negative.
  mpBetragUnterhalt->setText(Int2Geld(ausgaben > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(ausgaben)));
  const int gewinn = konto->getSaldo();
  mpBetragBilanz->setText(Int2Geld(gewinn));
  // The colour is set on each pass, as the field would otherwise stay red after a loss. A profit
  // of 0 is white.
  mpBetragBilanz->setTextFarbe(gewinn < 0 ? 0xFFFF0000u : 0xFFFFFFFFu);
  mpBetragBilanz->setSollGezeigtWerden(true);
}
