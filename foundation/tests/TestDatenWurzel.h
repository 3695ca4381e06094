#pragma once

#include "foundation/tests/TestOrdner.h"

#include <filesystem>
#include <fstream>
#include <string>

// A throw-away data root for one test: created empty, made the working directory, removed afterwards.
// Tests never write into the repository's data/.
class CTestDatenWurzel
{
public:
  CTestDatenWurzel() : mAlt(std::filesystem::current_path()), mPfad(mOrdner.pfad())
  {
    std::filesystem::current_path(mPfad);
  }
  ~CTestDatenWurzel()
  {
    std::error_code fehler;
    std::filesystem::current_path(mAlt, fehler);
  }
  CTestDatenWurzel(const CTestDatenWurzel &) = delete;
  CTestDatenWurzel & operator=(const CTestDatenWurzel &) = delete;

  // Writes a file below the root (folders are created); the content is taken byte for byte.
  void schreibe(const std::string & relativ, const std::string & inhalt) const
  {
    std::filesystem::path ziel = mPfad / relativ;
    std::filesystem::create_directories(ziel.parent_path());
    std::ofstream aus(ziel, std::ios::binary | std::ios::trunc);
    aus << inhalt;
  }

  std::string lies(const std::string & relativ) const
  {
    std::ifstream ein(mPfad / relativ, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
  }

  const std::filesystem::path & pfad() const { return mPfad; }

private:
  CTestOrdner mOrdner;
  std::filesystem::path mAlt;
  std::filesystem::path mPfad;
};
