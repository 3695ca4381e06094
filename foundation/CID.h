#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CIDTopper.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// The identity of a simulation object, kept as its text form "#17" so that references survive
// saving and loading. Reading an identity raises its counter, so new objects never reuse a loaded number.
class BRODMIN_API CID
{
public:
  explicit CID(CIDTopper & topper);
  CID(CIDTopper & topper, const std::string & text);
  CID(std::istream & ein, CIDTopper & topper);
  CID(const CID &) = default;
  // Copies the text only: the identity keeps its own counter, which is not raised.
  CID & operator=(const CID & andere);
  virtual ~CID() = default;

  // The number after the first non-blank character; 0 when none follows.
  std::uint32_t getWert() const;
  const std::string & getText() const { return mText; }
  // Whether a text is an identity as the reader takes one: "#" and plain decimal digits up to
  // #4294967295, nothing else.
  static bool istKennungsText(const std::string & text);

  bool operator==(const CID & andere) const { return mText == andere.mText; }
  bool operator!=(const CID & andere) const { return mText != andere.mText; }
  // Ordered by number, so containers keyed by identity walk the same way on every machine.
  bool operator<(const CID & andere) const;

  friend BRODMIN_API std::istream & operator>>(std::istream & ein, CID & id);

protected:
  CID(CIDTopper & topper, std::uint32_t n);

private:
  void setID(std::uint32_t n);

  std::string mText;
  CIDTopper * mpTopper;
};

// "#17 ": the text and one blank.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CID & id);
BRODMIN_API std::istream & operator>>(std::istream & ein, CID & id);
