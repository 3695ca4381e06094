#pragma once

#include "foundation/BrodminAPI.h"

#include <iosfwd>
#include <string>

// A wide text value. Its text form is UTF-16 little-endian inside a narrow byte stream, between
// double quotes, as the dictionary's text file holds it.
class BRODMIN_API CWText
{
public:
  CWText() = default;
  CWText(const std::wstring & text) : mText(text) {}
  // Narrow system text (Windows-1252) converted to wide text.
  CWText(const std::string & text);
  explicit CWText(std::istream & ein);
  CWText(const CWText &) = default;
  CWText & operator=(const CWText &) = default;
  virtual ~CWText() = default;

  void set(const std::wstring & text) { mText = text; }
  const std::wstring & getText() const { return mText; }

  bool operator==(const CWText & andere) const { return mText == andere.mText; }

private:
  std::wstring mText;
};

BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CWText & text);
// Skips carriage returns, line feeds and blanks, takes the opening mark, then reads up to the next
// double quote. Input that ends first leaves the stream failed.
BRODMIN_API std::istream & operator>>(std::istream & ein, CWText & text);
