// One target as a libFuzzer program (clang only): the target's name is compiled in, its samples are
// the seeds to start from (write them with -runs=0 and a corpus folder, or let them be found).
#include "tools/fuzz/FuzzZiele.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
  bereiteFuzzUmgebungVor();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * daten, std::size_t groesse)
{
  static const SFuzzZiel * ziel = findeFuzzZiel(FERIANT_FUZZ_ZIEL);
  static const bool probenGeprueft = [] {
    for (const std::string & probe : ziel->mProben())
      ziel->mPruefe(probe);
    return true;
  }();
  (void)probenGeprueft;
  ziel->mPruefe(std::string(reinterpret_cast<const char *>(daten), groesse));
  return 0;
}
