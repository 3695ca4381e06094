#pragma once

#include "foundation/CEreignis0.h"
#include "foundation/CEreignis1.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CFeldEcke.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>
#include <set>
#include <vector>

class CFeld;
class CMapIterator;
class CMapVeraenderung;
class CSimulation;
class CSzenarienMap;
class IGebaeude;

// The landscape of one game: the fields of a diamond grid, the corner points between them with a
// height and a water level each, one border field for every position off the map, and the events
// through which the code that changes the map announces its changes. The map itself never fires.
//
// A position (x, y) is a field when x and y have the same parity, a corner when they differ. The
// corners of field (x, y) are (x-1, y), (x+1, y), (x, y-1) and (x, y+1); the field lies on the map
// when 0 <= x < C and 0 <= y < R. Corners are stored one step beyond the fields on every side.
class NORVELT_API CMap
{
public:
  using TVeraenderungsListe = std::list<CMapVeraenderung>;
  using TEreignisFelder = CEreignis1<const TVeraenderungsListe &>;
  using TEreignisHoehen = CEreignis1<const std::set<CKoordinate> &>;

  // A size outside 0..mcMaximaleMapGroesse is logged and gives an empty map.
  explicit CMap(const CIntvector2D & groesse);
  // An empty map, then the full text form read from the stream.
  explicit CMap(std::istream & ein);
  // The scenario form read from the scenario's stream.
  explicit CMap(CSzenarienMap & szenarienMap);
  // Same size, fields (with their building references) and corners; a new border field and events
  // without listeners.
  CMap(const CMap & andere);
  CMap & operator=(const CMap &) = delete;
  virtual ~CMap();

  virtual void speicherSzenarioMap(std::ostream & aus) const;
  virtual void ladeSzenarioMap(std::istream & ein);

  // Columns and rows a map may have; a text naming more is refused.
  static constexpr int mcMaximaleMapGroesse = 1024;

  // The field at the position, or the border field for any position off the map.
  CFeld * getFeld(const CKoordinate & position) const;
  const CFeld * getFeldConst(const CKoordinate & position) const { return getFeld(position); }
  // Replaces the field at an on-map position by a copy; fires nothing.
  void setFeld(const CFeld & feld, const CKoordinate & position);

  int getFeldNummer(const CKoordinate & position) const;
  static int getMapSize(int spalten, int zeilen);
  unsigned int getAnzahlFelder() const { return mAnzahlFelder; }
  int getAnzahlSpalten() const { return mAnzahlSpalten; }
  int getAnzahlZeilen() const { return mAnzahlZeilen; }
  int getZeilenBreite() const { return mZeilenBreite; }
  int getSpaltenLaenge() const { return mSpaltenLaenge; }
  CIntvector2D getGroesse() const { return {mAnzahlSpalten, mAnzahlZeilen}; }
  CKoordinate getMitte() const { return {mAnzahlSpalten / 2, mAnzahlZeilen / 2}; }
  int getAnzahlEcken() const { return static_cast<int>(mpFeldEcken.size()); }

  CMapIterator getIterator();
  CMapIterator getConstIterator(const CKoordinate & position) const;

  static bool istGueltigeFeldKoordinate(const CKoordinate & position);
  static bool istGueltigeHoehenKoordinate(const CKoordinate & position);
  bool istFeldKoordinateTeilDerMap(const CKoordinate & position) const;
  bool istRandfeld(const CKoordinate & position) const;
  bool istRandHoehe(const CKoordinate & position) const;
  // Replaces the border field pointer of a map that has none; the map owns the new one.
  void setRandfeld(CFeld * randfeld);

  // Height and water level of a corner; 0 outside the stored corners, where writes are ignored.
  std::uint8_t getHoehe(const CKoordinate & ecke) const;
  // Height 0 takes the trees off the four fields around the corner. Fires nothing.
  void setHoehe(const CKoordinate & ecke, std::uint8_t hoehe);
  std::uint8_t getWasserSpiegel(const CKoordinate & ecke) const;
  void setWasserSpiegel(const CKoordinate & ecke, std::uint8_t wasserSpiegel);
  // The stored corner record, or the border corner.
  const CFeldEcke & getFeldEckeConst(const CKoordinate & ecke) const;
  // All stored corners in the order of the text form.
  const std::vector<CFeldEcke> & getFeldEcken() const { return mpFeldEcken; }

  // Screen pixels of the flat, unscrolled landscape.
  CIntvector2D Koordinate2PixelFlach(const CKoordinate & position) const;
  CIntvector2D Koordinate2Pixel(const CKoordinate & position) const;
  CFloatVektor2D Koordinate2PixelFlachFloat(const CKoordinate & position) const;
  CFloatVektor2D Koordinate2PixelFloat(const CKoordinate & position) const;
  CKoordinate Pixel2FeldKoordinatenFlach(const CIntvector2D & pixel) const;
  // The field under the pixel on the raised landscape.
  CKoordinate Pixel2FeldKoordinaten(const CIntvector2D & pixel) const;

  void anmeldenAnEreignisAenderungFelder(CEreignisVerbindung1<const TVeraenderungsListe &> * verbindung);
  void abmeldenVonEreignisAenderungFelder(CEreignisVerbindung1<const TVeraenderungsListe &> * verbindung);
  void ausloesenEreignisAenderungFelder(const TVeraenderungsListe & veraenderungen);
  void anmeldenAnEreignisAenderungHoehen(CEreignisVerbindung1<const std::set<CKoordinate> &> * verbindung);
  void abmeldenVonEreignisAenderungHoehen(CEreignisVerbindung1<const std::set<CKoordinate> &> * verbindung);
  void ausloesenEreignisAenderungHoehen(const std::set<CKoordinate> & ecken);
  void anmeldenAnEreignisAenderungTotal(CEreignisVerbindung0 * verbindung);
  void abmeldenVonEreignisAenderungTotal(CEreignisVerbindung0 * verbindung);
  void ausloesenEreignisAenderungTotal();

  static CMap * getSimulationsMap() { return simulationsMap(); }
  static bool existiertSimulationsMap() { return simulationsMap() != nullptr; }

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMap & map);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CMap & map);

private:
  friend class CSimulation;
  static void setSimulationsMap(CMap * map) { simulationsMap() = map; }
  static CMap *& simulationsMap();

  // Builds both tables for the size, drawing one ground variation per field.
  void erstelleMaps(const CIntvector2D & groesse);
  void loescheMaps();
  // Reads the size and builds the tables for it; a size outside the sane range fails the stream
  // and leaves the map as it was.
  bool leseGroesseUndErstelleMaps(std::istream & ein);
  // The rest of both text forms after the size, with the field reader of the form.
  void leseTabellen(std::istream & ein, bool szenarioForm);
  void schreibe(std::ostream & aus, bool szenarioForm) const;

  CFeld * getFeld(unsigned int index) const;
  CFeld * getRandfeld() const { return mpRandfeld.get(); }
  CFeldEcke & getFeldEcke(const CKoordinate & ecke);
  int getEckenNummer(const CKoordinate & ecke) const;
  static IGebaeude & getNullGebaeude();
  static bool istGueltigeGroesse(const CIntvector2D & groesse);
  CKoordinate KoordinateBestaetigenOderSuedlichereKoordinateSuchen(const CFloatVektor2D & pixel,
                                                                  CKoordinate kandidat) const;

  std::unique_ptr<CFeld> mpRandfeld;
  int mAnzahlZeilen = 0;
  int mAnzahlSpalten = 0;
  int mEckenZeilen = 0;
  int mEckenSpalten = 0;
  std::vector<CFeldEcke> mpFeldEcken;
  CFeldEcke mRandEcke;
  CEreignis0 mEreignisAenderungTotal;
  TEreignisFelder mEreignisAenderungFelder;
  TEreignisHoehen mEreignisAenderungHoehen;
  int mSpaltenLaenge = 0;
  int mZeilenBreite = 0;
  unsigned int mAnzahlFelder = 0;
  std::vector<std::unique_ptr<CFeld>> mpFelder;
};

// "Map:", "[", the size, "Groundmap: {" with one line "i: field" per field, "}", "HoehenMap: {"
// with all corners "j: corner" on one line, "}", "]".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMap & map);
// Rebuilds the tables for the size read, then reads fields and corners in order until the text
// ends or breaks; what was read stays. Listeners stay registered; nothing is fired.
NORVELT_API std::istream & operator>>(std::istream & ein, CMap & map);
// "0 " for no map.
NORVELT_API std::ostream & operator<<(std::ostream & aus, CMap * const & map);
// "0" gives no map; otherwise a new map read from the stream, which the caller owns.
NORVELT_API std::istream & operator>>(std::istream & ein, CMap *& map);
