/*
 * Fills a six-row list view with the guests that belong to the selected building. The constructor
 * creates the list and hooks the page to its events; changes of selection, visitor figures and
 * guest figures, and the viewer's own refresh event, then lead to fuelleListe. That method empties
 * the list, asks istMitglied about each guest the factory holds, and writes the rows for the
 * current walk. The events are handed raw handler pointers, so the destructor signs each handler
 * off before releasing it.
 */
#include "agents/buildings/CGebaeudeInfoFensterUrlauberListe.h"

#include "agents/common/CGebaeudeUndUrlauberListenAnzeiger.h"
#include "agents/buildings/GebaeudeFensterHilfen.h"
#include "foundation/CHelfer.h"
#include "foundation/CViewRechteck.h"
#include "foundation/CUText.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/ISpieler.h"
#include "simulation/statistics/CStatistikWertGebaeudeBesucher.h"

CGebaeudeInfoFensterUrlauberListe::CGebaeudeInfoFensterUrlauberListe(const CViewRechteck & rechteck)
  : AGebaeudeInfoUnterFenster(rechteck)
{
  // The list gets the page's full size with its corner moved to 0, 0.
  CViewRechteck liste(getViewRechteck());
  liste.setPosition(CIntvector2D(0, 0));
  mpListe = new CGebaeudeUndUrlauberListenAnzeiger(liste);
  mpListe->setUeberschriften(CUText("Name").getText(), CUText("Typ").getText(), CUText("Dauer").getText(),
                             CUText("Zufr.").getText());
  fuegeZu(mpListe);
  // The list has to exist before the handlers are connected and before the first fill, because
  // fuelleListe dereferences mpListe without a check.
  anmeldenAnEreignisse();
  fuelleListe();
  // Row choice and refresh are events of the viewer class, not of this one list, so the handlers
  // receive no hint which viewer raised them.
  mpBehandlerZeileAusgewaehlt = std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterUrlauberListe, CUrlauber *>>(
    this, &CGebaeudeInfoFensterUrlauberListe::wennZeileAusgewaehlt);
  CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisListboxZeileWurdeAusgewaehlt(mpBehandlerZeileAusgewaehlt.get());
  mpBehandlerAktualisierung = std::make_unique<CEreignisBehandler0<CGebaeudeInfoFensterUrlauberListe>>(
    this, &CGebaeudeInfoFensterUrlauberListe::wennAktualisierung);
  CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisAktualisierung(mpBehandlerAktualisierung.get());
}

CGebaeudeInfoFensterUrlauberListe::~CGebaeudeInfoFensterUrlauberListe()
{
  CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisAktualisierung(mpBehandlerAktualisierung.get());
  mpBehandlerAktualisierung.reset();
  CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisListboxZeileWurdeAusgewaehlt(mpBehandlerZeileAusgewaehlt.get());
  mpBehandlerZeileAusgewaehlt.reset();
  abmeldenVonEreignissen();
}

void CGebaeudeInfoFensterUrlauberListe::anmeldenAnEreignisse()
{
  mpBehandlerSelektiertesGebaeude = std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterUrlauberListe, IGebaeude *>>(
    this, &CGebaeudeInfoFensterUrlauberListe::wennSelektiertesGebaeudeGeandert);
  if (existiertSpielZustand())
    getSpielZustand().anmeldenAnEreignisAenderungSelektiertesGebaeude(mpBehandlerSelektiertesGebaeude.get());
  mpBehandlerBesucherStatistik = std::make_unique<
    CEreignisBehandler1<CGebaeudeInfoFensterUrlauberListe, const CStatistikWertGebaeudeBesucher *>>(
    this, &CGebaeudeInfoFensterUrlauberListe::wennBesucherStatistikGeaendert);
  CStatistikWertGebaeudeBesucher::anmeldenAnEreignisAenderung(mpBehandlerBesucherStatistik.get());
  mpBehandlerUrlauberStatistik =
    std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterUrlauberListe, const CUrlauberStatistik *>>(
      this, &CGebaeudeInfoFensterUrlauberListe::wennUrlauberStatistikGeaendert);
  CUrlauberStatistik::anmeldenAnEreignisAenderung(mpBehandlerUrlauberStatistik.get());
}

void CGebaeudeInfoFensterUrlauberListe::abmeldenVonEreignissen()
{
  // The game state may already be gone when the page is torn down; then there is nothing left to
  // sign off from and the handler is simply released.
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungSelektiertesGebaeude(mpBehandlerSelektiertesGebaeude.get());
  mpBehandlerSelektiertesGebaeude.reset();
  CUrlauberStatistik::abmeldenVonEreignisAenderung(mpBehandlerUrlauberStatistik.get());
  mpBehandlerUrlauberStatistik.reset();
  CStatistikWertGebaeudeBesucher::abmeldenVonEreignisAenderung(mpBehandlerBesucherStatistik.get());
  mpBehandlerBesucherStatistik.reset();
}

void CGebaeudeInfoFensterUrlauberListe::aktualisiere() {}

void CGebaeudeInfoFensterUrlauberListe::wennSelektiertesGebaeudeGeandert(IGebaeude * gebaeude)
{
  // A cleared selection is stored too, but the rows stay until the next fill, which then finds no
  // building and leaves the list empty.
  mpSelektiertesGebaeude = gebaeude;
  if (gebaeude != nullptr)
    fuelleListe();
}

void CGebaeudeInfoFensterUrlauberListe::wennBesucherStatistikGeaendert(const CStatistikWertGebaeudeBesucher * statistik)
{
  if (statistik != nullptr && istGleichesGebaeudeWie(mpSelektiertesGebaeude, statistik->getGebaeude()))
    fuelleListe();
}

void CGebaeudeInfoFensterUrlauberListe::wennUrlauberStatistikGeaendert(const CUrlauberStatistik *)
{
  // Guest figures carry no building to compare with, so any such change refills the list as long
  // as something is selected.
  if (mpSelektiertesGebaeude != nullptr)
    fuelleListe();
}

void CGebaeudeInfoFensterUrlauberListe::wennAktualisierung() { fuelleListe(); }

// Decides in two stages: first whether the local player may see this guest at all, then whether
// the guest belongs to this kind of building. A guest without an owner is refused at once.
bool CGebaeudeInfoFensterUrlauberListe::istMitglied(CUrlauber & urlauber, IGebaeude & gebaeude, const ISpieler * lokal)
{
  if (!urlauber.hatBesitzer() || urlauber.getBesitzer() == nullptr)
    return false;
  const CGebaeudeTyp & typ = gebaeude.getGebaeudeTyp();
  ISpieler * besitzer = urlauber.getBesitzer();
  const bool eigener = lokal != nullptr && besitzer->istGleicherSpielerWie(*lokal);
  if (!eigener)
  {
    // Another player's guest passes if the local player may look into the building and the guest's
    // owner also owns it. Otherwise the kind of building settles it: listed at the airport, left
    // out elsewhere.
    const bool einsehbar = gebaeude.istEinsehbarFuer(const_cast<ISpieler *>(lokal)) && gebaeude.getBesitzer() != nullptr &&
                           besitzer->istGleicherSpielerWie(*gebaeude.getBesitzer());
    if (!einsehbar)
      return typ.istFlughafen();
  }
  if (typ.istHotel())
    return istGleichesGebaeudeWie(&gebaeude, urlauber.getHotel());
  if (typ.istFeriantenInformation() || typ.istFlughafen())
    return true;
  // The target building alone is not enough: once a guest's stay has run out, the guest drops off
  // the list even while the target still names this attraction.
  if (typ.istAttraktion())
    return istGleichesGebaeudeWie(&gebaeude, urlauber.getAktuellesZielGebaeudeNichtConst()) &&
           !urlauber.istAufenthaltsZeitImGebaeudeAbgelaufen();
  return false;
}

void CGebaeudeInfoFensterUrlauberListe::fuelleListe()
{
  CGebaeudeUndUrlauberListenAnzeiger & liste = *mpListe;
  liste.loescheAlleEintraege();

  const ISpieler * lokal = existiertLokalerSpieler() ? &static_cast<const ISpieler &>(getLokalerSpieler()) : nullptr;
  if (mpSelektiertesGebaeude != nullptr && existiertWegeSystem())
    for (CUrlauber * urlauber : getWegeSystem().getUrlauberFabrik().getProduktListe())
    {
      if (urlauber == nullptr || !istMitglied(*urlauber, *mpSelektiertesGebaeude, lokal))
        continue;
      liste.trageUrlauberEin(urlauber);
    }

  // The walk starts after all entries are in, and its result has to be passed to each
  // getNaechstenUrlauber call below.
  const int kategorie = liste.beginneUrlauberDurchlauf();
  liste.aktualisiereAnzahl();

  // All six rows are written each time. With four guests, rows 0 to 3 are filled and rows 4 and 5
  // blanked, so no text of an earlier fill remains.
  for (int zeile = 0; zeile < 6; ++zeile)
  {
    CUrlauber * urlauber = liste.getNaechstenUrlauber(kategorie);
    if (urlauber == nullptr || !urlauber->hatBesitzer() || urlauber->getBesitzer() == nullptr)
    {
      for (int spalte = 0; spalte < 4; ++spalte)
        liste.setFeld(spalte, zeile, L"");
      continue;
    }
    ISpieler * besitzer = urlauber->getBesitzer();
    const bool eigener = lokal != nullptr && besitzer->istGleicherSpielerWie(*lokal);
    // The local player's guests appear in white, others in their owner's colour.
    liste.setFeldFarbe(zeile, eigener ? 0xFFFFFFFFu : besitzer->getFarbe());
    liste.setzeUrlauberZeile(zeile, *urlauber);
  }
}

void CGebaeudeInfoFensterUrlauberListe::wennZeileAusgewaehlt(CUrlauber * urlauber)
{
  // Without a field to centre on, the game view stays where it is.
  const std::optional<CKoordinate> feld = CGebaeudeUndUrlauberListenAnzeiger::getFeldZumZentrieren(urlauber);
  if (feld && existiertSpielZustand())
    getSpielZustand().setZentralesFeld(*feld);
}
