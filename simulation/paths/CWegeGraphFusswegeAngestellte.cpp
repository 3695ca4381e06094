/*
 * Gives the base graph its access kind, as a static string because only a reference is kept.
 */
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"

CWegeGraphFusswegeAngestellte::CWegeGraphFusswegeAngestellte() : CWegeGraph(getZugangsArtText()) {}

const std::string & CWegeGraphFusswegeAngestellte::getZugangsArtText()
{
  static const std::string zugangsArt = "AngestelltenZugang";
  return zugangsArt;
}
