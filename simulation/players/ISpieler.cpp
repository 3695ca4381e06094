/*
 * Writes player pointers as identity text and resolves such text back to a player, with both ways
 * of reading sharing one lookup.
 */
#include "simulation/players/ISpieler.h"
#include "simulation/core/CSpielstandVerweise.h"

#include "simulation/players/ASpieler.h"
#include "simulation/players/CSpielerID.h"

#include <istream>
#include <ostream>

std::ostream & operator<<(std::ostream & aus, const ISpieler * const & spieler)
{
  // Tested first because a null pointer has no identity to ask for.
  if (spieler == nullptr)
    return aus << "#0";
  return aus << spieler->getObjektID();
}

std::istream & leseSpielerVerweis(std::istream & ein, const ISpieler *& spieler, EVerweisOhneZiel ohneZiel)
{
  return CSpielstandVerweise::lese(ein, CSpielstandVerweise::EArt::Spieler, spieler, ohneZiel);
}

std::istream & operator>>(std::istream & ein, const ISpieler *& spieler)
{
  return leseSpielerVerweis(ein, spieler, EVerweisOhneZiel::LeerLassen);
}

// Two distinct objects with matching texts are equal; compare addresses to tell them apart.
bool operator==(const ISpieler & a, const ISpieler & b) { return a.getObjektID().getText() == b.getObjektID().getText(); }
