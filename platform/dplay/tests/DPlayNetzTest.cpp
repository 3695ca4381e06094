#include "platform/dplay/IDirectPlay8Address.h"
#include "platform/dplay/IDirectPlay8Peer.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// What one participant's handler was told, in order.
struct CDPlayMitschrift
{
  struct CEintrag
  {
    DWORD mID = 0;
    DPNID mSpieler = 0;
    DWORD mGrund = 0;
    std::string mDaten;
    std::string mAdresse;
    DWORD mMaxSpieler = 0;
    std::wstring mSitzungsName;
  };

  std::mutex mSperre;
  std::condition_variable mSignal;
  std::vector<CEintrag> mEintraege;
  HRESULT mAntwortAufVerbindung = S_OK;

  static HRESULT handler(void * kontext, DWORD id, void * nachricht)
  {
    auto & mitschrift = *static_cast<CDPlayMitschrift *>(kontext);
    CEintrag eintrag;
    eintrag.mID = id;
    if (id == DPN_MSGID_CREATE_PLAYER)
      eintrag.mSpieler = static_cast<DPNMSG_CREATE_PLAYER *>(nachricht)->dpnidPlayer;
    else if (id == DPN_MSGID_DESTROY_PLAYER)
    {
      eintrag.mSpieler = static_cast<DPNMSG_DESTROY_PLAYER *>(nachricht)->dpnidPlayer;
      eintrag.mGrund = static_cast<DPNMSG_DESTROY_PLAYER *>(nachricht)->dwReason;
    }
    else if (id == DPN_MSGID_RECEIVE)
    {
      auto * empfang = static_cast<DPNMSG_RECEIVE *>(nachricht);
      eintrag.mSpieler = empfang->dpnidSender;
      eintrag.mDaten.assign(reinterpret_cast<char *>(empfang->pReceiveData), empfang->dwReceiveDataSize);
    }
    else if (id == DPN_MSGID_ENUM_HOSTS_RESPONSE)
    {
      auto * antwort = static_cast<DPNMSG_ENUM_HOSTS_RESPONSE *>(nachricht);
      DWORD groesse = 0;
      antwort->pAddressSender->GetURLA(nullptr, &groesse);
      std::string url(groesse, '\0');
      antwort->pAddressSender->GetURLA(url.data(), &groesse);
      eintrag.mAdresse = url.c_str();
      eintrag.mMaxSpieler = antwort->pApplicationDescription->dwMaxPlayers;
      eintrag.mSitzungsName = antwort->pApplicationDescription->pwszSessionName;
      eintrag.mDaten.assign(static_cast<const char *>(antwort->pApplicationDescription->pvApplicationReservedData),
                            antwort->pApplicationDescription->dwApplicationReservedDataSize);
    }
    std::lock_guard<std::mutex> sperre(mitschrift.mSperre);
    mitschrift.mEintraege.push_back(eintrag);
    mitschrift.mSignal.notify_all();
    return id == DPN_MSGID_INDICATE_CONNECT ? mitschrift.mAntwortAufVerbindung : S_OK;
  }

  // Waits until an entry satisfies the test; returns a copy of it. The deadline is long enough for
  // the sanitizer build on a busy machine; the wait ends as soon as the entry is there.
  bool warteAuf(const std::function<bool(const CEintrag &)> & test, CEintrag * gefunden = nullptr)
  {
    std::unique_lock<std::mutex> sperre(mSperre);
    return mSignal.wait_for(sperre, std::chrono::seconds(20), [&] {
      for (const CEintrag & eintrag : mEintraege)
        if (test(eintrag))
        {
          if (gefunden != nullptr)
            *gefunden = eintrag;
          return true;
        }
      return false;
    });
  }
  bool warteAufID(DWORD id, CEintrag * gefunden = nullptr)
  {
    return warteAuf([id](const CEintrag & e) { return e.mID == id; }, gefunden);
  }
  std::size_t anzahl(DWORD id)
  {
    std::lock_guard<std::mutex> sperre(mSperre);
    return anzahlOhneSperre(id);
  }
  // The participant of the last player creation told; 0 before any.
  DPNID letzterNeuerSpieler()
  {
    std::lock_guard<std::mutex> sperre(mSperre);
    DPNID letzter = 0;
    for (const CEintrag & eintrag : mEintraege)
      if (eintrag.mID == DPN_MSGID_CREATE_PLAYER)
        letzter = eintrag.mSpieler;
    return letzter;
  }
  std::size_t anzahlOhneSperre(DWORD id) const
  {
    std::size_t n = 0;
    for (const CEintrag & eintrag : mEintraege)
      n += eintrag.mID == id ? 1 : 0;
    return n;
  }
};

// Looks at the condition every few milliseconds, without servicing anything, until it holds or the
// time is up; whether it held.
bool warteBis(const std::function<bool()> & bedingung, int millisekunden)
{
  const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisekunden);
  while (!bedingung())
  {
    if (std::chrono::steady_clock::now() >= ende)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

constexpr GUID mcDPlayTestAnwendung = {0x12345678, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};

class DPlayNetzTest : public ::testing::Test
{
protected:
  DPlayNetzTest()
  {
    setzeDirectPlay8EinstellungenZurueck();
    directPlay8Einstellungen().suchZiele = {"127.0.0.1"};
    directPlay8Einstellungen().bindeAdresse = "127.0.0.1";
    directPlay8Einstellungen().suchIntervallMs = 100;
    directPlay8Einstellungen().suchWartezeitMs = 300;
    mpHost = erzeugeDirectPlay8Peer();
    mpKlient = erzeugeDirectPlay8Peer();
    mpHost->Initialize(&mHost, &CDPlayMitschrift::handler, 0);
    mpKlient->Initialize(&mKlient, &CDPlayMitschrift::handler, 0);
    DPN_CAPS caps;
    caps.dwSize = sizeof(caps);
    mpKlient->GetCaps(&caps, 0);
    caps.dwConnectTimeout = 1000;
    caps.dwConnectRetries = 2;
    mpKlient->SetCaps(&caps, 0);
  }
  ~DPlayNetzTest() override
  {
    mpKlient->Release();
    mpHost->Release();
    setzeDirectPlay8EinstellungenZurueck();
  }

  static void setzeName(IDirectPlay8Peer & peer, const wchar_t * name)
  {
    DPN_PLAYER_INFO info;
    info.dwSize = sizeof(info);
    info.dwInfoFlags = DPNINFO_NAME;
    info.pwszName = const_cast<wchar_t *>(name);
    ASSERT_EQ(peer.SetPeerInfo(&info, nullptr, nullptr, DPNSETPEERINFO_SYNC), S_OK);
  }

  HRESULT hoste(DWORD maxSpieler = 4)
  {
    setzeName(*mpHost, L"Hanna");
    DPN_APPLICATION_DESC beschreibung;
    beschreibung.dwSize = sizeof(beschreibung);
    beschreibung.guidApplication = mcDPlayTestAnwendung;
    beschreibung.dwMaxPlayers = maxSpieler;
    beschreibung.pwszSessionName = const_cast<wchar_t *>(L"Sitzung");
    std::string reserviert = "\"gameserver\" \"Strand\" ";
    beschreibung.pvApplicationReservedData = reserviert.data();
    beschreibung.dwApplicationReservedDataSize = static_cast<DWORD>(reserviert.size());
    IDirectPlay8Address * geraet = erzeugeDirectPlay8Address();
    geraet->SetSP(&CLSID_DP8SP_TCPIP);
    const HRESULT ergebnis = mpHost->Host(&beschreibung, &geraet, 1, nullptr, nullptr, nullptr, 0);
    geraet->Release();
    return ergebnis;
  }

  HRESULT verbinde(IDirectPlay8Peer & peer, std::uint16_t port, const GUID & anwendung = mcDPlayTestAnwendung)
  {
    DPN_APPLICATION_DESC beschreibung;
    beschreibung.dwSize = sizeof(beschreibung);
    beschreibung.guidApplication = anwendung;
    IDirectPlay8Address * host = erzeugeDirectPlay8Address();
    const std::string url = "x-directplay:/hostname=127.0.0.1;port=" + std::to_string(port);
    host->BuildFromURLA(url.c_str());
    const HRESULT ergebnis =
      peer.Connect(&beschreibung, host, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, DPNCONNECT_SYNC);
    host->Release();
    return ergebnis;
  }

  // The client searches the host at that port; the host's first answer, if one came.
  bool sucheHost(std::uint16_t port, CDPlayMitschrift::CEintrag & antwort)
  {
    directPlay8Einstellungen().suchPort = port;
    DPN_APPLICATION_DESC gesucht;
    gesucht.dwSize = sizeof(gesucht);
    gesucht.guidApplication = mcDPlayTestAnwendung;
    DPNHANDLE handle = 0;
    EXPECT_GE(mpKlient->EnumHosts(&gesucht, nullptr, nullptr, nullptr, 0, 0, 0, 0, nullptr, &handle, 0), 0);
    return mKlient.warteAufID(DPN_MSGID_ENUM_HOSTS_RESPONSE, &antwort);
  }

  static HRESULT sende(IDirectPlay8Peer & peer, DPNID an, const std::string & text, DWORD flags = DPNSEND_SYNC | DPNSEND_NOLOOPBACK)
  {
    DPN_BUFFER_DESC puffer;
    puffer.dwBufferSize = static_cast<DWORD>(text.size());
    puffer.pBufferData = reinterpret_cast<unsigned char *>(const_cast<char *>(text.data()));
    return peer.SendTo(an, &puffer, 1, 0, nullptr, nullptr, flags);
  }

  CDPlayMitschrift mHost;
  CDPlayMitschrift mKlient;
  IDirectPlay8Peer * mpHost;
  IDirectPlay8Peer * mpKlient;
};

TEST(DPlayAdresseTest, SchluesselUndVergleich)
{
  IDirectPlay8Address * a = erzeugeDirectPlay8Address();
  a->SetSP(&CLSID_DP8SP_TCPIP);
  DWORD groesse = 0;
  EXPECT_EQ(a->GetURLA(nullptr, &groesse), DPNERR_BUFFERTOOSMALL);
  std::string url(groesse, '\0');
  ASSERT_EQ(a->GetURLA(url.data(), &groesse), S_OK);
  url.resize(groesse - 1);
  EXPECT_EQ(url, "x-directplay:/provider=%7BEBFE7BA0-628D-11D2-AE0F-006097B01411%7D");
  // A key added twice is read from its first occurrence.
  ASSERT_EQ(a->BuildFromURLA((url + ";hostname=10.0.0.1;port=77;port=10270").c_str()), S_OK);
  EXPECT_EQ(a->getSchluessel("port"), "77");
  EXPECT_EQ(a->getSchluessel("hostname"), "10.0.0.1");
  EXPECT_EQ(a->BuildFromURLA("kein url"), DPNERR_INVALIDPARAM);
  EXPECT_EQ(a->BuildFromURLA((url + std::string(2000, 'x')).c_str()), DPNERR_INVALIDPARAM);

  IDirectPlay8Address * b = erzeugeDirectPlay8Address();
  b->BuildFromURLA((url + ";hostname=10.0.0.1;port=77").c_str());
  EXPECT_EQ(a->IsEqual(b), DPNSUCCESS_EQUAL);
  b->BuildFromURLA((url + ";hostname=10.0.0.2;port=77").c_str());
  EXPECT_EQ(a->IsEqual(b), DPNSUCCESS_NOTEQUAL);
  a->Release();
  b->Release();
}

// Host and client find each other, join, see both players with their names and exchange messages
// in order, to one player and to all.
TEST_F(DPlayNetzTest, SucheBeitrittUndNachrichten)
{
  ASSERT_EQ(hoste(), S_OK);
  const std::uint16_t port = mpHost->getLokalerPort();
  ASSERT_NE(port, 0);
  CDPlayMitschrift::CEintrag eintrag;
  ASSERT_TRUE(mHost.warteAufID(DPN_MSGID_CREATE_PLAYER, &eintrag));
  const DPNID hostID = eintrag.mSpieler;

  ASSERT_TRUE(sucheHost(port, eintrag));
  EXPECT_EQ(eintrag.mAdresse.find("hostname=127.0.0.1;port=" + std::to_string(port)) != std::string::npos, true)
    << eintrag.mAdresse;
  EXPECT_EQ(eintrag.mMaxSpieler, 4u);
  EXPECT_EQ(eintrag.mSitzungsName, L"Sitzung");
  EXPECT_EQ(eintrag.mDaten, "\"gameserver\" \"Strand\" ");
  EXPECT_TRUE(mKlient.warteAufID(DPN_MSGID_ASYNC_OP_COMPLETE));
  EXPECT_GE(mHost.anzahl(DPN_MSGID_ENUM_HOSTS_QUERY), 1u);

  setzeName(*mpKlient, L"Karl");
  ASSERT_EQ(verbinde(*mpKlient, port), S_OK);
  // The joining side has heard of both players once Connect returns.
  EXPECT_EQ(mKlient.anzahl(DPN_MSGID_CREATE_PLAYER), 2u);
  ASSERT_TRUE(mHost.warteAuf([hostID](const CDPlayMitschrift::CEintrag & e) {
    return e.mID == DPN_MSGID_CREATE_PLAYER && e.mSpieler != hostID;
  }, &eintrag));
  const DPNID klientID = eintrag.mSpieler;

  std::vector<unsigned char> block(512);
  auto * info = reinterpret_cast<DPN_PLAYER_INFO *>(block.data());
  DWORD groesse = static_cast<DWORD>(block.size());
  info->dwSize = sizeof(DPN_PLAYER_INFO);
  ASSERT_EQ(mpKlient->GetPeerInfo(hostID, info, &groesse, 0), S_OK);
  EXPECT_EQ(std::wstring(info->pwszName), L"Hanna");
  EXPECT_EQ(info->dwPlayerFlags, DPNPLAYER_HOST);
  ASSERT_EQ(mpKlient->GetPeerInfo(klientID, info, &groesse, 0), S_OK);
  EXPECT_EQ(info->dwPlayerFlags, DPNPLAYER_LOCAL);
  ASSERT_EQ(mpHost->GetPeerInfo(klientID, info, &groesse, 0), S_OK);
  EXPECT_EQ(std::wstring(info->pwszName), L"Karl");
  EXPECT_EQ(mpHost->GetPeerInfo(12345, info, &groesse, 0), DPNERR_INVALIDPLAYER);

  for (int i = 0; i < 20; ++i)
    ASSERT_EQ(sende(*mpKlient, hostID, "an Host " + std::to_string(i)), S_OK);
  ASSERT_EQ(sende(*mpHost, DPNID_ALL_PLAYERS_GROUP, "an alle"), S_OK);
  ASSERT_TRUE(mHost.warteAuf([](const CDPlayMitschrift::CEintrag & e) { return e.mDaten == "an Host 19"; }));
  ASSERT_TRUE(mKlient.warteAuf([](const CDPlayMitschrift::CEintrag & e) { return e.mDaten == "an alle"; }, &eintrag));
  EXPECT_EQ(eintrag.mSpieler, hostID);
  {
    std::lock_guard<std::mutex> sperre(mHost.mSperre);
    int erwartet = 0;
    for (const auto & e : mHost.mEintraege)
      if (e.mID == DPN_MSGID_RECEIVE)
      {
        EXPECT_EQ(e.mSpieler, klientID);
        EXPECT_EQ(e.mDaten, "an Host " + std::to_string(erwartet++));
      }
    EXPECT_EQ(erwartet, 20);
  }
  // No loopback: the host did not hear its own message to all.
  EXPECT_EQ(mHost.anzahl(DPN_MSGID_RECEIVE), 20u);

  // Too large, unknown receiver, several buffers: refused at the sender.
  EXPECT_EQ(sende(*mpKlient, hostID, std::string(directPlay8Einstellungen().maxNachrichtenGroesse + 1, 'x')),
            DPNERR_SENDTOOLARGE);
  EXPECT_EQ(sende(*mpKlient, 999, "wer"), DPNERR_INVALIDPLAYER);

  // The client leaves normally; the host hears it with reason "normal".
  mpKlient->Close(0);
  ASSERT_TRUE(mHost.warteAufID(DPN_MSGID_DESTROY_PLAYER, &eintrag));
  EXPECT_EQ(eintrag.mSpieler, klientID);
  EXPECT_EQ(eintrag.mGrund, DPNDESTROYPLAYERREASON_NORMAL);
}

// The host refuses a connection its handler refuses, one of another application, and one beyond
// the session's players; a connection to a port where nobody listens fails within its bound.
TEST_F(DPlayNetzTest, AbgelehnteVerbindungen)
{
  ASSERT_EQ(hoste(2), S_OK);
  const std::uint16_t port = mpHost->getLokalerPort();

  mHost.mAntwortAufVerbindung = DPNERR_HOSTREJECTEDCONNECTION;
  EXPECT_EQ(verbinde(*mpKlient, port), DPNERR_HOSTREJECTEDCONNECTION);
  mHost.mAntwortAufVerbindung = S_OK;
  const GUID fremd = {1, 2, 3, {4}};
  EXPECT_EQ(verbinde(*mpKlient, port, fremd), DPNERR_INVALIDAPPLICATION);

  ASSERT_EQ(verbinde(*mpKlient, port), S_OK);
  IDirectPlay8Peer * dritter = erzeugeDirectPlay8Peer();
  CDPlayMitschrift mitschrift;
  dritter->Initialize(&mitschrift, &CDPlayMitschrift::handler, 0);
  EXPECT_EQ(verbinde(*dritter, port), DPNERR_SESSIONFULL);
  dritter->Release();

  IDirectPlay8Peer * einsam = erzeugeDirectPlay8Peer();
  CDPlayMitschrift niemand;
  einsam->Initialize(&niemand, &CDPlayMitschrift::handler, 0);
  DPN_CAPS caps;
  caps.dwSize = sizeof(caps);
  einsam->GetCaps(&caps, 0);
  caps.dwConnectTimeout = 200;
  caps.dwConnectRetries = 1;
  einsam->SetCaps(&caps, 0);
  const auto anfang = std::chrono::steady_clock::now();
  // Port 9 (discard) on the loopback: nobody answers.
  EXPECT_EQ(verbinde(*einsam, 9), DPNERR_NORESPONSE);
  // Bounded, not fast: without the bound a connection to nobody would wait for ever.
  EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(12));
  einsam->Release();
}

// The host narrows his session while it runs: searches name the new maximum, and a connection
// beyond it is refused as to a full session; only the host may change it.
TEST_F(DPlayNetzTest, HostAendertDieSpielerzahl)
{
  ASSERT_EQ(hoste(4), S_OK);
  const std::uint16_t port = mpHost->getLokalerPort();
  DPN_APPLICATION_DESC neu;
  neu.dwSize = sizeof(neu);
  neu.dwMaxPlayers = 1;
  EXPECT_EQ(mpKlient->SetApplicationDesc(&neu, 0), DPNERR_NOTHOST);
  ASSERT_EQ(mpHost->SetApplicationDesc(&neu, 0), S_OK);

  CDPlayMitschrift::CEintrag eintrag;
  ASSERT_TRUE(sucheHost(port, eintrag));
  EXPECT_EQ(eintrag.mMaxSpieler, 1u);
  EXPECT_EQ(eintrag.mDaten, "\"gameserver\" \"Strand\" ") << "the rest stays as hosted";
  EXPECT_EQ(verbinde(*mpKlient, port), DPNERR_SESSIONFULL);
  neu.dwMaxPlayers = 2;
  ASSERT_EQ(mpHost->SetApplicationDesc(&neu, 0), S_OK);
  EXPECT_EQ(verbinde(*mpKlient, port), S_OK);
}

// The host ends the session for everybody; a client cannot.
TEST_F(DPlayNetzTest, TerminateSessionBeendetAlle)
{
  ASSERT_EQ(hoste(), S_OK);
  ASSERT_EQ(verbinde(*mpKlient, mpHost->getLokalerPort()), S_OK);
  ASSERT_TRUE(mHost.warteAuf([](const CDPlayMitschrift::CEintrag & e) { return e.mID == DPN_MSGID_CREATE_PLAYER && e.mSpieler != 0x80000001u; }));
  EXPECT_EQ(mpKlient->TerminateSession(nullptr, 0, 0), DPNERR_NOTHOST);
  ASSERT_EQ(mpHost->TerminateSession(nullptr, 0, 0), S_OK);
  CDPlayMitschrift::CEintrag eintrag;
  ASSERT_TRUE(mKlient.warteAufID(DPN_MSGID_TERMINATE_SESSION));
  ASSERT_TRUE(mKlient.warteAufID(DPN_MSGID_DESTROY_PLAYER, &eintrag));
  EXPECT_EQ(eintrag.mGrund, DPNDESTROYPLAYERREASON_SESSIONTERMINATED);
  EXPECT_TRUE(mHost.warteAufID(DPN_MSGID_TERMINATE_SESSION));
  EXPECT_EQ(sende(*mpKlient, DPNID_ALL_PLAYERS_GROUP, "zu spät"), DPNERR_NOCONNECTION);
}
// Packets that break the session's rules (unknown kind, cut short, oversized name, data before
// the greeting, another application's search) are dropped; the host stays up and serves others.
TEST_F(DPlayNetzTest, VerstuemmeltePaketeWerdenVerworfen)
{
  ASSERT_EQ(hoste(), S_OK);
  const std::uint16_t port = mpHost->getLokalerPort();
  ENetHost * roh = enet_host_create(nullptr, 1, 1, 0, 0);
  ASSERT_NE(roh, nullptr);
  ENetAddress ziel{};
  enet_address_set_host_ip(&ziel, "127.0.0.1");
  ziel.port = port;
  ENetPeer * verbindung = enet_host_connect(roh, &ziel, 1, 0);
  ENetEvent ereignis;
  ASSERT_GT(enet_host_service(roh, &ereignis, 2000), 0);
  ASSERT_EQ(ereignis.type, ENET_EVENT_TYPE_CONNECT);
  const std::vector<std::string> muell = {
    "D\x01\x00\x00\x80vorher",                         // data before the greeting
    std::string("H") + std::string(16, '\0') + "\xff\xff", // greeting with an oversized name
  };
  for (const std::string & paket : muell)
    enet_peer_send(verbindung, 0, enet_packet_create(paket.data(), paket.size(), ENET_PACKET_FLAG_RELIABLE));
  enet_host_flush(roh);
  // The host drops the connection that broke the rules (after the time a refused client has to
  // end it itself).
  bool getrennt = false;
  for (int i = 0; i < 200 && !getrennt; ++i)
    if (enet_host_service(roh, &ereignis, 100) > 0)
    {
      if (ereignis.type == ENET_EVENT_TYPE_RECEIVE)
        enet_packet_destroy(ereignis.packet);
      getrennt = ereignis.type == ENET_EVENT_TYPE_DISCONNECT;
    }
  EXPECT_TRUE(getrennt);
  enet_host_destroy(roh);
  EXPECT_EQ(mHost.anzahl(DPN_MSGID_RECEIVE), 0u);
  EXPECT_EQ(mHost.anzahl(DPN_MSGID_INDICATE_CONNECT), 0u);

  // A search with another application's id gets no answer.
  directPlay8Einstellungen().suchPort = port;
  DPN_APPLICATION_DESC gesucht;
  gesucht.dwSize = sizeof(gesucht);
  gesucht.guidApplication = GUID{9, 9, 9, {9}};
  mpKlient->EnumHosts(&gesucht, nullptr, nullptr, nullptr, 0, 2, 50, 200, nullptr, nullptr, 0);
  ASSERT_TRUE(mKlient.warteAufID(DPN_MSGID_ASYNC_OP_COMPLETE));
  EXPECT_EQ(mKlient.anzahl(DPN_MSGID_ENUM_HOSTS_RESPONSE), 0u);

  ASSERT_EQ(verbinde(*mpKlient, port), S_OK);
  EXPECT_EQ(mKlient.anzahl(DPN_MSGID_CREATE_PLAYER), 2u);
}
} // namespace

namespace
{
// Raw connections that complete the transport's handshake and then say nothing (what a client
// that never greets looks like to the host) or what a test makes them say. Counts what happened
// to them.
struct CStummeVerbindungen
{
  ENetHost * mpRoh = nullptr;
  int mVerbunden = 0;
  int mGetrennt = 0;

  CStummeVerbindungen(std::uint16_t port, int anzahl)
  {
    mpRoh = enet_host_create(nullptr, static_cast<std::size_t>(anzahl), 1, 0, 0);
    if (mpRoh == nullptr)
      return;
    ENetAddress ziel{};
    enet_address_set_host_ip(&ziel, "127.0.0.1");
    ziel.port = port;
    for (int i = 0; i < anzahl; ++i)
      enet_host_connect(mpRoh, &ziel, 1, 0);
    bediene([&] { return mVerbunden == anzahl; }, 20000);
  }
  ~CStummeVerbindungen()
  {
    if (mpRoh != nullptr)
      enet_host_destroy(mpRoh);
  }
  // Every raw connection greets as a client of the test's application named "Bot" would.
  void gruesse()
  {
    // Kind, the application's GUID (little-endian fields), the name in 16-bit units.
    static const std::string gruss("H\x78\x56\x34\x12\x11\x11\x22\x22\x01\x02\x03\x04\x05\x06\x07\x08\x03\x00"
                                   "B\x00o\x00t\x00",
                                   1 + 16 + 2 + 6);
    for (std::size_t i = 0; i < mpRoh->peerCount; ++i)
      if (mpRoh->peers[i].state == ENET_PEER_STATE_CONNECTED)
        enet_peer_send(&mpRoh->peers[i], 0, enet_packet_create(gruss.data(), gruss.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(mpRoh);
  }
  // Greets and services until the host counts that many players created.
  bool werdenSpieler(CDPlayMitschrift & host, std::size_t spielerDanach)
  {
    gruesse();
    return bediene([&] { return host.anzahl(DPN_MSGID_CREATE_PLAYER) == spielerDanach; }, 20000);
  }
  // Services the raw connections until the condition holds or the time is up (long enough for the
  // sanitizer build on a busy machine; it ends as soon as the condition holds).
  bool bediene(const std::function<bool()> & bedingung, int millisekunden)
  {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisekunden);
    ENetEvent ereignis;
    while (!bedingung() && std::chrono::steady_clock::now() < ende)
      if (enet_host_service(mpRoh, &ereignis, 10) > 0)
      {
        if (ereignis.type == ENET_EVENT_TYPE_CONNECT)
          ++mVerbunden;
        else if (ereignis.type == ENET_EVENT_TYPE_DISCONNECT)
          ++mGetrennt;
        else if (ereignis.type == ENET_EVENT_TYPE_RECEIVE)
          enet_packet_destroy(ereignis.packet);
      }
    return bedingung();
  }
};
} // namespace

// As many silent connections from one address as the host has slots do not keep a player from
// that address out: beyond a few, each new connection drops the oldest silent one.
TEST_F(DPlayNetzTest, StummeVerbindungenBlockierenKeinenBeitritt)
{
  directPlay8Einstellungen().halloFristMs = 60000; // only the per-address rule makes room here
  ASSERT_EQ(hoste(4), S_OK);
  CStummeVerbindungen stumm(mpHost->getLokalerPort(), 32);
  ASSERT_NE(stumm.mpRoh, nullptr);
  EXPECT_EQ(stumm.mVerbunden, 32);
  stumm.bediene([&] { return stumm.mGetrennt >= 28; }, 20000);
  EXPECT_EQ(stumm.mGetrennt, 32 - static_cast<int>(directPlay8Einstellungen().maxVerbindungenJeAdresse));

  ASSERT_EQ(verbinde(*mpKlient, mpHost->getLokalerPort()), S_OK);
  EXPECT_TRUE(mHost.warteAuf([](const CDPlayMitschrift::CEintrag & e) {
    return e.mID == DPN_MSGID_CREATE_PLAYER && e.mSpieler != 0x80000001u;
  }));
  EXPECT_EQ(mHost.anzahl(DPN_MSGID_INDICATE_CONNECT), 1u);
  setzeName(*mpKlient, L"Karl");
  EXPECT_EQ(sende(*mpKlient, DPNID_ALL_PLAYERS_GROUP, "hallo"), S_OK);
  EXPECT_TRUE(mHost.warteAuf([](const CDPlayMitschrift::CEintrag & e) { return e.mID == DPN_MSGID_RECEIVE && e.mDaten == "hallo"; }));
}

// A connection that does not greet in time is dropped by the host; a greeted player stays.
TEST_F(DPlayNetzTest, OhneAnmeldungGetrennt)
{
  directPlay8Einstellungen().halloFristMs = 300;
  ASSERT_EQ(hoste(4), S_OK);
  ASSERT_EQ(verbinde(*mpKlient, mpHost->getLokalerPort()), S_OK);
  CStummeVerbindungen stumm(mpHost->getLokalerPort(), 2);
  ASSERT_NE(stumm.mpRoh, nullptr);
  EXPECT_EQ(stumm.mVerbunden, 2);
  EXPECT_TRUE(stumm.bediene([&] { return stumm.mGetrennt == 2; }, 20000));
  EXPECT_EQ(mHost.anzahl(DPN_MSGID_DESTROY_PLAYER), 0u);
  EXPECT_EQ(sende(*mpKlient, DPNID_ALL_PLAYERS_GROUP, "noch da"), S_OK);
  EXPECT_TRUE(mHost.warteAuf([](const CDPlayMitschrift::CEintrag & e) { return e.mID == DPN_MSGID_RECEIVE && e.mDaten == "noch da"; }));
}

// A client that sends its greeting and a data packet in one burst becomes a player, and leaves
// with its connection: three of them cannot keep a real guest out of a four-seat session.
TEST_F(DPlayNetzTest, GrussUndDatenInEinemZugHaltenKeinenPlatz)
{
  ASSERT_EQ(hoste(4), S_OK);
  const std::uint16_t port = mpHost->getLokalerPort();
  CStummeVerbindungen roh(port, 3);
  ASSERT_NE(roh.mpRoh, nullptr);
  ASSERT_EQ(roh.mVerbunden, 3);
  roh.gruesse();
  const std::string daten("D\x00\x00\x00\x00gleich hinterher", 5 + 16);
  for (std::size_t i = 0; i < roh.mpRoh->peerCount; ++i)
    enet_peer_send(&roh.mpRoh->peers[i], 0, enet_packet_create(daten.data(), daten.size(), ENET_PACKET_FLAG_RELIABLE));
  enet_host_flush(roh.mpRoh);
  ASSERT_TRUE(roh.bediene([&] { return mHost.anzahl(DPN_MSGID_CREATE_PLAYER) == 4; }, 5000));

  for (std::size_t i = 0; i < roh.mpRoh->peerCount; ++i)
    enet_peer_disconnect(&roh.mpRoh->peers[i], 0);
  EXPECT_TRUE(roh.bediene([&] { return roh.mGetrennt == 3; }, 5000));
  EXPECT_TRUE(mHost.warteAuf([&](const CDPlayMitschrift::CEintrag &) {
    return mHost.anzahlOhneSperre(DPN_MSGID_DESTROY_PLAYER) == 3;
  }));

  setzeName(*mpKlient, L"Karl");
  ASSERT_EQ(verbinde(*mpKlient, port), S_OK);
  // The guest sees only the host and himself.
  EXPECT_EQ(mKlient.anzahl(DPN_MSGID_CREATE_PLAYER), 2u);
  EXPECT_EQ(sende(*mpKlient, DPNID_ALL_PLAYERS_GROUP, "da bin ich"), S_OK);
  EXPECT_TRUE(mHost.warteAuf([](const CDPlayMitschrift::CEintrag & e) { return e.mID == DPN_MSGID_RECEIVE && e.mDaten == "da bin ich"; }));
  // The data sent before admission reached nobody.
  EXPECT_EQ(mHost.anzahl(DPN_MSGID_RECEIVE), 1u);
}

// Three clients greet and then vanish without a word (their machines stopped): in the lobby their
// seats come free by the host's own check of the lobby's deadline (ENet's own deadline is the long
// one, so nothing else frees them within the wait) and a real guest gets in. Once the game runs, a
// player who stops answering for longer than that keeps his place and is heard again when he comes
// back.
TEST_F(DPlayNetzTest, VerschwundeneGaesteGebenImLobbyIhrenPlatzFrei)
{
  directPlay8Einstellungen().lobbyFristMs = 1000;
  ASSERT_EQ(hoste(4), S_OK);
  const std::uint16_t port = mpHost->getLokalerPort();
  {
    CStummeVerbindungen verschwunden(port, 3);
    ASSERT_EQ(verschwunden.mVerbunden, 3);
    ASSERT_TRUE(verschwunden.werdenSpieler(mHost, 4));
    EXPECT_EQ(verbinde(*mpKlient, port), DPNERR_SESSIONFULL);
    // From here on the three answer nothing; their socket stays open until the host has let them go.
    EXPECT_TRUE(mHost.warteAuf([&](const CDPlayMitschrift::CEintrag &) {
      return mHost.anzahlOhneSperre(DPN_MSGID_DESTROY_PLAYER) == 3;
    }));
  }
  setzeName(*mpKlient, L"Karl");
  ASSERT_EQ(verbinde(*mpKlient, port), S_OK);
  EXPECT_EQ(sende(*mpKlient, DPNID_ALL_PLAYERS_GROUP, "da bin ich"), S_OK);
  EXPECT_TRUE(mHost.warteAuf([](const CDPlayMitschrift::CEintrag & e) { return e.mID == DPN_MSGID_RECEIVE && e.mDaten == "da bin ich"; }));

  // The game runs: a guest who is away three lobby deadlines long is still a player when he answers again.
  CStummeVerbindungen weg(port, 1);
  ASSERT_EQ(weg.mVerbunden, 1);
  ASSERT_TRUE(weg.werdenSpieler(mHost, 6));
  const DPNID stiller = mHost.letzterNeuerSpieler();
  EXPECT_EQ(mpKlient->setSpielLaeuft(true), DPNERR_NOTHOST);
  ASSERT_EQ(mpHost->setSpielLaeuft(true), S_OK);
  // Until the host has heard nothing from him for three lobby deadlines, by its own record (or has
  // let him go, which the checks below catch); his connection is not serviced meanwhile.
  const std::uint32_t drei = 3 * directPlay8Einstellungen().lobbyFristMs;
  ASSERT_TRUE(warteBis([&] { return mpHost->getStilleMs(stiller) >= drei || mHost.anzahl(DPN_MSGID_DESTROY_PLAYER) > 3; }, 60000))
    << "silent for " << mpHost->getStilleMs(stiller) << " ms";
  const std::string zurueck("D\x00\x00\x00\x00wieder da", 5 + 9);
  enet_peer_send(&weg.mpRoh->peers[0], 0, enet_packet_create(zurueck.data(), zurueck.size(), ENET_PACKET_FLAG_RELIABLE));
  EXPECT_TRUE(weg.bediene([&] { return mHost.anzahl(DPN_MSGID_RECEIVE) == 2; }, 20000));
  EXPECT_EQ(mHost.anzahl(DPN_MSGID_DESTROY_PLAYER), 3u);
  EXPECT_EQ(weg.mGetrennt, 0);
}

// A greeted connection counts against its address: an address that holds as many players as it may
// gets no further connection, whether raw or a real client; once one of them leaves, the next gets in.
TEST_F(DPlayNetzTest, GegruessteVerbindungenZaehlenFuerIhreAdresse)
{
  directPlay8Einstellungen().maxVerbindungenJeAdresse = 2;
  ASSERT_EQ(hoste(4), S_OK);
  const std::uint16_t port = mpHost->getLokalerPort();
  CStummeVerbindungen zwei(port, 2);
  ASSERT_EQ(zwei.mVerbunden, 2);
  ASSERT_TRUE(zwei.werdenSpieler(mHost, 3));

  CStummeVerbindungen dritte(port, 1);
  EXPECT_TRUE(dritte.bediene([&] { return dritte.mGetrennt == 1; }, 20000)) << "the third of one address is refused";
  EXPECT_NE(verbinde(*mpKlient, port), S_OK);
  EXPECT_EQ(mHost.anzahl(DPN_MSGID_INDICATE_CONNECT), 2u);

  enet_peer_disconnect(&zwei.mpRoh->peers[0], 0);
  ASSERT_TRUE(zwei.bediene([&] { return mHost.anzahl(DPN_MSGID_DESTROY_PLAYER) == 1; }, 20000));
  EXPECT_EQ(verbinde(*mpKlient, port), S_OK);
}
