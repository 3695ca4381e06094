/*
 * Builds, steps and tears down the parts of the simulation that outlive a single game. Both
 * constructors choose a drawing engine and then share one build-up, which registers the manager
 * for its clients, installs the local command broker, reads the guest types and makes the
 * remaining managers. A game runs between initialisiere and deinitialisiere, with schritt called
 * for each step. The destructor takes the parts down mostly backwards and withdraws the
 * registration last.
 */
#include "simulation/core/CNorveltManager.h"

#include "foundation/LeseRegel.h"
#include "graphics/CQuilbeckManager.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CAutoSpeicherer.h"
#include "simulation/core/CBefehlsVermittlerLokal.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/map/CWasserstandsVerwaltung.h"
#include "simulation/statistics/CTagesbilanzProtokoll.h"

// Neither constructors nor destructor reset these flags, so a value set under one manager is still
// seen under the next.
bool CNorveltManager::mSpielZuende = false;
bool CNorveltManager::mZurueckZumMenue = false;
bool CNorveltManager::msAufloesungGeaendert = false;
bool CNorveltManager::msMitwirkendeZeigen = false;

CNorveltManager::CNorveltManager(HWND fenster, int breite, int hoehe, int farbtiefe, bool fenstermodus)
{
  // Made before the drawing engine, and released after it in the destructor.
  mpSchleusenVerwaltung = std::make_unique<CSchleusenVerwaltung>();
  if (fenster != nullptr)
    mpQuilbeckManager = std::make_unique<CQuilbeckManager>(fenster, breite, hoehe, farbtiefe, fenstermodus);
  else
    mpQuilbeckManager = std::make_unique<CQuilbeckManager>();
  baueAuf();
}

CNorveltManager::CNorveltManager()
{
  mpSchleusenVerwaltung = std::make_unique<CSchleusenVerwaltung>();
  mpQuilbeckManager = std::make_unique<CQuilbeckManager>();
  baueAuf();
}

void CNorveltManager::baueAuf()
{
  mpAnimationsFabrik = std::make_unique<CAnimationsFabrik>();
  // Registered before the parts below are made, so code they run can already reach this manager;
  // the lock manager, drawing engine and animation factory exist by now.
  ANorveltManagerKlient::setNorveltManager(this);
  setzeLokalenBefehlsVermittler();
  // The types are held outside this object, so they are emptied before the file is read again.
  CUrlauberMetaTyp::loechsAlleMataTypen();
  CUrlauberMetaTyp::leseUrlauberMetaTypenDatei();
  mpWasserstandsVerwaltung = std::make_unique<CWasserstandsVerwaltung>();
  mpAutoSpeicherer = std::make_unique<CAutoSpeicherer>();
  mpTagesbilanzProtokoll = std::make_unique<CTagesbilanzProtokoll>();
  // A clock of a test may have taken its place meanwhile; the module's own clock is the current one.
  ASimulationsTaktKlient::setTaktManager(&getTaktManager());
}

CNorveltManager::~CNorveltManager()
{
  // These three go first, while the registration and the parts made before them still stand.
  mpTagesbilanzProtokoll.reset();
  mpAutoSpeicherer.reset();
  mpWasserstandsVerwaltung.reset();
  CUrlauberMetaTyp::loechsAlleMataTypen();
  // The reports of the files it read go with them: a program that makes one manager after another
  // (a test, a fuzz run) would otherwise keep every report of every one.
  vergissPflichtDateiFehler();
  mpBefehlsVermittler.reset();
  ASimulationsBefehl::setBefehlsVermittler(nullptr);
  mpAnimationsFabrik.reset();
  mpQuilbeckManager.reset();
  mpSchleusenVerwaltung.reset();
  ANorveltManagerKlient::setNorveltManager(nullptr);
}

IGrafik * CNorveltManager::getGrafikEngine() { return mpQuilbeckManager->getGrafikEngine(); }

CGrafik3D * CNorveltManager::getGrafikEngine3D() { return mpQuilbeckManager->getGrafikEngine3D(); }

CSchienenFabrik & CNorveltManager::getSchienenFabrik() { return mpAnimationsFabrik->getSchienenFabrik(); }

void CNorveltManager::reset() { mpAnimationsFabrik->reset(); }

void CNorveltManager::initialisiere()
{
  mpAnimationsFabrik->initialisiereAnimationsTypen();
  mpSchleusenVerwaltung->initialisiere();
  mpWasserstandsVerwaltung->initialisiere();
}

void CNorveltManager::deinitialisiere()
{
  // The two managers stop in the reverse of their start order; nothing here unloads the animation
  // types.
  mpWasserstandsVerwaltung->deinitialisiere();
  mpSchleusenVerwaltung->deinitialisiere();
  CKonflikt::deinitialisiere();
}

void CNorveltManager::schritt()
{
  getTaktManager().schritt();
  mpQuilbeckManager->schritt();
}

void CNorveltManager::setzeLokalenBefehlsVermittler()
{
  // An existing broker is kept and merely installed again; the commands get a bare pointer, while
  // ownership stays here.
  if (!mpBefehlsVermittler)
    mpBefehlsVermittler = std::make_unique<CBefehlsVermittlerLokal>();
  ASimulationsBefehl::setBefehlsVermittler(mpBefehlsVermittler.get());
}

CSimulationsTakt & CNorveltManager::getTaktManager()
{
  // Being static, the clock outlives each manager, so the pointer registered in baueAuf stays
  // valid after the destructor, which does not withdraw it.
  static CSimulationsTakt takt;
  return takt;
}

bool CNorveltManager::getSpielZuende() { return mSpielZuende; }
void CNorveltManager::setSpielZuende(bool zuende) { mSpielZuende = zuende; }
bool CNorveltManager::getZurueckZumMenue() { return mZurueckZumMenue; }
void CNorveltManager::setZurueckZumMenue(bool zurueck) { mZurueckZumMenue = zurueck; }
bool CNorveltManager::getAufloesungGeaendert() { return msAufloesungGeaendert; }
void CNorveltManager::setAufloesungGeaendert(bool geaendert) { msAufloesungGeaendert = geaendert; }
bool CNorveltManager::getMitwirkendeZeigen() { return msMitwirkendeZeigen; }
void CNorveltManager::setMitwirkendeZeigen(bool zeigen) { msMitwirkendeZeigen = zeigen; }
