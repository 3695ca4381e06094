/*
 * Converts text between Windows-1252, UTF-8, UTF-16 little-endian and wide strings. Unicode code
 * points are the meeting point: the single-byte side goes through one table in both directions,
 * and UTF-8 is read by one decoder that hands each character to its caller's lambda. Input that
 * cannot be converted is replaced or passed on instead of being reported, so no function here
 * signals an error. The file name functions build on these conversions and compare a round trip to
 * decide whether a name was UTF-8 at all.
 */
#include "foundation/Textumwandlung.h"

namespace
{
// 0x80..0x9F of Windows-1252; the five unassigned bytes map to the same code points, as the platform did.
const char16_t kObereSteuerzeichen[32] = {
  0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
  0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
  0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The bounds pick the shortest form. U+20AC takes three bytes: 0x20AC >> 12 gives E2, the middle
// six bits give 82, the low six give AC.
void haengeUtf8An(std::string & aus, char32_t z)
{
  if (z < 0x80)
    aus.push_back(static_cast<char>(z));
  else if (z < 0x800)
  {
    aus.push_back(static_cast<char>(0xC0 | (z >> 6)));
    aus.push_back(static_cast<char>(0x80 | (z & 0x3F)));
  }
  else if (z < 0x10000)
  {
    aus.push_back(static_cast<char>(0xE0 | (z >> 12)));
    aus.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
    aus.push_back(static_cast<char>(0x80 | (z & 0x3F)));
  }
  else
  {
    aus.push_back(static_cast<char>(0xF0 | (z >> 18)));
    aus.push_back(static_cast<char>(0x80 | ((z >> 12) & 0x3F)));
    aus.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
    aus.push_back(static_cast<char>(0x80 | (z & 0x3F)));
  }
}
} // namespace

wchar_t cp1252NachUnicode(char c)
{
  const unsigned char b = static_cast<unsigned char>(c);
  if (b >= 0x80 && b < 0xA0)
    return static_cast<wchar_t>(kObereSteuerzeichen[b - 0x80]);
  return static_cast<wchar_t>(b);
}

char unicodeNachCp1252(wchar_t c)
{
  const auto z = static_cast<std::uint32_t>(c);
  // Outside 0x80..0x9F the byte equals the code point; values in that gap must go through the
  // table, where 0x20AC is found at index 0 and becomes byte 0x80.
  if (z < 0x80 || (z >= 0xA0 && z < 0x100))
    return static_cast<char>(z);
  for (int i = 0; i < 32; ++i)
    if (kObereSteuerzeichen[i] == z)
      return static_cast<char>(0x80 + i);
  return '?';
}

std::wstring cp1252NachWide(const std::string & text)
{
  std::wstring aus;
  aus.reserve(text.size());
  for (char c : text)
    aus.push_back(cp1252NachUnicode(c));
  return aus;
}

std::string wideNachCp1252(const std::wstring & text)
{
  std::string aus;
  aus.reserve(text.size());
  for (wchar_t c : text)
    aus.push_back(unicodeNachCp1252(c));
  return aus;
}

std::string cp1252NachUtf8(const std::string & text)
{
  std::string aus;
  // Only a lower bound, since a byte from 0x80 up grows to two or three.
  aus.reserve(text.size());
  for (char c : text)
    haengeUtf8An(aus, static_cast<char32_t>(cp1252NachUnicode(c)));
  return aus;
}

namespace
{
// Calls zeichen with each character of a UTF-8 text; an invalid sequence gives U+003F ('?') for its
// first byte.
template <typename TZeichen>
void zerlegeUtf8(const std::string & text, TZeichen zeichen)
{
  std::size_t i = 0;
  while (i < text.size())
  {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // character, such as a stray continuation byte.
    int folge = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    // Also catches a sequence cut off by the end of the text, so the loop below never reads past
    // it.
    if (folge < 0 || i + static_cast<std::size_t>(folge) >= text.size())
    {
      zeichen(U'?');
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three followers.
    // C3 A4 gives 3, then (3 << 6) | 0x24 = 0xE4.
    char32_t z = folge == 0 ? b : (b & (0x3F >> folge));
    bool gueltig = true;
    for (int k = 1; k <= folge; ++k)
    {
      const unsigned char f = static_cast<unsigned char>(text[i + k]);
      if ((f & 0xC0) != 0x80)
      {
        gueltig = false;
        break;
      }
      z = (z << 6) | (f & 0x3F);
    }
    if (!gueltig)
    {
      zeichen(U'?');
      // Skips the lead byte alone, so the byte that broke the sequence is read again as a possible
      // start and no valid character is swallowed.
      ++i;
      continue;
    }
    zeichen(z);
    i += static_cast<std::size_t>(folge) + 1;
  }
}
} // namespace

std::string utf8NachCp1252(const std::string & text)
{
  std::string aus;
  aus.reserve(text.size());
  zerlegeUtf8(text, [&aus](char32_t z) { aus.push_back(unicodeNachCp1252(static_cast<wchar_t>(z))); });
  return aus;
}

std::string dateiNameNachSystem(const std::string & spielName) { return cp1252NachUtf8(spielName); }

std::string dateiNameVonSystem(const std::string & systemName)
{
  // Each part of a path on its own: a folder in UTF-8 may hold a file an older version wrote raw.
  std::string aus;
  aus.reserve(systemName.size());
  for (std::size_t anfang = 0;;)
  {
    const std::size_t ende = systemName.find('/', anfang);
    const std::string teil = systemName.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    // For a raw "G\xE4ste.sav", E4 announces two followers but 's' is none, so this yields
    // "G?ste.sav"; converted back it differs, and the raw part is kept.
    const std::string spielTeil = utf8NachCp1252(teil);
    // Only a part that turns back into exactly these bytes is the game's name of it: invalid UTF-8
    // and characters the code page lacks both come back as '?'.
    aus += cp1252NachUtf8(spielTeil) == teil ? spielTeil : teil;
    if (ende == std::string::npos)
      return aus;
    aus += '/';
    anfang = ende + 1;
  }
}

std::string wideNachUtf8(const std::wstring & text)
{
  std::string aus;
  aus.reserve(text.size());
  for (wchar_t c : text)
    haengeUtf8An(aus, static_cast<char32_t>(c));
  return aus;
}

std::wstring utf8NachWide(const std::string & text)
{
  std::wstring aus;
  aus.reserve(text.size());
  zerlegeUtf8(text, [&aus](char32_t z) { aus.push_back(static_cast<wchar_t>(z)); });
  return aus;
}

std::wstring utf16leNachWide(const std::string & bytes)
{
  std::wstring aus;
  std::size_t i = 0;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
    i = 2;
  for (; i + 1 < bytes.size(); i += 2)
  {
    char32_t e = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    // A high surrogate without a low one behind it is not joined but appended as it stands.
    if (e >= 0xD800 && e < 0xDC00 && i + 3 < bytes.size())
    {
      char32_t z = static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
      if (z >= 0xDC00 && z < 0xE000)
      {
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of two then
        // skips the low half.
        e = 0x10000 + ((e - 0xD800) << 10) + (z - 0xDC00);
        i += 2;
      }
    }
    aus.push_back(static_cast<wchar_t>(e));
  }
  return aus;
}

std::string wideNachUtf16le(const std::wstring & text, bool mitByteOrderMark)
{
  std::string aus;
  if (mitByteOrderMark)
    aus += "\xFF\xFE";
  auto einheit = [&aus](std::uint32_t e) {
    aus.push_back(static_cast<char>(e & 0xFF));
    aus.push_back(static_cast<char>((e >> 8) & 0xFF));
  };
  for (wchar_t c : text)
  {
    auto z = static_cast<std::uint32_t>(c);
    // Reverses the joining: 0x1F600 leaves 0xF600, split into D83D and DE00. Where wchar_t has 16
    // bits this branch is never taken, and surrogates already in the text are written unchanged.
    if (z >= 0x10000)
    {
      z -= 0x10000;
      einheit(0xD800 + (z >> 10));
      einheit(0xDC00 + (z & 0x3FF));
    }
    else
      einheit(z);
  }
  return aus;
}
