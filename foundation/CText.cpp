/*
 * Stores text without double quotes, so that its quoted stream form can be read back; text coming
 * from strings or a stream passes through the same replacement.
 */
#include "foundation/CText.h"

#include <istream>
#include <ostream>

std::string CText::ohneAnfuehrungszeichen(const std::string & text)
{
  std::string aus = text;
  for (char & c : aus)
    if (c == '"')
      c = '\'';
  return aus;
}

CText::CText(const std::string & text) : mText(ohneAnfuehrungszeichen(text)) {}

// A null pointer gives an empty text.
CText::CText(const char * text) : CText(std::string(text ? text : "")) {}

CText::CText(std::istream & ein) { ein >> *this; }

void CText::set(const std::string & text) { mText = ohneAnfuehrungszeichen(text); }

std::ostream & operator<<(std::ostream & aus, const CText & text)
{
  return aus << '"' << text.getText() << '"';
}

std::istream & operator>>(std::istream & ein, CText & text)
{
  char oeffnend = 0;
  if (!(ein >> std::ws).get(oeffnend))
    return ein;
  std::string gelesen;
  std::istream::int_type c;
  // Taken straight from the buffer, so blanks and line ends inside the text are kept. sbumpc sets
  // no stream state, hence the explicit setstate at the end of input.
  while ((c = ein.rdbuf()->sbumpc()) != std::istream::traits_type::eof())
  {
    if (c == '"')
    {
      text.set(gelesen);
      ein >> std::skipws;
      return ein;
    }
    gelesen.push_back(static_cast<char>(c));
  }
  text.set(gelesen);
  ein.setstate(std::ios::eofbit | std::ios::failbit);
  return ein;
}
