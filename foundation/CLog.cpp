#include "foundation/CLog.h"
#include "foundation/Textumwandlung.h"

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

SLogZustand & logZustand()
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

} // namespace

void CLog::info(const std::string & text) { schreibe(EStufe::Info, text); }
void CLog::warnung(const std::string & text) { schreibe(EStufe::Warnung, text); }
void CLog::fehler(const std::string & text) { schreibe(EStufe::Fehler, text); }

void CLog::schreibe(EStufe stufe, const std::string & text)
{
  SLogZustand & z = logZustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  if (z.empfaenger)
  {
    z.empfaenger(stufe, text);
    return;
  }
  if (stufe == EStufe::Info && !z.ausfuehrlich)
    return;
  std::fprintf(stderr, "[%s] %s\n", stufenText(stufe), cp1252NachUtf8(text).c_str());
}

void CLog::setEmpfaenger(TEmpfaenger empfaenger)
{
  SLogZustand & z = logZustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  z.empfaenger = std::move(empfaenger);
}

void CLog::setAusfuehrlich(bool ausfuehrlich)
{
  SLogZustand & z = logZustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  z.ausfuehrlich = ausfuehrlich;
}
