#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CApplicationDescription.h"
#include "network/CDPAddress.h"
#include "network/CDirectPlay.h"
#include "network/CEnumHost.h"
#include "network/CPlayerInfo.h"
#include "network/CSLNetzwerk.h"
#include "network/tests/NetzTestHilfen.h"
#include "platform/dplay/IDirectPlay8Peer.h"
#include "simulation/core/CBefehlsVermittlerLokal.h"
#include "simulation/core/CKampagne.h"
#include "simulation/core/CKapitel.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace
{
using TSitzungsUhr = std::chrono::steady_clock;

bool sitzungHatAusgefuehrt(const std::string & text)
{
  const auto & liste = CNetzTestBefehl::ausgefuehrt();
  return std::find(liste.begin(), liste.end(), text) != liste.end();
}

void sitzungNurLoopback()
{
  setzeDirectPlay8EinstellungenZurueck();
  directPlay8Einstellungen().suchZiele = {"127.0.0.1"};
  directPlay8Einstellungen().bindeAdresse = "127.0.0.1";
  directPlay8Einstellungen().suchIntervallMs = 100;
  directPlay8Einstellungen().suchWartezeitMs = 400;
}

// The multiplayer chapter of the game's data names the scenario a host offers.
CSzenarioBeschreibung sitzungSzenarioAusDenDaten()
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CSzenarioBeschreibung szenario;
  {
    CLogMitschnitt log;
    CDatei datei{CDateiName("%Szenarien%multiplayer.dat")};
    CKampagne kampagne(datei);
    if (kampagne.getAnzahlKapitel() > 0)
      szenario = kampagne.getAktuellesKapitel().getSzenarioBeschreibung(0);
  }
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
  return szenario;
}

// A session object on an ephemeral port, with a connect bound of 3 s.
CDirectPlay & sitzungStarte()
{
  auto * dp = new CDirectPlay(CSLNetzwerk::mSolvarienGUID, 0);
  dp->setConnectTimeout(static_cast<std::uint32_t>(frist(1000)));
  dp->setConnectRetries(2);
  CSLNetzwerk::starten(*dp);
  return *dp;
}

class NetzwerkSitzungNetzTest : public ::testing::Test
{
protected:
  NetzwerkSitzungNetzTest()
  {
    CNetzTestBefehl::registriere();
    aufraeumen();
    sitzungNurLoopback();
  }
  ~NetzwerkSitzungNetzTest() override
  {
    aufraeumen();
    setzeDirectPlay8EinstellungenZurueck();
  }
  static void aufraeumen()
  {
    CSLNetzwerk::beenden();
    ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
    ASimulationsBefehl::zuruecksetzen();
    ABefehlsVermittlerNetzwerk::setHostDPNID(0);
    ABefehlsVermittlerNetzwerk::setLocalPlayerDPNID(0);
    ASpieler::loeschAlleSpielerAusListe();
    CNetzTestBefehl::ausgefuehrt().clear();
  }
};

// A search where nobody hosts leaves the list empty and tells its listeners once, for the
// clearing; a second search clears again.
TEST_F(NetzwerkSitzungNetzTest, SucheOhneSitzung)
{
  directPlay8Einstellungen().suchPort = 9; // nobody listens there
  sitzungStarte();
  int geaendert = 0;
  CNetzTestVerbindung<const CEnumHostListe &> verbindung([&geaendert](const CEnumHostListe &) { ++geaendert; });
  CSLNetzwerk::AnmeldenAnHostListeHatSichVeraendert(&verbindung);
  CSLNetzwerk::enumHosts();
  // The clearing tells at once; then a window in which no answer may come. A slow machine can only
  // shorten what the window sees, never fail a sound search.
  warteAuf([] { return false; }, 200);
  EXPECT_EQ(geaendert, 1);
  EXPECT_EQ(CSLNetzwerk::getEnumHostListe().getGroesseDerListe(), 0u);
  CSLNetzwerk::enumHosts();
  CSLNetzwerk::enumHosts();
  EXPECT_EQ(geaendert, 3);
  CSLNetzwerk::AbmeldenVonHostListeHatSichVeraendert(&verbindung);
}

// Joining an address where nobody listens fails within the connect bound and leaves the broker
// that was installed before.
TEST_F(NetzwerkSitzungNetzTest, BeitrittOhneHostScheitertBegrenzt)
{
  CBefehlsVermittlerLokal lokal;
  ASimulationsBefehl::setBefehlsVermittler(&lokal);
  CDirectPlay & dp = sitzungStarte();
  dp.setConnectTimeout(200);
  dp.setConnectRetries(1);
  CDPAddress adresse("127.0.0.1", 9);
  CPlayerInfo ich("Karl");
  const auto anfang = TSitzungsUhr::now();
  EXPECT_LT(CSLNetzwerk::join(adresse, ich), 0);
  // Bounded, not fast: without the bound a join to nobody would wait for ever.
  EXPECT_LT(TSitzungsUhr::now() - anfang, std::chrono::milliseconds(frist(3000)));
  EXPECT_EQ(ASimulationsBefehl::getInstalliertenBefehlsVermittler(), &lokal);
  EXPECT_EQ(CSLNetzwerk::getAnzahlNetzwerkSpieler(), 0);
}

// What the hosting process does; its exit code says what went wrong (0: nothing).
int sitzungHostProzess(int schreibEnde)
{
  CDirectPlay & dp = sitzungStarte();
  const CSzenarioBeschreibung szenario = sitzungSzenarioAusDenDaten();
  CPlayerInfo ich("Hanna");
  if (CSLNetzwerk::host(ich, szenario) != S_OK)
    return KProzessEnde::mcHostSitzungScheitert;
  if (!warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 1; }))
    return KProzessEnde::mcHostNichtImNetz;
  const std::uint16_t port = dp.getLokalerPort();
  if (write(schreibEnde, &port, sizeof(port)) != sizeof(port))
    return KProzessEnde::mcHostPortNichtGemeldet;
  // The guest joins, greets; the host sees the guest by name and answers.
  if (!warteAuf([] { return sitzungHatAusgefuehrt("Hallo vom Gast"); }, 10000))
    return KProzessEnde::mcNachrichtFehlt;
  if (CSLNetzwerk::getAnzahlNetzwerkSpieler() != 2 || CNetzwerkSpieler::getAnzahlNetzwerkSpieler() != 1
      || CNetzwerkSpieler::getNetzwerkSpielerListe().begin()->second->getNamen() != "Karl")
    return KProzessEnde::mcSpielerFalsch;
  if (ABefehlsVermittlerNetzwerk::getHostDPNID() != ABefehlsVermittlerNetzwerk::getLocalPlayerDPNID())
    return KProzessEnde::mcHostKennungFalsch;
  CNetzTestBefehl("Willkommen").schickeAb();
  // The guest leaves; its player goes.
  if (!warteAuf([] { return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() == 0; }, 10000))
    return KProzessEnde::mcGastGehtNicht;
  if (CSLNetzwerk::getAnzahlNetzwerkSpieler() != 1)
    return KProzessEnde::mcSpielerZahlFalsch;
  CSLNetzwerk::beenden();
  return 0;
}

// Two processes on the loopback: one hosts a session of a scenario from the game's data, the
// other finds it by searching, joins, both see both players, and they exchange game messages.
TEST_F(NetzwerkSitzungNetzTest, ZweiProzesseFindenSichUndSpielen)
{
  const SHostProzess prozess = starteHostProzess(sitzungHostProzess, 10000);
  ASSERT_NE(prozess.port, 0) << "der Host meldet keinen Port, Code " << KProzessEnde::text(prozess.code);

  const CSzenarioBeschreibung szenario = sitzungSzenarioAusDenDaten();
  directPlay8Einstellungen().suchPort = prozess.port;
  sitzungStarte();
  CSLNetzwerk::enumHosts();
  ASSERT_TRUE(warteAuf([] { return CSLNetzwerk::getEnumHostListe().getGroesseDerListe() == 1; }));
  const CEnumHost & gefunden = **CSLNetzwerk::getEnumHostListe().begin();
  EXPECT_EQ(gefunden.getServername(), "Hanna") << "the host's name tells his game from others";
  EXPECT_EQ(gefunden.getSzenarioName(), szenario.getName().getText());
  EXPECT_EQ(gefunden.getAnzahlSpieler(), 1u);
  EXPECT_EQ(gefunden.getMaxAnzahlSpieler(), CApplicationDescription::begrenzeSpielerAnzahl(szenario.getMaximaleSpielerAnzahl()));
  CSLNetzwerk::cancelEnumHosts();

  CDPAddress adresse = gefunden.getDPAdresse();
  CPlayerInfo ich("Karl");
  ASSERT_EQ(CSLNetzwerk::join(adresse, ich), S_OK);
  ASSERT_TRUE(warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 2; }));
  ASSERT_TRUE(ALokalerSpielerKlient::existiertLokalerSpieler());
  ASSERT_EQ(CNetzwerkSpieler::getAnzahlNetzwerkSpieler(), 1);
  const std::uint32_t host = ABefehlsVermittlerNetzwerk::getHostDPNID();
  ASSERT_NE(CNetzwerkSpieler::getNetzwerkSpieler(host), nullptr);
  EXPECT_EQ(CNetzwerkSpieler::getNetzwerkSpieler(host)->getNamen(), "Hanna");
  EXPECT_NE(ABefehlsVermittlerNetzwerk::getLocalPlayerDPNID(), host);

  CNetzTestBefehl("Hallo vom Gast").schickeAb();
  EXPECT_TRUE(sitzungHatAusgefuehrt("Hallo vom Gast"));
  EXPECT_TRUE(warteAuf([] { return sitzungHatAusgefuehrt("Willkommen"); }));

  CSLNetzwerk::close();
  const int code = warteAufProzessEnde(prozess.kind);
  EXPECT_EQ(code, 0) << "Abbruch des Hosts mit Code " << KProzessEnde::text(code);
}
} // namespace
