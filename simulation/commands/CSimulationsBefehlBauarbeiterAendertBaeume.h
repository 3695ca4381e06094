#pragma once

#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/map/CBauFlaeche.h"

#include <iosfwd>
#include <memory>

class CBauarbeiter;

// Plants trees, palms or bushes on an area, or clears its vegetation (kind 0), for a builder.
// The builder does not walk: the change is there when the command runs. His employer pays per field
// that changes kind (fields that have it already only change their look, for nothing); the check of
// money runs again at execution on every machine, and the command must act for that employer. The
// area's player, which keeps the change inside the employer's catchment area, is always the
// employer, never what a text said.
class NORVELT_API CSimulationsBefehlBauarbeiterAendertBaeume
  : public TSimulationsBefehl<CSimulationsBefehlBauarbeiterAendertBaeume>,
    public KUntergrund
{
public:
  CSimulationsBefehlBauarbeiterAendertBaeume() = default;
  explicit CSimulationsBefehlBauarbeiterAendertBaeume(const CKlassenName & name);
  // A copy of the area, whose player becomes the builder's employer.
  CSimulationsBefehlBauarbeiterAendertBaeume(CBauFlaeche & flaeche, unsigned char baumArt, CBauarbeiter * bauarbeiter);
  CSimulationsBefehlBauarbeiterAendertBaeume(const CSimulationsBefehlBauarbeiterAendertBaeume & anderer);
  CSimulationsBefehlBauarbeiterAendertBaeume & operator=(const CSimulationsBefehlBauarbeiterAendertBaeume &) = delete;
  ~CSimulationsBefehlBauarbeiterAendertBaeume() override;

  // "Nicht genug Geld" when the employer cannot pay the price; a builder without employer is refused
  // without a text.
  bool istAusfuehrbar();
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBauarbeiterAendertBaeume mRegistriereDies;

private:
  // Area, kind byte, builder, each followed by a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  int getPreisProFeld(unsigned char baumArt) const;
  int getPreis() const;
  void setzeSpielerDerFlaeche();

  CBauarbeiter * mpBauarbeiter = nullptr; // not owned
  unsigned char mBaumArt = 0;
  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
};
