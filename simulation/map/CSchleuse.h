#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>

// A lock on one footpath field. In the deep sea it divides the tube network into sections: the
// water level manager treats an intact lock as a closed end and a sabotaged one as open. Spies set
// and clear the sabotaged flag. The four gate flags belong to the record and its text form; no rule
// of the game opens a gate or reads one.
//
// Only the lock manager creates and deletes locks; it fires the creation event once a new lock
// stands in its table.
class NORVELT_API CSchleuse
{
public:
  explicit CSchleuse(const CKoordinate & koordinate);
  // From (0,0), then the record read from the stream.
  explicit CSchleuse(std::istream & ein);

  const CKoordinate & getKoordinate() const { return mKoordinate; }
  bool getTorOffenLO() const { return mTorOffenLO; }
  bool getTorOffenLU() const { return mTorOffenLU; }
  bool getTorOffenRU() const { return mTorOffenRU; }
  bool getTorOffenRO() const { return mTorOffenRO; }
  bool getSabotiert() const { return mSabotiert; }
  void setTorOffenLO(bool offen) { mTorOffenLO = offen; }
  void setTorOffenLU(bool offen) { mTorOffenLU = offen; }
  void setTorOffenRU(bool offen) { mTorOffenRU = offen; }
  void setTorOffenRO(bool offen) { mTorOffenRO = offen; }
  void setSabotiert(bool sabotiert) { mSabotiert = sabotiert; }

  using TVerbindung = CEreignisVerbindung1<CSchleuse *>;
  static void anmeldenAnEreignisSchleuseErstellt(TVerbindung * verbindung);
  static void abmeldenVonEreignisSchleuseErstellt(TVerbindung * verbindung);

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSchleuse & schleuse);

private:
  friend class CSchleusenVerwaltung;
  static CEreignis1<CSchleuse *> & ereignisSchleuseErstellt();

  CKoordinate mKoordinate;
  bool mTorOffenLO = false; // gate at the upper left edge
  bool mTorOffenLU = false; // lower left
  bool mTorOffenRU = false; // lower right
  bool mTorOffenRO = false; // upper right
  bool mSabotiert = false;
};

// The coordinate, " ", then the gates LO, LU, RU, RO and the sabotaged flag, each "J " or "N ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSchleuse & schleuse);
// The coordinate, then each flag from the next non-blank character: "J" or "1" true, "N" or "0"
// false, any other character leaves the flag as it was.
NORVELT_API std::istream & operator>>(std::istream & ein, CSchleuse & schleuse);
