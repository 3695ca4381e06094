// Frame time of the real game: the free game on the shipped beach map (every shipped map has the
// same size) in a 1024 x 768 window, with three computer opponents, played for three weeks first so
// that guests walk about, then
// the whole in-game surface drawn and presented, once without and once with the simulation step
// of a frame at normal speed, and with the step again while a window lies over the view: a builder's
// window on its statistics tab, and the manager's balance. The game's frame gate allows 40 ms per
// frame; the frame benchmarks report the median and the 99th percentile of their frames beside the
// mean, because a player notices the slow frames, not the average.
// Run under a display, e.g. xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/.../spielansicht_benchmark

#include "app/CAnwendungFeriant.h"
#include "app/CSpieloberflaeche.h"
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "graphics/CGrafik3D.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "gui/startscreens/CSpielStarter.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/CSimulation.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int mcBreite = 1024;
constexpr int mcHoehe = 768;
constexpr int mcVorlaufTage = 21;
constexpr int mcZusatzUrlauber = 300;

struct SSpiel
{
  std::unique_ptr<CProgrammFenster> fenster;
  std::unique_ptr<CPavrinManager> manager;
  std::unique_ptr<CSimulationsParameter> parameter;
  std::unique_ptr<CAnwendungFeriant> anwendung;
  CGrafik3D * grafik = nullptr;

  bool starte(std::string & fehler)
  {
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CHelfer::setDetailStufe(2);
    // Layout and dictionary as shipped, without touching the user's own copies.
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", "data/config/vorgaben/");
    CUebersetzer("TexteDeutsch");
    CRechteckeVerzeichnis().lade(CDateiName(std::string(CRechteckeVerzeichnis::getAutoDateiName())));
    CPfadeVerzeichnis::zuruecksetzen();
    fenster = CProgrammFenster::erstelle("Spielansicht-Benchmark", mcBreite, mcHoehe, true, fehler);
    if (!fenster)
      return false;
    manager = std::make_unique<CPavrinManager>(fenster->getHandle(), mcBreite, mcHoehe, 32, true);
    grafik = manager->getGrafikEngine3D();
    if (grafik == nullptr || !grafik->istBereit())
      return (fehler = "keine Grafik"), false;
    CDatei datei(CDateiName("%Szenarien%freiesspiel_strand.dat"));
    if (!datei.is_open())
      return (fehler = "freiesspiel_strand.dat fehlt"), false;
    parameter = std::make_unique<CSimulationsParameter>();
    auto szenario = std::make_unique<CSzenarioBeschreibung>(datei);
    const CSzenarioBeschreibung & beschreibung = *szenario;
    const std::string welt = beschreibung.getUrlaubsWelt();
    // As the set-up screen starts it: the player and three computer opponents, who build hotels
    // and attractions so that guests come.
    const auto erstelleSpieler = [&beschreibung]() {
      ASpieler::erstelle<CLokalerSpieler>();
      for (int i = 0; i < 3; ++i)
        CSpielStarter::erstelleComputerGegner(beschreibung, false);
    };
    if (!CSpielStarter::starte(std::move(szenario), welt, erstelleSpieler))
      return (fehler = "das Spiel startet nicht"), false;
    anwendung = std::make_unique<CAnwendungFeriant>();
    // A busy season on top of what the opponents attract: guests of the factory's first type.
    CUrlauberFabrik & fabrik = CSLSimulation::getSimulationsObjekt().getUrlauberFabrik();
    if (!fabrik.getPrototypListe().empty())
      for (int i = 0; i < mcZusatzUrlauber; ++i)
        fabrik.produziere(*fabrik.getPrototypListe().front());
    for (int i = 0; i < mcVorlaufTage * CZeit::getSchritteProTag(); ++i)
      CSLSimulation::getSimulation().schritt();
    std::printf("Urlauber im Spiel nach %d Tagen: %zu\n", mcVorlaufTage, CUrlauber::getAlleUrlauber().size());
    return true;
  }
  void zeichne()
  {
    anwendung->getHauptView()->zeigeDich();
    grafik->refresh();
  }
  ~SSpiel()
  {
    anwendung.reset();
    CSLSimulation::beenden();
    parameter.reset();
    manager.reset();
  }
};

SSpiel * spiel = nullptr;

void BM_SpielansichtZeichnen(benchmark::State & zustand)
{
  for (auto _ : zustand)
    spiel->zeichne();
}

// One frame as the game loop makes it, each timed on its own for the percentiles.
void frameMitSchritt(benchmark::State & zustand)
{
  std::vector<double> zeiten;
  for (auto _ : zustand)
  {
    const auto anfang = std::chrono::steady_clock::now();
    CSLSimulation::getSimulation().schritt();
    spiel->zeichne();
    zeiten.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count());
  }
  if (zeiten.empty())
    return;
  std::sort(zeiten.begin(), zeiten.end());
  zustand.counters["median_ms"] = zeiten[zeiten.size() / 2];
  zustand.counters["p99_ms"] = zeiten[std::min(zeiten.size() - 1, zeiten.size() * 99 / 100)];
}

void BM_FrameMitSimulationsSchritt(benchmark::State & zustand) { frameMitSchritt(zustand); }

// A builder of the player's, his window opened on its statistics tab, as a click on him would.
void BM_FrameMitBauarbeiterFenster(benchmark::State & zustand)
{
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  CBauarbeiterFabrik & fabrik = CSLSimulation::getSimulationsObjekt().getBauarbeiterFabrik();
  if (fabrik.getPrototypListe().empty())
  {
    zustand.SkipWithError("kein Bauarbeitertyp");
    return;
  }
  CBauarbeiter * bauarbeiter = fabrik.produziere(*fabrik.getPrototypListe().front());
  bauarbeiter->setArbeitgeber(&lokal);
  lokal.getAngestelltenPool()->fuegeAngestelltenZu(bauarbeiter);
  CSpielZustand & spielZustand = *spiel->anwendung->getSpielZustandObjekt();
  spielZustand.oeffneMenueAngestellter(bauarbeiter);
  for (const auto & eintrag : spiel->anwendung->getSpieloberflaeche()->getAngestelltenMenueVerwaltung()->getOberMenueFabrik().getEintraege())
    if (eintrag->mpOberMenue != nullptr)
      eintrag->mpOberMenue->selektiereSchalter(2);
  frameMitSchritt(zustand);
  spielZustand.schliesseOffenesMenue();
}

// The manager's window with the balance of the weeks played.
void BM_FrameMitStatistikFenster(benchmark::State & zustand)
{
  CSpielZustand & spielZustand = *spiel->anwendung->getSpielZustandObjekt();
  spielZustand.oeffneMenue(MENUE_Manager);
  frameMitSchritt(zustand);
  spielZustand.schliesseOffenesMenue();
}
} // namespace

BENCHMARK(BM_SpielansichtZeichnen)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FrameMitSimulationsSchritt)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FrameMitBauarbeiterFenster)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FrameMitStatistikFenster)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char ** argv)
{
  benchmark::Initialize(&argc, argv);
  SSpiel s;
  std::string fehler;
  if (!s.starte(fehler))
  {
    std::fprintf(stderr, "spielansicht_benchmark: %s\n", fehler.c_str());
    return 1;
  }
  spiel = &s;
  benchmark::RunSpecifiedBenchmarks();
  spiel = nullptr;
  benchmark::Shutdown();
  return 0;
}
