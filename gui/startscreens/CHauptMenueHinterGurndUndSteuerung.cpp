/*
 * Switches between the start screens by menu number and publishes a tick event. A request goes
 * through aendereMenue, which drops it, defers it or carries it out; zeigeScreen then builds the
 * new screen, adds it as a child view and records its number. The constructor calls zeigeScreen
 * directly, because mAktuellesMenue already holds the main menu's number and aendereMenue would
 * return early for it. The tick event is a function-local static, so its connections do not depend
 * on a controller object.
 */
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"

#include "foundation/CLog.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/startscreens/AHauptMenueHinterGurndUndSteuerungKlient.h"
#include "gui/startscreens/CEinzelSpielerMenue.h"
#include "gui/startscreens/CHauptMenue.h"
#include "gui/startscreens/COptionenMenue.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "platform/windows/Zeitgeber.h"
#include "simulation/players/ASpieler.h"

#include <string>

CHauptMenueHinterGurndUndSteuerung::CHauptMenueHinterGurndUndSteuerung(const CViewRechteck & rechteck)
  : AUnterMenue(rechteck)
{
  // Must come before zeigeScreen: a screen that asks for another menu in its own constructor needs
  // the controller to be registered by then.
  AHauptMenueHinterGurndUndSteuerungKlient::setHauptMenueHinterGurndUndSteuerung(this);
  erstelleGrafikObjekt(&mpHintergrundGrafik, "%Startmenue%hauptmenue/hauptmenue_background.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "HM_Hintergrund", mpHintergrundGrafik, nullptr);
  zeigeScreen(mcHauptMenue);
  // The main menu has been built and recorded by now, so this request is carried out at once and
  // replaces it. If the main menu already asked for the same number, the comparison with
  // mAktuellesMenue makes this call do nothing.
  if (CPavrinManager::getStarteZumSzenarioDurch() != "Nein")
    aendereMenue(mcEinzelSpielerMenue);
}

CHauptMenueHinterGurndUndSteuerung::~CHauptMenueHinterGurndUndSteuerung()
{
  if (mpAktuellerScreen != nullptr)
    entferne(mpAktuellerScreen);
  mpAktuellerScreen = nullptr;
  // The view lets go of the picture before it is removed, because the picture is recycled
  // separately below.
  mpHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpHintergrund);
  if (mpHintergrundGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpHintergrundGrafik);
  // Another controller may have registered itself in the meantime; its entry must survive the end
  // of this one.
  if (AHauptMenueHinterGurndUndSteuerungKlient::getHauptMenueHinterGurndUndSteuerung() == this)
    AHauptMenueHinterGurndUndSteuerungKlient::setHauptMenueHinterGurndUndSteuerung(nullptr);
}

bool CHauptMenueHinterGurndUndSteuerung::gibtEsScreen(int nummer)
{
  return nummer == mcHauptMenue || nummer == mcEinzelSpielerMenue || nummer == mcMultiPlayerMenue ||
         nummer == mcOptionenMenue;
}

AHauptMenueScreens * CHauptMenueHinterGurndUndSteuerung::erstelleScreen(int nummer)
{
  switch (nummer)
  {
  case mcHauptMenue:
    return new CHauptMenue(getViewRechteck());
  case mcEinzelSpielerMenue:
    return new CEinzelSpielerMenue(getViewRechteck());
  case mcMultiPlayerMenue:
    return new CMultiPlayerMenue(getViewRechteck());
  case mcOptionenMenue:
    return new COptionenMenue(getViewRechteck());
  default:
    return nullptr;
  }
}

void CHauptMenueHinterGurndUndSteuerung::zeigeScreen(int nummer)
{
  // A change asked for by the screen's own constructor waits until this screen is recorded.
  mImScreenAufbau = true;
  AHauptMenueScreens * screen = erstelleScreen(nummer);
  mImScreenAufbau = false;
  mpAktuellerScreen = screen;
  fuegeZu(mpAktuellerScreen);
  mAktuellesMenue = nummer;
  // The waiting number is cleared before aendereMenue runs, because that call can enter
  // zeigeScreen again and would find the same request there. Example: the main menu's constructor
  // asks for 1, so screen 0 is recorded first, the slot returns to -1, and then screen 1 replaces
  // it.
  if (mWartendesMenue >= 0)
  {
    const int wartend = mWartendesMenue;
    mWartendesMenue = -1;
    aendereMenue(wartend);
  }
}

void CHauptMenueHinterGurndUndSteuerung::aendereMenue(int nummer)
{
  if (nummer < mcHauptMenue || nummer > mcProgrammEnde)
  {
    CLog::warnung("Startbildschirme: unbekanntes Menue " + std::to_string(nummer) + " uebergangen");
    return;
  }
  // There is one slot, so a later request during the same construction overwrites an earlier one.
  // The end of the program is deferred here as well.
  if (mImScreenAufbau)
  {
    mWartendesMenue = nummer;
    return;
  }
  if (nummer == mcProgrammEnde)
  {
    CPavrinManager::setSpielZuende(true);
    beenden();
    ASpieler::loeschAlleSpielerAusListe();
    return;
  }
  if (nummer == mAktuellesMenue)
    return;
  // mcMitwirkende has no screen of its own but is a valid request, handled further down by a flag,
  // so it is exempt from this test.
  if (nummer != mcMitwirkende && !gibtEsScreen(nummer))
  {
    // Its screen belongs to a part of the program that is not there: the current screen stays.
    CLog::warnung("Startbildschirme: Menue " + std::to_string(nummer) + " gibt es noch nicht");
    return;
  }
  if (mpAktuellerScreen != nullptr)
    entferne(mpAktuellerScreen);
  mpAktuellerScreen = nullptr;
  CLog::info("Startbildschirme: Menue " + std::to_string(nummer));
  if (nummer == mcMitwirkende)
  {
    CPavrinManager::setMitwirkendeZeigen(true);
    return;
  }
  zeigeScreen(nummer);
}

CEreignis1<std::uint32_t> & CHauptMenueHinterGurndUndSteuerung::tickCountEreignis()
{
  static CEreignis1<std::uint32_t> ereignis;
  return ereignis;
}

int CHauptMenueHinterGurndUndSteuerung::getAnzahlTickVerbindungen() { return tickCountEreignis().getAnzahl(); }

// GetTickCount delivers 32-bit milliseconds that wrap to 0 after about 49.7 days; receivers that
// measure time need unsigned differences.
void CHauptMenueHinterGurndUndSteuerung::schritt() { tickCountEreignis().feuern(GetTickCount()); }

// The event itself appends at once (also while it fires), refuses a second registration and
// ignores the removal of a connection it does not hold.
void CHauptMenueHinterGurndUndSteuerung::anmeldenAnTickcountEreignbis(TTickVerbindung * verbindung)
{
  tickCountEreignis().anmelden(verbindung);
}

void CHauptMenueHinterGurndUndSteuerung::abmeldenVonTickcountEreignbis(TTickVerbindung * verbindung)
{
  tickCountEreignis().abmelden(verbindung);
}
