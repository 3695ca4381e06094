#include "foundation/CLog.h"

#include "foundation/LogZitat.h"
#include "foundation/Textumwandlung.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
enum class ELogVorlauf
{
  Offen,     // only lines written while loading are held
  Gehalten,  // every line is held
  Vorbei
};

// A line written lately, and how often it came again since without being written.
struct SLogWiederholung
{
  CLog::EStufe stufe = CLog::EStufe::Info;
  std::string text;
  int anzahl = -1; // -1: no line
};

struct SLogZustand
{
  static constexpr std::size_t mcFaltFenster = 8;       // lines compared with a new one
  static constexpr int mcHoechstensGefaltet = 1000;     // a count this high is written without waiting

  std::mutex sperre;
  CLog::TEmpfaenger empfaenger;
  bool ausfuehrlich = false;
  bool debug = std::getenv("FERIANT_LOG_DEBUG") != nullptr;
  std::FILE * datei = nullptr;
  ELogVorlauf vorlauf = ELogVorlauf::Offen;
  std::vector<std::pair<CLog::EStufe, std::string>> gehalten;
  std::deque<SLogWiederholung> zuletzt; // warnings and errors, oldest first
  SLogWiederholung letzteInfo;          // the last line when it was an info line; anzahl -1: none

  void gibAus(CLog::EStufe stufe, const std::string & text);
  void schreibeZeile(CLog::EStufe stufe, const std::string & text);
  void schreibeWiederholungen(SLogWiederholung & zeile);
  void schliesseInfoAb();
  void schreibeAlleWiederholungen()
  {
    schliesseInfoAb();
    for (SLogWiederholung & zeile : zuletzt)
      schreibeWiederholungen(zeile);
    zuletzt.clear();
  }
  void gibGehalteneAus()
  {
    std::vector<std::pair<CLog::EStufe, std::string>> zeilen;
    zeilen.swap(gehalten);
    for (const auto & [stufe, text] : zeilen)
      gibAus(stufe, text);
  }
};

// Never destroyed: static destructors of other libraries may still log while the process ends.
// Held lines are not lost when nobody released them, e.g. a program that ends during its start.
SLogZustand & logZustand()
{
  static SLogZustand * z = []
  {
    auto * neu = new SLogZustand;
    std::atexit(
      []
      {
        SLogZustand & zustand = logZustand();
        std::lock_guard<std::mutex> halte(zustand.sperre);
        zustand.gibGehalteneAus();
        zustand.schreibeAlleWiederholungen();
      });
    return neu;
  }();
  return *z;
}

const char * logStufenText(CLog::EStufe stufe)
{
  switch (stufe)
  {
  case CLog::EStufe::Debug:
    return "Debug";
  case CLog::EStufe::Info:
    return "Info";
  case CLog::EStufe::Warnung:
    return "Warnung";
  case CLog::EStufe::Fehler:
    return "Fehler";
  }
  return "?";
}

void SLogZustand::gibAus(CLog::EStufe stufe, const std::string & text)
{
  if (empfaenger)
  {
    empfaenger(stufe, text);
    return;
  }
  // Info lines mark events that scripts count: they fold only right after themselves.
  if (stufe <= CLog::EStufe::Info)
  {
    if (letzteInfo.anzahl >= 0 && letzteInfo.stufe == stufe && letzteInfo.text == text)
    {
      if (++letzteInfo.anzahl >= mcHoechstensGefaltet)
        schreibeWiederholungen(letzteInfo);
      return;
    }
    schliesseInfoAb();
    letzteInfo = {stufe, text, 0};
    schreibeZeile(stufe, text);
    return;
  }
  // Warnings and errors fold among the last few of their kind: a fault met at every step comes
  // between other lines.
  schliesseInfoAb();
  for (SLogWiederholung & zeile : zuletzt)
    if (zeile.stufe == stufe && zeile.text == text)
    {
      if (++zeile.anzahl >= mcHoechstensGefaltet)
        schreibeWiederholungen(zeile);
      return;
    }
  if (zuletzt.size() >= mcFaltFenster)
  {
    schreibeWiederholungen(zuletzt.front());
    zuletzt.pop_front();
  }
  zuletzt.push_back({stufe, text, 0});
  schreibeZeile(stufe, text);
}

void SLogZustand::schliesseInfoAb()
{
  if (letzteInfo.anzahl > 0)
    schreibeWiederholungen(letzteInfo);
  letzteInfo = {};
}

void SLogZustand::schreibeWiederholungen(SLogWiederholung & zeile)
{
  if (zeile.anzahl <= 0)
    return;
  // 0x85 is the ellipsis of the log's code page.
  schreibeZeile(zeile.stufe, "\x85 " + std::to_string(zeile.anzahl) + (zeile.anzahl == 1 ? " weiteres Mal: " : " weitere Male: ") +
                               zeile.text);
  zeile.anzahl = 0;
}

void SLogZustand::schreibeZeile(CLog::EStufe stufe, const std::string & text)
{
  const std::string utf8 = cp1252NachUtf8(text);
  if (datei)
  {
    std::fprintf(datei, "[%s] %s\n", logStufenText(stufe), utf8.c_str());
    std::fflush(datei);
  }
  if (stufe <= CLog::EStufe::Info && !ausfuehrlich)
    return;
  std::fprintf(stderr, "[%s] %s\n", logStufenText(stufe), utf8.c_str());
}

// A text from a broken file may hold NUL bytes; the line shows them instead of ending at the first.
std::string logZeileMitSichtbarenNullBytes(const std::string & text)
{
  if (text.find('\0') == std::string::npos)
    return text;
  std::string aus;
  for (char c : text)
    if (c == '\0')
      aus += "\\0";
    else
      aus.push_back(c);
  return aus;
}
} // namespace

void CLog::debug(const std::string & text) { schreibe(EStufe::Debug, text); }
void CLog::info(const std::string & text) { schreibe(EStufe::Info, text); }
void CLog::warnung(const std::string & text) { schreibe(EStufe::Warnung, text); }
void CLog::fehler(const std::string & text) { schreibe(EStufe::Fehler, text); }

void CLog::schreibe(EStufe stufe, const std::string & rohText)
{
  if (stufe == EStufe::Debug && !logZustand().debug)
    return;
  const std::string text = logZeileMitSichtbarenNullBytes(logZitat(rohText, mcMaxLogZeile));
  SLogZustand & z = logZustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  if (z.vorlauf == ELogVorlauf::Gehalten)
  {
    z.gehalten.emplace_back(stufe, text);
    return;
  }
  if (z.vorlauf == ELogVorlauf::Offen)
  {
    z.vorlauf = ELogVorlauf::Vorbei;
    z.gibGehalteneAus();
  }
  z.gibAus(stufe, text);
}

void CLog::schreibeBeimLaden(EStufe stufe, const std::string & text)
{
  SLogZustand & z = logZustand();
  if (stufe == EStufe::Debug && !z.debug)
    return;
  std::lock_guard<std::mutex> halte(z.sperre);
  if (z.vorlauf == ELogVorlauf::Vorbei)
    z.gibAus(stufe, text);
  else
    z.gehalten.emplace_back(stufe, text);
}

void CLog::halteVorlaufZurueck()
{
  SLogZustand & z = logZustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  if (z.vorlauf == ELogVorlauf::Offen)
    z.vorlauf = ELogVorlauf::Gehalten;
}

void CLog::beendeVorlauf(EStufe stufe, const std::string & ersteZeile)
{
  SLogZustand & z = logZustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  z.vorlauf = ELogVorlauf::Vorbei;
  z.gibAus(stufe, ersteZeile);
  z.gibGehalteneAus();
}

void CLog::setEmpfaenger(TEmpfaenger empfaenger)
{
  SLogZustand & z = logZustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  z.vorlauf = ELogVorlauf::Vorbei;
  z.gibGehalteneAus();
  z.schreibeAlleWiederholungen();
  z.empfaenger = std::move(empfaenger);
}

void CLog::setDebug(bool an)
{
  SLogZustand & z = logZustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  z.debug = an;
}

void CLog::setAusfuehrlich(bool ausfuehrlich)
{
  SLogZustand & z = logZustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  z.ausfuehrlich = ausfuehrlich;
}

bool CLog::setDatei(const std::string & pfad, std::error_code & fehler)
{
  SLogZustand & z = logZustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  z.schreibeAlleWiederholungen();
  if (z.datei)
    std::fclose(z.datei);
  z.datei = nullptr;
  if (pfad.empty())
    return true;
  z.datei = std::fopen(pfad.c_str(), "w");
  if (!z.datei)
  {
    fehler = std::error_code(errno, std::generic_category());
    return false;
  }
  return true;
}

void CLog::zuruecksetzen()
{
  SLogZustand & z = logZustand();
  std::lock_guard<std::mutex> halte(z.sperre);
  if (!z.empfaenger)
    z.schreibeAlleWiederholungen();
  z.zuletzt.clear();
  z.letzteInfo = {};
  if (z.datei)
    std::fclose(z.datei);
  z.datei = nullptr;
  z.empfaenger = {};
  z.ausfuehrlich = false;
  z.debug = std::getenv("FERIANT_LOG_DEBUG") != nullptr;
  z.gehalten.clear();
  z.vorlauf = ELogVorlauf::Offen;
}

std::string logZitat(const std::string & text, std::size_t hoechstens)
{
  if (text.size() <= hoechstens)
    return text;
  return text.substr(0, hoechstens) + "... (" + std::to_string(text.size() - hoechstens) + " Bytes mehr)";
}
