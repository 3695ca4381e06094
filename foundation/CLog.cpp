#include "foundation/CLog.h"

#include <cstdio>
#include <mutex>

namespace
{
struct SLogZustand
{
  std::mutex sperre;
  CLog::TEmpfaenger empfaenger;
  bool ausfuehrlich = false;
};

SLogZustand & zustand()
{
  static SLogZustand z;
  return z;
}

const char * stufenText(CLog::EStufe stufe)
{
  switch (stufe)
  {
  case CLog::EStufe::Info:
    return "Info";
  case CLog::EStufe::Warnung:
    return "Warnung";
  case CLog::EStufe::Fehler:
    return "Fehler";
  }
  return "?";
}

// Windows-1252 to UTF-8 for the terminal; the log must stay readable whatever bytes a data file held.
std::string alsUtf8(const std::string & text)
{
  static const char16_t obereHaelfte[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string aus;
  aus.reserve(text.size());
  for (unsigned char c : text)
  {
    char32_t z = c;
    if (c >= 0x80 && c < 0xA0)
      z = obereHaelfte[c - 0x80];
    if (z < 0x80)
      aus.push_back(static_cast<char>(z));
    else if (z < 0x800)
    {
      aus.push_back(static_cast<char>(0xC0 | (z >> 6)));
      aus.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
    else
    {
      aus.push_back(static_cast<char>(0xE0 | (z >> 12)));
      aus.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
      aus.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
  }
  return aus;
}
} // namespace

void CLog::info(const std::string & text) { schreibe(EStufe::Info, text); }
void CLog::warnung(const std::string & text) { schreibe(EStufe::Warnung, text); }
void CLog::fehler(const std::string & text) { schreibe(EStufe::Fehler, text); }

void CLog::schreibe(EStufe stufe, const std::string & text)
{
  SLogZustand & z = zustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  if (z.empfaenger)
  {
    z.empfaenger(stufe, text);
    return;
  }
  if (stufe == EStufe::Info && !z.ausfuehrlich)
    return;
  std::fprintf(stderr, "[%s] %s\n", stufenText(stufe), alsUtf8(text).c_str());
}

void CLog::setEmpfaenger(TEmpfaenger empfaenger)
{
  SLogZustand & z = zustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  z.empfaenger = std::move(empfaenger);
}

void CLog::setAusfuehrlich(bool ausfuehrlich)
{
  SLogZustand & z = zustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  z.ausfuehrlich = ausfuehrlich;
}
