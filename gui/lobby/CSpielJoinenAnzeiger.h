#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/startscreens/AFreiesSpielUndMultiPlayerGrundAnzeiger.h"
#include "network/CMultiPlayerSynchronisationsDatenTyp.h"

#include <memory>
#include <string>

class CSchalter;
class ISpieler;

// The lobby a player sees after joining a host's game: the shared set-up panel, read-only (its
// seats and settings are greyed), with a ready switch, a cancel button and the chat panel. Every
// record of the host's panel replaces what it shows: seats with their names and ready colours, the
// computer seats in the game's parameters, the settings, the scenario's name, task and pictures.
// The switch's label says whether the player is ready, and a line under the seats says why the
// greyed controls and the start are the host's. Every change of the ready switch reports the new state; releasing cancel reports the leave,
// closes the network and hides the chat and the lobby, which the connection screen then deletes.
// Being thrown out by the host leaves the same way; the host's start ends the start screens. When
// the session ends under the lobby (the host closed it or is gone) or the host's start cannot be
// taken here, the lobby leaves too and keeps a text saying why, for the connection screen to show.
class PAVRIN_API CSpielJoinenAnzeiger : public AFreiesSpielUndMultiPlayerGrundAnzeiger
{
public:
  CSpielJoinenAnzeiger(const CViewRechteck & rechteck, CSzenarioBeschreibung * szenario,
                       std::string schwierigkeitsGrad);
  ~CSpielJoinenAnzeiger() override;

  CSchalter * getBereitSchalter() const { return mpBereitSchalter; }
  // Why the greyed settings, seats and the missing start are not this player's to use.
  CTextFeld * getNurGastgeberText() const { return mpNurGastgeberText; }
  // Reasons stand out as the game's refusals do, darker for the light ground of the lobby.
  static constexpr std::uint32_t mcGrundFarbe = 0xFFA01818u;
  CTextFeld * getAufgabenText() const { return mpAufgabenText; }
  CTextFeld * getSzenarioName() const { return mpTextName; }
  // Why the lobby left on its own; empty while it is open or when the player cancelled.
  const std::wstring & getAbschiedsText() const { return mAbschiedsText; }
  // The scenario picture shown now, empty for the placeholder.
  const std::string & getMapBild() const { return mMapBild; }

private:
  using TBehandlerEigenBool = CEreignisBehandler1<CSpielJoinenAnzeiger, bool>;
  using TBehandlerEigenInt = CEreignisBehandler1<CSpielJoinenAnzeiger, int>;

  int getSitze() const { return mcMaximaleSpielerAnzahl < mcSitze ? mcMaximaleSpielerAnzahl : mcSitze; }
  void erstelleSpielerKnoepfe();
  void entferneSpielerKnoepfe();
  void erstelleSpielStartKnoepfe();
  void wennKnopfBereit(bool bereit);
  void wennKnopfJoinenAbbrechen(bool an);
  void wennFarbKnopfVeraendertWurde(bool an);
  void wennSpielerGeandertWird(int) {}
  void StartBildschirmEinstellungsAenderung(CMultiPlayerSynchronisationsDatenTyp daten);
  void SpielerWurdeAusgeschlossen(ISpieler * spieler);
  void wennSimulationsStart();
  void wennSitzungBeendet();
  void wennStartAbgelehnt();
  void verlasseMitMeldung(const char * schluessel);
  void ordneFarbenWie(const std::array<std::string, mcSitze> & farben);
  void zeigeBilder(const std::string & mapBild, const std::string & grad);

  CTextFeld * mpAufgabenText = nullptr; // child views
  CTextFeld * mpNurGastgeberText = nullptr;
  std::unique_ptr<CEreignisBehandler1<CSpielJoinenAnzeiger, CMultiPlayerSynchronisationsDatenTyp>> mpSynchronisationsVerbindung;
  std::unique_ptr<CEreignisBehandler0<CSpielJoinenAnzeiger>> mpSimulationsStartVerbindung;
  std::unique_ptr<CEreignisBehandler1<CSpielJoinenAnzeiger, ISpieler *>> mpAusschlussVerbindung;
  std::unique_ptr<CEreignisBehandler0<CSpielJoinenAnzeiger>> mpSitzungsEndeVerbindung;
  std::unique_ptr<CEreignisBehandler0<CSpielJoinenAnzeiger>> mpStartAbgelehntVerbindung;
  std::wstring mAbschiedsText;
  CSchalter * mpBereitSchalter = nullptr;
  std::unique_ptr<TBehandlerEigenBool> mpBereitVerbindung;
  std::string mMapBild;
  bool mVerlassen = false;
};
