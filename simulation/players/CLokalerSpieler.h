#pragma once

#include "foundation/CEreignis0.h"
#include "simulation/NorveltAPI.h"
#include "simulation/players/ASpieler.h"

#include <iosfwd>
#include <memory>

// The human player at this machine; at most one (ALokalerSpielerKlient gives everyone access).
// Every change of its own account is passed on by one static event, so that screens and
// statistics can follow the local player's money without holding the player.
//
// Leaving while a game runs hands its buildings and staff to a new placeholder first, so that
// they never stand without owner.
class NORVELT_API CLokalerSpieler : public ASpieler
{
public:
  // The stored player name; replaces the local player there is.
  CLokalerSpieler();
  // Reads its text after the kind word; the name comes from the text.
  explicit CLokalerSpieler(std::istream & ein);
  ~CLokalerSpieler() override;

  // "LokalerSpieler (" body " )" and a line feed.
  void speichern(std::ostream & aus) const override;
  void laden(std::istream & ein) override;
  bool istLokalerSpieler() const override { return true; }

  static void anmeldenAnEreignisKontoVeraenderung(CEreignisVerbindung0 * verbindung);
  static void abmeldenVonEreignisKontoVeraenderung(CEreignisVerbindung0 * verbindung);

  // The reading shared with the placeholder: "(", the body, ")".
  static void ladeKoerper(ASpieler & spieler, std::istream & ein);

private:
  void werdeLokalerSpieler();
  void wennKontoVeraenderung();
  static CEreignis0 & kontoVeraenderungLokalerSpieler();

  std::unique_ptr<CEreignisVerbindung0> mpBehandlerKontoVeraenderung;
};
