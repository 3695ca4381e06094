/*
 * Holds constants and plain structures for a DirectPlay-style peer session and contains no logic.
 * Calls answer with result codes, while events reach the application through one handler type,
 * declared at the end, that gets a message id and an untyped pointer; the id decides which
 * structure the pointer has to be cast to. Handles and context pointers in those structures link a
 * later message to the call or player it concerns. The structures do not manage memory, so the
 * pointers in them stay the business of whoever fills them.
 */
#pragma once

// The peer-session types, result codes, message ids and flags that the game's network code names,
// declared by us with only the members it uses. DWORD and DPNID are 32 bits wide. The structures
// keep the field order the game copies them in; pointers make some of them larger than 32-bit
// Windows had them, so their size fields always hold sizeof of our own structure.

#include "platform/windows/WindowsTypen.h"

#include <cstdint>

using DWORD = std::uint32_t;
using DPNID = std::uint32_t;
using DPNHANDLE = std::uint32_t;

// A declaration is enough, since the messages below carry only pointers to addresses.
class IDirectPlay8Address;

// The GUID of the one service provider the stand-in offers: TCP/IP (here UDP through ENet).
constexpr GUID CLSID_DP8SP_TCPIP = {0xEBFE7BA0, 0x628D, 0x11D2, {0xAE, 0x0F, 0x00, 0x60, 0x97, 0xB0, 0x14, 0x11}};

// Results. Successes are 0 or positive, failures negative.
constexpr HRESULT DPN_OK = 0;
// Both comparison results are successes, so a test for failure cannot tell them apart; the value
// itself has to be compared.
constexpr HRESULT DPNSUCCESS_EQUAL = 0x00158005;
constexpr HRESULT DPNSUCCESS_NOTEQUAL = 0x0015800A;
// Positive although the work is not done yet, so a comparison with DPN_OK would wrongly take a
// started operation for a failed one.
constexpr HRESULT DPNSUCCESS_PENDING = 0x0015800E;
// The cast is needed because the value has its top bit set and does not fit a positive signed
// 32-bit number; as a signed value it is negative, which marks it as a failure. It equals E_FAIL,
// so one switch cannot have a case for both.
constexpr HRESULT DPNERR_GENERIC = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT DPNERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DPNERR_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT DPNERR_ALREADYINITIALIZED = static_cast<HRESULT>(0x80158040u);
constexpr HRESULT DPNERR_BUFFERTOOSMALL = static_cast<HRESULT>(0x80158060u);
constexpr HRESULT DPNERR_CONNECTIONLOST = static_cast<HRESULT>(0x801580C0u);
constexpr HRESULT DPNERR_HOSTREJECTEDCONNECTION = static_cast<HRESULT>(0x80158230u);
constexpr HRESULT DPNERR_HOSTTERMINATEDSESSION = static_cast<HRESULT>(0x80158250u);
constexpr HRESULT DPNERR_INVALIDAPPLICATION = static_cast<HRESULT>(0x80158260u);
constexpr HRESULT DPNERR_INVALIDHANDLE = static_cast<HRESULT>(0x801582E0u);
constexpr HRESULT DPNERR_INVALIDPLAYER = static_cast<HRESULT>(0x80158370u);
constexpr HRESULT DPNERR_NOCONNECTION = static_cast<HRESULT>(0x80158400u);
constexpr HRESULT DPNERR_NORESPONSE = static_cast<HRESULT>(0x80158430u);
constexpr HRESULT DPNERR_NOTHOST = static_cast<HRESULT>(0x80158440u);
constexpr HRESULT DPNERR_NOTREADY = static_cast<HRESULT>(0x80158460u);
constexpr HRESULT DPNERR_SENDTOOLARGE = static_cast<HRESULT>(0x801584C0u);
constexpr HRESULT DPNERR_SESSIONFULL = static_cast<HRESULT>(0x80158500u);
constexpr HRESULT DPNERR_UNINITIALIZED = static_cast<HRESULT>(0x80158540u);
constexpr HRESULT DPNERR_USERCANCEL = static_cast<HRESULT>(0x80158570u);

// Message ids handed to the message handler.
constexpr DWORD DPN_MSGID_ASYNC_OP_COMPLETE = 0xFFFF0003;
// Each completion has a structure of its own: connecting also brings reply data, so its message
// must not be read as the general completion.
constexpr DWORD DPN_MSGID_CONNECT_COMPLETE = 0xFFFF0005;
constexpr DWORD DPN_MSGID_CREATE_PLAYER = 0xFFFF0007;
constexpr DWORD DPN_MSGID_DESTROY_PLAYER = 0xFFFF0009;
constexpr DWORD DPN_MSGID_ENUM_HOSTS_QUERY = 0xFFFF000A;
constexpr DWORD DPN_MSGID_ENUM_HOSTS_RESPONSE = 0xFFFF000B;
constexpr DWORD DPN_MSGID_HOST_MIGRATE = 0xFFFF000D;
constexpr DWORD DPN_MSGID_INDICATE_CONNECT = 0xFFFF000E;
constexpr DWORD DPN_MSGID_PEER_INFO = 0xFFFF0010;
constexpr DWORD DPN_MSGID_RECEIVE = 0xFFFF0011;
constexpr DWORD DPN_MSGID_TERMINATE_SESSION = 0xFFFF0016;

// 0 is also the default of the player ids in the messages below, so an id left unset reads as this
// group and not as an invalid player.
constexpr DPNID DPNID_ALL_PLAYERS_GROUP = 0;

// Single bits, to be joined with or: guaranteed without loopback is 0x0008 | 0x0020 = 0x0028.
constexpr DWORD DPNSEND_NOCOMPLETE = 0x0002;
constexpr DWORD DPNSEND_NOLOOPBACK = 0x0020;
constexpr DWORD DPNSEND_GUARANTEED = 0x0008;
// The top bit, far from the other send flags. The two constants after it have the same value but
// belong to other calls.
constexpr DWORD DPNSEND_SYNC = 0x80000000;
constexpr DWORD DPNSETPEERINFO_SYNC = 0x80000000;
constexpr DWORD DPNCONNECT_SYNC = 0x80000000;

// Says which fields of a player's information are meant. DPNINFO_DATA and DPNPLAYER_LOCAL are both
// 0x0002, so the two groups must not be mixed: the first belongs in dwInfoFlags, the second in
// dwPlayerFlags.
constexpr DWORD DPNINFO_NAME = 0x0001;
constexpr DWORD DPNINFO_DATA = 0x0002;
constexpr DWORD DPNPLAYER_LOCAL = 0x0002;
constexpr DWORD DPNPLAYER_HOST = 0x0004;

// Plain numbers, not bits: 3 means a terminated session and not reasons 1 and 2 together, so
// compare for equality.
constexpr DWORD DPNDESTROYPLAYERREASON_NORMAL = 1;
constexpr DWORD DPNDESTROYPLAYERREASON_CONNECTIONLOST = 2;
constexpr DWORD DPNDESTROYPLAYERREASON_SESSIONTERMINATED = 3;
constexpr DWORD DPNDESTROYPLAYERREASON_HOSTDESTROYEDPLAYER = 4;

// Bits for the dwFlags of the session description: host migration without the name server is
// 0x0004 | 0x0040 = 0x0044.
constexpr DWORD DPNSESSION_CLIENT_SERVER = 0x0001;
constexpr DWORD DPNSESSION_MIGRATE_HOST = 0x0004;
constexpr DWORD DPNSESSION_NODPNSVR = 0x0040;
constexpr DWORD DPNSESSION_REQUIREPASSWORD = 0x0080;

// A length in bytes and a pointer. Copying it copies the pointer, not the data, so the bytes have
// to outlive every copy in use.
struct DPN_BUFFER_DESC
{
  DWORD dwBufferSize = 0;
  unsigned char * pBufferData = nullptr;
};
using BUFFERDESC = DPN_BUFFER_DESC;

struct DPN_APPLICATION_DESC
{
  // Starts at 0 and not at the structure's size, so whoever fills the structure has to set it. The
  // same holds for the other structures with this field.
  DWORD dwSize = 0;
  DWORD dwFlags = 0;
  GUID guidInstance;
  GUID guidApplication;
  DWORD dwMaxPlayers = 0;
  DWORD dwCurrentPlayers = 0;
  // Texts are bare pointers to wide characters, so a copied description shares them with the
  // original.
  wchar_t * pwszSessionName = nullptr;
  wchar_t * pwszPassword = nullptr;
  void * pvReservedData = nullptr;
  DWORD dwReservedDataSize = 0;
  void * pvApplicationReservedData = nullptr;
  DWORD dwApplicationReservedDataSize = 0;
};

struct DPN_PLAYER_INFO
{
  DWORD dwSize = 0;
  // Tells which of name and data count, so a null name can be told apart from a name that is not
  // being given at all.
  DWORD dwInfoFlags = 0;
  wchar_t * pwszName = nullptr;
  void * pvData = nullptr;
  DWORD dwDataSize = 0;
  DWORD dwPlayerFlags = 0;
};

// Settings for making and keeping a connection; the times are in milliseconds, as in DirectPlay.
struct DPN_CAPS
{
  DWORD dwSize = 0;
  DWORD dwFlags = 0;
  DWORD dwConnectTimeout = 0;
  DWORD dwConnectRetries = 0;
  DWORD dwTimeoutUntilKeepAlive = 0;
};

struct DPN_SP_CAPS
{
  DWORD dwSize = 0;
  DWORD dwFlags = 0;
  DWORD dwNumThreads = 0;
  DWORD dwDefaultEnumCount = 0;
  DWORD dwDefaultEnumRetryInterval = 0;
  DWORD dwDefaultEnumTimeout = 0;
  DWORD dwMaxEnumPayloadSize = 0;
  DWORD dwBuffersPerThread = 0;
  DWORD dwSystemBufferSize = 0;
};

struct DPN_SERVICE_PROVIDER_INFO
{
  // The first field here is the flags: unlike its neighbours, this structure has no size field.
  DWORD dwFlags = 0;
  GUID guid;
  wchar_t * pwszName = nullptr;
  void * pvReserved = nullptr;
  DWORD dwReserved = 0;
};

struct DPNMSG_ASYNC_OP_COMPLETE
{
  DWORD dwSize = 0;
  // The handle of the operation that ended, which lets the application match this message to the
  // call that started it.
  DPNHANDLE hAsyncOp = 0;
  void * pvUserContext = nullptr;
  HRESULT hResultCode = 0;
};

struct DPNMSG_CONNECT_COMPLETE
{
  DWORD dwSize = 0;
  DPNHANDLE hAsyncOp = 0;
  void * pvUserContext = nullptr;
  // Has to be checked first, as this message also reports failed attempts to connect.
  HRESULT hResultCode = 0;
  // What the host's handler put into the reply fields of DPNMSG_INDICATE_CONNECT.
  void * pvApplicationReplyData = nullptr;
  DWORD dwApplicationReplyDataSize = 0;
};

struct DPNMSG_CREATE_PLAYER
{
  DWORD dwSize = 0;
  DPNID dpnidPlayer = 0;
  // The application's own pointer for this player. A value set here while handling the message
  // comes back in later messages about the same player.
  void * pvPlayerContext = nullptr;
};

struct DPNMSG_DESTROY_PLAYER
{
  DWORD dwSize = 0;
  DPNID dpnidPlayer = 0;
  void * pvPlayerContext = nullptr;
  // One of the DPNDESTROYPLAYERREASON values.
  DWORD dwReason = 0;
};

struct DPNMSG_ENUM_HOSTS_QUERY
{
  DWORD dwSize = 0;
  IDirectPlay8Address * pAddressSender = nullptr;
  IDirectPlay8Address * pAddressDevice = nullptr;
  void * pvReceivedData = nullptr;
  DWORD dwReceivedDataSize = 0;
  // The upper limit for the answer: dwResponseDataSize must not exceed it.
  DWORD dwMaxResponseDataSize = 0;
  // From here on the fields are filled by the handler, while those above are input to it.
  void * pvResponseData = nullptr;
  DWORD dwResponseDataSize = 0;
  void * pvResponseContext = nullptr;
};

struct DPNMSG_ENUM_HOSTS_RESPONSE
{
  DWORD dwSize = 0;
  IDirectPlay8Address * pAddressSender = nullptr;
  IDirectPlay8Address * pAddressDevice = nullptr;
  // Read-only for the handler, which has to copy what it wants to keep, including the session name
  // behind the pointer.
  const DPN_APPLICATION_DESC * pApplicationDescription = nullptr;
  void * pvResponseData = nullptr;
  DWORD dwResponseDataSize = 0;
  void * pvUserContext = nullptr;
  DWORD dwRoundTripLatencyMS = 0;
};

struct DPNMSG_HOST_MIGRATE
{
  DWORD dwSize = 0;
  // To be compared with the application's own id to learn whether it has become the host itself.
  DPNID dpnidNewHost = 0;
  void * pvPlayerContext = nullptr;
};

// Asks the host whether a new player may join, and the handler's result decides: DPN_OK lets the
// player in, a failure turns it away. The reply fields are output and the connect data is input.
struct DPNMSG_INDICATE_CONNECT
{
  DWORD dwSize = 0;
  void * pvUserConnectData = nullptr;
  DWORD dwUserConnectDataSize = 0;
  void * pvReplyData = nullptr;
  DWORD dwReplyDataSize = 0;
  void * pvReplyContext = nullptr;
  void * pvPlayerContext = nullptr;
  IDirectPlay8Address * pAddressPlayer = nullptr;
  IDirectPlay8Address * pAddressDevice = nullptr;
};

// Names just the player whose information changed; the new name or data has to be asked for
// separately.
struct DPNMSG_PEER_INFO
{
  DWORD dwSize = 0;
  DPNID dpnidPeer = 0;
  void * pvPlayerContext = nullptr;
};

struct DPNMSG_RECEIVE
{
  DWORD dwSize = 0;
  DPNID dpnidSender = 0;
  void * pvPlayerContext = nullptr;
  // Raw bytes whose length stands in the next field; there is no terminator to rely on.
  unsigned char * pReceiveData = nullptr;
  DWORD dwReceiveDataSize = 0;
  DPNHANDLE hBufferHandle = 0;
};

struct DPNMSG_TERMINATE_SESSION
{
  DWORD dwSize = 0;
  // Tells why the session ended, for example DPNERR_HOSTTERMINATEDSESSION.
  HRESULT hResultCode = 0;
  void * pvTerminateData = nullptr;
  DWORD dwTerminateDataSize = 0;
};

// The application's message handler: user context, message id, the message's structure. Called
// on the session's worker thread (and, for what a call of the main thread reports at once, on the
// caller's). The structure and every buffer it points to live only during the call.
using PFNDPNMESSAGEHANDLER = HRESULT (*)(void * pvUserContext, DWORD dwMessageType, void * pMessage);
