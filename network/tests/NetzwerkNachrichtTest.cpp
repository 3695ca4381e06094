#include "foundation/tests/CLogMitschnitt.h"
#include "network/ABefehlsVermittlerDX.h"
#include "network/CBefehlsVermittlerHost.h"
#include "network/CBefehlsVermittlerPeer.h"
#include "network/CDPAddress.h"
#include "network/CNetzwerkNachrichtCreatePlayer.h"
#include "network/CNetzwerkNachrichtEntferneSpieler.h"
#include "network/CNetzwerkNachrichtMsgIDReceive.h"
#include "network/CNetzwerkNachrichtPeerInfo.h"
#include "network/CSLNetzwerk.h"
#include "network/CServerBeschreibung.h"
#include "network/tests/NetzTestHilfen.h"
#include "platform/dplay/IDirectPlay8Address.h"
#include "simulation/core/CBefehlsVermittlerLokal.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/players/CSpielerID.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr DWORD mcNachrichtTestID = 0xFFFF00F0;

// A message that notes its number when carried out and counts its destruction; the one with
// number 99 queues another message while it is carried out.
class CNachrichtTestNummer : public ANetzwerkNachricht
{
public:
  CNachrichtTestNummer() = default;
  explicit CNachrichtTestNummer(std::uint32_t id) : ANetzwerkNachricht(id) {}
  ~CNachrichtTestNummer() override { ++zerstoert(); }

  void serialisiereVon(void * nachricht) override { mNummer = *static_cast<int *>(nachricht); }
  INetzwerkNachricht * clone() const override { return new CNachrichtTestNummer(); }
  std::int32_t fuehreAus() override
  {
    ausgefuehrt().push_back(mNummer);
    if (mNummer == 99)
    {
      int nachzuegler = 100;
      ABefehlsVermittlerDX::DXMsgHandler(nullptr, mcNachrichtTestID, &nachzuegler);
    }
    return 0;
  }
  std::uint32_t getMsgTypeID() const override { return mcNachrichtTestID; }

  static std::vector<int> & ausgefuehrt()
  {
    static std::vector<int> liste;
    return liste;
  }
  static int & zerstoert()
  {
    static int anzahl = 0;
    return anzahl;
  }

  int mNummer = 0;
};
const CNachrichtTestNummer mNachrichtTestPrototyp(mcNachrichtTestID);

constexpr DPNID mcHost = 0x80000001u;
constexpr DPNID mcGast = 0x80000002u;

class NetzwerkNachrichtTest : public ::testing::Test
{
protected:
  NetzwerkNachrichtTest()
  {
    CNetzTestBefehl::registriere();
    neueSitzung();
  }
  ~NetzwerkNachrichtTest() override { aufraeumen(); }

  // A fresh session as the guest Karl sees it: the host Hanna and, when named, a second guest.
  void neueSitzung(const wchar_t * zweiterGast = nullptr)
  {
    aufraeumen();
    mpDP = new CNetzTestDirectPlay();
    mpDP->mPeers[mcHost] = {L"Hanna", DPNPLAYER_HOST};
    mpDP->mPeers[mcGast] = {L"Karl", DPNPLAYER_LOCAL};
    if (zweiterGast != nullptr)
      mpDP->mPeers[mcGast + 1] = {zweiterGast, 0};
    CSLNetzwerk::starten(*mpDP);
  }

  static void aufraeumen()
  {
    CSLNetzwerk::beenden();
    ASimulationsBefehl::zuruecksetzen();
    ABefehlsVermittlerNetzwerk::setHostDPNID(0);
    ABefehlsVermittlerNetzwerk::setLocalPlayerDPNID(0);
    ASpieler::loeschAlleSpielerAusListe();
    CNetzTestBefehl::ausgefuehrt().clear();
    CNachrichtTestNummer::ausgefuehrt().clear();
    CNachrichtTestNummer::zerstoert() = 0;
  }

  static void schritt() { ABefehlsVermittlerNetzwerk::schrittNichtBlockierend(); }

  CNetzTestDirectPlay * mpDP;
};

TEST_F(NetzwerkNachrichtTest, RegistrierungHaeltElfKlassenUndDenErstenPrototyp)
{
  const ANetzwerkNachricht::CRegistrierung & registrierung = ANetzwerkNachricht::getRegistrierung();
  for (DWORD id : {DPN_MSGID_ASYNC_OP_COMPLETE, DPN_MSGID_CONNECT_COMPLETE, DPN_MSGID_CREATE_PLAYER,
                   DPN_MSGID_DESTROY_PLAYER, DPN_MSGID_ENUM_HOSTS_QUERY, DPN_MSGID_ENUM_HOSTS_RESPONSE,
                   DPN_MSGID_HOST_MIGRATE, DPN_MSGID_INDICATE_CONNECT, DPN_MSGID_PEER_INFO, DPN_MSGID_RECEIVE,
                   DPN_MSGID_TERMINATE_SESSION})
  {
    const INetzwerkNachricht * prototyp = registrierung.finde(id);
    ASSERT_NE(prototyp, nullptr) << std::hex << id;
    EXPECT_EQ(prototyp->getMsgTypeID(), id);
    std::unique_ptr<INetzwerkNachricht> kopie(prototyp->clone());
    EXPECT_EQ(kopie->getMsgTypeID(), id);
    EXPECT_EQ(kopie->getEmpfaenger(), 0u);
    EXPECT_EQ(kopie->getBufferDesc().dwBufferSize, 0u);
  }
  // The test's own message makes the twelfth entry.
  EXPECT_EQ(registrierung.groesse(), 12u);
  const CNetzwerkNachrichtPeerInfo zweiter(DPN_MSGID_PEER_INFO);
  EXPECT_EQ(registrierung.finde(DPN_MSGID_PEER_INFO), &CNetzwerkNachrichtPeerInfo::mRegistriereDies);
  // An id without a class queues nothing and is still answered with 0.
  int nichts = 0;
  EXPECT_EQ(ABefehlsVermittlerDX::DXMsgHandler(nullptr, 0xFFFF0001, &nichts), S_OK);
  schritt();
  EXPECT_TRUE(CNachrichtTestNummer::ausgefuehrt().empty());
}

// Messages from several threads run in arrival order in one pass, also one queued while another
// runs; a broker's destruction discards what is queued without running it.
TEST_F(NetzwerkNachrichtTest, QueueReihenfolgeUndVerwerfen)
{
  schritt(); // an empty queue returns at once
  for (int nummer : {1, 2, 99, 3})
  {
    std::thread faden([nummer] {
      int wert = nummer;
      ABefehlsVermittlerDX::DXMsgHandler(nullptr, mcNachrichtTestID, &wert);
    });
    faden.join();
  }
  schritt();
  EXPECT_EQ(CNachrichtTestNummer::ausgefuehrt(), (std::vector<int>{1, 2, 99, 3, 100}));
  EXPECT_EQ(CNachrichtTestNummer::zerstoert(), 5);

  std::vector<std::thread> faeden;
  for (int i = 0; i < 8; ++i)
    faeden.emplace_back([i] {
      for (int k = 0; k < 50; ++k)
      {
        int wert = i * 1000 + k;
        ABefehlsVermittlerDX::DXMsgHandler(nullptr, mcNachrichtTestID, &wert);
      }
    });
  for (std::thread & faden : faeden)
    faden.join();
  CNachrichtTestNummer::ausgefuehrt().clear();
  {
    CNetzTestVermittler vermittler;
  }
  schritt();
  EXPECT_TRUE(CNachrichtTestNummer::ausgefuehrt().empty());
  EXPECT_EQ(CNachrichtTestNummer::zerstoert(), 5 + 400);
}

// The game message: the payload is the command's text form, 38 bytes more than name and
// parameters, ending with a blank; a received one survives its buffer and reaches the broker.
TEST_F(NetzwerkNachrichtTest, SpielNachrichtHinUndZurueck)
{
  CNetzTestBefehl befehl("Guten Tag");
  std::ostringstream parameter;
  befehl.serialisiereNach(parameter);
  CNetzwerkNachrichtMsgIDReceive ausgehend(befehl);
  const DPN_BUFFER_DESC & puffer = ausgehend.getBufferDesc();
  ASSERT_EQ(puffer.dwBufferSize, std::string("CNetzTestBefehl").size() + parameter.str().size() + 38);
  EXPECT_EQ(puffer.pBufferData[puffer.dwBufferSize - 1], ' ');
  EXPECT_EQ(ausgehend.getText(), befehl.getAlsString());

  CSzenarioBeschreibung szenario;
  CPlayerInfo ich("Karl");
  ASSERT_EQ(CSLNetzwerk::host(ich, szenario), S_OK);
  meldeSpielerKommt(mcHost);
  meldeSpielerKommt(mcGast);
  meldeEmpfang(mcHost, ausgehend.getText());
  schritt();
  EXPECT_EQ(CNetzTestBefehl::ausgefuehrt(), std::vector<std::string>{"Guten Tag"});
}

// What a participant sends is checked before use: an unknown sender, a text that is no command,
// an oversized message and a message without broker are logged and dropped.
TEST_F(NetzwerkNachrichtTest, UngueltigeSpielNachrichtenWerdenVerworfen)
{
  const std::string text = CNetzTestBefehl("x").getAlsString();
  meldeSpielerKommt(mcGast);
  meldeEmpfang(mcHost, text); // no broker yet
  schritt();
  CSzenarioBeschreibung szenario;
  CPlayerInfo ich("Karl");
  ASSERT_EQ(CSLNetzwerk::host(ich, szenario), S_OK);
  CLogMitschnitt log;
  meldeEmpfang(mcHost, text); // the host is no player of the session yet
  meldeEmpfang(mcGast, "CUnbekannt ().serialisiereVon(istrstream(\" 1 \")) ");
  meldeEmpfang(mcGast, text + text);
  meldeEmpfang(mcGast, std::string(CNetzwerkNachrichtMsgIDReceive::mcMaxNachrichtenGroesse + 1, 'a'));
  schritt();
  EXPECT_TRUE(CNetzTestBefehl::ausgefuehrt().empty());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "kein Spieler der Sitzung"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "zu groß"));
  EXPECT_GE(log.anzahl(CLog::EStufe::Warnung), 4u);
}

// Hosting reports the own player once, as host and local player; a joining participant sees the
// host as a remote player whose DPNID it stores as the host's.
TEST_F(NetzwerkNachrichtTest, SpielerErstellenBeimHostenUndBeitreten)
{
  std::vector<ASpieler *> erstellt;
  CNetzTestVerbindung<ASpieler *> verbindung([&erstellt](ASpieler * spieler) { erstellt.push_back(spieler); });
  CNetzwerkNachrichtCreatePlayer::anmeldenAnSpielerWurdeErstellt(&verbindung);

  mpDP->mPeers[mcHost].mFlags = DPNPLAYER_HOST | DPNPLAYER_LOCAL;
  meldeSpielerKommt(mcHost);
  schritt();
  EXPECT_EQ(ABefehlsVermittlerNetzwerk::getHostDPNID(), mcHost);
  EXPECT_EQ(ABefehlsVermittlerNetzwerk::getLocalPlayerDPNID(), mcHost);
  ASSERT_EQ(erstellt.size(), 1u);
  ASSERT_TRUE(ALokalerSpielerKlient::existiertLokalerSpieler());
  EXPECT_EQ(erstellt[0], &ALokalerSpielerKlient::getLokalerSpieler());
  EXPECT_EQ(erstellt[0]->getObjektID(), CSpielerID(mcHost));
  EXPECT_EQ(CSLNetzwerk::getAnzahlNetzwerkSpieler(), 1);

  // The joining side: the host is a remote player; the name travels, control characters do not.
  neueSitzung(L"B\x01se");
  meldeSpielerKommt(mcGast);
  meldeSpielerKommt(mcHost);
  meldeSpielerKommt(mcHost); // a second report of the same player makes no second player
  meldeSpielerKommt(mcGast + 1);
  CLogMitschnitt log;
  schritt();
  EXPECT_EQ(ABefehlsVermittlerNetzwerk::getHostDPNID(), mcHost);
  EXPECT_EQ(ABefehlsVermittlerNetzwerk::getLocalPlayerDPNID(), mcGast);
  ASSERT_EQ(erstellt.size(), 4u);
  ASSERT_NE(CNetzwerkSpieler::getNetzwerkSpieler(mcHost), nullptr);
  EXPECT_EQ(CNetzwerkSpieler::getNetzwerkSpieler(mcHost)->getNamen(), "Hanna");
  EXPECT_EQ(CNetzwerkSpieler::getAnzahlNetzwerkSpieler(), 2);
  EXPECT_NE(CNetzwerkSpieler::getNetzwerkSpieler(mcGast + 1)->getNamen(), "B\x01se");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "Name"));
  EXPECT_EQ(CSLNetzwerk::getAnzahlNetzwerkSpieler(), 3);
  CNetzwerkNachrichtCreatePlayer::abmeldenVonSpielerWurdeErstellt(&verbindung);
}

// A removal fires the event of its reason, then the one for any reason; the player and its
// information go. The local player and unknown ids are left alone.
TEST_F(NetzwerkNachrichtTest, SpielerEntfernenNachGrund)
{
  std::vector<std::string> folge;
  CNetzTestVerbindung<ISpieler *> gekickt([&folge](ISpieler * s) { folge.push_back("gekickt " + s->getNamen()); });
  CNetzTestVerbindung<ISpieler *> normal([&folge](ISpieler * s) { folge.push_back("normal " + s->getNamen()); });
  CNetzTestVerbindung<ISpieler *> irgendwie([&folge](ISpieler * s) { folge.push_back("irgendwie " + s->getNamen()); });
  CNetzwerkNachrichtEntferneSpieler::anmeldenAnSpielerWirdEntferntGekickt(&gekickt);
  CNetzwerkNachrichtEntferneSpieler::anmeldenAnSpielerWirdEntferntNormal(&normal);
  CNetzwerkNachrichtEntferneSpieler::anmeldenAnSpielerWirdEntferntAusIrgendeinemGrund(&irgendwie);
  mpDP->mPeers[mcGast + 1] = {L"Lena", 0};
  meldeSpielerKommt(mcGast);
  meldeSpielerKommt(mcHost);
  meldeSpielerKommt(mcGast + 1);
  schritt();
  ASSERT_EQ(CSLNetzwerk::getAnzahlNetzwerkSpieler(), 3);

  meldeSpielerGeht(mcGast, DPNDESTROYPLAYERREASON_NORMAL);     // the local player
  meldeSpielerGeht(12345, DPNDESTROYPLAYERREASON_NORMAL);      // nobody
  meldeSpielerGeht(mcHost, DPNDESTROYPLAYERREASON_HOSTDESTROYEDPLAYER);
  meldeSpielerGeht(mcGast + 1, 9);                             // a reason outside the four
  meldeSpielerGeht(mcGast + 1, DPNDESTROYPLAYERREASON_NORMAL); // gone already
  schritt();
  EXPECT_EQ(folge, (std::vector<std::string>{"gekickt Hanna", "irgendwie Hanna", "irgendwie Lena"}));
  EXPECT_EQ(CNetzwerkSpieler::getAnzahlNetzwerkSpieler(), 0);
  EXPECT_EQ(CSLNetzwerk::getAnzahlNetzwerkSpieler(), 1);
  EXPECT_TRUE(ALokalerSpielerKlient::existiertLokalerSpieler());
  CNetzwerkNachrichtEntferneSpieler::abmeldenVonSpielerWirdEntferntGekickt(&gekickt);
  CNetzwerkNachrichtEntferneSpieler::abmeldenVonSpielerWirdEntferntNormal(&normal);
  CNetzwerkNachrichtEntferneSpieler::abmeldenVonSpielerWirdEntferntAusIrgendeinemGrund(&irgendwie);
}

// The end of the session changes nothing in the lobby; during a game it ends the network, puts
// the local broker back and lets a waiting simulation go on.
TEST_F(NetzwerkNachrichtTest, SitzungsEndeImSpielFuehrtZurueckZumEinzelspiel)
{
  CBefehlsVermittlerLokal lokal;
  ASimulationsBefehl::setBefehlsVermittler(&lokal);
  CSzenarioBeschreibung szenario;
  CPlayerInfo ich("Karl");
  ASSERT_EQ(CPlayerInfo("").getName(), "");
  CDPAddress adresse("127.0.0.1", 1);
  ASSERT_EQ(CSLNetzwerk::join(adresse, ich), S_OK);
  ASSERT_EQ(ASimulationsBefehl::getInstalliertenBefehlsVermittler(), &CSLNetzwerk::getBefehlsVermittlerNetzwerk());

  DPNMSG_TERMINATE_SESSION ende;
  ende.dwSize = sizeof(ende);
  meldeNetz(DPN_MSGID_TERMINATE_SESSION, &ende);
  schritt();
  EXPECT_TRUE(CSLNetzwerk::istGestartet());
  EXPECT_TRUE(CSLNetzwerk::existiertBefehlsVermittlerNetzwerk());

  CTestSimulation simulation;
  simulation.mbPausiert = true;
  meldeNetz(DPN_MSGID_TERMINATE_SESSION, &ende);
  schritt();
  EXPECT_FALSE(CSLNetzwerk::istGestartet());
  EXPECT_FALSE(CSLNetzwerk::existiertBefehlsVermittlerNetzwerk());
  EXPECT_EQ(ASimulationsBefehl::getInstalliertenBefehlsVermittler(), &lokal);
  EXPECT_FALSE(simulation.mbPausiert);

  // Started again on demand: a search after the session ended needs no null object.
  CSLNetzwerk::starten(*new CNetzTestDirectPlay());
  CSLNetzwerk::enumHosts();
  EXPECT_TRUE(CSLNetzwerk::istGestartet());
}

// When the session ends during a game, every remote player still in it goes with it, in both
// orders: whether the other guest's departure came first (he goes at once) or the session closed
// before anyone reported him (then the host goes first, with the notice of his own).
TEST_F(NetzwerkNachrichtTest, SitzungsEndeNimmtJedenAnderenAusDemSpiel)
{
  for (const bool gastMeldetSichVorher : {true, false})
  {
    SCOPED_TRACE(gastMeldetSichVorher ? "Lena geht vor dem Ende" : "niemand meldet Lena");
    neueSitzung(L"Lena");
    CPlayerInfo ich("Karl");
    CDPAddress adresse("127.0.0.1", 1);
    ASSERT_EQ(CSLNetzwerk::join(adresse, ich), S_OK);
    for (DPNID dpnid : {mcGast, mcHost, mcGast + 1})
      meldeSpielerKommt(dpnid);
    schritt();
    ASSERT_EQ(CNetzwerkSpieler::getAnzahlNetzwerkSpieler(), 2);

    std::vector<std::string> gegangen;
    CNetzTestVerbindung<const CNetzwerkNachrichtEntferneSpieler::CAbschied &> abschied(
      [&gegangen](const CNetzwerkNachrichtEntferneSpieler::CAbschied & weg) { gegangen.push_back(weg.mpSpieler->getNamen()); });
    CNetzwerkNachrichtEntferneSpieler::anmeldenAnAbschied(&abschied);
    CTestSimulation simulation;
    if (gastMeldetSichVorher)
      meldeSpielerGeht(mcGast + 1);
    meldeHostVerloren(mcHost);
    schritt();
    CNetzwerkNachrichtEntferneSpieler::abmeldenVonAbschied(&abschied);
    EXPECT_FALSE(CSLNetzwerk::existiertBefehlsVermittlerNetzwerk());
    EXPECT_EQ(CNetzwerkSpieler::getAnzahlNetzwerkSpieler(), 0);
    EXPECT_EQ(gegangen, gastMeldetSichVorher ? (std::vector<std::string>{"Lena", "Hanna"})
                                             : (std::vector<std::string>{"Hanna", "Lena"}));
  }
}

// A failed host or join leaves the broker there was; leaving the lobby puts it back; a second
// host keeps its broker and overwrites the description; the lobby sends at once and carries out.
TEST_F(NetzwerkNachrichtTest, FassadeHostJoinUndClose)
{
  CBefehlsVermittlerLokal lokal;
  ASimulationsBefehl::setBefehlsVermittler(&lokal);
  CSzenarioBeschreibung szenario;
  CPlayerInfo ich("Karl");
  mpDP->mAntwort = DPNERR_SESSIONFULL;
  CDPAddress adresse("127.0.0.1", 1);
  EXPECT_EQ(CSLNetzwerk::join(adresse, ich), DPNERR_SESSIONFULL);
  EXPECT_EQ(ASimulationsBefehl::getInstalliertenBefehlsVermittler(), &lokal);
  EXPECT_EQ(CSLNetzwerk::host(ich, szenario), DPNERR_SESSIONFULL);
  EXPECT_EQ(ASimulationsBefehl::getInstalliertenBefehlsVermittler(), &lokal);
  EXPECT_FALSE(CSLNetzwerk::existiertBefehlsVermittlerNetzwerk());

  mpDP->mAntwort = S_OK;
  ASSERT_EQ(CSLNetzwerk::host(ich, szenario), S_OK);
  ABefehlsVermittlerNetzwerk * vermittler = &CSLNetzwerk::getBefehlsVermittlerNetzwerk();
  EXPECT_NE(dynamic_cast<CBefehlsVermittlerHost *>(vermittler), nullptr);
  EXPECT_EQ(mpDP->mGastName, "Karl");
  const CServerBeschreibung erwartet("Karl", szenario.getName().getText());
  EXPECT_EQ(mpDP->mReserviert, erwartet.alsString());
  EXPECT_EQ(mpDP->mMaxSpieler, CApplicationDescription::begrenzeSpielerAnzahl(szenario.getMaximaleSpielerAnzahl()));
  EXPECT_EQ(CApplicationDescription::begrenzeSpielerAnzahl(0), 1u);
  EXPECT_EQ(CApplicationDescription::begrenzeSpielerAnzahl(1000), CApplicationDescription::begrenzeSpielerAnzahl(4));
  ASSERT_EQ(CSLNetzwerk::host(ich, szenario), S_OK);
  EXPECT_EQ(&CSLNetzwerk::getBefehlsVermittlerNetzwerk(), vermittler);

  // The lobby: a command goes out at once to all and runs here, once.
  CNetzTestBefehl("Hallo").schickeAb();
  ASSERT_EQ(mpDP->mGesendet.size(), 1u);
  EXPECT_EQ(mpDP->mGesendet[0].first, DPNID_ALL_PLAYERS_GROUP);
  EXPECT_EQ(mpDP->mGesendet[0].second, CNetzTestBefehl("Hallo").getAlsString());
  EXPECT_EQ(mpDP->mSendeFlags, DPNSEND_SYNC | DPNSEND_NOLOOPBACK | DPNSEND_NOCOMPLETE | DPNSEND_GUARANTEED);
  EXPECT_EQ(CNetzTestBefehl::ausgefuehrt(), std::vector<std::string>{"Hallo"});

  meldeSpielerKommt(mcHost);
  schritt();
  EXPECT_EQ(CSLNetzwerk::close(), S_OK);
  EXPECT_EQ(mpDP->mGeschlossen, 1);
  EXPECT_EQ(mpDP->mInitialisiert, 1);
  EXPECT_EQ(ASimulationsBefehl::getInstalliertenBefehlsVermittler(), &lokal);
  CSLNetzwerk::beenden();
  CSLNetzwerk::beenden();
  EXPECT_FALSE(CSLNetzwerk::istGestartet());
}

// A peer sends to the host DPNID stored last, also when it was stored after the broker was made;
// a game already running admits nobody new.
TEST_F(NetzwerkNachrichtTest, PeerSendetAnDenHostUndAufnahmeNurInDerLobby)
{
  CPlayerInfo ich("Karl");
  CDPAddress adresse("127.0.0.1", 1);
  ASSERT_EQ(CSLNetzwerk::join(adresse, ich), S_OK);
  meldeSpielerKommt(mcHost);
  schritt();
  CNetzTestBefehl("an den Host").schickeAb();
  ASSERT_EQ(mpDP->mGesendet.size(), 1u);
  EXPECT_EQ(mpDP->mGesendet[0].first, mcHost);

  DPNMSG_INDICATE_CONNECT anfrage;
  anfrage.dwSize = sizeof(anfrage);
  EXPECT_EQ(ABefehlsVermittlerDX::DXMsgHandler(nullptr, DPN_MSGID_INDICATE_CONNECT, &anfrage), S_OK);
  {
    // A full lobby refuses each attempt in a line of its own, named by where it came from: the log
    // folds a warning repeated word for word, and a player trying again must be seen trying.
    CLogMitschnitt voll;
    CSLNetzwerk::setOhneFreienSitz(true);
    for (const char * port : {"50001", "50002"})
    {
      IDirectPlay8Address * adresse = erzeugeDirectPlay8Address();
      ASSERT_EQ(adresse->BuildFromURLA((std::string("x-directplay:/provider=%7BEBFE7BA0-628D-11D2-AE0F-006097B01411%7D;hostname=10.0.0.9;port=") + port).c_str()), S_OK);
      DPNMSG_INDICATE_CONNECT versuch;
      versuch.dwSize = sizeof(versuch);
      versuch.pAddressPlayer = adresse;
      EXPECT_EQ(ABefehlsVermittlerDX::DXMsgHandler(nullptr, DPN_MSGID_INDICATE_CONNECT, &versuch), DPNERR_SESSIONFULL);
      adresse->Release();
      EXPECT_TRUE(voll.enthaelt(CLog::EStufe::Warnung, std::string("von 10.0.0.9:") + port + " abgelehnt, kein Sitz")) << port;
    }
    CSLNetzwerk::setOhneFreienSitz(false);
  }
  CLogMitschnitt log;
  CSLNetzwerk::getBefehlsVermittlerNetzwerk().setIstInInitialisierungsPhase(false);
  EXPECT_EQ(ABefehlsVermittlerDX::DXMsgHandler(nullptr, DPN_MSGID_INDICATE_CONNECT, &anfrage),
            DPNERR_HOSTREJECTEDCONNECTION);
  CSLNetzwerk::beenden();
  EXPECT_EQ(ABefehlsVermittlerDX::DXMsgHandler(nullptr, DPN_MSGID_INDICATE_CONNECT, &anfrage),
            DPNERR_HOSTREJECTEDCONNECTION);
  schritt();
}
} // namespace
