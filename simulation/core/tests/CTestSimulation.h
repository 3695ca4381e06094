/*
 * Lets code that reaches the simulation through the internal and external client bases run in a
 * test without a game being built. Constructing the object publishes it to both bases and
 * destroying it withdraws it, so it has to outlive the code that uses it. A test fills the public
 * fields first, the getters hand those values out, and sent messages collect in a list for
 * checking. Calendar events and the road-built event really reach their listeners, while the other
 * subscriptions are accepted and dropped.
 */
#pragma once

#include "foundation/CEreignis1.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/CNachricht.h"
#include "simulation/core/CNachrichtenFabrik.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/CGaesteErreichbarkeit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

// Stands in for the simulation object in tests: a calendar, a message factory, the message
// event, the paused flag and the map pointer are real; every other slot does nothing, and the
// parts of later subsystems, which cannot exist here, end the test when asked for.
class CTestSimulation : public ISimulationIntern
{
public:
  // Runs after the members are built, so whoever reaches the object through the pointers finds a
  // complete calendar and message factory. A second instance would take the pointers over from the
  // first.
  CTestSimulation() { CAnmeldung::setze(this); }
  // Clears the pointers before the members are destroyed, so nobody can reach a half-destroyed
  // simulation through them. It sets null and does not restore an earlier simulation, so two
  // instances must not overlap: the end of either one leaves both pointers null.
  ~CTestSimulation() override { CAnmeldung::setze(nullptr); }

  // Holds copies in the order of sending, so after two messages the size is 2 and front() is the
  // first. Nothing here empties it; a test that checks in stages has to clear it itself.
  std::vector<CNachricht> mVerbreiteteNachrichten;
  // Not owned: the test keeps the map alive while it is set here. Both map getters return this
  // pointer as it is, so they give null until a test sets it.
  CMap * mpMap = nullptr;
  // Not owned. While it is null, both factory getters abort the process, because they return
  // references and have no null to give.
  CGebaeudeFabrik * mpGebaeudeFabrik = nullptr; // set by tests that have one
  // Not owned. Unlike the building factory, a missing pool is handed out as a null pointer and
  // does not end the test.
  CUrlauberPool * mpUrlauberPool = nullptr;     // set by tests that have one
  // Independent of the pool: set to 3 with no pool, the getter still reports 3.
  int mAnzahlUrlauber = 0;                      // guests present in the game
  // Starts paused, so a test of code that acts only in a running game must first call
  // pausiere(false) or change the flag.
  bool mbPausiert = true;

  bool istPausiert() override { return mbPausiert; }
  std::uint32_t getZeitInSchritten() override { return mZeit.getSchritte(); }
  // From here down to the building factory event, subscribing keeps no pointer and raising does
  // nothing. A listener registered for one of these is not called through this object, and a
  // missing unsubscription leaves nothing dangling here.
  void anmeldenAnEreignisAenderungFelder(TVerbindungFelder *) override {}
  void abmeldenVonEreignisAenderungFelder(TVerbindungFelder *) override {}
  void anmeldenAnEreignisGebaeudeVeraendert(TVerbindungGebaeude *) override {}
  void abmeldenVonEreignisGebaeudeVeraendert(TVerbindungGebaeude *) override {}
  void anmeldenAnEreignisGebaeudeErstelltOderGeloescht(TVerbindungGebaeudeZeiger *) override {}
  void abmeldenVonEreignisGebaeudeErstelltOderGeloescht(TVerbindungGebaeudeZeiger *) override {}
  void abmeldenVonEreignisKompositumErstelltOderZerstoert(TVerbindungKompositum *) override {}
  void anmeldenAnEreignisKompositumErstelltOderZerstoert(TVerbindungKompositum *) override {}
  void anmeldenAnEreignisBesitzerVeraendert(TVerbindungIGebaeude *) override {}
  void abmeldenVonEreignisBesitzerVeraendert(TVerbindungIGebaeude *) override {}
  void loeseEreignisAusBesitzerVeraendert(const IGebaeude &) override {}
  void anmeldenAnEreignisSimulationNeuGeladen(CEreignisVerbindung0 *) override {}
  void abmeldenVonEreignisSimulationNeuGeladen(CEreignisVerbindung0 *) override {}
  void abmeldenVonEreignisAenderungTotal(CEreignisVerbindung0 *) override {}
  void anmeldenAnEreignisAenderungTotal(CEreignisVerbindung0 *) override {}
  void anmeldenAnEreignisAuslastungVeraendert(TVerbindungIGebaeude *) override {}
  void abmeldenVonEreignisAuslastungVeraendert(TVerbindungIGebaeude *) override {}
  void loeseEreignisAusAuslastungVeraendert(const IGebaeude &) override {}
  void anmeldenAnEreignisKarteIstAufgedeckt(TVerbindungKarte *) override {}
  void abmeldenVonEreignisKarteIstAufgedeckt(TVerbindungKarte *) override {}
  void anmeldenAnEreignisKarteWurdeGeradeAufgedeckt(TVerbindungKarte *) override {}
  void abmeldenVonEreignisKarteWurdeGeradeAufgedeckt(TVerbindungKarte *) override {}
  void anmeldenAnEreignisKarteWirdWeggelegt(TVerbindungKarte *) override {}
  void abmeldenVonEreignisKarteWirdWeggelegt(TVerbindungKarte *) override {}
  void anmeldenAnEreignisGeldFuerGebaeudeAusgegeben(TVerbindungGeld *) override {}
  void abmeldenVonEreignisGeldFuerGebaeudeAusgegeben(TVerbindungGeld *) override {}
  void loeseEreignisAusGeldFuerGebaeudeAusgegeben(const IGebaeude &, int) override {}
  void anmeldenAnEreignisGeldDurchGebaeudeEingenommen(TVerbindungGeld *) override {}
  void abmeldenVonEreignisGeldDurchGebaeudeEingenommen(TVerbindungGeld *) override {}
  void loeseEreignisAusGeldDurchGebaeudeEingenommen(const IGebaeude &, int) override {}
  void loeseEreignisAusInfoUeberFeld(const CKoordinate &, const CKoordinate &) override {}
  void anmeldenAnEreignisInfoUeberFeld(TVerbindungFeldInfo *) override {}
  void abmeldenVonEreignisInfoUeberFeld(TVerbindungFeldInfo *) override {}
  void loeseEreignisAusAllgemein() override {}
  void anmeldenAnEreignisAllgemein(CEreignisVerbindung0 *) override {}
  void abmeldenVonEreignisAllgemein(CEreignisVerbindung0 *) override {}
  void anmeldenAnEreignisGebaeudeFabrik(CEreignisVerbindung0 *) override {}
  void abmeldenVonEreignisGebaeudeFabrik(CEreignisVerbindung0 *) override {}
  void loeseEreignisAusGebaeudeFabrik() override {}
  // Records the message instead of calling listeners, whether the game is paused or not.
  void loeseEreignisAusNachricht(const CNachricht & nachricht) override { mVerbreiteteNachrichten.push_back(nachricht); }
  // This event is live: raising it passes the changes on to the listeners registered here, so they
  // must unsubscribe before they are destroyed.
  void anmeldenAnEreignisStrasseGebaut(TVerbindungFelder * v) override { mStrasseGebaut.anmelden(v); }
  void abmeldenVonEreignisStrasseGebaut(TVerbindungFelder * v) override { mStrasseGebaut.abmelden(v); }
  void abmeldenVonEreignisStrasseGebautVerspaetet(TVerbindungFelder * v) override { mStrasseGebaut.abmeldenVerspaetet(v); }
  void loeseEreignisAusStrasseGebaut(const TMapVeraenderungen & v) override { mStrasseGebaut.feuern(v); }
  // Demolition, unlike building, is silent: a listener registered for both hears only of roads
  // built.
  void anmeldenAnEreignisStrasseAbgerissen(TVerbindungFelder *) override {}
  void abmeldenVonEreignisStrasseAbgerissen(TVerbindungFelder *) override {}
  void loeseEreignisAusStrasseAbgerissen(const TMapVeraenderungen &) override {}
  // Day and week listeners are held by the calendar itself, so they depend on how the test moves
  // mZeit and not on schritt().
  void anmeldenAnEreignisNeuerTag(CEreignisVerbindung0 * v) override { mZeit.anmeldenAnEreignisNeuerTag(v); }
  void abmeldenVonEreignisNeuerTag(CEreignisVerbindung0 * v) override { mZeit.abmeldenVonEreignisNeuerTag(v); }
  void anmeldenAnEreignisEndeDerWoche(CEreignisVerbindung0 * v) override { mZeit.anmeldenAnEreignisEndeDerWoche(v); }
  void abmeldenVonEreignisEndeDerWoche(CEreignisVerbindung0 * v) override { mZeit.abmeldenVonEreignisEndeDerWoche(v); }
  void anmeldenAnEreignisAnfangDerWoche(CEreignisVerbindung0 * v) override
  {
    mZeit.anmeldenAnEreignisAnfangDerWoche(v);
  }
  void abmeldenVonEreignisAnfangDerWoche(CEreignisVerbindung0 * v) override
  {
    mZeit.abmeldenVonEreignisAnfangDerWoche(v);
  }
  const CZeit & getZeitConst() override { return mZeit; }
  CMap * getMapConst() override { return mpMap; }
  // Both branches are lvalues of the same type, so the caller gets a reference to the test's own
  // factory and no copy is made.
  const CGebaeudeFabrik & getGebaeudeFabrikConst() override
  {
    return mpGebaeudeFabrik != nullptr ? *mpGebaeudeFabrik : fehlt<CGebaeudeFabrik>();
  }
  const CBauarbeiterFabrik & getBauarbeiterFabrikConst() override { return fehlt<CBauarbeiterFabrik>(); }
  const CBeraterFabrik & getBeraterFabrikConst() override { return fehlt<CBeraterFabrik>(); }
  const CAnimateurFabrik & getAnimateurFabrikConst() override { return fehlt<CAnimateurFabrik>(); }
  const CSpionFabrik & getSpionFabrikConst() override { return fehlt<CSpionFabrik>(); }
  const CUrlauberFabrik & getUrlauberFabrikConst() override { return fehlt<CUrlauberFabrik>(); }
  // Null stands for an absent part where the interface returns a pointer; callers under test have
  // to cope with it.
  CSpielEndeBedingungen * getSpielEndeBedingungen() override { return nullptr; }
  CStatistikFlughafen * getStatistikFlughafen() override { return nullptr; }

  void pausiere(bool pausiert) override { mbPausiert = pausiert; }
  // Does not advance the calendar: after a hundred calls getZeitInSchritten() is unchanged. A test
  // that needs time to pass moves it through getZeit().
  void schritt() override {}
  void generiereZufallsmap(CZufallsmapGenerator &) override {}
  void reserviert(const void *) override {}
  void fuegeEreignisKarteEin(const CEreignisKarte &) override {}
  // Saving writes no bytes and loading reads none, so a round trip through these calls proves
  // nothing about the map.
  void speichereSzenarioMap(std::ostream &) override {}
  void ladeSzenarioMap(std::istream &) override {}
  void speichereSzenarioGebaeude(std::ostream &) override {}
  void speichereSzenarioAngestellte(std::ostream &) override {}
  CWegeGraphFusswegeAngestellte & getWegeGraphAngestellte() override { return fehlt<CWegeGraphFusswegeAngestellte>(); }
  CMap * getMap() override { return mpMap; }
  CBauarbeiterFabrik & getBauarbeiterFabrik() override { return fehlt<CBauarbeiterFabrik>(); }
  IWegeSystem & getWegeSystem() override { return fehlt<IWegeSystem>(); }
  CGebaeudeFabrik & getGebaeudeFabrik() override
  {
    return mpGebaeudeFabrik != nullptr ? *mpGebaeudeFabrik : fehlt<CGebaeudeFabrik>();
  }
  CBeraterFabrik & getBeraterFabrik() override { return fehlt<CBeraterFabrik>(); }
  CSpionFabrik & getSpionFabrik() override { return fehlt<CSpionFabrik>(); }
  CAnimateurFabrik & getAnimateurFabrik() override { return fehlt<CAnimateurFabrik>(); }
  CNachrichtenFabrik * getNachrichtenFabrik() override { return &mNachrichtenFabrik; }
  CUrlauberFabrik & getUrlauberFabrik() override { return fehlt<CUrlauberFabrik>(); }
  CUrlauberPool * getUrlauberPool() override { return mpUrlauberPool; }
  int getAnzahlUrlauber() override { return mAnzahlUrlauber; }
  CZeit & getZeit() override { return mZeit; }
  // Later calls return the same object, so what one caller changes in it the next one sees. The
  // reference stays valid until the simulation is destroyed.
  CGaesteErreichbarkeit & getGaesteErreichbarkeit() override
  {
    if (!mpGaesteErreichbarkeit)
      mpGaesteErreichbarkeit = std::make_unique<CGaesteErreichbarkeit>();
    return *mpGaesteErreichbarkeit;
  }

private:
  // Sets both service pointers, as the simulation object does.
  struct CAnmeldung : ASimulationsKlientIntern, ASimulationsKlientExtern
  {
    // Hands the same object to both bases, so internal and external clients share one state; null
    // withdraws it from both.
    static void setze(ISimulationIntern * simulation)
    {
      ASimulationsKlientIntern::setSimulation(simulation);
      ASimulationsKlientExtern::setSimulation(simulation);
    }
  };

  // Returns T & only so that it fits into the getters' return statements and conditional
  // expressions; it never comes back.
  template <class T>
  [[noreturn]] static T & fehlt()
  {
    // Reports first, because the abort leaves no later chance to say why the run ended.
    ADD_FAILURE() << "Die Testsimulation hat diesen Teil nicht";
    // ADD_FAILURE alone would let the test go on, and there is no object to refer to. The abort
    // ends the whole test process, so tests after this one do not run either.
    std::abort();
  }

  CZeit mZeit;
  CNachrichtenFabrik mNachrichtenFabrik;
  std::unique_ptr<CGaesteErreichbarkeit> mpGaesteErreichbarkeit; // made when first asked
  CEreignis1<const TMapVeraenderungen &> mStrasseGebaut;
};
