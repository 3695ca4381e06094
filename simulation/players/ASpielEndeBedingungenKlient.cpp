/*
 * Keeps the current end-of-game conditions and their change event. While aktualisiere fires,
 * msFeuert routes subscribing and unsubscribing to the event's delayed variants.
 */
#include "simulation/players/ASpielEndeBedingungenKlient.h"

CSpielEndeBedingungen * ASpielEndeBedingungenKlient::mspSpielEndeBedingungen = nullptr;
bool ASpielEndeBedingungenKlient::msFeuert = false;

CEreignis0 & ASpielEndeBedingungenKlient::siegBedingungenAendernSichsEreignis()
{
  static CEreignis0 ereignis;
  return ereignis;
}

void ASpielEndeBedingungenKlient::aktualisiere()
{
  // Restoring the former value instead of false keeps the delay in force when a handler calls
  // aktualisiere again and the outer firing still has connections to call.
  const bool warSchon = msFeuert;
  msFeuert = true;
  siegBedingungenAendernSichsEreignis().feuern();
  msFeuert = warSchon;
}

void ASpielEndeBedingungenKlient::anmeldenAnSiegBedingungenAendernSichsEreignis(CEreignisVerbindung0 * verbindung)
{
  if (msFeuert)
    siegBedingungenAendernSichsEreignis().anmeldenVerspaetet(verbindung);
  else
    siegBedingungenAendernSichsEreignis().anmelden(verbindung);
}

void ASpielEndeBedingungenKlient::abmeldenVonSiegBedingungenAendernSichsEreignis(CEreignisVerbindung0 * verbindung)
{
  if (msFeuert)
    siegBedingungenAendernSichsEreignis().abmeldenVerspaetet(verbindung);
  else
    siegBedingungenAendernSichsEreignis().abmelden(verbindung);
}
