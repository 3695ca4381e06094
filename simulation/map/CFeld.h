#pragma once

#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/KStrassen.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>

class IGebaeude;

// The state of one map field: ground kind and its picture variation, trees, the building standing
// on it and which part of it, and the road record. Plain data: a field knows neither its map nor
// its position and tells nobody about changes.
//
// The tree byte packs the tree kind (value modulo mcBA_Anzahl) and its picture variation (value
// divided by mcBA_Anzahl).
class NORVELT_API CFeld : public KStrassen, public KUntergrund
{
public:
  // No trees, no building part, no road, ground mcUA_Erde; the variation is the int's low byte.
  CFeld(IGebaeude & gebaeude, int untergrundVariation);
  // Earth on the null building; meant to be filled by a following read or assignment.
  CFeld();
  CFeld(const CFeld &) = default;
  CFeld & operator=(const CFeld &) = default;
  ~CFeld() override = default;

  virtual void speicherSzenarioMap(std::ostream & aus) const;
  virtual void ladeSzenarioMap(std::istream & ein);
  virtual bool istRandfeld() const { return false; }

  std::uint8_t getUntergrund() const { return mUntergrund; }
  std::uint8_t getUntergrundVariation() const { return mUntergrundVariation; }
  std::uint8_t getGebaeudeteil() const { return mGebaeudeteil; }
  IGebaeude & getGebaeude() const { return *mpGebaeude; }
  bool hatKeinGebaeude() const;

  std::uint8_t getBaumArt() const { return static_cast<std::uint8_t>(mBaum % mcBA_Anzahl); }
  std::uint8_t getBaumVariation() const { return static_cast<std::uint8_t>(mBaum / mcBA_Anzahl); }
  std::uint8_t getBaumByte() const { return mBaum; }
  // Stores the whole tree byte: the kind with variation 0.
  void setBaumArt(std::uint8_t art) { mBaum = art; }
  // The next picture variation of the trees, back to variation 0 after the last.
  void incBaumVariation();

  void setUntergrund(std::uint8_t untergrund);
  // 255 variations, 0 to 254.
  void incUntergrundVariation();

  // A real building clears the trees; the null building sets the part to 0.
  void setGebaeude(IGebaeude & gebaeude, std::uint8_t gebaeudeteil);

  CStrasse & getStrasse() { return mStrasse; }
  const CStrasse & getStrasseConst() const { return mStrasse; }
  void setStrasse(const CStrasse & strasse) { mStrasse = strasse; }
  bool hatStrasse() const { return mStrasse.hatStrasse(); }
  bool istVonStrassenArt(unsigned int arten) const { return mStrasse.istVonStrassenArt(arten); }
  unsigned int getStrassenStueck(unsigned int art) const { return mStrasse.getStrassenStueck(art); }
  const std::list<std::string> & getSchienenTypNamenListe(unsigned int arten) const
  {
    return mStrasse.getSchienenTypNamenListe(arten);
  }
  // A road clears the trees.
  void addStrasse(unsigned int art, unsigned int stueck);
  void abreissenStrasse();
  void abreissenStrasseErhalteStrassenArt(unsigned int art);
  bool loescheStrassenStueckSaemtlicherStrassenArten(unsigned int stueck);
  bool loescheStrassenStueckSaemtlicherStrassenArtenErhalteArt(unsigned int stueck, unsigned int art);

  // Building (both null, or the same object), part, ground kind, variation and road; trees do not count.
  bool operator==(const CFeld & anderes) const;
  bool operator!=(const CFeld & anderes) const { return !(*this == anderes); }

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CFeld & feld);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CFeld & feld);

protected:
  // A field of another ground kind, for fields that refuse setUntergrund.
  CFeld(IGebaeude & gebaeude, int untergrundVariation, std::uint8_t untergrund);

private:
  std::uint8_t mBaum = 0;
  std::uint8_t mGebaeudeteil = 0;
  CStrasse mStrasse;
  std::uint8_t mUntergrundVariation = 0;
  std::uint8_t mUntergrund = 0;
  IGebaeude * mpGebaeude;
};

// "Feld( " ground ", " variation ", " building id " , " part " , " road " , " tree byte ")" on one
// line. The road record holds raw bytes, so the stream must carry every byte unchanged.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CFeld & feld);
// Ground kinds outside the known kinds and numbers that do not fit their byte are refused: the
// stream fails and the field stays as it was.
NORVELT_API std::istream & operator>>(std::istream & ein, CFeld & feld);
