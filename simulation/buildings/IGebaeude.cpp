/*
 * Writes references to buildings as identifiers and turns them back into pointers through
 * CSpielstandVerweise. Both readers share leseGebaeudeVerweis(); operator>> merely fixes the
 * choice for a missing target.
 */
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSpielstandVerweise.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeID.h"

#include <istream>
#include <ostream>

namespace
{
const std::string ckProduktTypID = "Gebaeude";
} // namespace

IGebaeude::IGebaeude() : CProdukt(ckProduktTypID) {}

std::ostream & operator<<(std::ostream & aus, const IGebaeude * gebaeude)
{
  // Tested first because the line below calls a method on the pointer; "#0" is the text the reader
  // takes for none.
  if (gebaeude == nullptr)
    return aus << " #0 ";
  return aus << gebaeude->getGebaeudeID();
}

std::istream & leseGebaeudeVerweis(std::istream & ein, const IGebaeude *& gebaeude, EVerweisOhneZiel ohneZiel)
{
  return CSpielstandVerweise::lese(ein, CSpielstandVerweise::EArt::Gebaeude, gebaeude, ohneZiel);
}

std::istream & operator>>(std::istream & ein, const IGebaeude *& gebaeude)
{
  return leseGebaeudeVerweis(ein, gebaeude, EVerweisOhneZiel::LeerLassen);
}
