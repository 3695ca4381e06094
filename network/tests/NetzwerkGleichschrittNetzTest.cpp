// Three processes on the loopback play one game of the shipped data in lock-step: the host starts
// it from the lobby for two guests once both reported ready, the participants issue commands in
// the running game, one of them for another player's builder, and after a simulated week all three
// hold the same game: the same hash every 100 cycles, the same save but for which human player each
// machine writes as its own.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/ZufallSimu.h"
#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CDirectPlay.h"
#include "network/CPlayerInfo.h"
#include "network/CSLNetzwerk.h"
#include "network/CSimulationsBefehlBereitMeldung.h"
#include "network/CSimulationsBefehlInitialisierung.h"
#include "network/tests/NetzTestHilfen.h"
#include "network/tests/SitzZuege.h"
#include "platform/dplay/IDirectPlay8Peer.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/core/CBefehlAlsText.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/players/ASpieler.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <locale>
#include <random>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace
{
using TGleichschrittUhr = std::chrono::steady_clock;

constexpr int mcGleichschrittPeers = 2;

// Each machine writes its own player with the kind word of the local player, the others as
// network players; apart from that the games must not differ by a byte.
// Compares games, not files: a save file carries its own seal line, a sum over its whole text.
std::string gleichschrittOhneEigenenSpieler(std::string text)
{
  return ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(CSpielstandSiegel::ohneSiegel(text));
}

std::string gleichschrittSpielText()
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << CSLSimulation::getSimulationsObjekt();
  return gleichschrittOhneEigenenSpieler(aus.str());
}

// Runs the game with the main loop's order (network messages, then one step unless paused) until
// `schritte` steps have run; every 600 steps (100 cycles) the hash of the game's text goes to the
// protocol, so that a parting of the ways shows where it began.
bool gleichschrittSpiele(std::uint32_t schritte, std::ostream & protokoll,
                         const std::function<void(std::uint32_t)> & vorDemSchritt)
{
  const std::uint32_t anfang = CSLSimulation::getSimulationsObjekt().getZeitInSchritten();
  const auto ende = TGleichschrittUhr::now() + std::chrono::milliseconds(frist(240000));
  while (TGleichschrittUhr::now() < ende)
  {
    ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
    if (!CSLSimulation::istInitialisiert())
      return false;
    const std::uint32_t gelaufen = CSLSimulation::getSimulationsObjekt().getZeitInSchritten() - anfang;
    if (gelaufen >= schritte)
    {
      protokoll << gelaufen << ' ' << std::hash<std::string>{}(gleichschrittSpielText()) << '\n';
      return true;
    }
    if (CSLSimulation::istPausiert())
    {
      // Taken out of the session, the game stays paused for good.
      if (!CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
        return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    vorDemSchritt(gelaufen);
    CSLSimulation::getSimulation().schritt();
    if ((gelaufen + 1) % 600 == 0 && gelaufen + 1 < schritte)
      protokoll << (gelaufen + 1) << ' ' << std::hash<std::string>{}(gleichschrittSpielText()) << '\n';
  }
  return false;
}

// The beach of the free game, with its map file, or the scenario named.
CSzenarioBeschreibung gleichschrittSzenario(const std::string & name = "%Szenarien%freiesspiel_strand.dat")
{
  CSzenarioBeschreibung szenario;
  CDatei datei{CDateiName(name)};
  datei >> szenario;
  return szenario;
}

// A game in which every human seat plays (CSitzZuege) on a network map, each from the seed and its
// seat; none: the seats issue the fixed commands below.
struct SJederSpielt
{
  std::string karte;
  unsigned int saat = 0;
};

// A builder lays a footpath of five fields diagonally from (x,y), in the command's own text form.
std::string gleichschrittWeg(int x, int y, const std::string & bauarbeiter)
{
  auto k = [](int a, int b) { return "(" + std::to_string(a) + "," + std::to_string(b) + ")"; };
  std::string felder;
  for (int i = 0; i < 5; ++i)
    felder += k(x + i, y + i) + " ";
  const std::string flaeche = k(x, y) + " 0 " + k(x, y) + " 1 5 " + k(x + 5, y + 5);
  return "CSimulationsBefehlBauarbeiterBautWeg ().serialisiereVon(istrstream(\" " + flaeche + "  N {  }{  }N {  }{  }#0 " +
         flaeche + " " + k(x, y) + " " + k(x + 4, y + 4) + " { " + felder + " } 20 -8 (-1,1) (1,1) (0,0)  \x04 " + bauarbeiter +
         "   \")) ";
}

void gleichschrittDatenWurzel()
{
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  setzeZurueckZufallSimu(7);
}

// One participant, in its own process. The exit code names what went wrong (0: nothing).
// With a computer seat the host seats a computer player after the guests; the guests learn from
// the host's list which player it is.
int gleichschrittTeilnehmer(bool host, std::uint16_t port, int schreibEnde, const std::string & ordner, std::uint32_t schritte,
                            bool mitComputer = false, const SJederSpielt * jederSpielt = nullptr, std::uint32_t verfaelscheBei = 0)
{
  std::ofstream logDatei(ordner + "/" + std::to_string(getpid()) + ".log");
  CLog::setEmpfaenger([&logDatei](CLog::EStufe, const std::string & text) { logDatei << text << '\n' << std::flush; });
  gleichschrittDatenWurzel();
  ABefehlsVermittlerNetzwerk::setPruefOrdner(ordner);
  CNorveltManager manager;
  CDirectPlay & dp = starteLoopbackSitzung();
  const CSzenarioBeschreibung szenario =
    jederSpielt != nullptr ? gleichschrittSzenario(jederSpielt->karte) : gleichschrittSzenario();
  CPlayerInfo ich(host ? "Hanna" : "Gast");
  int bereit = 0;
  CNetzTestVerbindung2<bool, const ISpieler *> bereitVerbindung([&bereit](bool b, const ISpieler *) { bereit += b ? 1 : 0; });
  CSimulationsBefehlBereitMeldung::anmeldenAnBereit(&bereitVerbindung);
  std::unique_ptr<CSimulationsParameter> lobbyEinstellungen;
  if (host)
  {
    if (CSLNetzwerk::host(ich, szenario) != S_OK)
      return KProzessEnde::mcHostSitzungScheitert;
    if (!warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 1; }, 20000, 2))
      return KProzessEnde::mcHostNichtImNetz;
    const std::uint16_t eigenerPort = dp.getLokalerPort();
    if (write(schreibEnde, &eigenerPort, sizeof(eigenerPort)) != sizeof(eigenerPort))
      return KProzessEnde::mcHostPortNichtGemeldet;
    // Both guests report ready; then the host starts the game from its lobby for everybody.
    if (!warteAuf([&bereit] { return bereit == mcGleichschrittPeers; }, 30000, 2))
      return KProzessEnde::mcNichtAlleBereit;
    if (mitComputer)
    {
      CComputerSpieler::erstelleEinen();
      CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(szenario);
    }
    starteSpielFuerAlle(szenario);
  }
  else
  {
    if (const int fehler = trittLoopbackBei(port, ich))
      return fehler;
    // The lobby's seat switch names the first seat, as after the computer's colour was swapped
    // with the host's: the host's list says which player is the computer.
    if (mitComputer)
    {
      lobbyEinstellungen = std::make_unique<CSimulationsParameter>();
      lobbyEinstellungen->setSchalter(0, true);
    }
    // The other guest may still be joining: ready once every participant is known to the host.
    CSimulationsBefehlBereitMeldung(true).schickeAb();
  }
  if (!warteAuf([] { return CSLSimulation::istInitialisiert(); }, 30000, 2))
    return KProzessEnde::mcSpielStartetNicht;
  if (ASpieler::getSpielerListe().size() != 1 + mcGleichschrittPeers + (mitComputer ? 1u : 0u))
    return KProzessEnde::mcSpielerZahlFalsch;
  if (mitComputer && CComputerSpieler::getAnzahl() != 1)
    return KProzessEnde::mcComputerSpielerFehlt;
  // Each machine gives every human player one builder and the same money, in seat order, before
  // the first step, as a scenario would; a computer player keeps what the game gave it and hires
  // its own staff.
  CBauarbeiterFabrik & fabrik = CSLSimulation::getSimulationsObjekt().getBauarbeiterFabrik();
  if (fabrik.getPrototypListe().empty())
    return KProzessEnde::mcKeinBauarbeiterTyp;
  std::vector<std::string> bauarbeiter;
  std::size_t eigenerPlatz = 0;
  std::vector<ISpieler *> menschen;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    if (spieler->istComputerSpieler())
      continue;
    menschen.push_back(spieler);
    if (jederSpielt != nullptr)
    {
      // The seat hires its own builder, with the money the map gives it.
      if (spieler->istLokalerSpieler())
        eigenerPlatz = menschen.size() - 1;
      continue;
    }
    spieler->getKonto().setStartGeld(100000);
    CBauarbeiter * neu = fabrik.produziere(*fabrik.getPrototypListe().front());
    neu->setArbeitgeber(spieler);
    if (spieler->istLokalerSpieler())
      eigenerPlatz = bauarbeiter.size();
    bauarbeiter.push_back(neu->getBauarbeiterID().getText());
  }
  // The host and the first guest each send their own builder; the second guest sends the host's
  // builder, which every machine refuses, and before that the immediate demolition of the whole
  // map, every player's buildings with it, which the host does not forward and nobody carries out.
  // Each path lies in the area of the office the map gives the sender's seat (the host's at (30,10),
  // the first guest's at (9,13)): a path outside it would be refused and cost nothing.
  const std::uint32_t wann = 100 + 100 * static_cast<std::uint32_t>(eigenerPlatz);
  const std::string befehl = jederSpielt != nullptr ? std::string()
                             : eigenerPlatz == 0    ? gleichschrittWeg(28, 14, bauarbeiter[0])
                                                    : gleichschrittWeg(2, 10 + 10 * static_cast<int>(eigenerPlatz),
                                                                       bauarbeiter[eigenerPlatz == 2 ? 0 : eigenerPlatz]);
  const std::size_t gebaeudeAmAnfang = CSLSimulation::getSimulation().getGebaeudeFabrik().getProduktListe().size();
  std::unique_ptr<CSitzZuege> zuege;
  if (jederSpielt != nullptr)
    zuege = std::make_unique<CSitzZuege>(*menschen.at(eigenerPlatz),
                                         jederSpielt->saat * 31u + static_cast<unsigned int>(eigenerPlatz), true);
  auto vorDemSchritt = [&](std::uint32_t schritt)
  {
    // The second guest's game goes its own way: one more coin in his own account, at his machine only.
    if (verfaelscheBei != 0 && schritt == verfaelscheBei && eigenerPlatz == 2)
      menschen.at(eigenerPlatz)->getKonto().Einnehmen(1);
    if (zuege)
    {
      zuege->ansicht();
      // As the player's screen sends them: through this machine's broker, acting for its player.
      for (const std::string & text : zuege->vorDemSchritt(schritt))
        if (std::unique_ptr<ISimulationsBefehl> b{ASimulationsBefehl::newNachricht(text)})
          b->schickeAb();
      return;
    }
    std::string text;
    if (schritt == wann)
      text = befehl;
    else if (schritt == 50 && eigenerPlatz == 2)
      text = "CSimulationsBefehlFlaecheAbreissen ().serialisiereVon(istrstream(\" (0,0) 0 (0,0) 69 69 (69,69)  N {  }{  }N "
             "{  }{  }#0  \")) ";
    if (text.empty())
      return;
    std::unique_ptr<ISimulationsBefehl> b(ASimulationsBefehl::newNachricht(text));
    if (b)
    {
      // As a peer would put it into its cycle list, past its own broker's refusal.
      auto * vermittler = dynamic_cast<ABefehlsVermittlerNetzwerk *>(ASimulationsBefehl::getInstalliertenBefehlsVermittler());
      if (b->getBefehlsName() == "CSimulationsBefehlFlaecheAbreissen" && vermittler != nullptr)
        vermittler->fuegeAbzuschickendenBefehlVonHinzu(ABefehlsVermittlerNetzwerk::getLocalPlayerDPNID(), CBefehlAlsText(text));
      else
        b->schickeAb();
    }
  };
  std::ofstream protokoll(ordner + "/" + std::to_string(getpid()) + ".hash");
  // The machine whose game was made to split is taken out of it and stops where it was: it writes
  // what it has like the others.
  if (!gleichschrittSpiele(schritte, protokoll, vorDemSchritt) &&
      (verfaelscheBei == 0 || CSLNetzwerk::existiertBefehlsVermittlerNetzwerk() || !CSLSimulation::istInitialisiert()))
    return KProzessEnde::mcSpieltNicht;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    protokoll << spieler->getKonto().getSaldo() << ' ';
  protokoll << '\n';
  // What each human seat has standing or in building besides its offices: hotels and attractions.
  if (jederSpielt != nullptr)
  {
    protokoll << "Bauten";
    for (const ISpieler * spieler : menschen)
    {
      std::set<const IGebaeude *> bauten;
      for (CGebaeude * produkt : CSLSimulation::getSimulation().getGebaeudeFabrik().getProduktListe())
      {
        const IGebaeude & haus = produkt->getKompositum();
        if (haus.getBesitzer() == spieler && !haus.getGebaeudeTyp().istFeriantenInformation())
          bauten.insert(&haus);
      }
      protokoll << ' ' << bauten.size();
    }
    protokoll << '\n';
  }
  if (CSLSimulation::getSimulation().getGebaeudeFabrik().getProduktListe().size() < gebaeudeAmAnfang)
    return KProzessEnde::mcGebaeudeVerschwunden;
  // The computer player's staff and the finished buildings it owns besides its information office.
  if (mitComputer)
  {
    CComputerSpieler & computer = *CComputerSpieler::getComputerSpielerListe().front();
    int gebaeude = 0;
    for (CGebaeude * produkt : CSLSimulation::getSimulation().getGebaeudeFabrik().getProduktListe())
    {
      const IGebaeude & haus = produkt->getKompositum();
      if (haus.getBesitzer() == &computer && !haus.istBaustelle() && !haus.getGebaeudeTyp().istFeriantenInformation())
        ++gebaeude;
    }
    const CAngestelltenPool * pool = computer.getAngestelltenPool();
    protokoll << "Computer " << (pool != nullptr ? pool->getAlleAngestellten().size() : 0u) << ' ' << gebaeude << '\n';
  }
  protokoll.close();
  if (!CSLSimulation::speichereSpielstandUnter(ordner + "/" + std::to_string(getpid()) + ".sav"))
    return KProzessEnde::mcSpielstandNichtGespeichert;
  // Stay until every participant has written its game, so that nobody sees this one leave before
  // its last step.
  auto alleDurch = [&ordner] {
    std::size_t saves = 0;
    std::error_code fehler;
    for (const auto & eintrag : std::filesystem::directory_iterator(ordner, fehler))
      saves += eintrag.path().extension() == ".sav" ? 1u : 0u;
    return saves == static_cast<std::size_t>(1 + mcGleichschrittPeers);
  };
  if (!warteAuf(alleDurch, 60000, 2))
    return KProzessEnde::mcAndereNichtFertig;
  CSimulationsBefehlBereitMeldung::abmeldenVonBereit(&bereitVerbindung);
  CSLNetzwerk::beenden();
  CSLSimulation::beenden();
  CLog::setEmpfaenger({});
  return 0;
}

std::string gleichschrittLies(const std::filesystem::path & pfad)
{
  std::ifstream ein(pfad, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// A fresh folder of the temporary directory for one game's files.
std::filesystem::path gleichschrittOrdner(const std::string & name)
{
  const std::filesystem::path ordner = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(ordner);
  std::filesystem::create_directories(ordner);
  return ordner;
}

// The host and the guests, each in a process of its own, played to their end: `teilnehmer(host,
// port, schreibEnde)` is one participant. The ids, the host's first; none when the host reported no
// port. Each participant that did not end well is a failure of the test.
std::vector<pid_t> gleichschrittMitAllen(const std::function<int(bool, std::uint16_t, int)> & teilnehmer, int warteMs = 60000)
{
  const SHostProzess hostProzess = starteHostProzess([&](int schreibEnde) { return teilnehmer(true, 0, schreibEnde); }, 20000);
  if (hostProzess.port == 0)
  {
    ADD_FAILURE() << "der Host meldet keinen Port, Code " << KProzessEnde::text(hostProzess.code);
    return {};
  }
  std::vector<pid_t> kinder{hostProzess.kind};
  for (int i = 0; i < mcGleichschrittPeers; ++i)
  {
    const pid_t peer = fork();
    if (peer == 0)
      _exit(teilnehmer(false, hostProzess.port, -1));
    EXPECT_GE(peer, 0);
    if (peer > 0)
      kinder.push_back(peer);
  }
  for (pid_t kind : kinder)
  {
    const int code = warteAufProzessEnde(kind, warteMs);
    EXPECT_EQ(code, 0) << "Teilnehmer " << kind << " brach mit Code " << KProzessEnde::text(code) << " ab";
  }
  return kinder;
}

TEST(NetzwerkGleichschrittNetzTest, DreiProzesseSpielenEineWocheGleich)
{
  const std::filesystem::path ordner = gleichschrittOrdner("gleichschritt");
  const std::uint32_t woche = 7u * static_cast<std::uint32_t>(CZeit::getSchritteProTag());

  const std::vector<pid_t> kinder = gleichschrittMitAllen(
    [&](bool host, std::uint16_t port, int schreibEnde) { return gleichschrittTeilnehmer(host, port, schreibEnde, ordner.string(), woche); });
  ASSERT_FALSE(kinder.empty());
  const pid_t hostKind = kinder.front();
  const std::string hostSpiel = gleichschrittLies(ordner / (std::to_string(hostKind) + ".sav"));
  const std::string hostHashes = gleichschrittLies(ordner / (std::to_string(hostKind) + ".hash"));
  ASSERT_FALSE(hostSpiel.empty());
  // The last line: the players' money in seat order. The footpaths of the host and the first guest
  // were paid for, the second guest's command for the host's builder changed nothing; every player
  // pays the upkeep of the information office the map gives it, 300 a day (a sole office costs
  // twice its type's 150), booked by every machine at the same day boundaries.
  {
    std::istringstream zeilen(hostHashes);
    std::string zeile;
    std::string letzte;
    while (std::getline(zeilen, zeile))
      if (!zeile.empty())
        letzte = zeile;
    std::istringstream geld(letzte);
    int host = 0;
    int ersterGast = 0;
    int zweiterGast = 0;
    ASSERT_TRUE(geld >> host >> ersterGast >> zweiterGast) << letzte;
    const int bueroEineWoche = 7 * 300;
    EXPECT_EQ(host, 97500 - bueroEineWoche);
    EXPECT_EQ(ersterGast, 97500 - bueroEineWoche);
    EXPECT_EQ(zweiterGast, 100000 - bueroEineWoche);
  }
  EXPECT_NE(hostHashes.find(std::to_string(woche) + " "), std::string::npos);
  for (std::size_t i = 1; i < kinder.size(); ++i)
  {
    EXPECT_EQ(gleichschrittLies(ordner / (std::to_string(kinder[i]) + ".hash")), hostHashes) << "Teilnehmer " << kinder[i];
    const std::string spiel = gleichschrittLies(ordner / (std::to_string(kinder[i]) + ".sav"));
    EXPECT_EQ(spiel.size(), hostSpiel.size()) << "Teilnehmer " << kinder[i];
    EXPECT_TRUE(gleichschrittOhneEigenenSpieler(spiel) == gleichschrittOhneEigenenSpieler(hostSpiel)) << "Teilnehmer " << kinder[i];
  }
  if (!HasFailure())
    std::filesystem::remove_all(ordner);
  else
    ADD_FAILURE() << "Spielstaende und Hashes liegen in " << ordner;
}
} // namespace

namespace
{
// A host, two guests and a computer seat play two weeks: every machine makes and runs the computer
// player, which hires its whole staff and builds on its own money (a hotel or attraction besides
// its information office), and all hold the same game at every protocol line, with the same staff
// and buildings of the computer player.
TEST(NetzwerkGleichschrittNetzTest, ComputerSitzSpieltAufAllenGleich)
{
  const std::filesystem::path ordner = gleichschrittOrdner("gleichschritt_computer");
  const std::uint32_t wochen = 14u * static_cast<std::uint32_t>(CZeit::getSchritteProTag());

  const std::vector<pid_t> kinder = gleichschrittMitAllen(
    [&](bool host, std::uint16_t port, int schreibEnde) { return gleichschrittTeilnehmer(host, port, schreibEnde, ordner.string(), wochen, true); });
  ASSERT_FALSE(kinder.empty());
  const pid_t hostKind = kinder.front();
  const std::string hostHashes = gleichschrittLies(ordner / (std::to_string(hostKind) + ".hash"));
  const std::size_t stelle = hostHashes.find("Computer ");
  ASSERT_NE(stelle, std::string::npos) << hostHashes;
  std::istringstream computer(hostHashes.substr(stelle + 9));
  std::size_t angestellte = 0;
  int gebaeude = 0;
  ASSERT_TRUE(computer >> angestellte >> gebaeude);
  EXPECT_EQ(angestellte, 6u) << "the computer player hires its whole staff";
  EXPECT_GT(gebaeude, 0) << "the computer player finishes buildings of its own";
  for (std::size_t i = 1; i < kinder.size(); ++i)
    EXPECT_EQ(gleichschrittLies(ordner / (std::to_string(kinder[i]) + ".hash")), hostHashes) << "Teilnehmer " << kinder[i];
  if (!HasFailure())
    std::filesystem::remove_all(ordner);
  else
    ADD_FAILURE() << "Spielstaende und Hashes liegen in " << ordner;
}
} // namespace

namespace
{
// The seed of a game where every seat plays: drawn anew for each run, named in every failure, and
// set by FERIANT_GLEICHSCHRITT_SAAT to play a failed run again.
unsigned int gleichschrittSaat()
{
  if (const char * gesetzt = std::getenv("FERIANT_GLEICHSCHRITT_SAAT"))
    return static_cast<unsigned int>(std::strtoul(gesetzt, nullptr, 10));
  return std::random_device{}() % 100000u;
}

// A host, two guests and a computer seat on each network map, two weeks: every human seat hires a
// builder, lays paths, orders a hotel, a restaurant and an attraction beside them, one building where
// no path joins (refused on every machine) and tears his first building down again. Every machine
// holds the same game at every check and at the end, no machine reports a split, and each human
// seat has something standing or in building.
TEST(NetzwerkGleichschrittNetzTest, JederSitzBautUndAlleBleibenGleich)
{
  const std::uint32_t wochen = 14u * static_cast<std::uint32_t>(CZeit::getSchritteProTag());
  for (const char * karte :
       {"%Szenarien%multiplayer_strand.dat", "%Szenarien%multiplayer_safari.dat", "%Szenarien%multiplayer_tiefsee.dat"})
  {
    const SJederSpielt spiel{karte, gleichschrittSaat()};
    SCOPED_TRACE(std::string(karte) + ", Saat " + std::to_string(spiel.saat) + " (FERIANT_GLEICHSCHRITT_SAAT)");
    const std::filesystem::path ordner = gleichschrittOrdner("gleichschritt_jeder_" + std::to_string(spiel.saat));
    const std::vector<pid_t> kinder = gleichschrittMitAllen(
      [&](bool host, std::uint16_t port, int schreibEnde) { return gleichschrittTeilnehmer(host, port, schreibEnde, ordner.string(), wochen, true, &spiel); }, 900000);
    ASSERT_FALSE(kinder.empty());
    const pid_t hostKind = kinder.front();
    const std::string hostHashes = gleichschrittLies(ordner / (std::to_string(hostKind) + ".hash"));
    const std::string hostSpiel = gleichschrittLies(ordner / (std::to_string(hostKind) + ".sav"));
    ASSERT_FALSE(hostSpiel.empty());
    for (std::size_t i = 1; i < kinder.size(); ++i)
    {
      EXPECT_EQ(gleichschrittLies(ordner / (std::to_string(kinder[i]) + ".hash")), hostHashes) << "Teilnehmer " << kinder[i];
      EXPECT_TRUE(gleichschrittOhneEigenenSpieler(gleichschrittLies(ordner / (std::to_string(kinder[i]) + ".sav"))) ==
                  gleichschrittOhneEigenenSpieler(hostSpiel))
        << "Teilnehmer " << kinder[i];
    }
    for (pid_t kind : kinder)
    {
      const std::string log = gleichschrittLies(ordner / (std::to_string(kind) + ".log"));
      EXPECT_EQ(log.find(" weicht "), std::string::npos) << "Teilnehmer " << kind << " meldet ein geteiltes Spiel";
    }
    const std::size_t stelle = hostHashes.find("Bauten");
    ASSERT_NE(stelle, std::string::npos) << hostHashes;
    std::istringstream bauten(hostHashes.substr(stelle + 6));
    for (int sitz = 0; sitz < 1 + mcGleichschrittPeers; ++sitz)
    {
      int anzahl = 0;
      ASSERT_TRUE(bauten >> anzahl);
      EXPECT_GT(anzahl, 0) << "Sitz " << sitz + 1 << " hat nichts gebaut";
    }
    if (!HasFailure())
      std::filesystem::remove_all(ordner);
    else
      ADD_FAILURE() << "Spielstaende, Hashes und Protokolle liegen in " << ordner;
  }
}
} // namespace

namespace
{
// One field of one machine's game changed on purpose: the host names the block the games split in,
// and each machine writes the text it summed at that step beside its log, the first differing line
// of the two texts lying in that block.
TEST(NetzwerkGleichschrittNetzTest, AbweichungNenntIhrenBlock)
{
  const std::filesystem::path ordner = gleichschrittOrdner("gleichschritt_abweichung");
  const std::uint32_t schritte = 1200;
  const std::uint32_t verfaelscht = 400;
  const std::vector<pid_t> kinder = gleichschrittMitAllen(
    [&](bool host, std::uint16_t port, int schreibEnde) { return gleichschrittTeilnehmer(host, port, schreibEnde, ordner.string(), schritte, false, nullptr, verfaelscht); });
  ASSERT_FALSE(kinder.empty());
  const pid_t hostKind = kinder.front();
  const std::string hostLog = gleichschrittLies(ordner / (std::to_string(hostKind) + ".log"));
  EXPECT_NE(hostLog.find(" weicht in Zyklus "), std::string::npos) << hostLog;
  EXPECT_NE(hostLog.find("zuerst im Block SpielerListe"), std::string::npos) << hostLog;
  // The texts of that step: the host's and the split guest's, both named after the step.
  std::vector<std::filesystem::path> texte;
  for (const auto & eintrag : std::filesystem::directory_iterator(ordner))
    if (eintrag.path().filename().string().rfind("pruefung_", 0) == 0)
      texte.push_back(eintrag.path());
  ASSERT_EQ(texte.size(), 2u) << "je ein Text des Hosts und des abweichenden Gastes";
  std::istringstream a(gleichschrittLies(texte[0]));
  std::istringstream b(gleichschrittLies(texte[1]));
  std::string za;
  std::string zb;
  int zeile = 0;
  while (std::getline(a, za) && std::getline(b, zb) && za == zb)
    ++zeile;
  // The line the log names for the block, and the first line that differs at or after it.
  const std::string marke = "SpielerListe (ab Zeile ";
  const std::size_t stelle = hostLog.find(marke);
  ASSERT_NE(stelle, std::string::npos) << hostLog;
  const int blockAnfang = std::atoi(hostLog.c_str() + stelle + marke.size());
  EXPECT_GE(zeile + 1, blockAnfang);
  EXPECT_NE(za.find("Spieler"), std::string::npos) << "erste abweichende Zeile " << zeile + 1 << ": " << za.substr(0, 200);
  if (!HasFailure())
    std::filesystem::remove_all(ordner);
  else
    ADD_FAILURE() << "Protokolle und Texte liegen in " << ordner;
}
} // namespace
