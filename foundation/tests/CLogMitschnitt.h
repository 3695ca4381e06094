#pragma once

#include "foundation/CLog.h"

#include <string>
#include <utility>
#include <vector>

// Catches the log lines written while it lives, for tests that expect an error or a warning.
class CLogMitschnitt
{
public:
  CLogMitschnitt()
  {
    CLog::setEmpfaenger([this](CLog::EStufe stufe, const std::string & text) { mZeilen.emplace_back(stufe, text); });
  }
  ~CLogMitschnitt() { CLog::setEmpfaenger({}); }
  CLogMitschnitt(const CLogMitschnitt &) = delete;
  CLogMitschnitt & operator=(const CLogMitschnitt &) = delete;

  std::size_t anzahl(CLog::EStufe stufe) const
  {
    std::size_t n = 0;
    for (const auto & zeile : mZeilen)
      n += zeile.first == stufe ? 1 : 0;
    return n;
  }
  std::size_t anzahl() const { return mZeilen.size(); }
  // Whether a line of that level contains the text.
  bool enthaelt(CLog::EStufe stufe, const std::string & teil) const
  {
    for (const auto & zeile : mZeilen)
      if (zeile.first == stufe && zeile.second.find(teil) != std::string::npos)
        return true;
    return false;
  }
  // The first line of that level that contains the text, empty when there is none.
  std::string zeile(CLog::EStufe stufe, const std::string & teil) const
  {
    for (const auto & zeile : mZeilen)
      if (zeile.first == stufe && zeile.second.find(teil) != std::string::npos)
        return zeile.second;
    return {};
  }

  const std::vector<std::pair<CLog::EStufe, std::string>> & zeilen() const { return mZeilen; }

private:
  std::vector<std::pair<CLog::EStufe, std::string>> mZeilen;
};
