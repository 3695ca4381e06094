#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/CWegeGraph.h"

#include <string>

// The network of the air routes the aircraft fly on.
class NORVELT_API CWegeGraphLuftwege : public CWegeGraph
{
public:
  // Registers as the graph of "LuftZugang".
  CWegeGraphLuftwege();
  ~CWegeGraphLuftwege() override = default;

  static const std::string & getZugangsArtText();

private:
  // Wait edges run on rail types beginning "FliegenWarten".
  const std::string & getWarteKantenAnfangsString() const override;
};
