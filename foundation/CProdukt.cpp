/*
 * Supplies the placeholder type id that a default-constructed product points to.
 */
#include "foundation/CProdukt.h"

const std::string & CProdukt::getNichtDefiniertTypID()
{
  static const std::string text = "ProduktTypIDNichtDefiniert";
  return text;
}

CProdukt::CProdukt() : mpProduktTypID(&getNichtDefiniertTypID()) {}
