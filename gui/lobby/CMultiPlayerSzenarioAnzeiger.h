#pragma once

#include "gui/startscreens/AFreiesSpielUndMultiPlayerGrundAnzeiger.h"
#include "network/CPlayerInfo.h"

#include <memory>
#include <string>

// The host's lobby: the shared set-up panel of the chosen network scenario, opened from the
// create-game menu's chapter page. Building it opens the session as host at once under the saved
// player name ("HostSpieler" when that is empty) and shows the chat panel; "Zurueck" ends the session
// for everybody, closes it so that this machine can host or join again, hides the chat and hides the
// lobby, showing the chapter page again.
//
// What is here is hosting and showing. The seats, the ready reports, the settings records for the
// clients and the start of the game come with the rest of the lobby; until then "Starten" stays
// greyed.
class PAVRIN_API CMultiPlayerSzenarioAnzeiger : public AFreiesSpielUndMultiPlayerGrundAnzeiger
{
public:
  CMultiPlayerSzenarioAnzeiger(const CViewRechteck & rechteck, CSzenarioBeschreibung * szenario,
                               std::string schwierigkeitsGrad);
  ~CMultiPlayerSzenarioAnzeiger() override;

  bool istMultiplayerScreen() const override { return true; }
  const CPlayerInfo & getSpielerInfo() const { return *mpSpielerInfo; }
  CTextFeld * getAufgabenText() const { return mpAufgabenText; }
  // The last status text ("Game created." or "Fehler!" after hosting).
  const std::string & getStatus() const { return mStatus; }

private:
  using TBehandlerEigenBool = CEreignisBehandler1<CMultiPlayerSzenarioAnzeiger, bool>;

  void erstelleSpielStartKnoepfe();
  void wennKnopfMultiPlayerStarten(bool an);
  void wennKnopfVomMultiPlayerSzenarioZurueck(bool an);
  void melde(const std::string & text) { mStatus = text; }

  CTextFeld * mpAufgabenText = nullptr; // a child view
  std::unique_ptr<CPlayerInfo> mpSpielerInfo; // the session refers to it while it lasts
  std::string mStatus;
};
