#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/KStrassen.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>

// The road record of one map field: which road kinds cross it, through which edges each kind
// leaves the centre, and the water level on its path. Small and copied by value.
//
// The piece word holds one 4-bit mask per kind: kind 1 in bits 0-3, kind 2 in bits 4-7, kind 4 in
// bits 8-11, kind 8 in bits 12-15. A nibble counts only while its kind bit is set.
class NORVELT_API CStrasse : public KStrassen
{
public:
  CStrasse() = default;
  CStrasse(const CStrasse &) = default;
  CStrasse & operator=(const CStrasse &) = default;
  ~CStrasse() override = default;

  bool hatStrasse() const { return mStrassenArt != 0; }
  std::uint8_t getStrassenArt() const { return mStrassenArt; }
  bool istVonStrassenArt(unsigned int arten) const { return (mStrassenArt & arten) != 0; }
  bool istVonAndererStrassenArt(unsigned int arten) const { return (mStrassenArt & ~arten) != 0; }

  // The kind's mask (kind 1, 2, 4 or 8); 0 while the kind is not on the field.
  unsigned int getStrassenStueck(unsigned int art) const;
  unsigned int getStrassenStueckAllerArten() const;
  unsigned int getAlleStueckeVonAnderenArten(unsigned int arten) const;

  // One kind (1, 2, 4 or 8) and the edges to add to its mask.
  void addStrasse(unsigned int art, unsigned int stueck);
  void abreissen();
  // Keeps one kind (or none for 0) with its pieces; the water level stays.
  void abreissenErhalteArt(unsigned int art);
  // Clear the edges in every nibble (or only in those of kinds not kept); true when pieces went.
  bool loescheStrassenStueckSaemtlicherStrassenArten(unsigned int stueck);
  bool loescheStrassenStueckSaemtlicherStrassenArtenErhalteArt(unsigned int stueck, unsigned int erhalteneArten);

  // Kinds and pieces decide; the water level is not part of the road.
  bool operator==(const CStrasse & andere) const
  {
    return mStrassenArt == andere.mStrassenArt && mStrassenStueck == andere.mStrassenStueck;
  }
  bool operator!=(const CStrasse & andere) const { return !(*this == andere); }

  std::uint8_t getWasserStand() const { return mWasserStand; }
  // Accepts what the text form can carry (0 up to the highest water level); anything else is
  // refused with a log line and the level stays as it was.
  void setWasserStand(std::uint8_t stand);

  // The rail types the path planners lay for the part of the record that belongs to the kinds.
  const std::list<std::string> & getSchienenTypNamenListe(unsigned int arten) const;

  // The raw word, for the text form and the rail table.
  std::uint32_t getStrassenStueckWort() const { return mStrassenStueck; }

  // Multiplier that moves a mask into the nibble of a kind (1, 2, 4 or 8); 0 for anything else.
  static std::uint32_t getNibbleFaktor(unsigned int art);
  // The nibbles of all kinds in the set.
  static std::uint32_t getNibbleMaske(unsigned int arten);

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CStrasse & strasse);

private:
  std::uint32_t mStrassenStueck = 0;
  std::uint8_t mStrassenArt = 0;
  std::uint8_t mWasserStand = 0;
};

// "<", the kind set as one raw byte, ",", the piece word in decimal, ",", the water level as one
// raw byte, ">". The bytes are not digits, so the carrying stream must pass every byte through.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStrasse & strasse);
// Also reads the older form without the water level ("<" kind "," pieces ">"), giving water 0.
// Kinds from 8 up and water levels above the maximum are refused: the stream fails and the record
// stays as it was.
NORVELT_API std::istream & operator>>(std::istream & ein, CStrasse & strasse);
