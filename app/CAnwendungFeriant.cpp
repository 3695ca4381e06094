/*
 * Runs one game from loading to exit. The constructor builds the game state, the managers and the
 * surface behind a loading screen and picks the opening view; the destructor takes them down and
 * can leave a log of frame times. In between, the base's schritt asks istFrameFaellig, which does
 * more than answer: when a frame is due it restarts the frame clock, refreshes the debug fields
 * and advances the simulation, so the input and drawing that follow meet the new state. The static
 * helpers look for the player's office and turn frame times into text.
 */
#include "app/CAnwendungFeriant.h"

#include "app/CProtokollDatei.h"
#include "app/CSpieloberflaeche.h"
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CHelfer.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CKoordinate.h"
#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "foundation/CWText.h"
#include "foundation/ZufallSimu.h"
#include "graphics/CGrafik3D.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CAnimationsManager.h"
#include "gui/framework/menus/CLadeBildschirm.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "platform/windows/Zeitgeber.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/core/CNetzwerkSpielStand.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "platform/d3d/IDirect3DDevice8.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>
#include <sstream>

CAnwendungFeriant::CAnwendungFeriant()
{
  // A new game starts from the game's seed; a loaded one goes on drawing where its save left off.
  if (!CSLSimulation::istInitialisiert() || !CSLSimulation::getSimulationsObjekt().setzeAufGeladenenStand())
    setzeZurueckZufallSimu(mcSpielSaat);
  CLog::info("Spiel: Initialisierung des SpielZustands");
  CLadeBildschirm::zeigeLadeSchirm(CUText("Initialisierung des SpielZustands").getText());
  if (IUrlaubsWelt * welt = ASimulationsParameterKlient::getUrlaubsWelt())
    welt->initialisiereMusikUndSound();
  // Made before the surface and the opening view; istFrameFaellig later reads the game speed
  // through this pointer without a null check, so it has to live as long as frames are asked for.
  mpSpielZustand = std::make_unique<CSpielZustand>();
  mpSpielZustand->ladeDaten(CDateiName(std::string(mcErsteAnsichtsDatei)));
  CLadeBildschirm::zeigeLadeSchirm(CUText("Initialisierung des Norvelts").getText());
  getNorveltManager().initialisiere();
  CLadeBildschirm::zeigeLadeSchirm(CUText("Initialisierung des Pavrins").getText());
  getPavrinManager().initialisiere();
  CLadeBildschirm::zeigeLadeSchirm(CUText("Animationsmanager erstellen").getText());
  // Before the surface: the game view's drawers look the motions of the moving objects up in it.
  if (ASimulationsKlientIntern::existiertSimulation())
    mpAnimationsManager = std::make_unique<CAnimationsManager>(
      getNorveltManager().getAnimationsFabrik(), ASimulationsKlientIntern::getSimulation().getWegeSystem());
  else
    CLog::fehler("Spiel: ohne Simulation gibt es keinen Animationsmanager");
  // The literal is split after \xE4 because the following c is itself a hex digit and would be
  // read as part of the escape.
  CLadeBildschirm::zeigeLadeSchirm(CUText("Spieloberfl\xE4" "che erstellen").getText());
  mpHauptView = new CSpieloberflaeche();
  stelleErsteAnsichtEin(*mpSpielZustand);
  // The debug fields hang below the root view, so they can only be made once it exists. A flag
  // that is not set leaves its pointer null, and aktualisiereDebugAnzeigen skips that field;
  // setting the flag later in the game has no effect on it.
  if (CHelfer::istGlobalesFlagGesetzt("FreierVideoSpeicher"))
    mpVideoSpeicherAnzeige = erstelleDebugAnzeige(0, 185, 150, 35, 30, false);
  if (CHelfer::istGlobalesFlagGesetzt("ZufallsZahlAnzeiger"))
    mpZufallsZahlAnzeige = erstelleDebugAnzeige(0, 150, 70, 35, 30, false);
  if (CHelfer::istGlobalesFlagGesetzt("UrlauberPoolAnzeige"))
    mpUrlauberPoolAnzeige = erstelleDebugAnzeige(0, 0, 800, 150, 14, true);
  if (CHelfer::istGlobalesFlagGesetzt("FramesAnzeige"))
    mpFramesAnzeige = erstelleDebugAnzeige(0, 0, 200, 20, 14, true);
  CLadeBildschirm::loescheLadeSchirm();
  // The frame clock starts after the loading is done. Were the loading time counted in, the first
  // frame would look late and could run twice the steps.
  mLetzterFrame = GetTickCount();
  CLog::info("Spiel: die Spieloberflaeche steht");
}

CAnwendungFeriant::~CAnwendungFeriant()
{
  getPavrinManager().deinitialisiere();
  getNorveltManager().deinitialisiere();
  mpAnimationsManager.reset();
  // The base keeps the root view as a plain pointer and does not free it, so it is deleted here,
  // before the game state and before the drawing surfaces are recycled.
  delete mpHauptView;
  mpHauptView = nullptr;
  mpSpielZustand.reset();
  mrZeichenflaechenFabrik.recycleAlleZeichenflaechen();
  // The same flag makes aktualisiereDebugAnzeigen collect the times, so a flag set only late in
  // the game gives a log that starts there.
  if (CHelfer::istGlobalesFlagGesetzt("FramesLoggen"))
    schreibeFrameProtokoll(CDatei::findeSchreibweise(CDateiName(std::string("%LogDir%frames.log")).getName()),
                           mAlleFrameZeiten);
}

bool CAnwendungFeriant::schreibeFrameProtokoll(const std::string & pfad, const std::list<std::uint32_t> & zeiten)
{
  // The log sits in the user's log folder beside the program's own log, not in whatever folder the
  // game was started from, and it is never written through a link placed where the file should be.
  // Each game keeps its own: the frames of the games before move back as frames.1.log and so on.
  std::error_code fehler;
  const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
  // A path without a folder part needs no folder made. The error code is not looked at: if the
  // folder is missing after this, the open below fails and reports it.
  if (!ordner.empty())
    std::filesystem::create_directories(ordner, fehler);
  const std::filesystem::path name = std::filesystem::path(pfad).filename();
  // Only a name ending in .log takes part in the numbering; for frames.log the stem handed over is
  // "frames". This must come before the open, which would empty the previous game's file.
  if (name.extension() == ".log")
    CProtokollDatei::verschiebeAeltere(ordner, name.stem().string());
  const int datei = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (datei < 0)
  {
    CLog::fehler("Spiel: " + CDatei::anzeigeName(pfad) + " laesst sich nicht schreiben: " +
                 CDatei::systemFehlerText(errno));
    return false;
  }
  const std::string text = getFrameProtokoll(zeiten);
  std::size_t geschrieben = 0;
  // A write may take only part of the text, so the loop goes on from the offset reached: of 5000
  // bytes with 4096 taken, the next call offers the last 904. An interrupted call is repeated;
  // another error, or no progress, ends the loop and leaves the count short.
  while (geschrieben < text.size())
  {
    const ssize_t n = ::write(datei, text.data() + geschrieben, text.size() - geschrieben);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    geschrieben += static_cast<std::size_t>(n);
  }
  const bool ok = geschrieben == text.size() && ::close(datei) == 0;
  if (!ok)
    CLog::fehler("Spiel: " + CDatei::anzeigeName(pfad) + " wurde nicht vollstaendig geschrieben");
  return ok;
}

CSpieloberflaeche * CAnwendungFeriant::getSpieloberflaeche() const
{
  // The cast needs no check because the constructor stores nothing but a CSpieloberflaeche here;
  // before that and after the deletion the result is null.
  return static_cast<CSpieloberflaeche *>(mpHauptView);
}

CTextFeld * CAnwendungFeriant::erstelleDebugAnzeige(int x, int y, int breite, int hoehe, std::uint32_t groesse,
                                                   bool umbruch)
{
  auto * feld = new CTextFeld(CViewRechteck(CRechteck(x, y, breite, hoehe)), 0xFFFFFFFFu, 0xFF000000u);
  feld->setTextGroesse(groesse);
  if (umbruch)
    feld->setTextFormat(0x10);
  // The view tree gets the decorated field while the caller gets the bare one, so that later calls
  // to setText and setSollGezeigtWerden go straight to the text field.
  mpHauptView->fuegeZu(getPavrinManager().getGUIFabrik()->dekoriereRealARGB(feld, CFloatVektor2D(1.0f, 1.0f)));
  return feld;
}

void CAnwendungFeriant::stelleErsteAnsichtEin(CSpielZustand & zustand)
{
  // A loaded game opens where its player left it. A new game that others play too (a network game,
  // or a chapter with computer players' offices) opens at the player's own office, so that he finds
  // himself, not the map's corner, where another's office may stand and he would build beside it in
  // vain. A game of his alone keeps a first view that the game state's file sets, and a tutorial the
  // map's own one, which its pages and lessons start from; otherwise the map's own view, its
  // north-west corner, is kept only when it shows him his office: a newcomer who opens on empty land
  // does not know where his resort begins.
  if (!CSLSimulation::getGeladenerSpielstand().empty())
    zustand.ladeAnsichtZumSpielstand(CSLSimulation::getGeladenerSpielstand());
  else if (CNetzwerkSpielStand::istNetzwerkSpiel() || stehenFremdeBueros())
    zeigeEigenesBuero(zustand);
  else if (!istTutorial() && !CDateiName(std::string(mcErsteAnsichtsDatei)).existiertDatei() &&
           !istEigenesBueroZuSehen(zustand))
    zeigeEigenesBuero(zustand);
}

bool CAnwendungFeriant::istTutorial()
{
  // Without simulation parameters or a scenario description the game counts as no tutorial, so the
  // choice of the first view needs no checks of its own.
  if (!ASimulationsParameterKlient::existiertSimulationsParameter())
    return false;
  const CSzenarioBeschreibung * szenario = getSimulationsParameter().getSzenarioBeschreibung();
  return szenario != nullptr && !szenario->getTutorialDateiName().empty();
}

bool CAnwendungFeriant::istEigenesBueroZuSehen(const CSpielZustand & zustand)
{
  // True here means that the view may stay as it is. A missing player, office or graphics engine
  // therefore also answers true: there is nothing to move to, or no screen to measure against.
  if (!ALokalerSpielerKlient::existiertLokalerSpieler())
    return true;
  const std::list<IGebaeude *> & bueros = ALokalerSpielerKlient::getLokalerSpieler().getFeriantenInformationenListe();
  if (bueros.empty() || bueros.front() == nullptr)
    return true;
  IGrafik * grafik = getPavrinManager().getGrafikEngine();
  if (grafik == nullptr)
    return true;
  const int breite = grafik->getAufloesungX(), hoehe = grafik->getAufloesungY();
  // The lower bound keeps the divisions below away from zero.
  const float zoom = std::max(zustand.getZoomfaktorSpielansicht(), 0.01f);
  // The office's offset from the view's position is in map pixels; dividing by the zoom gives
  // screen pixels. An office 600 map pixels to the right at zoom 1.5 lies at 400 on the screen.
  const CIntvector2D relativ =
    CIntvector2D(bueros.front()->getKoordinate().getAlsAbsolutePixelKoordinateFlach()) - zustand.getSpielansichtsPosition();
  const CIntvector2D ort(static_cast<int>(static_cast<float>(relativ.getX()) / zoom),
                         static_cast<int>(static_cast<float>(relativ.getY()) / zoom));
  // The map the player sees is what the status bar leaves above it, less the overview map and the
  // window the game opens with (the victory conditions, at the place of every in-game window).
  const auto aufDemSchirm = [breite, hoehe](const char * schluessel) {
    return ProzentToPixel(CRechteckeVerzeichnis().getRechteck(schluessel), breite, hoehe);
  };
  const CRechteck leiste = aufDemSchirm("StatusLeiste");
  // With a status bar the visible map ends at its top edge: on a screen 600 high with the bar at
  // 560, row 559 still shows the map and row 560 does not. A bar without height, as from an empty
  // layout entry, leaves the whole screen.
  const int unten = leiste.getHoehe() > 0 ? std::min(hoehe, leiste.getPositionY()) : hoehe;
  if (ort.getX() < 0 || ort.getY() < 0 || ort.getX() >= breite || ort.getY() >= unten)
    return false;
  // Being on the screen is not enough: an office beneath either of these rectangles counts as
  // unseen.
  for (const char * verdeckt : {"UebersichtsKarte", "Menue"})
    if (aufDemSchirm(verdeckt).istIntvector2DInRechteck(ort))
      return false;
  return true;
}

bool CAnwendungFeriant::stehenFremdeBueros()
{
  if (!ALokalerSpielerKlient::existiertLokalerSpieler())
    return false;
  const ISpieler * ich = &ALokalerSpielerKlient::getLokalerSpieler();
  // Another player counts only once he has an office; one whose list is empty does not move the
  // opening view.
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    if (spieler != nullptr && spieler != ich && !spieler->getFeriantenInformationenListe().empty())
      return true;
  return false;
}

void CAnwendungFeriant::zeigeEigenesBuero(CSpielZustand & zustand)
{
  if (!ALokalerSpielerKlient::existiertLokalerSpieler())
    return;
  // The first entry of the list stands for the player's office, here as in istEigenesBueroZuSehen,
  // so the test and the move concern the same building. Without one the view stays where it is.
  const std::list<IGebaeude *> & bueros = ALokalerSpielerKlient::getLokalerSpieler().getFeriantenInformationenListe();
  if (bueros.empty() || bueros.front() == nullptr)
    return;
  const CKoordinate buero = bueros.front()->getKoordinate();
  // Centre first, then read the view's position: the offset logged below is meant to describe the
  // view after the move.
  zustand.setZentralesFeld(buero);
  // Where the player finds his office on the screen, for a report of what he saw first.
  const CIntvector2D aufDemSchirm =
    CIntvector2D(buero.getAlsAbsolutePixelKoordinateFlach()) - zustand.getSpielansichtsPosition();
  CLog::info("Spiel: das eigene Buero bei " + std::to_string(buero.getSpalte()) + "," +
             std::to_string(buero.getZeile()) + ", auf dem Schirm bei " + std::to_string(aufDemSchirm.getX()) +
             "," + std::to_string(aufDemSchirm.getY()));
}

// Gives the simulation steps for one frame. At speed 3 a frame on time runs 3 steps, and one later
// than mcSpaeterFrame runs 6 to make up lost time. A network game stays at 3 however late the
// frame is, so a delay on one machine does not change its count. The fixed mouse run comes first
// and gives 1 step whatever the speed or delay.
int CAnwendungFeriant::getSchritteProFrame(int geschwindigkeit, std::uint32_t dt, bool netzwerkSpiel,
                                          bool festerMausAblauf)
{
  if (festerMausAblauf)
    return 1;
  if (!netzwerkSpiel && dt > mcSpaeterFrame)
    return 2 * geschwindigkeit;
  return geschwindigkeit;
}

bool CAnwendungFeriant::istFrameFaellig()
{
  // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it gives
  // 32 ms.
  const std::uint32_t dt = GetTickCount() - mLetzterFrame;
  const bool festerMausAblauf = CHelfer::istGlobalesFlagGesetzt("FesterMausAblauf");
  // With FesterMausAblauf set the spacing is ignored and each pass of the loop is a frame, which
  // makes the number of steps independent of the clock.
  if (dt < mcFrameAbstand && !festerMausAblauf)
    return false;
  // The clock is set to now, not moved on by one spacing, so a long stall does not cause a burst
  // of frames afterwards; the doubled step count is the only catching up.
  mLetzterFrame = GetTickCount();
  aktualisiereDebugAnzeigen(dt);
  // The speed is read once, before the steps: a change made during them counts from the next
  // frame. A speed of 0 gives no steps, yet the frame is still drawn and input handled.
  const int schritte = getSchritteProFrame(mpSpielZustand->getSpielGeschwindigkeit(), dt,
                                           CNetzwerkSpielStand::istNetzwerkSpiel(), festerMausAblauf);
  if (ASimulationsKlientIntern::existiertSimulation())
    for (int i = 0; i < schritte; ++i)
      ASimulationsKlientIntern::getSimulation().schritt();
  return true;
}

std::uint32_t CAnwendungFeriant::getWartezeitBisFrame() const
{
  const std::uint32_t vergangen = GetTickCount() - mLetzterFrame;
  // The comparison comes first because the difference is unsigned: with a spacing of 40 ms and 45
  // ms gone by, subtracting would wrap to over four billion ms of sleep instead of 0.
  return vergangen >= mcFrameAbstand ? 0 : mcFrameAbstand - vergangen;
}

void CAnwendungFeriant::aktualisiereDebugAnzeigen(std::uint32_t dt)
{
  if (mpVideoSpeicherAnzeige != nullptr)
  {
    CGrafik3D * grafik = getPavrinManager().getGrafikEngine3D();
    IDirect3DDevice8 * geraet = grafik != nullptr ? grafik->getDevice() : nullptr;
    if (geraet != nullptr)
    {
      mpVideoSpeicherAnzeige->setText(std::to_wstring(geraet->GetAvailableTextureMem() / 1024) + L"kB");
      mpVideoSpeicherAnzeige->setSollGezeigtWerden(true);
    }
  }
  if (mpZufallsZahlAnzeige != nullptr)
  {
    mpZufallsZahlAnzeige->setText(std::to_wstring(getAktuellerZufallSimu()));
    mpZufallsZahlAnzeige->setSollGezeigtWerden(true);
  }
  if (mpUrlauberPoolAnzeige != nullptr && ASimulationsKlientIntern::existiertSimulation())
    if (const CUrlauberPool * pool = ASimulationsKlientIntern::getSimulation().getUrlauberPool())
    {
      std::ostringstream aus;
      // The classic locale keeps grouping marks out of the numbers, whatever locale the program
      // runs in.
      aus.imbue(std::locale::classic());
      aus << *pool;
      mpUrlauberPoolAnzeige->setText(CWText(aus.str()).getText());
      mpUrlauberPoolAnzeige->setSollGezeigtWerden(true);
    }
  if (mpFramesAnzeige != nullptr)
    aktualisiereFramesAnzeige(dt);
  // This list grows by one entry per frame until the game ends, unlike the short window kept for
  // the display, and so is filled only on request.
  if (CHelfer::istGlobalesFlagGesetzt("FramesLoggen"))
    mAlleFrameZeiten.push_back(dt);
}

void CAnwendungFeriant::aktualisiereFramesAnzeige(std::uint32_t dt)
{
  mLetzteFrameZeiten.push_back(dt);
  // Drops the oldest times at the front, so the order stays oldest to newest, which the weighting
  // in getFramesText relies on.
  while (mLetzteFrameZeiten.size() > mcFramesImFenster)
    mLetzteFrameZeiten.pop_front();
  const std::string text = getFramesText(mLetzteFrameZeiten);
  // No usable average yet: the field keeps its last text.
  if (text.empty())
    return;
  mpFramesAnzeige->setText(CWText(text).getText());
  mpFramesAnzeige->setSollGezeigtWerden(true);
}

std::string CAnwendungFeriant::getFramesText(const std::list<std::uint32_t> & zeiten)
{
  // The newer a frame, the more it weighs.
  std::uint32_t summe = 0;
  std::uint32_t gewichte = 0;
  std::uint32_t maximum = 0;
  std::uint32_t gewicht = 0;
  for (std::uint32_t zeit : zeiten)
  {
    ++gewicht;
    // Times of 20, 30 and 40 ms add up to 20 + 60 + 120 = 200 with weights of 6 in total, so the
    // average is 33 ms, about 30.3 fps, where a plain mean would give 30 ms.
    summe += zeit * gewicht;
    gewichte += gewicht;
    maximum = std::max(maximum, zeit);
  }
  // An empty list gives 0, and so does an average below 1 ms, since the division is whole. Both
  // return an empty text, which also keeps the frame rate from being divided by zero.
  const std::uint32_t schnitt = gewichte > 0 ? summe / gewichte : 0;
  if (schnitt == 0)
    return std::string();
  const float fps = 1000.0f / static_cast<float>(schnitt);
  return Float2String(fps) + "fps, " + std::to_string(schnitt) + "ms/f Max:" + std::to_string(maximum);
}

std::string CAnwendungFeriant::getFrameProtokoll(const std::list<std::uint32_t> & zeiten)
{
  std::uint32_t maximum = 0;
  std::uint32_t summe = 0;
  for (std::uint32_t zeit : zeiten)
  {
    maximum = std::max(maximum, zeit);
    summe += zeit;
  }
  // A plain mean over the whole game, not weighted as in getFramesText: 20, 30 and 40 ms give 30.
  // An empty list gives 0 instead of a division by zero.
  const float schnitt = zeiten.empty() ? 0.0f : static_cast<float>(summe) / static_cast<float>(zeiten.size());
  std::ostringstream aus;
  // Keeps the decimal point and ungrouped digits in the log, so that 1200 ms is written as 1200
  // under any global locale.
  aus.imbue(std::locale::classic());
  aus << "Maximum: " << maximum << "\n" << "Durchschnitt: " << schnitt << "\n" << "{ ";
  for (std::uint32_t zeit : zeiten)
    aus << zeit << ' ';
  aus << " }";
  return aus.str();
}
