#pragma once

#include "foundation/CLog.h"

#include <string>
#include <vector>

// Catches the log lines of one test and restores the terminal afterwards.
class CTestLogFaenger
{
public:
  CTestLogFaenger()
  {
    CLog::setEmpfaenger([this](CLog::EStufe stufe, const std::string & text) {
      if (stufe == CLog::EStufe::Fehler)
        mFehler.push_back(text);
    });
  }
  ~CTestLogFaenger() { CLog::setEmpfaenger({}); }
  CTestLogFaenger(const CTestLogFaenger &) = delete;
  CTestLogFaenger & operator=(const CTestLogFaenger &) = delete;

  const std::vector<std::string> & fehler() const { return mFehler; }

private:
  std::vector<std::string> mFehler;
};
