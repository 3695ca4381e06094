#pragma once

#include "gui/startscreens/AHauptMenueScreens.h"

#include <memory>
#include <vector>

class CFreisesSpielSzenarioAnzeiger;
class CHintergrundGrafikDekorierer;
class CKampagne;
class CSzenarioBeschreibung;
class CTextFeld;
class IGrafikObjekt;

// The chooser of a free game, over the campaign file of the free games. The chapter browser with its
// chapter page is not part of the program yet: until then this chooser shows the set-up panel of the
// first free-game entry of the first chapter.
class PAVRIN_API CFreiesSpielMenue : public AHauptMenueScreens
{
public:
  explicit CFreiesSpielMenue(const CViewRechteck & rechteck);
  ~CFreiesSpielMenue() override;

  CFreisesSpielSzenarioAnzeiger * getSzenarioAnzeiger() const { return mpAnzeiger; }
  // The scenario shown; null when the file holds no free game.
  CSzenarioBeschreibung * getSzenario() const { return mpSzenario.get(); }

private:
  std::unique_ptr<CKampagne> mpKampagne;
  IGrafikObjekt * mpHintergrundGrafik = nullptr; // owned
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // child views
  CTextFeld * mpUeberschrift = nullptr;
  CFreisesSpielSzenarioAnzeiger * mpAnzeiger = nullptr;
  // The panel's scenario: a copy of the chapter's, which the panel may change (its player count).
  std::unique_ptr<CSzenarioBeschreibung> mpSzenario;
};
