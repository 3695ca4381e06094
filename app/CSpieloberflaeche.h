#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "gui/framework/views/AHauptView.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/gamestate/TMenue.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/KZoom.h"

#include <cstdint>
#include <memory>

class CAngestelltenMenueVerwaltung;
class CBuero;
class CKnopf;
class CRadioGruppe;
class CUebersichtskarte;
class CSpielAnsicht;
class CSpielErgebnisAnzeiger;
class CTutorialIngameAnzeiger;
class ISpieler;
class CToolTip;
class CTukanAst;
class CUrlauberMenue;

// The root view of a running game: the 3D game view over the whole screen, scrolled by the screen
// edges and the scroll keys, zoomed by the zoom keys, with the escape key opening and closing the
// game's menus. A game starts with the victory menu open. The toucan's branch stands in the upper right
// corner; the office builds the agent menus (the toucan game menu so far) on the game view whenever
// the open menu changes. Until the office holds it, the surface keeps the guest window itself: made
// once, a child of the game view, shown while the open menu is the guest menu and hidden on every
// other change. The staff windows hang on the game view too, opened and closed by the staff menu
// manager. A tutorial scenario shows its tutorial panel. The end-of-game screen is made hidden
// with the surface; whenever the end conditions fire it is shown, brought up to date and the game
// paused, unless its last page said it is not to come back. The tooltip window lies over everything;
// the minimap with its zoom buttons stands under the toucan's branch; the status bar comes with a
// later part of the program.
class CSpieloberflaeche : public AHauptView,
                          public KZoom,
                          public ALokalerSpielerKlient,
                          public ASimulationsKlientExtern,
                          public ASpielZustandKlient,
                          public ASimulationsParameterKlient
{
public:
  CSpieloberflaeche();
  // Deletes the office while the game view still stands.
  ~CSpieloberflaeche() override;

  CSpielAnsicht * getSpielAnsicht() const { return mpSpielAnsicht; }
  CToolTip * getToolTip() const { return mpToolTip; }
  CUrlauberMenue * getUrlauberMenue() const { return mpUrlauberMenue; }
  CTukanAst * getTukanAst() const { return mpTukanAst; }
  CBuero * getBuero() const { return mpBuero.get(); }
  CSpielErgebnisAnzeiger * getSpielErgebnisAnzeiger() const { return mpSpielErgebnisAnzeiger; }
  CTutorialIngameAnzeiger * getTutorialIngameAnzeiger() const { return mpTutorialIngameAnzeiger; }
  CAngestelltenMenueVerwaltung * getAngestelltenMenueVerwaltung() const { return mpAngestelltenMenueVerwaltung.get(); }
  CUebersichtskarte * getUebersichtskarte() const { return mpUebersichtskarte; }
  CKnopf * getKnopfZoomOut() const { return mpKnopfZoomOut; }
  CKnopf * getKnopfZoomIn() const { return mpKnopfZoomIn; }

private:
  void verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus) override;
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override;
  void verschiebeSpielAnsicht(int dx, int dy);
  void wennEscGedrueckt();
  void erstelleUrlauberFenster();
  void wennAenderungOffenesMenue(TMenue alt, TMenue neu);
  void erstelleTutorialIngameAnzeiger();
  void erstelleSpielErgebnisAnzeiger();
  void wennSpielEndeBedingungenErfuellt(const ISpieler * spieler);
  void erstelleUebersichtskarte();

  CSpielAnsicht * mpSpielAnsicht = nullptr; // in the view tree
  CToolTip * mpToolTip = nullptr;           // in the view tree
  CUrlauberMenue * mpUrlauberMenue = nullptr; // in the view tree, inside its background
  std::unique_ptr<CEreignisBehandler2<CSpieloberflaeche, TMenue, TMenue>> mpMenueBehandler;
  CTukanAst * mpTukanAst = nullptr;         // in the view tree
  std::unique_ptr<CBuero> mpBuero;
  CTutorialIngameAnzeiger * mpTutorialIngameAnzeiger = nullptr; // in the view tree; null without a tutorial
  CSpielErgebnisAnzeiger * mpSpielErgebnisAnzeiger = nullptr;   // in the view tree
  std::unique_ptr<CEreignisBehandler1<CSpieloberflaeche, const ISpieler *>> mpSpielEndeBehandler;
  // Opens the selected staff member's window on the game view while a staff menu is open.
  std::unique_ptr<CAngestelltenMenueVerwaltung> mpAngestelltenMenueVerwaltung;
  std::uint32_t mLetzterScrollSchritt = 0;
  // The minimap in its frame, and the strip of its two zoom buttons; all in the view tree.
  CUebersichtskarte * mpUebersichtskarte = nullptr;
  CRadioGruppe * mpKartenSteuerung = nullptr;
  CKnopf * mpKnopfZoomOut = nullptr;
  CKnopf * mpKnopfZoomIn = nullptr;
  std::unique_ptr<CEreignisBehandler1<CUebersichtskarte, bool>> mpVerbindungZoomOut;
  std::unique_ptr<CEreignisBehandler1<CUebersichtskarte, bool>> mpVerbindungZoomIn;
};
