#pragma once

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>
#include <map>
#include <memory>

class CMapIterator;
class CSchleuse;

// Owns every lock of the game, one at most per field, and decides by fixed rules where locks
// stand: on each footpath field where the path bends or branches, and on each footpath field that
// touches a building across one of its edges. The rules run over the whole map when a game is
// built (bauAuf) and over every changed field while the manager listens to the map (between
// initialisiere and deinitialisiere); a lock whose field loses every road goes. A lock that stands
// stays otherwise, even when its bend becomes straight again.
//
// One manager lives as long as the simulation module; everybody reaches it through
// ASchleusenVerwaltungKlient. Its table is part of the save game.
class NORVELT_API CSchleusenVerwaltung : public ASimulationsKlientIntern, public KStrassen
{
public:
  using TSchleusen = std::map<CKoordinate, std::unique_ptr<CSchleuse>>;

  CSchleusenVerwaltung();
  explicit CSchleusenVerwaltung(std::istream & ein);
  CSchleusenVerwaltung(const CSchleusenVerwaltung &) = delete;
  CSchleusenVerwaltung & operator=(const CSchleusenVerwaltung &) = delete;
  ~CSchleusenVerwaltung() override;

  // Listens to the field changes of the simulation's map; a second call changes nothing.
  void initialisiere();
  void deinitialisiere();
  // The lock rules on every field of the simulation's map.
  void bauAuf();
  // A lock on the field, announced once it stands in the table. Callers ask hatSchleuse first; on
  // a field that has one already nothing happens.
  void erstelleSchleuse(const CKoordinate & koordinate);
  bool hatSchleuse(const CKoordinate & koordinate) const;
  // Null for a field without a lock.
  CSchleuse * getSchleuse(const CKoordinate & koordinate) const;
  const TSchleusen & getSchleusen() const { return mSchleusen; }

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSchleusenVerwaltung & verwaltung);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSchleusenVerwaltung & verwaltung);

private:
  void wennMapVeraenderung(const CMap::TVeraenderungsListe & veraenderungen);
  void behandleEinzelneMapVeraenderung(const CMapIterator & feld);
  void loescheSchleuse(const CKoordinate & koordinate);
  void loescheAlleSchleusen();
  // Enters the lock under its own field; a field that has one keeps it and the new lock goes.
  void fuegeSchleuseHinzu(std::unique_ptr<CSchleuse> schleuse);

  TSchleusen mSchleusen; // ordered by field: smaller row first, then smaller column
  std::unique_ptr<CEreignisVerbindung1<const CMap::TVeraenderungsListe &>> mpMapVeraenderungVerbindung;
  CMap * mpVerbundeneMap = nullptr; // the map the connection is registered with
};

// A line break, "{", the count of locks when there are any (" N"), a line break, every lock in field
// order followed by " ", a line break, "}" and a line break.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSchleusenVerwaltung & verwaltung);
// Replaces the table by the locks of the block, without events. Two locks on one field keep the
// first. A count that disagrees with the locks read is a fault of the save (files of earlier builds
// carry none). A block that ends or breaks before its "}" keeps the locks read so far, is logged and
// leaves the stream failed.
NORVELT_API std::istream & operator>>(std::istream & ein, CSchleusenVerwaltung & verwaltung);
