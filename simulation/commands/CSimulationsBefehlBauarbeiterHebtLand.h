#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TBauarbeiterFlaechenBefehl.h"

// Raises the land of an area by one height step, for a builder. The builder does not walk; his
// employer pays one flat price per order, whatever the size of the area, and only when the land
// really moved.
class NORVELT_API CSimulationsBefehlBauarbeiterHebtLand
  : public TBauarbeiterLandBefehl<CSimulationsBefehlBauarbeiterHebtLand>
{
public:
  CSimulationsBefehlBauarbeiterHebtLand() = default;
  explicit CSimulationsBefehlBauarbeiterHebtLand(const CKlassenName & name) : TBauarbeiterLandBefehl(name) {}
  CSimulationsBefehlBauarbeiterHebtLand(CBauarbeiter * bauarbeiter, const CBauFlaeche & flaeche)
    : TBauarbeiterLandBefehl(bauarbeiter, flaeche)
  {}
  CSimulationsBefehlBauarbeiterHebtLand(const CSimulationsBefehlBauarbeiterHebtLand & anderer) = default;
  ~CSimulationsBefehlBauarbeiterHebtLand() override = default;

  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static int getPreis() { return mcPreisLandHeben; }
  static bool istMoeglich(CBauFlaeche & flaeche) { return flaeche.istHebbar(); }
  static bool bewege(CBauFlaeche & flaeche) { return flaeche.heben(); }
  static constexpr const char * mcNichtMoeglich = "Nicht hebbar";
  static constexpr const char * mcNichtMehrMoeglich = "das Land ist nicht mehr hebbar oder das Geld fehlt";

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBauarbeiterHebtLand mRegistriereDies;
};
