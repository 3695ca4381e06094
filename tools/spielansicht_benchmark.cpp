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

#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DSurface8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// The picture of the game view after start-up, as a PPM file: a change that should only save time
// must leave it the same to the byte.
bool schreibeFoto(const char * datei)
{
  spiel->anwendung->getHauptView()->zeigeDich();
  IDirect3DDevice8 * geraet = spiel->grafik->getDevice();
  IDirect3DSurface8 * flaeche = nullptr;
  if (geraet == nullptr || FAILED(geraet->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &flaeche)) || flaeche == nullptr)
    return false;
  std::vector<D3DCOLOR> pixel;
  const bool gelesen = SUCCEEDED(geraet->lesePixel(flaeche, pixel));
  flaeche->Release();
  if (!gelesen || pixel.size() != static_cast<std::size_t>(mcBreite) * mcHoehe)
    return false;
  std::ofstream aus(datei, std::ios::binary);
  aus << "P6\n" << mcBreite << ' ' << mcHoehe << "\n255\n";
  for (D3DCOLOR p : pixel)
  {
    const char rgb[3] = {static_cast<char>((p >> 16) & 0xFF), static_cast<char>((p >> 8) & 0xFF), static_cast<char>(p & 0xFF)};
    aus.write(rgb, 3);
  }
  return static_cast<bool>(aus);
}

void BM_SpielansichtZeichnen(benchmark::State & zustand)
{
  for (auto _ : zustand)
    spiel->zeichne();
}

// One frame as the game loop makes it, each timed on its own for the percentiles.
void frameMitSchritt(benchmark::State & zustand)
{
  std::vector<double> zeiten, schritte;
  for (auto _ : zustand)
  {
    const auto anfang = std::chrono::steady_clock::now();
    CSLSimulation::getSimulation().schritt();
    const auto gerechnet = std::chrono::steady_clock::now();
    spiel->zeichne();
    zeiten.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count());
    schritte.push_back(std::chrono::duration<double, std::milli>(gerechnet - anfang).count());
  }
  if (zeiten.empty())
    return;
  // The step's own share of the slow frames tells a simulation spike from a slow drawing.
  const auto perzentil = [](std::vector<double> werte, std::size_t von100) {
    std::sort(werte.begin(), werte.end());
    return werte[std::min(werte.size() - 1, werte.size() * von100 / 100)];
  };
  zustand.counters["median_ms"] = perzentil(zeiten, 50);
  zustand.counters["p99_ms"] = perzentil(zeiten, 99);
  zustand.counters["schritt_p99_ms"] = perzentil(schritte, 99);
  zustand.counters["schritt_max_ms"] = *std::max_element(schritte.begin(), schritte.end());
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
  // --foto=DATEI writes the picture and measures nothing.
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--foto=", 7) == 0)
    {
      const bool geschrieben = schreibeFoto(argv[i] + 7);
      spiel = nullptr;
      return geschrieben ? 0 : 1;
    }
  benchmark::RunSpecifiedBenchmarks();
  spiel = nullptr;
  benchmark::Shutdown();
  return 0;
}
