#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TBauarbeiterFlaechenBefehl.h"

// Lowers the land of an area by one height step, for a builder. The builder does not walk; his
// employer pays one flat price per order, whatever the size of the area, and only when the land
// really moved.
class NORVELT_API CSimulationsBefehlBauarbeiterSenktLand
  : public TBauarbeiterLandBefehl<CSimulationsBefehlBauarbeiterSenktLand>
{
public:
  CSimulationsBefehlBauarbeiterSenktLand() = default;
  explicit CSimulationsBefehlBauarbeiterSenktLand(const CKlassenName & name) : TBauarbeiterLandBefehl(name) {}
  CSimulationsBefehlBauarbeiterSenktLand(CBauarbeiter * bauarbeiter, const CBauFlaeche & flaeche)
    : TBauarbeiterLandBefehl(bauarbeiter, flaeche)
  {}
  CSimulationsBefehlBauarbeiterSenktLand(const CSimulationsBefehlBauarbeiterSenktLand & anderer) = default;
  ~CSimulationsBefehlBauarbeiterSenktLand() override = default;

  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static int getPreis() { return mcPreisLandSenken; }
  static bool istMoeglich(CBauFlaeche & flaeche) { return flaeche.istSenkbar(); }
  static bool bewege(CBauFlaeche & flaeche) { return flaeche.senken(); }
  static constexpr const char * mcNichtMoeglich = "Nicht senkbar";
  static constexpr const char * mcNichtMehrMoeglich = "das Land ist nicht mehr senkbar oder das Geld fehlt";

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBauarbeiterSenktLand mRegistriereDies;
};
