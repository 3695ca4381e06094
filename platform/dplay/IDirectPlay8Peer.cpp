/*
 * Carries a DirectPlay 8 peer session over ENet, with the host as hub: clients talk only to him,
 * and he admits players, hands out their DPNIDs and passes messages on. Initialize starts one
 * worker thread that services ENet under mSperre, copies what arrived into local lists and handles
 * them after letting the lock go, so the application's handler is called without it. The order is
 * Initialize, then Host or Connect, then sending, and finally Close, which joins the worker before
 * it parts from the others. Searching for hosts runs beside this on a plain datagram socket.
 */
#include "platform/dplay/IDirectPlay8Peer.h"

#include "foundation/CLog.h"
#include "platform/dplay/IDirectPlay8Address.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace
{
// Kinds of the session's own packets (first byte). Clients may send only Hallo, Daten and Tschuess.
constexpr std::uint8_t mcDPlayHallo = 'H';
// Followed by the newcomer's DPNID, the host's DPNID and a 16-bit count, then for each player
// already there the DPNID, a byte that is 1 for the host, and the name.
constexpr std::uint8_t mcDPlayWillkommen = 'W';
// Followed by the newcomer's DPNID and name.
constexpr std::uint8_t mcDPlayNeuerSpieler = 'N';
// Followed by the DPNID of the player who left and the reason.
constexpr std::uint8_t mcDPlaySpielerWeg = 'X';
// Followed by the HRESULT of the refusal.
constexpr std::uint8_t mcDPlayAbgelehnt = 'A';
// Followed by a DPNID and the payload. From a client the DPNID is the target, from the host it is
// the sender; the host swaps the one for the other when he passes a message on.
constexpr std::uint8_t mcDPlayDaten = 'D';
// Stands alone, as the goodbye does: the readers want the packet to end after this byte.
constexpr std::uint8_t mcDPlayEnde = 'E';
constexpr std::uint8_t mcDPlayTschuess = 'B';
// Enumeration datagrams start with this mark, then 'Q' (query) or 'R' (answer).
constexpr char mcDPlaySuchMarke[4] = {'F', 'R', 'N', 'T'};
// The first DPNID a host hands out; above the range of counted player numbers.
constexpr DPNID mcDPlayErsteID = 0x80000001u;
// Marks a connection that is being parted from: nothing it sends is read any more.
constexpr DPNID mcDPlayWirdGetrennt = 0xFFFFFFFFu;
// How long a parting waits for the last message to be confirmed.
constexpr std::uint32_t mcDPlayTrennFristMs = 2000;
// A connection the host ends carries this mark with the reason in its low 16 bits: the participant
// it ends learns that the host took him out, not that the host went away.
constexpr std::uint32_t mcDPlayEntferntMarke = 0x444E0000u;
// Splits the 32-bit value of a disconnect: 0x444E0005 is the mark 0x444E0000 with the reason 5.
constexpr std::uint32_t mcDPlayEntferntMaske = 0xFFFF0000u;
// How long a refused connection may stay before the host ends it; the refused side ends it itself
// on reading the refusal, so its answer is never overtaken by the end of the connection.
constexpr std::uint32_t mcDPlayAblehnFristMs = 5000;

using TDPlayUhr = std::chrono::steady_clock;

// The low 32 bits of a steady millisecond count, which wrap about every 49.7 days. Such times can
// be compared only through their difference: deadlines use the signed one, ages the unsigned one.
std::uint32_t dplayMillisekunden()
{
  return static_cast<std::uint32_t>(
    std::chrono::duration_cast<std::chrono::milliseconds>(TDPlayUhr::now().time_since_epoch()).count());
}

// ENet is started once for the whole process, however many peers are created. A failed start is
// logged and not tried again, since the once_flag counts the call as done.
void dplayStarteENet()
{
  static std::once_flag einmal;
  std::call_once(einmal, [] {
    if (enet_initialize() != 0)
      CLog::fehler("DirectPlay: ENet lässt sich nicht starten");
  });
}

// Builds a packet byte by byte with the low byte first, so the result does not depend on the
// machine: 0x1234 becomes 34 12. CDPlayLeser has to read the fields in the same order and widths.
struct CDPlaySchreiber
{
  std::string mDaten;
  void u8(std::uint8_t wert) { mDaten.push_back(static_cast<char>(wert)); }
  void u16(std::uint16_t wert)
  {
    u8(static_cast<std::uint8_t>(wert & 0xFF));
    u8(static_cast<std::uint8_t>(wert >> 8));
  }
  void u32(std::uint32_t wert)
  {
    for (int i = 0; i < 4; ++i)
      u8(static_cast<std::uint8_t>((wert >> (8 * i)) & 0xFF));
  }
  void guid(const GUID & g)
  {
    u32(g.Data1);
    u16(g.Data2);
    u16(g.Data3);
    for (std::uint8_t b : g.Data4)
      u8(b);
  }
  // Length, then one 16-bit unit per character (names come from single-byte text).
  void name(const std::wstring & text)
  {
    // Cut to the length CDPlayLeser::name accepts; a longer name would make the reader refuse the
    // whole packet.
    const std::size_t laenge = std::min(text.size(), mcDPlayMaxNamensLaenge);
    u16(static_cast<std::uint16_t>(laenge));
    // Where wchar_t has 32 bits a character may not fit in one unit. It becomes a question mark,
    // so the number of units still matches the length written before.
    for (std::size_t i = 0; i < laenge; ++i)
      u16(static_cast<std::uint32_t>(text[i]) > 0xFFFF ? u'?' : static_cast<std::uint16_t>(text[i]));
  }
  // The length goes into 16 bits, so the caller must pass fewer than 65536 bytes.
  void bytes(const std::string & b)
  {
    u16(static_cast<std::uint16_t>(b.size()));
    mDaten += b;
  }
};

// Reads what a participant sent; every read past the end fails the reader, which stays failed.
struct CDPlayLeser
{
  const unsigned char * mp;
  std::size_t mGroesse;
  // Never above mGroesse, because it moves on only after hat agreed or goes straight to the end;
  // the subtraction in hat relies on that.
  std::size_t mPos = 0;
  bool mbOk = true;

  CDPlayLeser(const void * daten, std::size_t groesse) : mp(static_cast<const unsigned char *>(daten)), mGroesse(groesse) {}
  bool hat(std::size_t n)
  {
    if (!mbOk || mGroesse - mPos < n)
      mbOk = false;
    return mbOk;
  }
  // Past the end it gives 0, which can also be a real value, so callers have to look at mbOk or
  // amEnde before they trust what they read.
  std::uint8_t u8() { return hat(1) ? mp[mPos++] : 0; }
  std::uint16_t u16()
  {
    if (!hat(2))
      return 0;
    const std::uint16_t wert = static_cast<std::uint16_t>(mp[mPos] | (mp[mPos + 1] << 8));
    mPos += 2;
    return wert;
  }
  // Goes through u8 four times; with three bytes left it gives those three and a failed reader.
  std::uint32_t u32()
  {
    std::uint32_t wert = 0;
    for (int i = 0; i < 4; ++i)
      wert |= static_cast<std::uint32_t>(u8()) << (8 * i);
    return wert;
  }
  GUID guid()
  {
    GUID g;
    g.Data1 = u32();
    g.Data2 = u16();
    g.Data3 = u16();
    for (std::uint8_t & b : g.Data4)
      b = u8();
    return g;
  }
  std::wstring name()
  {
    const std::size_t laenge = u16();
    // A length above the limit fails the reader before a character is read, and the loop ends at
    // the first missing byte, so a false length cannot make the text longer than the packet.
    if (laenge > mcDPlayMaxNamensLaenge)
      mbOk = false;
    std::wstring text;
    for (std::size_t i = 0; mbOk && i < laenge; ++i)
      text.push_back(static_cast<wchar_t>(u16()));
    return mbOk ? text : std::wstring();
  }
  std::string bytes(std::size_t hoechstens)
  {
    const std::size_t laenge = u16();
    if (laenge > hoechstens || !hat(laenge))
    {
      mbOk = false;
      return {};
    }
    std::string b(reinterpret_cast<const char *>(mp + mPos), laenge);
    mPos += laenge;
    return b;
  }
  // Takes all that is left without asking hat, so the caller checks mbOk first to know that the
  // fields before it were whole.
  std::string rest()
  {
    std::string b(reinterpret_cast<const char *>(mp + mPos), mGroesse - mPos);
    mPos = mGroesse;
    return b;
  }
  // True only when every field was there and no byte is left over, which makes it the test for a
  // packet of fixed layout.
  bool amEnde() const { return mbOk && mPos == mGroesse; }
};

std::string dplayAdressText(const ENetAddress & adresse)
{
  char ip[64] = {};
  if (enet_address_get_host_ip(&adresse, ip, sizeof(ip)) != 0)
    return {};
  return ip;
}

// A new address object for host and port with the TCP/IP provider; the caller holds its reference.
IDirectPlay8Address * dplayNeueAdresse(const std::string & host, std::uint16_t port)
{
  IDirectPlay8Address * adresse = erzeugeDirectPlay8Address();
  // SetSP replaces the whole URL, so it has to come before hostname and port.
  adresse->SetSP(&CLSID_DP8SP_TCPIP);
  DWORD groesse = 0;
  // The first call has no buffer and only reports the size. With the provider alone that is 14 + 9
  // + 42 characters and the terminator, 66 bytes. The resize after the second call drops the
  // terminator, so that text can be appended.
  adresse->GetURLA(nullptr, &groesse);
  std::string url(groesse, '\0');
  adresse->GetURLA(url.data(), &groesse);
  url.resize(groesse - 1);
  if (!host.empty())
    url += ";hostname=" + host;
  if (port != 0)
    url += ";port=" + std::to_string(port);
  adresse->BuildFromURLA(url.c_str());
  return adresse;
}

// One participant as this side knows him. On a client every entry has a null connection, because a
// client reaches the others through the host; on the host only his own entry starts without one.
struct CDPlaySpieler
{
  std::wstring mName;
  DWORD mFlags = 0;
  ENetPeer * mpVerbindung = nullptr; // the host's connection to this participant
};

// What the worker took out of ENet under the lock, to be handled without it.
struct CDPlayEingang
{
  ENetEventType mArt = ENET_EVENT_TYPE_NONE;
  ENetPeer * mpVerbindung = nullptr;
  DPNID mID = 0; // the participant behind the connection when it was taken out
  std::string mDaten;
  std::uint32_t mTrennDaten = 0; // what the other side gave its end of the connection
};

// A connection is ended only once its last message was confirmed, so the message cannot be lost
// to the ending (ENet drops what the other side has not handed out yet when a disconnect arrives).
struct CDPlayTrennung
{
  ENetPeer * mpVerbindung = nullptr;
  std::uint32_t mFrist = 0;
  // When false the connection is kept to the deadline even after its message was confirmed; a
  // refusal uses this to let the refused side end it first.
  bool mbNachBestaetigung = true;
};

// Session packets are sent reliable, so these two lists hold what is not sent yet and what waits
// for its acknowledgement. Both empty means the last message has arrived at the other side's ENet.
bool dplayIstBestaetigt(ENetPeer * verbindung)
{
  return enet_list_empty(&verbindung->outgoingCommands) && enet_list_empty(&verbindung->sentReliableCommands);
}

struct CDPlayAnfrage
{
  ENetAddress mAbsender{};
  std::string mDaten;
};

// The intercept callback is given no context, so arbeite leaves its local list here while it
// services ENet on the same thread. On other threads, such as the one that runs Close, it is null
// and queries are swallowed unanswered.
thread_local std::vector<CDPlayAnfrage> * tlpDPlayAnfragen = nullptr;

// Enumeration queries arrive on the host's ENet socket; they are taken out here and answered by
// the worker (after the handler agreed).
int ENET_CALLBACK dplayFangeAnfrageAb(ENetHost * host, ENetEvent *)
{
  // Returning 0 lets ENet treat the datagram as its own protocol; 1 says it has been dealt with.
  if (host->receivedDataLength < 5 || std::memcmp(host->receivedData, mcDPlaySuchMarke, 4) != 0)
    return 0;
  // A whole query is 4 + 1 + 4 + 16 = 25 bytes, so the bound of 64 turns away none that beantworte
  // could read. Other datagrams with the mark are swallowed as well, but not kept.
  if (tlpDPlayAnfragen != nullptr && host->receivedDataLength <= 64 && host->receivedData[4] == 'Q')
    tlpDPlayAnfragen->push_back(
      {host->receivedAddress, std::string(reinterpret_cast<const char *>(host->receivedData), host->receivedDataLength)});
  return 1;
}
} // namespace

// A session goes from Keine to Host, or through Verbinde to Klient, and from either to Beendet
// when it ends. From Beendet the way back to Keine is Close; until then Host and Connect are
// refused and arriving events are dropped. A failed Connect returns to Keine by itself.
enum class EDPlayRolle
{
  Keine,
  Host,
  Verbinde,
  Klient,
  Beendet
};

// The state behind one IDirectPlay8Peer, shared by the worker and the threads that call the public
// methods. Helpers marked as called with the lock expect the caller to hold mSperre; those that
// report to the handler take it themselves for a moment and must be called without it.
struct CDPlaySitzung
{
  std::recursive_mutex mSperre; // ENet and all state below
  PFNDPNMESSAGEHANDLER mpHandler = nullptr;
  void * mpKontext = nullptr;
  EDPlayRolle mRolle = EDPlayRolle::Keine;
  ENetHost * mpENet = nullptr;
  ENetPeer * mpZumHost = nullptr;

  GUID mAnwendung;
  // 0 means no limit. The host counts as one of the players.
  DWORD mMaxSpieler = 0;
  bool mbSpielLaeuft = false; // host: the lobby is over, connections get the long deadline
  std::wstring mSitzungsName;
  std::string mReserviert;

  std::map<DPNID, CDPlaySpieler> mSpieler;
  // The host's connections that are not players (yet): since when, in the order they came.
  std::vector<std::pair<ENetPeer *, std::uint32_t>> mHalbOffen;
  // Players who said goodbye and whose connection has not ended yet; it decides whether their
  // leaving is reported as normal or as a lost connection.
  std::set<DPNID> mVerabschiedet;
  std::vector<CDPlayTrennung> mZuTrennen;
  DPNID mLokal = 0;
  DPNID mHost = 0;
  // Counts up for the life of the object. Close does not reset it, so a later session does not
  // start again with the DPNIDs of an earlier one.
  DPNID mNaechsteID = mcDPlayErsteID;
  std::wstring mLokalerName;
  DPN_CAPS mCaps{sizeof(DPN_CAPS), 0, 2000, 3, 0};

  // The _any form because it waits on a recursive mutex, which std::condition_variable does not
  // take.
  std::condition_variable_any mVerbindungsSignal;
  // Set by the worker and tested by Connect at each wake-up, as a wait can also wake without
  // cause.
  bool mbVerbindungFertig = false;
  HRESULT mVerbindungsErgebnis = S_OK;

  ENetSocket mSuchSocket = ENET_SOCKET_NULL;
  DPNHANDLE mSuchHandle = 0;
  GUID mSuchAnwendung;
  std::vector<ENetAddress> mSuchZiele;
  // Queries still to send. Once it is 0, mSuchEnde tells when the wait for answers is over.
  std::uint32_t mSuchRest = 0;
  std::uint32_t mSuchIntervall = 0;
  std::uint32_t mSuchWartezeit = 0;
  std::uint32_t mNaechsteSuche = 0;
  std::uint32_t mSuchEnde = 0;
  void * mpSuchKontext = nullptr;
  DPNHANDLE mNaechsterHandle = 1;

  std::thread mArbeiter;
  // Atomic because the worker reads it in its loop, and Close clears it, without the lock.
  std::atomic<bool> mbLaeuft{false};

  // --- called without the lock ---
  HRESULT melde(DWORD id, void * nachricht)
  {
    // Handler and context are copied as a pair under the lock and used after it is released, so a
    // handler may take its time or call back into the session without holding up other threads
    // that need mSperre. Without a handler the answer is S_OK.
    PFNDPNMESSAGEHANDLER handler;
    void * kontext;
    {
      std::lock_guard<std::recursive_mutex> sperre(mSperre);
      handler = mpHandler;
      kontext = mpKontext;
    }
    return handler != nullptr ? handler(kontext, id, nachricht) : S_OK;
  }
  void meldeNeu(DPNID id)
  {
    DPNMSG_CREATE_PLAYER n;
    n.dwSize = sizeof(n);
    n.dpnidPlayer = id;
    melde(DPN_MSGID_CREATE_PLAYER, &n);
  }
  void meldeWeg(DPNID id, DWORD grund)
  {
    DPNMSG_DESTROY_PLAYER n;
    n.dwSize = sizeof(n);
    n.dpnidPlayer = id;
    n.dwReason = grund;
    melde(DPN_MSGID_DESTROY_PLAYER, &n);
  }
  void meldeEmpfang(DPNID absender, std::string & daten)
  {
    // The message points into the caller's string, so a handler that wants to keep the data has to
    // copy it before it returns.
    DPNMSG_RECEIVE n;
    n.dwSize = sizeof(n);
    n.dpnidSender = absender;
    n.pReceiveData = reinterpret_cast<unsigned char *>(daten.data());
    n.dwReceiveDataSize = static_cast<DWORD>(daten.size());
    melde(DPN_MSGID_RECEIVE, &n);
  }
  void meldeSuchEnde(DPNHANDLE handle, void * kontext, HRESULT ergebnis)
  {
    DPNMSG_ASYNC_OP_COMPLETE n;
    n.dwSize = sizeof(n);
    n.hAsyncOp = handle;
    n.pvUserContext = kontext;
    n.hResultCode = ergebnis;
    melde(DPN_MSGID_ASYNC_OP_COMPLETE, &n);
  }

  // --- called with the lock ---
  void sende(ENetPeer * verbindung, const std::string & daten)
  {
    if (verbindung == nullptr)
      return;
    // Channel 0 is the one channel the hosts are created with. Reliable packets on it arrive in
    // the order sent, which the protocol needs: a client must read its welcome before anything
    // else.
    ENetPacket * paket = enet_packet_create(daten.data(), daten.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes the packet over on success; after a failure it is still ours to free.
    if (enet_peer_send(verbindung, 0, paket) != 0)
      enet_packet_destroy(paket);
  }
  void sendeAnKlienten(const std::string & daten, DPNID ausser)
  {
    // The host's own entry has no connection and is skipped. Since 0 is not handed out as a DPNID,
    // passing 0 as the exception leaves nobody out.
    for (auto & [id, spieler] : mSpieler)
      if (id != ausser && spieler.mpVerbindung != nullptr)
        sende(spieler.mpVerbindung, daten);
  }
  // Sends nothing more to the connection and ends it once its last message was confirmed.
  void trenneSpaeter(ENetPeer * verbindung, bool nachBestaetigung = true)
  {
    if (verbindung == nullptr)
      return;
    // No longer waiting for a greeting: the greeting deadline ending it at once would throw away
    // the goodbye that ends it gracefully, and the other side would never hear of its end.
    vergissHalbOffen(verbindung);
    // Messages the worker takes out for this connection from here on carry the mark instead of a
    // DPNID, and verarbeiteAlsHost drops them.
    verbindung->data = reinterpret_cast<void *>(static_cast<std::uintptr_t>(mcDPlayWirdGetrennt));
    mZuTrennen.push_back(
      {verbindung, dplayMillisekunden() + (nachBestaetigung ? mcDPlayTrennFristMs : mcDPlayAblehnFristMs), nachBestaetigung});
  }
  void pruefeTrennungen()
  {
    const std::uint32_t jetzt = dplayMillisekunden();
    // The predicate does the ending too. True means the entry is finished: the connection is
    // already gone, its slot was taken by a new one, or the disconnect has just been started.
    std::erase_if(mZuTrennen, [jetzt](const CDPlayTrennung & trennung) {
      ENetPeer * verbindung = trennung.mpVerbindung;
      if (verbindung->state == ENET_PEER_STATE_DISCONNECTED
          || verbindung->data != reinterpret_cast<void *>(static_cast<std::uintptr_t>(mcDPlayWirdGetrennt)))
        return true;
      // The signed difference survives the wrap of the clock: a deadline set at 0xFFFFFFF0 for
      // 2000 ms later is 0x7C0, and at 0xFFFFFFF8 the difference 0xFFFFF838 is negative, so it is
      // not yet past.
      const bool fristVorbei = static_cast<std::int32_t>(jetzt - trennung.mFrist) >= 0;
      if (!fristVorbei && !(trennung.mbNachBestaetigung && dplayIstBestaetigt(verbindung)))
        return false;
      // The orderly form: ENet reports the end as an event of its own, and arbeite clears the slot
      // then.
      enet_peer_disconnect(verbindung, 0);
      return true;
    });
  }
  // --- half-open connections of a host (with the lock) ---
  // A greeting taken out of ENet may belong to a connection dropped since: it must not become a player.
  bool istHalbOffen(ENetPeer * verbindung) const
  {
    return std::any_of(mHalbOffen.begin(), mHalbOffen.end(), [verbindung](const auto & eintrag) { return eintrag.first == verbindung; });
  }
  void vergissHalbOffen(ENetPeer * verbindung)
  {
    std::erase_if(mHalbOffen, [verbindung](const auto & eintrag) { return eintrag.first == verbindung; });
  }
  void verwerfeHalbOffen(ENetPeer * verbindung, const std::string & grund)
  {
    CLog::warnung("DirectPlay: Verbindung von " + dplayAdressText(verbindung->address) + " getrennt: " + grund);
    // enet_peer_disconnect_now brings no event on this side, so the list entry and the mark on the
    // slot have to be cleared here.
    vergissHalbOffen(verbindung);
    verbindung->data = nullptr;
    enet_peer_disconnect_now(verbindung, 0);
  }
  // How long a host's connection may confirm nothing before ENet takes it for lost. ENet looks at
  // that deadline only when a resend falls due, and its resends back off by doubling, so it may act
  // up to twice as late: the lobby's short deadline is the host's own check (pruefeStilleImLobby),
  // and ENet keeps the long one as the last word in the lobby as in the game.
  static std::uint32_t verbindungsFrist()
  {
    // At least 500 ms, whatever the settings say; a 0 would make ENet fall back on its own
    // default.
    return std::max<std::uint32_t>(directPlay8Einstellungen().verbindungsFristMs, 500);
  }
  // In the lobby a player whose connection has confirmed nothing for the lobby's deadline is gone:
  // the worker services ENet every few milliseconds on its own thread, so a participant whose
  // program still runs confirms the host's pings however busy his game is. He leaves as a lost
  // connection does; what the worker took out for him before goes with it.
  void pruefeStilleImLobby(std::vector<CDPlayEingang> & eingaenge)
  {
    // While setSpielLaeuft(true) is in force this check rests, and the long deadline given to ENet
    // is the one that counts.
    if (mRolle != EDPlayRolle::Host || mbSpielLaeuft || mpENet == nullptr)
      return;
    const std::uint32_t frist = std::max<std::uint32_t>(directPlay8Einstellungen().lobbyFristMs, 500);
    const std::uint32_t jetzt = enet_time_get();
    for (const auto & [id, spieler] : mSpieler)
    {
      ENetPeer * verbindung = spieler.mpVerbindung;
      if (verbindung == nullptr || verbindung->state != ENET_PEER_STATE_CONNECTED)
        continue;
      // ENet's clock wraps; a receipt stamped after this reading is no silence.
      const std::uint32_t stille = jetzt - verbindung->lastReceiveTime;
      // 86400000 ms is one day. A receipt stamped 5 ms after the reading gives 4294967291, which
      // is above it and is skipped instead of being taken for weeks of silence.
      if (stille < frist || stille >= 86400000u)
        continue;
      CLog::warnung("DirectPlay: Spieler " + std::to_string(id) + " (" + dplayAdressText(verbindung->address)
                    + ") antwortet in der Lobby seit " + std::to_string(stille) + " ms nicht, sein Platz wird frei");
      std::erase_if(eingaenge, [verbindung](const CDPlayEingang & eingang) { return eingang.mpVerbindung == verbindung; });
      // The disconnect below brings no event, so one is made up here. It goes through
      // verarbeiteAlsHost in this same round, which removes the player and tells the others;
      // mSpieler is left alone because the loop is still walking it.
      CDPlayEingang weg;
      weg.mArt = ENET_EVENT_TYPE_DISCONNECT;
      weg.mpVerbindung = verbindung;
      weg.mID = id;
      eingaenge.push_back(std::move(weg));
      verbindung->data = nullptr;
      enet_peer_disconnect_now(verbindung, 0);
    }
  }
  // A player counts against his address as much as a connection that has not greeted: greeting and
  // then keeping quiet must not take more of the session than one address is given.
  void neueVerbindung(ENetPeer * verbindung)
  {
    const std::size_t hoechstens = std::max<std::size_t>(directPlay8Einstellungen().maxVerbindungenJeAdresse, 1);
    // Compares the address without the port, so several programs behind one address are counted
    // together. The new connection does not count against itself.
    const auto vonDort = [verbindung](const ENetPeer * andere) {
      return andere != nullptr && andere != verbindung && andere->address.host == verbindung->address.host;
    };
    std::size_t anzahl = 0;
    for (const auto & [andere, seit] : mHalbOffen)
      anzahl += vonDort(andere) ? 1 : 0;
    for (const auto & [id, spieler] : mSpieler)
      anzahl += vonDort(spieler.mpVerbindung) ? 1 : 0;
    if (anzahl >= hoechstens)
    {
      // The list is in order of arrival, so this finds the oldest connection from there that has
      // not greeted. It makes room for the new one: with a limit of 2, one player and one silent
      // connection, the silent one goes. If they are all players, the new one is refused.
      const auto stumm = std::find_if(mHalbOffen.begin(), mHalbOffen.end(), [&](const auto & eintrag) { return vonDort(eintrag.first); });
      if (stumm == mHalbOffen.end())
      {
        CLog::warnung("DirectPlay: Verbindung von " + dplayAdressText(verbindung->address)
                      + " abgewiesen: diese Adresse hat schon " + std::to_string(anzahl) + " Verbindungen");
        verbindung->data = nullptr;
        enet_peer_disconnect_now(verbindung, 0);
        return;
      }
      verwerfeHalbOffen(stumm->first, "zu viele Verbindungen von derselben Adresse");
    }
    mHalbOffen.emplace_back(verbindung, dplayMillisekunden());
  }
  void pruefeHalbOffene()
  {
    const std::uint32_t jetzt = dplayMillisekunden();
    const std::uint32_t frist = directPlay8Einstellungen().halloFristMs;
    // Collected first and ended afterwards, because verwerfeHalbOffen removes from the list being
    // walked.
    std::vector<ENetPeer *> abgelaufen;
    for (const auto & [verbindung, seit] : mHalbOffen)
      if (jetzt - seit >= frist)
        abgelaufen.push_back(verbindung);
    for (ENetPeer * verbindung : abgelaufen)
      verwerfeHalbOffen(verbindung, "keine Anmeldung binnen " + std::to_string(frist) + " ms");
  }

  void beendeSuche()
  {
    // May be called with no search running. It sends no completion message; a caller that owes one
    // calls meldeSuchEnde afterwards, without the lock.
    if (mSuchSocket != ENET_SOCKET_NULL)
      enet_socket_destroy(mSuchSocket);
    mSuchSocket = ENET_SOCKET_NULL;
    mSuchHandle = 0;
  }
  void schliesseENet()
  {
    if (mpENet != nullptr)
    {
      // The other sides are told without waiting for an answer, as the connections are freed with
      // the host right after.
      for (std::size_t i = 0; i < mpENet->peerCount; ++i)
        if (mpENet->peers[i].state != ENET_PEER_STATE_DISCONNECTED)
          enet_peer_disconnect_now(&mpENet->peers[i], 0);
      enet_host_flush(mpENet);
      enet_host_destroy(mpENet);
    }
    mpENet = nullptr;
    mpZumHost = nullptr;
    // Both lists hold pointers into the destroyed host. So may mSpieler, which the caller has to
    // clear.
    mZuTrennen.clear();
    mHalbOffen.clear();
  }
  ENetHost * neuesENet(std::uint16_t port, std::size_t verbindungen)
  {
    ENetAddress adresse{};
    adresse.host = ENET_HOST_ANY;
    adresse.port = port;
    const std::string & binde = directPlay8Einstellungen().bindeAdresse;
    if (!binde.empty() && enet_address_set_host_ip(&adresse, binde.c_str()) != 0)
      return nullptr;
    ENetHost * host = enet_host_create(&adresse, verbindungen, 1, 0, 0);
    // A data packet is the payload plus 1 byte of kind and 4 of DPNID. The 16 extra bytes let a
    // payload of the full allowed size through.
    if (host != nullptr)
      host->maximumPacketSize = directPlay8Einstellungen().maxNachrichtenGroesse + 16;
    return host;
  }

  void arbeite();
  void verarbeite(CDPlayEingang & eingang);
  void verarbeiteAlsHost(CDPlayEingang & eingang);
  void verarbeiteAlsKlient(CDPlayEingang & eingang);
  void nimmAuf(ENetPeer * verbindung, CDPlayLeser & leser);
  // Without a reason of the host (`entferntGrund` negative) every other participant is reported
  // gone; a participant the host took out hears only that, with the host's reason as the data.
  void sitzungBeendet(HRESULT ergebnis, DWORD grund, std::int64_t entferntGrund = -1);
  void beantworte(CDPlayAnfrage & anfrage);
  void leseAntworten();
  void sendeSuchen();
};

// The worker's loop. Each round takes events, queries and the state of the search under the lock,
// then handles them without it in a fixed order: answers to the own search, queries from others,
// events of the session, end of the search. mbLaeuft is read once a round, so Close waits for the
// current round to finish, handler calls included.
void CDPlaySitzung::arbeite()
{
  while (mbLaeuft)
  {
    std::vector<CDPlayEingang> eingaenge;
    std::vector<CDPlayAnfrage> anfragen;
    bool suchEnde = false;
    DPNHANDLE suchHandle = 0;
    void * suchKontext = nullptr;
    {
      std::lock_guard<std::recursive_mutex> sperre(mSperre);
      if (mpENet != nullptr)
      {
        tlpDPlayAnfragen = &anfragen;
        ENetEvent ereignis;
        while (mpENet != nullptr && enet_host_service(mpENet, &ereignis, 0) > 0)
        {
          CDPlayEingang eingang;
          eingang.mArt = ereignis.type;
          eingang.mpVerbindung = ereignis.peer;
          // Noted now, not at handling time: a message taken out before its sender was admitted
          // keeps the DPNID 0, even if the greeting ahead of it in the batch admits him.
          eingang.mID = static_cast<DPNID>(reinterpret_cast<std::uintptr_t>(ereignis.peer->data));
          // ENet reuses the slot of an ended connection: a new one must not inherit a player.
          if (ereignis.type != ENET_EVENT_TYPE_RECEIVE)
            ereignis.peer->data = nullptr;
          if (ereignis.type == ENET_EVENT_TYPE_DISCONNECT)
          {
            vergissHalbOffen(ereignis.peer);
            eingang.mTrennDaten = ereignis.data;
          }
          else if (ereignis.type == ENET_EVENT_TYPE_CONNECT && mRolle == EDPlayRolle::Host)
          {
            // With minimum and maximum alike the limit on resends plays no part, so 0, which
            // stands for ENet's default, will do.
            enet_peer_timeout(ereignis.peer, 0, verbindungsFrist(), verbindungsFrist());
            neueVerbindung(ereignis.peer);
            // Refused at once: nothing of it reaches the session.
            if (ereignis.peer->state == ENET_PEER_STATE_DISCONNECTED)
              continue;
          }
          if (ereignis.type == ENET_EVENT_TYPE_RECEIVE)
          {
            // The bytes are copied because a received packet has to be freed by the receiver,
            // which happens here, while the entry is handled after the loop.
            eingang.mDaten.assign(reinterpret_cast<const char *>(ereignis.packet->data), ereignis.packet->dataLength);
            enet_packet_destroy(ereignis.packet);
          }
          eingaenge.push_back(std::move(eingang));
        }
        // The list lives for this round only, so the pointer to it must not outlast the servicing.
        tlpDPlayAnfragen = nullptr;
        if (mpENet != nullptr)
        {
          pruefeTrennungen();
          pruefeHalbOffene();
          pruefeStilleImLobby(eingaenge);
        }
      }
      if (mSuchSocket != ENET_SOCKET_NULL)
      {
        const std::uint32_t jetzt = dplayMillisekunden();
        if (mSuchRest > 0 && static_cast<std::int32_t>(jetzt - mNaechsteSuche) >= 0)
          sendeSuchen();
        // Noted here and reported at the end of the round: leseAntworten runs first, so answers
        // already waiting reach the handler before the completion message.
        if (mSuchRest == 0 && static_cast<std::int32_t>(jetzt - mSuchEnde) >= 0)
        {
          suchEnde = true;
          suchHandle = mSuchHandle;
          suchKontext = mpSuchKontext;
        }
      }
    }
    leseAntworten();
    for (CDPlayAnfrage & anfrage : anfragen)
      beantworte(anfrage);
    for (CDPlayEingang & eingang : eingaenge)
      verarbeite(eingang);
    if (suchEnde)
    {
      {
        std::lock_guard<std::recursive_mutex> sperre(mSperre);
        beendeSuche();
      }
      meldeSuchEnde(suchHandle, suchKontext, S_OK);
    }
    // Rests only when no event and no query came in, so a burst of messages is worked off without
    // pauses.
    if (eingaenge.empty() && anfragen.empty())
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void CDPlaySitzung::verarbeite(CDPlayEingang & eingang)
{
  // Read anew for each event, as an earlier one of the batch may have changed it: a welcome turns
  // Verbinde into Klient, and an announcement right behind it needs that. In the roles Keine and
  // Beendet events are dropped.
  EDPlayRolle rolle;
  {
    std::lock_guard<std::recursive_mutex> sperre(mSperre);
    rolle = mRolle;
  }
  if (rolle == EDPlayRolle::Host)
    verarbeiteAlsHost(eingang);
  else if (rolle == EDPlayRolle::Verbinde || rolle == EDPlayRolle::Klient)
    verarbeiteAlsKlient(eingang);
}

void CDPlaySitzung::verarbeiteAlsHost(CDPlayEingang & eingang)
{
  if (eingang.mArt == ENET_EVENT_TYPE_DISCONNECT)
  {
    // The player leaves with his connection, whatever the connection was marked with before: a
    // player kept after his connection ended would hold his seat for ever.
    DPNID weg = 0;
    DWORD grund;
    {
      std::lock_guard<std::recursive_mutex> sperre(mSperre);
      const auto spieler = std::find_if(mSpieler.begin(), mSpieler.end(), [&eingang](const auto & eintrag) {
        return eintrag.second.mpVerbindung == eingang.mpVerbindung;
      });
      // A connection without a player, such as a refused one, ends silently: nobody was told of it
      // before.
      if (spieler == mSpieler.end())
        return;
      weg = spieler->first;
      mSpieler.erase(spieler);
      // The erase gives 1 if he had said goodbye, and clears the note at the same time.
      grund = mVerabschiedet.erase(weg) != 0 ? DPNDESTROYPLAYERREASON_NORMAL : DPNDESTROYPLAYERREASON_CONNECTIONLOST;
      CDPlaySchreiber abmeldung;
      abmeldung.u8(mcDPlaySpielerWeg);
      abmeldung.u32(weg);
      abmeldung.u32(grund);
      sendeAnKlienten(abmeldung.mDaten, 0);
      if (mpENet != nullptr)
        enet_host_flush(mpENet);
    }
    meldeWeg(weg, grund);
    return;
  }
  // A connect event needs nothing here, since neueVerbindung listed the connection when it was
  // taken out.
  if (eingang.mArt != ENET_EVENT_TYPE_RECEIVE || eingang.mID == mcDPlayWirdGetrennt)
    return;
  CDPlayLeser leser(eingang.mDaten.data(), eingang.mDaten.size());
  const std::uint8_t art = leser.u8();
  if (eingang.mID == 0)
  {
    // Anything else a connection sends before it was admitted is dropped and changes nothing: it
    // may have been taken out of ENet in the same batch as the greeting that admits it. A
    // connection that never greets is ended by the greeting deadline.
    if (art == mcDPlayHallo)
      nimmAuf(eingang.mpVerbindung, leser);
    else
      CLog::warnung("DirectPlay: Nachricht einer noch nicht aufgenommenen Verbindung verworfen");
    return;
  }
  if (art == mcDPlayTschuess && leser.amEnde())
  {
    std::lock_guard<std::recursive_mutex> sperre(mSperre);
    // The goodbye is only noted. The player stays until his connection ends, which then counts as
    // normal leaving.
    mVerabschiedet.insert(eingang.mID);
    return;
  }
  // For data this is the target. A packet too short to hold it fails the reader and is dropped
  // below.
  const DPNID ziel = leser.u32();
  if (art != mcDPlayDaten || !leser.mbOk)
  {
    CLog::warnung("DirectPlay: unbekannte oder verstümmelte Nachricht von Spieler " + std::to_string(eingang.mID)
                  + " verworfen");
    return;
  }
  std::string nutzlast = leser.rest();
  bool anMich = false;
  {
    std::lock_guard<std::recursive_mutex> sperre(mSperre);
    // The sender is the participant behind the connection, whatever the packet might claim.
    if (mSpieler.count(eingang.mID) == 0)
      return;
    // The target gives way to the sender's DPNID: what player 0x80000002 sends as 'D', 0x80000003,
    // payload goes on to player 0x80000003 as 'D', 0x80000002, payload.
    CDPlaySchreiber weiter;
    weiter.u8(mcDPlayDaten);
    weiter.u32(eingang.mID);
    weiter.mDaten += nutzlast;
    if (ziel == DPNID_ALL_PLAYERS_GROUP)
    {
      // The sender is left out; his own copy, if he wants one, is delivered by SendTo on his side.
      sendeAnKlienten(weiter.mDaten, eingang.mID);
      anMich = true;
    }
    else if (ziel == mLokal)
      anMich = true;
    else if (auto gefunden = mSpieler.find(ziel); gefunden != mSpieler.end())
      sende(gefunden->second.mpVerbindung, weiter.mDaten);
    else
      CLog::warnung("DirectPlay: Nachricht an unbekannten Spieler " + std::to_string(ziel) + " verworfen");
    if (mpENet != nullptr)
      enet_host_flush(mpENet);
  }
  if (anMich)
    meldeEmpfang(eingang.mID, nutzlast);
}

// Admits or refuses a connection that greeted, in three steps: the greeting is checked under the
// lock, the handler is asked without it, and the result is carried out under it again. Since the
// state may change while the handler runs, the third step checks role and connection once more.
void CDPlaySitzung::nimmAuf(ENetPeer * verbindung, CDPlayLeser & leser)
{
  const GUID anwendung = leser.guid();
  const std::wstring name = leser.name();
  HRESULT ablehnung = S_OK;
  {
    std::lock_guard<std::recursive_mutex> sperre(mSperre);
    if (!istHalbOffen(verbindung))
      return;
    if (!leser.amEnde())
      ablehnung = DPNERR_INVALIDPARAM;
    else if (!(anwendung == mAnwendung))
      ablehnung = DPNERR_INVALIDAPPLICATION;
  }
  if (ablehnung == S_OK)
  {
    // The handler sees the player's address as host and port. Our reference is released right
    // after the call, so a handler that keeps the address needs its own through AddRef.
    IDirectPlay8Address * spielerAdresse = dplayNeueAdresse(dplayAdressText(verbindung->address), verbindung->address.port);
    DPNMSG_INDICATE_CONNECT anzeige;
    anzeige.dwSize = sizeof(anzeige);
    anzeige.pAddressPlayer = spielerAdresse;
    // A handler that names its reason (the game is full) has it passed on to the one refused.
    if (const HRESULT antwort = melde(DPN_MSGID_INDICATE_CONNECT, &anzeige); antwort != S_OK)
      ablehnung = antwort == DPNERR_SESSIONFULL ? antwort : DPNERR_HOSTREJECTEDCONNECTION;
    spielerAdresse->Release();
  }
  DPNID neu = 0;
  {
    std::lock_guard<std::recursive_mutex> sperre(mSperre);
    if (mRolle != EDPlayRolle::Host || !istHalbOffen(verbindung))
      return;
    // The host counts too: with a limit of 8 and 8 entries there are seven clients, and the next
    // one is refused. A limit of 0 skips the check.
    if (ablehnung == S_OK && mMaxSpieler != 0 && mSpieler.size() >= mMaxSpieler)
      ablehnung = DPNERR_SESSIONFULL;
    if (ablehnung != S_OK)
    {
      CDPlaySchreiber nein;
      nein.u8(mcDPlayAbgelehnt);
      nein.u32(static_cast<std::uint32_t>(ablehnung));
      sende(verbindung, nein.mDaten);
      enet_host_flush(mpENet);
      // Passing false keeps the connection open for the refused side to end, for up to 5000 ms;
      // after that pruefeTrennungen does it.
      trenneSpaeter(verbindung, false);
      return;
    }
    neu = mNaechsteID++;
    vergissHalbOffen(verbindung);
    // Until now the slot held 0. Messages taken out from here on carry the DPNID and are read as
    // those of a player.
    verbindung->data = reinterpret_cast<void *>(static_cast<std::uintptr_t>(neu));
    CDPlaySchreiber willkommen;
    willkommen.u8(mcDPlayWillkommen);
    willkommen.u32(neu);
    willkommen.u32(mLokal);
    // Written before the newcomer is entered, so the list holds those already there, the host
    // among them. The client refuses a welcome that lists its own DPNID.
    willkommen.u16(static_cast<std::uint16_t>(mSpieler.size()));
    for (const auto & [id, spieler] : mSpieler)
    {
      willkommen.u32(id);
      willkommen.u8(id == mLokal ? 1 : 0);
      willkommen.name(spieler.mName);
    }
    CDPlaySchreiber angekuendigt;
    angekuendigt.u8(mcDPlayNeuerSpieler);
    angekuendigt.u32(neu);
    angekuendigt.name(name);
    // Also before the entry, so the announcement does not go to the newcomer himself.
    sendeAnKlienten(angekuendigt.mDaten, 0);
    // From here on relayed messages reach him too. The lock is held until the welcome has been
    // queued, so that is still the first thing he reads.
    mSpieler[neu] = CDPlaySpieler{name, 0, verbindung};
    sende(verbindung, willkommen.mDaten);
    enet_host_flush(mpENet);
  }
  meldeNeu(neu);
}

void CDPlaySitzung::verarbeiteAlsKlient(CDPlayEingang & eingang)
{
  // The transport stands, so the greeting goes out with the application GUID and the name. The
  // answer is a welcome or a refusal, and Connect is still waiting for it.
  if (eingang.mArt == ENET_EVENT_TYPE_CONNECT)
  {
    std::lock_guard<std::recursive_mutex> sperre(mSperre);
    CDPlaySchreiber hallo;
    hallo.u8(mcDPlayHallo);
    hallo.guid(mAnwendung);
    hallo.name(mLokalerName);
    sende(eingang.mpVerbindung, hallo.mDaten);
    enet_host_flush(mpENet);
    return;
  }
  if (eingang.mArt == ENET_EVENT_TYPE_DISCONNECT)
  {
    std::unique_lock<std::recursive_mutex> sperre(mSperre);
    // Ended before a welcome. Connect is waiting, so it gets the result through the flag and does
    // the cleaning up itself.
    if (mRolle == EDPlayRolle::Verbinde)
    {
      mbVerbindungFertig = true;
      mVerbindungsErgebnis = DPNERR_NORESPONSE;
      sperre.unlock();
      mVerbindungsSignal.notify_all();
      return;
    }
    sperre.unlock();
    // 0x444E0005 as disconnect data means taken out by the host for reason 5; with a different
    // upper half it is an ordinary loss of the connection.
    if ((eingang.mTrennDaten & mcDPlayEntferntMaske) == mcDPlayEntferntMarke)
    {
      CLog::warnung("DirectPlay: der Host hat diesen Teilnehmer aus der Sitzung genommen");
      sitzungBeendet(DPNERR_HOSTTERMINATEDSESSION, DPNDESTROYPLAYERREASON_SESSIONTERMINATED,
                     eingang.mTrennDaten & ~mcDPlayEntferntMaske);
      return;
    }
    sitzungBeendet(DPNERR_CONNECTIONLOST, DPNDESTROYPLAYERREASON_CONNECTIONLOST);
    return;
  }
  if (eingang.mArt != ENET_EVENT_TYPE_RECEIVE)
    return;
  CDPlayLeser leser(eingang.mDaten.data(), eingang.mDaten.size());
  const std::uint8_t art = leser.u8();
  // Held while the packet is read and the state changed. Each branch that reports to the handler
  // unlocks first.
  std::unique_lock<std::recursive_mutex> sperre(mSperre);
  const EDPlayRolle rolle = mRolle;
  if (rolle == EDPlayRolle::Verbinde && art == mcDPlayAbgelehnt)
  {
    const HRESULT grund = static_cast<HRESULT>(leser.u32());
    mbVerbindungFertig = true;
    // Failures are the negative HRESULTs. A refusal that is cut short or claims success becomes
    // DPNERR_HOSTREJECTEDCONNECTION, so Connect cannot return success for it.
    mVerbindungsErgebnis = leser.amEnde() && grund < 0 ? grund : DPNERR_HOSTREJECTEDCONNECTION;
    sperre.unlock();
    mVerbindungsSignal.notify_all();
    return;
  }
  if (rolle == EDPlayRolle::Verbinde && art == mcDPlayWillkommen)
  {
    const DPNID ich = leser.u32();
    const DPNID host = leser.u32();
    const std::size_t anzahl = leser.u16();
    std::map<DPNID, CDPlaySpieler> spieler;
    // Stops at the first read that fails, so a false count does not run through thousands of empty
    // turns.
    for (std::size_t i = 0; i < anzahl && leser.mbOk; ++i)
    {
      const DPNID id = leser.u32();
      const bool istHost = leser.u8() != 0;
      spieler[id] = CDPlaySpieler{leser.name(), istHost ? DPNPLAYER_HOST : 0u, nullptr};
    }
    // The host must be in the list and the newcomer must not, since the host writes it before
    // entering him.
    if (!leser.amEnde() || ich == 0 || spieler.count(host) == 0 || spieler.count(ich) != 0)
    {
      CLog::warnung("DirectPlay: verstümmelte Aufnahme durch den Host, Verbindung abgebrochen");
      mbVerbindungFertig = true;
      mVerbindungsErgebnis = DPNERR_NORESPONSE;
      sperre.unlock();
      mVerbindungsSignal.notify_all();
      return;
    }
    spieler[ich] = CDPlaySpieler{mLokalerName, DPNPLAYER_LOCAL, nullptr};
    // A copy, because the local map is walked below without the lock.
    mSpieler = spieler;
    mLokal = ich;
    mHost = host;
    // Set before the handler hears anything, so that it can already send from inside the messages
    // below.
    mRolle = EDPlayRolle::Klient;
    // Admitted: from now on the connection to the host lasts as long as the host's to us; the
    // short connect time-out only bounded the wait for the welcome.
    if (mpZumHost != nullptr)
    {
      const std::uint32_t frist = std::max<std::uint32_t>(directPlay8Einstellungen().verbindungsFristMs, 1000);
      enet_peer_timeout(mpZumHost, 0, frist, frist);
    }
    sperre.unlock();
    // The handler first learns its own DPNID, then the host's, then the others in ascending order,
    // and last that the connect is complete.
    meldeNeu(ich);
    meldeNeu(host);
    for (const auto & eintrag : spieler)
      if (eintrag.first != ich && eintrag.first != host)
        meldeNeu(eintrag.first);
    DPNMSG_CONNECT_COMPLETE fertig;
    fertig.dwSize = sizeof(fertig);
    fertig.hResultCode = S_OK;
    melde(DPN_MSGID_CONNECT_COMPLETE, &fertig);
    sperre.lock();
    // Connect is woken only now, after the handler has been told of the players.
    mbVerbindungFertig = true;
    mVerbindungsErgebnis = S_OK;
    sperre.unlock();
    mVerbindungsSignal.notify_all();
    return;
  }
  if (rolle != EDPlayRolle::Klient)
    return;
  if (art == mcDPlayNeuerSpieler)
  {
    const DPNID id = leser.u32();
    std::wstring name = leser.name();
    // A DPNID already known is dropped too, so nobody is entered or reported twice.
    if (!leser.amEnde() || id == 0 || mSpieler.count(id) != 0)
    {
      CLog::warnung("DirectPlay: verstümmelte Ankündigung eines Spielers verworfen");
      return;
    }
    mSpieler[id] = CDPlaySpieler{name, 0, nullptr};
    sperre.unlock();
    meldeNeu(id);
  }
  else if (art == mcDPlaySpielerWeg)
  {
    const DPNID id = leser.u32();
    const DWORD grund = leser.u32();
    // The erase stands last and runs only when the other tests passed. This client and the host
    // cannot be signed off this way; for them the session itself has to end.
    if (!leser.amEnde() || id == mLokal || id == mHost || mSpieler.erase(id) == 0)
    {
      CLog::warnung("DirectPlay: Abmeldung eines unbekannten Spielers verworfen");
      return;
    }
    sperre.unlock();
    meldeWeg(id, grund);
  }
  else if (art == mcDPlayDaten)
  {
    const DPNID absender = leser.u32();
    // The host filled in the sender. It must be a known player other than this one, whose own
    // messages SendTo delivers locally.
    if (!leser.mbOk || mSpieler.count(absender) == 0 || absender == mLokal)
    {
      CLog::warnung("DirectPlay: Nachricht ohne gültigen Absender verworfen");
      return;
    }
    std::string nutzlast = leser.rest();
    sperre.unlock();
    meldeEmpfang(absender, nutzlast);
  }
  else if (art == mcDPlayEnde && leser.amEnde())
  {
    sperre.unlock();
    sitzungBeendet(S_OK, DPNDESTROYPLAYERREASON_SESSIONTERMINATED);
  }
  else
    CLog::warnung("DirectPlay: unbekannte oder verstümmelte Nachricht des Hosts verworfen");
}

void CDPlaySitzung::sitzungBeendet(HRESULT ergebnis, DWORD grund, std::int64_t entferntGrund)
{
  std::vector<DPNID> andere;
  {
    std::lock_guard<std::recursive_mutex> sperre(mSperre);
    // The role Beendet shuts out a second run: whichever comes first, the host's end message or
    // the loss of the connection, is the one reported.
    if (mRolle != EDPlayRolle::Klient && mRolle != EDPlayRolle::Host)
      return;
    // Collected under the lock and reported after it. mSpieler itself stays filled until Close.
    for (const auto & eintrag : mSpieler)
      if (eintrag.first != mLokal)
        andere.push_back(eintrag.first);
    mRolle = EDPlayRolle::Beendet;
  }
  // Lives on the stack, so the pointer to it in the message is good only for the length of the
  // call.
  std::uint32_t daten = 0;
  DPNMSG_TERMINATE_SESSION ende;
  ende.dwSize = sizeof(ende);
  ende.hResultCode = ergebnis;
  if (entferntGrund >= 0)
  {
    daten = static_cast<std::uint32_t>(entferntGrund);
    ende.pvTerminateData = &daten;
    ende.dwTerminateDataSize = sizeof(daten);
  }
  else
    for (DPNID id : andere)
      meldeWeg(id, grund);
  melde(DPN_MSGID_TERMINATE_SESSION, &ende);
}

// Answers one query that dplayFangeAnfrageAb kept, if the application fits and the handler agrees.
// The fields of the answer must stay in the order in which leseAntworten reads them.
void CDPlaySitzung::beantworte(CDPlayAnfrage & anfrage)
{
  CDPlayLeser leser(anfrage.mDaten.data(), anfrage.mDaten.size());
  leser.u32();
  leser.u8();
  // Sent back unchanged; the asker works out the round-trip time from it.
  const std::uint32_t marke = leser.u32();
  const GUID gesucht = leser.guid();
  if (!leser.amEnde())
    return;
  {
    std::lock_guard<std::recursive_mutex> sperre(mSperre);
    // A null GUID asks for sessions of any application.
    if (mRolle != EDPlayRolle::Host || (!gesucht.istNull() && !(gesucht == mAnwendung)))
      return;
  }
  IDirectPlay8Address * absender = dplayNeueAdresse(dplayAdressText(anfrage.mAbsender), anfrage.mAbsender.port);
  DPNMSG_ENUM_HOSTS_QUERY frage;
  frage.dwSize = sizeof(frage);
  frage.pAddressSender = absender;
  const HRESULT antworten = melde(DPN_MSGID_ENUM_HOSTS_QUERY, &frage);
  absender->Release();
  if (antworten != S_OK)
    return;
  // Role and ENet host are checked again, as the lock was free while the handler decided.
  std::lock_guard<std::recursive_mutex> sperre(mSperre);
  if (mRolle != EDPlayRolle::Host || mpENet == nullptr)
    return;
  CDPlaySchreiber antwort;
  antwort.mDaten.assign(mcDPlaySuchMarke, 4);
  antwort.u8('R');
  antwort.u32(marke);
  antwort.guid(mAnwendung);
  antwort.u32(mMaxSpieler);
  antwort.u32(static_cast<std::uint32_t>(mSpieler.size()));
  antwort.name(mSitzungsName);
  antwort.bytes(mReserviert);
  // The port really in use, which the system may have chosen. It goes into the address that the
  // asker's handler is given.
  ENetAddress eigene{};
  enet_socket_get_address(mpENet->socket, &eigene);
  antwort.u16(eigene.port);
  ENetBuffer puffer;
  puffer.data = antwort.mDaten.data();
  puffer.dataLength = antwort.mDaten.size();
  // Sent past ENet's protocol but through its socket, so the answer comes from the port that was
  // asked.
  enet_socket_send(mpENet->socket, &anfrage.mAbsender, &puffer, 1);
}

void CDPlaySitzung::sendeSuchen()
{
  CDPlaySchreiber frage;
  frage.mDaten.assign(mcDPlaySuchMarke, 4);
  frage.u8('Q');
  // The send time doubles as the mark the host echoes, so no list of sent queries is needed.
  frage.u32(dplayMillisekunden());
  frage.guid(mSuchAnwendung);
  ENetBuffer puffer;
  puffer.data = frage.mDaten.data();
  puffer.dataLength = frage.mDaten.size();
  for (const ENetAddress & ziel : mSuchZiele)
    enet_socket_send(mSuchSocket, &ziel, &puffer, 1);
  --mSuchRest;
  mNaechsteSuche = dplayMillisekunden() + mSuchIntervall;
  // The wait starts with the last query: three queries 500 ms apart and a wait of 1000 ms end the
  // search about 2000 ms after the first.
  if (mSuchRest == 0)
    mSuchEnde = dplayMillisekunden() + mSuchWartezeit;
}

void CDPlaySitzung::leseAntworten()
{
  // Reads until the socket is empty. The lock is taken anew for each datagram and given back
  // before the handler is called, which may end the search; then the socket is gone and the loop
  // stops.
  for (;;)
  {
    unsigned char daten[4096];
    ENetAddress absender{};
    DPNHANDLE handle;
    void * kontext;
    GUID gesucht;
    int gelesen;
    {
      std::lock_guard<std::recursive_mutex> sperre(mSperre);
      if (mSuchSocket == ENET_SOCKET_NULL)
        return;
      ENetBuffer puffer;
      puffer.data = daten;
      puffer.dataLength = sizeof(daten);
      gelesen = enet_socket_receive(mSuchSocket, &absender, &puffer, 1);
      handle = mSuchHandle;
      kontext = mpSuchKontext;
      gesucht = mSuchAnwendung;
    }
    if (gelesen <= 0)
      return;
    CDPlayLeser leser(daten, static_cast<std::size_t>(gelesen));
    char marke[4];
    for (char & c : marke)
      c = static_cast<char>(leser.u8());
    const std::uint8_t art = leser.u8();
    const std::uint32_t zeit = leser.u32();
    const GUID anwendung = leser.guid();
    const DWORD maxSpieler = leser.u32();
    const DWORD spieler = leser.u32();
    std::wstring sitzungsName = leser.name();
    std::string reserviert = leser.bytes(mcDPlayMaxReserviert);
    const std::uint16_t port = leser.u16();
    // Checked after the fields are read, because a reader that failed on the way gives zeros and
    // amEnde covers them all. A bad datagram is skipped and the next one read.
    if (std::memcmp(marke, mcDPlaySuchMarke, 4) != 0 || art != 'R' || !leser.amEnde()
        || (!gesucht.istNull() && !(anwendung == gesucht)) || port == 0)
    {
      CLog::warnung("DirectPlay: verstümmelte Antwort auf eine Suche verworfen");
      continue;
    }
    DPN_APPLICATION_DESC beschreibung;
    beschreibung.dwSize = sizeof(beschreibung);
    beschreibung.guidApplication = anwendung;
    beschreibung.dwMaxPlayers = maxSpieler;
    beschreibung.dwCurrentPlayers = spieler;
    // The description points into local strings, so the handler has to copy what it wants to keep.
    beschreibung.pwszSessionName = sitzungsName.data();
    beschreibung.pvApplicationReservedData = reserviert.empty() ? nullptr : reserviert.data();
    beschreibung.dwApplicationReservedDataSize = static_cast<DWORD>(reserviert.size());
    // The host is taken from where the datagram came from, the port from inside it.
    IDirectPlay8Address * sender = dplayNeueAdresse(dplayAdressText(absender), port);
    IDirectPlay8Address * geraet = dplayNeueAdresse({}, 0);
    DPNMSG_ENUM_HOSTS_RESPONSE antwort;
    antwort.dwSize = sizeof(antwort);
    antwort.pAddressSender = sender;
    antwort.pAddressDevice = geraet;
    antwort.pApplicationDescription = &beschreibung;
    antwort.pvUserContext = kontext;
    // The echoed time is from our own clock, so the clocks of the two machines need not agree, and
    // the unsigned difference holds across a wrap.
    antwort.dwRoundTripLatencyMS = dplayMillisekunden() - zeit;
    (void)handle;
    melde(DPN_MSGID_ENUM_HOSTS_RESPONSE, &antwort);
    sender->Release();
    geraet->Release();
  }
}

IDirectPlay8Peer::IDirectPlay8Peer() : mpSitzung(std::make_unique<CDPlaySitzung>()) { dplayStarteENet(); }

// The worker uses the session that mpSitzung frees, so it has to be stopped before the members go.
// Without a running worker Close returns at once.
IDirectPlay8Peer::~IDirectPlay8Peer() { Close(0); }

IDirectPlay8Peer * erzeugeDirectPlay8Peer() { return new IDirectPlay8Peer(); }

std::uint32_t IDirectPlay8Peer::AddRef() { return ++mReferenzen; }

std::uint32_t IDirectPlay8Peer::Release()
{
  const std::uint32_t rest = --mReferenzen;
  if (rest == 0)
    delete this;
  return rest;
}

HRESULT IDirectPlay8Peer::Initialize(void * pvUserContext, PFNDPNMESSAGEHANDLER handler, DWORD)
{
  CDPlaySitzung & s = *mpSitzung;
  if (handler == nullptr)
    return DPNERR_INVALIDPARAM;
  {
    std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
    if (s.mbLaeuft)
      return DPNERR_ALREADYINITIALIZED;
    s.mpHandler = handler;
    s.mpKontext = pvUserContext;
    s.mRolle = EDPlayRolle::Keine;
    // Set before the thread starts, as its loop would otherwise end at the first look.
    s.mbLaeuft = true;
  }
  // The thread works on a reference to the session, which outlives it because Close joins it.
  s.mArbeiter = std::thread([&s] { s.arbeite(); });
  return S_OK;
}

// Ends the session from this side: first the worker, then the reports, the farewell and the state.
// It joins the worker, so it must not be called from a handler running on that thread. Afterwards
// the object can be initialized again.
HRESULT IDirectPlay8Peer::Close(DWORD)
{
  CDPlaySitzung & s = *mpSitzung;
  if (!s.mbLaeuft)
    return DPNERR_UNINITIALIZED;
  // Once the worker is joined this thread alone services ENet, which lets the farewell below run
  // its own loop.
  s.mbLaeuft = false;
  if (s.mArbeiter.joinable())
    s.mArbeiter.join();
  // The other players leave this participant's session; it hears so before the handler goes.
  std::vector<DPNID> andere;
  {
    std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
    // After sitzungBeendet the role is Beendet and the handler has already heard of the end.
    if (s.mRolle == EDPlayRolle::Host || s.mRolle == EDPlayRolle::Klient)
      for (const auto & eintrag : s.mSpieler)
        if (eintrag.first != s.mLokal)
          andere.push_back(eintrag.first);
  }
  for (DPNID id : andere)
    s.meldeWeg(id, DPNDESTROYPLAYERREASON_NORMAL);
  std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
  if (s.mpENet != nullptr)
  {
    CDPlaySchreiber abschied;
    if (s.mRolle == EDPlayRolle::Host)
    {
      abschied.u8(mcDPlayEnde);
      s.sendeAnKlienten(abschied.mDaten, 0);
    }
    else if (s.mRolle == EDPlayRolle::Klient)
    {
      abschied.u8(mcDPlayTschuess);
      s.sende(s.mpZumHost, abschied.mDaten);
    }
    // The farewell is confirmed before the connections end, so it is not lost to the ending; the
    // whole parting waits a short moment at most.
    auto warte = [&s](const std::function<bool(ENetPeer &)> & nochNicht) {
      // Each call waits about 500 ms at most, so the two together take about a second. Messages
      // that arrive meanwhile are freed unread.
      const auto ende = TDPlayUhr::now() + std::chrono::milliseconds(500);
      for (;;)
      {
        bool offen = false;
        for (std::size_t i = 0; i < s.mpENet->peerCount; ++i)
          offen = offen || nochNicht(s.mpENet->peers[i]);
        if (!offen || TDPlayUhr::now() >= ende)
          return;
        ENetEvent ereignis;
        if (enet_host_service(s.mpENet, &ereignis, 10) > 0 && ereignis.type == ENET_EVENT_TYPE_RECEIVE)
          enet_packet_destroy(ereignis.packet);
      }
    };
    // First the farewell has to be confirmed; connections that are not fully up are not waited
    // for.
    warte([](ENetPeer & v) { return v.state == ENET_PEER_STATE_CONNECTED && !dplayIstBestaetigt(&v); });
    // Then the disconnects go out, and the second wait lets them be answered. What is still open
    // after that is cut by schliesseENet.
    for (std::size_t i = 0; i < s.mpENet->peerCount; ++i)
      if (s.mpENet->peers[i].state == ENET_PEER_STATE_CONNECTED)
        enet_peer_disconnect(&s.mpENet->peers[i], 0);
    warte([](ENetPeer & v) { return v.state != ENET_PEER_STATE_DISCONNECTED; });
  }
  // Closing ENet leaves the connections in mSpieler dangling, so the map is cleared below before
  // the lock is given back.
  s.schliesseENet();
  s.beendeSuche();
  s.mSpieler.clear();
  s.mVerabschiedet.clear();
  s.mLokal = s.mHost = 0;
  s.mRolle = EDPlayRolle::Keine;
  s.mpHandler = nullptr;
  s.mpKontext = nullptr;
  return S_OK;
}

HRESULT IDirectPlay8Peer::Host(const DPN_APPLICATION_DESC * pdnAppDesc, IDirectPlay8Address ** prgpDeviceInfo,
                               DWORD cDeviceInfo, const void *, const void *, void *, DWORD)
{
  CDPlaySitzung & s = *mpSitzung;
  if (pdnAppDesc == nullptr || prgpDeviceInfo == nullptr || cDeviceInfo < 1 || prgpDeviceInfo[0] == nullptr)
    return DPNERR_INVALIDPARAM;
  DPNID ich;
  {
    std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
    if (!s.mbLaeuft)
      return DPNERR_UNINITIALIZED;
    if (s.mRolle != EDPlayRolle::Keine)
      return DPNERR_ALREADYINITIALIZED;
    // Of the device addresses the first is used, and of that the port. A missing port gives 0,
    // with which the system chooses one; getLokalerPort tells which.
    const std::string portText = prgpDeviceInfo[0]->getSchluessel("port");
    const unsigned long port = portText.empty() ? 0 : std::strtoul(portText.c_str(), nullptr, 10);
    if (port > 0xFFFF)
      return DPNERR_INVALIDPARAM;
    // 32 slots for connections, counting those that have not greeted and those being ended.
    s.mpENet = s.neuesENet(static_cast<std::uint16_t>(port), 32);
    if (s.mpENet == nullptr)
      return DPNERR_INVALIDPARAM;
    // Set while the lock keeps the worker from servicing the new host, so no query slips through
    // to ENet's own protocol.
    s.mpENet->intercept = dplayFangeAnfrageAb;
    s.mAnwendung = pdnAppDesc->guidApplication;
    s.mMaxSpieler = pdnAppDesc->dwMaxPlayers;
    s.mSitzungsName.clear();
    if (pdnAppDesc->pwszSessionName != nullptr)
      s.mSitzungsName = std::wstring(pdnAppDesc->pwszSessionName).substr(0, mcDPlayMaxNamensLaenge);
    s.mReserviert.clear();
    if (pdnAppDesc->pvApplicationReservedData != nullptr)
      s.mReserviert.assign(static_cast<const char *>(pdnAppDesc->pvApplicationReservedData),
                           std::min<std::size_t>(pdnAppDesc->dwApplicationReservedDataSize, mcDPlayMaxReserviert));
    // The host takes a DPNID like a player and enters himself as the first one, without a
    // connection.
    ich = s.mNaechsteID++;
    s.mLokal = s.mHost = ich;
    s.mSpieler.clear();
    s.mSpieler[ich] = CDPlaySpieler{s.mLokalerName, DPNPLAYER_LOCAL | DPNPLAYER_HOST, nullptr};
    s.mRolle = EDPlayRolle::Host;
    s.mbSpielLaeuft = false;
  }
  s.meldeNeu(ich);
  return S_OK;
}

HRESULT IDirectPlay8Peer::Connect(const DPN_APPLICATION_DESC * pdnAppDesc, IDirectPlay8Address * pHostAddr,
                                  IDirectPlay8Address *, const void *, const void *, const void *, DWORD, void *,
                                  void *, DPNHANDLE *, DWORD)
{
  // Blocks until the connection is accepted, refused or lost, or the time is over. Greeting and
  // welcome are handled in verarbeiteAlsKlient on the worker, so a call from a handler on that
  // thread would wait for itself.
  CDPlaySitzung & s = *mpSitzung;
  if (pdnAppDesc == nullptr || pHostAddr == nullptr)
    return DPNERR_INVALIDPARAM;
  std::unique_lock<std::recursive_mutex> sperre(s.mSperre);
  if (!s.mbLaeuft)
    return DPNERR_UNINITIALIZED;
  if (s.mRolle != EDPlayRolle::Keine)
    return DPNERR_ALREADYINITIALIZED;
  const std::string host = pHostAddr->getSchluessel("hostname");
  const std::string portText = pHostAddr->getSchluessel("port");
  const unsigned long port = portText.empty() ? 0 : std::strtoul(portText.c_str(), nullptr, 10);
  ENetAddress ziel{};
  if (host.empty() || port == 0 || port > 0xFFFF || enet_address_set_host(&ziel, host.c_str()) != 0)
    return DPNERR_INVALIDPARAM;
  ziel.port = static_cast<std::uint16_t>(port);
  s.mpENet = s.neuesENet(0, 1);
  if (s.mpENet == nullptr)
    return DPNERR_GENERIC;
  s.mAnwendung = pdnAppDesc->guidApplication;
  s.mpZumHost = enet_host_connect(s.mpENet, &ziel, 1, 0);
  if (s.mpZumHost == nullptr)
  {
    s.schliesseENet();
    return DPNERR_GENERIC;
  }
  // ENet gives up on its own much later; the session's connect time-out and retries bound the wait.
  const DWORD zeit = std::max<DWORD>(s.mCaps.dwConnectTimeout, 1) * (s.mCaps.dwConnectRetries + 1);
  enet_peer_timeout(s.mpZumHost, 0, zeit, zeit);
  s.mRolle = EDPlayRolle::Verbinde;
  s.mbVerbindungFertig = false;
  // The wait releases the lock, without which the worker could not service ENet. It gives back one
  // level of the recursive mutex, so the lock must be held just once here.
  const bool fertig = s.mVerbindungsSignal.wait_for(sperre, std::chrono::milliseconds(zeit),
                                                    [&s] { return s.mbVerbindungFertig; });
  // On success the worker has already set role, players and DPNIDs.
  if (fertig && s.mVerbindungsErgebnis == S_OK)
    return S_OK;
  const HRESULT ergebnis = fertig ? s.mVerbindungsErgebnis : DPNERR_NORESPONSE;
  // Back to the state before the call, so that Host or Connect can be tried again.
  s.schliesseENet();
  s.mSpieler.clear();
  s.mRolle = EDPlayRolle::Keine;
  return ergebnis;
}

HRESULT IDirectPlay8Peer::SendTo(DPNID dpnid, const DPN_BUFFER_DESC * prgBufferDesc, DWORD cBufferDesc, DWORD,
                                 void *, DPNHANDLE *, DWORD dwFlags)
{
  CDPlaySitzung & s = *mpSitzung;
  if (prgBufferDesc == nullptr || cBufferDesc != 1
      || (prgBufferDesc->dwBufferSize > 0 && prgBufferDesc->pBufferData == nullptr))
    return DPNERR_INVALIDPARAM;
  if (prgBufferDesc->dwBufferSize > directPlay8Einstellungen().maxNachrichtenGroesse)
    return DPNERR_SENDTOOLARGE;
  // A copy of our own, since meldeEmpfang hands the handler a buffer that can be written to.
  std::string nutzlast(reinterpret_cast<const char *>(prgBufferDesc->pBufferData), prgBufferDesc->dwBufferSize);
  DPNID absender;
  {
    std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
    if (s.mRolle != EDPlayRolle::Host && s.mRolle != EDPlayRolle::Klient)
      return DPNERR_NOCONNECTION;
    if (dpnid != DPNID_ALL_PLAYERS_GROUP && s.mSpieler.count(dpnid) == 0)
      return DPNERR_INVALIDPLAYER;
    absender = s.mLokal;
    // A message to oneself always comes back; one to the group does unless DPNSEND_NOLOOPBACK is
    // set.
    const bool anMich = dpnid == s.mLokal || (dpnid == DPNID_ALL_PLAYERS_GROUP && !(dwFlags & DPNSEND_NOLOOPBACK));
    if (dpnid != s.mLokal)
    {
      CDPlaySchreiber paket;
      paket.u8(mcDPlayDaten);
      if (s.mRolle == EDPlayRolle::Host)
      {
        // The host sends straight to the players, so his packets name the sender at once.
        paket.u32(s.mLokal);
        paket.mDaten += nutzlast;
        if (dpnid == DPNID_ALL_PLAYERS_GROUP)
          s.sendeAnKlienten(paket.mDaten, s.mLokal);
        else
          s.sende(s.mSpieler[dpnid].mpVerbindung, paket.mDaten);
      }
      else
      {
        // A client names the target and sends to the host, who puts the sender in its place.
        paket.u32(dpnid);
        paket.mDaten += nutzlast;
        s.sende(s.mpZumHost, paket.mDaten);
      }
      enet_host_flush(s.mpENet);
    }
    if (!anMich)
      return S_OK;
  }
  // Delivered on the caller's thread before SendTo returns, and without the lock.
  s.meldeEmpfang(absender, nutzlast);
  return S_OK;
}

HRESULT IDirectPlay8Peer::EnumHosts(DPN_APPLICATION_DESC * pApplicationDesc, IDirectPlay8Address * pAddrHost,
                                    IDirectPlay8Address *, void *, DWORD, DWORD dwEnumCount, DWORD dwRetryInterval,
                                    DWORD dwTimeOut, void * pvUserContext, DPNHANDLE * pAsyncHandle, DWORD)
{
  CDPlaySitzung & s = *mpSitzung;
  std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
  if (!s.mbLaeuft)
    return DPNERR_UNINITIALIZED;
  // One search at a time: a running one is dropped here without a completion message.
  s.beendeSuche();
  const DirectPlay8Einstellungen & einstellungen = directPlay8Einstellungen();
  // The settings give the default targets. Hostname and port of the address replace them
  // separately, so an address with a port alone keeps the configured hosts.
  std::vector<std::string> hosts = einstellungen.suchZiele;
  std::uint16_t port = einstellungen.suchPort;
  if (pAddrHost != nullptr)
  {
    if (const std::string host = pAddrHost->getSchluessel("hostname"); !host.empty())
      hosts = {host};
    if (const std::string p = pAddrHost->getSchluessel("port"); !p.empty())
      port = static_cast<std::uint16_t>(std::strtoul(p.c_str(), nullptr, 10));
  }
  s.mSuchZiele.clear();
  for (const std::string & host : hosts)
  {
    ENetAddress ziel{};
    // A name that cannot be resolved is left out, and the search runs with the rest.
    if (enet_address_set_host(&ziel, host.c_str()) == 0)
    {
      ziel.port = port;
      s.mSuchZiele.push_back(ziel);
    }
  }
  s.mSuchSocket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  if (s.mSuchSocket == ENET_SOCKET_NULL)
    return DPNERR_GENERIC;
  // leseAntworten reads under the lock until nothing is left, so a blocking socket would hold
  // everyone up. Broadcast has to be allowed explicitly before a query can go to a broadcast
  // address.
  enet_socket_set_option(s.mSuchSocket, ENET_SOCKOPT_NONBLOCK, 1);
  enet_socket_set_option(s.mSuchSocket, ENET_SOCKOPT_BROADCAST, 1);
  ENetAddress eigene{};
  eigene.host = ENET_HOST_ANY;
  eigene.port = 0;
  if (enet_socket_bind(s.mSuchSocket, &eigene) != 0)
  {
    s.beendeSuche();
    return DPNERR_GENERIC;
  }
  s.mSuchAnwendung = pApplicationDesc != nullptr ? pApplicationDesc->guidApplication : GUID{};
  // 0 stands for the configured value, here and for the two times below.
  s.mSuchRest = dwEnumCount != 0 ? dwEnumCount : einstellungen.suchAnzahl;
  s.mSuchIntervall = dwRetryInterval != 0 ? dwRetryInterval : einstellungen.suchIntervallMs;
  s.mSuchWartezeit = dwTimeOut != 0 ? dwTimeOut : einstellungen.suchWartezeitMs;
  // Due now: the worker sends the first query when it next looks at the search.
  s.mNaechsteSuche = dplayMillisekunden();
  s.mpSuchKontext = pvUserContext;
  s.mSuchHandle = s.mNaechsterHandle++;
  if (pAsyncHandle != nullptr)
    *pAsyncHandle = s.mSuchHandle;
  return DPNSUCCESS_PENDING;
}

HRESULT IDirectPlay8Peer::CancelAsyncOperation(DPNHANDLE hAsyncHandle, DWORD)
{
  CDPlaySitzung & s = *mpSitzung;
  void * kontext;
  {
    std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
    // With no search running mSuchHandle is 0, so 0 has to be refused on its own.
    if (hAsyncHandle == 0 || hAsyncHandle != s.mSuchHandle)
      return DPNERR_INVALIDHANDLE;
    kontext = s.mpSuchKontext;
    s.beendeSuche();
  }
  // Told on the caller's thread before the return. The search is already taken down, so the
  // handler may start a new one from here.
  s.meldeSuchEnde(hAsyncHandle, kontext, DPNERR_USERCANCEL);
  return S_OK;
}

HRESULT IDirectPlay8Peer::GetPeerInfo(DPNID dpnid, DPN_PLAYER_INFO * pdpnPlayerInfo, DWORD * pdwSize, DWORD)
{
  CDPlaySitzung & s = *mpSitzung;
  if (pdwSize == nullptr)
    return DPNERR_INVALIDPARAM;
  std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
  auto gefunden = s.mSpieler.find(dpnid);
  if (gefunden == s.mSpieler.end())
    return DPNERR_INVALIDPLAYER;
  const std::wstring & name = gefunden->second.mName;
  // The name lies behind the structure in the same buffer. For a name of 4 letters that is 5
  // wchar_t with the terminator, so 20 bytes more where wchar_t has 4.
  const DWORD noetig = static_cast<DWORD>(sizeof(DPN_PLAYER_INFO) + (name.size() + 1) * sizeof(wchar_t));
  // Asking without a buffer gives the size needed; the caller then calls again with that much.
  if (pdpnPlayerInfo == nullptr || *pdwSize < noetig)
  {
    *pdwSize = noetig;
    return DPNERR_BUFFERTOOSMALL;
  }
  auto * nameZiel = reinterpret_cast<wchar_t *>(pdpnPlayerInfo + 1);
  std::copy(name.begin(), name.end(), nameZiel);
  nameZiel[name.size()] = L'\0';
  pdpnPlayerInfo->dwInfoFlags = DPNINFO_NAME | DPNINFO_DATA;
  pdpnPlayerInfo->pwszName = nameZiel;
  pdpnPlayerInfo->pvData = nullptr;
  pdpnPlayerInfo->dwDataSize = 0;
  pdpnPlayerInfo->dwPlayerFlags = gefunden->second.mFlags;
  return S_OK;
}

HRESULT IDirectPlay8Peer::SetPeerInfo(const DPN_PLAYER_INFO * pdpnPlayerInfo, void *, DPNHANDLE *, DWORD)
{
  CDPlaySitzung & s = *mpSitzung;
  if (pdpnPlayerInfo == nullptr)
    return DPNERR_INVALIDPARAM;
  std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
  if (!s.mbLaeuft)
    return DPNERR_UNINITIALIZED;
  if ((pdpnPlayerInfo->dwInfoFlags & DPNINFO_NAME) != 0)
  {
    s.mLokalerName.clear();
    if (pdpnPlayerInfo->pwszName != nullptr)
      for (const wchar_t * p = pdpnPlayerInfo->pwszName; *p != L'\0' && s.mLokalerName.size() < mcDPlayMaxNamensLaenge; ++p)
        s.mLokalerName.push_back(*p);
    // In a running session this changes our own entry, not what the others already know. On the
    // host, later newcomers read it in their welcome.
    if (auto gefunden = s.mSpieler.find(s.mLokal); gefunden != s.mSpieler.end())
      gefunden->second.mName = s.mLokalerName;
  }
  return S_OK;
}

HRESULT IDirectPlay8Peer::SetApplicationDesc(const DPN_APPLICATION_DESC * pad, DWORD)
{
  if (pad == nullptr)
    return DPNERR_INVALIDPARAM;
  CDPlaySitzung & s = *mpSitzung;
  std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
  if (s.mRolle != EDPlayRolle::Host)
    return DPNERR_NOTHOST;
  // Nothing else of the description is taken. A limit below the present number sends nobody away;
  // it only refuses newcomers.
  s.mMaxSpieler = pad->dwMaxPlayers;
  return S_OK;
}

HRESULT IDirectPlay8Peer::setSpielLaeuft(bool laeuft)
{
  CDPlaySitzung & s = *mpSitzung;
  std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
  if (s.mRolle != EDPlayRolle::Host)
    return DPNERR_NOTHOST;
  // Turns the check of pruefeStilleImLobby off or on again from the worker's next round.
  s.mbSpielLaeuft = laeuft;
  return S_OK;
}

HRESULT IDirectPlay8Peer::TerminateSession(void *, DWORD, DWORD)
{
  CDPlaySitzung & s = *mpSitzung;
  {
    std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
    if (s.mRolle != EDPlayRolle::Host)
      return DPNERR_NOTHOST;
    CDPlaySchreiber ende;
    ende.u8(mcDPlayEnde);
    s.sendeAnKlienten(ende.mDaten, 0);
    enet_host_flush(s.mpENet);
    for (auto & eintrag : s.mSpieler)
      if (eintrag.second.mpVerbindung != nullptr)
      {
        // The end message gets up to 2000 ms to be confirmed before the worker ends the
        // connection. With the pointer cleared below, nothing more is sent to it.
        s.trenneSpaeter(eintrag.second.mpVerbindung);
        eintrag.second.mpVerbindung = nullptr;
      }
  }
  // Afterwards the role is Beendet, but the worker goes on servicing ENet, so that the partings
  // are completed.
  s.sitzungBeendet(S_OK, DPNDESTROYPLAYERREASON_SESSIONTERMINATED);
  return S_OK;
}

HRESULT IDirectPlay8Peer::DestroyPeer(DPNID dpnidClient, const void * pvDestroyData, DWORD dwDestroyDataSize, DWORD)
{
  // The reason shares 32 bits with the mark, which leaves room for two bytes.
  if (dwDestroyDataSize > 2 || (dwDestroyDataSize > 0 && pvDestroyData == nullptr))
    return DPNERR_INVALIDPARAM;
  // Starts at 0, so that one byte or none still gives a defined value.
  std::uint16_t grund = 0;
  if (dwDestroyDataSize > 0)
    std::memcpy(&grund, pvDestroyData, dwDestroyDataSize);
  CDPlaySitzung & s = *mpSitzung;
  {
    std::lock_guard<std::recursive_mutex> sperre(s.mSperre);
    if (s.mRolle != EDPlayRolle::Host)
      return DPNERR_NOTHOST;
    const auto spieler = s.mSpieler.find(dpnidClient);
    if (spieler == s.mSpieler.end() || dpnidClient == s.mLokal)
      return DPNERR_INVALIDPLAYER;
    ENetPeer * verbindung = spieler->second.mpVerbindung;
    // Out of the map first, so the announcement below goes to the others and not to him.
    s.mSpieler.erase(spieler);
    CDPlaySchreiber abmeldung;
    abmeldung.u8(mcDPlaySpielerWeg);
    abmeldung.u32(dpnidClient);
    abmeldung.u32(DPNDESTROYPLAYERREASON_HOSTDESTROYEDPLAYER);
    s.sendeAnKlienten(abmeldung.mDaten, 0);
    // Ended at once, with the reason in the ending: one who stalls reads it from his socket when he
    // runs again, before anything else of this session.
    if (verbindung != nullptr)
    {
      verbindung->data = nullptr;
      // Reason 5 goes out as 0x444E0005. No event follows on this side, so the handler is told
      // below.
      enet_peer_disconnect_now(verbindung, mcDPlayEntferntMarke | grund);
    }
    if (s.mpENet != nullptr)
      enet_host_flush(s.mpENet);
  }
  s.meldeWeg(dpnidClient, DPNDESTROYPLAYERREASON_HOSTDESTROYEDPLAYER);
  return S_OK;
}

HRESULT IDirectPlay8Peer::GetCaps(DPN_CAPS * pdpCaps, DWORD)
{
  // The caller has to fill in dwSize beforehand; it shows that both sides mean the same structure.
  if (pdpCaps == nullptr || pdpCaps->dwSize != sizeof(DPN_CAPS))
    return DPNERR_INVALIDPARAM;
  std::lock_guard<std::recursive_mutex> sperre(mpSitzung->mSperre);
  *pdpCaps = mpSitzung->mCaps;
  return S_OK;
}

HRESULT IDirectPlay8Peer::SetCaps(const DPN_CAPS * pdpCaps, DWORD)
{
  if (pdpCaps == nullptr || pdpCaps->dwSize != sizeof(DPN_CAPS))
    return DPNERR_INVALIDPARAM;
  std::lock_guard<std::recursive_mutex> sperre(mpSitzung->mSperre);
  // Taken whole. Connect reads time-out and retries from it when it starts, so a change counts
  // from the next call on.
  mpSitzung->mCaps = *pdpCaps;
  return S_OK;
}

HRESULT IDirectPlay8Peer::GetSPCaps(const GUID * pguidSP, DPN_SP_CAPS * pdpspCaps, DWORD)
{
  if (pguidSP == nullptr || pdpspCaps == nullptr || !(*pguidSP == CLSID_DP8SP_TCPIP))
    return DPNERR_INVALIDPARAM;
  const DirectPlay8Einstellungen & einstellungen = directPlay8Einstellungen();
  pdpspCaps->dwSize = sizeof(DPN_SP_CAPS);
  pdpspCaps->dwFlags = 0;
  pdpspCaps->dwNumThreads = 1;
  pdpspCaps->dwDefaultEnumCount = einstellungen.suchAnzahl;
  pdpspCaps->dwDefaultEnumRetryInterval = einstellungen.suchIntervallMs;
  pdpspCaps->dwDefaultEnumTimeout = einstellungen.suchWartezeitMs;
  pdpspCaps->dwMaxEnumPayloadSize = 0;
  pdpspCaps->dwBuffersPerThread = 0;
  pdpspCaps->dwSystemBufferSize = 0;
  return S_OK;
}

HRESULT IDirectPlay8Peer::GetPlayerContext(DPNID dpnid, void ** ppvPlayerContext, DWORD)
{
  if (ppvPlayerContext == nullptr)
    return DPNERR_INVALIDPARAM;
  std::lock_guard<std::recursive_mutex> sperre(mpSitzung->mSperre);
  // No context is stored per player, so a known one gets a null pointer and S_OK.
  if (mpSitzung->mSpieler.count(dpnid) == 0)
    return DPNERR_INVALIDPLAYER;
  *ppvPlayerContext = nullptr;
  return S_OK;
}

HRESULT IDirectPlay8Peer::EnumServiceProviders(const GUID *, const GUID *, DPN_SERVICE_PROVIDER_INFO * pSPInfoBuffer,
                                               DWORD * pcbEnumData, DWORD * pcReturned, DWORD)
{
  static const wchar_t name[] = L"DirectPlay8-TCP/IP-Dienstanbieter";
  if (pcbEnumData == nullptr || pcReturned == nullptr)
    return DPNERR_INVALIDPARAM;
  // The sizeof of the array counts the terminator, so the name is copied whole behind the
  // structure, as in GetPeerInfo.
  const DWORD noetig = static_cast<DWORD>(sizeof(DPN_SERVICE_PROVIDER_INFO) + sizeof(name));
  if (pSPInfoBuffer == nullptr || *pcbEnumData < noetig)
  {
    *pcbEnumData = noetig;
    return DPNERR_BUFFERTOOSMALL;
  }
  auto * nameZiel = reinterpret_cast<wchar_t *>(pSPInfoBuffer + 1);
  std::memcpy(nameZiel, name, sizeof(name));
  *pSPInfoBuffer = DPN_SERVICE_PROVIDER_INFO{};
  pSPInfoBuffer->guid = CLSID_DP8SP_TCPIP;
  pSPInfoBuffer->pwszName = nameZiel;
  *pcReturned = 1;
  return S_OK;
}

std::uint16_t IDirectPlay8Peer::getLokalerPort() const
{
  std::lock_guard<std::recursive_mutex> sperre(mpSitzung->mSperre);
  if (mpSitzung->mRolle != EDPlayRolle::Host || mpSitzung->mpENet == nullptr)
    return 0;
  ENetAddress eigene{};
  enet_socket_get_address(mpSitzung->mpENet->socket, &eigene);
  return eigene.port;
}

std::uint32_t IDirectPlay8Peer::getStilleMs(DPNID dpnid) const
{
  std::lock_guard<std::recursive_mutex> sperre(mpSitzung->mSperre);
  // 0 is also the answer to a client, for an unknown player and for the host himself, so it does
  // not prove that someone has just been heard.
  if (mpSitzung->mRolle != EDPlayRolle::Host)
    return 0;
  const auto spieler = mpSitzung->mSpieler.find(dpnid);
  if (spieler == mpSitzung->mSpieler.end() || spieler->second.mpVerbindung == nullptr)
    return 0;
  // ENet's clock wraps; a receipt stamped just after this reading counts as no silence.
  const std::uint32_t stille = enet_time_get() - spieler->second.mpVerbindung->lastReceiveTime;
  // Above one day the value is a wrapped negative one: a receipt 3 ms after the reading would give
  // 4294967293, and 0 is returned instead.
  return stille < 86400000u ? stille : 0;
}

DirectPlay8Einstellungen & directPlay8Einstellungen()
{
  // One set for the whole process, built at the first call. Workers read it without a lock, so it
  // has to be filled in before a session runs.
  static DirectPlay8Einstellungen einstellungen;
  return einstellungen;
}

// Assigns into the same object, so references handed out before stay valid and see the defaults.
void setzeDirectPlay8EinstellungenZurueck() { directPlay8Einstellungen() = DirectPlay8Einstellungen(); }
