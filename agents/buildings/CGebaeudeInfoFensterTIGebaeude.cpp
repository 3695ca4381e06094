/*
 * Lists the buildings which the owner of the selected information office has inside its catchment
 * area, six rows at a time, and centres the game view on a building chosen there. A single
 * function does the whole rebuild: it empties the list view, enters the matching buildings under
 * the sort key in force, then reads them back in order and writes the cells. The making or
 * destroying of a building and the list view's refresh event both lead to that rebuild. The
 * constructor registers the handlers, and the destructor takes them off before it frees them.
 */
#include "agents/buildings/CGebaeudeInfoFensterTIGebaeude.h"

#include "agents/common/CGebaeudeUndUrlauberListenAnzeiger.h"
#include "agents/buildings/GebaeudeFensterHilfen.h"
#include "foundation/CHelfer.h"
#include "foundation/CViewRechteck.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/ISpieler.h"

#include <algorithm>

CGebaeudeInfoFensterTIGebaeude::CGebaeudeInfoFensterTIGebaeude(const CViewRechteck & rechteck)
  : AGebaeudeInfoUnterFenster(rechteck)
{
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "GIFBIL_Ueberschrift", CUText("Gebaeude Im Einzugsgebiet").getText(), 0x21,
                            0xFFFFFFFFu, 1);
  // The list starts below the heading: its header buttons would cover it, and the heading would show
  // through the gaps between them.
  CViewRechteck liste(getViewRechteck());
  // A heading at y 5 with a height of 20 lets the list start at y 25, and the list loses those 25
  // from its height.
  const int unterUeberschrift = mpUeberschrift->getPositionY() + mpUeberschrift->getHoehe();
  liste.setPosition(CIntvector2D(0, unterUeberschrift));
  // The list keeps a height of at least 1 even when the heading takes up the whole page.
  liste.setHoehe(std::max(1, liste.getHoehe() - unterUeberschrift));
  mpListe = new CGebaeudeUndUrlauberListenAnzeiger(liste);
  mpListe->setUeberschriften(CUText("Name").getText(), CUText("Typ").getText(), CUText("Auslast.").getText(),
                             CUText("Gew.").getText());
  mpListe->schalteDenSpielerSchalterAus();
  fuegeZu(mpListe);
  // This first run needs only mpListe, which is set by now; without a selected information office
  // it returns at once.
  aktualisiere();

  mpBehandlerGebaeudeMenge = std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterTIGebaeude, IGebaeude &>>(
    this, &CGebaeudeInfoFensterTIGebaeude::wennGebaeudeListenVeraenderung);
  // Without a simulation the handler exists but is registered nowhere; the destructor makes the
  // same test.
  if (existiertSimulation())
    getSimulation().anmeldenAnEreignisKompositumErstelltOderZerstoert(mpBehandlerGebaeudeMenge.get());
  mpBehandlerZeile = std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterTIGebaeude, IGebaeude *>>(
    this, &CGebaeudeInfoFensterTIGebaeude::wennGebaeudeWurdeAusgewaelt);
  // The row and refresh events are registered with the class and not with mpListe, so they are not
  // tied to this page's own list.
  CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisListboxZeileGebaeudeWurdeAusgewaehlt(mpBehandlerZeile.get());
  mpBehandlerAktualisierung = std::make_unique<CEreignisBehandler0<CGebaeudeInfoFensterTIGebaeude>>(
    this, &CGebaeudeInfoFensterTIGebaeude::wennListenKnopfWurdeBetaetigt);
  CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisAktualisierung(mpBehandlerAktualisierung.get());
}

CGebaeudeInfoFensterTIGebaeude::~CGebaeudeInfoFensterTIGebaeude()
{
  // Unregister first, free second: after reset() the call to get() would yield null, and the event
  // source would keep a pointer to a freed handler.
  CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisAktualisierung(mpBehandlerAktualisierung.get());
  mpBehandlerAktualisierung.reset();
  CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisListboxZeileGebaeudeWurdeAusgewaehlt(mpBehandlerZeile.get());
  mpBehandlerZeile.reset();
  if (existiertSimulation())
    getSimulation().abmeldenVonEreignisKompositumErstelltOderZerstoert(mpBehandlerGebaeudeMenge.get());
  mpBehandlerGebaeudeMenge.reset();
}

void CGebaeudeInfoFensterTIGebaeude::aktualisiere()
{
  IGebaeude * ti = mpSelektiertesGebaeude;
  // This return comes before the list is emptied, so selecting another kind of building leaves the
  // entries untouched.
  if (ti == nullptr || !ti->getGebaeudeTyp().istFeriantenInformation())
    return;
  CGebaeudeUndUrlauberListenAnzeiger & liste = *mpListe;
  liste.loescheAlleEintraege();

  // An office without an owner has no area of its own: nothing is taken.
  ISpieler * besitzer = ti->getBesitzer();
  if (besitzer != nullptr && existiertSimulation())
    for (CGebaeude * gebaeude : getGebaeudeFabrikConst().getProduktListe())
    {
      // The order matters: the null tests come first because the later terms use the building and
      // its owner. The area is that of this one office, given by its coordinate, not the sum of
      // the owner's areas.
      if (gebaeude == nullptr || gebaeude->getBesitzer() == nullptr ||
          !gebaeude->getBesitzer()->istGleicherSpielerWie(*besitzer) ||
          !besitzer->istKoordinateImEinzugsgebietDieserFeriantenInformation(gebaeude->getKoordinate(),
                                                                           ti->getKoordinate()))
        continue;
      // Each sort category has a list of its own with its own key: name, type name, utilisation in
      // percent or balance. Only the lists whose category is in force are filled here.
      if (liste.sortiereNachKategorie(0))
        liste.trageGebaeudeInDieGebaeudeNamenListeEin(gebaeude, CUText(gebaeude->getName()).getText());
      if (liste.sortiereNachKategorie(1))
        liste.trageGebaeudeInDieGebaeudeTypListeEin(
          gebaeude, CUText(gebaeude->getGebaeudeTyp().getGebaeudeTypName()).getText());
      if (liste.sortiereNachKategorie(2))
        liste.trageGebaeudeInDieGebaeudeAuslastungListeEin(
          gebaeude, gebaeudeAuslastungProzent(gebaeude->getAuslastung(), gebaeude->getKapazitaet()));
      if (liste.sortiereNachKategorie(3))
        liste.trageGebaeudeInDieGebaeudeGewinnListeEin(gebaeude, gebaeude->getGebaeudeKonto().getSaldo());
    }

  // Turns the list view's yes or no answers into one number. Sorting by utilisation stops the loop
  // at 2; if 0, 1 and 2 all say no, the result is 3, the profit column.
  int kategorie = 0;
  while (kategorie < 3 && !liste.sortiereNachKategorie(kategorie))
    ++kategorie;
  // The reset has to use the same category as the reads further down, since every category is read
  // through its own functions.
  switch (kategorie)
  {
  case 0:
    liste.resetNachGebaeudeNamenEintrag();
    break;
  case 1:
    liste.resetNachGebaeudeTypEintrag();
    break;
  case 2:
    liste.resetNachGebaeudeAuslastungEintrag();
    break;
  default:
    liste.resetNachGebaeudeGewinnEintrag();
    break;
  }
  liste.aktualisiereAnzahl();

  for (int zeile = 0; zeile < 6; ++zeile)
  {
    // Each pass takes the next entry of the sorted list. Once the entries run out the pointer
    // stays null and the row is blanked: with four buildings, rows 4 and 5 lose whatever they
    // showed before.
    IGebaeude * gebaeude = nullptr;
    switch (kategorie)
    {
    case 0:
      gebaeude = liste.getNaechstenNachGebaeudeNamenEintrag();
      break;
    case 1:
      gebaeude = liste.getNaechstenNachGebaeudeTypEintrag();
      break;
    case 2:
      gebaeude = liste.getNaechstenNachGebaeudeAuslastungEintrag();
      break;
    default:
      gebaeude = liste.getNaechstenNachGebaeudeGewinnEintrag();
      break;
    }
    if (gebaeude == nullptr)
    {
      for (int spalte = 0; spalte < 4; ++spalte)
        liste.setFeld(spalte, zeile, L"");
      continue;
    }
    if (!gebaeude->hatBesitzer())
      continue;
    liste.setFeldFarbe(zeile, 0xFFFFFFFFu);
    liste.setFeld(0, zeile, CUText(gebaeude->getName()).getText());
    liste.setFeld(1, zeile, CUText(gebaeude->getGebaeudeTyp().getGebaeudeKategorieName()).getText());
    liste.setFeld(2, zeile, Int2WString(gebaeudeAuslastungProzent(gebaeude->getAuslastung(), gebaeude->getKapazitaet())));
    liste.setFeld(3, zeile, Int2WString(gebaeude->getGebaeudeKonto().getSaldo()));
  }
}

// The building that changed is ignored, because the rebuild itself decides which buildings belong
// in the list.
void CGebaeudeInfoFensterTIGebaeude::wennGebaeudeListenVeraenderung(IGebaeude &) { aktualisiere(); }

void CGebaeudeInfoFensterTIGebaeude::wennListenKnopfWurdeBetaetigt() { aktualisiere(); }

void CGebaeudeInfoFensterTIGebaeude::wennGebaeudeWurdeAusgewaelt(IGebaeude * gebaeude)
{
  if (gebaeude == nullptr || !existiertSpielZustand())
    return;
  getSpielZustand().setZentralesFeld(gebaeude->getKompositum().getKoordinate());
}
