// The check sum of a network game: every few cycles each machine hashes the whole text of its game
// (what its save holds) and sends the sum with its cycle message. This measures one sum over a busy
// late game: the beach network map with the player and three computer opponents, several hundred
// guests landed and the weeks played until the opponents' resorts stand and the guests walk about.
// --spielstand=DATEI hashes a save instead (one the game runner wrote with --speichern, say).
// Besides the time of one sum it reports the length of the text and the share of a second of play
// the sums take at the game's pace (a sum every mcPruefAbstand cycles of six steps of 40 ms).
// Headless: run build/.../pruefsumme_benchmark, best held to one core (taskset -c 5).

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/ZufallSimu.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/CZeit.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CLokalerSpieler.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <locale>
#include <memory>
#include <sstream>
#include <string>

#include <time.h>

namespace
{
constexpr int mcVorlaufTage = 28;
constexpr int mcUrlauber = 600;
// A cycle is two beats of the network clock, which beats every third step; a step is a 40 ms frame.
constexpr double mcSchritteProZyklus = 6.0;
constexpr double mcSchritteProSekunde = 25.0;

bool baueSpiel(std::string & fehler)
{
  auto szenario = std::make_unique<CSzenarioBeschreibung>();
  {
    CDatei datei{CDateiName("%Szenarien%multiplayer_strand.dat")};
    if (!datei.is_open())
      return (fehler = "multiplayer_strand.dat fehlt"), false;
    datei >> *szenario;
  }
  CSimulationsParameter parameter;
  IUrlaubsWelt * welt = CUrlaubsWelt::newUrlaubsWelt(szenario->getUrlaubsWelt());
  if (welt == nullptr)
    return (fehler = "unbekannte Welt " + szenario->getUrlaubsWelt()), false;
  parameter.setUrlaubsWelt(welt);
  ASpieler::erstelle<CLokalerSpieler>();
  for (int i = 0; i < 3; ++i)
  {
    CComputerSpieler::erstelleEinen();
    CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(*szenario);
  }
  parameter.setSzenarioBeschreibung(szenario.release());
  if (!CSLSimulation::initialisiere(parameter))
    return (fehler = "das Spiel startet nicht"), false;
  CSLSimulation::pausiere(false);
  CUrlauberFabrik & fabrik = CSLSimulation::getSimulationsObjekt().getUrlauberFabrik();
  if (fabrik.getPrototypListe().empty())
    return (fehler = "die Urlauberfabrik kennt keinen Urlaubertyp"), false;
  // Of every guest type in turn, as the airport lands them.
  for (int i = 0; i < mcUrlauber;)
    for (auto typ = fabrik.getPrototypListe().begin(); typ != fabrik.getPrototypListe().end() && i < mcUrlauber; ++typ, ++i)
      fabrik.produziere(**typ);
  for (int i = 0; i < mcVorlaufTage * CZeit::getSchritteProTag(); ++i)
    CSLSimulation::getSimulation().schritt();
  return true;
}

bool ladeSpiel(const std::string & pfad, std::string & fehler)
{
  CSimulationsParameter parameter;
  parameter.setSpielstandDateiName(CDateiName::wieGegeben(pfad));
  if (!CSLSimulation::initialisiere(parameter))
    return (fehler = "Spielstand " + pfad + " nicht lesbar"), false;
  return true;
}

std::size_t textLaenge()
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << CSLSimulation::getSimulationsObjekt();
  return aus.str().size();
}

double prozessSekunden()
{
  timespec zeit{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &zeit);
  return static_cast<double>(zeit.tv_sec) + static_cast<double>(zeit.tv_nsec) * 1e-9;
}

// What a machine does every check-sum cycle. The counters take the process's CPU time: on a shared
// machine the wall time counts the other programs too.
void BM_Pruefsumme(benchmark::State & zustand)
{
  const double anfang = prozessSekunden();
  for (auto _ : zustand)
    benchmark::DoNotOptimize(ABefehlsVermittlerNetzwerk::berechnePruefsumme());
  const double proSumme = zustand.iterations() > 0 ? (prozessSekunden() - anfang) / static_cast<double>(zustand.iterations()) : 0.0;
  const double summenProSpielSekunde = mcSchritteProSekunde / (mcSchritteProZyklus * ABefehlsVermittlerNetzwerk::mcPruefAbstand);
  zustand.counters["ms_pro_summe"] = proSumme * 1e3;
  zustand.counters["ms_pro_spielsekunde"] = proSumme * 1e3 * summenProSpielSekunde;
  zustand.counters["text_bytes"] = static_cast<double>(textLaenge());
}

// The sum as it was taken before it was streamed: the whole text, a copy without the own player,
// then the hash over it. Kept to show what the streaming saves; it must give the same sum.
void BM_PruefsummeUeberGanzenText(benchmark::State & zustand)
{
  std::uint64_t summe = 0;
  for (auto _ : zustand)
  {
    std::ostringstream aus;
    aus.imbue(std::locale::classic());
    aus << CSLSimulation::getSimulationsObjekt();
    const std::string text = ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(aus.str());
    summe = 14695981039346656037ull;
    for (unsigned char zeichen : text)
    {
      summe ^= zeichen;
      summe *= 1099511628211ull;
    }
    benchmark::DoNotOptimize(summe);
  }
  if (summe != ABefehlsVermittlerNetzwerk::berechnePruefsumme())
    zustand.SkipWithError("die gestreamte Summe weicht ab");
}

// The text alone, as a save writes it, for the share the hash adds to it.
void BM_SpielText(benchmark::State & zustand)
{
  for (auto _ : zustand)
  {
    std::ostringstream aus;
    aus.imbue(std::locale::classic());
    aus << CSLSimulation::getSimulationsObjekt();
    benchmark::DoNotOptimize(aus.str().size());
  }
}
} // namespace

BENCHMARK(BM_Pruefsumme)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PruefsummeUeberGanzenText)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SpielText)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char ** argv)
{
  benchmark::Initialize(&argc, argv);
  std::string spielstand;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--spielstand=", 13) == 0)
      spielstand = std::filesystem::absolute(argv[i] + 13).string();
    else
    {
      std::fprintf(stderr, "Aufruf: pruefsumme_benchmark [--spielstand=DATEI] [--benchmark_...]\n");
      return 2;
    }
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  setzeZurueckZufallSimu(5);
  CNorveltManager manager;
  manager.setzeLokalenBefehlsVermittler();
  std::string fehler;
  if (!(spielstand.empty() ? baueSpiel(fehler) : ladeSpiel(spielstand, fehler)))
  {
    std::fprintf(stderr, "pruefsumme_benchmark: %s\n", fehler.c_str());
    return 1;
  }
  std::printf("Spieler: %zu, Urlauber: %zu, Schritt %u\n", ASpieler::getSpielerListe().size(), CUrlauber::getAlleUrlauber().size(),
              CSLSimulation::getSimulationsObjekt().getZeitInSchritten());
  benchmark::RunSpecifiedBenchmarks();
  CSLSimulation::beenden();
  benchmark::Shutdown();
  return 0;
}
