#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/CWegeGraph.h"

#include <string>

// The network of the footpaths the staff walk on.
class NORVELT_API CWegeGraphFusswegeAngestellte : public CWegeGraph
{
public:
  // Registers as the graph of "AngestelltenZugang".
  CWegeGraphFusswegeAngestellte();
  ~CWegeGraphFusswegeAngestellte() override = default;

  static const std::string & getZugangsArtText();
};
