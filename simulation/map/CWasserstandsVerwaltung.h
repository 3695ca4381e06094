#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung0.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/KStrassen.h"

#include <cstdint>
#include <memory>
#include <set>

class CMapIterator;

// The water in the footpath tubes of the deep sea. Water enters where a tube is open (a footpath
// that ends without a lock, a footpath field without pieces, a sabotaged lock) and spreads one
// field per water tick, never above the level of the neighbours on the tube's axes; fields that
// intact locks close off drain by one level per tick. A newly built footpath starts full. A second
// tick, one step later, marks the guests' and staff edges of wet fields as flooded and clears the
// mark on dry ones; the edges of a footpath built by a command take their mark at once. Every level the manager sets is announced with the field's coordinate.
//
// The levels live in the road records of the map and are saved with it; the manager keeps no state
// of its own. In every other setting it subscribes to nothing. One manager serves one game after
// another for the life of the simulation module.
class NORVELT_API CWasserstandsVerwaltung : public ASimulationsKlientIntern,
                                            public KStrassen,
                                            public ASimulationsParameterKlient,
                                            public ASchleusenVerwaltungKlient,
                                            public AWegeSystemKlient
{
public:
  using TVerbindungWasserstand = CEreignisVerbindung1<const CKoordinate &>;

  CWasserstandsVerwaltung();
  CWasserstandsVerwaltung(const CWasserstandsVerwaltung &) = delete;
  CWasserstandsVerwaltung & operator=(const CWasserstandsVerwaltung &) = delete;
  ~CWasserstandsVerwaltung() override;

  // At the start of a game: in the deep sea the two ticks and the path-built handler go on.
  void initialisiere();
  // At its end: whatever is registered goes; a second call changes nothing.
  void deinitialisiere();
  bool istAktiv() const { return mpWasserstandsTaktVerbindung != nullptr; }

  static void anmeldenAnAenderungWasserstand(TVerbindungWasserstand * verbindung);
  static void abmeldenVonAenderungWasserstand(TVerbindungWasserstand * verbindung);

  // Whether water comes along the tube to the footpath field: walking the axes of its pieces, one
  // meets the tube's end without a lock, or a sabotaged lock, before an intact lock. A lock on the
  // field itself is not asked, so that this tells whether one set there holds water back.
  static bool kommtWasserEntlangDerRoehre(const CMap & map, const CKoordinate & feld);

private:
  static std::set<CKoordinate> getRoehrenRichtungen(unsigned int stueck);
  void wennWasserstandAenderungsTakt();
  void wennWegeKantenSperrenTakt();
  void wennStrasseGebaut(const CMap::TVeraenderungsListe & veraenderungen);
  // The edge tick's rule for one footpath field: its guests' and staff edges flooded while it holds
  // water (but on the turning rails), dry otherwise.
  void sperreKanten(const CKoordinate & koordinate, bool nass);
  // Whether water can reach the footpath field, and the highest level it can bring there.
  bool istRoehreOffen(const CMapIterator & feld, std::uint8_t & zufluss);
  std::uint8_t berechneMaxWasserstand(const CKoordinate & koordinate, const std::set<CKoordinate> & richtungen);
  static CEreignis1<const CKoordinate &> & aenderungWasserstand();

  std::unique_ptr<CEreignisVerbindung0> mpWasserstandsTaktVerbindung;
  std::unique_ptr<CEreignisVerbindung0> mpWegeKantenSperrenTaktVerbindung;
  std::unique_ptr<CEreignisVerbindung1<const CMap::TVeraenderungsListe &>> mpStrasseGebautVerbindung;
};
