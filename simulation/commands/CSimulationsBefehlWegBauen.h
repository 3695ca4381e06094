#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>
#include <memory>

// An unpaid route of road or footpath, a building block that other parts of the simulation run
// directly (a spy's job restores a field's road with it). The route is laid only where a road of the
// kind may be built; otherwise nothing changes. Rebuilt from text it runs only in the map editor:
// it names no player who could pay or be checked.
class NORVELT_API CSimulationsBefehlWegBauen : public TSimulationsBefehl<CSimulationsBefehlWegBauen>, public KStrassen
{
public:
  CSimulationsBefehlWegBauen() = default;
  explicit CSimulationsBefehlWegBauen(const CKlassenName & name);
  // A copy of the route.
  CSimulationsBefehlWegBauen(CStrassenBauFlaeche & route, unsigned char strassenArt);
  // A route of one field on the simulation's map.
  CSimulationsBefehlWegBauen(const CKoordinate & feld, unsigned char strassenArt);
  CSimulationsBefehlWegBauen(const CSimulationsBefehlWegBauen & anderer);
  CSimulationsBefehlWegBauen & operator=(const CSimulationsBefehlWegBauen &) = delete;
  ~CSimulationsBefehlWegBauen() override;

  void fuehreAus() override;
  // Lays the route without announcing it; the caller reads the changes.
  void fuehreAusOhneMapVeraenderungenAusloesen();
  // The changes the route recorded (empty without a route).
  const CMap::TVeraenderungsListe & getMapVeraenderungen() const;
  const std::string & getBefehlsName() const override { return mBefehlsName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }

  static const CKlassenName mBefehlsName;
  static const CSimulationsBefehlWegBauen mRegistriereDies;

private:
  // Route, kind byte, each followed by a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  unsigned char mStrassenArt = 0;
  std::unique_ptr<CStrassenBauFlaeche> mpStrassenBauFlaeche;
};

// The construction shortcuts: they send, and are rebuilt, as the unpaid route with their kind.
class NORVELT_API CSimulationsBefehlFusswegBauen : public CSimulationsBefehlWegBauen
{
public:
  explicit CSimulationsBefehlFusswegBauen(CStrassenBauFlaeche & route) : CSimulationsBefehlWegBauen(route, mcSA_Fussweg)
  {}
};

class NORVELT_API CSimulationsBefehlStrasseBauen : public CSimulationsBefehlWegBauen
{
public:
  explicit CSimulationsBefehlStrasseBauen(CStrassenBauFlaeche & route)
    : CSimulationsBefehlWegBauen(route, mcSA_SpielerStrasse)
  {}
};

class NORVELT_API CSimulationsBefehlKartenStrasseBauen : public CSimulationsBefehlWegBauen
{
public:
  explicit CSimulationsBefehlKartenStrasseBauen(CStrassenBauFlaeche & route)
    : CSimulationsBefehlWegBauen(route, mcSA_KartenStrasse)
  {}
};
