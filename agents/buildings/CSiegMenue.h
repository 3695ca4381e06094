#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/players/ASpielEndeBedingungenKlient.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CSchalter;
class CSiegBedingungen;
class CTextFeld;
class IGrafikObjekt;

// The victory window: how the game stands against the conditions of the three cups, on three tabs
// (gold, silver, bronze; it opens on bronze). In a scenario game each tab shows its cup's page and
// the window adds an overview: a cup switch per cup and a check box per condition, plus one for the
// next lower cup on gold and silver; a cup switch turns on when all boxes of its cup are on, and
// turns red when the cup can no longer be reached. In a free or network game every tab shows the
// player comparison with the targets of the tab's cup, and the window adds the colours of the leading
// and the local player and the chosen tab's cup.
// It refreshes on the end-of-game conditions' daily change event, after its pages.
//
// The office makes a new window each time the victory menu opens and deletes it when the menu
// changes, so the window keeps nothing between openings. Its switches only display: a click changes
// nothing. A button in its top right corner closes it, as Escape does: the game opens with this window,
// and a player who does not know the key must not be stuck with it.
class TESSMAR_API CSiegMenue : public AMenueMit3UnterMenues,
                               public ASpielEndeBedingungenKlient,
                               public ALokalerSpielerKlient,
                               public ASimulationsParameterKlient
{
public:
  CSiegMenue();
  ~CSiegMenue() override;

  // True in a free or network game: the tabs show the player comparison.
  bool istMehrspielerAnsicht() const;

private:
  friend class CSiegFensterTestZugang;

  using TSchalterBehandler = CEreignisBehandler1<CSiegMenue, bool>;

  void erstellePokalAnzeiger();
  void erstelleAnzeigeSchalter();
  void erstelleMultiAnzeiger();
  void wennSiegBedingungenHabenSichGeandert();
  bool aktualisiereGoldUndSilberAnzeiger(int kategorie);
  void wennSchalterWurdeAngewaehlt(bool an);
  void wennSeiteGezeigt(int nummer) override;

  // Null without end-of-game conditions or for a missing set.
  CSiegBedingungen * getSatz(const std::string & kategorie) const;
  // The picture of player number n (0 to 3); yellow for any other number.
  IGrafikObjekt * getSpielerIkon(int nummer) const;
  void entferneSchalter(CSchalter *& schalter, std::unique_ptr<TSchalterBehandler> & behandler);

  std::array<CSchalter *, 3> mpPokalSchalter{}; // child views, by cup index; scenario game only
  std::array<std::unique_ptr<TSchalterBehandler>, 3> mpPokalSchalterBehandler;
  std::array<std::array<CSchalter *, 4>, 3> mpBedingungsSchalter{}; // cup index, row - 1; null where not made
  std::array<std::array<std::unique_ptr<TSchalterBehandler>, 4>, 3> mpBedingungsSchalterBehandler;
  CTextFeld * mpUeberschrift = nullptr;      // child view
  std::map<int, std::string> mKategorien;    // 0 "Gold", 1 "Silber", 2 "Bronze"
  std::unique_ptr<CEreignisBehandler0<CSiegMenue>> mpSiegBedingungenBehandler;
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // child views; free or network game only
  IGrafikObjekt * mpGrafikHintergrund = nullptr;          // owned
  CTextFeld * mpFuehrenderSpielerText = nullptr;
  CTextFeld * mpSpielerFarbeText = nullptr;
  CHintergrundGrafikDekorierer * mpSpielerFarbe = nullptr;
  CHintergrundGrafikDekorierer * mpFuehrenderSpielerFarbe = nullptr;
  std::array<IGrafikObjekt *, 4> mpGrafikSpieler{}; // owned: yellow, red, green, blue
  std::array<IGrafikObjekt *, 3> mpGrafikPokal{};   // owned: by cup index
  CHintergrundGrafikDekorierer * mpPokal = nullptr;
};
