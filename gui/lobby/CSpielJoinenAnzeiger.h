#pragma once

#include "gui/startscreens/AFreiesSpielUndMultiPlayerGrundAnzeiger.h"

#include <string>

class CSchalter;

// The lobby a player sees after joining a host's game: the shared set-up panel, read-only (its
// settings are greyed), with a ready switch, a cancel button and the chat panel. Every change of the
// ready switch reports the new state to all participants; releasing cancel reports the leave, closes
// the network and hides the chat and the lobby, which the connection screen then deletes.
//
// What is here is joining and showing. Taking over the host's seats and settings, the game start and
// the exclusion come with the rest of the lobby.
class PAVRIN_API CSpielJoinenAnzeiger : public AFreiesSpielUndMultiPlayerGrundAnzeiger
{
public:
  CSpielJoinenAnzeiger(const CViewRechteck & rechteck, CSzenarioBeschreibung * szenario,
                       std::string schwierigkeitsGrad);
  ~CSpielJoinenAnzeiger() override;

  CSchalter * getBereitSchalter() const { return mpBereitSchalter; }
  CTextFeld * getAufgabenText() const { return mpAufgabenText; }

private:
  using TBehandlerEigenBool = CEreignisBehandler1<CSpielJoinenAnzeiger, bool>;

  void erstelleSpielStartKnoepfe();
  void wennKnopfBereit(bool bereit);
  void wennKnopfJoinenAbbrechen(bool an);

  CTextFeld * mpAufgabenText = nullptr; // child views
  CSchalter * mpBereitSchalter = nullptr;
  std::unique_ptr<TBehandlerEigenBool> mpBereitVerbindung;
};
