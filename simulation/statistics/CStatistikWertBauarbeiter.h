#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "simulation/NorveltAPI.h"
#include "simulation/statistics/TStatistikWertAngestellte.h"

// The shares of one player's builders that are active, on the way and waiting, and their number,
// sampled into weekly means. The player owns one; the staff overview shows it. Its change event is
// shared by all players' values of this class.
class NORVELT_API CStatistikWertBauarbeiter : public TStatistikWertAngestellte<CBauarbeiter, &CAngestelltenPool::getBauarbeiter>
{
public:
  using TVerbindungAenderung = CEreignisVerbindung1<const CStatistikWertBauarbeiter *>;

  explicit CStatistikWertBauarbeiter(const ISpieler & spieler) : TStatistikWertAngestellte(spieler) {}
  ~CStatistikWertBauarbeiter() override = default;

  static void anmeldenAnEreignisAenderung(TVerbindungAenderung * verbindung) { aenderung().anmelden(verbindung); }
  static void abmeldenVonEreignisAenderung(TVerbindungAenderung * verbindung) { aenderung().abmelden(verbindung); }

private:
  void loeseAenderungAus() override { aenderung().feuern(this); }
  static CEreignis1<const CStatistikWertBauarbeiter *> & aenderung();
};
