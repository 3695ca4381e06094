/*
 * Shows one member's weekly shares as texts and icons and puts a chart beside them. The
 * constructor makes the chart and signs on for statistics changes; the texts and icons follow in
 * erstelleAnzeigen. From then on each change of the member's own value leads through
 * wennAenderungStatistik to aktualisiere, which rewrites the three texts. The icon pictures belong
 * to this class and are handed back to the graphics engine at the end.
 */
#include "gui/windows/CAngestelltenStatistikUebersicht.h"

#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/windows/CStatistikViewEinzelnerAngestellter.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/statistics/AStatistikWertEinzelnerAngestellter.h"

#include <string>

CAngestelltenStatistikUebersicht::CAngestelltenStatistikUebersicht(const CViewRechteck & rechteck,
                                                                   CAngestellter * angestellter)
  : AUnterMenue(rechteck), mpAngestellter(angestellter)
{
  auto * diagramm =
    new CStatistikViewEinzelnerAngestellter(CViewRechteck("AngestelltenMenueStatistik", getGroesse()), angestellter);
  mpDiagramm = getPavrinManager().getGUIFabrik()->dekoriereHintergrund("%Ingamemenue%allgemein/statistik.png", diagramm);
  fuegeZu(mpDiagramm);

  mpAenderungsVerbindung = std::make_unique<
    CEreignisBehandler1<CAngestelltenStatistikUebersicht, const AStatistikWertEinzelnerAngestellter *>>(
    this, &CAngestelltenStatistikUebersicht::wennAenderungStatistik);
  // A change may be reported before erstelleAnzeigen has run; aktualisiere then finds no text
  // fields and returns.
  AStatistikWertEinzelnerAngestellter::anmeldenAnEreignisAenderung(mpAenderungsVerbindung.get());
}

CAngestelltenStatistikUebersicht::~CAngestelltenStatistikUebersicht()
{
  // Signing off comes first, so no change can reach the text fields while the views are being
  // taken down.
  AStatistikWertEinzelnerAngestellter::abmeldenVonEreignisAenderung(mpAenderungsVerbindung.get());
  mpAenderungsVerbindung.reset();
  if (mpDiagramm != nullptr)
    entferne(mpDiagramm);
  for (CHintergrundGrafikDekorierer * anzeige : {mpWartenAnzeige, mpUnterwegsAnzeige, mpAktionenAnzeige})
    if (anzeige != nullptr)
    {
      // The picture is taken out of its decorator before the decorator goes, because it is owned
      // here and is recycled further down.
      anzeige->setHintergrundGrafik(nullptr);
      entferne(anzeige);
    }
  // The graphics engine is reached through the manager, so the pictures are given back only while
  // the manager exists.
  if (existiertPavrinManager())
    for (IGrafikObjekt * bild : {mpWartenGrafik, mpUnterwegsGrafik, mpAktionenGrafik})
      if (bild != nullptr)
        getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(bild);
}

void CAngestelltenStatistikUebersicht::erstelleAnzeigen()
{
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "AngestelltenMenueStatistikUeberschrift", CUText("Uebersicht").getText(),
                            0, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpWartenText, "AngestelltenMenueWartenProzent", L"XXX%", 1, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpUnterwegsText, "AngestelltenMenueUnterwegsProzent", L"XXX%", 1, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpAktionenText, "AngestelltenMenueAktionenProzent", L"XXX%", 1, 0xFFFFFFFFu, 1);
  // The pictures are made before the displays, which receive them as arguments.
  erstelleGrafikObjekt(&mpWartenGrafik, "%Ingamemenue%allgemein/ikon_warten.png");
  erstelleGrafikObjekt(&mpUnterwegsGrafik, "%Ingamemenue%allgemein/ikon_unterwegs.png");
  erstelleGrafikObjekt(&mpAktionenGrafik, "%Ingamemenue%allgemein/ikon_aktionen.png");
  erstelleGrafikAnzeigeObjekt(&mpWartenAnzeige, "AngestelltenMenueWarten", mpWartenGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpUnterwegsAnzeige, "AngestelltenMenueUnterwegs", mpUnterwegsGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpAktionenAnzeige, "AngestelltenMenueAktionen", mpAktionenGrafik, this);
  mpUeberschrift->setTextFormat(33);
  // Replaces the XXX% fillers with the real shares at once, without waiting for the first change.
  aktualisiere();
}

void CAngestelltenStatistikUebersicht::aktualisiere()
{
  if (mpAngestellter == nullptr || mpWartenText == nullptr)
    return;
  const auto & tabelle = mpAngestellter->getStatistik().mWochenDurchschnitte;
  const auto anteil = [&tabelle](int kategorie) {
    // A category that is missing from the table or has no weeks yet counts as 0%.
    const bool da = kategorie < static_cast<int>(tabelle.size()) && !tabelle[kategorie].empty();
    // Entry 0 is the current week. The cast cuts and does not round: 33.9 becomes 33%, so the
    // three texts can add up to less than 100.
    return std::to_wstring(da ? static_cast<int>(tabelle[kategorie][0]) : 0) + L"%";
  };
  mpWartenText->setText(anteil(mcKategorieAngestellterWartend));
  mpUnterwegsText->setText(anteil(mcKategorieAngestellterUnterwegs));
  mpAktionenText->setText(anteil(mcKategorieAngestellterAktiv));
}

void CAngestelltenStatistikUebersicht::wennAenderungStatistik(const AStatistikWertEinzelnerAngestellter * wert)
{
  // The event is shared by the statistics of all members; comparing addresses picks out this
  // member's own value.
  if (mpAngestellter != nullptr && wert == &mpAngestellter->getStatistik())
    aktualisiere();
}
