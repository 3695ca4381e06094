#pragma once

#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/map/CBauFlaeche.h"

#include <iosfwd>
#include <memory>

class CBauarbeiter;

// Changes the ground of an area (earth, beach, grass, sea, upper beach, rock), for a builder.
// The builder does not walk: the change is there when the command runs. His employer pays per field
// that changes kind (fields that have it already only change their look, for nothing); the check of
// money runs again at execution on every machine, and the command must act for that employer. The
// area's player, which keeps the change inside the employer's catchment area, is always the
// employer, never what a text said.
class NORVELT_API CSimulationsBefehlBauarbeiterAendertUntergrund
  : public TSimulationsBefehl<CSimulationsBefehlBauarbeiterAendertUntergrund>,
    public KUntergrund
{
public:
  CSimulationsBefehlBauarbeiterAendertUntergrund() = default;
  explicit CSimulationsBefehlBauarbeiterAendertUntergrund(const CKlassenName & name);
  // A copy of the area, whose player becomes the builder's employer.
  CSimulationsBefehlBauarbeiterAendertUntergrund(CBauFlaeche & flaeche, unsigned char untergrund,
                                                 CBauarbeiter * bauarbeiter);
  CSimulationsBefehlBauarbeiterAendertUntergrund(const CSimulationsBefehlBauarbeiterAendertUntergrund & anderer);
  CSimulationsBefehlBauarbeiterAendertUntergrund &
  operator=(const CSimulationsBefehlBauarbeiterAendertUntergrund &) = delete;
  ~CSimulationsBefehlBauarbeiterAendertUntergrund() override;

  // "Nicht genug Geld" when the employer cannot pay the price; a builder without employer is refused
  // without a text.
  bool istAusfuehrbar();
  void fuehreAus() override;
  // The price of the fields that change, before the change.
  int getPreis() const;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBauarbeiterAendertUntergrund mRegistriereDies;

private:
  // Area, kind byte, builder, each followed by a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  int getPreisProFeld(unsigned char untergrund) const;
  void setzeSpielerDerFlaeche();

  CBauarbeiter * mpBauarbeiter = nullptr; // not owned
  unsigned char mUntergrund = 0;
  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
};
