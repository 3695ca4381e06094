#pragma once

#include "foundation/CEreignis0.h"
#include "foundation/CEreignis1.h"
#include "foundation/CEreignis2.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CEreignisKarte.h"
#include "simulation/core/ISimulationIntern.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ASimulationsParameter;
class CEreignisKartenFabrik;
class CGebaeudeFabrik;
class CGaesteErreichbarkeit;
class CMap;
class CNorveltManager;
class CSchienenFabrik;
class CNachrichtenFabrik;
class CSpielEndeBedingungen;
class CStatistikFlughafen;
class CAbreiseZaehler;
class CUrlauberPool;
class CWegeSystem;

// A running game inside the simulation library. The simulation facade makes exactly one from the
// set-up parameters and deletes it when the game ends; everything else reaches it through its two
// interfaces. It owns the parts that belong to one game (path system, map, building factory,
// messages, the event-card schedule) and wires them up; players, locks and rails are class-wide or the module
// manager's and outlive it. Construction leaves it paused; the facade resumes it.
//
// Only one may exist at a time: it sets the class-wide simulation and map pointers, and its
// destructor resets the id counters so that the next game starts from nothing.
class NORVELT_API CSimulation : public ISimulationIntern,
                                public ANorveltManagerKlient,
                                public ASimulationsParameterKlient,
                                public ASimulationsTaktKlient
{
public:
  using TEreignisKarten = std::list<CEreignisKarte>;

  explicit CSimulation(ASimulationsParameter & parameter);
  CSimulation(const CSimulation &) = delete;
  CSimulation & operator=(const CSimulation &) = delete;
  ~CSimulation() override;

  // The game time, one for the library; every new simulation resets it.
  static CZeit & getSpielZeit();

  bool istPausiert() override { return mbPausiert; }
  std::uint32_t getZeitInSchritten() override;
  void anmeldenAnEreignisAenderungFelder(TVerbindungFelder * verbindung) override;
  void abmeldenVonEreignisAenderungFelder(TVerbindungFelder * verbindung) override;
  void anmeldenAnEreignisGebaeudeVeraendert(TVerbindungGebaeude * verbindung) override;
  void abmeldenVonEreignisGebaeudeVeraendert(TVerbindungGebaeude * verbindung) override;
  void anmeldenAnEreignisGebaeudeErstelltOderGeloescht(TVerbindungGebaeudeZeiger * verbindung) override;
  void abmeldenVonEreignisGebaeudeErstelltOderGeloescht(TVerbindungGebaeudeZeiger * verbindung) override;
  void abmeldenVonEreignisKompositumErstelltOderZerstoert(TVerbindungKompositum * verbindung) override;
  void anmeldenAnEreignisKompositumErstelltOderZerstoert(TVerbindungKompositum * verbindung) override;
  void anmeldenAnEreignisBesitzerVeraendert(TVerbindungIGebaeude * verbindung) override;
  void abmeldenVonEreignisBesitzerVeraendert(TVerbindungIGebaeude * verbindung) override;
  void loeseEreignisAusBesitzerVeraendert(const IGebaeude & gebaeude) override;
  void anmeldenAnEreignisSimulationNeuGeladen(CEreignisVerbindung0 * verbindung) override;
  void abmeldenVonEreignisSimulationNeuGeladen(CEreignisVerbindung0 * verbindung) override;
  void abmeldenVonEreignisAenderungTotal(CEreignisVerbindung0 * verbindung) override;
  void anmeldenAnEreignisAenderungTotal(CEreignisVerbindung0 * verbindung) override;
  void anmeldenAnEreignisAuslastungVeraendert(TVerbindungIGebaeude * verbindung) override;
  void abmeldenVonEreignisAuslastungVeraendert(TVerbindungIGebaeude * verbindung) override;
  void loeseEreignisAusAuslastungVeraendert(const IGebaeude & gebaeude) override;
  void anmeldenAnEreignisKarteIstAufgedeckt(TVerbindungKarte * verbindung) override;
  void abmeldenVonEreignisKarteIstAufgedeckt(TVerbindungKarte * verbindung) override;
  void anmeldenAnEreignisKarteWurdeGeradeAufgedeckt(TVerbindungKarte * verbindung) override;
  void abmeldenVonEreignisKarteWurdeGeradeAufgedeckt(TVerbindungKarte * verbindung) override;
  void anmeldenAnEreignisKarteWirdWeggelegt(TVerbindungKarte * verbindung) override;
  void abmeldenVonEreignisKarteWirdWeggelegt(TVerbindungKarte * verbindung) override;
  void anmeldenAnEreignisGeldFuerGebaeudeAusgegeben(TVerbindungGeld * verbindung) override;
  void abmeldenVonEreignisGeldFuerGebaeudeAusgegeben(TVerbindungGeld * verbindung) override;
  void loeseEreignisAusGeldFuerGebaeudeAusgegeben(const IGebaeude & gebaeude, int betrag) override;
  void anmeldenAnEreignisGeldDurchGebaeudeEingenommen(TVerbindungGeld * verbindung) override;
  void abmeldenVonEreignisGeldDurchGebaeudeEingenommen(TVerbindungGeld * verbindung) override;
  void loeseEreignisAusGeldDurchGebaeudeEingenommen(const IGebaeude & gebaeude, int betrag) override;
  void loeseEreignisAusInfoUeberFeld(const CKoordinate & feld, const CKoordinate & vorheriges) override;
  void anmeldenAnEreignisInfoUeberFeld(TVerbindungFeldInfo * verbindung) override;
  void abmeldenVonEreignisInfoUeberFeld(TVerbindungFeldInfo * verbindung) override;
  void loeseEreignisAusAllgemein() override;
  void anmeldenAnEreignisAllgemein(CEreignisVerbindung0 * verbindung) override;
  void abmeldenVonEreignisAllgemein(CEreignisVerbindung0 * verbindung) override;
  void anmeldenAnEreignisGebaeudeFabrik(CEreignisVerbindung0 * verbindung) override;
  void abmeldenVonEreignisGebaeudeFabrik(CEreignisVerbindung0 * verbindung) override;
  void loeseEreignisAusGebaeudeFabrik() override;
  void loeseEreignisAusNachricht(const CNachricht & nachricht) override;
  void anmeldenAnEreignisStrasseGebaut(TVerbindungFelder * verbindung) override;
  void abmeldenVonEreignisStrasseGebaut(TVerbindungFelder * verbindung) override;
  void abmeldenVonEreignisStrasseGebautVerspaetet(TVerbindungFelder * verbindung) override;
  void loeseEreignisAusStrasseGebaut(const TMapVeraenderungen & veraenderungen) override;
  void anmeldenAnEreignisStrasseAbgerissen(TVerbindungFelder * verbindung) override;
  void abmeldenVonEreignisStrasseAbgerissen(TVerbindungFelder * verbindung) override;
  void loeseEreignisAusStrasseAbgerissen(const TMapVeraenderungen & veraenderungen) override;
  void anmeldenAnEreignisNeuerTag(CEreignisVerbindung0 * verbindung) override;
  void abmeldenVonEreignisNeuerTag(CEreignisVerbindung0 * verbindung) override;
  void anmeldenAnEreignisEndeDerWoche(CEreignisVerbindung0 * verbindung) override;
  void abmeldenVonEreignisEndeDerWoche(CEreignisVerbindung0 * verbindung) override;
  void anmeldenAnEreignisAnfangDerWoche(CEreignisVerbindung0 * verbindung) override;
  void abmeldenVonEreignisAnfangDerWoche(CEreignisVerbindung0 * verbindung) override;
  const CZeit & getZeitConst() override { return getSpielZeit(); }
  CMap * getMapConst() override { return mpMap.get(); }
  const CGebaeudeFabrik & getGebaeudeFabrikConst() override { return *mpGebaeudeFabrik; }
  const CBauarbeiterFabrik & getBauarbeiterFabrikConst() override;
  const CBeraterFabrik & getBeraterFabrikConst() override;
  const CAnimateurFabrik & getAnimateurFabrikConst() override;
  const CSpionFabrik & getSpionFabrikConst() override;
  const CUrlauberFabrik & getUrlauberFabrikConst() override;
  CSpielEndeBedingungen * getSpielEndeBedingungen() override { return mpSpielEndeBedingungen.get(); }
  CStatistikFlughafen * getStatistikFlughafen() override { return mpStatistikFlughafen.get(); }

  void pausiere(bool pausiert) override { mbPausiert = pausiert; }
  // One tick of the game; nothing at all while paused.
  void schritt() override;
  void generiereZufallsmap(CZufallsmapGenerator & generator) override;
  void reserviert(const void *) override {}
  void fuegeEreignisKarteEin(const CEreignisKarte & karte) override;
  void speichereSzenarioMap(std::ostream & aus) override;
  void ladeSzenarioMap(std::istream & ein) override;
  void speichereSzenarioGebaeude(std::ostream & aus) override;
  void speichereSzenarioAngestellte(std::ostream & aus) override;
  // The buildings of a scenario map: ownerless airports and national-park towers and the buildings
  // of real players are placed finished; others, and those of placeholder players, are skipped.
  virtual void ladeSzenarioGebaeude(std::istream & ein);
  // The staff of a scenario map: each entry hires an employee of that kind for its player and sends
  // it to its field; entries of placeholder players or players beyond the list are skipped.
  virtual void ladeSzenarioAngestellte(std::istream & ein);
  CWegeGraphFusswegeAngestellte & getWegeGraphAngestellte() override;
  CMap * getMap() override { return mpMap.get(); }
  CBauarbeiterFabrik & getBauarbeiterFabrik() override;
  IWegeSystem & getWegeSystem() override;
  CGebaeudeFabrik & getGebaeudeFabrik() override { return *mpGebaeudeFabrik; }
  CBeraterFabrik & getBeraterFabrik() override;
  CSpionFabrik & getSpionFabrik() override;
  CAnimateurFabrik & getAnimateurFabrik() override;
  CNachrichtenFabrik * getNachrichtenFabrik() override { return mpNachrichtenFabrik.get(); }
  CUrlauberFabrik & getUrlauberFabrik() override;
  CUrlauberPool * getUrlauberPool() override { return mpUrlauberPool.get(); }
  // The guests present in the game: the guest factory's products, on holiday or on their way.
  int getAnzahlUrlauber() override;
  CZeit & getZeit() override { return getSpielZeit(); }
  CGaesteErreichbarkeit & getGaesteErreichbarkeit() override { return *mpGaesteErreichbarkeit; }

  TEreignisKarten & getEreignisKarten() { return mEreignisKarten; }
  // Every message the game spreads; nothing on screen listens yet.
  void anmeldenAnEreignisNachricht(CEreignisVerbindung1<const CNachricht &> * verbindung)
  {
    mEreignisNachricht.anmelden(verbindung);
  }
  void abmeldenVonEreignisNachricht(CEreignisVerbindung1<const CNachricht &> * verbindung)
  {
    mEreignisNachricht.abmelden(verbindung);
  }
  CEreignisKartenFabrik & getEreignisKartenFabrik() { return *mpEreignisKartenFabrik; }
  std::int32_t getReserviert() const { return mReserviert; }

  // Whether the last save-game read got through to the closing bracket with the stream intact.
  bool istVollstaendigGeladen() const { return mbVollstaendigGeladen; }
  // Puts the random generator and the identity counters back to what the loaded save held, so
  // that what set the game up after the load has taken nothing from the game's draws and numbers;
  // false (and the generator untouched) for a new game or a save that did not keep them.
  bool setzeAufGeladenenStand() const;

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSimulation & simulation);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSimulation & simulation);

private:
  // Parts of later subsystems that this build of the library does not contain: the caller's
  // mistake is logged and the program stops rather than act on nothing.
  [[noreturn]] static void fehlenderTeil(const char * teil);
  // A building of the scenario map, at its line, whose type the setting's building list lacks: named,
  // once for each type.
  void meldeKartenGebaeudeAusserhalbDerWelt(const std::string & typName, std::int64_t zeile,
                                            std::set<std::string> & gemeldet) const;

  static void setzeIDZaehlerZurueck();
  // The first step of the teardown: the links between objects of different owners are let go of.
  void loeseQuerverweise();
  void bereiteLadenVor();
  // The save's blocks, each read by its own function (operator>> calls them in the save's order).
  void leseKopf(std::istream & ein);
  void leseSpielerUndZeit(std::istream & ein);
  void leseBebauung(std::istream & ein, CNorveltManager & manager);
  static void leseSchienen(std::istream & ein, CSchienenFabrik & schienen);
  void leseBaustellenUndWege(std::istream & ein);
  void leseSpielendeUndStatistik(std::istream & ein);
  // The blocks later saves add after the conflicts, each found by its keyword.
  void leseZusatzBloecke(std::istream & ein);
  void leseUrlauberpool(std::istream & ein);
  void leseZufall(std::istream & ein);
  void leseIDZaehlerBlock(std::istream & ein);
  static void leseEnde(std::istream & ein);
  // After the last block: the world read must agree with itself (CWeltPruefung), or the save is
  // refused.
  void pruefeGeladeneWelt(std::istream & ein);
  void arbeiteEreignisKartenAb();
  void setzeStartGeld();

  void wennEreignisKarteIstAufgedeckt(CEreignisKarte & karte);
  void wennEreignisKarteWurdeGeradeAufgedeckt(CEreignisKarte & karte);
  void wennEreignisKarteWirdWeggelegt(CEreignisKarte & karte);

  using TKartenBehandler = CEreignisBehandler1<CSimulation, CEreignisKarte &>;

  std::unique_ptr<CWegeSystem> mpWegeSystem;
  std::unique_ptr<CGebaeudeFabrik> mpGebaeudeFabrik;
  std::unique_ptr<CNachrichtenFabrik> mpNachrichtenFabrik;
  std::unique_ptr<CEreignisKartenFabrik> mpEreignisKartenFabrik;
  std::int32_t mReserviert = 0; // 0 in every new game; kept through save games unchanged
  std::string mZufallAusSpielstand; // the generator's state as the loaded save held it; empty otherwise
  // The identity counters the loaded save held: index in the table of counters, value.
  std::vector<std::pair<std::size_t, std::uint32_t>> mIDZaehlerAusSpielstand;
  std::unique_ptr<CSpielEndeBedingungen> mpSpielEndeBedingungen;
  std::unique_ptr<CStatistikFlughafen> mpStatistikFlughafen;
  std::unique_ptr<CAbreiseZaehler> mpAbreiseZaehler; // keeps mpStatistikFlughafen counting
  std::unique_ptr<CUrlauberPool> mpUrlauberPool;
  std::unique_ptr<CMap> mpMap;
  std::unique_ptr<CGaesteErreichbarkeit> mpGaesteErreichbarkeit;
  bool mbPausiert = true;
  bool mbVollstaendigGeladen = false;
  TEreignisKarten mEreignisKarten; // latest end step first: the card ending soonest is last

  CEreignis1<CEreignisKarte &> mEreignisKarteIstAufgedeckt;
  CEreignis1<CEreignisKarte &> mEreignisKarteWurdeGeradeAufgedeckt;
  CEreignis1<CEreignisKarte &> mEreignisKarteWirdWeggelegt;
  CEreignis0 mEreignisSimulationNeuGeladen;
  CEreignis1<const CGebaeude &> mEreignisGebaeudeVeraendert;
  CEreignis1<const IGebaeude &> mEreignisAuslastungVeraendert;
  CEreignis1<const TMapVeraenderungen &> mEreignisStrasseGebaut;
  CEreignis1<const TMapVeraenderungen &> mEreignisStrasseAbgerissen;
  CEreignis2<const CKoordinate &, const CKoordinate &> mEreignisInfoUeberFeld;
  CEreignis0 mEreignisAllgemein;
  CEreignis1<const CNachricht &> mEreignisNachricht;
  CEreignis2<const IGebaeude &, int> mEreignisGeldFuerGebaeudeAusgegeben;
  CEreignis2<const IGebaeude &, int> mEreignisGeldDurchGebaeudeEingenommen;
  CEreignis1<const IGebaeude &> mEreignisBesitzerVeraendert;
  CEreignis0 mEreignisGebaeudeFabrik;

  std::unique_ptr<TKartenBehandler> mpBehandlerKarteIstAufgedeckt;
  std::unique_ptr<TKartenBehandler> mpBehandlerKarteWurdeGeradeAufgedeckt;
  std::unique_ptr<TKartenBehandler> mpBehandlerKarteWirdWeggelegt;
};

// The whole game as one text: "Simulation:", "[", the blocks in their fixed order, "]" with no
// line break after it.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSimulation & simulation);
// Reads what the writer wrote into this simulation; istVollstaendigGeladen tells whether it got
// through. The reload event fires once at the end either way, so views rebuild from what is there.
NORVELT_API std::istream & operator>>(std::istream & ein, CSimulation & simulation);
