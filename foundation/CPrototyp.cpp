/*
 * Constructs prototypes around their type id, with a placeholder for those made without one.
 */
#include "foundation/CPrototyp.h"

const std::string & CPrototyp::getNichtDefiniertTypID()
{
  static const std::string text = "PrototypTypIDNichtDefiniert";
  return text;
}

CPrototyp::CPrototyp() : mPrototypTypID(getNichtDefiniertTypID()) {}

CPrototyp::CPrototyp(const std::string & typID) : mPrototypTypID(typID) {}

CPrototyp::CPrototyp(const CPrototyp & anderer) : AIdentifizierbar(), mPrototypTypID(anderer.mPrototypTypID) {}

// Picks the base's operator below, which consumes nothing, so the type id starts out empty.
CPrototyp::CPrototyp(std::istream & ein) { ein >> *this; }

std::ostream & operator<<(std::ostream & aus, const CPrototyp &) { return aus; }
std::istream & operator>>(std::istream & ein, CPrototyp &) { return ein; }
