#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <memory>

class CGebaeudeTyp;
class IGebaeude;
class ISpieler;

// Placing a finished building for a player, without construction and without cost. The scenario
// loader runs it directly with msBeimLadenEineSzenarios set (the building's access nodes are made on
// its connection fields), the player base for its own placements, the map editor through the broker.
// Outside the editor it is neither sent nor, rebuilt from text, carried out.
//
// Every building a player places is announced through the class-wide new-building event once it
// stands on its fields, the information offices' add-ons listen to it to fill their catchment lists;
// a new information office may then start a conflict with another player's.
class NORVELT_API CSimulationsBefehlSpielerPlatziertGebaeudeTyp
  : public TSimulationsBefehl<CSimulationsBefehlSpielerPlatziertGebaeudeTyp>
{
public:
  using TVerbindungNeuesGebaeude = CEreignisVerbindung1<const IGebaeude &>;

  CSimulationsBefehlSpielerPlatziertGebaeudeTyp() = default;
  explicit CSimulationsBefehlSpielerPlatziertGebaeudeTyp(const CKlassenName & name);
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp(ISpieler & spieler, const CGebaeudeTyp & typ, const CKoordinate & feld);
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp(const CSimulationsBefehlSpielerPlatziertGebaeudeTyp & anderer);
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp &
  operator=(const CSimulationsBefehlSpielerPlatziertGebaeudeTyp & anderer);
  ~CSimulationsBefehlSpielerPlatziertGebaeudeTyp() override;

  // Outside the map editor the command is refused (logged) instead of handed to the broker.
  void schickeAb() override;
  // Without player, type or field, off the map, or from text outside the editor: a line in the log,
  // nothing placed.
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }

  ISpieler * getSpieler() const { return mpSpieler; }
  const CKoordinate * getKoordinate() const { return mpKoordinate.get(); }
  const CGebaeudeTyp * getGebaeudeTyp() const { return mpGebaeudeTyp; }

  static void anmeldenAnEreignisNeuesGebaeude(TVerbindungNeuesGebaeude * verbindung);
  static void abmeldenVonEreignisNeuesGebaeude(TVerbindungNeuesGebaeude * verbindung);
  // Announces a building a player has just placed, with its composite.
  static void ausloesenEreignisNeuesGebaeude(const IGebaeude & gebaeude);

  // True only while the scenario loader places the buildings of a scenario map.
  static bool msBeimLadenEineSzenarios;

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSpielerPlatziertGebaeudeTyp mRegistriereDies;

private:
  // The player (or "#0") and a blank, the type's name as a quoted text and a blank, the coordinate
  // and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  static CEreignis1<const IGebaeude &> & msEreignisNeuesGebaeude();

  ISpieler * mpSpieler = nullptr; // not owned
  std::unique_ptr<CKoordinate> mpKoordinate;
  const CGebaeudeTyp * mpGebaeudeTyp = nullptr; // not owned
};
