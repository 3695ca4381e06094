#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/paths/CBewegteMobileListe.h"
#include "simulation/paths/IWegeGraph.h"

#include <map>
#include <utility>
#include <vector>

// The moving objects lifted off the path graphs while a build area changes its fields: lifted
// before the change, set down again afterwards, where the graphs find room for them or else into
// safety. Owns its containers, never the mobiles.
//
// The graphs are walked in a fixed order (staff, guests, roads, air), never by address, so that
// every peer of a game sets the mobiles down in the same order and stays in step.
class NORVELT_API CHochgenommeneMobile : public AWegeSystemKlient
{
public:
  using TStehendeProFeld = std::map<CKoordinate, IWegeGraph::TStehendeMobile>;
  using TBewegteProFeld = std::map<CKoordinate, CBewegteMobileListe>;

  // Fetches the four graphs of the path system.
  CHochgenommeneMobile();
  CHochgenommeneMobile(const CHochgenommeneMobile &) = delete;
  CHochgenommeneMobile & operator=(const CHochgenommeneMobile &) = delete;
  ~CHochgenommeneMobile() override;

  // Lifts the standing, then the travelling mobiles of the field off every graph.
  void nimmMobileHoch(const CKoordinate & feld);
  // Hands everything lifted back to the graphs, fields in coordinate order, and forgets it: a
  // later lift starts empty and never sets down a mobile twice.
  void setzeMobileAb();

  std::size_t getAnzahlHochgenommen() const;

private:
  std::vector<std::pair<IWegeGraph *, TStehendeProFeld>> mStehendeMobile;
  std::vector<std::pair<IWegeGraph *, TBewegteProFeld>> mBewegteMobile;
};
