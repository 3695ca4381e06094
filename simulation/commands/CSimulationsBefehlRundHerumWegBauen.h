#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/paths/CRundHerumStrassenBauFlaeche.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>
#include <memory>

// An unpaid ring of road round an area, a building block of the airport placement, laid without a
// possibility check (fields off the map and fields that refuse the kind stay as they are). Rebuilt
// from text it runs only in the map editor: it names no player who could pay or be checked.
class NORVELT_API CSimulationsBefehlRundHerumWegBauen : public TSimulationsBefehl<CSimulationsBefehlRundHerumWegBauen>,
                                                        public KStrassen
{
public:
  CSimulationsBefehlRundHerumWegBauen() = default;
  explicit CSimulationsBefehlRundHerumWegBauen(const CKlassenName & name);
  // A copy of the ring.
  CSimulationsBefehlRundHerumWegBauen(CRundHerumStrassenBauFlaeche & ring, unsigned char strassenArt);
  CSimulationsBefehlRundHerumWegBauen(const CSimulationsBefehlRundHerumWegBauen & anderer);
  CSimulationsBefehlRundHerumWegBauen & operator=(const CSimulationsBefehlRundHerumWegBauen &) = delete;
  ~CSimulationsBefehlRundHerumWegBauen() override;

  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mBefehlsName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }

  static const CKlassenName mBefehlsName;
  static const CSimulationsBefehlRundHerumWegBauen mRegistriereDies;

private:
  // Kind byte, ring, each followed by a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::unique_ptr<CRundHerumStrassenBauFlaeche> mpRundHerumStrassenBauFlaeche;
  unsigned char mStrassenArt = 0;
};

// The construction shortcuts: they send, and are rebuilt, as the ring with their kind.
class NORVELT_API CSimulationsBefehlRundHerumStrasseBauen : public CSimulationsBefehlRundHerumWegBauen
{
public:
  explicit CSimulationsBefehlRundHerumStrasseBauen(CRundHerumStrassenBauFlaeche & ring)
    : CSimulationsBefehlRundHerumWegBauen(ring, mcSA_SpielerStrasse)
  {}
};

class NORVELT_API CSimulationsBefehlRundHerumKartenStrasseBauen : public CSimulationsBefehlRundHerumWegBauen
{
public:
  explicit CSimulationsBefehlRundHerumKartenStrasseBauen(CRundHerumStrassenBauFlaeche & ring)
    : CSimulationsBefehlRundHerumWegBauen(ring, mcSA_KartenStrasse)
  {}
};
