#pragma once

// The save form the vehicle factories share: a tag, "{", one product a line, "}". The types are not
// saved; they come from the factory files.

#include "foundation/CLog.h"

#include <istream>
#include <list>
#include <ostream>
#include <string>

template <class TProdukt>
std::ostream & schreibeMobilFabrikProdukte(std::ostream & aus, const char * marke, const std::list<TProdukt *> & produkte)
{
  aus << marke << " {" << std::endl;
  for (const TProdukt * produkt : produkte)
    aus << *produkt << std::endl;
  return aus << "}" << std::endl;
}

// Deletes the factory's products (each announced), then reads products with their stream
// constructor up to "}". Stops at the end of the input or at the first product that does not read,
// which is deleted again; the stream is then failed.
template <class TFabrik>
std::istream & leseMobilFabrikProdukte(std::istream & ein, TFabrik & fabrik)
{
  using TProdukt = std::remove_pointer_t<typename TFabrik::TProduktListe::value_type>;
  std::string marke;
  ein >> marke;
  fabrik.loescheAlleProdukte();
  char zeichen = 0;
  if (!(ein >> zeichen))
    return ein;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return ein;
    ein.putback(zeichen);
    auto * produkt = new TProdukt(ein);
    if (!ein)
    {
      CLog::fehler(std::string(fabrik.getFabrikName()) + ": ein gespeichertes Mobil ist unlesbar; das Lesen endet");
      delete produkt;
      return ein;
    }
    fabrik.fuegeProduktHinzu(produkt);
  }
  ein.setstate(std::ios::failbit);
  return ein;
}
