#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/CPrototyp.h"
#include "graphics/AQuilbeckManagerKlient.h"
#include "graphics/QuilbeckAPI.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

class IFabrik;
class IGrafik;
class IGrafikObjekt;

// The prototype of an animation: a named list of pictures played in order, the period between two
// steps in ticks of the animation clock, and the reference point. The pictures belong to the
// engine's picture pool; a type only borrows them.
class QUILBECK_API CAnimationsTyp : public CPrototyp, public AQuilbeckManagerKlient
{
public:
  // Pictures in order, with the engine that makes the pictures its reader reads.
  class QUILBECK_API CGrafikObjektVector : public std::vector<IGrafikObjekt *>
  {
  public:
    explicit CGrafikObjektVector(IGrafik * grafik = nullptr) : mpGrafik(grafik) {}
    IGrafik * getGrafikEngine() const { return mpGrafik; }
    void setGrafikEngine(IGrafik * grafik) { mpGrafik = grafik; }

  private:
    IGrafik * mpGrafik;
  };

  CAnimationsTyp();
  // A new identity; the same pictures, period, point and name.
  CAnimationsTyp(const CAnimationsTyp & anderer);
  // Copies everything, the identity included.
  CAnimationsTyp & operator=(const CAnimationsTyp & anderer);
  ~CAnimationsTyp() override;

  void fuegeAnimationsSchrittZu(IGrafikObjekt & objekt);
  int getAnzahlAnimationen() const { return static_cast<int>(mSchritte.size()); }
  // Step n counted from 0; null outside the steps.
  IGrafikObjekt * getGrafikObjekt(int n) const;
  const CGrafikObjektVector & getGrafikObjektVector() const { return mSchritte; }

  const std::string & getName() const { return mName; }
  void setName(const std::string & name) { mName = name; }
  std::uint32_t getFrequenz() const { return mFrequenz; }
  void setAnimationsFrequenz(std::uint32_t frequenz) { mFrequenz = frequenz; }
  CFloatVektor2D getReferenzPunkt() const { return mReferenzPunkt; }
  void setReferenzPunkt(const CFloatVektor2D & punkt) { mReferenzPunkt = punkt; }

  static void setFabrik(IFabrik * fabrik) { mpFabrik = fabrik; }
  static const std::string & getAnimationsTypID();

  // Same period and the same pictures in the same order; name, point and identity do not count.
  bool operator==(const CAnimationsTyp & anderer) const;

  // The indexed form: each step as its position in the shared vector, which is written before the
  // types. A step missing from the shared vector cannot be written: that is logged and leaves the
  // stream failed, so that no cache misses a step unnoticed. False then.
  bool speicher(std::ostream & aus, const CGrafikObjektVector & gemeinsam) const;
  // Where each picture first stands in a shared vector. Writing many types against one vector
  // goes through one index: searching the vector for every step would grow with the square of
  // the types.
  using TBildIndex = std::unordered_map<const IGrafikObjekt *, std::size_t>;
  static TBildIndex bildIndex(const CGrafikObjektVector & gemeinsam);
  bool speicher(std::ostream & aus, const TBildIndex & gemeinsam) const;
  // Reads the indexed form and appends its steps. A position outside the shared vector, or a text
  // that breaks off, is logged, leaves the stream failed and appends nothing. False then.
  bool lade(std::istream & ein, const CGrafikObjektVector & gemeinsam);

  friend QUILBECK_API std::ostream & operator<<(std::ostream & aus, const CAnimationsTyp & typ);
  friend QUILBECK_API std::istream & operator>>(std::istream & ein, CAnimationsTyp & typ);

private:
  // Reads the name unless the text starts with the opening brace, then the brace, the period and
  // the reference point; false, the stream failed with the line, when one breaks the rule.
  bool liesKopf(std::istream & ein);
  void schreibeKopf(std::ostream & aus) const;

  CFloatVektor2D mReferenzPunkt;
  // A type made without data can still be played: the shortest period a clock accepts.
  std::uint32_t mFrequenz = 1;
  CGrafikObjektVector mSchritte;
  std::string mName;

  static IFabrik * mpFabrik;
};

// "GrafikObjekte", "[", every picture's file and cut-out on one line, "]".
QUILBECK_API std::ostream & operator<<(std::ostream & aus, const CAnimationsTyp::CGrafikObjektVector & vektor);
// Appends the pictures of that form, each made by the vector's engine from its file and cut-out.
// A text that breaks off before "]" is logged and leaves the stream failed.
QUILBECK_API std::istream & operator>>(std::istream & ein, CAnimationsTyp::CGrafikObjektVector & vektor);
