/*
 * Keeps a list control filled with the local player's guests and moves the game view to a guest
 * whose row is chosen. A change of the guest statistics and a refresh request from the list both
 * end in the same full rebuild: empty the list, enter the matching guests, then write the visible
 * rows. The events are given raw pointers to handlers that the page owns, so the handlers must be
 * deregistered before they are released.
 */
#include "agents/tourguide/CReiseleiterMenueUrlauberUebersicht.h"

#include "agents/common/CGebaeudeUndUrlauberListenAnzeiger.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/ISpieler.h"

CReiseleiterMenueUrlauberUebersicht::CReiseleiterMenueUrlauberUebersicht(const CViewRechteck & rechteck)
  : AAgentenUnterMenue(rechteck)
{
  mpStatistikBehandler =
    std::make_unique<CEreignisBehandler1<CReiseleiterMenueUrlauberUebersicht, const CUrlauberStatistik *>>(
      this, &CReiseleiterMenueUrlauberUebersicht::wennStatistikGeaendert);
  CUrlauberStatistik::anmeldenAnEreignisAenderung(mpStatistikBehandler.get());

  // The list takes the page's full size, with its origin moved to (0, 0).
  CViewRechteck listenRechteck(rechteck);
  listenRechteck.setPosition(CIntvector2D(0, 0));
  mpListe = new CGebaeudeUndUrlauberListenAnzeiger(listenRechteck);
  mpListe->setUeberschriften(CUText("Name").getText(), CUText("Typ").getText(), CUText("Dauer").getText(),
                             CUText("Zufr.").getText());
  // Only the local player's guests are listed: sorting them by player would only empty the rows.
  mpListe->schalteDenSpielerSchalterAus();
  fuegeZu(mpListe);

  // Both list events are subscribed at the list class, not at mpListe, so they are not tied to
  // this page's own list.
  mpZeilenBehandler = std::make_unique<CEreignisBehandler1<CReiseleiterMenueUrlauberUebersicht, CUrlauber *>>(
    this, &CReiseleiterMenueUrlauberUebersicht::wennUrlauberWurdeAusgewaelt);
  CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisListboxZeileWurdeAusgewaehlt(mpZeilenBehandler.get());
  mpAktualisierungsBehandler = std::make_unique<CEreignisBehandler0<CReiseleiterMenueUrlauberUebersicht>>(
    this, &CReiseleiterMenueUrlauberUebersicht::wennListenKnopfWurdeBetaetigt);
  CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisAktualisierung(mpAktualisierungsBehandler.get());
  // Filled at once, so that a paused game shows its guests too.
  aktualisiereAnzeige();
}

// Takes the subscriptions down in the reverse order of the constructor, each handler leaving its
// event before it is freed.
CReiseleiterMenueUrlauberUebersicht::~CReiseleiterMenueUrlauberUebersicht()
{
  CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisAktualisierung(mpAktualisierungsBehandler.get());
  mpAktualisierungsBehandler.reset();
  CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisListboxZeileWurdeAusgewaehlt(mpZeilenBehandler.get());
  mpZeilenBehandler.reset();
  CUrlauberStatistik::abmeldenVonEreignisAenderung(mpStatistikBehandler.get());
  mpStatistikBehandler.reset();
}

// Without a path system or a local player no guest is entered, and the row loop below then blanks
// the whole list.
void CReiseleiterMenueUrlauberUebersicht::aktualisiereAnzeige()
{
  CGebaeudeUndUrlauberListenAnzeiger & liste = *mpListe;
  liste.loescheAlleEintraege();

  if (existiertWegeSystem() && existiertLokalerSpieler())
  {
    const ISpieler & lokal = getLokalerSpieler();
    for (CUrlauber * urlauber : getWegeSystem().getUrlauberFabrik().getProduktListe())
    {
      // The owner has to be known to exist before it is dereferenced; a guest without one is
      // skipped.
      if (urlauber == nullptr || !urlauber->hatBesitzer() || !urlauber->getBesitzer()->istGleicherSpielerWie(lokal))
        continue;
      liste.trageUrlauberEin(urlauber);
    }
  }

  // The pass starts after the last entry has been made, and the category it returns is what
  // fetches the guests one by one below.
  const int kategorie = liste.beginneUrlauberDurchlauf();
  liste.aktualisiereAnzahl();

  for (int zeile = 0; zeile < CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlZeilen; ++zeile)
  {
    CUrlauber * urlauber = liste.getNaechstenUrlauber(kategorie);
    if (urlauber == nullptr)
    {
      // Once the guests run out, the remaining rows are blanked, or they would keep texts from the
      // previous fill. With two guests, rows 0 and 1 are written and the rest emptied.
      for (int spalte = 0; spalte < CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlSpalten; ++spalte)
        liste.setFeld(spalte, zeile, L"");
      continue;
    }
    liste.setzeUrlauberZeile(zeile, *urlauber);
  }
}

void CReiseleiterMenueUrlauberUebersicht::wennUrlauberWurdeAusgewaelt(CUrlauber * urlauber)
{
  // The optional is empty when there is no field to centre on, and the view then stays where it
  // is.
  const std::optional<CKoordinate> feld = CGebaeudeUndUrlauberListenAnzeiger::getFeldZumZentrieren(urlauber);
  if (feld && existiertSpielZustand())
    getSpielZustand().setZentralesFeld(*feld);
}
