/*
 * Changes, compares, saves and loads the state of a single field. Setters for ground, building and
 * road first ask the virtual istRandfeld and leave a border field untouched. The full and the
 * scenario text form share the two helpers for their common start and end; the scenario form
 * leaves out the building and its part. Both readers fill a copy and assign it only after the
 * closing bracket was read, so bad input changes nothing.
 */
#include "simulation/map/CFeld.h"

#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/buildings/IGebaeude.h"
#include "foundation/LeseRegel.h"

#include <istream>
#include <ostream>

CFeld::CFeld(IGebaeude & gebaeude, int untergrundVariation) : CFeld(gebaeude, untergrundVariation, mcUA_Erde) {}

CFeld::CFeld(IGebaeude & gebaeude, int untergrundVariation, std::uint8_t untergrund)
  : mUntergrundVariation(static_cast<std::uint8_t>(untergrundVariation)), mUntergrund(untergrund),
    mpGebaeude(&gebaeude)
{
}

// The building pointer must never be null, because comparing, writing and hatKeinGebaeude follow
// it unchecked. The null building stands in for "none".
CFeld::CFeld() : mpGebaeude(&CNullGebaeude::getExemplar()) {}

bool CFeld::hatKeinGebaeude() const { return mpGebaeude->istNullGebaeude(); }

void CFeld::incBaumVariation()
{
  // Adding the number of kinds keeps the remainder, the kind, and raises the quotient, the
  // variation, by one. With 5 kinds, byte 7 (kind 2, variation 1) would become 12 (kind 2,
  // variation 2). The limit is tested before adding so that the byte cannot overflow and change
  // the kind; past it, only the kind remains.
  if (mBaum < 254 - mcBA_Anzahl)
    mBaum = static_cast<std::uint8_t>(mBaum + mcBA_Anzahl);
  else
    mBaum = getBaumArt();
}

void CFeld::setUntergrund(std::uint8_t untergrund)
{
  if (!istRandfeld())
    mUntergrund = untergrund;
}

void CFeld::incUntergrundVariation()
{
  mUntergrundVariation = mUntergrundVariation < 254 ? static_cast<std::uint8_t>(mUntergrundVariation + 1) : 0;
}

void CFeld::setGebaeude(IGebaeude & gebaeude, std::uint8_t gebaeudeteil)
{
  if (istRandfeld())
    return;
  mpGebaeude = &gebaeude;
  // Removing a building ignores the given part and leaves the tree byte alone; only a real
  // building clears it.
  if (gebaeude.istNullGebaeude())
  {
    mGebaeudeteil = 0;
    return;
  }
  mGebaeudeteil = gebaeudeteil;
  mBaum = 0;
}

void CFeld::addStrasse(unsigned int art, unsigned int stueck)
{
  if (istRandfeld())
    return;
  mStrasse.addStrasse(art, stueck);
  mBaum = 0;
}

void CFeld::abreissenStrasse()
{
  if (!istRandfeld())
    mStrasse.abreissen();
}

void CFeld::abreissenStrasseErhalteStrassenArt(unsigned int art)
{
  if (!istRandfeld())
    mStrasse.abreissenErhalteArt(art);
}

bool CFeld::loescheStrassenStueckSaemtlicherStrassenArten(unsigned int stueck)
{
  // A border field answers false without its road being touched, since the test short-circuits.
  return !istRandfeld() && mStrasse.loescheStrassenStueckSaemtlicherStrassenArten(stueck);
}

bool CFeld::loescheStrassenStueckSaemtlicherStrassenArtenErhalteArt(unsigned int stueck, unsigned int art)
{
  return !istRandfeld() && mStrasse.loescheStrassenStueckSaemtlicherStrassenArtenErhalteArt(stueck, art);
}

bool CFeld::operator==(const CFeld & anderes) const
{
  // Two fields without building count as equal here even if their pointers differ; otherwise the
  // very same object is required.
  const bool beideOhne = mpGebaeude->istNullGebaeude() && anderes.mpGebaeude->istNullGebaeude();
  if (!beideOhne && mpGebaeude != anderes.mpGebaeude)
    return false;
  return mGebaeudeteil == anderes.mGebaeudeteil && mUntergrund == anderes.mUntergrund &&
         mUntergrundVariation == anderes.mUntergrundVariation && mStrasse == anderes.mStrasse;
}

namespace
{
// Ground kind and variation, the first two numbers of both text forms. Other code indexes tables
// with the ground kind.
// Every mark is checked: a lost comma would otherwise let the next number's digits take its place.
bool leseUntergrund(std::istream & ein, std::uint8_t & untergrund, std::uint8_t & variation, unsigned int anzahlArten)
{
  // The chain stops at the first part that fails, so later values stay unread. The last valid kind
  // is one below the count, as kinds start at 0.
  return leseSchluesselwort(ein, "Feld(", "das Feld") &&
         leseZahlImBereich(ein, untergrund, 0, static_cast<int>(anzahlArten) - 1, "Untergrund") &&
         leseMarke(ein, ',', "das Feld") && leseZahlImBereich(ein, variation, 0, 254, "Untergrundvariation") &&
         leseMarke(ein, ',', "das Feld");
}

bool leseStrasseUndBaum(std::istream & ein, CStrasse & strasse, std::uint8_t & baum)
{
  if (!(ein >> strasse))
  {
    // Only an unreadable road is reported as a broken format; a stream that is already bad keeps
    // its own error state.
    if (!ein.bad())
      verletzeLeseRegel(ein, "das Feld: die Strasse ist nicht lesbar");
    return false;
  }
  return leseMarke(ein, ',', "das Feld") && leseZahlImBereich(ein, baum, 0, 255, "Baum") && leseMarke(ein, ')', "das Feld");
}
} // namespace

void CFeld::speicherSzenarioMap(std::ostream & aus) const
{
  aus << "Feld( " << static_cast<int>(mUntergrund) << ", " << static_cast<int>(mUntergrundVariation) << ", "
      << mStrasse << " , " << static_cast<int>(mBaum) << ")";
}

void CFeld::ladeSzenarioMap(std::istream & ein)
{
  // Starting from a copy of this field keeps the building and its part, which this form does not
  // contain.
  CFeld gelesen(*this);
  if (leseUntergrund(ein, gelesen.mUntergrund, gelesen.mUntergrundVariation, mcUA_Anzahl) &&
      leseStrasseUndBaum(ein, gelesen.mStrasse, gelesen.mBaum))
    *this = gelesen;
}

std::ostream & operator<<(std::ostream & aus, const CFeld & feld)
{
  return aus << "Feld( " << static_cast<int>(feld.mUntergrund) << ", " << static_cast<int>(feld.mUntergrundVariation)
             << ", " << feld.mpGebaeude->getGebaeudeID() << " , " << static_cast<int>(feld.mGebaeudeteil) << " , "
             << feld.mStrasse << " , " << static_cast<int>(feld.mBaum) << ")";
}

std::istream & operator>>(std::istream & ein, CFeld & feld)
{
  CFeld gelesen(feld);
  const IGebaeude * gebaeude = nullptr;
  // The order must match operator<<. The building is read through a const pointer and may come
  // back null from a successful read.
  if (!leseUntergrund(ein, gelesen.mUntergrund, gelesen.mUntergrundVariation, CFeld::mcUA_Anzahl) || !(ein >> gebaeude) ||
      !leseMarke(ein, ',', "das Feld") || !leseZahlImBereich(ein, gelesen.mGebaeudeteil, 0, 255, "Gebaeudeteil") ||
      !leseMarke(ein, ',', "das Feld") || !leseStrasseUndBaum(ein, gelesen.mStrasse, gelesen.mBaum))
    return ein;
  // Buildings belong to the factory and change; the reference form is const only because reading
  // a reference must not change the building.
  gelesen.mpGebaeude = gebaeude != nullptr ? const_cast<IGebaeude *>(gebaeude) : &CNullGebaeude::getExemplar();
  feld = gelesen;
  return ein;
}
