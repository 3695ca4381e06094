#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/CWegeGraph.h"

#include <string>

// The network of the footpaths the guests walk on.
class NORVELT_API CWegeGraphFusswegeUrlauber : public CWegeGraph
{
public:
  // Registers as the graph of "UrlauberZugang".
  CWegeGraphFusswegeUrlauber();
  ~CWegeGraphFusswegeUrlauber() override = default;

  static const std::string & getZugangsArtText();
};
