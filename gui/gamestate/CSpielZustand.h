#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignis2.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CRechteck.h"
#include "foundation/KFeld.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/AGUITaktKlient.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "gui/framework/views/ASpielAnsichtKlient.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/gamestate/KSpielansicht.h"
#include "gui/gamestate/TMenue.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/KZoom.h"
#include "simulation/guests/TBeduerfnisTypen.h"

#include <iosfwd>
#include <memory>

class CAngestellter;
class CAnimateur;
class CBauarbeiter;
class CBerater;
class CDateiName;
class CGebaeudeTyp;
class CKoordinate;
class CSpion;
class CUrlauber;
class IGebaeude;
class IGrafik;

// The user-interface side of a running game: the tool mode with its building type, the selected
// staff member, guest or building (never owned; dropped when their factory destroys them), the open
// in-game menu, the flag that a build area is being dragged, the game speed the main loop reads, the
// need shown over guests, and the view geometry (view position, zoom stepping towards its target,
// visible map section). Each change is published by an event of its own, so windows, the game view
// and the drawers follow it without polling. Exactly one exists while a game runs; it reaches the
// rest through the client bases and is reached through ASpielZustandKlient.
//
// Geometry: the view position is the flat-map pixel at the view's upper-left corner; the view covers
// its size in screen pixels times the zoom factor; the map section is the rectangle of fields shown.
// The operations need the simulation's map, the graphics engine and the game view; without the game
// view the zoom still steps but the position does not follow and the map section stays as it is.
class PAVRIN_API CSpielZustand : public KZoom,
                                 public KFeld,
                                 public KSpielansicht,
                                 public ASimulationsKlientIntern,
                                 public ANorveltManagerKlient,
                                 public ASpielAnsichtKlient,
                                 public AGUITaktKlient,
                                 public APavrinManagerKlient
{
public:
  using TVerbindungAngestellter = CEreignisVerbindung1<CAngestellter *>;
  using TVerbindungUrlauber = CEreignisVerbindung1<CUrlauber *>;
  using TVerbindungGebaeude = CEreignisVerbindung1<IGebaeude *>;
  using TVerbindungPosition = CEreignisVerbindung1<const CIntvector2D &>;
  using TVerbindungAusschnitt = CEreignisVerbindung1<const CRechteck &>;
  using TVerbindungZoom = CEreignisVerbindung2<float, float>;
  using TVerbindungModus = CEreignisVerbindung1<int>;
  using TVerbindungBeduerfnis = CEreignisVerbindung1<TBeduerfnisTypen>;
  using TVerbindungMenue = CEreignisVerbindung2<TMenue, TMenue>;
  using TVerbindungBool = CEreignisVerbindung1<bool>;

  // The simulation must exist.
  CSpielZustand();
  CSpielZustand(const CSpielZustand &) = delete;
  CSpielZustand & operator=(const CSpielZustand &) = delete;
  ~CSpielZustand() override;

  CSpielMenueModus * getSpielMenueModus() { return &mSpielMenueModus; }
  const CGebaeudeTyp & getAktuellerGebaeudeTyp() const { return mSpielMenueModus.getAktuellerGebaeudeTyp(); }
  TMenue getOffenesMenue() const { return mOffenesMenue; }
  bool istMenueOffen() const { return mOffenesMenue != MENUE_Kein; }
  bool wirdBauflaecheAufgezogen() const { return mBauflaecheWirdAufgezogen; }
  CAngestellter * getSelektierterAngestellter() { return mpSelektierterAngestellter; }
  CUrlauber * getSelektierterUrlauber() { return mpSelektierterUrlauber; }
  IGebaeude * getSelektiertesGebaeude() { return mpSelektiertesGebaeude; }
  int getSpielGeschwindigkeit() const { return mSpielGeschwindigkeit; } // steps per due frame
  TBeduerfnisTypen getAngezeigtesBeduerfnis() const { return mAngezeigtesBeduerfnis; }

  void setSpielGeschwindigkeit(int geschwindigkeit) { mSpielGeschwindigkeit = geschwindigkeit; }
  void setAngezeigtesBeduerfnis(TBeduerfnisTypen beduerfnis);
  void setSpielAnsichtsModus(TSpielansichtsModus modus, const CGebaeudeTyp * typ);
  void setAktuellerGebaeudeTyp(const CGebaeudeTyp * typ);

  // Any value; opening the open menu closes it (clearing the selections) and opens it again.
  void oeffneMenue(TMenue menue);
  void oeffneMenueAngestellter(CAngestellter * angestellter);
  void oeffneMenueUrlauberInfo(CUrlauber * urlauber);
  void oeffneMenueGebaeudeInfo(IGebaeude * gebaeude);
  // Only when that menu is the open one.
  void schliesseMenue(TMenue menue);
  // The menu event fires while the selection of the closing menu is still set; then it clears.
  void schliesseOffenesMenue();
  // While dragging, the mouse stays in the upper part of the screen, and above the line of the press
  // (a screen row) when that is lower.
  void setBauflaecheWirdAufgezogen(bool wirdAufgezogen, int druckpunktY = 0);

  // View position and zoom from the file, when it exists (see operator>>).
  void ladeDaten(const CDateiName & name);
  // View position and zoom into the file (see operator<<); false, logged, when it cannot be written.
  bool speichereDaten(const CDateiName & name) const;
  // Where the view of a save game is kept: beside it, ".sav" becoming ".ansicht", so that the save
  // itself stays as every machine and tool reads it and an older save without one still loads.
  static CDateiName getAnsichtsDateiName(const std::string & spielstand);
  // The view kept beside the save, when there is one, brought onto the map and shown at once.
  void ladeAnsichtZumSpielstand(const std::string & spielstand);

  // Geometry.
  float getZoomfaktorSpielansicht() const { return mZoomfaktor; }
  // Sets the target, clamped to the zoom limits; the current factor follows on the clock.
  void setZoomfaktorSpielansicht(float ziel);
  float getZielZoomfaktor() const { return mZielZoomfaktor; }
  CIntvector2D getSpielansichtsPosition() const { return {mPositionX, mPositionY}; }
  int getSpielansichtsPositionX() const { return mPositionX; }
  int getSpielansichtsPositionY() const { return mPositionY; }
  // Clamps and publishes, also when nothing moved.
  void setSpielAnsichtsPosition(const CIntvector2D & position);
  void addiereZuSpielansichtsPosition(int dx, int dy);
  // Shows the field one third into the map section from its upper-left corner.
  void setZentralesFeld(const CKoordinate & feld);
  const CRechteck & getMapAusschnitt() const { return mMapAusschnitt; }
  // Fires the section event only when the section changed.
  void bestimmeMapAusschnitt();
  CIntvector2D getMaximalGroesseDesMapAusschnitts() const;

  void anmeldenAnEreignisAenderungSelektierterAngestellter(TVerbindungAngestellter * v) { mAenderungAngestellter.anmelden(v); }
  void abmeldenVonEreignisAenderungSelektierterAngestellter(TVerbindungAngestellter * v) { mAenderungAngestellter.abmelden(v); }
  void anmeldenAnEreignisAenderungSelektierterUrlauber(TVerbindungUrlauber * v) { mAenderungUrlauber.anmelden(v); }
  void abmeldenVonEreignisAenderungSelektierterUrlauber(TVerbindungUrlauber * v) { mAenderungUrlauber.abmelden(v); }
  void anmeldenAnEreignisAenderungSelektiertesGebaeude(TVerbindungGebaeude * v) { mAenderungGebaeude.anmelden(v); }
  void abmeldenVonEreignisAenderungSelektiertesGebaeude(TVerbindungGebaeude * v) { mAenderungGebaeude.abmelden(v); }
  void anmeldenAnEreignisAenderungSpielAnsichtsPosition(TVerbindungPosition * v) { mAenderungPosition.anmelden(v); }
  void abmeldenVonEreignisAenderungSpielAnsichtsPosition(TVerbindungPosition * v) { mAenderungPosition.abmelden(v); }
  void anmeldenAnEreignisAenderungSpielAnsichtsPositionUmWieViel(TVerbindungPosition * v) { mAenderungPositionUm.anmelden(v); }
  void abmeldenVonEreignisAenderungSpielAnsichtsPositionUmWieViel(TVerbindungPosition * v) { mAenderungPositionUm.abmelden(v); }
  void anmeldenAnEreignisAenderungMapAusschnitt(TVerbindungAusschnitt * v) { mAenderungAusschnitt.anmelden(v); }
  void abmeldenVonEreignisAenderungMapAusschnitt(TVerbindungAusschnitt * v) { mAenderungAusschnitt.abmelden(v); }
  void anmeldenAnEreignisAenderungZoomFaktor(TVerbindungZoom * v) { mAenderungZoom.anmelden(v); }
  void abmeldenVonEreignisAenderungZoomFaktor(TVerbindungZoom * v) { mAenderungZoom.abmelden(v); }
  void anmeldenAnEreignisAenderungSpielModus(TVerbindungModus * v) { mAenderungSpielModus.anmelden(v); }
  void abmeldenVonEreignisAenderungSpielModus(TVerbindungModus * v) { mAenderungSpielModus.abmelden(v); }
  void anmeldenAnEreignisAenderungBeduerfnisModus(TVerbindungBeduerfnis * v) { mAenderungBeduerfnis.anmelden(v); }
  void abmeldenVonEreignisAenderungBeduerfnisModus(TVerbindungBeduerfnis * v) { mAenderungBeduerfnis.abmelden(v); }
  void anmeldenAnEreignisAenderungOffenesMenue(TVerbindungMenue * v) { mAenderungMenue.anmelden(v); }
  void abmeldenVonEreignisAenderungOffenesMenue(TVerbindungMenue * v) { mAenderungMenue.abmelden(v); }
  void anmeldenAnEreignisAenderungBauflaecheWirdAufgezogen(TVerbindungBool * v) { mAenderungBauflaeche.anmelden(v); }
  void abmeldenVonEreignisAenderungBauflaecheWirdAufgezogen(TVerbindungBool * v) { mAenderungBauflaeche.abmelden(v); }

  // One line "SpielZustand x y zoom target", flushed.
  friend PAVRIN_API std::ostream & operator<<(std::ostream & aus, const CSpielZustand & zustand);
  // Stores position and zoom without clamping the position, recomputing or firing; closes the menu
  // silently. A line that does not read whole changes neither; a zoom factor that is not finite is
  // refused and one outside the limits is brought into them, both logged.
  friend PAVRIN_API std::istream & operator>>(std::istream & ein, CSpielZustand & zustand);

private:
  void setSelektierterAngestellte(CAngestellter * angestellter);
  void setSelektierterUrlauber(CUrlauber * urlauber);
  void setSelektiertesGebaeude(IGebaeude * gebaeude);
  void wennBauarbeiterRecycledWurde(CBauarbeiter * bauarbeiter);
  void wennBeraterRecycledWurde(CBerater * berater);
  void wennSpionRecycledWurde(CSpion * spion);
  void wennAnimateurRecycledWurde(CAnimateur * animateur);
  void wennUrlauberRecycledWurde(CUrlauber * urlauber);
  void wennGebaeudeRecycledWird(IGebaeude & gebaeude);

  void kleineZoomfaktorAenderung();
  CIntvector2D getSichtbareGroesse() const; // flat map pixels the view shows at the current zoom
  CIntvector2D getLetztesFeldPixel() const; // the flat pixel of the map's last field
  int getMinSpielansichtsPositionX() const;
  int getMinSpielansichtsPositionY() const;
  int getMaxSpielansichtsPositionX() const;
  int getMaxSpielansichtsPositionY() const;
  // Flat map pixels at the right of the view that an open window covers (the windows stand on the
  // right): while one is open the view may go that much further east, so that every field of the east
  // edge can be brought out beside the window.
  int getVonFensterVerdeckteBreite() const;
  void wennFensterDieKarteFreigibtOderVerdeckt();
  void begrenzeSpielAnsichtsPosition();
  CIntvector2D berechneGroesseDesMapAusschnitts(float zoomfaktor) const;
  void bestimmeGroesseDesMapAusschnitts();
  void bestimmePositionDesMapAusschnitts();
  // The engine the game view draws with: the user-interface module's, else the simulation module's;
  // null when neither exists.
  static IGrafik * getGrafik();
  // A zoom factor read from a file: the previous value when it is not finite, else within the limits.
  static float pruefeGelesenenZoomfaktor(float gelesen, float bisher, const char * was);

  int mPositionX = 0; // flat map pixels
  int mPositionY = 0;
  float mZoomfaktor;     // what is drawn
  float mZielZoomfaktor; // what the current factor steps towards
  CRechteck mMapAusschnitt{0, 0, 0, 0}; // field coordinates
  TBeduerfnisTypen mAngezeigtesBeduerfnis = BT_KeinBeduerfnis;
  CSpielMenueModus mSpielMenueModus;
  TMenue mOffenesMenue = MENUE_Kein;
  bool mBauflaecheWirdAufgezogen = false;
  CAngestellter * mpSelektierterAngestellter = nullptr; // not owned
  CUrlauber * mpSelektierterUrlauber = nullptr;         // not owned
  IGebaeude * mpSelektiertesGebaeude = nullptr;         // not owned
  int mSpielGeschwindigkeit = 1; // 0 paused, 1 normal, 2 fast

  ISimulationIntern * mpSimulationDerFabriken = nullptr; // whose factories the handlers listen to
  std::unique_ptr<CEreignisBehandler0<CSpielZustand>> mpZoomBehandler;
  std::unique_ptr<CEreignisBehandler1<CSpielZustand, CBauarbeiter *>> mpBauarbeiterBehandler;
  std::unique_ptr<CEreignisBehandler1<CSpielZustand, CSpion *>> mpSpionBehandler;
  std::unique_ptr<CEreignisBehandler1<CSpielZustand, CAnimateur *>> mpAnimateurBehandler;
  std::unique_ptr<CEreignisBehandler1<CSpielZustand, CBerater *>> mpBeraterBehandler;
  std::unique_ptr<CEreignisBehandler1<CSpielZustand, CUrlauber *>> mpUrlauberBehandler;
  std::unique_ptr<CEreignisBehandler1<CSpielZustand, IGebaeude &>> mpGebaeudeBehandler;

  CEreignis1<CAngestellter *> mAenderungAngestellter;
  CEreignis1<CUrlauber *> mAenderungUrlauber;
  CEreignis1<IGebaeude *> mAenderungGebaeude;
  CEreignis1<const CIntvector2D &> mAenderungPosition;
  CEreignis1<const CIntvector2D &> mAenderungPositionUm;
  CEreignis1<const CRechteck &> mAenderungAusschnitt;
  CEreignis2<float, float> mAenderungZoom; // new factor first, previous second
  CEreignis1<int> mAenderungSpielModus;
  CEreignis1<TBeduerfnisTypen> mAenderungBeduerfnis;
  CEreignis2<TMenue, TMenue> mAenderungMenue; // previous menu first, new second
  CEreignis1<bool> mAenderungBauflaeche;
};
