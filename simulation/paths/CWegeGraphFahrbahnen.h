#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/CWegeGraph.h"

#include <string>

// The network of the roads that cars and package buses drive on.
class NORVELT_API CWegeGraphFahrbahnen : public CWegeGraph
{
public:
  // Registers as the graph of "KfzZugang".
  CWegeGraphFahrbahnen();
  ~CWegeGraphFahrbahnen() override = default;

  static const std::string & getZugangsArtText();

private:
  // Wait edges run on rail types beginning "KFZWarten".
  const std::string & getWarteKantenAnfangsString() const override;
  // Every node it makes is a road node: mobiles there show their car look and wait for free edges.
  void markiereKnotenAlsKFZKnoten(CWegeKnoten & knoten) override;
};
