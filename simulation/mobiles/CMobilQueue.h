#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler2.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsTaktKlient.h"

#include <iosfwd>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

class CKFZFabrik;
class CMobil;
class CUrlauberFabrik;
class CWegeKante;
class IWegeSystem;

// The movement scheduler of a path system: a queue of per-step entries, entry 0 holding the
// objects that reach the end of their edge at the next step. An object stepping onto an edge is
// filed from the edge's length and its speed; each step the front entry is taken and every object
// in it is told that it has arrived, which makes it choose and step onto its next edge. It never
// owns the objects; an object that goes is taken out of every scheduler.
class NORVELT_API CMobilQueue : public ASimulationsTaktKlient
{
public:
  // The objects arriving at one step, in the order filed; an object may stand in it twice.
  class NORVELT_API CMobilQueueEintrag
  {
  public:
    CMobilQueueEintrag() = default;
    CMobilQueueEintrag(const CMobilQueueEintrag &) = default;
    CMobilQueueEintrag & operator=(const CMobilQueueEintrag &) = default;
    virtual ~CMobilQueueEintrag() = default;

    void fuegeZu(CMobil & mobil) { mAnkuenfte.push_back(&mobil); }
    // Every occurrence.
    void entferne(const CMobil & mobil);
    std::list<CMobil *> & getAnkuenfte() { return mAnkuenfte; }
    const std::list<CMobil *> & getAnkuenfte() const { return mAnkuenfte; }
    int getAnzahlMobile() const { return static_cast<int>(mAnkuenfte.size()); }
    bool istEnthalten(const CMobil & mobil) const;
    bool operator==(const CMobilQueueEintrag & anderer) const { return this == &anderer; }

  private:
    std::list<CMobil *> mAnkuenfte; // not owned
  };

  // Subscribes at the path system for the objects that step onto an edge.
  explicit CMobilQueue(IWegeSystem & wegeSystem);
  CMobilQueue(const CMobilQueue &) = delete;
  CMobilQueue & operator=(const CMobilQueue &) = delete;
  ~CMobilQueue() override;

  IWegeSystem & getWegeSystem() const { return *mpWegeSystem; }
  // Steps on the path-system tick of the simulation clock from now on.
  void setzteTakt();
  // One step: the front entry's objects arrive (see the source for the exact order).
  void schritt();
  // Files an object that just stepped onto that edge.
  void wennMobilGesetzt(CMobil & mobil, CWegeKante & kante);
  // Appends the object to entry n (0 = the next step), making empty entries up to it.
  void fuegeZu(CMobil & mobil, int n);
  // Every occurrence in every entry, then trailing empty entries go; nothing when not filed.
  void entferne(const CMobil & mobil);
  bool istMobilEnthalten(const CMobil & mobil) const;
  // 1-based position of the first entry holding the object; the number of entries when none does.
  int woIstMobilEnthalten(const CMobil & mobil) const;
  int getLaenge() const { return static_cast<int>(mMobilSchlange.size()); }
  const std::list<CMobilQueueEintrag> & getMobilSchlange() const { return mMobilSchlange; }
  void clear()
  {
    mMobilSchlange.clear();
    mVorkommen.clear();
  }
  CKFZFabrik & getKFZFabrik();
  CUrlauberFabrik & getUrlauberFabrik();

  // The number of entries an object on an edge of that length waits before it arrives, at that
  // speed: ceil(length / speed) - 2, at least 0. A speed below 1 counts as 1.
  static int berechneEintrag(int laenge, int geschwindigkeit);
  // Called by a moving object that goes: no scheduler keeps its address.
  static void vergissMobil(const CMobil & mobil);

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CMobilQueue & queue);

private:
  static std::list<CMobilQueue *> & alleQueues();
  CMobilQueueEintrag & getMobilEintrag(int n);
  void stutze();

  IWegeSystem * mpWegeSystem; // owns the scheduler
  std::unique_ptr<CEreignisBehandler0<CMobilQueue>> mpSchrittVerbindung;
  std::unique_ptr<CEreignisBehandler2<CMobilQueue, CMobil &, CWegeKante &>> mpGesetztVerbindung;
  bool mTaktAngemeldet = false;
  std::list<CMobilQueueEintrag> mMobilSchlange; // the front one is handled at the next step
  // How often each object stands in the entries, kept with every change of them: whether an object
  // is filed at all is asked far more often than the entries are changed, mostly for objects that
  // are not. Only looked up, never walked.
  std::unordered_map<const CMobil *, int> mVorkommen;

  void zaehleAb(const CMobil * mobil);
};

// "MobilQueue: { MobilQueueEintrag( 0 : {#3 }\n)\n ... }".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMobilQueue & queue);
// Clears the scheduler, then reads the entries in file order (written indices are not used);
// references to no live object are dropped. Stops at the closing brace, the end of the input or
// a failed read.
NORVELT_API std::istream & operator>>(std::istream & ein, CMobilQueue & queue);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMobilQueue::CMobilQueueEintrag & eintrag);
NORVELT_API std::istream & operator>>(std::istream & ein, CMobilQueue::CMobilQueueEintrag & eintrag);
