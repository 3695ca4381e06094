#pragma once

#include "gui/framework/PavrinAPI.h"

class CGrafikKnotenArrayFelder;
class CMobilZeichner;
class CMotionHoehenNachfuehrer;
class CSpielAnsichtsEngine;
class CUrlauberVersatzVerwaltung;
class IGrafik;

// Access of the drawers to the game-view engine and the parts it owns. The most recently built
// engine registers itself and clears the slot when it ends; every getter answers null without one.
class PAVRIN_API ASpielAnsichtsEngineKlient
{
public:
  ASpielAnsichtsEngineKlient() = default;
  ASpielAnsichtsEngineKlient(const ASpielAnsichtsEngineKlient &) = default;
  ASpielAnsichtsEngineKlient & operator=(const ASpielAnsichtsEngineKlient &) = default;
  virtual ~ASpielAnsichtsEngineKlient() = default;

  static bool existiertSpielAnsichtsEngine() { return mspEngine != nullptr; }
  static CSpielAnsichtsEngine * getSpielAnsichtsEngine() { return mspEngine; }

protected:
  static IGrafik * getGrafikEngine();
  static CGrafikKnotenArrayFelder * getGrafikKnotenArrayFelder();
  static CMotionHoehenNachfuehrer * getMotionHoehenNachfuehrer();
  static CUrlauberVersatzVerwaltung * getUrlauberVersatzVerwaltung();
  static CMobilZeichner * getMobilZeichner();

private:
  friend class CSpielAnsichtsEngine;
  static CSpielAnsichtsEngine * mspEngine;
};
