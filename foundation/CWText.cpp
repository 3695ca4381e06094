#include "foundation/CWText.h"

#include "foundation/CHelfer.h"
#include "foundation/Textumwandlung.h"

#include <istream>
#include <ostream>

CWText::CWText(const std::wstring & text) : mText(ohneAnfuehrungszeichen(text)) {}

CWText::CWText(const std::string & text) : mText(ohneAnfuehrungszeichen(CHelfer::string2wstring(text))) {}

void CWText::set(const std::wstring & text) { mText = ohneAnfuehrungszeichen(text); }

std::wstring CWText::ohneAnfuehrungszeichen(const std::wstring & text)
{
  std::wstring aus = text;
  for (wchar_t & c : aus)
    if (c == L'"')
      c = L'\'';
  return aus;
}

CWText::CWText(std::istream & ein) { ein >> *this; }

std::ostream & operator<<(std::ostream & aus, const CWText & text)
{
  const std::string bytes = wideNachUtf16le(L"\"" + text.getText() + L"\"", false);
  return aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::istream & operator>>(std::istream & ein, CWText & text)
{
  using TZeichen = std::istream::traits_type;
  std::streambuf * puffer = ein.rdbuf();
  if (!ein.good() || !puffer)
  {
    ein.setstate(std::ios::failbit);
    return ein;
  }
  // Blanks first, whether narrow (after a number or a narrow text in the same stream) or UTF-16
  // (between the entries of the dictionary's text file, whose zero high bytes follow their blank),
  // and a byte-order mark; then the opening mark, which must be a UTF-16 double quote.
  bool nachLeerzeichen = false;
  for (;;)
  {
    const int c = puffer->sgetc();
    if (c == TZeichen::eof())
    {
      ein.setstate(std::ios::eofbit | std::ios::failbit);
      return ein;
    }
    const bool leer = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    if (leer || (c == 0 && nachLeerzeichen))
    {
      nachLeerzeichen = leer;
      puffer->sbumpc();
      continue;
    }
    if (c == 0xFF && puffer->snextc() == 0xFE)
    {
      puffer->sbumpc();
      nachLeerzeichen = false;
      continue;
    }
    break;
  }
  char marke[2];
  if (puffer->sgetn(marke, 2) != 2 || marke[0] != '"' || marke[1] != 0)
  {
    ein.setstate(std::ios::failbit);
    return ein;
  }
  std::string einheiten;
  char paar[2];
  while (puffer->sgetn(paar, 2) == 2)
  {
    if (paar[0] == '"' && paar[1] == 0)
    {
      text.set(utf16leNachWide(einheiten));
      return ein;
    }
    einheiten.append(paar, 2);
  }
  text.set(utf16leNachWide(einheiten));
  ein.setstate(std::ios::eofbit | std::ios::failbit);
  return ein;
}
