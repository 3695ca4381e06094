// The bounded fuzz run: for one target (or all), a fixed number of inputs made from its samples by
// deterministic mutations, each handed to the target's check. Same seed, same inputs: a failure
// found here is found again on the next run and in every build.
//
//   feriant_fuzz <target>|alle [iterations] [seed]
#include "tools/fuzz/FuzzZiele.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
class CFuzzZufall
{
public:
  explicit CFuzzZufall(std::uint64_t saat) : mZustand(saat * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t naechste()
  {
    mZustand ^= mZustand << 13;
    mZustand ^= mZustand >> 7;
    mZustand ^= mZustand << 17;
    return mZustand;
  }
  std::size_t bis(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(naechste() % n); }

private:
  std::uint64_t mZustand;
};

// Tokens that readers treat specially: marks, separators, numbers at the edges of their types.
const char * const ckFuzzWoerter[] = {"{", "}", "[", "]", "(", ")", ",", "=", "\"", "\n", "\r\n", " ", "\t",
                                      "-1", "0", "99999999999", "-2147483648", "2147483647", "4294967296",
                                      "1e999", "nan", "-0", "LeererDateiname", "%ConfigDir%", "../", "->",
                                      "().serialisiereVon(istrstream(\"", "\"))", "\xFF\xFE", "\xE4", "J", "N"};

std::string mutiere(const std::vector<std::string> & proben, CFuzzZufall & zufall)
{
  std::string text = proben.empty() ? std::string() : proben[zufall.bis(proben.size())];
  const std::size_t schritte = 1 + zufall.bis(4);
  for (std::size_t s = 0; s < schritte; ++s)
  {
    const std::size_t stelle = zufall.bis(text.size() + 1);
    switch (zufall.bis(8))
    {
    case 0: // one bit
      if (!text.empty())
        text[zufall.bis(text.size())] ^= static_cast<char>(1u << zufall.bis(8));
      break;
    case 1: // one byte
      if (!text.empty())
        text[zufall.bis(text.size())] = static_cast<char>(zufall.bis(256));
      break;
    case 2: // a token
    {
      const std::string wort = ckFuzzWoerter[zufall.bis(sizeof(ckFuzzWoerter) / sizeof(ckFuzzWoerter[0]))];
      text.insert(stelle, wort);
      break;
    }
    case 3: // a range goes
      text.erase(stelle, zufall.bis(32) + 1);
      break;
    case 4: // a range twice
      if (!text.empty())
      {
        const std::size_t anfang = zufall.bis(text.size());
        text.insert(stelle, text.substr(anfang, zufall.bis(64) + 1));
      }
      break;
    case 5: // cut short
      text.resize(stelle);
      break;
    case 6: // the tail of another sample
      if (!proben.empty())
      {
        const std::string & andere = proben[zufall.bis(proben.size())];
        text = text.substr(0, stelle) + andere.substr(zufall.bis(andere.size() + 1));
      }
      break;
    default: // a long run of one byte
      text.insert(stelle, zufall.bis(5000) + 1, static_cast<char>(zufall.bis(256)));
      break;
    }
  }
  return text;
}

int laufe(const SFuzzZiel & ziel, long iterationen, std::uint64_t saat)
{
  const auto anfang = std::chrono::steady_clock::now();
  const std::vector<std::string> proben = ziel.mProben();
  if (proben.empty())
  {
    std::fprintf(stderr, "Fuzz-Ziel %s: keine Proben\n", ziel.mName);
    return 1;
  }
  // The samples themselves first: a value written by the library must read back as written.
  for (const std::string & probe : proben)
    ziel.mPruefe(probe);
  CFuzzZufall zufall(saat);
  for (long i = 0; i < iterationen; ++i)
    ziel.mPruefe(mutiere(proben, zufall));
  const auto ms =
    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - anfang).count();
  std::printf("Fuzz-Ziel %s: %zu Proben, %ld Eingaben, %lld ms, keine Fehler\n", ziel.mName, proben.size(),
              iterationen, static_cast<long long>(ms));
  return 0;
}
} // namespace

int main(int argc, char ** argv)
{
  if (argc < 2)
  {
    std::fprintf(stderr, "Aufruf: %s <Ziel>|alle [Eingaben] [Saat]\nZiele:", argv[0]);
    for (const SFuzzZiel & ziel : fuzzZiele())
      std::fprintf(stderr, " %s", ziel.mName);
    std::fprintf(stderr, "\n");
    return 2;
  }
  const long iterationen = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 500;
  const std::uint64_t saat = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  bereiteFuzzUmgebungVor();
  const std::string name = argv[1];
  if (name == "alle")
  {
    int fehler = 0;
    for (const SFuzzZiel & ziel : fuzzZiele())
      fehler |= laufe(ziel, iterationen, saat);
    return fehler;
  }
  const SFuzzZiel * ziel = findeFuzzZiel(name);
  if (!ziel)
  {
    std::fprintf(stderr, "Unbekanntes Ziel: %s\n", name.c_str());
    return 2;
  }
  return laufe(*ziel, iterationen, saat);
}
