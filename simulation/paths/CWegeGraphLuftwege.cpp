/*
 * Passes the base graph its access text and overrides the beginning of its wait edges; function
 * statics keep both returned references valid.
 */
#include "simulation/paths/CWegeGraphLuftwege.h"

CWegeGraphLuftwege::CWegeGraphLuftwege() : CWegeGraph(getZugangsArtText()) {}

const std::string & CWegeGraphLuftwege::getZugangsArtText()
{
  static const std::string zugangsArt = "LuftZugang";
  return zugangsArt;
}

const std::string & CWegeGraphLuftwege::getWarteKantenAnfangsString() const
{
  static const std::string anfang = "FliegenWarten";
  return anfang;
}
