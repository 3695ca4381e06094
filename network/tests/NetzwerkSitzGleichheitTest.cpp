// Every machine of a network game plays the same game, whichever seat is its own: the same command
// lists, carried out for their senders, make the same save on the machine of every seat, but for
// the kind word of its own player. Each machine is played here in a process of its own (the game's
// state is process-wide), without sockets: what the lock-step broker would hand each machine is
// handed to it directly, a cycle after it was sent.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/ZufallSimu.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/tests/ProzessEnde.h"
#include "network/tests/NetzTestHilfen.h"
#include "network/tests/SitzZuege.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/players/CSpielerID.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <locale>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int mcMenschenSitze = 3;
// The session ids of the human seats, in seat order.
constexpr std::uint32_t mcErsteKennung = 101;
// Steps between a command's sending and its execution: two cycles of the lock-step.
constexpr std::uint32_t mcVerzoegerung = 12;

std::string sitzSpielText()
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << CSLSimulation::getSimulationsObjekt();
  return ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(aus.str());
}

// The game of the machine whose own seat is `eigenerSitz`, played `schritte` steps on `karte` with
// every human seat drawing its play from `saat`; its text goes to `datei`. Returns the process's code.
int spieleAlsSitz(int eigenerSitz, const std::string & karte, unsigned int saat, std::uint32_t schritte,
                  const std::string & datei)
{
  std::ofstream log(datei + ".log");
  CLog::setEmpfaenger([&log](CLog::EStufe, const std::string & text) { log << text << '\n'; });
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  setzeZurueckZufallSimu(saat);
  CNorveltManager manager;
  CSzenarioBeschreibung szenario;
  {
    CDatei szenarioDatei{CDateiName(karte)};
    szenarioDatei >> szenario;
  }
  // The seats as the host's start list gives them on every machine: the humans in session order,
  // then the computer.
  std::vector<ISpieler *> menschen;
  for (int sitz = 0; sitz < mcMenschenSitze; ++sitz)
  {
    const std::uint32_t kennung = mcErsteKennung + static_cast<std::uint32_t>(sitz);
    ASpieler * spieler = nullptr;
    if (sitz == eigenerSitz)
    {
      auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
      lokal->setObjektID(CSpielerID(kennung));
      spieler = lokal;
    }
    else
      spieler = CNetzwerkSpieler::newNetzwerkSpieler(kennung);
    spieler->setName("Sitz" + std::to_string(sitz + 1));
    menschen.push_back(spieler);
  }
  CComputerSpieler::erstelleEinen();
  CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(szenario);
  CSimulationsParameter parameter;
  parameter.setSzenarioBeschreibung(new CSzenarioBeschreibung(szenario));
  if (!CSLSimulation::initialisiere(parameter))
    return KProzessEnde::mcSpielStartetNicht;
  CSLSimulation::pausiere(false);
  std::vector<CSitzZuege> zuege;
  for (int sitz = 0; sitz < mcMenschenSitze; ++sitz)
    zuege.emplace_back(*menschen[static_cast<std::size_t>(sitz)], saat * 31u + static_cast<unsigned int>(sitz),
                       sitz == eigenerSitz);
  // By step of execution: the sender's seat and the text.
  std::multimap<std::uint32_t, std::pair<int, std::string>> faellig;
  std::string pruefungen;
  ISimulationIntern & simulation = CSLSimulation::getSimulation();
  for (std::uint32_t schritt = 0; schritt < schritte; ++schritt)
  {
    for (auto eintrag = faellig.begin(); eintrag != faellig.end() && eintrag->first <= schritt;
         eintrag = faellig.erase(eintrag))
    {
      std::unique_ptr<ISimulationsBefehl> befehl(
        ASimulationsBefehl::newNachricht(eintrag->second.second, menschen[static_cast<std::size_t>(eintrag->second.first)]));
      if (befehl)
        befehl->fuehreAus();
    }
    // As the lock-step's checks: the game as every machine sums it, every 25 cycles.
    if (schritt % 150 == 0)
      pruefungen += std::to_string(schritt) + ' ' + std::to_string(std::hash<std::string>{}(sitzSpielText())) + '\n';
    zuege[static_cast<std::size_t>(eigenerSitz)].ansicht();
    for (int sitz = 0; sitz < mcMenschenSitze; ++sitz)
      for (const std::string & text : zuege[static_cast<std::size_t>(sitz)].vorDemSchritt(schritt))
        faellig.emplace(schritt + mcVerzoegerung, std::make_pair(sitz, text));
    simulation.schritt();
  }
  // What the players see: each human seat has a hotel or an attraction standing or in building.
  for (const ISpieler * spieler : menschen)
  {
    bool baut = false;
    for (CGebaeude * produkt : CSLSimulation::getSimulationsObjekt().getGebaeudeFabrik().getProduktListe())
      baut = baut || (produkt->getKompositum().getBesitzer() == spieler &&
                      !produkt->getKompositum().getGebaeudeTyp().istFeriantenInformation());
    if (!baut)
      return KProzessEnde::mcSitzOhneBauten;
  }
  std::ofstream aus(datei, std::ios::binary);
  aus << pruefungen << sitzSpielText();
  aus.close();
  CSLSimulation::beenden();
  CLog::setEmpfaenger({});
  return aus ? KProzessEnde::mcGelungen : KProzessEnde::mcSpielNichtGeschrieben;
}

std::string sitzLies(const std::filesystem::path & pfad)
{
  std::ifstream ein(pfad, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// The first line in which two texts differ, both sides, for the report.
std::string ersteAbweichung(const std::string & a, const std::string & b)
{
  std::istringstream ea(a);
  std::istringstream eb(b);
  std::string za;
  std::string zb;
  for (int zeile = 1;; ++zeile)
  {
    const bool hatA = static_cast<bool>(std::getline(ea, za));
    const bool hatB = static_cast<bool>(std::getline(eb, zb));
    if (!hatA && !hatB)
      return {};
    if (!hatA || !hatB || za != zb)
      return "Zeile " + std::to_string(zeile) + ":\n  " + za.substr(0, 300) + "\n  " + zb.substr(0, 300);
  }
}

TEST(NetzwerkSitzGleichheitTest, JederSitzSpieltDasselbeSpiel)
{
  struct SFall
  {
    const char * karte;
    unsigned int saat;
  };
  const SFall faelle[] = {
    {"%Szenarien%multiplayer_strand.dat", 3},
    {"%Szenarien%multiplayer_strand.dat", 11},
    {"%Szenarien%multiplayer_safari.dat", 5},
    {"%Szenarien%multiplayer_tiefsee.dat", 8},
  };
  const std::uint32_t schritte = 4000;
  for (const SFall & fall : faelle)
  {
    const std::filesystem::path ordner =
      std::filesystem::temp_directory_path() / ("sitzgleich_" + std::to_string(getpid()) + "_" + std::to_string(fall.saat));
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    std::vector<pid_t> kinder;
    for (int sitz = 0; sitz < mcMenschenSitze; ++sitz)
    {
      const pid_t kind = fork();
      ASSERT_GE(kind, 0);
      if (kind == 0)
        _exit(spieleAlsSitz(sitz, fall.karte, fall.saat, schritte, (ordner / ("sitz" + std::to_string(sitz))).string()));
      kinder.push_back(kind);
    }
    for (pid_t kind : kinder)
    {
      const int code = warteAufProzessEnde(kind, 600000);
      EXPECT_EQ(code, 0) << fall.karte << " Saat " << fall.saat << ": " << KProzessEnde::text(code);
    }
    const std::string erster = sitzLies(ordner / "sitz0");
    ASSERT_FALSE(erster.empty()) << fall.karte;
    for (int sitz = 1; sitz < mcMenschenSitze; ++sitz)
    {
      const std::string anderer = sitzLies(ordner / ("sitz" + std::to_string(sitz)));
      EXPECT_TRUE(anderer == erster) << fall.karte << " Saat " << fall.saat << ", Sitz " << sitz + 1 << " gegen Sitz 1, "
                                     << ersteAbweichung(erster, anderer);
    }
    if (!HasFailure())
      std::filesystem::remove_all(ordner);
    else
      ADD_FAILURE() << "Spielstaende liegen in " << ordner;
  }
}
} // namespace
