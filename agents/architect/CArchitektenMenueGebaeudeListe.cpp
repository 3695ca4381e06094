/*
 * Lists the local player's buildings in a fixed number of rows, ordered by the column that is
 * switched on in the list. A refresh empties the list, enters each own building under the active
 * column's sort key, then reads the entries back in order to fill the rows. New composites,
 * recycling and refresh requests all lead to aktualisiereAnzeige, while choosing a row only moves
 * the game view. The handlers are registered by raw pointer, so the destructor signs each one off
 * before freeing it.
 */
#include "agents/architect/CArchitektenMenueGebaeudeListe.h"

#include "agents/common/CGebaeudeUndUrlauberListenAnzeiger.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/ISpieler.h"

CArchitektenMenueGebaeudeListe::CArchitektenMenueGebaeudeListe(const CViewRechteck & rechteck)
  : AAgentenUnterMenue(rechteck)
{
  CViewRechteck listenRechteck(rechteck);
  // The list is a child of the page, so it keeps the page's size but starts at the page's own
  // corner, not at the page's place in its parent.
  listenRechteck.setPosition(CIntvector2D(0, 0));
  mpListe = new CGebaeudeUndUrlauberListenAnzeiger(listenRechteck);
  mpListe->setUeberschriften(CUText("Name").getText(), CUText("Typ").getText(), CUText("Auslast.").getText(),
                             CUText("Gew.").getText());
  // All rows belong to the local player, so sorting by player would have nothing to order.
  mpListe->schalteDenSpielerSchalterAus();
  fuegeZu(mpListe);
  // The events registered below report later changes only, so the buildings that already stand are
  // entered here.
  aktualisiereAnzeige();

  mpBehandlerGebaeude = std::make_unique<CEreignisBehandler1<CArchitektenMenueGebaeudeListe, IGebaeude &>>(
    this, &CArchitektenMenueGebaeudeListe::wennGebaeudeListenVeraenderung);
  // This event is reached through the simulation object and needs one to exist, here and again in
  // the destructor; the other three are static calls.
  if (existiertSimulation())
    getSimulation().anmeldenAnEreignisKompositumErstelltOderZerstoert(mpBehandlerGebaeude.get());
  // The factory announces only new composites; a recycled building would stay in the rows (and a
  // choice of its row would reach freed memory) until the next refresh.
  mpBehandlerRecycling = std::make_unique<CEreignisBehandler1<CArchitektenMenueGebaeudeListe, IGebaeude &>>(
    this, &CArchitektenMenueGebaeudeListe::wennGebaeudeWirdRecycled);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(mpBehandlerRecycling.get());
  mpBehandlerZeile = std::make_unique<CEreignisBehandler1<CArchitektenMenueGebaeudeListe, IGebaeude *>>(
    this, &CArchitektenMenueGebaeudeListe::wennGebaeudeWurdeAusgewaelt);
  CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisListboxZeileGebaeudeWurdeAusgewaehlt(mpBehandlerZeile.get());
  mpBehandlerAktualisierung = std::make_unique<CEreignisBehandler0<CArchitektenMenueGebaeudeListe>>(
    this, &CArchitektenMenueGebaeudeListe::wennListenKnopfWurdeBetaetigt);
  CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisAktualisierung(mpBehandlerAktualisierung.get());
}

CArchitektenMenueGebaeudeListe::~CArchitektenMenueGebaeudeListe()
{
  CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisAktualisierung(mpBehandlerAktualisierung.get());
  mpBehandlerAktualisierung.reset();
  CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisListboxZeileGebaeudeWurdeAusgewaehlt(mpBehandlerZeile.get());
  mpBehandlerZeile.reset();
  if (existiertSimulation())
    getSimulation().abmeldenVonEreignisKompositumErstelltOderZerstoert(mpBehandlerGebaeude.get());
  mpBehandlerGebaeude.reset();
  CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(mpBehandlerRecycling.get());
  mpBehandlerRecycling.reset();
}

int CArchitektenMenueGebaeudeListe::auslastungInProzent(int auslastung, int kapazitaet)
{
  // In float, 5 / 0 would be infinite, and converting that to int is undefined.
  if (kapazitaet == 0)
    return 0;
  // 37 of 40 gives 92.5 and is cut to 92; 50 of 40 gives 125.
  return static_cast<int>(static_cast<float>(auslastung) / static_cast<float>(kapazitaet) * 100.0f);
}

void CArchitektenMenueGebaeudeListe::aktualisiereAnzeige(const IGebaeude * ohne)
{
  CGebaeudeUndUrlauberListenAnzeiger & liste = *mpListe;
  // Without this, each refresh would enter the same buildings once more.
  liste.loescheAlleEintraege();

  if (existiertSimulation())
    for (CGebaeude * gebaeude : getGebaeudeFabrikConst().getProduktListe())
    {
      const ISpieler * besitzer = gebaeude->getBesitzer();
      if (besitzer == nullptr || !besitzer->istLokalerSpieler())
        continue;
      // ohne can be a composite or a single building, so both are compared; when a composite goes,
      // its parts leave the list in the same pass.
      if (ohne != nullptr && (&gebaeude->getKompositum() == ohne || gebaeude == ohne))
        continue;
      // A building is entered only under the active column, with the value that column sorts by.
      // Reading back must therefore use the same column.
      if (liste.sortiereNachKategorie(0))
        liste.trageGebaeudeInDieGebaeudeNamenListeEin(gebaeude, CUText(gebaeude->getName()).getText());
      else if (liste.sortiereNachKategorie(1))
        liste.trageGebaeudeInDieGebaeudeTypListeEin(
          gebaeude, CUText(gebaeude->getGebaeudeTyp().getGebaeudeTypName()).getText());
      else if (liste.sortiereNachKategorie(2))
        liste.trageGebaeudeInDieGebaeudeAuslastungListeEin(
          gebaeude, auslastungInProzent(gebaeude->getAuslastung(), gebaeude->getKapazitaet()));
      else if (liste.sortiereNachKategorie(3))
        liste.trageGebaeudeInDieGebaeudeGewinnListeEin(gebaeude, gebaeude->getGebaeudeKonto().getSaldo());
    }

  // Settled once, so that the reset and each later step read the same entries. With no column on
  // it is -1, nothing has been entered, and the rows are all blanked.
  const int kategorie = liste.sortiereNachKategorie(0)   ? 0
                        : liste.sortiereNachKategorie(1) ? 1
                        : liste.sortiereNachKategorie(2) ? 2
                        : liste.sortiereNachKategorie(3) ? 3
                                                         : -1;
  switch (kategorie)
  {
  case 0: liste.resetNachGebaeudeNamenEintrag(); break;
  case 1: liste.resetNachGebaeudeTypEintrag(); break;
  case 2: liste.resetNachGebaeudeAuslastungEintrag(); break;
  case 3: liste.resetNachGebaeudeGewinnEintrag(); break;
  default: break;
  }
  liste.aktualisiereAnzahl();

  // Null marks the end of the entries for the row loop below.
  const auto naechster = [&]() -> IGebaeude * {
    switch (kategorie)
    {
    case 0: return liste.getNaechstenNachGebaeudeNamenEintrag();
    case 1: return liste.getNaechstenNachGebaeudeTypEintrag();
    case 2: return liste.getNaechstenNachGebaeudeAuslastungEintrag();
    case 3: return liste.getNaechstenNachGebaeudeGewinnEintrag();
    default: return nullptr;
    }
  };
  // With two buildings and six rows, rows 0 and 1 are filled and 2 to 5 are blanked, so no text of
  // an earlier, longer list stays behind.
  for (int zeile = 0; zeile < CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlZeilen; ++zeile)
  {
    IGebaeude * gebaeude = naechster();
    // An entry without an owner is passed over and does not use up a row.
    while (gebaeude != nullptr && !gebaeude->hatBesitzer())
      gebaeude = naechster();
    if (gebaeude == nullptr)
    {
      for (int spalte = 0; spalte < CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlSpalten; ++spalte)
        liste.setFeld(spalte, zeile, L"");
      continue;
    }
    liste.setFeldFarbe(zeile, 0xFFFFFFFFu);
    liste.setFeld(0, zeile, CUText(gebaeude->getName()).getText());
    liste.setFeld(1, zeile, CUText(gebaeude->getGebaeudeTyp().getGebaeudeKategorieName()).getText());
    liste.setFeld(2, zeile,
                  Int2WString(auslastungInProzent(gebaeude->getAuslastung(), gebaeude->getKapazitaet())));
    liste.setFeld(3, zeile, Int2WString(gebaeude->getGebaeudeKonto().getSaldo()));
  }
}

void CArchitektenMenueGebaeudeListe::wennGebaeudeWirdRecycled(IGebaeude & gebaeude)
{
  aktualisiereAnzeige(&gebaeude);
}

void CArchitektenMenueGebaeudeListe::wennGebaeudeWurdeAusgewaelt(IGebaeude * gebaeude)
{
  // Without a building or a game state the view stays where it is.
  if (gebaeude == nullptr || !existiertSpielZustand())
    return;
  // Taking the composite's coordinate centres on the whole building, whichever part the row stands
  // for.
  getSpielZustand().setZentralesFeld(gebaeude->getKompositum().getKoordinate());
}
