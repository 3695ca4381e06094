#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/startscreens/AHauptMenueScreens.h"

#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CMausZustand;
class CTastaturEingabeFeld;
class CTextFeld;
class IGrafikObjekt;

// The sub-screen of the multiplayer menu on which the player types the name he is shown under in
// network play. The field shows the saved name; every end of the typing writes the field's text, and
// nothing else, to "%ConfigDir%SpielerName.Dat" (the foundation's name reader takes its first word):
// Enter, Escape, a click beside the field, and leaving the screen while typing, whichever way.
// The field takes letters, digits, point and blank, and no more than a network name can carry.
class PAVRIN_API CSpielerNameMenue : public AHauptMenueScreens
{
public:
  // Longest name the field takes.
  static constexpr int mcMaximaleNamensLaenge = 32;

  explicit CSpielerNameMenue(const CViewRechteck & rechteck);
  ~CSpielerNameMenue() override;

  CTastaturEingabeFeld * getNamensFeld() const { return mpNamensFeld; }
  // Writes the name file; false (with a log line) when it cannot be written.
  static bool speicherNamen(const std::string & name);

  // A left press beside the field ends the typing there, as Enter does.
  void verteileMausEingabe(CMausZustand * maus) override;

private:
  void wennNamenWurdeEingegeben(CTView * feld);
  void speicherNamen();

  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // child views
  CHintergrundGrafikDekorierer * mpNamensBox = nullptr;
  IGrafikObjekt * mpFensterGrafik = nullptr; // owned
  IGrafikObjekt * mpNamensBoxGrafik = nullptr;
  CTextFeld * mpUeberschrift = nullptr; // child views
  CTextFeld * mpErklaerung = nullptr;
  CTastaturEingabeFeld * mpNamensFeld = nullptr;
  std::unique_ptr<CEreignisBehandler1<CSpielerNameMenue, CTView *>> mpFokusVerbindung;
};
