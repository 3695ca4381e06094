#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "simulation/NorveltAPI.h"
#include "simulation/statistics/AStatistikWertDurchschnittlicherAnteil.h"

#include <memory>
#include <utility>

class CAnimateur;
class CBauarbeiter;
class CBerater;
class CSpion;
class ISpieler;

// What one employee did, week by week: at every sample it answers 100 for the one state the
// employee is in (active at its work, on the way, waiting) and 0 for the others, so a weekly mean is
// the share of the week's samples spent in that state. The staff member menus read it; no rule of
// the game does. Each employee owns its value from its constructor on; it is never saved, so a
// loaded employee starts with an empty history.
//
// One change event serves the values of all employees of all players: the argument says which
// value changed.
class NORVELT_API AStatistikWertEinzelnerAngestellter : public AStatistikWertDurchschnittlicherAnteil<int>
{
public:
  using TVerbindungAenderung = CEreignisVerbindung1<const AStatistikWertEinzelnerAngestellter *>;

  ~AStatistikWertEinzelnerAngestellter() override = default;

  // The present answer, 0 or 100; each staff kind gives it.
  virtual int getAktuellenWert(int kategorie) const = 0;
  int getAktuellenWert(int kategorie) override { return std::as_const(*this).getAktuellenWert(kategorie); }

  static void anmeldenAnEreignisAenderung(TVerbindungAenderung * verbindung);
  static void abmeldenVonEreignisAenderung(TVerbindungAenderung * verbindung);

protected:
  // The employer at the moment the value is made (none for a new hire); never read again.
  explicit AStatistikWertEinzelnerAngestellter(const ISpieler * arbeitgeber);

  static CEreignis1<const AStatistikWertEinzelnerAngestellter *> & aenderung();

private:
  void loeseAenderungAus() override;
};

// Each staff kind's own value, made for the employee that will own it.
NORVELT_API std::unique_ptr<AStatistikWertEinzelnerAngestellter> newStatistikWertEinzelnerAngestellter(CAnimateur & animateur);
NORVELT_API std::unique_ptr<AStatistikWertEinzelnerAngestellter> newStatistikWertEinzelnerAngestellter(CBauarbeiter & bauarbeiter);
NORVELT_API std::unique_ptr<AStatistikWertEinzelnerAngestellter> newStatistikWertEinzelnerAngestellter(CBerater & berater);
NORVELT_API std::unique_ptr<AStatistikWertEinzelnerAngestellter> newStatistikWertEinzelnerAngestellter(CSpion & spion);
