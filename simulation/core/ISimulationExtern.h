/*
 * Lets outside code watch and query the running simulation without knowing the class behind it. A
 * subscriber signs on to an event by handing in the address of its own connection, and signs off
 * by handing the same address to the matching abmelden call. The connection has to stay alive for
 * as long as it is signed on. Some events also have a loeseEreignisAus call, through which other
 * code fires them with the arguments that the connection type names. Whatever an event does not
 * carry, the handler fetches through the getters.
 */
#pragma once

#include "foundation/CEreignisVerbindung0.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CEreignisVerbindung2.h"
#include "foundation/ISchnittstelle.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <list>

class CAnimateurFabrik;
class CBauarbeiterFabrik;
class CBeraterFabrik;
class CEreignisKarte;
class CGebaeude;
class CGebaeudeFabrik;
class CKoordinate;
class CMap;
class CMapVeraenderung;
class CNachricht;
class CSpielEndeBedingungen;
class CSpionFabrik;
class CStatistikFlughafen;
class CUrlauberFabrik;
class CZeit;
class IGebaeude;

// What the user interface, the agent menus and the program see of the running simulation. Every
// other library is written against this order of operations; the simulation object implements it.
// Connections are owned by the subscriber; the simulation only keeps their addresses.
class NORVELT_API ISimulationExtern : public ISchnittstelle
{
public:
  using TMapVeraenderungen = std::list<CMapVeraenderung>;
  using TVerbindungFelder = CEreignisVerbindung1<const TMapVeraenderungen &>;
  using TVerbindungGebaeude = CEreignisVerbindung1<const CGebaeude &>;
  using TVerbindungGebaeudeZeiger = CEreignisVerbindung1<CGebaeude *>;
  using TVerbindungKompositum = CEreignisVerbindung1<IGebaeude &>;
  using TVerbindungIGebaeude = CEreignisVerbindung1<const IGebaeude &>;
  using TVerbindungKarte = CEreignisVerbindung1<CEreignisKarte &>;
  using TVerbindungGeld = CEreignisVerbindung2<const IGebaeude &, int>;
  using TVerbindungFeldInfo = CEreignisVerbindung2<const CKoordinate &, const CKoordinate &>;

  ISimulationExtern() = default;
  ISimulationExtern(const ISimulationExtern &) = default;
  // Assignment copies nothing, so assigning through the interface leaves the target's state as it
  // was.
  ISimulationExtern & operator=(const ISimulationExtern &) { return *this; }
  ~ISimulationExtern() override = default;

  // The queries are not const, so even a caller that only reads needs a non-const reference or
  // pointer.
  virtual bool istPausiert() = 0;
  // The value is unsigned: subtract the earlier from the later one, since the other way round
  // wraps to a huge number.
  virtual std::uint32_t getZeitInSchritten() = 0;

  // Field changes of the simulation map.
  virtual void anmeldenAnEreignisAenderungFelder(TVerbindungFelder * verbindung) = 0;
  virtual void abmeldenVonEreignisAenderungFelder(TVerbindungFelder * verbindung) = 0;

  virtual void anmeldenAnEreignisGebaeudeVeraendert(TVerbindungGebaeude * verbindung) = 0;
  virtual void abmeldenVonEreignisGebaeudeVeraendert(TVerbindungGebaeude * verbindung) = 0;

  // One connection on both product events of the building factory: made, then deleted.
  virtual void anmeldenAnEreignisGebaeudeErstelltOderGeloescht(TVerbindungGebaeudeZeiger * verbindung) = 0;
  // Both events deliver the same bare pointer, so a handler cannot tell from its argument whether
  // the building was made or deleted.
  virtual void abmeldenVonEreignisGebaeudeErstelltOderGeloescht(TVerbindungGebaeudeZeiger * verbindung) = 0;

  // Sign-off stands before sign-on in this pair; the order is part of the interface and must not
  // be rearranged to match the others.
  virtual void abmeldenVonEreignisKompositumErstelltOderZerstoert(TVerbindungKompositum * verbindung) = 0;
  virtual void anmeldenAnEreignisKompositumErstelltOderZerstoert(TVerbindungKompositum * verbindung) = 0;

  virtual void anmeldenAnEreignisBesitzerVeraendert(TVerbindungIGebaeude * verbindung) = 0;
  virtual void abmeldenVonEreignisBesitzerVeraendert(TVerbindungIGebaeude * verbindung) = 0;
  // Carries the building alone: a subscriber that needs the former owner has to have remembered
  // it.
  virtual void loeseEreignisAusBesitzerVeraendert(const IGebaeude & gebaeude) = 0;

  // Several events share CEreignisVerbindung0, so signing a connection on to the wrong one still
  // compiles.
  virtual void anmeldenAnEreignisSimulationNeuGeladen(CEreignisVerbindung0 * verbindung) = 0;
  virtual void abmeldenVonEreignisSimulationNeuGeladen(CEreignisVerbindung0 * verbindung) = 0;

  virtual void abmeldenVonEreignisAenderungTotal(CEreignisVerbindung0 * verbindung) = 0;
  virtual void anmeldenAnEreignisAenderungTotal(CEreignisVerbindung0 * verbindung) = 0;

  virtual void anmeldenAnEreignisAuslastungVeraendert(TVerbindungIGebaeude * verbindung) = 0;
  virtual void abmeldenVonEreignisAuslastungVeraendert(TVerbindungIGebaeude * verbindung) = 0;
  virtual void loeseEreignisAusAuslastungVeraendert(const IGebaeude & gebaeude) = 0;

  // The three phases of an event card: revealed (every step while active), just revealed, put away.
  virtual void anmeldenAnEreignisKarteIstAufgedeckt(TVerbindungKarte * verbindung) = 0;
  virtual void abmeldenVonEreignisKarteIstAufgedeckt(TVerbindungKarte * verbindung) = 0;
  // The place for a reaction that should happen once per card, as the event above repeats with
  // every step.
  virtual void anmeldenAnEreignisKarteWurdeGeradeAufgedeckt(TVerbindungKarte * verbindung) = 0;
  virtual void abmeldenVonEreignisKarteWurdeGeradeAufgedeckt(TVerbindungKarte * verbindung) = 0;
  virtual void anmeldenAnEreignisKarteWirdWeggelegt(TVerbindungKarte * verbindung) = 0;
  virtual void abmeldenVonEreignisKarteWirdWeggelegt(TVerbindungKarte * verbindung) = 0;

  virtual void anmeldenAnEreignisGeldFuerGebaeudeAusgegeben(TVerbindungGeld * verbindung) = 0;
  virtual void abmeldenVonEreignisGeldFuerGebaeudeAusgegeben(TVerbindungGeld * verbindung) = 0;
  // Spending and income use the same connection type, so one handler signed on to both could not
  // tell the direction from the arguments.
  virtual void loeseEreignisAusGeldFuerGebaeudeAusgegeben(const IGebaeude & gebaeude, int betrag) = 0;

  virtual void anmeldenAnEreignisGeldDurchGebaeudeEingenommen(TVerbindungGeld * verbindung) = 0;
  virtual void abmeldenVonEreignisGeldDurchGebaeudeEingenommen(TVerbindungGeld * verbindung) = 0;
  virtual void loeseEreignisAusGeldDurchGebaeudeEingenommen(const IGebaeude & gebaeude, int betrag) = 0;

  // The field under the cursor, and the field the information tool showed before.
  virtual void loeseEreignisAusInfoUeberFeld(const CKoordinate & feld, const CKoordinate & vorheriges) = 0;
  // Both arguments have the same type: the current field comes first, the earlier one second, and
  // a swap would still compile.
  virtual void anmeldenAnEreignisInfoUeberFeld(TVerbindungFeldInfo * verbindung) = 0;
  virtual void abmeldenVonEreignisInfoUeberFeld(TVerbindungFeldInfo * verbindung) = 0;

  virtual void loeseEreignisAusAllgemein() = 0;
  virtual void anmeldenAnEreignisAllgemein(CEreignisVerbindung0 * verbindung) = 0;
  virtual void abmeldenVonEreignisAllgemein(CEreignisVerbindung0 * verbindung) = 0;

  virtual void anmeldenAnEreignisGebaeudeFabrik(CEreignisVerbindung0 * verbindung) = 0;
  virtual void abmeldenVonEreignisGebaeudeFabrik(CEreignisVerbindung0 * verbindung) = 0;
  virtual void loeseEreignisAusGebaeudeFabrik() = 0;

  // Messages can only be fired through this interface; it has no sign-on for them.
  virtual void loeseEreignisAusNachricht(const CNachricht & nachricht) = 0;

  // Roads and paths built or demolished by commands, fired after the map's own field event.
  virtual void anmeldenAnEreignisStrasseGebaut(TVerbindungFelder * verbindung) = 0;
  virtual void abmeldenVonEreignisStrasseGebaut(TVerbindungFelder * verbindung) = 0;
  virtual void abmeldenVonEreignisStrasseGebautVerspaetet(TVerbindungFelder * verbindung) = 0;
  virtual void loeseEreignisAusStrasseGebaut(const TMapVeraenderungen & veraenderungen) = 0;
  virtual void anmeldenAnEreignisStrasseAbgerissen(TVerbindungFelder * verbindung) = 0;
  virtual void abmeldenVonEreignisStrasseAbgerissen(TVerbindungFelder * verbindung) = 0;
  virtual void loeseEreignisAusStrasseAbgerissen(const TMapVeraenderungen & veraenderungen) = 0;

  // The calendar's events, passed on to the game time.
  virtual void anmeldenAnEreignisNeuerTag(CEreignisVerbindung0 * verbindung) = 0;
  // The calendar events have no firing call here: users of this interface can only listen.
  virtual void abmeldenVonEreignisNeuerTag(CEreignisVerbindung0 * verbindung) = 0;
  virtual void anmeldenAnEreignisEndeDerWoche(CEreignisVerbindung0 * verbindung) = 0;
  virtual void abmeldenVonEreignisEndeDerWoche(CEreignisVerbindung0 * verbindung) = 0;
  virtual void anmeldenAnEreignisAnfangDerWoche(CEreignisVerbindung0 * verbindung) = 0;
  virtual void abmeldenVonEreignisAnfangDerWoche(CEreignisVerbindung0 * verbindung) = 0;

  virtual const CZeit & getZeitConst() = 0;
  // Despite its name this returns a pointer to a changeable map; the type does not stop a write,
  // so a caller that should only read must refrain.
  virtual CMap * getMapConst() = 0;
  virtual const CGebaeudeFabrik & getGebaeudeFabrikConst() = 0;
  // The factories come as const references; code that has to change them uses the non-const
  // getters of ISimulationIntern.
  virtual const CBauarbeiterFabrik & getBauarbeiterFabrikConst() = 0;
  virtual const CBeraterFabrik & getBeraterFabrikConst() = 0;
  virtual const CAnimateurFabrik & getAnimateurFabrikConst() = 0;
  virtual const CSpionFabrik & getSpionFabrikConst() = 0;
  virtual const CUrlauberFabrik & getUrlauberFabrikConst() = 0;
  // A pointer, unlike the factories, so the type itself does not promise that there is an object.
  virtual CSpielEndeBedingungen * getSpielEndeBedingungen() = 0;
  virtual CStatistikFlughafen * getStatistikFlughafen() = 0;
};
