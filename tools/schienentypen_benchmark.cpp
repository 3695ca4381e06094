// Reading the rail-type file and building the animation types from it, for a file whose one line
// is repeated N times (a broken or hand-edited data file), and for the game's own file repeated 1,
// 10, 40 and 100 times: the time must grow with N, not with N². Part one reads the rail types
// alone; part two also builds every animation type of the game's own definitions over them and
// writes the type cache, as the game does at its first start.
//
// Run from anywhere: the data root is a throw-away folder of its own; the animation definitions
// are read from the source tree's data/.

#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "graphics/CQuilbeckManager.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CSchienenFabrik.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

namespace
{
const char * const ckZeile =
  "Weg_LU_RU laufen { (37.5,66)@0\xB0 (42.188,63.25)@0\xB0 (46.875,60.5)@0\xB0 (51.562,57.75)@0\xB0 (56.25,55)@0\xB0 "
  "(60.938,52.25)@0\xB0 (65.625,49.5)@0\xB0 (70.312,46.75)@0\xB0 (75,44)@90\xB0 (79.688,46.75)@90\xB0 "
  "(84.375,49.5)@90\xB0 (89.062,52.25)@90\xB0 (93.75,55)@90\xB0 (98.438,57.75)@90\xB0 (103.125,60.5)@90\xB0 "
  "(107.812,63.25)@90\xB0 (112.5,66)@90\xB0 }";

std::string schienenText(long anzahl)
{
  std::string text = "{\n";
  for (long i = 0; i < anzahl; ++i)
    text += std::string(ckZeile) + "\n";
  return text + "}\n";
}

void schreibe(const std::string & pfad, const std::string & inhalt)
{
  std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
  std::ofstream(pfad, std::ios::binary | std::ios::trunc) << inhalt;
}

std::string quellDaten() { return std::string(FERIANT_QUELLVERZEICHNIS) + "/data/global/data/"; }

// The game's rail-type file with its entries `anzahl` times over.
std::string vervielfachteSchienenDatei(long anzahl)
{
  std::ifstream ein(quellDaten() + "strassen/schienentypen.dat", std::ios::binary);
  std::string eintraege;
  std::string zeile;
  while (std::getline(ein, zeile))
    if (zeile != "{" && zeile != "}" && !zeile.empty())
      eintraege += zeile + "\n";
  std::string text = "{\n";
  for (long i = 0; i < anzahl; ++i)
    text += eintraege;
  return text + "}\n";
}

// A throw-away data root, made the working directory, that takes the game's animation definitions.
struct CBenchmarkWurzel
{
  CBenchmarkWurzel()
  {
    std::string muster = (std::filesystem::temp_directory_path() / "feriant-schienen-XXXXXX").string();
    if (mkdtemp(muster.data()) != nullptr)
      mPfad = muster;
    std::filesystem::current_path(mPfad);
    schreibe(CPfadeVerzeichnis::getDateiName(),
             "{\n%ConfigDir% = benutzer/config/\n%DefaultsDir% = vorgaben/\n%Data% = " + quellDaten() + "\n"
             "%SchienenTypenDatei% = daten/schienen.dat\n%SchienenTypenDateiNeu% = daten/schienen.dat\n"
             "%AnimationsFabrikDatei% = " + quellDaten() + "animation/animationsfabrik.dat\n"
             "%AnimationsTypenCache% = benutzer/cache/typen.cache\n"
             "%AnimationsTypenCacheNeu% = benutzer/cache/typen.cache\n}\n");
    schreibe("vorgaben/animationtonstrategien.cfg", "{ ATS_Immer 0 ATS_Regelmaessig 2 ATS_Wahrscheinlichkeit 100 }\n");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CLog::setEmpfaenger([](CLog::EStufe, const std::string &) {});
  }
  ~CBenchmarkWurzel()
  {
    CLog::setEmpfaenger({});
    std::error_code fehler;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), fehler);
    std::filesystem::remove_all(mPfad, fehler);
  }
  std::filesystem::path mPfad = std::filesystem::temp_directory_path();
};

void leseSchienenTypen(benchmark::State & state, const std::string & text)
{
  for (auto _ : state)
  {
    CSchienenFabrik fabrik;
    std::istringstream ein(text);
    benchmark::DoNotOptimize(fabrik.ladePrototypen(ein, "Benchmark"));
  }
  state.SetComplexityN(state.range(0));
}

void SchienenTypenLesen(benchmark::State & state) { leseSchienenTypen(state, schienenText(state.range(0))); }
BENCHMARK(SchienenTypenLesen)->RangeMultiplier(4)->Range(250, 4000)->Complexity()->Unit(benchmark::kMillisecond);

void SchienenTypenDateiVervielfachtLesen(benchmark::State & state)
{
  leseSchienenTypen(state, vervielfachteSchienenDatei(state.range(0)));
}
BENCHMARK(SchienenTypenDateiVervielfachtLesen)->Arg(1)->Arg(10)->Arg(40)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

void baueAnimationsTypen(benchmark::State & state, const std::string & text)
{
  CBenchmarkWurzel wurzel;
  CQuilbeckManager grafik;
  schreibe("daten/schienen.dat", text);
  for (auto _ : state)
  {
    std::error_code fehler;
    std::filesystem::remove_all("benutzer/cache", fehler);
    CAnimationsFabrik fabrik;
    fabrik.initialisiereAnimationsTypen();
    benchmark::DoNotOptimize(fabrik.getPrototypListe().size());
  }
  state.SetComplexityN(state.range(0));
}

void AnimationsTypenAusSchienenTypen(benchmark::State & state) { baueAnimationsTypen(state, schienenText(state.range(0))); }
BENCHMARK(AnimationsTypenAusSchienenTypen)->RangeMultiplier(4)->Range(250, 4000)->Complexity()->Unit(benchmark::kMillisecond);

void AnimationsTypenAusVervielfachterSchienenDatei(benchmark::State & state)
{
  baueAnimationsTypen(state, vervielfachteSchienenDatei(state.range(0)));
}
BENCHMARK(AnimationsTypenAusVervielfachterSchienenDatei)->Arg(1)->Arg(10)->Arg(40)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
