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
class CAngestelltenUmschaltSammlung;
class CBuero;
class CKnopf;
class CRadioGruppe;
class CUebersichtskarte;
class CSpielAnsicht;
class CStatusLeiste;
class CSpielErgebnisAnzeiger;
class CTutorialIngameAnzeiger;
class ISpieler;
class CToolTip;
class CTukanAst;
class CUrlauberMenue;

// The root view of a running game: the 3D game view over the whole screen, scrolled by the screen
// edges and the scroll keys (at most once per simulation step, so not while paused), zoomed by the
// zoom keys, with the escape key opening and closing the game's menus. On the game view lie the strip
// behind the status bar, the status bar with its displays and agent switches, the staff cycle buttons
// and the toucan's branch with the calendar; the office builds the agent menus on the game view
// whenever the open menu changes, and holds the guest and building windows and the staff windows'
// manager there. A game starts with the victory menu open. A tutorial scenario shows its tutorial
// panel. The end-of-game screen is made hidden with the surface; whenever the end conditions fire it is
// shown, brought up to date and the game paused, unless its last page said it is not to come back.
// The minimap with its zoom buttons stands under the toucan's branch.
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
  CStatusLeiste * getStatusLeiste() const { return mpStatusLeiste; }
  CAngestelltenUmschaltSammlung * getAngestelltenUmschaltSammlung() const { return mpAngestelltenUmschaltSammlung; }
  CToolTip * getToolTip() const { return mpToolTip; }
  CUrlauberMenue * getUrlauberMenue() const;
  CTukanAst * getTukanAst() const { return mpTukanAst; }
  CBuero * getBuero() const { return mpBuero.get(); }
  CSpielErgebnisAnzeiger * getSpielErgebnisAnzeiger() const { return mpSpielErgebnisAnzeiger; }
  CTutorialIngameAnzeiger * getTutorialIngameAnzeiger() const { return mpTutorialIngameAnzeiger; }
  CAngestelltenMenueVerwaltung * getAngestelltenMenueVerwaltung() const;
  CUebersichtskarte * getUebersichtskarte() const { return mpUebersichtskarte; }
  CKnopf * getKnopfZoomOut() const { return mpKnopfZoomOut; }
  CKnopf * getKnopfZoomIn() const { return mpKnopfZoomIn; }

private:
  void verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus) override;
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override;
  void verschiebeSpielAnsicht(int dx, int dy);
  void wennEscGedrueckt();
  void erstelleInterfaceHintergrund(const CRechteck & rechteck);
  void erstelleTukanAst(const CRechteck & ast);
  void erstelleSpielEndeVerbindung();
  void erstelleTutorialIngameAnzeiger();
  void erstelleSpielErgebnisAnzeiger();
  void wennSpielEndeBedingungenErfuellt(const ISpieler * spieler);
  void erstelleUebersichtskarte();

  CStatusLeiste * mpStatusLeiste = nullptr; // in the view tree, a child of the game view
  CSpielAnsicht * mpSpielAnsicht = nullptr; // in the view tree
  CToolTip * mpToolTip = nullptr;           // in the view tree
  CAngestelltenUmschaltSammlung * mpAngestelltenUmschaltSammlung = nullptr; // in the view tree, a child of the game view
  CTukanAst * mpTukanAst = nullptr;         // in the view tree
  std::unique_ptr<CBuero> mpBuero;
  CTutorialIngameAnzeiger * mpTutorialIngameAnzeiger = nullptr; // in the view tree; null without a tutorial
  CSpielErgebnisAnzeiger * mpSpielErgebnisAnzeiger = nullptr;   // in the view tree
  std::unique_ptr<CEreignisBehandler1<CSpieloberflaeche, const ISpieler *>> mpSpielEndeBehandler;
  std::uint32_t mLetzterScrollSchritt = 0;
  // While a build area is dragged the pointer is kept above the lower part of the screen. A drag that
  // began down there stands at that limit from its first state on; the limit scrolls the view only
  // once the pointer has been above it in this drag, so that only a push against it counts.
  bool mUntereGrenzeErreichbar = false;
  // The pointer went out of the window: the edges scroll again only once it has been inside away from
  // them, so that a pointer coming back across an edge (from the window beside) does not scroll at once.
  bool mRandGesperrt = false;
  // What the log last said of the pointer and of the edge scroll: each change is logged once, with
  // where the view stands, so that a tester of the running program can follow the view.
  bool mZeigerDraussen = false;
  bool mRandRollt = false;
  void meldeRandScrollen(bool zeigerDraussen, bool rollt);
  // The minimap in its frame, and the strip of its two zoom buttons; all in the view tree.
  CUebersichtskarte * mpUebersichtskarte = nullptr;
  CRadioGruppe * mpKartenSteuerung = nullptr;
  CKnopf * mpKnopfZoomOut = nullptr;
  CKnopf * mpKnopfZoomIn = nullptr;
  std::unique_ptr<CEreignisBehandler1<CUebersichtskarte, bool>> mpVerbindungZoomOut;
  std::unique_ptr<CEreignisBehandler1<CUebersichtskarte, bool>> mpVerbindungZoomIn;
};
