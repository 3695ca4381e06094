/*
 * Writes and reads a lock as one text record and holds the creation event that all locks share.
 * Writer and reader must keep the same order, coordinate first and then five flags, because no
 * flag carries a name. A read that fails shows only in the stream's state, so whoever builds a
 * lock from a stream has to test the stream afterwards.
 */
#include "simulation/map/CSchleuse.h"

#include "foundation/LeseRegel.h"
#include "simulation/core/CSpielstandPruefung.h"

#include <istream>
#include <ostream>
#include <string>

namespace
{
void schreibeSchleusenFlag(std::ostream & aus, bool wert) { aus << (wert ? "J " : "N "); }

void leseSchleusenFlag(std::istream & ein, bool & wert)
{
  char zeichen = 0;
  // At the end of the input or on a failed stream the flag keeps its value.
  if (!(ein >> zeichen))
    return;
  if (zeichen == 'J' || zeichen == '1')
    wert = true;
  else if (zeichen == 'N' || zeichen == '0')
    wert = false;
  else
    verletzeLeseRegel(ein, std::string("Schleuse: ein Tor ist \"") + zeichen + "\", weder J noch N");
}
} // namespace

CSchleuse::CSchleuse(const CKoordinate & koordinate) : mKoordinate(koordinate) {}

CSchleuse::CSchleuse(std::istream & ein) : mKoordinate(0, 0) { ein >> *this; }

CEreignis1<CSchleuse *> & CSchleuse::ereignisSchleuseErstellt()
{
  // Created at the first call, so handlers can register before any lock exists.
  static CEreignis1<CSchleuse *> ereignis;
  return ereignis;
}

void CSchleuse::anmeldenAnEreignisSchleuseErstellt(TVerbindung * verbindung)
{
  ereignisSchleuseErstellt().anmelden(verbindung);
}

void CSchleuse::abmeldenVonEreignisSchleuseErstellt(TVerbindung * verbindung)
{
  ereignisSchleuseErstellt().abmelden(verbindung);
}

std::ostream & operator<<(std::ostream & aus, const CSchleuse & schleuse)
{
  aus << schleuse.getKoordinate() << ' ';
  schreibeSchleusenFlag(aus, schleuse.getTorOffenLO());
  schreibeSchleusenFlag(aus, schleuse.getTorOffenLU());
  schreibeSchleusenFlag(aus, schleuse.getTorOffenRU());
  schreibeSchleusenFlag(aus, schleuse.getTorOffenRO());
  schreibeSchleusenFlag(aus, schleuse.getSabotiert());
  return aus;
}

std::istream & operator>>(std::istream & ein, CSchleuse & schleuse)
{
  // The field check needs a coordinate that was really read; once the stream has failed, the flag
  // reads below change nothing.
  if (ein >> schleuse.mKoordinate && CSpielstandPruefung::istAktiv())
    CSpielstandPruefung::pruefeFeld(ein, schleuse.mKoordinate, "Schleuse");
  leseSchleusenFlag(ein, schleuse.mTorOffenLO);
  leseSchleusenFlag(ein, schleuse.mTorOffenLU);
  leseSchleusenFlag(ein, schleuse.mTorOffenRU);
  leseSchleusenFlag(ein, schleuse.mTorOffenRO);
  leseSchleusenFlag(ein, schleuse.mSabotiert);
  return ein;
}
