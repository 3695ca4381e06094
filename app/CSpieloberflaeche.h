#pragma once

#include "gui/framework/views/AHauptView.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/KZoom.h"

#include <cstdint>

class CSpielAnsicht;
class CToolTip;

// The root view of a running game: the 3D game view over the whole screen, scrolled by the screen
// edges and the scroll keys, zoomed by the zoom keys, with the escape key opening and closing the
// game's menus. A game starts with the victory menu open. The tooltip window lies over the game view;
// the status bar, the minimap, the office with its menus and the result display come with later parts
// of the program.
class CSpieloberflaeche : public AHauptView,
                          public KZoom,
                          public ALokalerSpielerKlient,
                          public ASimulationsKlientExtern,
                          public ASpielZustandKlient,
                          public ASimulationsParameterKlient
{
public:
  CSpieloberflaeche();
  ~CSpieloberflaeche() override = default;

  CSpielAnsicht * getSpielAnsicht() const { return mpSpielAnsicht; }
  CToolTip * getToolTip() const { return mpToolTip; }

private:
  void verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus) override;
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override;
  void verschiebeSpielAnsicht(int dx, int dy);
  void wennEscGedrueckt();

  CSpielAnsicht * mpSpielAnsicht = nullptr; // in the view tree
  CToolTip * mpToolTip = nullptr;           // in the view tree
  std::uint32_t mLetzterScrollSchritt = 0;
};
