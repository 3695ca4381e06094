#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

// A folder of one test's own for the files it writes, made by mkdtemp under the temporary folder and
// removed with all it holds afterwards: two test programs running at once, or the same one twice,
// never share a file. A folder that cannot be made ends the test with the reason, never a fall-back
// to a shared place.
class CTestOrdner
{
public:
  explicit CTestOrdner(const std::string & praefix = "feriant-test")
  {
    std::string muster = (std::filesystem::temp_directory_path() / (praefix + "-XXXXXX")).string();
    if (mkdtemp(muster.data()) == nullptr)
      throw std::runtime_error("Kein eigener Testordner " + muster + ": " + std::strerror(errno));
    mPfad = muster;
  }
  ~CTestOrdner()
  {
    std::error_code fehler;
    std::filesystem::remove_all(mPfad, fehler);
  }
  CTestOrdner(const CTestOrdner &) = delete;
  CTestOrdner & operator=(const CTestOrdner &) = delete;

  const std::filesystem::path & pfad() const { return mPfad; }
  std::filesystem::path operator/(const std::string & name) const { return mPfad / name; }

private:
  std::filesystem::path mPfad;
};
