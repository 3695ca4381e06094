#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler2.h"
#include "gui/drawing/AAnimationsManagerKlient.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/framework/PavrinAPI.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/AWegeSystemKlient.h"

#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CAussehen;
class CMobil;
class CMotionSet;
class CSchiene;
class CWegeKante;
class IWegeSystem;

// Keeps, for every moving object, the motions through which it is shown; it draws nothing itself.
// Each time an object is put on a path edge its previous motions are handed back and new ones made
// on the edge's rail at the object's speed: one from the object's motion set, or, for a meta look
// listed in "%MetaAussehenDatei%", one per component look, all on the same rail. An object recycled
// by its factory is forgotten; after a saved game has been read (and once when the drawer is made)
// every object gets its motions anew. The engine owns one.
//
// Meta-look file: a heading word, "{", then blocks "<meta look> { <look> ... }", then "}". A later
// block of the same name replaces the earlier one. The reader stops at the end of the input and
// keeps what it read.
class PAVRIN_API CMobilZeichner : public AWegeSystemKlient, public ASimulationsKlientExtern, public AAnimationsManagerKlient
{
public:
  CMobilZeichner();
  CMobilZeichner(const CMobilZeichner &) = delete;
  CMobilZeichner & operator=(const CMobilZeichner &) = delete;
  // The motions of the remaining records are not handed back: the factory ends with the game.
  ~CMobilZeichner() override;

  // The object's record, an empty one when it has none yet.
  CMobilMotionDaten & getMotionDaten(CMobil * mobil);
  void wennMobilGesetzt(CMobil & mobil, CWegeKante & kante);
  void wennMobilWirdRecycled(CMobil & mobil);
  void wennSimulationGeladen();
  void ladeMetaAussehen();

  // Byte-wise over the shorter name, then the shorter first.
  struct SAussehenReihenfolge
  {
    bool operator()(const std::string & a, const std::string & b) const
    {
      const int vergleich = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
      return vergleich != 0 ? vergleich < 0 : a.size() < b.size();
    }
  };
  using TMetaAussehen = std::map<std::string, std::list<std::string>, SAussehenReihenfolge>;
  const TMetaAussehen & getMetaAussehen() const { return mMetaAussehen; }
  bool hatMotionDaten(CMobil * mobil) const { return mMotionDaten.count(mobil) != 0; }

private:
  struct IRecycleVerbindung
  {
    virtual ~IRecycleVerbindung() = default;
  };
  template <class TFabrik>
  struct TRecycleVerbindung;

  void macheMotion(CMotionSet & set, CSchiene & schiene, const CMobil & mobil, CMobilMotionDaten & daten);
  template <class TFabrik>
  void meldeAnRecycle(TFabrik & fabrik);

  std::map<CMobil *, CMobilMotionDaten> mMotionDaten; // lookups by address; never walked to draw
  TMetaAussehen mMetaAussehen;
  std::unique_ptr<CEreignisBehandler2<CMobilZeichner, CMobil &, CWegeKante &>> mpGesetztBehandler;
  // One per moving-object factory: the factories announce their own product types.
  std::vector<std::unique_ptr<IRecycleVerbindung>> mRecycleVerbindungen;
  std::unique_ptr<CEreignisBehandler0<CMobilZeichner>> mpGeladenBehandler;
  const IWegeSystem * mpWegeSystem = nullptr; // the one subscribed to; not owned
};
