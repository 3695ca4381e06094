#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CGrad.h"
#include "foundation/CRechteck.h"
#include "graphics/QuilbeckAPI.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// One picture of an animation definition: a cut-out of a picture file, the direction it shows,
// the movement it belongs to and its place in that movement.
class QUILBECK_API CAnimationsFrame
{
public:
  CAnimationsFrame();
  // Reads cut-out, direction, movement kind and sequence number; the caller gives the rest.
  explicit CAnimationsFrame(std::istream & ein);
  CAnimationsFrame(const CAnimationsFrame &) = default;
  CAnimationsFrame & operator=(const CAnimationsFrame &) = default;
  virtual ~CAnimationsFrame() = default;

  CRechteck getAuschnitt() const { return mAusschnitt; }
  const CGrad & getAusrichtung() const { return mAusrichtung; }
  const std::string & getBewegeungsTyp() const { return mBewegungsTyp; }
  int getSequenzNummer() const { return mSequenzNummer; }
  const CFloatVektor2D & getReferenzPunkt() const { return mReferenzPunkt; }
  const std::string & getGrafikDateiName() const { return mGrafikDateiName.getName(); }
  std::uint32_t getFrequenz() const { return mFrequenz; }

  void setAusschnitt(const CRechteck & ausschnitt) { mAusschnitt = ausschnitt; }
  void setAusrichtung(const CGrad & ausrichtung) { mAusrichtung = ausrichtung; }
  void setBewegungsTyp(const std::string & bewegungsTyp) { mBewegungsTyp = bewegungsTyp; }
  void setSequenzNummer(int sequenzNummer) { mSequenzNummer = sequenzNummer; }
  void setReferenzPunkt(const CFloatVektor2D & referenzPunkt) { mReferenzPunkt = referenzPunkt; }
  void setGrafikDateiName(const CDateiName & name) { mGrafikDateiName = name; }
  void setFrequenz(std::uint32_t frequenz) { mFrequenz = frequenz; }

  // Direction, cut-out, movement kind and sequence number; picture, point and period do not count.
  bool operator==(const CAnimationsFrame & anderer) const;

  // Whether this frame shows the wanted movement nearer to the wanted direction than the other,
  // or as near and with the wanted sequence number. The other frame's movement kind is not looked at.
  bool istBesserAls(const CAnimationsFrame & anderer, const CGrad & richtung, const std::string & bewegungsTyp,
                    int sequenzNummer) const;

private:
  std::int32_t mSequenzNummer = 0;
  CRechteck mAusschnitt;
  CGrad mAusrichtung;
  std::string mBewegungsTyp;
  CFloatVektor2D mReferenzPunkt;
  CDateiName mGrafikDateiName;
  // A frame made without a list gets the shortest period a clock accepts, so that a type built
  // from it can still be played.
  std::uint32_t mFrequenz = 1;
};

// Cut-out, direction, movement kind and sequence number without separators (for reading by eye only).
QUILBECK_API std::ostream & operator<<(std::ostream & aus, const CAnimationsFrame & frame);
