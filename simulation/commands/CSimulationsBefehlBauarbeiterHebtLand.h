#pragma once

#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/map/CBauFlaeche.h"

#include <iosfwd>
#include <memory>

class CBauarbeiter;

// Raises the land of an area by one height step, for a builder. The builder does not walk; his
// employer pays one flat price per order, whatever the size of the area, and only when the land
// really moved.
//
// The check prepares the corners that move on this very object, so the execution must follow on it:
// the local broker runs the object the sender checked. A command rebuilt from text carries no
// preparation (the corners a sender claims are not taken), so it checks and prepares afresh at
// execution, as every command does in a network game; a failing repeat changes and charges nothing.
class NORVELT_API CSimulationsBefehlBauarbeiterHebtLand
  : public TSimulationsBefehl<CSimulationsBefehlBauarbeiterHebtLand>,
    public ASimulationsParameterKlient,
    public KUntergrund
{
public:
  CSimulationsBefehlBauarbeiterHebtLand() = default;
  explicit CSimulationsBefehlBauarbeiterHebtLand(const CKlassenName & name);
  // A copy of the area, whose player becomes the builder's employer.
  CSimulationsBefehlBauarbeiterHebtLand(CBauarbeiter * bauarbeiter, const CBauFlaeche & flaeche);
  CSimulationsBefehlBauarbeiterHebtLand(const CSimulationsBefehlBauarbeiterHebtLand & anderer);
  CSimulationsBefehlBauarbeiterHebtLand & operator=(const CSimulationsBefehlBauarbeiterHebtLand &) = delete;
  ~CSimulationsBefehlBauarbeiterHebtLand() override;

  // Money first ("Nicht genug Geld", the area untouched), then the area ("Nicht hebbar"), which is left
  // prepared on success. A builder without employer is refused without a text.
  bool istAusfuehrbar();
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBauarbeiterHebtLand mRegistriereDies;

private:
  // The area, then the builder and a blank: the area's text ends with its player and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  void setzeSpielerDerFlaeche();

  CBauarbeiter * mpBauarbeiter = nullptr; // not owned
  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
};
