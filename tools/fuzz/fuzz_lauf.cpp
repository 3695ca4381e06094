// The bounded fuzz run: for one target (or all), inputs made from its samples by deterministic
// mutations, each handed to the target's check. Same seed, same inputs: a failure found here is
// found again on the next run and in every build.
//
//   feriant_fuzz <target>|alle [inputs] [seed] [--budget=SECONDS] [--mindestens=N]
//
// It runs `inputs` inputs, or with a budget, inputs until the target has used that many seconds of
// CPU time, whichever comes first, but never fewer than --mindestens (20 by default): CPU time is
// what the inputs cost, while the wall time of a machine busy with other work only tells how busy it
// is, and the least count keeps a run under extreme load testing something. The budget bounds only
// how much work is done; what is tested is the same prefix of the same sequence, and the count run
// is printed, so that `feriant_fuzz <target> <count> <seed>` runs those inputs again.
#include "tools/fuzz/FuzzZiele.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

// How far a run goes: at most mEingaben inputs; with a budget (seconds of CPU time, 0 for none) it
// stops once the target has used it, but not before mMindestens inputs.
struct SGrenzen
{
  long mEingaben = 500;
  double mBudget = 0.0;
  long mMindestens = 20;
};

double cpuSekundenSeit(std::clock_t anfang)
{
  return static_cast<double>(std::clock() - anfang) / CLOCKS_PER_SEC;
}

int laufe(const SFuzzZiel & ziel, const SGrenzen & grenzen, std::uint64_t saat)
{
  const auto anfang = std::chrono::steady_clock::now();
  const std::clock_t cpuAnfang = std::clock();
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
  long eingaben = 0;
  bool budgetErschoepft = false;
  for (; eingaben < grenzen.mEingaben; ++eingaben)
  {
    if (grenzen.mBudget > 0.0 && eingaben >= grenzen.mMindestens && cpuSekundenSeit(cpuAnfang) >= grenzen.mBudget)
    {
      budgetErschoepft = true;
      break;
    }
    ziel.mPruefe(mutiere(proben, zufall));
  }
  const auto ms =
    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - anfang).count();
  std::printf("Fuzz-Ziel %s: %zu Proben, %ld von %ld Eingaben%s, %lld ms, %.0f ms CPU, keine Fehler\n", ziel.mName,
              proben.size(), eingaben, grenzen.mEingaben, budgetErschoepft ? " (Zeitbudget erschoepft)" : "",
              static_cast<long long>(ms), cpuSekundenSeit(cpuAnfang) * 1000.0);
  return 0;
}

void nenneAufruf(const char * programm)
{
  std::fprintf(stderr, "Aufruf: %s <Ziel>|alle [Eingaben] [Saat] [--budget=SEKUNDEN] [--mindestens=N]\nZiele:", programm);
  for (const SFuzzZiel & ziel : fuzzZiele())
    std::fprintf(stderr, " %s", ziel.mName);
  std::fprintf(stderr, "\n");
}

// A number that is not negative, whole for a count; false for anything else or anything after it.
bool leseZahl(const std::string & text, long & zahl)
{
  char * ende = nullptr;
  zahl = std::strtol(text.c_str(), &ende, 10);
  return !text.empty() && *ende == '\0' && zahl >= 0;
}

bool leseZahl(const std::string & text, double & zahl)
{
  char * ende = nullptr;
  zahl = std::strtod(text.c_str(), &ende);
  return !text.empty() && *ende == '\0' && zahl >= 0.0;
}
} // namespace

int main(int argc, char ** argv)
{
  if (argc < 2)
  {
    nenneAufruf(argv[0]);
    return 2;
  }
  SGrenzen grenzen;
  std::uint64_t saat = 1;
  int stelle = 0;
  for (int i = 2; i < argc; ++i)
  {
    const std::string wort = argv[i];
    bool gelesen = false;
    if (wort.rfind("--budget=", 0) == 0)
      gelesen = leseZahl(wort.substr(9), grenzen.mBudget);
    else if (wort.rfind("--mindestens=", 0) == 0)
      gelesen = leseZahl(wort.substr(13), grenzen.mMindestens);
    else if (stelle++ == 0)
      gelesen = leseZahl(wort, grenzen.mEingaben);
    else if (stelle == 2)
    {
      char * ende = nullptr;
      saat = std::strtoull(wort.c_str(), &ende, 10);
      gelesen = !wort.empty() && *ende == '\0';
    }
    if (!gelesen)
    {
      std::fprintf(stderr, "Unlesbares Argument: %s\n", wort.c_str());
      nenneAufruf(argv[0]);
      return 2;
    }
  }
  bereiteFuzzUmgebungVor();
  const std::string name = argv[1];
  if (name == "alle")
  {
    int fehler = 0;
    for (const SFuzzZiel & ziel : fuzzZiele())
      fehler |= laufe(ziel, grenzen, saat);
    return fehler;
  }
  const SFuzzZiel * ziel = findeFuzzZiel(name);
  if (!ziel)
  {
    std::fprintf(stderr, "Unbekanntes Ziel: %s\n", name.c_str());
    return 2;
  }
  return laufe(*ziel, grenzen, saat);
}
