/*
 * Holds what the player currently sees and has chosen: view position and zoom, the open window,
 * the selected object and the tool mode. Windows and selection are coupled, as closing a window
 * clears the selection, and clearing a selection puts the tool back to SAM_Info. Zoom and window
 * changes end in setSpielAnsichtsPosition, which clamps the position to the map, recomputes the
 * visible map section and then fires the position events. Events from the factories close the
 * window of a selected object that is being recycled. Position and zoom can be written to a small
 * text file beside the saved game and read back.
 */
#include "gui/gamestate/CSpielZustand.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CKoordinate.h"
#include "foundation/CLog.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "graphics/IGrafik.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/input/IMausVerarbeiter.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CMap.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionFabrik.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <locale>
#include <ostream>
#include <string>

CSpielZustand::CSpielZustand() : mZoomfaktor(mcAnfangsZoomFaktorStart), mZielZoomfaktor(mcAnfangsZoomFaktorZiel)
{
  // Announced first and withdrawn last in the destructor, so that everything called in between can
  // reach the game state.
  ASpielZustandKlient::setSpielZustand(this);

  mpGebaeudeBehandler = std::make_unique<CEreignisBehandler1<CSpielZustand, IGebaeude &>>(
    this, &CSpielZustand::wennGebaeudeRecycledWird);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(mpGebaeudeBehandler.get());

  mpZoomBehandler = std::make_unique<CEreignisBehandler0<CSpielZustand>>(this, &CSpielZustand::kleineZoomfaktorAenderung);
  // The zoom glides in steps on this tick; the destructor unsubscribes with the same interval of
  // 1.
  anmeldenAnTakt(mpZoomBehandler.get(), 1, 0);

  mpSpionBehandler =
    std::make_unique<CEreignisBehandler1<CSpielZustand, CSpion *>>(this, &CSpielZustand::wennSpionRecycledWurde);
  mpAnimateurBehandler = std::make_unique<CEreignisBehandler1<CSpielZustand, CAnimateur *>>(
    this, &CSpielZustand::wennAnimateurRecycledWurde);
  mpBeraterBehandler =
    std::make_unique<CEreignisBehandler1<CSpielZustand, CBerater *>>(this, &CSpielZustand::wennBeraterRecycledWurde);
  mpBauarbeiterBehandler = std::make_unique<CEreignisBehandler1<CSpielZustand, CBauarbeiter *>>(
    this, &CSpielZustand::wennBauarbeiterRecycledWurde);
  mpUrlauberBehandler =
    std::make_unique<CEreignisBehandler1<CSpielZustand, CUrlauber *>>(this, &CSpielZustand::wennUrlauberRecycledWurde);
  if (existiertSimulation())
  {
    ISimulationIntern & simulation = getSimulation();
    // Remembered so that the destructor can tell whether the factories it subscribed to still
    // exist.
    mpSimulationDerFabriken = &simulation;
    simulation.getSpionFabrik().mEreignisProduktWirdRecycled.anmelden(mpSpionBehandler.get());
    simulation.getAnimateurFabrik().mEreignisProduktWirdRecycled.anmelden(mpAnimateurBehandler.get());
    simulation.getBeraterFabrik().mEreignisProduktWirdRecycled.anmelden(mpBeraterBehandler.get());
    simulation.getBauarbeiterFabrik().mEreignisProduktWirdRecycled.anmelden(mpBauarbeiterBehandler.get());
    simulation.getUrlauberFabrik().mEreignisProduktWirdRecycled.anmelden(mpUrlauberBehandler.get());
  }
  else
    CLog::fehler("Spielzustand ohne Simulation: ausgewaehlte Objekte werden nicht verfolgt");
}

CSpielZustand::~CSpielZustand()
{
  // Window and selection are cleared while this object is still registered as the game state,
  // because the events fired here can lead subscribers back to it.
  schliesseOffenesMenue();
  setSelektierterAngestellte(nullptr);
  setSelektierterUrlauber(nullptr);
  setSelektiertesGebaeude(nullptr);
  // A simulation that ended (or was replaced) took its factories and their events with it.
  const bool fabrikenLeben = mpSimulationDerFabriken != nullptr && existiertSimulation() &&
                             &getSimulation() == mpSimulationDerFabriken;
  // The events were given raw handler pointers, so each handler is unsubscribed before it is
  // destroyed. If the simulation is gone, its factories must not be touched and only the handlers
  // are freed.
  if (fabrikenLeben)
  {
    mpSimulationDerFabriken->getSpionFabrik().mEreignisProduktWirdRecycled.abmelden(mpSpionBehandler.get());
    mpSimulationDerFabriken->getAnimateurFabrik().mEreignisProduktWirdRecycled.abmelden(mpAnimateurBehandler.get());
    mpSimulationDerFabriken->getBeraterFabrik().mEreignisProduktWirdRecycled.abmelden(mpBeraterBehandler.get());
    mpSimulationDerFabriken->getBauarbeiterFabrik().mEreignisProduktWirdRecycled.abmelden(
      mpBauarbeiterBehandler.get());
  }
  CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(mpGebaeudeBehandler.get());
  mpSpionBehandler.reset();
  mpAnimateurBehandler.reset();
  mpBeraterBehandler.reset();
  mpBauarbeiterBehandler.reset();
  mpGebaeudeBehandler.reset();
  if (fabrikenLeben)
    mpSimulationDerFabriken->getUrlauberFabrik().mEreignisProduktWirdRecycled.abmelden(mpUrlauberBehandler.get());
  mpUrlauberBehandler.reset();
  abmeldenVonTakt(mpZoomBehandler.get(), 1);
  mpZoomBehandler.reset();
  ASpielZustandKlient::setSpielZustand(nullptr);
}

void CSpielZustand::setAngezeigtesBeduerfnis(TBeduerfnisTypen beduerfnis)
{
  mAngezeigtesBeduerfnis = beduerfnis;
  mAenderungBeduerfnis.feuern(beduerfnis);
}

void CSpielZustand::setSpielAnsichtsModus(TSpielansichtsModus modus, const CGebaeudeTyp * typ)
{
  const TSpielansichtsModus vorher = mSpielMenueModus.getSpielAnsichtsModus();
  // Points at the type itself and not into the mode object, so it can still be compared after the
  // change. No type is represented by the shared null type, which makes the addresses comparable.
  const CGebaeudeTyp * typVorher = &mSpielMenueModus.getAktuellerGebaeudeTyp();
  mSpielMenueModus.setSpielAnsichtsModus(modus, typ);
  // A tool chosen by a click or a key shows a frame or more later: this line is what says it was.
  if (modus != vorher || &mSpielMenueModus.getAktuellerGebaeudeTyp() != typVorher)
    CLog::info("Spielzustand: Werkzeug " + std::to_string(modus) +
               (typ != nullptr ? " " + mSpielMenueModus.getAktuellerGebaeudeTyp().getName() : std::string()));
  // Fires on every call, even when mode and type stay the same; the events inside mSpielMenueModus
  // fire only on a change.
  mAenderungSpielModus.feuern(modus);
}

void CSpielZustand::setAktuellerGebaeudeTyp(const CGebaeudeTyp * typ) { mSpielMenueModus.setAktuellerGebaeudeTyp(typ); }

// Selection. Each setter clears the other two kinds first, so at most one is ever set, and every
// call leaves the tool mode at SAM_Info.

void CSpielZustand::setSelektierterAngestellte(CAngestellter * angestellter)
{
  // The mutual calls end after one level, because a setter called with null does not touch the
  // other kinds. These nested clears are also what sets SAM_Info when an object is selected.
  if (angestellter != nullptr)
  {
    setSelektierterUrlauber(nullptr);
    setSelektiertesGebaeude(nullptr);
  }
  // Selecting the same object again fires no selection event, but the tool mode is still reset.
  if (angestellter != mpSelektierterAngestellter)
  {
    mpSelektierterAngestellter = angestellter;
    mAenderungAngestellter.feuern(angestellter);
  }
  if (mpSelektierterAngestellter == nullptr)
    setSpielAnsichtsModus(SAM_Info, nullptr);
}

void CSpielZustand::setSelektierterUrlauber(CUrlauber * urlauber)
{
  if (urlauber != nullptr)
  {
    setSelektierterAngestellte(nullptr);
    setSelektiertesGebaeude(nullptr);
  }
  if (urlauber != mpSelektierterUrlauber)
  {
    mpSelektierterUrlauber = urlauber;
    mAenderungUrlauber.feuern(urlauber);
  }
  if (mpSelektierterUrlauber == nullptr)
    setSpielAnsichtsModus(SAM_Info, nullptr);
}

void CSpielZustand::setSelektiertesGebaeude(IGebaeude * gebaeude)
{
  if (gebaeude != nullptr)
  {
    setSelektierterUrlauber(nullptr);
    setSelektierterAngestellte(nullptr);
  }
  if (gebaeude != mpSelektiertesGebaeude)
  {
    mpSelektiertesGebaeude = gebaeude;
    mAenderungGebaeude.feuern(gebaeude);
  }
  if (mpSelektiertesGebaeude == nullptr)
    setSpielAnsichtsModus(SAM_Info, nullptr);
}

void CSpielZustand::oeffneMenue(TMenue menue)
{
  // Closing the old window also clears the selection. A caller that wants a selection for the new
  // window must therefore close the old one first, then select, then open.
  if (istMenueOffen())
    schliesseOffenesMenue();
  mOffenesMenue = menue;
  CLog::info("Spielzustand: Fenster " + std::to_string(menue) + " offen");
  // The previous window is given as MENUE_Kein because an open one has already announced its own
  // closing.
  mAenderungMenue.feuern(MENUE_Kein, menue);
  wennFensterDieKarteFreigibtOderVerdeckt();
}

void CSpielZustand::oeffneMenueAngestellter(CAngestellter * angestellter)
{
  if (istMenueOffen())
    schliesseOffenesMenue();
  setSelektierterAngestellte(angestellter);
  // Null thus closes the open window and clears the selection without opening anything.
  if (angestellter == nullptr)
    return;
  if (angestellter->istAnimateur())
    oeffneMenue(MENUE_Animateur);
  else if (angestellter->istBauarbeiter())
    oeffneMenue(MENUE_Bauarbeiter);
  else if (angestellter->istBerater())
    oeffneMenue(MENUE_Berater);
  else if (angestellter->istSpion())
    oeffneMenue(MENUE_Spion);
}

void CSpielZustand::oeffneMenueUrlauberInfo(CUrlauber * urlauber)
{
  // Closed here and not left to oeffneMenue, which would otherwise clear the guest selected on the
  // next line.
  if (istMenueOffen())
    schliesseOffenesMenue();
  setSelektierterUrlauber(urlauber);
  oeffneMenue(MENUE_UrlauberInfo);
}

void CSpielZustand::oeffneMenueGebaeudeInfo(IGebaeude * gebaeude)
{
  if (istMenueOffen())
    schliesseOffenesMenue();
  setSelektiertesGebaeude(gebaeude);
  oeffneMenue(MENUE_GebaeudeInfo);
}

void CSpielZustand::schliesseMenue(TMenue menue)
{
  // Lets the recycling handlers ask for their own window to be closed without shutting a different
  // one.
  if (menue == mOffenesMenue)
    schliesseOffenesMenue();
}

void CSpielZustand::schliesseOffenesMenue()
{
  if (!istMenueOffen())
    return;
  const TMenue alt = mOffenesMenue;
  // Reset before the event, so that a subscriber that calls back finds no open window and cannot
  // start the closing again. The position clamp below also needs it, since the allowance for a
  // covering window is then 0.
  mOffenesMenue = MENUE_Kein;
  CLog::info("Spielzustand: Fenster " + std::to_string(alt) + " zu");
  mAenderungMenue.feuern(alt, MENUE_Kein);
  wennFensterDieKarteFreigibtOderVerdeckt();
  // Cleared after the menu event, so its subscribers can still read which object the window was
  // about. As a side effect the tool goes to SAM_Info whenever a window closes.
  setSelektierterUrlauber(nullptr);
  setSelektierterAngestellte(nullptr);
  setSelektiertesGebaeude(nullptr);
}

void CSpielZustand::setBauflaecheWirdAufgezogen(bool wirdAufgezogen, int druckpunktY)
{
  // A repeated call does not move the limit, so the first press point counts until the dragging
  // ends.
  if (wirdAufgezogen == mBauflaecheWirdAufgezogen)
    return;
  // The pointer is kept in the upper part of the screen while dragging. With a height of 600 and a
  // limit of 80 percent, say, the bound is 480; a press at 550 raises it to 551, so that the
  // pressed row stays inside. Without a graphics engine the flag and the event still change.
  if (const IGrafik * grafik = getGrafik())
  {
    // A press below the line stays where it was made: held above it, the pointer would jump up at once
    // and a click would become a drag over the fields between.
    const int hoehe = wirdAufgezogen ? std::min(grafik->getAufloesungY(),
                                                std::max(grafik->getAufloesungY() * mcEinschraenkungDesMausBereichs / 100,
                                                         druckpunktY + 1))
                                     : grafik->getAufloesungY();
    if (IMausVerarbeiter * maus = CEingabe::getMausVerarbeiter())
      maus->setZulaessigerMausBereich(CRechteck(0, 0, grafik->getAufloesungX(), hoehe));
  }
  mBauflaecheWirdAufgezogen = wirdAufgezogen;
  mAenderungBauflaeche.feuern(wirdAufgezogen);
}

void CSpielZustand::wennBauarbeiterRecycledWurde(CBauarbeiter * bauarbeiter)
{
  // Closing the window also drops the selection, and with it the pointer to the recycled worker.
  if (bauarbeiter != nullptr && static_cast<CAngestellter *>(bauarbeiter) == mpSelektierterAngestellter)
    schliesseMenue(MENUE_Bauarbeiter);
}

void CSpielZustand::wennBeraterRecycledWurde(CBerater * berater)
{
  if (berater != nullptr && static_cast<CAngestellter *>(berater) == mpSelektierterAngestellter)
    schliesseMenue(MENUE_Berater);
}

void CSpielZustand::wennSpionRecycledWurde(CSpion * spion)
{
  if (spion != nullptr && static_cast<CAngestellter *>(spion) == mpSelektierterAngestellter)
    schliesseMenue(MENUE_Spion);
}

void CSpielZustand::wennAnimateurRecycledWurde(CAnimateur * animateur)
{
  if (animateur != nullptr && static_cast<CAngestellter *>(animateur) == mpSelektierterAngestellter)
    schliesseMenue(MENUE_Animateur);
}

void CSpielZustand::wennUrlauberRecycledWurde(CUrlauber * urlauber)
{
  if (mpSelektierterUrlauber != nullptr && urlauber == mpSelektierterUrlauber)
    schliesseMenue(MENUE_UrlauberInfo);
}

void CSpielZustand::wennGebaeudeRecycledWird(IGebaeude & gebaeude)
{
  // Compared with the building's operator==, not by address as in the other handlers.
  if (mpSelektiertesGebaeude != nullptr && gebaeude == *mpSelektiertesGebaeude)
    schliesseMenue(MENUE_GebaeudeInfo);
}

// Only fills the fields; clamping and announcing the position is left to ladeAnsichtZumSpielstand.
void CSpielZustand::ladeDaten(const CDateiName & name)
{
  if (!name.existiertDatei())
    return;
  CDatei datei(name);
  datei >> *this;
  datei.close();
}

bool CSpielZustand::speichereDaten(const CDateiName & name) const
{
  CDatei datei;
  datei.openForWrite(name);
  if (datei)
  {
    datei << *this;
    datei.close();
  }
  // Tested after closing, so a failed open, a failed write and a failed close all end up here.
  if (!datei)
  {
    CLog::fehler("Spielzustand: " + name.getName() + " laesst sich nicht schreiben");
    return false;
  }
  return true;
}

// Swaps the ending: "insel.sav" and "insel" both give "insel.ansicht". The comparison is
// case-sensitive, so "insel.SAV" becomes "insel.SAV.ansicht".
CDateiName CSpielZustand::getAnsichtsDateiName(const std::string & spielstand)
{
  static const std::string endung = ".sav";
  std::string name = spielstand;
  if (name.size() >= endung.size() && name.compare(name.size() - endung.size(), endung.size(), endung) == 0)
    name.resize(name.size() - endung.size());
  return CDateiName(name + ".ansicht");
}

void CSpielZustand::ladeAnsichtZumSpielstand(const std::string & spielstand)
{
  if (spielstand.empty())
    return;
  const CDateiName name = getAnsichtsDateiName(spielstand);
  if (!name.existiertDatei())
    return;
  ladeDaten(name);
  // Reading sets the position fields directly; passing the same position through the setter clamps
  // it to the loaded map, recomputes the section and fires the events.
  if (existiertSpielAnsicht())
    setSpielAnsichtsPosition(getSpielansichtsPosition());
}

std::ostream & operator<<(std::ostream & aus, const CSpielZustand & zustand)
{
  // The classic locale keeps the numbers free of grouping marks and decimal commas, which the
  // reader could not parse. The stream's own locale is put back afterwards.
  const std::locale vorher = aus.imbue(std::locale::classic());
  aus << "SpielZustand " << zustand.mPositionX << ' ' << zustand.mPositionY << ' '
      << static_cast<double>(zustand.mZoomfaktor) << ' ' << static_cast<double>(zustand.mZielZoomfaktor) << '\n';
  // Pushes the buffer out now, so that a write error shows in the stream state the caller tests.
  aus.flush();
  aus.imbue(vorher);
  return aus;
}

std::istream & operator>>(std::istream & ein, CSpielZustand & zustand)
{
  const std::locale vorher = ein.imbue(std::locale::classic());
  std::string wort;
  int x = 0;
  int y = 0;
  float zoom = 0.0f;
  float ziel = 0.0f;
  // Read into locals first, so an incomplete line leaves the present view untouched.
  ein >> wort >> x >> y >> zoom >> ziel;
  if (ein)
  {
    zustand.mPositionX = x;
    zustand.mPositionY = y;
    zustand.mZoomfaktor = CSpielZustand::pruefeGelesenenZoomfaktor(zoom, zustand.mZoomfaktor, "aktueller");
    zustand.mZielZoomfaktor = CSpielZustand::pruefeGelesenenZoomfaktor(ziel, zustand.mZielZoomfaktor, "Ziel-");
  }
  else
    CLog::fehler("Spielzustand: Zeile \"SpielZustand x y Zoom Zielzoom\" unvollstaendig, Ansicht bleibt");
  // Reset whether or not the line could be read, and without firing the menu event.
  zustand.mOffenesMenue = MENUE_Kein;
  ein.imbue(vorher);
  return ein;
}

float CSpielZustand::pruefeGelesenenZoomfaktor(float gelesen, float bisher, const char * was)
{
  // Must come before the clamping: every comparison with NaN is false, so min and max would let it
  // through. An infinite value is refused here too and the previous zoom stays.
  if (!std::isfinite(gelesen))
  {
    CLog::fehler(std::string("Spielzustand: ") + was + "Zoomfaktor ist keine Zahl, bleibt");
    return bisher;
  }
  // A value outside the limits is logged but still used in clamped form: with an upper limit of 2,
  // say, a 3 that was read becomes 2.
  const float begrenzt = std::min(std::max(gelesen, mcMinimalerZoomFaktor.get()), mcMaximalerZoomFaktor.get());
  if (begrenzt != gelesen)
    CLog::fehler(std::string("Spielzustand: ") + was + "Zoomfaktor " + std::to_string(gelesen) +
                 " liegt ausserhalb der Grenzen");
  return begrenzt;
}

// Geometry.

IGrafik * CSpielZustand::getGrafik()
{
  // The module manager goes first, the other manager is the fallback. The result is null without
  // either, so callers have to test it.
  if (existiertPavrinManager())
    return getPavrinManager().getGrafikEngine();
  if (existiertNorveltManager())
    return getNorveltManager().getGrafikEngine();
  return nullptr;
}

void CSpielZustand::setZoomfaktorSpielansicht(float ziel)
{
  if (ziel < mcMinimalerZoomFaktor)
    ziel = mcMinimalerZoomFaktor;
  if (ziel > mcMaximalerZoomFaktor)
    ziel = mcMaximalerZoomFaktor;
  // Only the target changes here; kleineZoomfaktorAenderung moves the actual zoom towards it tick
  // by tick.
  mZielZoomfaktor = ziel;
}

void CSpielZustand::kleineZoomfaktorAenderung()
{
  const float vorher = mZoomfaktor;
  const float schritt = mcZoomFaktorKleinSchritt;
  if (mZielZoomfaktor > mZoomfaktor)
  {
    // The last step is cut off at the target so that the zoom does not swing around it. With a
    // step of 0.1, going from 1.0 to 1.25 gives 1.1, 1.2 and 1.25.
    mZoomfaktor += schritt;
    if (mZoomfaktor >= mZielZoomfaktor)
      mZoomfaktor = mZielZoomfaktor;
  }
  else
  {
    // Also reached when the zoom is already at its target: the step down is undone at once, and
    // the comparison below ends the call without events.
    mZoomfaktor -= schritt;
    if (mZoomfaktor <= mZielZoomfaktor)
      mZoomfaktor = mZielZoomfaktor;
  }
  if (mZoomfaktor == vorher)
    return;
  mAenderungZoom.feuern(mZoomfaktor, vorher);
  if (!existiertSpielAnsicht())
    return;
  // The centre of the view stays where it was.
  const CFloatVektor2D groesse(getSpielAnsicht().getGroesse());
  // Half the visible size after and before the step. For a view 800 wide going from 1 to 1.5 these
  // are 600 and 400, so the position moves 200 to the left; at the map's edge the clamp can still
  // shift the centre.
  const CIntvector2D a(groesse * (0.5f * mZoomfaktor));
  const CIntvector2D b(groesse * (0.5f * vorher));
  setSpielAnsichtsPosition(getSpielansichtsPosition() + b - a);
}

// The view stays on the map: the whole visible rectangle (the view's size times the zoom, in flat map
// pixels) lies between the centres of the map's first and last fields, widened by half a field on
// every side so that the coast's outermost diamonds show whole over the open sea drawn around the
// map. A map smaller than the view is shown in the middle.
CIntvector2D CSpielZustand::getSichtbareGroesse() const
{
  // The full screen stands in for the view's size until a view exists. A graphics engine is
  // required; begrenzeSpielAnsichtsPosition tests for it before it gets here.
  CFloatVektor2D groesse(static_cast<float>(getGrafik()->getAufloesungX()),
                         static_cast<float>(getGrafik()->getAufloesungY()));
  if (existiertSpielAnsicht())
    groesse = CFloatVektor2D(getSpielAnsicht().getGroesse());
  return {static_cast<int>(groesse.getX() * mZoomfaktor), static_cast<int>(groesse.getY() * mZoomfaktor)};
}

CIntvector2D CSpielZustand::getLetztesFeldPixel() const
{
  const CMap * map = getMap();
  // Fields count from 0, so the last one is the map size less one in both directions. The map must
  // exist.
  const CFloatVektor2D letztes =
    map->Koordinate2PixelFlachFloat(CKoordinate(map->getGroesse() - CIntvector2D(1, 1)));
  return {static_cast<int>(letztes.getX()), static_cast<int>(letztes.getY())};
}

int CSpielZustand::getMinSpielansichtsPositionX() const { return -(mcFeldBreite / 2); }

int CSpielZustand::getMinSpielansichtsPositionY() const { return -(mcFeldHoehe / 2); }

int CSpielZustand::getMaxSpielansichtsPositionX() const
{
  // With the last field at 2000, a visible width of 800 and a field width of 64, say, the limit is
  // 2000 - 800 + 32 = 1232. A window covering 200 map pixels raises it to 1432, so the east edge
  // can be scrolled out from under it.
  return getLetztesFeldPixel().getX() - getSichtbareGroesse().getX() + mcFeldBreite / 2 + getVonFensterVerdeckteBreite();
}

int CSpielZustand::getVonFensterVerdeckteBreite() const
{
  if (!istMenueOffen() || !existiertSpielAnsicht())
    return 0;
  const CSpielAnsicht & ansicht = getSpielAnsicht();
  const CRechteck fenster = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), ansicht.getBreite(), ansicht.getHoehe());
  if (fenster.getBreite() <= 0)
    return 0; // no layout for the windows: nothing is known to be covered
  // Everything from the window's left edge to the view's right edge counts as covered. In a view
  // 800 wide a window at 600 covers 200 screen pixels, which at zoom 1.5 are 300 map pixels.
  const int verdeckt = std::clamp(ansicht.getBreite() - fenster.getPositionX(), 0, ansicht.getBreite());
  return static_cast<int>(static_cast<float>(verdeckt) * mZoomfaktor);
}

int CSpielZustand::getMaxSpielansichtsPositionY() const
{
  return getLetztesFeldPixel().getY() - getSichtbareGroesse().getY() + mcFeldHoehe / 2;
}

void CSpielZustand::wennFensterDieKarteFreigibtOderVerdeckt()
{
  // A window that closes takes its room beyond the east edge with it: the view comes back to the map.
  if (getMap() != nullptr && getGrafik() != nullptr && existiertSpielAnsicht())
    setSpielAnsichtsPosition(getSpielansichtsPosition());
}

void CSpielZustand::begrenzeSpielAnsichtsPosition()
{
  if (getMap() == nullptr || getGrafik() == nullptr)
    return;
  // std::clamp requires min <= max, which fails for a map smaller than the view. The middle is
  // taken then: limits of -32 and -132 give -82.
  const auto begrenze = [](int & wert, int min, int max) {
    if (max < min)
      wert = (min + max) / 2;
    else
      wert = std::clamp(wert, min, max);
  };
  begrenze(mPositionX, getMinSpielansichtsPositionX(), getMaxSpielansichtsPositionX());
  begrenze(mPositionY, getMinSpielansichtsPositionY(), getMaxSpielansichtsPositionY());
}

// The single path by which a position takes effect. Clamping comes before the section, which is
// derived from the position, and both events carry the clamped result. They fire even if the
// position did not move, with a difference of zero.
void CSpielZustand::setSpielAnsichtsPosition(const CIntvector2D & position)
{
  const CIntvector2D alt = getSpielansichtsPosition();
  mPositionX = position.getX();
  mPositionY = position.getY();
  begrenzeSpielAnsichtsPosition();
  bestimmeMapAusschnitt();
  const CIntvector2D neu = getSpielansichtsPosition();
  mAenderungPositionUm.feuern(neu - alt);
  mAenderungPosition.feuern(neu);
}

void CSpielZustand::addiereZuSpielansichtsPosition(int dx, int dy)
{
  setSpielAnsichtsPosition(CIntvector2D(mPositionX + dx, mPositionY + dy));
}

void CSpielZustand::setZentralesFeld(const CKoordinate & feld)
{
  const int w = mMapAusschnitt.getBreite();
  const int h = mMapAusschnitt.getHoehe();
  // A column is half a field wide and a row half a field high. The field ends up a third of the
  // section from its left and upper edge: with a field width of 64 and a section 30 wide, column
  // 40 gives 64 * (40 - 10) / 2 = 960.
  const int x = mcFeldBreite * (feld.getSpalte() - w / 3) / 2;
  const int y = mcFeldHoehe * (feld.getZeile() - h / 3) / 2;
  setSpielAnsichtsPosition(CIntvector2D(x, y));
}

void CSpielZustand::bestimmeMapAusschnitt()
{
  // Without a view or a map the previous section stays and nothing fires.
  if (!existiertSpielAnsicht() || getMap() == nullptr)
    return;
  const CRechteck vorher = mMapAusschnitt;
  bestimmeGroesseDesMapAusschnitts();
  bestimmePositionDesMapAusschnitts();
  if (mMapAusschnitt != vorher)
    mAenderungAusschnitt.feuern(mMapAusschnitt);
}

CIntvector2D CSpielZustand::berechneGroesseDesMapAusschnitts(float zoomfaktor) const
{
  // Screen pixels per half field. A larger zoom factor shows more map: with a field width of 64, a
  // view 800 wide holds 25 steps of 32 at zoom 1 and 50 steps of 16 at zoom 2. The lower bound of
  // 1 prevents a division by zero.
  const int schrittX = std::max(1, static_cast<int>(static_cast<float>(mcFeldBreite / 2) / zoomfaktor));
  const int schrittY = std::max(1, static_cast<int>(static_cast<float>(mcFeldHoehe / 2) / zoomfaktor));
  CSpielAnsicht & ansicht = getSpielAnsicht();
  int w = ansicht.getBreite() / schrittX + mcAnzahlRandfelderX;
  int h = ansicht.getHoehe() / schrittY + mcAnzahlRandfelderY;
  // Both the same parity: the smaller one grows.
  if (w % 2 != h % 2)
  {
    // For example 27 by 20 becomes 27 by 21.
    if (w > h)
      ++h;
    else
      ++w;
  }
  return {w, h};
}

void CSpielZustand::bestimmeGroesseDesMapAusschnitts()
{
  mMapAusschnitt.setGroesse(berechneGroesseDesMapAusschnitts(mZoomfaktor));
}

void CSpielZustand::bestimmePositionDesMapAusschnitts()
{
  const CKoordinate feld = getMap()->Pixel2FeldKoordinatenFlach(getSpielansichtsPosition());
  // Starts one field before the view's upper left corner, so that fields cut by the edge belong to
  // the section.
  mMapAusschnitt.setPosition(CIntvector2D(feld.getSpalte() - 1, feld.getZeile() - 1));
}

CIntvector2D CSpielZustand::getMaximalGroesseDesMapAusschnitts() const
{
  // The upper zoom limit gives the smallest steps and so the most fields for the present view
  // size; a view must exist.
  return berechneGroesseDesMapAusschnitts(mcMaximalerZoomFaktor);
}
