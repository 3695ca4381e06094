/*
 * Stands in for the running simulation's path system while mobiles are tested. Constructing the
 * path system registers it through the client base class and gives it a movement queue; from then
 * on a mobile set down with a step count goes into that queue, and edge events reach the
 * connections that tests have registered. The building answers access questions from a plain map.
 * Tests fill the graphs and that map directly, as both are public.
 */
#pragma once

// Test support for the moving objects: a path system with the four real graphs, the real movement
// scheduler and the event that a mobile stepped onto an edge (the factories of a real path system
// are left out), and a building whose access nodes the test sets.

#include "foundation/CEreignis2.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/mobiles/CMobilQueue.h"
#include "simulation/mobiles/IMobil.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

class CMobilTestWegeSystem : public IWegeSystem
{
public:
  CMobilTestWegeSystem()
  {
    CAnmeldung::setze(*this);
    mpQueue = std::make_unique<CMobilQueue>(*this);
  }
  ~CMobilTestWegeSystem() override
  {
    // The queue goes while this system is still registered and its graphs still exist, the reverse
    // of the constructor. Left to member destruction, it would go only after the deregistration.
    mpQueue.reset();
    CAnmeldung::vergiss(*this);
  }

  void setzeMobilAus(CMobil & mobil, std::uint32_t schritte) override
  {
    // The queue counts in int, so the step count must fit into one.
    mpQueue->fuegeZu(mobil, static_cast<int>(schritte));
  }
  // A reference cannot express "none", so every factory getter ends in fehlt() instead of
  // returning.
  CKFZFabrik & getKFZFabrik() override { return fehlt<CKFZFabrik>(); }
  CUrlauberFabrik & getUrlauberFabrik() override { return fehlt<CUrlauberFabrik>(); }
  CAnimateurFabrik & getAnimateurFabrik() override { return fehlt<CAnimateurFabrik>(); }
  CBauarbeiterFabrik & getBauarbeiterFabrik() override { return fehlt<CBauarbeiterFabrik>(); }
  CBeraterFabrik & getBeraterFabrik() override { return fehlt<CBeraterFabrik>(); }
  CSpionFabrik & getSpionFabrik() override { return fehlt<CSpionFabrik>(); }
  CLFZFabrik & getLFZFabrik() override { return fehlt<CLFZFabrik>(); }
  const CBauarbeiterFabrik & getBauarbeiterFabrikConst() const override { return fehlt<CBauarbeiterFabrik>(); }
  const CBeraterFabrik & getBeraterFabrikConst() const override { return fehlt<CBeraterFabrik>(); }
  const CAnimateurFabrik & getAnimateurFabrikConst() const override { return fehlt<CAnimateurFabrik>(); }
  const CSpionFabrik & getSpionFabrikConst() const override { return fehlt<CSpionFabrik>(); }
  CMobilQueue & getMobilQueue() override { return *mpQueue; }
  void anmeldenAnEreignisMobilGesetzt(CEreignisVerbindung2<CMobil &, CWegeKante &> * verbindung) override
  {
    mMobilGesetzt.anmelden(verbindung);
  }
  void abmeldenVonEreignisMobilGesetzt(CEreignisVerbindung2<CMobil &, CWegeKante &> * verbindung) override
  {
    mMobilGesetzt.abmelden(verbindung);
  }
  void loeseEreignisAusMobilWurdeGesetzt(CMobil & mobil, CWegeKante & kante) override
  {
    mMobilGesetzt.feuern(mobil, kante);
  }
  CWegeGraphFusswegeAngestellte & getWegeGraphAngestellte() override { return mAngestellte; }
  CWegeGraphFusswegeUrlauber & getWegeGraphUrlauber() override { return mUrlauber; }
  CWegeGraphFahrbahnen & getWegeGraphKFZ() override { return mFahrbahnen; }
  CWegeGraphLuftwege & getWegeGraphLFZ() override { return mLuftwege; }
  // The map is ignored, so the graphs stay as constructed until a test fills them.
  void bauAuf(CMap *) override {}

  CWegeGraphFusswegeAngestellte mAngestellte;
  CWegeGraphFusswegeUrlauber mUrlauber;
  CWegeGraphFahrbahnen mFahrbahnen;
  CWegeGraphLuftwege mLuftwege;

private:
  struct CAnmeldung : AWegeSystemKlient
  {
    static void setze(IWegeSystem & system) { setWegeSystem(system); }
    static void vergiss(IWegeSystem & system) { vergissWegeSystem(system); }
  };

  template <class T>
  [[noreturn]] static T & fehlt()
  {
    // ADD_FAILURE only records the failure and carries on; the abort keeps the noreturn promise,
    // but it ends the whole test process, later tests included.
    ADD_FAILURE() << "Das Testwegesystem hat keine Fabriken";
    std::abort();
  }

  CEreignis2<CMobil &, CWegeKante &> mMobilGesetzt;
  std::unique_ptr<CMobilQueue> mpQueue;
};

// A building whose access nodes the test gives, per access kind.
class CZugangsTestGebaeude : public CGebaeude
{
public:
  using CGebaeude::CGebaeude;
  CWegeKnoten * getZugangsKnoten(const std::string & zugangsArt) const override
  {
    // find() leaves the map unchanged, so asking for an unknown kind does not create an entry that
    // hatZugang() would then report.
    auto eintrag = mZugaenge.find(zugangsArt);
    return eintrag == mZugaenge.end() ? nullptr : eintrag->second;
  }
  CWegeKnoten * getZugangsKnotenFuerMobil(const IMobil & mobil) const override
  {
    return getZugangsKnoten(mobil.getZugangsArt());
  }
  // Counts the key, not the node: after mZugaenge["Tuer"] = nullptr this is true, while
  // getZugangsKnoten("Tuer") still gives nullptr.
  bool hatZugang(const std::string & zugangsArt) const override { return mZugaenge.count(zugangsArt) > 0; }

  // Access kind to node. The nodes are not owned and must outlive their use through this building.
  std::map<std::string, CWegeKnoten *> mZugaenge;
};
