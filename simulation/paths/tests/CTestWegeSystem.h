/*
 * Gives code under test a working IWegeSystem without building the full one. Constructing an
 * object registers it through CSetzer, and its destructor takes it out again. The graphs are plain
 * members and ready at once, while the scheduler and the factories are empty pointers that a test
 * fills in before anything asks for them. A getter hands out the object behind its pointer or goes
 * to fehlt, which does not return.
 */
#pragma once

#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/mobiles/CMobilQueue.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Stands in for the path system where a test needs only its four graphs: it owns them and is the
// current path system while it lives. The vehicle factories are there when the test makes them;
// asking it for another factory or the scheduler ends the test.
class CTestWegeSystem : public IWegeSystem
{
public:
  // The body runs after the graphs are constructed, so the system becomes current only when
  // complete. In the same way the destructor body deregisters it before any member is destroyed.
  CTestWegeSystem() { CSetzer::setze(*this); }
  ~CTestWegeSystem() override { CSetzer::vergiss(*this); }

  void setzeMobilAus(CMobil & mobil, std::uint32_t schritte) override
  {
    // The type argument is arbitrary because no value is used; fehlt does not return, so the
    // pointer below is never null.
    if (!mpMobilQueue)
      fehlt<int>();
    mpMobilQueue->fuegeZu(mobil, static_cast<int>(schritte));
  }
  // Both branches are lvalues of the same type, so the caller gets a reference to the factory
  // itself and no copy is made.
  CKFZFabrik & getKFZFabrik() override { return mpKFZFabrik ? *mpKFZFabrik : fehlt<CKFZFabrik>(); }
  CUrlauberFabrik & getUrlauberFabrik() override { return mpUrlauberFabrik ? *mpUrlauberFabrik : fehlt<CUrlauberFabrik>(); }
  CAnimateurFabrik & getAnimateurFabrik() override { return mpAnimateurFabrik ? *mpAnimateurFabrik : fehlt<CAnimateurFabrik>(); }
  CBauarbeiterFabrik & getBauarbeiterFabrik() override { return mpBauarbeiterFabrik ? *mpBauarbeiterFabrik : fehlt<CBauarbeiterFabrik>(); }
  CBeraterFabrik & getBeraterFabrik() override { return mpBeraterFabrik ? *mpBeraterFabrik : fehlt<CBeraterFabrik>(); }
  CSpionFabrik & getSpionFabrik() override { return mpSpionFabrik ? *mpSpionFabrik : fehlt<CSpionFabrik>(); }
  CLFZFabrik & getLFZFabrik() override { return mpLFZFabrik ? *mpLFZFabrik : fehlt<CLFZFabrik>(); }
  // A const unique_ptr still yields a non-const object, so the const getters can share the pattern
  // and the static fehlt.
  const CBauarbeiterFabrik & getBauarbeiterFabrikConst() const override { return mpBauarbeiterFabrik ? *mpBauarbeiterFabrik : fehlt<CBauarbeiterFabrik>(); }
  const CBeraterFabrik & getBeraterFabrikConst() const override { return mpBeraterFabrik ? *mpBeraterFabrik : fehlt<CBeraterFabrik>(); }
  const CAnimateurFabrik & getAnimateurFabrikConst() const override { return mpAnimateurFabrik ? *mpAnimateurFabrik : fehlt<CAnimateurFabrik>(); }
  const CSpionFabrik & getSpionFabrikConst() const override { return mpSpionFabrik ? *mpSpionFabrik : fehlt<CSpionFabrik>(); }
  CMobilQueue & getMobilQueue() override { return mpMobilQueue ? *mpMobilQueue : fehlt<CMobilQueue>(); }
  // Subscriptions are dropped and the event reaches nobody, so a test cannot learn through this
  // system that a mobile was set.
  void anmeldenAnEreignisMobilGesetzt(CEreignisVerbindung2<CMobil &, CWegeKante &> *) override {}
  void abmeldenVonEreignisMobilGesetzt(CEreignisVerbindung2<CMobil &, CWegeKante &> *) override {}
  void loeseEreignisAusMobilWurdeGesetzt(CMobil &, CWegeKante &) override {}
  CWegeGraphFusswegeAngestellte & getWegeGraphAngestellte() override { return mAngestellte; }
  CWegeGraphFusswegeUrlauber & getWegeGraphUrlauber() override { return mUrlauber; }
  CWegeGraphFahrbahnen & getWegeGraphKFZ() override { return mFahrbahnen; }
  CWegeGraphLuftwege & getWegeGraphLFZ() override { return mLuftwege; }
  void bauAuf(CMap *) override {}

  // Declaration order matters: members are destroyed in reverse, so the factories go first, then
  // the queue, and the graphs last.
  CWegeGraphFahrbahnen mFahrbahnen;
  CWegeGraphFusswegeUrlauber mUrlauber;
  CWegeGraphFusswegeAngestellte mAngestellte;
  CWegeGraphLuftwege mLuftwege;
  std::unique_ptr<CMobilQueue> mpMobilQueue; // made by tests whose mobiles move; outlives the factories
  std::unique_ptr<CKFZFabrik> mpKFZFabrik;
  std::unique_ptr<CLFZFabrik> mpLFZFabrik;
  std::unique_ptr<CUrlauberFabrik> mpUrlauberFabrik;
  std::unique_ptr<CBeraterFabrik> mpBeraterFabrik;
  std::unique_ptr<CBauarbeiterFabrik> mpBauarbeiterFabrik;
  std::unique_ptr<CSpionFabrik> mpSpionFabrik;
  std::unique_ptr<CAnimateurFabrik> mpAnimateurFabrik;

private:
  // Deriving from the client base lets the two static functions call its setter and its
  // counterpart; no object of this type is created.
  struct CSetzer : AWegeSystemKlient
  {
    static void setze(IWegeSystem & wegeSystem) { setWegeSystem(wegeSystem); }
    static void vergiss(const IWegeSystem & wegeSystem) { vergissWegeSystem(wegeSystem); }
  };

  // T only supplies the reference type the calling getter needs. The failure is recorded first,
  // then abort ends the whole process, so later tests in the same run do not start.
  template <class T>
  [[noreturn]] static T & fehlt()
  {
    ADD_FAILURE() << "Das Testwegesystem hat diesen Teil nicht";
    std::abort();
  }
};
