#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

class CUrlauber;

// The guests who left the resort at the airport, per guest type, for the running week, the last week
// and the whole game, and the comfort class of each type counted. The simulation owns the one object
// of a game and saves it with the game. It is a plain record: the counting is done by its
// CAbreiseZaehler, inside the simulation step, so every peer of a network game counts alike.
class NORVELT_API CStatistikFlughafen
{
public:
  using TKarte = std::map<std::string, std::int32_t>; // by guest type name, in byte order

  CStatistikFlughafen() = default;
  // Four empty maps, then the text is read as by operator>>.
  explicit CStatistikFlughafen(std::istream & ein);
  CStatistikFlughafen(const CStatistikFlughafen &) = default;
  CStatistikFlughafen & operator=(const CStatistikFlughafen &) = default;
  ~CStatistikFlughafen() = default;

  TKarte & getAbreiseUrlauberDieseWoche() { return mAbreiseUrlauberDieseWoche; }
  TKarte & getAbreiseUrlauberLetzteWoche() { return mAbreiseUrlauberLetzteWoche; }
  TKarte & getAbreiseUrlauberGesammt() { return mAbreiseUrlauberGesammt; }
  TKarte & getKomfortStufen() { return mKomfortStufen; }
  const TKarte & getAbreiseUrlauberDieseWoche() const { return mAbreiseUrlauberDieseWoche; }
  const TKarte & getAbreiseUrlauberLetzteWoche() const { return mAbreiseUrlauberLetzteWoche; }
  const TKarte & getAbreiseUrlauberGesammt() const { return mAbreiseUrlauberGesammt; }
  const TKarte & getKomfortStufen() const { return mKomfortStufen; }

  // One guest of that type and comfort class leaves: the running week and the whole game count it.
  void zaehleAbreise(const std::string & urlauberTyp, int komfortStufe);
  // The running week becomes the last week and starts again at 0; the keys stay.
  void setzeWocheWeiter();

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStatistikFlughafen & statistik);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikFlughafen & statistik);

private:
  TKarte mAbreiseUrlauberDieseWoche;
  TKarte mAbreiseUrlauberLetzteWoche;
  TKarte mAbreiseUrlauberGesammt;
  TKarte mKomfortStufen;
};

// The four maps in field order, each "[ " then "key -> value " per entry, then " ]" and a line feed.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStatistikFlughafen & statistik);
// Reads the four maps; a key the map holds already keeps its value. A map cut off or an entry that
// does not read fails the stream and keeps what was read before.
NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikFlughafen & statistik);

// Keeps the airport statistics of a game up to date: a guest who decided on no hotel leaves at the
// airport and is counted; at every end of a game week the counts move on. The simulation makes it
// with its statistics and the game calendar and deletes it before them.
class NORVELT_API CAbreiseZaehler
{
public:
  explicit CAbreiseZaehler(CStatistikFlughafen & statistik);
  CAbreiseZaehler(const CAbreiseZaehler &) = delete;
  CAbreiseZaehler & operator=(const CAbreiseZaehler &) = delete;
  ~CAbreiseZaehler();

  void wennFuerEinHotelEntschieden(CUrlauber * urlauber);
  void wennEndeDerWoche();

private:
  CStatistikFlughafen & mStatistik;
  CEreignisBehandler1<CAbreiseZaehler, CUrlauber *> mHotelEntscheidung;
  CEreignisBehandler0<CAbreiseZaehler> mWochenEnde;
};
