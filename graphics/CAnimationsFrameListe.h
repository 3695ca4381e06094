#pragma once

#include "graphics/CAnimationsFrame.h"
#include "graphics/QuilbeckAPI.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// The frames of one animation definition text, in reading order, with the definition's name.
class QUILBECK_API CAnimationsFrameListe
{
public:
  CAnimationsFrameListe() = default;
  explicit CAnimationsFrameListe(std::istream & ein);
  // Copies every frame; the copy's name starts empty.
  CAnimationsFrameListe(const CAnimationsFrameListe & andere);
  // Copies every frame and the name; each list keeps owning only its own frames.
  CAnimationsFrameListe & operator=(const CAnimationsFrameListe & andere);
  virtual ~CAnimationsFrameListe() = default;

  const std::string & getName() const { return mName; }

  // The frame of that movement kind nearest to the direction; among equally near ones a later
  // frame with the wanted sequence number replaces an earlier one. Null when the kind has no frame.
  CAnimationsFrame * getFrame(const CGrad & richtung, const std::string & bewegungsTyp, int sequenzNummer);
  // One more than the largest sequence number of that movement kind, at least 1.
  int getMaximaleSequenzNummer(const std::string & bewegungsTyp) const;
  bool istBewegungsTypEnthalten(const std::string & bewegungsTyp) const;

  int getAnzahlFrames() const { return static_cast<int>(mFrames.size()); }
  // 0 <= index < getAnzahlFrames().
  const CAnimationsFrame & getFrameNachIndex(int index) const { return *mFrames[static_cast<std::size_t>(index)]; }

  // The largest number of frames one generator entry may make: a damaged count must not fill
  // the memory.
  static constexpr std::int64_t cMaximaleFramesProGenerator = 65536;

  // Reads a definition text and appends its frames. A text that ends or breaks before its closing
  // brace is logged and leaves the stream failed; the frames read until then stay.
  friend QUILBECK_API std::istream & operator>>(std::istream & ein, CAnimationsFrameListe & liste);

private:
  // One group of frames of a picture file; false when its text broke (named with its line).
  bool liesGruppe(std::istream & ein, const std::string & was);
  // Expands one generator entry (after its "@"): a grid of cells, one row per direction. False when
  // its text broke; an entry read whole but not to be made is logged and left out.
  bool generiereTeilBewegung(std::istream & ein, std::uint32_t frequenz, const CDateiName & datei,
                             const CFloatVektor2D & referenzPunkt, const std::string & was);
  void fuegeFrameHinzu(std::unique_ptr<CAnimationsFrame> frame, std::uint32_t frequenz, const CDateiName & datei,
                       const CFloatVektor2D & referenzPunkt);

  std::vector<std::unique_ptr<CAnimationsFrame>> mFrames;
  std::string mName;
};
