/*
 * Builds and steers the view of a running game. The constructor hangs the status bar, staff
 * buttons, branch, tutorial panel and office on the game view, then adds the minimap, tooltip and
 * result screen to the root itself. Mouse and keyboard both scroll through verschiebeSpielAnsicht
 * and share mLetzterScrollSchritt, which holds the screen edges and held keys to the pace of the
 * simulation. Zoom, open menu and game speed are not kept here but set in the shared game state.
 * End-of-game events arrive at wennSpielEndeBedingungenErfuellt, and the destructor takes the
 * handlers off again before they are freed.
 */
#include "app/CSpieloberflaeche.h"

#include "app/CStatusLeiste.h"
#include "app/CStatusLeisteZeitAnzeiger.h"
#include "app/CUebersichtskarte.h"
#include "agents/commands/CAgentenBefehlSpeichern.h"
#include "agents/office/CBuero.h"
#include "agents/toucan/CTukanAst.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CToolTip.h"
#include "gui/framework/decorators/CRahmenDekorierer.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/input/IMausVerarbeiter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CSpielErgebnisAnzeiger.h"
#include "gui/windows/CTutorialIngameAnzeiger.h"
#include "gui/windows/CAngestelltenUmschaltSammlung.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/core/ISimulationExtern.h"

// The game view has to come first: the status bar, the staff buttons, the branch, the tutorial
// panel and the office are all handed to it or built on it.
CSpieloberflaeche::CSpieloberflaeche()
{
  setToolTipParameter1(L"XXX");
  IGrafik * grafik = getPavrinManager().getGrafikEngine();
  const CIntvector2D aufloesung(grafik->getAufloesungX(), grafik->getAufloesungY());
  // Layout entries are percentages; this turns one into pixels of the whole screen. A width of 50
  // on a screen 1024 pixels wide becomes 512.
  auto aufDemBildschirm = [&aufloesung](const char * schluessel) {
    return ProzentToPixel(CRechteckeVerzeichnis().getRechteck(schluessel), aufloesung.getX(), aufloesung.getY());
  };
  mpSpielAnsicht = new CSpielAnsicht(CViewRechteck("SpielAnsicht", aufloesung), true);
  fuegeZu(getGUIFabrik()->dekoriereReal(mpSpielAnsicht, CFloatVektor2D(1.0f, 1.0f)));
  mpSpielAnsicht->initialisiere();
  erstelleInterfaceHintergrund(aufDemBildschirm("InterfaceHintergrund"));
  mpStatusLeiste = new CStatusLeiste(aufDemBildschirm("StatusLeiste"));
  mpSpielAnsicht->fuegeZu(mpStatusLeiste);
  mpStatusLeiste->setSichtbar(true);
  mpAngestelltenUmschaltSammlung = new CAngestelltenUmschaltSammlung(aufDemBildschirm("AngestelltenUmschaltLeiste"));
  mpSpielAnsicht->fuegeZu(mpAngestelltenUmschaltSammlung);
  mpAngestelltenUmschaltSammlung->setSichtbar(true);
  erstelleTukanAst(aufDemBildschirm("TukanAst"));
  // Beneath the office's windows: the panel stays in view beside them, but the staff and advisor
  // windows it would overlap stay whole and take their clicks.
  erstelleTutorialIngameAnzeiger();
  mpBuero = std::make_unique<CBuero>(*mpSpielAnsicht);
  mpBuero->erstelleAgentenMenues();
  mpBuero->erstelleUrlauberFenster();
  mpBuero->erstelleGebaeudeInfoFenster();
  erstelleUebersichtskarte();
  // Views that count buildings (the status bar's, the minimap) take the factory's state once, now that
  // they all exist.
  if (existiertSimulation())
    getSimulation().loeseEreignisAusGebaeudeFabrik();
  mpToolTip = new CToolTip(CViewRechteck("ToolTip", aufloesung));
  fuegeZu(getGUIFabrik()->dekoriereRealARGB(mpToolTip, CFloatVektor2D(1.0f, 1.0f)));
  erstelleSpielEndeVerbindung();
  erstelleSpielErgebnisAnzeiger();
  // A game starts with its victory conditions on screen.
  getSpielZustand().oeffneMenue(MENUE_Sieg);
}

void CSpieloberflaeche::erstelleInterfaceHintergrund(const CRechteck & rechteck)
{
  auto * hintergrund = new CTView(CViewRechteck(rechteck));
  mpSpielAnsicht->fuegeZu(getGUIFabrik()->dekoriereHintergrund("%Ingamemenue%blenden/spielweltblende.png", hintergrund));
  hintergrund->setSichtbar(true);
}

void CSpieloberflaeche::erstelleTukanAst(const CRechteck & ast)
{
  mpTukanAst = new CTukanAst(ast, CIntvector2D(ast.getBreite(), ast.getHoehe()), "%Ingamemenue%blenden/minimap.png", 0,
                             true);
  // The calendar is a child of the branch, so its percentages are taken of the branch's size and
  // not of the screen's.
  mpTukanAst->fuegeZu(new CStatusLeisteZeitAnzeiger(
    ProzentToPixel(CRechteckeVerzeichnis().getRechteck("StatusLeisteZeitAnzeiger"), ast.getBreite(), ast.getHoehe())));
  mpSpielAnsicht->fuegeZu(mpTukanAst);
  mpTukanAst->setSichtbar(true);
}

CSpieloberflaeche::~CSpieloberflaeche()
{
  // The subscription holds a raw pointer to the handler, and the handler is freed with the members
  // after this body. It has to be withdrawn first, or the next end of a game would call into freed
  // memory.
  if (mpSpielEndeBehandler != nullptr)
    CSpielEndeBedingungen::abmeldenVonSpielEndeBedingungenErfuellt(mpSpielEndeBehandler.get());
  // The office, and with it an open staff window, goes while the game view still stands.
  mpBuero.reset();
  // The same holds for the zoom buttons: their events know the handlers only by raw pointer, so
  // both are signed off while button and handler still exist.
  if (mpKnopfZoomOut != nullptr)
    mpKnopfZoomOut->getEreignisAenderungSchaltZustand().abmelden(mpVerbindungZoomOut.get());
  if (mpKnopfZoomIn != nullptr)
    mpKnopfZoomIn->getEreignisAenderungSchaltZustand().abmelden(mpVerbindungZoomIn.get());
}

void CSpieloberflaeche::erstelleUebersichtskarte()
{
  // Measured on this root view, because the minimap's frame and the button strip are added to it
  // and not to the game view.
  const CIntvector2D flaeche(getBreite(), getHoehe());
  mpUebersichtskarte = new CUebersichtskarte(
    ProzentToPixel(CRechteckeVerzeichnis().getRechteck("UebersichtsKarte"), flaeche.getX(), flaeche.getY()));
  auto * rahmen = new CRahmenDekorierer(*mpUebersichtskarte, "grafik/uekarte/minimap_rahmen_oben.png",
                                        "grafik/uekarte/minimap_rahmen_links.png",
                                        "grafik/uekarte/minimap_rahmen_unten.png",
                                        "grafik/uekarte/minimap_rahmen_rechts.png");
  rahmen->setAlphawert(0xFFFFFFFFu);
  rahmen->setRahmenStaerke(3);
  fuegeZu(getGUIFabrik()->dekoriereRealARGB(rahmen, CFloatVektor2D(1.0f, 1.0f)));
  // The frame was given the map by reference above, but the map becomes its child only here. The
  // root holds the decorated frame, so the map is reached through it.
  rahmen->fuegeZu(mpUebersichtskarte);

  const CRechteck leiste =
    ProzentToPixel(CRechteckeVerzeichnis().getRechteck("UebersichtsKartenSteuerung"), flaeche.getX(), flaeche.getY());
  mpKartenSteuerung = new CRadioGruppe(leiste, "grafik/uekarte/Uekarte_Knopfleiste.bmp", true);
  const CIntvector2D leistenGroesse(leiste.getBreite(), leiste.getHoehe());
  // Makes one zoom button, placed by percentages of the strip, and connects its switch event to a
  // method of the minimap. The handler goes into the member passed as verbindung, because the
  // event keeps only the raw pointer and the handler must outlive this function. The minimap must
  // already exist, as the handler is bound to it.
  auto macheKnopf = [&](const char * schluessel, const char * aus, const char * an, const std::wstring & text,
                        void (CUebersichtskarte::*reaktion)(bool),
                        std::unique_ptr<CEreignisBehandler1<CUebersichtskarte, bool>> & verbindung) {
    auto * knopf = new CKnopf(CViewRechteck(schluessel, leistenGroesse), std::string("grafik/uekarte/") + aus,
                              std::string("grafik/uekarte/") + an, mcTC_NichtBelegt, true, false);
    verbindung = std::make_unique<CEreignisBehandler1<CUebersichtskarte, bool>>(mpUebersichtskarte, reaktion);
    knopf->getEreignisAenderungSchaltZustand().anmelden(verbindung.get());
    // The label takes the lowest tenth of the button over its full width: on a button 50 pixels
    // high it starts at 45 and is 5 high.
    CRechteck textFeld = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), knopf->getBreite(), knopf->getHoehe());
    knopf->fuegeTexteFeldZu(textFeld, text);
    mpKartenSteuerung->fuegeZu(knopf);
    return knopf;
  };
  mpKnopfZoomOut = macheKnopf("UebersichtsKartenSteuerung_Knopf_Zoom_Out", "uekarte_in_aus.png", "uekarte_in_an.png",
                              CUText("").getText(), &CUebersichtskarte::wennZoomOutKnopf, mpVerbindungZoomOut);
  mpKnopfZoomIn = macheKnopf("UebersichtsKartenSteuerung_Knopf_Zoom_In", "uekarte_out_aus.png", "uekarte_out_an.png",
                             CUText("Zoom").getText(), &CUebersichtskarte::wennZoomInKnopf, mpVerbindungZoomIn);
  fuegeZu(getGUIFabrik()->dekoriereRealARGB(mpKartenSteuerung, CFloatVektor2D(1.0f, 1.0f)));
}

// Needs the office, which exists from the middle of the constructor until the destructor resets
// it; mpBuero is used without a check. The same goes for getAngestelltenMenueVerwaltung.
CUrlauberMenue * CSpieloberflaeche::getUrlauberMenue() const { return mpBuero->getUrlauberMenue(); }

CAngestelltenMenueVerwaltung * CSpieloberflaeche::getAngestelltenMenueVerwaltung() const
{
  return mpBuero->getAngestelltenMenueVerwaltung();
}

void CSpieloberflaeche::erstelleTutorialIngameAnzeiger()
{
  // Without a scenario, or with one that names no tutorial file, the panel is not made and
  // mpTutorialIngameAnzeiger stays null, so users of its getter have to expect that.
  const CSzenarioBeschreibung * szenario = getSimulationsParameter().getSzenarioBeschreibung();
  if (szenario == nullptr || szenario->getTutorialDateiName().empty())
    return;
  IGrafik * grafik = getPavrinManager().getGrafikEngine();
  const CRechteck rechteck = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("TutorialIngameAnzeiger"),
                                            grafik->getAufloesungX(), grafik->getAufloesungY());
  mpTutorialIngameAnzeiger = new CTutorialIngameAnzeiger(CViewRechteck(rechteck));
  CTView * hintergrund =
    getGUIFabrik()->dekoriereHintergrund("%Ingamemenue%tutorial/tutorial_ingame_background.png", mpTutorialIngameAnzeiger);
  // Drawn into the game view like the windows that open over it, so that a window opened later
  // covers the hints instead of the hints covering the window.
  mpSpielAnsicht->fuegeZu(hintergrund);
  mpTutorialIngameAnzeiger->setSichtbar(true);
}

void CSpieloberflaeche::erstelleSpielEndeVerbindung()
{
  // Subscribed before the result screen is made, as the screen expects.
  mpSpielEndeBehandler = std::make_unique<CEreignisBehandler1<CSpieloberflaeche, const ISpieler *>>(
    this, &CSpieloberflaeche::wennSpielEndeBedingungenErfuellt);
  CSpielEndeBedingungen::anmeldenAnSpielEndeBedingungenErfuellt(mpSpielEndeBehandler.get());
}

void CSpieloberflaeche::erstelleSpielErgebnisAnzeiger()
{
  // Without a scenario there is no result screen. The end-of-game handler is subscribed all the
  // same and returns early on the null pointer.
  if (getSimulationsParameter().getSzenarioBeschreibung() == nullptr)
    return;
  mpSpielErgebnisAnzeiger = new CSpielErgebnisAnzeiger(getViewRechteck());
  fuegeZu(getGUIFabrik()->dekoriereRealARGB(mpSpielErgebnisAnzeiger, CFloatVektor2D(1.0f, 1.0f)));
  mpSpielErgebnisAnzeiger->setSichtbar(false);
}

void CSpieloberflaeche::wennSpielEndeBedingungenErfuellt(const ISpieler *)
{
  // Returning here also leaves the game speed alone: once the screen is not to come back, the game
  // runs on when the end conditions fire again.
  if (mpSpielErgebnisAnzeiger == nullptr || mpSpielErgebnisAnzeiger->getSollNichtMehrAngezeigtWerden())
    return;
  // The speed has to be remembered before it is set to 0 below; the other way round the result
  // screen would be handed 0 as the speed to remember.
  mpSpielErgebnisAnzeiger->merkeSpielGeschwindigkeit(getSpielZustand().getSpielGeschwindigkeit());
  mpSpielErgebnisAnzeiger->setSichtbar(true);
  mpSpielErgebnisAnzeiger->aktualisiere();
  getSpielZustand().setSpielGeschwindigkeit(0);
}

// dx and dy are directions of -1, 0 or 1, not pixels. A simulation must exist, since its step
// count is read here; both callers check that first.
void CSpieloberflaeche::verschiebeSpielAnsicht(int dx, int dy)
{
  // The step grows with the zoom factor and is cut to a whole number: 14 at factor 1.0, 21 at 1.5,
  // 7 at 0.5.
  const int schritt = static_cast<int>(14.0f * getSpielZustand().getZoomfaktorSpielansicht());
  getSpielZustand().addiereZuSpielansichtsPosition(dx * schritt, dy * schritt);
  // Marks this simulation step as used for scrolling. Edge scrolling and held keys both wait until
  // the step count has passed this mark, so together they do not scroll faster than either alone.
  mLetzterScrollSchritt = getSimulation().getZeitInSchritten();
  if (mpSpielAnsicht != nullptr)
    mpSpielAnsicht->wennAnsichtVerschoben();
}

void CSpieloberflaeche::verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus)
{
  AHauptView::verarbeiteMausEingabeUnabhaengigVonUnterviews(maus);
  // Stands before the early returns below, so that the game view hears of the mouse even when
  // there is no simulation to scroll.
  if (maus != nullptr && mpSpielAnsicht != nullptr)
    mpSpielAnsicht->nachMausEingabe(*maus);
  if (maus == nullptr || !existiertSimulation() || CEingabe::getMausVerarbeiter() == nullptr)
    return;
  const CIntvector2D position = maus->getMausPosition();
  const CRechteck & bereich = CEingabe::getMausVerarbeiter()->getZulaessigerMausBereich();
  // The last column that still belongs to the permitted area. With a left side of 0 and a width of
  // 800 this is 799, and the right edge counts from 798 on, while the left edge counts only at 0.
  const int rechts = bereich.getPositionX() + bereich.getBreite() - 1;
  const int unten = bereich.getPositionY() + bereich.getHoehe() - 1;
  const bool eingeschraenkt = bereich.getPositionY() + bereich.getHoehe() < getViewRechteck().getHoehe();
  // The flag belongs to one stretch of limited pointer movement: it is cleared as soon as the
  // limit is gone and set once the pointer has been above the edge zone. With a limit at height
  // 400, unten is 399, so a pointer at 397 sets it and one at 398 does not.
  if (!eingeschraenkt)
    mUntereGrenzeErreichbar = false;
  else if (position.getY() < unten - 1)
    mUntereGrenzeErreichbar = true;
  if (!maus->istZeigerImFenster())
  {
    // Set in every mouse state with the pointer outside, so the lock is in place whichever edge it
    // comes back over.
    mRandGesperrt = true;
    meldeRandScrollen(true, false);
    return;
  }
  const bool amRand = position.getX() <= bereich.getPositionX() || position.getX() >= rechts - 1 ||
                      position.getY() <= bereich.getPositionY() || position.getY() >= unten - 1;
  // Can only release the lock, never set it: the first state inside the window and away from the
  // edges clears it, and until then touching an edge does nothing.
  mRandGesperrt = mRandGesperrt && amRand;
  // Reported before the step check below, so that the log does not flip between on and off while
  // the pointer rests at an edge between two simulation steps.
  meldeRandScrollen(false, amRand && !mRandGesperrt);
  // One round of edge scrolling per simulation step: after a shift in step 120 nothing moves until
  // the count reaches 121, however many mouse states arrive. In a pause the count stands still,
  // and so does the view.
  if (mRandGesperrt || !(mLetzterScrollSchritt < getSimulation().getZeitInSchritten()))
    return;
  if (position.getX() <= bereich.getPositionX())
    verschiebeSpielAnsicht(-1, 0);
  else if (position.getX() >= rechts - 1)
    verschiebeSpielAnsicht(1, 0);
  // Tested apart from the horizontal edges and without asking for the step again, so a pointer in
  // a corner scrolls both ways in the same step.
  if (position.getY() <= bereich.getPositionY())
    verschiebeSpielAnsicht(0, -1);
  else if (position.getY() >= unten - 1 && (!eingeschraenkt || mUntereGrenzeErreichbar))
    verschiebeSpielAnsicht(0, 1);
}

// Needs a simulation for the step number in the text. The text is built only when one of the two
// states has changed, which keeps the frequent calls with unchanged states cheap.
void CSpieloberflaeche::meldeRandScrollen(bool zeigerDraussen, bool rollt)
{
  if (zeigerDraussen == mZeigerDraussen && rollt == mRandRollt)
    return;
  const CIntvector2D ansicht = getSpielZustand().getSpielansichtsPosition();
  const std::string wo = " bei " + std::to_string(ansicht.getX()) + "," + std::to_string(ansicht.getY()) +
                         " (Schritt " + std::to_string(getSimulation().getZeitInSchritten()) + ")";
  if (zeigerDraussen != mZeigerDraussen)
    CLog::info(std::string("Spieloberflaeche: Zeiger ") + (zeigerDraussen ? "draussen" : "drinnen") + ", Ansicht" + wo);
  if (rollt != mRandRollt)
    CLog::info(std::string("Spieloberflaeche: Randscrollen ") + (rollt ? "an" : "aus") + ", Ansicht" + wo);
  // Stored only after both comparisons, which need the old values.
  mZeigerDraussen = zeigerDraussen;
  mRandRollt = rollt;
}

// Escape, saving and zooming are handled before the check for a simulation; only scrolling depends
// on the simulation's step count.
void CSpieloberflaeche::verarbeiteTastaturEingabe(CTastaturZustand * tastatur)
{
  if (tastatur == nullptr)
    return;
  if (tastatur->wurdeTasteGeradeGedrueckt(mcTC_ESC, true))
    wennEscGedrueckt();
  // The save key saves from the game view as from the toucan menu; while that menu is open its own save
  // button answers the key. Where saving is forbidden the game view says why.
  // Once per press: a held key saves no second time.
  if (getSpielZustand().getOffenesMenue() != MENUE_Tukan && CSpielAnsicht::warumNichtGespeichertWird() == nullptr &&
      tastatur->wurdeTasteGeradeGedrueckt(mcTC_Tukan_Speichern, true))
    CAgentenBefehlSpeichern::speichereSpiel();
  // A zoom step goes from where the zoom is heading, not from where its gliding has got to: taps faster
  // than the glide are a step each.
  CSpielZustand & zustand = getSpielZustand();
  if (tastatur->wurdeTasteGeradeGedrueckt(mcTC_ZoomOut, true))
  {
    // Dividing here and multiplying below by the same factor makes the two keys undo each other,
    // except at the limits, where a step that would overshoot ends exactly on the limit.
    float neu = zustand.getZielZoomfaktor() / mcZoomFaktorSchritt;
    zustand.setZoomfaktorSpielansicht(neu < mcMinimalerZoomFaktor ? mcMinimalerZoomFaktor : neu);
  }
  else if (tastatur->wurdeTasteGeradeGedrueckt(mcTC_ZoomIn, true))
  {
    float neu = zustand.getZielZoomfaktor() * mcZoomFaktorSchritt;
    zustand.setZoomfaktorSpielansicht(neu > mcMaximalerZoomFaktor ? mcMaximalerZoomFaktor : neu);
  }
  if (!existiertSimulation())
    return;
  // Every tap moves the view by a step at once, in a pause too and however many come in one frame; a
  // held key goes on by a step per simulation step.
  const bool schrittFrei = mLetzterScrollSchritt < getSimulation().getZeitInSchritten();
  // Set by the lambda for either axis; only a tap leads to the log line at the end.
  bool getippt = false;
  // Gives -1, 1 or 0 for one pair of opposite keys. Taps are asked before held keys and do not
  // look at schrittFrei, so a fresh tap to the right wins over a held left key. Between two taps
  // or two held keys the minus direction wins.
  const auto richtung = [&](int minus, int plus) {
    if (tastatur->wurdeTasteGeradeGedrueckt(minus, true))
    {
      getippt = true;
      return -1;
    }
    if (tastatur->wurdeTasteGeradeGedrueckt(plus, true))
    {
      getippt = true;
      return 1;
    }
    if (schrittFrei && tastatur->istTasteGedrueckt(minus))
      return -1;
    return schrittFrei && tastatur->istTasteGedrueckt(plus) ? 1 : 0;
  };
  const int dx = richtung(mcTC_LangsamesLinksScrollen, mcTC_LangsamesRechtsScrollen);
  const int dy = richtung(mcTC_LangsamesHochScrollen, mcTC_LangsamesRunterScrollen);
  // schrittFrei was read once before, so the mark set by the horizontal shift does not hold back
  // the vertical one, and two held keys scroll diagonally.
  if (dx != 0)
    verschiebeSpielAnsicht(dx, 0);
  if (dy != 0)
    verschiebeSpielAnsicht(0, dy);
  // Where a tap left the view, so that a report can tell what the screen showed after it (a held
  // key's further steps are not logged one by one).
  if (getippt)
  {
    const CIntvector2D ansicht = getSpielZustand().getSpielansichtsPosition();
    CLog::info("Spieloberflaeche: Ansicht mit der Tastatur bei " + std::to_string(ansicht.getX()) + "," +
               std::to_string(ansicht.getY()));
  }
}

// Each press undoes one thing: with a tool active and a menu open, the first press leaves the
// tool, the second closes the menu and a third opens the toucan's menu.
void CSpieloberflaeche::wennEscGedrueckt()
{
  CSpielZustand & zustand = getSpielZustand();
  // Escape leaves a tool first, by the game view's door as the right button does: silently, and
  // with the click or drag begun in it.
  if (CSpielAnsicht::istWerkzeug(zustand.getSpielMenueModus()->getSpielAnsichtsModus()))
  {
    // When there is no game view, or it reports that it left no tool, the mode is set back
    // directly, so the press still ends the tool.
    if (mpSpielAnsicht == nullptr || !mpSpielAnsicht->verlasseWerkzeug())
      zustand.setSpielAnsichtsModus(SAM_Info, nullptr);
    return;
  }
  if (zustand.istMenueOffen())
    zustand.schliesseOffenesMenue();
  else
    zustand.oeffneMenue(MENUE_Tukan);
}
