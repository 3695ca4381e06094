#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/gamestate/KSpielansicht.h"
#include "gui/windows/CTutorialAbschnitt.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>
#include <string>
#include <vector>

class CKnopf;
class CSchalter;

// The panel that leads through a tutorial scenario while it is played: one section at a time from
// the scenario's tutorial file, with its instruction text, picture and spoken explanation, and the
// first victory condition of the section with a box that turns green once the local player meets
// it (checked every 25 user-interface ticks). Forward past the last section hides the panel for the
// rest of the game. Buttons act on release; a Shift-click goes to their second function, which the
// panel leaves alone.
//
// While the panel exists the music and ambience play at half the player's music volume. Only the
// engines are turned down: the stored setting and the settings file keep the player's value, and
// the engines are given the stored value back at the end, so a change made meanwhile stays.
class PAVRIN_API CTutorialIngameAnzeiger : public AUnterMenue,
                                           public ASimulationsParameterKlient,
                                           public ALokalerSpielerKlient,
                                           public KSpielansicht
{
public:
  explicit CTutorialIngameAnzeiger(const CViewRechteck & rechteck);
  ~CTutorialIngameAnzeiger() override;

  // The instruction text on show.
  const std::wstring & getText() const;

private:
  friend class CTutorialTestZugang;
  using TBehandler = CEreignisBehandler1<CTutorialIngameAnzeiger, bool>;
  using TAbschnitte = std::vector<CTutorialAbschnitt>;

  static constexpr std::uint32_t mcTaktPeriode = 25;

  void erstelleKnoepfe();
  CKnopf * erstelleKnopf(const char * schluessel, const char * bild, std::unique_ptr<TBehandler> & behandler,
                         void (CTutorialIngameAnzeiger::*methode)(bool));
  CSchalter * erstelleSchalter(const char * schluessel, const char * bild, const char * bildAn,
                               std::unique_ptr<TBehandler> & behandler, void (CTutorialIngameAnzeiger::*methode)(bool));
  void ladeTutorialBeschreibung(CDateiName datei);
  void erneuereBeschreibungsAnzeiger();
  void erneuereSieganzeiger();
  void versucheSoundZuSpielen();
  void brecheSoundAb();
  void entferneBild();
  bool hatAbschnitt() const { return mAktuell != mAbschnitte.end(); }
  // Half the player's music volume while the panel exists, the stored value otherwise.
  static void setzeMusikLautstaerke(bool gedaempft);

  void wennKnopfTutorialAbschnittVor(bool zustand);
  void wennKnopfTutorialAbschnittZurueck(bool zustand);
  void wennKnopfSpracheWiederholen(bool zustand);
  void wennSchalterSpracheAnAus(bool zustand);
  void wennSchalterWurdeAngewaehlt(bool zustand);

  std::unique_ptr<TBehandler> mpBehandlerZurueck;
  std::unique_ptr<TBehandler> mpBehandlerVor;
  std::unique_ptr<TBehandler> mpBehandlerWiederholen;
  std::unique_ptr<TBehandler> mpBehandlerSpracheAnAus;
  CKnopf * mpKnopfZurueck = nullptr; // buttons, switches, fields and the picture view are child views
  CKnopf * mpKnopfVor = nullptr;
  CKnopf * mpKnopfWiederholen = nullptr;
  CSchalter * mpSchalterSpracheAnAus = nullptr; // on: speech is off
  CSchalter * mpSiegCheckbox = nullptr;         // shows the first condition; takes no input
  std::unique_ptr<TBehandler> mpBehandlerCheckbox;
  CTextFeld * mpText = nullptr;
  CTextFeld * mpSiegBedingungText = nullptr;
  CTextFeld * mpSiegErfuellungText = nullptr;
  IGrafikObjekt * mpBild = nullptr; // the section's picture, handed back by the panel; null when none
  CHintergrundGrafikDekorierer * mpBildAnzeige = nullptr;
  TAbschnitte mAbschnitte; // in file order
  TAbschnitte::iterator mAktuell;
  std::unique_ptr<CEreignisBehandler0<CTutorialIngameAnzeiger>> mpTaktBehandler;
  bool mMusikGedaempft = false;
};
