#pragma once

#include "foundation/BrodminAPI.h"

#include <iosfwd>
#include <string>

// A narrow text value (Windows-1252 bytes) with a quoted text form. The text form has no escape,
// so a CText never holds a double quote: one that comes in is replaced by an apostrophe, and what
// is written always reads back the same.
class BRODMIN_API CText
{
public:
  CText() = default;
  CText(const std::string & text);
  CText(const char * text);
  explicit CText(std::istream & ein);
  CText(const CText &) = default;
  CText & operator=(const CText &) = default;
  virtual ~CText() = default;

  void set(const std::string & text);
  const std::string & getText() const { return mText; }

  bool operator<(const CText & andere) const { return mText < andere.mText; }
  bool operator==(const CText & andere) const { return mText == andere.mText; }

  static std::string ohneAnfuehrungszeichen(const std::string & text);

private:
  std::string mText;
};

BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CText & text);
// Reads an opening mark, then everything up to the next double quote. Input that ends before the
// closing quote leaves the stream failed and the text as far as it came.
BRODMIN_API std::istream & operator>>(std::istream & ein, CText & text);
