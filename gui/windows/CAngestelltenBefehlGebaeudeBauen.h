#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/controls/AAngestelltenBefehlMitRadioSchalter.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>

class CGebaeudeTyp;
class IGebaeude;

// The builder's button for one building type: it shows the type's icon and, when pressed, selects the
// game view's building tool with this type. Its tooltip names the type (parameter 1), the building
// price (2), the description (3) and what the local player still lacks or how many of the type he owns
// (4). The button greys itself out while the local player may not build the type or the scenario
// forbids the type's comfort class, and back in when the account changes or a required building is
// placed; a type the scenario forbids stays grey for good. In the editor (global flag "Editieren") it
// is never greyed at construction. Greying only guides the player: the building command the game view
// sends is checked again by the simulation when it executes.
class PAVRIN_API CAngestelltenBefehlGebaeudeBauen : public AAngestelltenBefehlMitRadioSchalter,
                                                    public APavrinManagerKlient,
                                                    public ASimulationsParameterKlient
{
public:
  CAngestelltenBefehlGebaeudeBauen(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                   const CGebaeudeTyp & typ, CRadioGruppe * gruppe);
  ~CAngestelltenBefehlGebaeudeBauen() override;

  void fuehreBefehlAus() override;

  const CGebaeudeTyp & getGebaeudeTyp() const { return *mpGebaeudeTyp; }

private:
  void wennNeuesGebaeude(const IGebaeude & gebaeude);
  void wennKontoVeraendert();
  void aktualisiereVoraussetzungsText();
  bool istImSzenarioBaubar(const CGebaeudeTyp & typ) const;
  // False without a local player: nothing can be built for nobody.
  bool darfBauen() const;

  const CGebaeudeTyp * mpGebaeudeTyp; // not owned
  std::unique_ptr<CEreignisBehandler1<CAngestelltenBefehlGebaeudeBauen, const IGebaeude &>> mpNeuesGebaeudeVerbindung;
  std::unique_ptr<CEreignisBehandler0<CAngestelltenBefehlGebaeudeBauen>> mpKontoVerbindung;
};
