/*
 * Builds and takes down the user interface module around the simulation module. Both constructors
 * register the object, make the simulation module and then call baueAuf, whose factories rest on
 * the graphics engine; the destructor ends them again before the simulation module. In between,
 * initialisiere and deinitialisiere bracket one game. The control flags are handed straight on to
 * static functions of the simulation module.
 */
#include "gui/framework/views/CPavrinManager.h"

#include "gui/drawing/CGebaeudeAnimationsKette.h"
#include "gui/drawing/CGebaeudeGrafikDatenSammlung.h"
#include "gui/drawing/CGebaeudeTypAnimation.h"
#include "gui/framework/audio/CAudioMeldungsGenerator.h"
#include "gui/framework/menus/CLadeBildschirm.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/values/CSpinButtonDatenVerzeichnis.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "simulation/core/CNorveltManager.h"

CPavrinManager::CPavrinManager(HWND fenster, int breite, int hoehe, int farbtiefe, bool fenstermodus)
{
  // Registered before anything is built, so code that runs during the build-up already finds the
  // module. The engine must not be asked for until the simulation module on the next line stands.
  APavrinManagerKlient::setPavrinManager(this);
  mpNorveltManager = std::make_unique<CNorveltManager>(fenster, breite, hoehe, farbtiefe, fenstermodus);
  baueAuf();
}

CPavrinManager::CPavrinManager(IGrafik * zeichenEngine) : mpZeichenEngine(zeichenEngine)
{
  APavrinManagerKlient::setPavrinManager(this);
  mpNorveltManager = std::make_unique<CNorveltManager>();
  baueAuf();
}

void CPavrinManager::baueAuf()
{
  // The numbering of building animation types and the frame count of their chains start per module.
  CGebaeudeTypAnimation::msAnimationsZaehler = 0;
  CGebaeudeAnimationsKette::msFrameZaehler = 0;
  mpZeichenflaechenFabrik = std::make_unique<CZeichenflaechenFabrik>(*this);
  // Dereferences the engine, so baueAuf may run only after the simulation module has been made.
  mpGUIFabrik = std::make_unique<CGUIFabrik>(*getGrafikEngine());
  mpSpinButtonDatenVerzeichnis = std::make_unique<CSpinButtonDatenVerzeichnis>();
}

CPavrinManager::~CPavrinManager()
{
  // A loading screen left standing draws on this module's surfaces; it cannot outlive them.
  CLadeBildschirm::loescheLadeSchirm();
  mpSpinButtonDatenVerzeichnis.reset();
  mpAudioMeldungsGenerator.reset();
  // Everything that gives pictures or surfaces back to the engine ends before the simulation module
  // takes the engine with it.
  mpGebaeudeGrafikDatenSammlung.reset();
  mpZeichenflaechenFabrik.reset();
  mpGUIFabrik.reset();
  mpNorveltManager.reset();
  // Cleared last, because views and pictures that end during the steps above still reach the
  // engine through this pointer. The comparison keeps an ending module from unregistering another
  // one that has registered since.
  if (APavrinManagerKlient::mpPavrinManager == this)
    APavrinManagerKlient::setPavrinManager(nullptr);
}

void CPavrinManager::initialisiere()
{
  initialisiereGebaeudeGrafikDatenSammlung();
  // The generator of an earlier game would stay subscribed and warn a second time.
  mpAudioMeldungsGenerator.reset();
  mpAudioMeldungsGenerator = std::make_unique<CAudioMeldungsGenerator>();
}

void CPavrinManager::initialisiereGebaeudeGrafikDatenSammlung()
{
  // Emptied first, because the assignment alone would build the new collection while the old one
  // still held its pictures.
  mpGebaeudeGrafikDatenSammlung.reset();
  mpGebaeudeGrafikDatenSammlung = std::make_unique<CGebaeudeGrafikDatenSammlung>();
}

void CPavrinManager::deinitialisiere() { mpAudioMeldungsGenerator.reset(); }

void CPavrinManager::schritt() { mTaktManager.schritt(); }

IGrafik * CPavrinManager::getGrafikEngine()
{
  // An engine handed in wins over the simulation module's own; the 3D engine and the rail factory
  // below come from the simulation module in either case.
  return mpZeichenEngine != nullptr ? mpZeichenEngine : mpNorveltManager->getGrafikEngine();
}

CGrafik3D * CPavrinManager::getGrafikEngine3D() { return mpNorveltManager->getGrafikEngine3D(); }
CSchienenFabrik & CPavrinManager::getSchienenFabrik() { return mpNorveltManager->getSchienenFabrik(); }

bool CPavrinManager::getSpielZuende() { return CNorveltManager::getSpielZuende(); }
void CPavrinManager::setSpielZuende(bool wert) { CNorveltManager::setSpielZuende(wert); }
bool CPavrinManager::getZurueckZumMenue() { return CNorveltManager::getZurueckZumMenue(); }
void CPavrinManager::setZurueckZumMenue(bool wert) { CNorveltManager::setZurueckZumMenue(wert); }
bool CPavrinManager::getAufloesungGeaendert() { return CNorveltManager::getAufloesungGeaendert(); }
void CPavrinManager::setAufloesungGeaendert(bool wert) { CNorveltManager::setAufloesungGeaendert(wert); }
bool CPavrinManager::getMitwirkendeZeigen() { return CNorveltManager::getMitwirkendeZeigen(); }
void CPavrinManager::setMitwirkendeZeigen(bool wert) { CNorveltManager::setMitwirkendeZeigen(wert); }

std::string & CPavrinManager::mStarteZumSzenarioDurch()
{
  // Made at the first call and kept for the process, so the choice survives a rebuild of the
  // module object.
  static std::string szenario = "Nein";
  return szenario;
}

std::string CPavrinManager::getStarteZumSzenarioDurch() { return mStarteZumSzenarioDurch(); }
void CPavrinManager::setStarteZumSzenarioDurch(std::string szenario) { mStarteZumSzenarioDurch() = std::move(szenario); }
