#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/players/ASpieler.h"

#include <iosfwd>
#include <list>

class CSpielerID;

// A placeholder in a seat nobody plays ("Geschlossen"), and the heir of a player who leaves a
// running game, so that the departed player's resort keeps an owner. The heir stands in the
// departed player's seat under his name, with his money and his balance figures, which no longer
// change: nobody plays there any more.
class NORVELT_API CDummySpieler : public ASpieler
{
public:
  static constexpr const char * mcGeschlossen = "Geschlossen"; // the name of a seat closed from the start

  CDummySpieler();
  // Reads its text after the kind word; the name comes from the text.
  explicit CDummySpieler(std::istream & ein);
  ~CDummySpieler() override;

  // "DummySpieler (" body " )" and a line feed.
  void speichern(std::ostream & aus) const override;
  void laden(std::istream & ein) override;
  bool istDummySpieler() const override { return true; }

  // A new placeholder that holds the departing player's buildings and staff.
  static CDummySpieler * newDummySpieler(ISpieler & gehender);
  // A placeholder with that identity (a closed seat of the host).
  static CDummySpieler * erstelleEinenMitID(const CSpielerID & id);
  static void loescheAlleDummySpieler();
  static const std::list<CDummySpieler *> & getAlleDummySpieler() { return alleDummySpieler(); }
  // The player is the heir of one who left the game (a placeholder that carries a player's name),
  // not a seat closed from the start.
  static bool hatVerlassen(const ISpieler & spieler);

  void uebernehmeGebaeudeVonSpieler(ISpieler & anderer);
  void uebernehmeAngestellteVonSpieler(ISpieler & anderer);

private:
  static std::list<CDummySpieler *> & alleDummySpieler();
};
