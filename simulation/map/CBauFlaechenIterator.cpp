/*
 * Computes the fields of a slanted rectangle from an anchor and two extents and steps through them
 * with a counter. setzeGeometrie sets anchor, extents and end together and resets position and
 * counter; walking and the corner jumps then move position and counter in step. Corners and edges
 * are derived from the anchor on each call. Reading from a stream first empties the area and fills
 * it only after the values have passed the range checks.
 */
#include "simulation/map/CBauFlaechenIterator.h"

#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CMap.h"

#include <istream>
#include <limits>
#include <ostream>

namespace
{
// The map a text is read onto: the simulation map, which the running simulation also hands out.
CMap * getLeseMap()
{
  // Null comes back when neither exists; the reading limits then fall back on the largest map
  // size.
  if (CMap::existiertSimulationsMap())
    return CMap::getSimulationsMap();
  return ASimulationsKlientIntern::existiertSimulation() ? ASimulationsKlientIntern::getSimulation().getMap() : nullptr;
}

bool liegtImBereich(std::int64_t wert, std::int64_t von, std::int64_t bis) { return wert >= von && wert <= bis; }
} // namespace

CBauFlaechenIterator::CBauFlaechenIterator() : CMapIterator(CMap::getSimulationsMap())
{
  setzeGeometrie(CKoordinate(0, 0), 0, 0);
}

CBauFlaechenIterator::CBauFlaechenIterator(CMap * map, const CKoordinate & anfang, int ausdehnungNO, int ausdehnungSO)
  : CMapIterator(map, anfang)
{
  setzeGeometrie(anfang, ausdehnungNO, ausdehnungSO);
}

CBauFlaechenIterator::CBauFlaechenIterator(CMap * map, const IGebaeude & gebaeude)
  : CBauFlaechenIterator(map, gebaeude.getKoordinate(), gebaeude.getAusdehnungNO(), gebaeude.getAusdehnungSO())
{
}

CBauFlaechenIterator::CBauFlaechenIterator(CMap * map, const CKoordinate & koordinate, const CGebaeudeTyp & typ)
  : CBauFlaechenIterator(map, koordinate, typ.getAusdehnungNO(), typ.getAusdehnungSO())
{
}

CBauFlaechenIterator::CBauFlaechenIterator(std::istream & ein) : CBauFlaechenIterator() { ein >> *this; }

void CBauFlaechenIterator::setzeGeometrie(const CKoordinate & anfang, int ausdehnungNO, int ausdehnungSO)
{
  mAnfang = anfang;
  mAusdehnungNO = ausdehnungNO;
  mAusdehnungSO = ausdehnungSO;
  // The end is the first field of the row after the last. Anchor (10,10) with extents 3 (NO) and 2
  // (SO) ends at (12,12); with an SO extent of 0 the end is the anchor itself and the walk is over
  // at once.
  mEnde = anfang + getSchrittSO() * ausdehnungSO;
  mZaehler = 0;
  mPosition = anfang;
}

void CBauFlaechenIterator::Anfang()
{
  mPosition = mAnfang;
  mZaehler = 0;
}

// Row starts are computed afresh from the counter, other fields by one step. With extents 3 and 2
// at (10,10) the walk goes (10,10), (11,9), (12,8); counter 3 then gives the next row at (11,11),
// and counter 6 gives (12,12), the end.
void CBauFlaechenIterator::Weiter()
{
  // Also keeps the remainder below from dividing by an NO extent of 0.
  if (istFertig())
    return;
  ++mZaehler;
  if (mZaehler % mAusdehnungNO == 0)
    mPosition = mAnfang + getSchrittSO() * (mZaehler / mAusdehnungNO);
  else
    mPosition += getSchrittNO();
}

// An area without fields along the north-east axis would otherwise start at its anchor, which is
// no field of it, and never reach its end.
bool CBauFlaechenIterator::istFertig() const { return mPosition == mEnde || mAusdehnungNO <= 0; }

CKoordinate CBauFlaechenIterator::getKoordinateEckeN() const { return mAnfang + getSchrittNO() * (mAusdehnungNO - 1); }

CKoordinate CBauFlaechenIterator::getKoordinateEckeS() const { return mAnfang + getSchrittSO() * (mAusdehnungSO - 1); }

CKoordinate CBauFlaechenIterator::getKoordinateEckeO() const
{
  return mAnfang + getSchrittSO() * (mAusdehnungSO - 1) + getSchrittNO() * (mAusdehnungNO - 1);
}

// The corner jumps set the counter as well, since Weiter finds row starts from it. For extents 3
// and 2 it is 5 here, 3 at the south corner and 2 at the north corner.
void CBauFlaechenIterator::setAufEckeRechts()
{
  mPosition = getKoordinateEckeO();
  mZaehler = mAusdehnungNO * mAusdehnungSO - 1;
}

void CBauFlaechenIterator::setAufEckeUnten()
{
  mPosition = getKoordinateEckeS();
  mZaehler = mAusdehnungNO * mAusdehnungSO - mAusdehnungNO;
}

void CBauFlaechenIterator::setAufEckeOben()
{
  mPosition = getKoordinateEckeN();
  mZaehler = mAusdehnungNO - 1;
}

namespace
{
// A north-east step leaves column plus row unchanged, a south-east step column minus row, so each
// edge is a line of constant sum or difference. With extents 3 and 2 at (10,10) the south-west
// edge has difference 0 and the north-east edge 4.
int summe(const CKoordinate & k) { return k.getSpalte() + k.getZeile(); }
int differenz(const CKoordinate & k) { return k.getSpalte() - k.getZeile(); }
} // namespace

bool CBauFlaechenIterator::istAufKanteSW() const { return differenz(mPosition) == differenz(mAnfang); }

bool CBauFlaechenIterator::istAufKanteNW() const { return summe(mPosition) == summe(mAnfang); }

bool CBauFlaechenIterator::istAufKanteNO() const { return differenz(mPosition) == differenz(getKoordinateEckeN()); }

bool CBauFlaechenIterator::istAufKanteSO() const { return summe(mPosition) == summe(getKoordinateEckeS()); }

bool CBauFlaechenIterator::istAufIrgendeinerKante() const
{
  return istAufKanteNO() || istAufKanteNW() || istAufKanteSO() || istAufKanteSW();
}

int CBauFlaechenIterator::getGroessteAusdehnung(const CMap * map)
{
  if (map == nullptr)
    return 2 * CMap::mcMaximaleMapGroesse;
  return map->getAnzahlSpalten() + map->getAnzahlZeilen();
}

std::ostream & operator<<(std::ostream & aus, const CBauFlaechenIterator & iterator)
{
  const CKoordinate ende =
    iterator.getAnfangsKoordinate() + CBauFlaechenIterator::getSchrittSO() * iterator.getAusdehnungSO();
  aus << static_cast<const CMapIterator &>(iterator);
  return aus << iterator.getZaehler() << ' ' << iterator.getAnfangsKoordinate() << ' ' << iterator.getAusdehnungNO()
             << ' ' << iterator.getAusdehnungSO() << ' ' << ende << ' ';
}

std::istream & operator>>(std::istream & ein, CBauFlaechenIterator & iterator)
{
  std::int32_t zaehler = 0, ausdehnungNO = 0, ausdehnungSO = 0;
  CKoordinate anfang, ende;
  CMap * map = getLeseMap();
  // A command text comes from a peer: whatever it says must not let a walk run away.
  const std::int32_t grenze = CBauFlaechenIterator::getGroessteAusdehnung(map);
  if (ein >> static_cast<CMapIterator &>(iterator) &&
      leseZahlImBereich(ein, zaehler, 0, std::numeric_limits<std::int32_t>::max(), "Bauflaeche: der Zaehler") &&
      ein >> anfang && leseZahlImBereich(ein, ausdehnungNO, 0, grenze, "Bauflaeche: die Ausdehnung nach NO") &&
      leseZahlImBereich(ein, ausdehnungSO, 0, grenze, "Bauflaeche: die Ausdehnung nach SO"))
    ein >> ende;
  iterator.mpMap = map;
  // Saved because setzeGeometrie overwrites the position. From here on a refused text leaves an
  // area without fields.
  const CKoordinate position = iterator.mPosition;
  iterator.setzeGeometrie(CKoordinate(0, 0), 0, 0);
  if (!ein)
    return ein;

  const std::int64_t spalten = map != nullptr ? map->getAnzahlSpalten() : CMap::mcMaximaleMapGroesse;
  const std::int64_t zeilen = map != nullptr ? map->getAnzahlZeilen() : CMap::mcMaximaleMapGroesse;
  // Fields off the map are allowed within a margin: 100 columns and 80 rows give a limit of 180,
  // so columns from -360 to 460 pass.
  auto nahDerKarte = [&](const CKoordinate & k) {
    return liegtImBereich(k.getSpalte(), -2 * grenze, spalten + 2 * grenze) &&
           liegtImBereich(k.getZeile(), -2 * grenze, zeilen + 2 * grenze);
  };
  // The counter may equal the number of fields, which is the finished state. The product is taken
  // in 64 bits so that large extents cannot overflow it.
  const bool gueltig = liegtImBereich(ausdehnungNO, 0, grenze) && liegtImBereich(ausdehnungSO, 0, grenze) &&
                       nahDerKarte(anfang) && nahDerKarte(position) &&
                       liegtImBereich(zaehler, 0, static_cast<std::int64_t>(ausdehnungNO) * ausdehnungSO);
  if (!gueltig)
  {
    CLog::fehler("Bauflaeche mit Anfang " + anfang.alsString() + ", Ausdehnung " + std::to_string(ausdehnungNO) +
                 " x " + std::to_string(ausdehnungSO) + " und Zaehler " + std::to_string(zaehler) +
                 " passt nicht zur Karte; sie wird nicht gelesen");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  // setzeGeometrie resets counter and position, so the values read must be set after it.
  iterator.setzeGeometrie(anfang, ausdehnungNO, ausdehnungSO);
  iterator.mZaehler = zaehler;
  iterator.mPosition = position;
  return ein;
}
