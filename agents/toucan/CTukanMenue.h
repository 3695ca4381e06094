#pragma once

#include "agents/TessmarAPI.h"
#include "agents/commands/AAgentenBefehlsFabrikKlient.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CRadioGruppe;
class CRadioSchalter;
class CTextFeld;
class CTukanMenueBeenden;
class CTukanMenueOptionen;
class CTukanMenueSpeichern;
class IAgentenBefehl;
class IGrafikObjekt;

// The game menu of a running game: three tabs (save page, sound options, quit page) under a logo,
// the heading "Spielgeschwindigkeit" and the speed selector with the switches pause (0), normal (1)
// and fast (2), which set the game state's speed at once. It opens around the current speed; in a
// network game it resets the speed to normal and greys pause and fast out, each saying why at the
// pointer (its tooltip). With the flag "Editieren"
// set, outside network games, it also carries two developers' buttons (next player, save map).
// Built afresh at every opening and deleted at every change of the open menu.
class TESSMAR_API CTukanMenue : public AMenueMit3UnterMenues,
                                public AAgentenBefehlsFabrikKlient,
                                public ASpielZustandKlient,
                                public ASimulationsParameterKlient
{
public:
  CTukanMenue();
  ~CTukanMenue() override;

  // The tooltips' keys of the speeds a network game takes away.
  static constexpr const char * mcTipPauseImNetz = "IG_Tukan_Pause_ImNetzwerkspiel";
  static constexpr const char * mcTipSchnellImNetz = "IG_Tukan_Schnell_ImNetzwerkspiel";

  CRadioSchalter * getSchalterPause() const { return mpSchalterPause; }
  CRadioSchalter * getSchalterNormal() const { return mpSchalterNormal; }
  CRadioSchalter * getSchalterSchnell() const { return mpSchalterSchnell; }
  IAgentenBefehl * getBefehlMapSpeichern() const { return mpBefehlMapSpeichern; }
  IAgentenBefehl * getBefehlSpielerWechseln() const { return mpBefehlSpielerWechseln; }
  CTukanMenueSpeichern * getSeiteSpeichern() const;
  CTukanMenueOptionen * getSeiteOptionen() const;
  CTukanMenueBeenden * getSeiteBeenden() const;

private:
  using TBehandler = CEreignisBehandler1<CTukanMenue, bool>;

  void erstelleBefehle();
  void recycleBefehle();
  void erstelleRadioGruppeGeschwindigkeit();
  void entferneRadioGruppeGeschwindigkeit();
  CRadioSchalter * erstelleGeschwindigkeitsSchalter(const std::string & schluessel, const std::string & bild,
                                                    std::unique_ptr<TBehandler> & behandler,
                                                    void (CTukanMenue::*methode)(bool));
  void wennSchalterPauseWurdeVeraendert(bool an);
  void wennSchalterLangsamWurdeVeraendert(bool an);
  void wennSchalterSchnellWurdeVeraendert(bool an);
  void setzeGeschwindigkeit(bool an, int geschwindigkeit);

  IAgentenBefehl * mpBefehlMapSpeichern = nullptr; // given back to the factory at the end
  IAgentenBefehl * mpBefehlSpielerWechseln = nullptr;
  CRadioGruppe * mpRadioGruppeGeschwindigkeit = nullptr; // a child view
  CRadioSchalter * mpSchalterPause = nullptr;            // members of the group
  CRadioSchalter * mpSchalterNormal = nullptr;
  CRadioSchalter * mpSchalterSchnell = nullptr;
  std::unique_ptr<TBehandler> mpBehandlerPause;
  std::unique_ptr<TBehandler> mpBehandlerNormal;
  std::unique_ptr<TBehandler> mpBehandlerSchnell;
  bool mRadioGruppeWirdErstellt = false;  // switch events are ignored meanwhile
  CTextFeld * mpUeberschrift = nullptr;   // a child view
  IGrafikObjekt * mpLogoGrafik = nullptr; // owned, given back at the end
  CHintergrundGrafikDekorierer * mpLogoAnzeige = nullptr;
};
