#include "foundation/CWText.h"

#include "foundation/CHelfer.h"
#include "foundation/Textumwandlung.h"

#include <istream>
#include <ostream>

CWText::CWText(const std::string & text) : mText(CHelfer::string2wstring(text)) {}

CWText::CWText(std::istream & ein) { ein >> *this; }

std::ostream & operator<<(std::ostream & aus, const CWText & text)
{
  const std::string bytes = wideNachUtf16le(L"\"" + text.getText() + L"\"", false);
  return aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::istream & operator>>(std::istream & ein, CWText & text)
{
  unsigned short c = 0;
  if (!getNaechsteZeichen(ein, c))
    return ein;
  std::string einheiten;
  while (getNaechsteZeichenMitWS(ein, c))
  {
    if (c == 34)
    {
      text.set(utf16leNachWide(einheiten));
      return ein;
    }
    einheiten.push_back(static_cast<char>(c & 0xFF));
    einheiten.push_back(static_cast<char>(c >> 8));
  }
  text.set(utf16leNachWide(einheiten));
  ein.setstate(std::ios::failbit);
  return ein;
}
