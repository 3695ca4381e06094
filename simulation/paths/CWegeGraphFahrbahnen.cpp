/*
 * Sets the road network apart from the base graph by access kind, wait-rail prefix and node
 * marking.
 */
#include "simulation/paths/CWegeGraphFahrbahnen.h"

#include "simulation/paths/CWegeKnoten.h"

CWegeGraphFahrbahnen::CWegeGraphFahrbahnen() : CWegeGraph(getZugangsArtText()) {}

const std::string & CWegeGraphFahrbahnen::getZugangsArtText()
{
  // Static because the base graph stores only a reference to this string.
  static const std::string zugangsArt = "KfzZugang";
  return zugangsArt;
}

const std::string & CWegeGraphFahrbahnen::getWarteKantenAnfangsString() const
{
  static const std::string anfang = "KFZWarten";
  return anfang;
}

void CWegeGraphFahrbahnen::markiereKnotenAlsKFZKnoten(CWegeKnoten & knoten) { knoten.setIstKFZKnoten(); }
