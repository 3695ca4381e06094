/*
 * Keeps an identity as text and derives its number from that text whenever it is needed.
 * Identities built from a number or read from a stream pass through setID(), which writes the text
 * and raises the shared counter together. The counter is held by pointer, so it must outlive the
 * identities that use it.
 */
#include "foundation/CID.h"

#include "foundation/CHelfer.h"
#include "foundation/LeseRegel.h"

#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>

CID::CID(CIDTopper & topper) : mpTopper(&topper) { setID(topper.getNeueIDNummer()); }

CID::CID(CIDTopper & topper, std::uint32_t n) : mpTopper(&topper) { setID(n); }

// The text is kept as given, even when it holds no readable number; getWert() then gives 0, which
// leaves the counter as it is.
CID::CID(CIDTopper & topper, const std::string & text) : mText(text), mpTopper(&topper)
{
  mpTopper->maximiere(getWert());
}

CID::CID(std::istream & ein, CIDTopper & topper) : mpTopper(&topper) { ein >> *this; }

CID & CID::operator=(const CID & andere)
{
  mText = andere.mText;
  return *this;
}

void CID::setID(std::uint32_t n)
{
  mText = "#" + ULong2String(n);
  mpTopper->maximiere(n);
}

std::uint32_t CID::getWert() const
{
  std::istringstream ein(mText);
  ein.imbue(std::locale::classic());
  char marke = 0;
  if (!(ein >> marke))
    return 0;
  // Only plain decimal digits count: a sign would wrap round to a huge number.
  if (ein.peek() < '0' || ein.peek() > '9')
    return 0;
  unsigned long long wert = 0;
  if (!(ein >> wert) || wert > 0xFFFFFFFFull)
    return 0;
  return static_cast<std::uint32_t>(wert);
}

bool CID::istKennungsText(const std::string & text)
{
  std::istringstream ein(text);
  ein.imbue(std::locale::classic());
  char marke = 0;
  unsigned long long wert = 0;
  if (!(ein >> marke) || marke != '#' || ein.peek() < '0' || ein.peek() > '9' || !(ein >> wert))
    return false;
  // The peek refuses leftovers such as the "x" in "#17x".
  return wert <= 0xFFFFFFFFull && ein.peek() == std::char_traits<char>::eof();
}

bool CID::operator<(const CID & andere) const
{
  const std::uint32_t a = getWert(), b = andere.getWert();
  // "#7" and "#07" have the same number but are unequal by operator==; comparing the texts as well
  // keeps them apart in ordered containers.
  return a != b ? a < b : mText < andere.mText;
}

std::ostream & operator<<(std::ostream & aus, const CID & id) { return aus << id.getText() << ' '; }

std::istream & operator>>(std::istream & ein, CID & id)
{
  char marke = 0;
  if (!(ein >> marke))
    return ein;
  // Only "#" opens an identity: a text that lost a character before it ("k#194" read from "#194")
  // would otherwise read its first digit as the mark and name another object ("#94").
  if (marke != '#' || ein.peek() < '0' || ein.peek() > '9')
  {
    ein.setstate(std::ios::failbit);
    return ein;
  }
  // Read in 64 bits, so that 4294967296 arrives whole and can be reported as out of range instead
  // of just failing.
  unsigned long long wert = 0;
  if (!(ein >> wert))
    return ein;
  if (wert > 0xFFFFFFFFull)
  {
    verletzeLeseRegel(ein, "die Kennung #" + std::to_string(wert) + " liegt nicht zwischen #0 und #4294967295");
    return ein;
  }
  // Reached only after every check, so a refused text leaves the old identity and both marks of
  // the counter unchanged.
  id.setID(static_cast<std::uint32_t>(wert));
  id.mpTopper->merkeGelesene(static_cast<std::uint32_t>(wert));
  return ein;
}
