#pragma once

#include "foundation/CEreignis2.h"
#include "foundation/CEreignisVerbindung2.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/KAngestellte.h"
#include "simulation/factories/TIDMap.h"
#include "simulation/staff/CAngestelltenID.h"

#include <cstdint>
#include <string>

class ISpieler;

// A member of a player's staff, the base of the builder (and of the entertainer, advisor and spy as
// they join it). So far it holds what the commands and the players ask of every employee: the
// identity with the registry of all living staff, the employer, and the class-wide event by which an
// employee spends its employer's money (every player listens and pays for its own staff only).
// Walking, working and the save form come with the moving object it is.
class NORVELT_API CAngestellter : public KAngestellte
{
public:
  using TVerbindungGeldAusgabe = CEreignisVerbindung2<const CAngestellter &, std::uint32_t>;
  using TVerbindungArbeitgeberWechselt = CEreignisVerbindung2<CAngestellter *, ISpieler *>;

  CAngestellter(const CAngestellter &) = delete;
  CAngestellter & operator=(const CAngestellter &) = delete;
  // Leaves the registry, unless another employee holds its entry.
  ~CAngestellter() override;

  const CID & getAngestelltenID() const { return mAngestelltenID; }
  // The kind of staff ("Bauarbeiter", ...), under which the finance statistics book its spending.
  virtual const std::string & getTypNamen() const = 0;
  virtual bool istBauarbeiter() const { return false; }

  ISpieler * getArbeitgeber() { return mpArbeitgeber; }
  const ISpieler * getArbeitgeberConst() const { return mpArbeitgeber; }
  bool hatArbeitgeber() const { return mpArbeitgeber != nullptr; }
  // Fires the employer event when the employer really changes; null for none.
  void setArbeitgeber(ISpieler * arbeitgeber);

  // The living employee of the identity, or null: identities come from save games and peers.
  static CAngestellter * getAngestellter(const CID & id);
  static const TIDMap<CAngestellter> & getAngestelltenListe() { return angestelltenListe(); }

  static void anmeldenAnEreignisGeldAusgabeAngestellter(TVerbindungGeldAusgabe * verbindung);
  static void abmeldenVonEreignisGeldAusgabeAngestellter(TVerbindungGeldAusgabe * verbindung);
  // The employee spends the amount; its employer pays it (no employer: nobody pays).
  static void ausloesenVonEreignisGeldAusgabeAngestellter(CAngestellter & angestellter, std::uint32_t betrag);

  static void anmeldenAnArbeitgeberWechselt(TVerbindungArbeitgeberWechselt * verbindung);
  static void abmeldenVonArbeitgeberWechselt(TVerbindungArbeitgeberWechselt * verbindung);

protected:
  // A new identity, entered into the registry; no employer yet.
  CAngestellter();

private:
  static TIDMap<CAngestellter> & angestelltenListe();
  static CEreignis2<const CAngestellter &, std::uint32_t> & geldAusgabeAngestellter();
  static CEreignis2<CAngestellter *, ISpieler *> & arbeitgeberWechselt();

  ISpieler * mpArbeitgeber = nullptr; // not owned
  CAngestelltenID mAngestelltenID;
};
