/*
 * Writes the local player's balance as money text and colours it by its sign. The account event
 * calls aktualisiere directly, and the constructor calls it once so that the balance shows before
 * the first change.
 */
#include "app/CStatusLeisteGeldAnzeiger.h"

#include "foundation/CHelfer.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"

CStatusLeisteGeldAnzeiger::CStatusLeisteGeldAnzeiger(const CRechteck & rechteck) : AStatusLeisteAnzeiger(rechteck)
{
  erstelleTextAnzeigeObjekt(&mpTextFeld, "SLUA_UrlauberAnzahl", L"", 0, 0xFFFFFFFFu, 1);
  mpKontoBehandler = std::make_unique<CEreignisBehandler0<CStatusLeisteGeldAnzeiger>>(
    this, &CStatusLeisteGeldAnzeiger::aktualisiere);
  CLokalerSpieler::anmeldenAnEreignisKontoVeraenderung(mpKontoBehandler.get());
  aktualisiere();
}

CStatusLeisteGeldAnzeiger::~CStatusLeisteGeldAnzeiger()
{
  CLokalerSpieler::abmeldenVonEreignisKontoVeraenderung(mpKontoBehandler.get());
}

void CStatusLeisteGeldAnzeiger::aktualisiere()
{
  // Without a local player the previous text and colour stay.
  if (!existiertLokalerSpieler())
    return;
  const int saldo = getLokalerSpieler().getKonto().getSaldo();
  mpTextFeld->setText(Int2Geld(saldo));
  // A balance of 0 is still white; -1 is the first red one.
  mpTextFeld->setTextFarbe(saldo >= 0 ? 0xFFFFFFFFu : 0xFFFF0000u);
  setSollGezeigtWerden(true);
}
