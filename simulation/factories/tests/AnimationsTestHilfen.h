#pragma once

// Test aids for rails, motions and the animation factory: text in the data files' code page, a
// recorder in place of the effect engine, and rail types written as the rail-type file holds them.

#include "foundation/CPositionUndRichtung.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "sound/CTonEngine.h"
#include "sound/IEffektEngine.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace animationstest
{
// The data files are Windows-1252: the degree sign is the single byte 176.
inline std::string cp1252(std::string text)
{
  for (std::size_t stelle = text.find("\xC2\xB0"); stelle != std::string::npos; stelle = text.find("\xC2\xB0", stelle))
    text.replace(stelle, 2, "\xB0");
  return text;
}

// Stands in for the effect engine while it lives and notes every effect played.
class CEffektRekorder : public IEffektEngine
{
public:
  CEffektRekorder() { CTonEngine::setEffektEngine(this); }
  ~CEffektRekorder() override { CTonEngine::setEffektEngine(nullptr); }
  CEffektRekorder(const CEffektRekorder &) = delete;
  CEffektRekorder & operator=(const CEffektRekorder &) = delete;
  void SpieleEffekt(std::string name) override { gespielt.push_back(name); }
  std::vector<std::string> gespielt;
};

// A rail-type record of n positions along a line from (x, y), one pixel apart, all heading `grad`.
inline std::string schienenTypText(const std::string & name, const std::string & bewegung, int n, float x = 0.0f,
                                   float y = 0.0f, int grad = 90)
{
  std::ostringstream text;
  text << name << ' ' << bewegung << " { ";
  for (int i = 0; i < n; ++i)
    text << CPositionUndRichtung(CFloatVektor2D(x + static_cast<float>(i), y), CGrad(grad)) << ' ';
  text << '}';
  return text.str();
}
} // namespace animationstest

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/CAnimationsTaktVerbindung.h"
#include "graphics/CQuilbeckManager.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"

namespace animationstest
{
// A data root of its own with the path variables of the animation data, the sound strategies in
// the defaults folder, and the window-less graphics module with its animation clock.
class CAnimationsUmgebung
{
public:
  CAnimationsUmgebung()
  {
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(), "{\n"
                                                       "%ConfigDir% = benutzer/config/\n"
                                                       "%DefaultsDir% = data/config/vorgaben/\n"
                                                       "%TypDateien% = data/typen/\n"
                                                       "%Data% = data/\n"
                                                       "%SchienenTypenDatei% = data/strassen/schienen.dat\n"
                                                       "%SchienenTypenDateiNeu% = data/strassen/schienen_neu.dat\n"
                                                       "%AnimationsFabrikDatei% = data/animation/liste.dat\n"
                                                       "%AnimationsTypenCache% = benutzer/cache/typen.cache\n"
                                                       "%AnimationsTypenCacheNeu% = benutzer/cache/typen_neu.cache\n"
                                                       "%Strassentyp2SchienenListeDatei% = data/strassen/strassentyp2schienenliste.dat\n"
                                                       "}\n");
    // The road list is required and read once per process: this root's own, read here, names no road.
    mWurzel.schreibe("global/data/strassen/strassentyp2schienenliste.dat", "{\n}\n");
    mWurzel.schreibe("global/data/config/vorgaben/animationtonstrategien.cfg",
                     "{ ATS_Immer 0 ATS_Regelmaessig 2 ATS_Wahrscheinlichkeit 100 }\n");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CStrassentyp2SchienenListe::zuruecksetzen();
    CAnimationsTaktVerbindung::vergesseEntlassene();
  }
  ~CAnimationsUmgebung()
  {
    mpQuilbeck.reset();
    CAnimationsTaktVerbindung::vergesseEntlassene();
    CPfadeVerzeichnis::zuruecksetzen();
    CStrassentyp2SchienenListe::zuruecksetzen();
  }
  CAnimationsUmgebung(const CAnimationsUmgebung &) = delete;
  CAnimationsUmgebung & operator=(const CAnimationsUmgebung &) = delete;

  // Below global/ of the root, in the data files' code page.
  void schreibeDaten(const std::string & relativ, const std::string & inhalt) const
  {
    mWurzel.schreibe("global/" + relativ, cp1252(inhalt));
  }
  // One tick of the animation clock.
  void ticke() { mpQuilbeck->schritt(); }

  CTestDatenWurzel mWurzel;
  std::unique_ptr<CQuilbeckManager> mpQuilbeck = std::make_unique<CQuilbeckManager>();
};
} // namespace animationstest
