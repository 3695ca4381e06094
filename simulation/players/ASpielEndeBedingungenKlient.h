#pragma once

#include "foundation/CEreignis0.h"
#include "foundation/CEreignisVerbindung0.h"
#include "simulation/NorveltAPI.h"

class CSpielEndeBedingungen;

// Access to the end-of-game conditions of the running game for the victory views, the status bar
// and the result screen, and the event that tells them once per game day that the conditions may
// have changed. The conditions made last are the current ones.
class NORVELT_API ASpielEndeBedingungenKlient
{
public:
  ASpielEndeBedingungenKlient(const ASpielEndeBedingungenKlient &) = default;
  ASpielEndeBedingungenKlient & operator=(const ASpielEndeBedingungenKlient &) { return *this; }
  virtual ~ASpielEndeBedingungenKlient() = default;

  // Fires the change event. Connections that subscribe or unsubscribe while it fires take effect
  // when it has called every connection.
  static void aktualisiere();
  static void anmeldenAnSiegBedingungenAendernSichsEreignis(CEreignisVerbindung0 * verbindung);
  static void abmeldenVonSiegBedingungenAendernSichsEreignis(CEreignisVerbindung0 * verbindung);

protected:
  ASpielEndeBedingungenKlient() = default;

  // Only while existiertSpielEndeBedingungen holds.
  static CSpielEndeBedingungen & getSpielEndeBedingungen() { return *mspSpielEndeBedingungen; }
  static bool existiertSpielEndeBedingungen() { return mspSpielEndeBedingungen != nullptr; }

private:
  friend class CSpielEndeBedingungen;

  static void setSpielEndeBedingungen(CSpielEndeBedingungen * bedingungen) { mspSpielEndeBedingungen = bedingungen; }
  static CSpielEndeBedingungen * getSpielEndeBedingungenZeiger() { return mspSpielEndeBedingungen; }
  // Created on first use.
  static CEreignis0 & siegBedingungenAendernSichsEreignis();

  static CSpielEndeBedingungen * mspSpielEndeBedingungen;
  static bool msFeuert; // the change event is firing
};
