#pragma once

#include "foundation/BrodminAPI.h"

#include <iosfwd>
#include <string>

// A wide text value. Its text form is UTF-16 little-endian inside a narrow byte stream, between
// double quotes, as the dictionary's text file holds it. Like CText it has no escape, so it never
// holds a double quote: one that comes in is replaced by an apostrophe.
class BRODMIN_API CWText
{
public:
  CWText() = default;
  CWText(const std::wstring & text);
  // Narrow system text (Windows-1252) converted to wide text.
  CWText(const std::string & text);
  explicit CWText(std::istream & ein);
  CWText(const CWText &) = default;
  CWText & operator=(const CWText &) = default;
  virtual ~CWText() = default;

  void set(const std::wstring & text);
  const std::wstring & getText() const { return mText; }

  bool operator==(const CWText & andere) const { return mText == andere.mText; }

  static std::wstring ohneAnfuehrungszeichen(const std::wstring & text);

private:
  std::wstring mText;
};

BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CWText & text);
// Skips blanks as the narrow form does (single blank bytes as well as UTF-16 blanks, and a byte-order
// mark), takes the opening mark, which must be a UTF-16 double quote, then reads up to the next one.
// A wrong opening mark or input that ends first leaves the stream failed.
BRODMIN_API std::istream & operator>>(std::istream & ein, CWText & text);
