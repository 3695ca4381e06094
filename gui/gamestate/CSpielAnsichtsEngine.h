#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CIntvector2D.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/ASpielAnsichtKlient.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/gamestate/ASpielAnsichtsEngineKlient.h"
#include "gui/gamestate/CSpielAnsichtsZeichnerFabrik.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/paths/KStrassen.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CGrafikKnotenArrayFelder;
class CMobilZeichner;
class CMotionHoehenNachfuehrer;
class CPavrinManager;
class CStrassenTexturVerwaltung;
class CUrlauberVersatzVerwaltung;
class IDirect3DDevice8;
class IDirect3DSurface8;
class IGrafik;
class IGrafikKnotenZeichner;
class IGrafikObjekt;
class IUrlaubsWelt;
struct D3DXMATRIX;

// The 3D engine behind the game view. It owns the terrain mesh, the parts the drawers share and the
// ordered list of drawers; each frame it points the device at the game view's surface, sets the fixed
// render states, the camera and the orthographic projection from the game state's view position and
// zoom, clears to the setting's background colour and lets every drawer paint in a scene of its own.
// The most recently built engine is the one the drawers reach through ASpielAnsichtsEngineKlient.
//
// Order: constructor, setzeZeichenflaeche and initialisiere (with berechneGesamtListen), then malen.
class PAVRIN_API CSpielAnsichtsEngine : public KSpielAnsichtEngine,
                                       public KStrassen,
                                       public ASimulationsKlientExtern,
                                       public ASpielAnsichtKlient,
                                       public ASpielZustandKlient,
                                       public ASimulationsParameterKlient
{
public:
  explicit CSpielAnsichtsEngine(CPavrinManager & manager);
  CSpielAnsichtsEngine(const CSpielAnsichtsEngine &) = delete;
  CSpielAnsichtsEngine & operator=(const CSpielAnsichtsEngine &) = delete;
  virtual ~CSpielAnsichtsEngine();

  void initialisiere();
  void berechneGesamtListen();
  void setzeZeichenflaeche(IGrafikObjekt & ziel);
  void malen();
  void wennSpielAnsichtsPositionGeaendert(const CIntvector2D & position);

  // The drawers of the set-up for a setting, in drawing order, built or not.
  static std::vector<ESpielAnsichtsZeichner> getZeichnerFolge(const IUrlaubsWelt & welt);
  // The background colour of a name; an unknown name is 0 (and is remembered with 0).
  std::uint32_t getFarbe(const std::string & name);
  // The camera (view transform) and projection of the current zoom, view position and surface.
  void berechneKamera(D3DXMATRIX & sicht, D3DXMATRIX & projektion) const;

  const std::list<std::unique_ptr<IGrafikKnotenZeichner>> & getZeichnerListe() const { return mZeichnerListe; }
  IGrafik * getGrafikEngine() const { return mpGrafikEngine; }
  CGrafikKnotenArrayFelder * getGrafikKnotenArrayFelder() const { return mpGrafikKnotenArrayFelder.get(); }
  CStrassenTexturVerwaltung * getStrassenTexturVerwaltung() const { return mpStrassenTexturVerwaltung.get(); }
  CMotionHoehenNachfuehrer * getMotionHoehenNachfuehrer() const { return mpMotionHoehenNachfuehrer.get(); }
  CUrlauberVersatzVerwaltung * getUrlauberVersatzVerwaltung() const { return mpUrlauberVersatzVerwaltung.get(); }
  CMobilZeichner * getMobilZeichner() const { return mpMobilZeichner.get(); }
  const CFloatVektor2D & getTexturGroesse() const { return mTexturGroesse; }
  const CFloatVektor2D & getSpielAnsichtsPositionKamera() const { return mSpielAnsichtsPosition; }
  float getSkalierungX() const { return mSkalierungX; }
  float getSkalierungY() const { return mSkalierungY; }
  IDirect3DSurface8 * getTiefenPuffer() const { return mpTiefenPuffer; }

private:
  IGrafik * mpGrafikEngine = nullptr; // the engine of the module manager
  CPavrinManager * mpPavrinManager;
  IDirect3DDevice8 * mpDevice = nullptr;       // not owned; null without a device
  IDirect3DSurface8 * mpZielSurface = nullptr; // the game view's surface; not released here
  IDirect3DSurface8 * mpTiefenPuffer = nullptr; // owned: released on replacement and at the end
  std::list<std::unique_ptr<IGrafikKnotenZeichner>> mZeichnerListe;
  std::unique_ptr<CGrafikKnotenArrayFelder> mpGrafikKnotenArrayFelder;
  std::unique_ptr<CStrassenTexturVerwaltung> mpStrassenTexturVerwaltung;
  std::unique_ptr<CMotionHoehenNachfuehrer> mpMotionHoehenNachfuehrer;
  std::unique_ptr<CUrlauberVersatzVerwaltung> mpUrlauberVersatzVerwaltung;
  std::unique_ptr<CMobilZeichner> mpMobilZeichner;
  std::unique_ptr<CEreignisBehandler1<CSpielAnsichtsEngine, const CIntvector2D &>> mpPositionsBehandler;
  CFloatVektor2D mTexturGroesse{0.0f, 0.0f};
  CFloatVektor2D mSpielAnsichtsPosition{0.0f, 0.0f}; // y already in scene units
  std::map<std::string, std::uint32_t> mFarben;
  float mSkalierungX = 1.0f;
  float mSkalierungY = 1.0f;
};
