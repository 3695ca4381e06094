#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/framework/views/CSkalierteGrafikView.h"
#include "gui/gamestate/TMenue.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <memory>
#include <string>

class CRadioGruppe;
class CRadioSchalter;

// The bar at the edge of the in-game screen: its background picture, the five status displays
// (money, buildings, guests, staff, victory standing) and a row of seven radio switches, a neutral
// one, five that open the agent menus (manager, tour guide, architect, staff overview, victory) and
// the toucan that opens the game menu. Switching one on opens its menu through the game state; the
// office builds the menu. When one of the bar's menus is closed or replaced from elsewhere (escape,
// a click into the game view), the neutral switch lights again; a menu of the bar opened from
// elsewhere does not light its switch.
class CStatusLeiste : public CSkalierteGrafikView,
                      public ALokalerSpielerKlient,
                      public ASimulationsKlientExtern,
                      public ASpielZustandKlient
{
public:
  // In pixels of the parent (the game view). The game state must exist.
  explicit CStatusLeiste(const CRechteck & rechteck);
  ~CStatusLeiste() override;

  // See-through only where the picture is fully transparent and no visible child is opaque; the
  // point in the bar's own coordinates.
  bool anDieserStelleDurchsichtig(const CIntvector2D & punkt) override;
  virtual std::string getGrafikVerzeichnis() const { return "%Ingamemenue%statusleiste/"; }

  CRadioGruppe * getSteuerung() const { return mpSteuerung; }
  CRadioSchalter * getSchalterSlotD() const { return mpSchalterSlotD; }
  // Slots 1 to 5; null for another number.
  CRadioSchalter * getSchalterSlot(int slot) const;
  CRadioSchalter * getSchalterTukan() const { return mpSchalterTukan; }
  // Whether a value of the open menu is one that a switch of the bar opens.
  static bool istMenueDerLeiste(TMenue menue);

private:
  using TSchalterBehandler = CEreignisBehandler1<CStatusLeiste, bool>;
  using TSchalterReaktion = void (CStatusLeiste::*)(bool);

  void erstelleAnzeiger();
  // The slot's short name under its switch, so that the row of alike pictures reads at a glance.
  void beschrifte(CRadioSchalter & schalter, const std::string & schluessel);
  // What a click on a counter does: the slot's switch goes on and opens its window.
  void waehleSlot(int slot);
  void erstelleSchalter(const std::string & schluessel, const std::string & bildAus, const std::string & bildAn,
                        int taste, TSchalterReaktion reaktion, CRadioSchalter *& schalter,
                        std::unique_ptr<TSchalterBehandler> & verbindung);
  void loescheRadioSchalter(CRadioSchalter *& schalter, std::unique_ptr<TSchalterBehandler> & verbindung);
  void oeffneEigenesMenue(TMenue menue);

  void wennSchalterSlotD(bool an);
  void wennSchalterSlot1(bool an);
  void wennSchalterSlot2(bool an);
  void wennSchalterSlot3(bool an);
  void wennSchalterSlot4(bool an);
  void wennSchalterSlot5(bool an);
  void wennSchalterTukan(bool an);
  void wennAenderungOffenesMenue(TMenue alt, TMenue neu);

  CRadioGruppe * mpSteuerung = nullptr; // a child of the bar; the switches are its children
  std::unique_ptr<TSchalterBehandler> mpVerbindungSlotD;
  CRadioSchalter * mpSchalterSlotD = nullptr;
  std::unique_ptr<TSchalterBehandler> mpVerbindungSlot1;
  CRadioSchalter * mpSchalterSlot1 = nullptr;
  std::unique_ptr<TSchalterBehandler> mpVerbindungSlot2;
  CRadioSchalter * mpSchalterSlot2 = nullptr;
  std::unique_ptr<TSchalterBehandler> mpVerbindungSlot3;
  CRadioSchalter * mpSchalterSlot3 = nullptr;
  std::unique_ptr<TSchalterBehandler> mpVerbindungSlot4;
  CRadioSchalter * mpSchalterSlot4 = nullptr;
  std::unique_ptr<TSchalterBehandler> mpVerbindungSlot5;
  CRadioSchalter * mpSchalterSlot5 = nullptr;
  std::unique_ptr<TSchalterBehandler> mpVerbindungTukan;
  CRadioSchalter * mpSchalterTukan = nullptr;
  std::unique_ptr<CEreignisBehandler2<CStatusLeiste, TMenue, TMenue>> mpVerbindungOffenesMenue;
  bool mOeffnetSelbst = false; // a switch reaction of the bar is opening a menu
};
