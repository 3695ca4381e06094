#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"

// The change event every statistic class has once, shared by all its objects: the argument says
// which object changed, and views subscribe to it and then read that object. The event is made on
// first use.
template <class TKlasse>
class TStatistikAenderung
{
public:
  using TVerbindungAenderung = CEreignisVerbindung1<const TKlasse *>;

  static void anmeldenAnEreignisAenderung(TVerbindungAenderung * verbindung) { msAenderung().anmelden(verbindung); }
  static void abmeldenVonEreignisAenderung(TVerbindungAenderung * verbindung) { msAenderung().abmelden(verbindung); }

protected:
  static void feuereAenderung(const TKlasse * wert) { msAenderung().feuern(wert); }

private:
  static CEreignis1<const TKlasse *> & msAenderung()
  {
    static CEreignis1<const TKlasse *> ereignis;
    return ereignis;
  }
};
