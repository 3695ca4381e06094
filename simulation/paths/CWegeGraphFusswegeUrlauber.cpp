/*
 * Passes the base graph one text, kept in a function static so the returned reference stays valid.
 */
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"

CWegeGraphFusswegeUrlauber::CWegeGraphFusswegeUrlauber() : CWegeGraph(getZugangsArtText()) {}

const std::string & CWegeGraphFusswegeUrlauber::getZugangsArtText()
{
  static const std::string zugangsArt = "UrlauberZugang";
  return zugangsArt;
}
