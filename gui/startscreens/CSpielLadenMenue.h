#pragma once

#include "gui/startscreens/AHauptMenueScreens.h"
#include "simulation/core/ASimulationsParameterKlient.h"

class CHintergrundGrafikDekorierer;
class CSpielLadenAnzeiger;
class CTextFeld;
class IGrafikObjekt;

// The load-game screen: a window with its title and the page that lists the save games.
class PAVRIN_API CSpielLadenMenue : public AHauptMenueScreens, public ASimulationsParameterKlient
{
public:
  explicit CSpielLadenMenue(const CViewRechteck & rechteck);
  ~CSpielLadenMenue() override;

  CSpielLadenAnzeiger * getSpielLadenAnzeiger() const { return mpSpielLadenAnzeiger; }

private:
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // a child view
  IGrafikObjekt * mpHintergrundGrafik = nullptr;          // owned
  CTextFeld * mpUeberschrift = nullptr;
  CSpielLadenAnzeiger * mpSpielLadenAnzeiger = nullptr; // a child view
};
