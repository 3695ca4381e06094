#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>
#include <memory>

// Removes the player roads and footpaths of an area (in the map editor the map roads too), with the
// pieces of the bordering fields that point into it; a building block of demolitions and spy jobs.
// Fields of a conflict area keep their roads unless forced. Rebuilt from text it runs only in the
// map editor: it names no player whose roads it may take.
class NORVELT_API CSimulationsBefehlWegAbreissen : public TSimulationsBefehl<CSimulationsBefehlWegAbreissen>,
                                                   public KStrassen
{
public:
  CSimulationsBefehlWegAbreissen() = default;
  explicit CSimulationsBefehlWegAbreissen(const CKlassenName & name);
  // A copy of the area.
  explicit CSimulationsBefehlWegAbreissen(CBauFlaeche & flaeche);
  CSimulationsBefehlWegAbreissen(const CSimulationsBefehlWegAbreissen & anderer);
  CSimulationsBefehlWegAbreissen & operator=(const CSimulationsBefehlWegAbreissen &) = delete;
  ~CSimulationsBefehlWegAbreissen() override;

  bool istAusfuehrbar() { return true; }
  void fuehreAus() override;
  // Removes the roads and appends the changes to the list, announcing nothing.
  void fuehreAusOhneMapVeraenderungenAusloesen();
  CMap::TVeraenderungsListe & getMapVeraenderungen() { return mMapVeraenderungen; }
  // Also on the fields of conflict areas, for this one run.
  void fuehreAusAuchImKonfliktGebiet();
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlWegAbreissen mRegistriereDies;

private:
  // The area and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  // Takes from the neighbour the one piece that points back at the field; records a change.
  void loescheStueckZumFeld(const CMapIterator & nachbar, unsigned int stueck, unsigned int erhalteneArt);

  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
  CMap::TVeraenderungsListe mMapVeraenderungen;
  bool mAuchImKonfliktGebiet = false;
};
