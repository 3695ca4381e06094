/*
 * Stores a landscape as two flat tables, one of fields and one of corner points, and turns grid
 * positions into indexes for both. Reads off the map end at one shared border field or border
 * corner, while writes there are dropped. Changing a field or a height tells no listener, so the
 * caller fires the matching event afterwards. Both text forms share one writer and one pair of
 * readers, where the size has to come first because it builds the tables that the numbered entries
 * then fill.
 */
#include "simulation/map/CMap.h"

#include "foundation/CLog.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CNullGebaeude.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/CRandFeld.h"
#include "simulation/map/CSzenarienMap.h"

#include <cctype>
#include <istream>
#include <ostream>
#include <string>

CMap::CMap(const CIntvector2D & groesse) : mpRandfeld(std::make_unique<CRandFeld>())
{
  // A refused size leaves all counts at 0 and both tables empty, so lookups fall through to the
  // border objects.
  if (istGueltigeGroesse(groesse))
    erstelleMaps(groesse);
  else
    CLog::fehler("Map: Groesse (" + std::to_string(groesse.getX()) + "," + std::to_string(groesse.getY()) +
                 ") verworfen; die Map bleibt leer");
}

CMap::CMap(std::istream & ein) : CMap(CIntvector2D(0, 0)) { ein >> *this; }

CMap::CMap(CSzenarienMap & szenarienMap) : mpRandfeld(std::make_unique<CRandFeld>())
{
  // Inside the constructor this virtual call ends at CMap's own version, even when a subclass
  // overrides it.
  ladeSzenarioMap(szenarienMap.getStream());
}

CMap::CMap(const CMap & andere)
  : mpRandfeld(std::make_unique<CRandFeld>()), mAnzahlZeilen(andere.mAnzahlZeilen),
    mAnzahlSpalten(andere.mAnzahlSpalten), mEckenZeilen(andere.mEckenZeilen), mEckenSpalten(andere.mEckenSpalten),
    mpFeldEcken(andere.mpFeldEcken), mRandEcke(andere.mRandEcke), mSpaltenLaenge(andere.mSpaltenLaenge),
    mZeilenBreite(andere.mZeilenBreite), mAnzahlFelder(andere.mAnzahlFelder)
{
  mpFelder.reserve(andere.mpFelder.size());
  for (const auto & feld : andere.mpFelder)
  {
    mpFelder.push_back(std::make_unique<CFeld>(*feld));
    // Fields without a building are bound again to the shared null building; the others keep the
    // reference the copy brought along.
    if (mpFelder.back()->hatKeinGebaeude())
      mpFelder.back()->setGebaeude(getNullGebaeude(), 0);
  }
}

CMap::~CMap() { loescheMaps(); }

CMap *& CMap::simulationsMap()
{
  // One slot for the whole program, returned by reference so that the setter and the getters work
  // on the same pointer. It does not own the map.
  static CMap * map = nullptr;
  return map;
}

IGebaeude & CMap::getNullGebaeude() { return CNullGebaeude::getExemplar(); }

bool CMap::istGueltigeGroesse(const CIntvector2D & groesse)
{
  // Zero is allowed and means an empty map. The upper limit also keeps the index arithmetic well
  // inside int: 1024 x 1024 gives 524800 fields.
  return groesse.getX() >= 0 && groesse.getY() >= 0 && groesse.getX() <= mcMaximaleMapGroesse &&
         groesse.getY() <= mcMaximaleMapGroesse;
}

// Even rows hold spalten / 2 + 1 slots and odd rows one fewer. A 5 x 5 map has rows of 3, 2, 3, 2
// and 3 fields: 5 * 3 - 2 = 13. With an even column count the last slot of an even row belongs to
// no position on the map.
int CMap::getMapSize(int spalten, int zeilen) { return zeilen * (spalten / 2 + 1) - zeilen / 2; }

// Appends to mpFelder, so a map that already has fields must go through loescheMaps first.
void CMap::erstelleMaps(const CIntvector2D & groesse)
{
  mAnzahlZeilen = mEckenZeilen = groesse.getY();
  mAnzahlSpalten = mEckenSpalten = groesse.getX();
  mSpaltenLaenge = mAnzahlZeilen / 2 + 1;
  mZeilenBreite = mAnzahlSpalten / 2 + 1;
  mAnzahlFelder = static_cast<unsigned int>(getMapSize(mAnzahlSpalten, mAnzahlZeilen));
  // Happens with 0 rows. The corner table stays empty too, which getFeldEckeConst catches with its
  // index check.
  if (mAnzahlFelder == 0)
    return;
  mpFelder.reserve(mAnzahlFelder);
  for (unsigned int i = 0; i < mAnzahlFelder; ++i)
  {
    // Each field takes one number from the simulation's random source, so building a map moves
    // that sequence on by mAnzahlFelder draws; one draw more or less here would shift the numbers
    // that follow.
    auto feld = std::make_unique<CFeld>(getNullGebaeude(), getNaechsterZufallSimu("CMap::erstelleMaps") % 20);
    feld->setGebaeude(getNullGebaeude(), 0);
    mpFelder.push_back(std::move(feld));
  }
  // Corner columns run from -1 to mEckenSpalten and every second one is a corner, so 5 columns
  // need 4 slots per row. Rows -1 to mEckenZeilen add two, which makes 7 * 4 = 28 slots for a 5 x
  // 5 map.
  const int eckenProZeile = (mEckenSpalten + 1) / 2 + 1;
  mpFeldEcken.assign(static_cast<std::size_t>(eckenProZeile) * static_cast<std::size_t>(mEckenZeilen + 2), CFeldEcke());
}

// The counts keep their old values, so erstelleMaps has to follow before anything loops up to
// mAnzahlFelder.
void CMap::loescheMaps()
{
  mpFelder.clear();
  mpFeldEcken.clear();
}

CFeld * CMap::getFeld(unsigned int index) const
{
  return index < mpFelder.size() ? mpFelder[index].get() : getRandfeld();
}

CFeld * CMap::getFeld(const CKoordinate & position) const
{
  // The index alone would not reveal a position off the map: with 5 columns, (6, 0) computes to 3,
  // which is the field (1, 1).
  if (!istFeldKoordinateTeilDerMap(position))
    return getRandfeld();
  return getFeld(static_cast<unsigned int>(getFeldNummer(position)));
}

void CMap::setFeld(const CFeld & feld, const CKoordinate & position)
{
  if (!istFeldKoordinateTeilDerMap(position))
    return;
  const auto index = static_cast<std::size_t>(getFeldNummer(position));
  // The old field object is destroyed, so pointers that getFeld gave out for this position must
  // not be used any more.
  if (index < mpFelder.size())
    mpFelder[index] = std::make_unique<CFeld>(feld);
}

int CMap::getFeldNummer(const CKoordinate & position) const
{
  const int x = position.getSpalte(), y = position.getZeile();
  // Two rows together hold 2 * mZeilenBreite - 1 slots, and an odd row starts after the even row
  // above it. With 5 columns the width is 3, so (3, 3) gives 1 * 5 + 1 * 3 + 1 = 9. The order must
  // match getMapSize and the numbering in the text forms.
  return (y / 2) * (2 * mZeilenBreite - 1) + (y % 2) * mZeilenBreite + x / 2;
}

CMapIterator CMap::getIterator() { return CMapIterator(this); }

CMapIterator CMap::getConstIterator(const CKoordinate & position) const
{
  // The iterator can change the fields it walks; a caller of the const form only reads.
  return CMapIterator(const_cast<CMap *>(this), position);
}

bool CMap::istGueltigeFeldKoordinate(const CKoordinate & position) { return position.istGueltig(); }

// Fields and corners split the grid between them, so whatever is not a field position is a corner.
bool CMap::istGueltigeHoehenKoordinate(const CKoordinate & position) { return !position.istGueltig(); }

bool CMap::istFeldKoordinateTeilDerMap(const CKoordinate & position) const
{
  const int x = position.getSpalte(), y = position.getZeile();
  return position.istGueltig() && x >= 0 && y >= 0 && x <= mAnzahlSpalten - 1 && y <= mAnzahlZeilen - 1;
}

bool CMap::istRandfeld(const CKoordinate & position) const { return getFeld(position)->istRandfeld(); }

bool CMap::istRandHoehe(const CKoordinate & position) const
{
  const int x = position.getSpalte(), y = position.getZeile();
  return x < -1 || y < -1 || x > mEckenSpalten || y > mEckenZeilen;
}

// The previous border field is deleted, and pointers to it from earlier off-map lookups end with
// it.
void CMap::setRandfeld(CFeld * randfeld) { mpRandfeld.reset(randfeld); }

int CMap::getEckenNummer(const CKoordinate & ecke) const
{
  const int eckenProZeile = (mEckenSpalten + 1) / 2 + 1;
  // Shifts both axes by one because corners begin at -1. With 5 columns, corner (1, 0) gives 1 + 1
  // * 4 = 5. The position must be a corner: the field position (0, 0) would give 4, the slot of
  // corner (-1, 0).
  return (ecke.getSpalte() + 1) / 2 + (ecke.getZeile() + 1) * eckenProZeile;
}

CFeldEcke & CMap::getFeldEcke(const CKoordinate & ecke)
{
  // May return the shared border corner, so code that writes through it has to rule that out
  // first, as both setters do.
  return const_cast<CFeldEcke &>(getFeldEckeConst(ecke));
}

const CFeldEcke & CMap::getFeldEckeConst(const CKoordinate & ecke) const
{
  if (istRandHoehe(ecke))
    return mRandEcke;
  const auto index = static_cast<std::size_t>(getEckenNummer(ecke));
  // Covers a map without a corner table, where a position can still pass the border test.
  return index < mpFeldEcken.size() ? mpFeldEcken[index] : mRandEcke;
}

std::uint8_t CMap::getHoehe(const CKoordinate & ecke) const
{
  return istRandHoehe(ecke) ? 0 : getFeldEckeConst(ecke).mHoehe;
}

void CMap::setHoehe(const CKoordinate & ecke, std::uint8_t hoehe)
{
  // The address comparison keeps a write from landing in the border corner, which stands for every
  // position outside.
  if (istRandHoehe(ecke) || &getFeldEckeConst(ecke) == &mRandEcke)
    return;
  CFeldEcke & feldEcke = getFeldEcke(ecke);
  // Leaves before the tree step, so setting 0 on a corner that is already 0 removes no trees.
  if (feldEcke.mHoehe == hoehe)
    return;
  feldEcke.mHoehe = hoehe;
  if (hoehe != 0)
    return;
  // Trees do not stand in the sea.
  for (const CKoordinate & versatz : {CKoordinate(1, 0), CKoordinate(-1, 0), CKoordinate(0, 1), CKoordinate(0, -1)})
    getFeld(ecke + versatz)->setBaumArt(0);
}

std::uint8_t CMap::getWasserSpiegel(const CKoordinate & ecke) const { return getFeldEckeConst(ecke).mWasserSpiegel; }

void CMap::setWasserSpiegel(const CKoordinate & ecke, std::uint8_t wasserSpiegel)
{
  if (istRandHoehe(ecke) || &getFeldEckeConst(ecke) == &mRandEcke)
    return;
  getFeldEcke(ecke).mWasserSpiegel = wasserSpiegel;
}

CIntvector2D CMap::Koordinate2PixelFlach(const CKoordinate & position) const
{
  return position.getAlsAbsolutePixelKoordinateFlach();
}

// Corner heights are not added here; they count only in the opposite direction, in
// Pixel2FeldKoordinaten.
CIntvector2D CMap::Koordinate2Pixel(const CKoordinate & position) const { return Koordinate2PixelFlach(position); }

CFloatVektor2D CMap::Koordinate2PixelFlachFloat(const CKoordinate & position) const
{
  return CFloatVektor2D(Koordinate2PixelFlach(position));
}

CFloatVektor2D CMap::Koordinate2PixelFloat(const CKoordinate & position) const
{
  return CFloatVektor2D(Koordinate2Pixel(position));
}

CKoordinate CMap::Pixel2FeldKoordinatenFlach(const CIntvector2D & pixel) const
{
  CKoordinate feld;
  feld.setAlsAbsolutePixelKoordinateFlach(pixel);
  return feld;
}

CKoordinate CMap::Pixel2FeldKoordinaten(const CIntvector2D & pixel) const
{
  // The flat lookup supplies the first candidate, and the walk then moves south as long as raised
  // land hides it.
  return KoordinateBestaetigenOderSuedlichereKoordinateSuchen(CFloatVektor2D(pixel), Pixel2FeldKoordinatenFlach(pixel));
}

CKoordinate CMap::KoordinateBestaetigenOderSuedlichereKoordinateSuchen(const CFloatVektor2D & pixel,
                                                                      CKoordinate kandidat) const
{
  // Each corner is raised by 25 pixels per height step, so raised land further south can cover a
  // pixel of a flat field in the north. Heights off the map are 0, which ends the walk.
  const float hoehenSchritt = 25.0f;
  const float halbeBreite = 75.0f;
  const float halbeHoehe = 44.0f;
  for (;;)
  {
    const CFloatVektor2D d = pixel - Koordinate2PixelFlachFloat(kandidat);
    // Horizontal distance from the field's middle in half widths: -1 is the left corner, 0 the
    // lower one and 1 the right one.
    const float t = d.getX() / halbeBreite;
    const float unten = getHoehe(kandidat + CKoordinate(0, 1));
    float kante = 0.0f;
    CKoordinate naechster;
    if (t > 0.0f)
    {
      const float rechts = getHoehe(kandidat + CKoordinate(1, 0));
      // Height on screen of the lower right edge at t, interpolated between the raised lower
      // corner (t = 0) and the raised right corner (t = 1). With t = 0.5, unten = 2 and rechts = 0
      // it is -25 - 0 + 22 = -3, so the edge lies 3 pixels above the field's middle.
      kante = (t - 1.0f) * hoehenSchritt * unten - t * hoehenSchritt * rechts + (1.0f - t) * halbeHoehe;
      naechster = kandidat + CKoordinate(1, 1);
    }
    else
    {
      const float links = getHoehe(kandidat + CKoordinate(-1, 0));
      // The mirrored lower left edge. At t = 0 both formulas give 44 - 25 * unten, so the halves
      // meet without a gap.
      kante = -(1.0f + t) * hoehenSchritt * unten + t * hoehenSchritt * links + (1.0f + t) * halbeHoehe;
      naechster = kandidat + CKoordinate(-1, 1);
    }
    // Pixel y grows downwards: a pixel on or above the edge belongs to this field, one below it to
    // the neighbour across that edge.
    if (kante >= d.getY())
      return kandidat;
    kandidat = naechster;
  }
}

void CMap::anmeldenAnEreignisAenderungFelder(CEreignisVerbindung1<const TVeraenderungsListe &> * verbindung)
{
  mEreignisAenderungFelder.anmelden(verbindung);
}

void CMap::abmeldenVonEreignisAenderungFelder(CEreignisVerbindung1<const TVeraenderungsListe &> * verbindung)
{
  mEreignisAenderungFelder.abmelden(verbindung);
}

void CMap::ausloesenEreignisAenderungFelder(const TVeraenderungsListe & veraenderungen)
{
  mEreignisAenderungFelder.feuern(veraenderungen);
}

void CMap::anmeldenAnEreignisAenderungHoehen(CEreignisVerbindung1<const std::set<CKoordinate> &> * verbindung)
{
  mEreignisAenderungHoehen.anmelden(verbindung);
}

void CMap::abmeldenVonEreignisAenderungHoehen(CEreignisVerbindung1<const std::set<CKoordinate> &> * verbindung)
{
  mEreignisAenderungHoehen.abmelden(verbindung);
}

void CMap::ausloesenEreignisAenderungHoehen(const std::set<CKoordinate> & ecken)
{
  mEreignisAenderungHoehen.feuern(ecken);
}

void CMap::anmeldenAnEreignisAenderungTotal(CEreignisVerbindung0 * verbindung)
{
  mEreignisAenderungTotal.anmelden(verbindung);
}

void CMap::abmeldenVonEreignisAenderungTotal(CEreignisVerbindung0 * verbindung)
{
  mEreignisAenderungTotal.abmelden(verbindung);
}

void CMap::ausloesenEreignisAenderungTotal() { mEreignisAenderungTotal.feuern(); }

void CMap::schreibe(std::ostream & aus, bool szenarioForm) const
{
  aus << "Map:" << '\n' << '[' << '\n' << getGroesse() << "Groundmap: " << '{';
  for (unsigned int i = 0; i < mAnzahlFelder; ++i)
  {
    // The number is not decoration: leseTabellen compares it with its own count.
    aus << i << ": ";
    if (szenarioForm)
      mpFelder[i]->speicherSzenarioMap(aus);
    else
      aus << *mpFelder[i];
    aus << '\n';
  }
  aus << '}' << '\n' << "HoehenMap: " << '{';
  for (std::size_t j = 0; j < mpFeldEcken.size(); ++j)
    aus << j << ": " << mpFeldEcken[j];
  aus << '}' << '\n' << ']';
}

// Map texts come from saves and from scenario map files alike: each broken rule goes to the shared
// reading rule, which names the save's block or the map file with the line.
bool CMap::leseGroesseUndErstelleMaps(std::istream & ein)
{
  CIntvector2D groesse(0, 0);
  if (!leseSchluesselwort(ein, "Map:", "die Map") || !leseMarke(ein, '[', "die Map"))
    return false;
  if (!(ein >> groesse))
  {
    // A stream that failed technically is no breach of the text's rules, so only unreadable or
    // missing text is reported.
    if (!ein.bad())
      verletzeLeseRegel(ein, "Map: die Groesse ist nicht lesbar");
    return false;
  }
  if (!istGueltigeGroesse(groesse))
  {
    verletzeLeseRegel(ein, "Map: die Groesse (" + std::to_string(groesse.getX()) + "," + std::to_string(groesse.getY()) +
                             ") liegt nicht zwischen 0 und " + std::to_string(mcMaximaleMapGroesse) +
                             "; die Map bleibt, wie sie war");
    return false;
  }
  // The old content is dropped only now that the size has passed; every refusal above leaves the
  // map untouched.
  loescheMaps();
  erstelleMaps(groesse);
  return true;
}

void CMap::leseTabellen(std::istream & ein, bool szenarioForm)
{
  // Each table's marks and each entry's number are compared: a field lost or a brace missing would
  // shift every field after it.
  auto nummer = [&ein](long long soll, const char * was) {
    const std::string wer = "Map: " + std::string(was) + " " + std::to_string(soll);
    ein >> std::ws;
    // Tells a missing entry from a wrong number: a '}' where field 3 is due reports "Map: Feld 3
    // fehlt". A minus sign passes, so that the range check below can refuse the number.
    if (ein.good() && !std::isdigit(ein.peek()) && ein.peek() != '-')
    {
      verletzeLeseRegel(ein, wer + " fehlt");
      return false;
    }
    long long gelesen = -1;
    // Lower and upper limit are the same, so only the expected number is accepted.
    if (!leseZahlImBereich(ein, gelesen, soll, soll, wer + ": die Nummer"))
      return false;
    return leseMarke(ein, ':', "Map: " + std::string(was) + " " + std::to_string(soll));
  };
  if (!leseSchluesselwort(ein, "Groundmap:", "Map: die Feldtabelle") || !leseMarke(ein, '{', "Map: die Feldtabelle"))
    return;
  for (unsigned int i = 0; i < mAnzahlFelder; ++i)
  {
    if (!nummer(i, "Feld"))
      return;
    if (szenarioForm)
      mpFelder[i]->ladeSzenarioMap(ein);
    else
    {
      // Taken before reading, because afterwards the stream already stands behind the field.
      const std::int64_t anfang = CSpielstandVerweise::stelle(ein);
      ein >> *mpFelder[i];
      // Only a field that names a building can disagree with it; the world check refuses it here.
      if (ein && !mpFelder[i]->hatKeinGebaeude())
        CSpielstandVerweise::merkeFeld(i, anfang);
    }
    if (!ein)
      return;
  }
  // A surplus field shows up here, where the closing brace is due; on a 5 x 5 map that is after 13
  // fields.
  if (!leseMarke(ein, '}', "Map: die Feldtabelle nach " + std::to_string(mAnzahlFelder) + " Feldern") ||
      !leseSchluesselwort(ein, "HoehenMap:", "Map: die Hoehentabelle") || !leseMarke(ein, '{', "Map: die Hoehentabelle"))
    return;
  for (std::size_t j = 0; j < mpFeldEcken.size(); ++j)
  {
    if (!nummer(static_cast<long long>(j), "Ecke") || !(ein >> mpFeldEcken[j]))
      return;
  }
  if (leseMarke(ein, '}', "Map: die Hoehentabelle nach " + std::to_string(mpFeldEcken.size()) + " Ecken"))
    leseMarke(ein, ']', "die Map");
}

void CMap::speicherSzenarioMap(std::ostream & aus) const { schreibe(aus, true); }

void CMap::ladeSzenarioMap(std::istream & ein)
{
  if (leseGroesseUndErstelleMaps(ein))
    leseTabellen(ein, true);
}

std::ostream & operator<<(std::ostream & aus, const CMap & map)
{
  map.schreibe(aus, false);
  return aus;
}

std::istream & operator>>(std::istream & ein, CMap & map)
{
  if (map.leseGroesseUndErstelleMaps(ein))
    map.leseTabellen(ein, false);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, CMap * const & map)
{
  if (map == nullptr)
    return aus << "0 ";
  return aus << *map;
}

std::istream & operator>>(std::istream & ein, CMap *& map)
{
  char zeichen = 0;
  // Skips white space first. If nothing is left to read, the caller's pointer keeps its value.
  if (!(ein >> zeichen))
    return ein;
  if (zeichen == '0')
  {
    map = nullptr;
    return ein;
  }
  // The character already belongs to "Map:", which the map's own reader expects whole.
  ein.putback(zeichen);
  // The 5 x 5 size is only a start, replaced once a size has been read, but its 13 fields already
  // draw random numbers. A map the pointer held before is not deleted, and after a failed read the
  // pointer still holds the new map, which the caller must free.
  map = new CMap(CIntvector2D(5, 5));
  return ein >> *map;
}
