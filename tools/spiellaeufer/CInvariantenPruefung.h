#pragma once

#include "foundation/CKoordinate.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CSimulation;
class ISpieler;

// What the runner checks once a game day when asked to (--invarianten): what must hold in every
// game, whatever the players build.
// - No guest stays in one state or on one field for longer than his stay plus a margin: a guest
//   who stands for good is a guest who never pays again and never frees his bed.
// - Every booked bed of a hotel belongs to a guest on the island who holds that hotel.
// - Each player's money is what he had when the checks began plus what his books say he earned
//   since, less what they say he spent.
// - No site of a player waits longer than a day without progress while no builder of his says why:
//   one of his builders who holds the site and finds no way to it says so; a site nobody holds
//   beside a builder of that player who waits for orders, or a builder who holds it and neither
//   builds nor names a reason, is a breach.
// Each breach is reported once (a guest, a hotel or a player once) as a
// line "Verstoss: ..." naming the guest, his state and his field, or the hotel, or the player.
class CInvariantenPruefung
{
public:
  // Two game days: the longest walk across a large map and a bus ride take well under one.
  static constexpr std::uint32_t mcSpielraumInTagen = 2;

  // Notes where each player's account and books stand, as the base of the money check.
  void beginne();
  // After the game was saved and loaded again its players are new objects, in the same order: the
  // bases noted for the old ones go over to them.
  void uebernehmeSpieler();
  // Checks the game as it stands and prints each new breach to standard output.
  void pruefe(const CSimulation & simulation);
  std::size_t getAnzahlVerstoesse() const { return mAnzahlVerstoesse; }
  // The state's class name, for the lines; "?" for one this check does not know.
  static std::string getZustandsName(const void * zustand);

private:
  struct SBeobachtung
  {
    const void * zustand = nullptr;
    std::uint32_t zustandSeit = 0;
    CKoordinate feld;
    bool hatFeld = false;
    std::uint32_t feldSeit = 0;
  };
  struct SKonto
  {
    const ISpieler * spieler = nullptr;
    long long saldo = 0;
    long long bilanz = 0;
  };

  struct SBaustelle
  {
    int fortschritt = -1;
    std::uint32_t seit = 0;
  };

  void melde(const std::string & text);
  void pruefeBaustellen(const CSimulation & simulation, std::uint32_t jetzt);

  std::map<std::string, SBeobachtung> mUrlauber; // by the guest's identity text
  std::map<std::string, SBaustelle> mBaustellen; // by the site's identity text
  std::set<std::string> mGemeldet;               // "<kind> <guest, hotel or player>"
  std::vector<SKonto> mKonten;
  std::size_t mAnzahlVerstoesse = 0;
};
