#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatVektor3D.h"
#include "foundation/CRechteck.h"
#include "gui/drawing/IGrafikKnotenZeichner.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "gui/framework/views/ASpielAnsichtKlient.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/gamestate/ASpielAnsichtsEngineKlient.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <list>
#include <map>
#include <memory>
#include <utility>

class CAufstellerMitPositionen;
class CIntvector2D;
class IAufsteller;
class IDirect3DDevice8;
class IDirect3DTexture8;

// The base of everything the 3D game view draws into the scene: the device, a fixed menu of
// render-state sets, the two field lights, object transforms, drawing billboards at positions, draw
// lists that batch billboards by texture, and a hook on every change of the visible map section.
// Drawers that rebuild after map changes spread the rebuilds over frames with the delay counter.
//
// The game state must exist before any drawer is made. Without a graphics engine on a device (the
// window-less tests) the device is null and every drawing operation does nothing.
class PAVRIN_API ASpielAnsichtsObjekt : public KSpielAnsichtEngine,
                                       public IGrafikKnotenZeichner,
                                       public ASimulationsKlientExtern,
                                       public ASpielAnsichtsEngineKlient,
                                       public APavrinManagerKlient,
                                       public ASpielAnsichtKlient,
                                       public ASpielZustandKlient
{
public:
  using TMalListe = std::map<IDirect3DTexture8 *, std::list<std::pair<IAufsteller *, CFloatVektor3D>>>;

  ASpielAnsichtsObjekt();
  ASpielAnsichtsObjekt(const ASpielAnsichtsObjekt &) = delete;
  ASpielAnsichtsObjekt & operator=(const ASpielAnsichtsObjekt &) = delete;
  ~ASpielAnsichtsObjekt() override;

  // The visible map section changed.
  virtual void berechneMapAusschnittNeu() = 0;

  void setzeEinheitsWeltMatrix();
  void setzeWeltMatrixAufPosition(const CFloatVektor3D & p);
  // Rotation about the y axis (radians), then the translation.
  void setzeWeltMatrixAufPositionUndWinkel(const CFloatVektor3D & p, float winkel);
  void schalteFelderLichtEin();
  void schalteFelderLichtAus();
  // Skips its calls while its set is known to be in force.
  void setzeRenderZustaendeBeleuchtet();
  void setzeRenderZustaendeAlphaTest();
  void setzeRenderZustaendeBeleuchtetTransparent();
  void setzeRenderZustaende();
  void setzeRenderZustaendeFarbigAlphaTest();
  const CRechteck & getMapAusschnitt() const;
  CRechteck getMapAusschnittVerkleinert(const CIntvector2D & um) const;
  void setzeTexturVon(const IAufsteller & aufsteller);
  void malenAn(const IAufsteller & aufsteller, const CFloatVektor3D & p);
  void malenAnMitWinkel(const IAufsteller & aufsteller, const CFloatVektor3D & p, float winkel);
  void setzeTexturUndMaleAn(const IAufsteller & aufsteller, const CFloatVektor3D & p);
  void setzeTexturUndMaleAnMitWinkel(const IAufsteller & aufsteller, const CFloatVektor3D & p, float winkel);
  void malenAnPositionen(const CAufstellerMitPositionen & aufsteller);
  // Queues the billboard under its texture; nothing is drawn yet.
  void merkeZumMalen(IAufsteller * aufsteller, const CFloatVektor3D & p);
  // Every queued billboard, textures in ascending order, each texture's in queue order; then empty.
  void malenGemerkte();
  void malenGemerkteZwei();

  static bool istBeleuchtetGesetzt() { return msBeleuchtetGesetzt; }
  // The engine starts every frame at 0.
  static void setVerzoegerungsZaehler(std::int32_t wert) { msVerzoegerungsZaehler = wert; }
  static std::int32_t getVerzoegerungsZaehler() { return msVerzoegerungsZaehler; }
  // Tests and a new device: nothing is known to be in force.
  static void vergissRenderZustaende() { msBeleuchtetGesetzt = false; }

protected:
  IDirect3DDevice8 * getDevice() const { return mpDevice; }
  static IDirect3DTexture8 * texturVon(const IAufsteller & aufsteller);
  void malenListe(TMalListe & liste);

  // The staggered rebuild after a change of the map: the first drawer told in a frame waits one
  // frame, the next two, and so on; a change inside the visible section is rebuilt at the next frame.
  void merkeNeuberechnung(bool imSichtbarenAusschnitt);
  // Asked once per malen: true when the pending rebuild is due now (and no longer pending).
  bool istNeuberechnungFaellig();
  bool istNeuberechnungAusstehend() const { return mNeuberechnungAusstehend; }

  IDirect3DDevice8 * mpDevice = nullptr; // not owned
  TMalListe mMalListe;
  TMalListe mMalListeZwei;
  std::int32_t mVerzoegerung = -1; // frames left before a pending rebuild; −1 none or at once
  bool mNeuberechnungAusstehend = false;

  static bool msBeleuchtetGesetzt;
  static std::int32_t msVerzoegerungsZaehler;

private:
  void wennAenderungMapAusschnitt(const CRechteck & ausschnitt);
  void setzeStufenZustaende(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> stufe0);

  std::unique_ptr<CEreignisBehandler1<ASpielAnsichtsObjekt, const CRechteck &>> mpAusschnittBehandler;
};
