#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CKoordinate.h"
#include "foundation/CRechteck.h"
#include "foundation/KDarstellung.h"
#include "foundation/KUntergrund.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/framework/views/CTView.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"
#include "gui/gamestate/KSpielansicht.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "network/CNetzwerkNachrichtEntferneSpieler.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/paths/KStrassen.h"

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CAngestellter;
class CAnimateur;
class CAufsteigenderText;
class CBauarbeiter;
class CBauFlaeche;
class CBaustelle;
class CGebaeudeTyp;
class CEreignisKarte;
class CMausZustand;
class CMotion;
class CSchleuse;
class CSpielAnsichtsEngine;
class CTextFeld;
class CUrlauber;
class CViewRechteck;
class IGebaeude;
class ISimulationExtern;
class ISpieler;
class IUnterView;

// The full-screen view of a running game: it shows the resort through its 3D engine and turns the
// player's mouse into what the current tool mode means. Every mouse state runs the mode's cursor
// function (which decides what the tool covers and writes it into the cursor description) and then
// the mode's handlers of the button transitions: selecting staff, guests and buildings in the info
// mode, or building, checking and sending a simulation command in a tool mode. Money the local
// player spends or takes in rises as a small text over its place. There is one game view at a time.
//
// The view keeps no mouse state between inputs: it copies the position it needs, so a handler that
// runs later (a mode change from a menu button) never reads a state that is gone. A command is
// always checked here and checked again by the simulation when it runs; the editing flag's unchecked
// commands are never sent in a network game.
class PAVRIN_API CSpielAnsicht : public CTView,
                                 public ALokalerSpielerKlient,
                                 public ASimulationsKlientExtern,
                                 public ASpielZustandKlient,
                                 public KSpielansicht,
                                 public KSpielAnsichtEngine,
                                 public KStrassen,
                                 public KDarstellung,
                                 public KUntergrund,
                                 public ASchleusenVerwaltungKlient
{
public:
  using TFehlerFeldVerbindung = CEreignisVerbindung1<const CKoordinate &>;
  using TBauflaecheVerbindung = CEreignisVerbindung1<const CBauFlaeche &>;
  using TFunktion = void (CSpielAnsicht::*)();
  static constexpr int mcAnzahlModi = gAnzahlSpielansichtsModi;
  static constexpr int mcAnzahlSpalten = 8;
  // The columns of a mode's row in the function table: the mouse event each entry answers.
  static constexpr int mcSpalteLinksGedrueckt = 0;
  static constexpr int mcSpalteMitteGedrueckt = 1;
  static constexpr int mcSpalteRechtsGedrueckt = 2;
  static constexpr int mcSpalteLinksLosgelassen = 3;
  static constexpr int mcSpalteRechtsLosgelassen = 5;
  static constexpr int mcSpalteDoppelKlick = 6;
  static constexpr int mcSpalteCursor = 7; // the mouse moved over another field, or the mode changed
  static constexpr std::uint32_t mcFarbeAblehnung = 0xFFFF4040u; // a refused order's reason
  static constexpr std::uint32_t mcFarbeBestaetigung = 0xFFFFFFFFu; // a done deed, such as a saved game
  static constexpr std::uint32_t mcFarbeAbschied = 0xFFFFD040u;     // a player who left the network game
  static constexpr int mcHinweisBreite = 420; // pixels, wide enough for the longest reason
  static constexpr std::uint32_t mcHinweisSchrift = 16;           // text size of a notice
  static constexpr std::uint32_t mcHinweisGrund = 0xD0181818u;    // a notice's dark ground
  static constexpr int mcHinweisRand = 6;                          // pixels of ground below the lines
  static constexpr std::uint32_t mcZeigerWortGrund = 0xA0000000u; // the ground of the words at the pointer
  using TFunktionsTabelle = std::array<std::array<TFunktion, mcAnzahlSpalten>, mcAnzahlModi>;

  // The flag has no effect.
  CSpielAnsicht(const CViewRechteck & rechteck, bool flag);
  ~CSpielAnsicht() override;
  CSpielAnsicht(const CSpielAnsicht &) = delete;
  CSpielAnsicht & operator=(const CSpielAnsicht &) = delete;

  // The engine makes its parts and drawers; once, after the view joined the view tree.
  void initialisiere();
  void zeigeDich() override;
  // Every view that comes onto the game view, a window above all, comes through here: it is drawn
  // after everything before it, so the network notices are raised above it, at once or, while an
  // input walk hands a state to the children (a click that opens a window), right after the walk.
  void fuegeZu(IUnterView * view) override;
  void verteileMausEingabe(CMausZustand * maus) override;
  void verteileTastaturEingabe(CTastaturZustand * tastatur) override;
  CSpielAnsichtsEngine * getEngine() const { return mpEngine.get(); }
  const CSpielAnsichtsCursor * getCursor() const { return mpCursor.get(); }
  CIntvector2D getAktuelleCursorPosition() const { return mAktuelleCursorPosition; }
  std::uint32_t getSimulationsZeit() const;

  // What stands on the field under the mouse.
  bool istGebaeudeUnterCursor() const;
  // The null building when the field has none.
  IGebaeude & getGebaeudeUnterCursor() const;
  // Null when no staff member stands there.
  CAngestellter * getAngestelltenUnterCursor() const;
  bool istSchleuseUnterCursor() const;
  // Only after istSchleuseUnterCursor gave true.
  CSchleuse & getSchleuseUnterCursor() const;

  void anmeldenAnAenderungFehlerFeld(TFehlerFeldVerbindung * v) { mEreignisAenderungFehlerFeld.anmelden(v); }
  void abmeldenVonAenderungFehlerFeld(TFehlerFeldVerbindung * v) { mEreignisAenderungFehlerFeld.abmelden(v); }
  void anmeldenAnAenderungBauflaeche(TBauflaecheVerbindung * v) { mEreignisAenderungBauflaeche.anmelden(v); }
  void abmeldenVonAenderungBauflaeche(TBauflaecheVerbindung * v) { mEreignisAenderungBauflaeche.abmelden(v); }
  void anmeldenAnAenderungCursor(CSpielAnsichtsCursor::TVerbindung * verbindung)
  {
    mpCursor->anmeldenAnAenderung(verbindung);
  }
  void abmeldenVonAenderungCursor(CSpielAnsichtsCursor::TVerbindung * verbindung)
  {
    mpCursor->abmeldenVonAenderung(verbindung);
  }

  // For the checks of the table and of the texts; the view's own code uses the members directly.
  const TFunktionsTabelle & getSpielAnsichtFunktionen() const { return mSpielAnsichtFunktionen; }
  // Whether the mode's handlers may send a command; the table lists the modes that send none. Every
  // other mode is a tool, and each of its refusals says why (schickeOderSagWarum).
  bool schicktBefehle(int modus) const
  {
    return modus >= 0 && modus < mcAnzahlModi && !mOhneBefehl[static_cast<std::size_t>(modus)];
  }
  const std::list<CAufsteigenderText *> & getAufsteigendeTexte() const { return mAufsteigendeTexte; }
  // What a dragged road or path costs and whether it joins the network; null before the first drag.
  CTextFeld * getWegeAngaben() const { return mpWegeAngaben; }
  CTextFeld * getAnschlussMarke() const { return mpAnschlussMarke; }
  CTextFeld * getBauplatzAngaben() const { return mpBauplatzAngaben; }
  // A short message that rises and fades above a point of the view (view pixels): a refused order's
  // reason where the player clicked, a saved game's confirmation in the middle. The log alone is not
  // where a player looks.
  void zeigeHinweis(const std::wstring & text, const CIntvector2D & ueber, std::uint32_t farbe);
  // In the middle of the view, or above the windows while one is open there.
  void zeigeHinweisInDerMitte(const std::wstring & text, std::uint32_t farbe);
  const CIntvector2D & getAktionsStart() const { return mAktionsStart; }
  const CKoordinate & getFeldUnterMaus() const { return mFeldUnterMaus; }
  // The map moved under a pointer that stands still (scrolled at the screen's edge or by a key): the
  // field under it, the cursor and a drag's preview follow at once, so that the frame shows what a
  // release there will do.
  void wennAnsichtVerschoben();
  // The field under a point of the view (screen pixels relative to the view).
  CKoordinate berechneFeldKoordinaten(const CIntvector2D & relativeMausPosition) const;
  CKoordinate berechneFeldKoordinaten(const CMausZustand * maus) const;
  // The map pixel under a point of the view: point × zoom (truncated) + view position.
  CIntvector2D berechneMapPixel(const CIntvector2D & relativeMausPosition) const;
  // Where a motion is drawn, in map pixels, with the height of its field.
  CFloatVektor2D berechneMapPositionDerMotionMitHoehe(const CMotion * motion) const;
  CAngestellter * sucheNaechstGelegenenAngestellten();
  CUrlauber * sucheNaechstGelegenenUrlauber();
  // The player leaves the tool (right button, Escape): the view is back in the info mode, and a click
  // or drag begun in the tool ends with it. Silent: leaving sends nothing and refuses nothing. False,
  // and nothing changes, when no tool was active.
  bool verlasseWerkzeug();
  // Whether a tool is active in that mode: every mode but the info mode and the empty one.
  static bool istWerkzeug(int modus) { return modus != SAM_Info && modus != SAM_KeinModus; }
  // The builder's land tools (land, ground, trees): the mode and its action on the map, and the
  // button that chooses it. The mode table installs them from this list and the builder's land page
  // makes its buttons from it, so that a land tool is one entry here.
  struct SLandWerkzeug
  {
    TSpielansichtsModus modus;
    TFunktion aktion;
    bool einFeldBeimDruecken; // acts on the press, on the field under the pointer (a drag with the editing flag)
    const char * name;        // the staff command's: its button's tooltip key is "AnBef_" and the name
    std::string bild;         // the button's picture; pressed, the same with "_an" before ".png"
    const TKonstante<int> * preis; // what one field costs, for the tooltip; null: the tooltip names 0
    bool nurZumEditieren;     // on the land page only with the editing flag
  };
  static const std::vector<SLandWerkzeug> & getLandWerkzeuge();
  // Whether the editing flag's unchecked commands may be sent: the flag is set and no network game runs.
  static bool istEditierenErlaubt();
  // Why the running game cannot be saved (a dictionary key or the German text), null when it can.
  static const char * warumNichtGespeichertWird();

  // Every mouse state after its walk through the views, from the surface. A state that a window or the
  // minimap took never reaches the view's own handlers; yet a drag that began on the map follows the
  // pointer over them and ends where the button is released, wherever that is.
  void nachMausEingabe(const CMausZustand & maus);

  // How the player tells his staff apart, in their windows and in the answers to their orders:
  // "Bauarbeiter #2", "Spion #1".
  static std::string getAnzeigeName(const CAngestellter & angestellter);
  // A refusal's text with the staff member it concerns by name: "Bauarbeiter #2 kann …" where the
  // command says "Der Bauarbeiter kann …" (or "Der Angestellte …"); other texts stay as they are.
  static std::wstring nenneAngestellten(const std::wstring & text, const CAngestellter * wer);

  // The notice for a player of a network game who leaves it, by the reason and cycle the departure
  // carries; empty for one who is no network player.
  static std::string getAbschiedsText(const CNetzwerkNachrichtEntferneSpieler::CAbschied & weg);
  // What a guest reads when the host goes: the session, and with it the network game, ends for all.
  static std::string getHostWegText(const std::string & host, bool antwortetNicht);

  // Names of the handlers, for the table's checks: "LandHeben", "CursorWegeBauen" ...
  static std::string getFunktionsName(TFunktion funktion);

private:
  void ZeichenflaecheWurdeNeuFestgelegt() override;
  void verarbeiteMausEingabe(CMausZustand * maus) override;
  // The save key where saving is forbidden: its button is greyed and silent, so the view says why.
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override;

  void EreignisBehandlerInit();
  void EreignisBehandlerExit();
  void SpielAnsichtFunktionenSetzen();
  void rufeAuf(int spalte);
  // The field under a point of the view becomes the field under the mouse; the mode's cursor function runs.
  void folgeDerMaus(const CIntvector2D & position);
  // The left button's release: the mode's release handler when the press came here, then the drag ends.
  void beendeKlick();
  // The right button's release: in a tool it leaves the tool; in the info mode it gives the selected
  // staff member an order, but only when the press came here in that mode: the release of a right click
  // that left a tool, or that began on a window, orders nothing.
  void beendeRechtsKlick();
  TSpielansichtsModus getModus();
  CMap * getMap() const;

  // Handlers of the subscriptions.
  void wennSpielAnsichtsPositionHatSichVeraendert(const CIntvector2D & position);
  void sagAuchDenAufsteigendenTextenBescheid(const CIntvector2D & verschiebung);
  void wennSpielAnsichtsModusHatSichVeraendert(TSpielansichtsModus alt, TSpielansichtsModus neu);
  void wennZoomFaktorHatSichGeaendert(float neu, float alt);
  void wennSimulationNeuGeladen();
  void wennEreignisKarteIstAufgedeckt(CEreignisKarte & karte);
  void wennEreignisKarteWurdeGeradeAufgedeckt(CEreignisKarte & karte);
  void wennEreignisKarteWirdWeggelegt(CEreignisKarte & karte);
  void wennGeldWurdeFuerGebaeudeAusgegeben(const IGebaeude & gebaeude, int betrag);
  void wennGeldDurchGebaeudeEingenommenWurde(const IGebaeude & gebaeude, int betrag);
  void wennGeldWurdeFuerAngestelltenAusgegeben(const CAngestellter & angestellter, std::uint32_t betrag);
  void SchriftEinWenigHoeherTakt();
  void wennWarnMeldungAusgegeben(const std::string & text);
  // Tells the player on screen that another one left the network game (or the host, with everybody).
  void wennSpielerGeht(const CNetzwerkNachrichtEntferneSpieler::CAbschied & weg);
  // This machine was taken out of the network game (why: ABefehlsVermittlerNetzwerk::EAbschied).
  void wennAusDemSpielGenommen(int grund);
  // Shows, updates or takes away the notice of whom the network game waits for.
  void zeigeWarteHinweis();
  // Where a notice of the network game stands that must not hide under a window: row 0 just above
  // the windows, row 1 above that.
  CRechteck netzHinweisStreifen(int zeile);

  // Money texts.
  void erstelleAufsteigendenText(const CFloatVektor2D & position, int betrag);
  // A text that stays `stehenBleiben` steps before it rises; one beneath the windows shows only where
  // no window stands. Null when the rectangle lies off the screen.
  CAufsteigenderText * fuegeAufsteigendenTextZu(const CRechteck & rechteck, const std::wstring & text,
                                                std::uint32_t farbe, std::int32_t stehenBleiben = 0,
                                                bool unterDenFenstern = false);
  // A notice of the network game, about the game itself: on the notices' dark ground, as wide as its
  // text, and kept above every window, one opened after it too. Null when the place lies off screen.
  CAufsteigenderText * zeigeNetzHinweis(const CRechteck & platz, const std::wstring & text, std::int32_t stehen);
  void halteNetzHinweiseObenauf();
  void waehrendDerVerteilung(const std::function<void()> & verteile);
  // The notices' ground, text size and line breaking.
  static void gibHinweisGrund(CAufsteigenderText & hinweis);
  // How high a notice on `platz` must be for all its lines, from the height of one line up to the
  // screen's. Measured before the notice exists, so that it is created where and as it is drawn.
  int messeHinweisHoehe(const std::wstring & text, const CRechteck & platz);
  // Where a notice for the whole screen stands: the middle of the map, beside an open window on its
  // wider side, or where neither side is wide enough, in the strip just above it.
  CRechteck platzInDerMitte();
  // A notice on its place: it takes the place of every notice it would overlap, where that one stands
  // now (the newest answer is the one to read, a stack of them reads as none), and lies above the
  // windows, clear of the minimap, and for a pointer on the map (zeiger)
  // clear of the open window too; on a dark ground, in a size that reads, as high as its lines need.
  void fuegeHinweisZu(const CRechteck & platz, const std::wstring & text, std::uint32_t farbe,
                      const CIntvector2D * zeiger = nullptr);
  // The open window that shows itself on the map (not one stepped aside for a tool), in the view's
  // pixels; empty when there is none.
  CRechteck getOffenesFensterPlatz();
  // The place moved beside the open window, when the pointer lies outside it and the place would
  // cover it: an answer about the map must not hide the window's heading and task line.
  CRechteck nebenDemFenster(const CRechteck & ort, const CIntvector2D & zeiger);
  // The minimap with its frame and buttons, in the view's pixels; empty without a layout for it.
  CRechteck getUebersichtskartenPlatz() const;
  // The place moved beside the minimap (or below it, where the view is too narrow) when it would
  // cover it.
  CRechteck nebenDerUebersichtskarte(const CRechteck & ort) const;
  // A builder of the local player who finds no way to his site says so at the site.
  void wennAngestellterAendertZustand(CAngestellter * angestellter);
  // A notice over the field, or in the middle when the field lies off the screen.
  void zeigeHinweisUeberFeld(const std::wstring & text, const CKoordinate & feld);
  // A hotel or attraction of the local player (a site of one included) that no guest can reach says
  // so, once while it stays cut off. It reads the simulation's one answer
  // (CUrlauber::istFuerKeinenGastErreichbar), and only when the networks or the player's buildings
  // changed, so a frame in which nothing changed asks nothing.
  void pruefeGaesteErreichbarkeit();

  // Default entries and mode changes.
  void NULLFunktion() {}
  void WechselInInfoModus();
  void WechselInInfoModusAberFensterOffenHalten();

  // Cursor functions.
  void CursorNULLFunktion();
  CMap * aktiviereCursorUeberFeld(CKoordinate & feld);
  void setzeCursorBauflaecheEinFeld();
  void setzeCursorBauflaecheFlaechig();
  void CursorWegeBauen();
  void CursorAbreissen();
  void CursorSabotieren();
  void CursorGebaeudeBauen();
  void CursorGebaeudeWeiterBauen();
  void CursorGebaeudeStillegen();
  void CursorGebaeudeStillegenAufheben();
  void CursorPreisNiveauHeben();
  void CursorPreisNiveauSenken();
  void CursorWerbung();
  void setzeCursorBauflaecheGrossUeberGebaeude();
  void setzeCursorBauflaecheGrossUeberSabotiertesGebaeude();
  void CursorBeduerfnisErhoehung();
  void CursorBeduerfnisSenkung();
  // The procedure the building-or-drag cursors share; the test decides whether the footprint shows.
  template <class FTest>
  void setzeCursorGebaeudeOderAufziehen(FTest test);
  bool laeuftAufziehen() const { return mAktionsStart.getX() != -1; }

  // Tool actions.
  void AktionAnfangen();
  void AktionBeenden();
  // While a road or path is dragged: beside the pointer what it costs, and whether it joins the roads
  // and paths already there or cannot be built.
  void zeigeWegeAngaben(const CBauFlaeche & flaeche);
  // A mark over the field where the guests' network lies nearest to a drag that joins nothing (or
  // what `name` says lies there); hidden for a field off the map's coordinates or off the screen.
  void zeigeAnschlussMarke(const CKoordinate & feld, const std::wstring & name = L"Wegenetz");
  // Beside the pointer while a hotel or attraction is placed: that no guest could reach the place,
  // or, for a building of the national parks, that the place lies outside them.
  void zeigeBauplatzAngaben(const CBauFlaeche & flaeche, const CGebaeudeTyp & typ);
  // Those words beside the pointer, in red on a dark ground.
  void zeigeBauplatzText(const std::wstring & text);
  // For a place of a park building that lies outside the parks: the sentence that follows the
  // refusal, how far and which way on screen the nearest park lies (marked on the map while
  // `markieren`) or that the map has none; empty for a place inside the parks.
  std::wstring sageWoDerNationalparkLiegt(const CBauFlaeche & flaeche, bool markieren);
  // The way on screen from one field to another in words ("rechts oben", "links", ...).
  static std::wstring getRichtungAufDemSchirm(const CKoordinate & von, const CKoordinate & nach);
  // Another player whose guests would walk into a building on the area, or null: the player's own
  // guests start at his own office only.
  static const ISpieler * getSpielerDessenGaesteHinkommen(const ISpieler * besitzer, const CBauFlaeche & flaeche);
  // Where a word that follows the pointer begins, for a box of that height: beside the pointer's picture.
  CIntvector2D getOrtNebenDemZeiger(int hoehe) const;
  // The lowest row of pixels of the map the player sees, above the status bar's band.
  int getKartenUnterkante() const;
  // Widens [oben, unten] to the rows of the screen the field is drawn on.
  void getSchirmSpanneVonFeld(const CKoordinate & feld, int & oben, int & unten) const;
  // The alignment flag for a word's box at that place: a box left of the pointer ends its lines there.
  std::uint32_t buendigZumZeiger(const CIntvector2D & ort) const;
  // The words that follow the pointer (a dragged path's price, a building place's reason) in their
  // box beside it, made or moved there.
  void zeigeZeigerWort(CTextFeld *& feld, const std::wstring & text, std::uint32_t farbe);
  // The height of the lines a text takes in a field of that width, size and format.
  int messeTextHoehe(const std::wstring & text, int breite, std::uint32_t groesse, std::uint32_t format);
  // A text field of the view on that place: one that moved is made anew (a text field draws where it
  // was made); true when made now, so that the caller gives it its looks.
  bool stelleTextFeldHin(CTextFeld *& feld, const CRechteck & platz, std::uint32_t farbe);
  // The drag's figures, the mark and the place's word go when the drag or the click ends.
  void verbergeWegeAngaben();
  // Where the field's middle lies in the view's pixels; false when off the screen.
  bool getSchirmOrtVonFeld(const CKoordinate & feld, CIntvector2D & ort) const;
  void LandHeben();
  void LandSenken();
  void UntergrundZuGrasAendern();
  void UntergrundZuErdeAendern();
  void UntergrundZuStrandAendern();
  void UntergrundZuTopStrandAendern();
  void UntergrundZuFelsAendern();
  void BaumPflanzen();
  void PalmePflanzen();
  void BuschPflanzen();
  void BaumEntfernen();
  void StrasseBeenden();
  void FusswegBeenden();
  void KartenStrasseBeenden();
  void GebaeudeBauen();
  void BeduerfnisErhoehungMachen();
  void BeduerfnisSenkungMachen();
  void SchleuseBauen();
  void AbreissenBeenden();
  void SabotierenBeenden();
  void GebaeudeWeiterBauen();
  void GebaeudeStillegen();
  void GebaeudeStillegenAufheben();
  void PreisNiveauHeben();
  void PreisNiveauSenken();
  void WerbungMachen();
  void GebaeudeAusspionieren();
  void AngestelltenAusschalten();
  void SpionVerjagen();
  void WanderbaustelleErrichten();
  void UrlauberVerschrecken();
  void SabotageBeheben();
  void SchleuseSabotieren();
  // Ground and vegetation tools: the selected builder's command of that kind on the cursor's area.
  template <class TBefehl>
  void aendereFlaechenArt(unsigned int art);
  void baueWeg(unsigned int strassenArt);
  template <class TBefehl>
  void aendereLand();
  template <class TBefehl>
  void aendereBeduerfnis();
  // The selected advisor's order of that kind on the building under the mouse (the null building on
  // an empty field: the check refuses it).
  template <class TBefehl>
  void beraterBefehl();
  // The selected spy's order of that kind on the target `ziel()` gives: what stands under the mouse.
  template <class TBefehl, class FZiel>
  void spionBefehl(FZiel ziel);
  // The lock under the mouse, or null.
  CSchleuse * getSchleuseOderNullUnterCursor() const;
  // The one door every tool's order leaves the view by: a command whose check passes (or that may go
  // unchecked: `ausfuehrbar` given) is sent; otherwise the reason stands where the player clicked and
  // goes to the log, naming the staff member `wer` it concerns. `ersatz` is said when the check
  // leaves no text of its own. True when sent.
  // The reason is the one the command's check gives back, with whom it concerns when it names one.
  template <class TBefehl>
  bool schickeOderSagWarum(TBefehl & befehl, const CAngestellter * wer, const std::wstring & ersatz);
  bool schickeOderSagWarum(ASimulationsBefehl & befehl, bool ausfuehrbar, const ASimulationsBefehl::SAblehnung & warum,
                           const CAngestellter * wer, const std::wstring & ersatz);
  // The command's check, and why it refused.
  template <class TBefehl>
  static bool pruefe(TBefehl & befehl, ASimulationsBefehl::SAblehnung & warum);
  // An order refused before any command is built: why, at the pointer and in the log.
  void sagWarumNicht(const std::wstring & grund, const CAngestellter * wer);
  // Through the door, and back to the info mode when sent.
  template <class TBefehl>
  void schickeGeprueftUndInfo(TBefehl & befehl, const CAngestellter * wer, const std::wstring & ersatz = {});
  // The selected staff member who is to carry out the order; null, and the player told, when none
  // of that kind (`art`, as the player reads it) is selected.
  template <class TAngestellter>
  TAngestellter * getAuftragnehmer(const wchar_t * art);
  // The area the cursor function left for this mouse state, else one field under the mouse.
  CBauFlaeche getCursorFlaeche() const;
  // The selected staff member as that kind, or null when none is selected or it is of another kind.
  template <class TAngestellter>
  TAngestellter * getSelektierten()
  {
    return dynamic_cast<TAngestellter *>(getSelektiertenAngestellten());
  }
  CAngestellter * getSelektiertenAngestellten() const;

  // Selection and picking.
  void SelektiereAngestelltenUrlauberOderGibInfoUebersFeld();
  void rechteMaustastenFunktionImInfomodus();
  void selektiereAngestelltenOderUrlauber();
  IGebaeude * sucheUndSelektiereNaechstGelegenesGebaeude();
  // The building whose drawn body covers the pointer over a field without a building; null if none.
  IGebaeude * sucheGebaeudeUnterDemZeiger();
  void selektiereDiesenAngestellten(CAngestellter * angestellter);
  void selektiereDiesenUrlauber(CUrlauber * urlauber);
  void selektiereDiesesGebaeude(IGebaeude * gebaeude);
  void InfoUeberFeld();
  void schickeAngestelltenAnMausposition(CAngestellter * angestellter);
  // The building the builder was just ordered to place: its fields, until the next right click.
  void merkeBauauftrag(const CBauarbeiter & bauarbeiter, const CGebaeudeTyp & typ);
  // Whether the staff member's order to build on the field under the mouse has left and its site not
  // yet come (in a network game the order comes back to every machine a moment later).
  bool istBauauftragUnterwegs(const CAngestellter & angestellter) const;
  // The builder of the colleague's employer who works at the site; null when none does.
  static const CBauarbeiter * getBauarbeiterDerBaustelle(const CBauarbeiter & kollege, const CBaustelle & baustelle);
  CFloatVektor2D getMausPositionAufDerMap() const;
  static void spieleSound(const std::string & name);

  bool mHatMausEingabe = false;       // a mouse state has reached the view
  bool mLinksHierGedrueckt = false;   // the left button's last press came to the view, not to a window
  int mRechtsHierGedruecktIm = -1;    // the mode the right button's press on the view came in; -1: none
  std::string mBauauftragVon;                 // who got the last building order ("Bauarbeiter #2")
  std::vector<CKoordinate> mBauauftragFelder; // its building's fields, until the next right click
  bool mSelbstVerarbeitet = false;    // the view's own handlers took the mouse state now being walked
  bool mZeigerUeberDerKarte = false;  // the last mouse state was the view's own, not a view's above it
  CIntvector2D mAuswahlMausPosition;  // relative to the view, copied from the last mouse state
  TFunktionsTabelle mSpielAnsichtFunktionen{};
  std::array<bool, mcAnzahlModi> mOhneBefehl{}; // the modes whose handlers send no command
  CIntvector2D mAktionsStart{-1, -1}; // field where the drag began; x −1 while none runs
  CIntvector2D mAktuelleCursorPosition;
  CIntvector2D mLetzteCursorPosition;
  CKoordinate mStandardFeld;
  CKoordinate mFeldUnterMaus;
  std::unique_ptr<CSpielAnsichtsCursor> mpCursor; // owned cursor description
  std::unique_ptr<CSpielAnsichtsEngine> mpEngine; // replaced when a game is loaded
  std::list<CAufsteigenderText *> mAufsteigendeTexte; // children of the view, which owns them
  struct SHinweis
  {
    CAufsteigenderText * text; // one of mAufsteigendeTexte
    CRechteck platz;           // where it was put, moved with the view's scrolling
  };
  std::list<SHinweis> mHinweise;
  // A land order's price, to rise at the place of the click once the builder pays it.
  struct SKostenAmZeiger
  {
    const CAngestellter * wer; // the builder who pays
    int betrag;
    CFloatVektor2D ort; // map pixels
  };
  std::optional<SKostenAmZeiger> mKostenDesBefehls; // the order about to go through the door
  std::optional<SKostenAmZeiger> mKostenAmZeiger;   // the order sent, until it is paid
  // The price of the land order about to be sent, shown beside the pointer when it is paid.
  void merkeKostenAmZeiger(const CBauarbeiter & bauarbeiter, int preis);
  CTextFeld * mpWegeAngaben = nullptr; // a child of the view, made with the first dragged path
  CTextFeld * mpAnschlussMarke = nullptr; // a child of the view: where the guests' network is nearest
  CTextFeld * mpBauplatzAngaben = nullptr; // a child of the view: a building's place no guest reaches

  std::unique_ptr<CEreignisBehandler1<CSpielAnsicht, const CIntvector2D &>> mpPositionsVerbindung;
  std::unique_ptr<CEreignisBehandler1<CSpielAnsicht, const CIntvector2D &>> mpPositionUmVerbindung;
  std::unique_ptr<CEreignisBehandler2<CSpielAnsicht, TSpielansichtsModus, TSpielansichtsModus>> mpModusVerbindung;
  std::unique_ptr<CEreignisBehandler1<CSpielAnsicht, CEreignisKarte &>> mpKarteAufgedecktVerbindung;
  std::unique_ptr<CEreignisBehandler1<CSpielAnsicht, CEreignisKarte &>> mpKarteGeradeAufgedecktVerbindung;
  std::unique_ptr<CEreignisBehandler1<CSpielAnsicht, CEreignisKarte &>> mpKarteWeggelegtVerbindung;
  std::unique_ptr<CEreignisBehandler2<CSpielAnsicht, float, float>> mpZoomVerbindung;
  std::unique_ptr<CEreignisBehandler0<CSpielAnsicht>> mpGeladenVerbindung;
  std::unique_ptr<CEreignisBehandler2<CSpielAnsicht, const IGebaeude &, int>> mpGeldAusgabeGebaeudeVerbindung;
  std::unique_ptr<CEreignisBehandler2<CSpielAnsicht, const IGebaeude &, int>> mpGeldEinnahmeGebaeudeVerbindung;
  std::unique_ptr<CEreignisBehandler2<CSpielAnsicht, const CAngestellter &, std::uint32_t>> mpGeldAngestellterVerbindung;
  std::unique_ptr<CEreignisBehandler0<CSpielAnsicht>> mpTextTaktVerbindung;
  std::unique_ptr<CEreignisBehandler1<CSpielAnsicht, const std::string &>> mpWarnMeldungVerbindung;
  std::unique_ptr<CEreignisBehandler1<CSpielAnsicht, const CNetzwerkNachrichtEntferneSpieler::CAbschied &>> mpSpielerGehtVerbindung;
  std::unique_ptr<CEreignisBehandler1<CSpielAnsicht, int>> mpAusDemSpielVerbindung;
  CAufsteigenderText * mpWarteHinweis = nullptr; // while the network game waits for somebody
  std::string mWarteHinweis;
  std::unique_ptr<CEreignisBehandler1<CSpielAnsicht, CAngestellter *>> mpAngestelltenZustandVerbindung;
  std::set<std::uint32_t> mUnerreichbarGemeldet; // ids of the buildings cut off from the guests, told
  std::set<std::uint32_t> mOhneGaesteGemeldet; // ids of the hotels and attractions that keep no guest, told
  // The networks' generation and the player's buildings the last look was made on.
  std::pair<std::uint64_t, std::uint64_t> mErreichbarkeitGeprueft{0, 0};
  // Steps of the rising texts' clock a notice (a sentence to read, not an amount) stands before it
  // rises: about three times as long on screen as an amount.
  static constexpr std::int32_t mcHinweisStehtSchritte = 60;
  CAufsteigenderText * mpLetzterAbschied = nullptr; // the newest departure notice; the next stands below it
  std::list<CAufsteigenderText *> mObenauf;         // network notices, kept above every window
  bool mInVerteilung = false;      // an input walk is handing a state to the children: keep their order
  bool mNetzHinweiseHeben = false; // a view came during the walk: the notices rise when it ends
  static constexpr int mcWarteHinweisSteht = 1 << 30;  // the waiting notice stands until it is taken away
  static constexpr int mcAbschiedSteht = 8;
  static constexpr int mcNetzHinweisBreite = 760; // pixels: one line for the longest network notice
  static constexpr int mcNetzHinweisRand = 200;   // pixels kept free on the right for the minimap            // times a notice's usual standing: one's own removal

  ISimulationExtern * mpAngemeldeteSimulation = nullptr; // whose events the view hears

  CEreignis1<const CKoordinate &> mEreignisAenderungFehlerFeld; // offered; nothing fires it
  CEreignis1<const CBauFlaeche &> mEreignisAenderungBauflaeche;
};
