#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <memory>
#include <optional>

class CBauarbeiter;
class CBauFlaeche;

// A builder clears an area: the first building found there (area order) is handed to him as a
// demolition order, later ones are not considered even when the first is refused; an area without
// building loses its player roads and footpaths at once, unpaid, without the builder walking.
class NORVELT_API CSimulationsBefehlBauarbeiterReisstFlaecheAb
  : public TSimulationsBefehl<CSimulationsBefehlBauarbeiterReisstFlaecheAb>
{
public:
  CSimulationsBefehlBauarbeiterReisstFlaecheAb();
  explicit CSimulationsBefehlBauarbeiterReisstFlaecheAb(const CKlassenName & name);
  // A copy of the area; acts for the builder's employer.
  CSimulationsBefehlBauarbeiterReisstFlaecheAb(CBauarbeiter & bauarbeiter, CBauFlaeche & flaeche);
  CSimulationsBefehlBauarbeiterReisstFlaecheAb(const CSimulationsBefehlBauarbeiterReisstFlaecheAb & anderer);
  CSimulationsBefehlBauarbeiterReisstFlaecheAb & operator=(const CSimulationsBefehlBauarbeiterReisstFlaecheAb &) = delete;
  ~CSimulationsBefehlBauarbeiterReisstFlaecheAb() override;

  // A builder with an employer, and something for him to clear: the first building's own check (its
  // reason given, ASimulationsBefehl::pruefe), or else a footpath or player road outside a conflict
  // area. Nothing there, or only the map's roads, is refused with its reason.
  bool istAusfuehrbar() const;
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBauarbeiterReisstFlaecheAb mRegistriereDies;

private:
  // The area, then the builder.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  // The first field of the area, in its order, on which a building stands.
  std::optional<CKoordinate> findeErstesGebaeude() const;

  CBauarbeiter * mpBauarbeiter = nullptr; // not owned
  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
};
