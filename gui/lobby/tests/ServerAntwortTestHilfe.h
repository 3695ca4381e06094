#pragma once

// A search's answer from a game, as the network layer hands it to the server list: the host's name,
// the map, the players and the answering address.

#include "network/CEnumHost.h"
#include "network/CSLNetzwerk.h"
#include "network/CServerBeschreibung.h"
#include "platform/dplay/IDirectPlay8Address.h"

#include <string>

inline void fuegeServerAntwortHinzu(const std::string & host, const std::string & karte, DWORD spieler, DWORD maximal,
                                    const std::string & adresse, int port, DWORD ping)
{
  std::string reserviert = CServerBeschreibung(host, karte).alsString();
  DPN_APPLICATION_DESC beschreibung;
  beschreibung.dwSize = sizeof(beschreibung);
  beschreibung.dwMaxPlayers = maximal;
  beschreibung.dwCurrentPlayers = spieler;
  beschreibung.pvApplicationReservedData = reserviert.data();
  beschreibung.dwApplicationReservedDataSize = static_cast<DWORD>(reserviert.size());
  IDirectPlay8Address * absender = erzeugeDirectPlay8Address();
  absender->BuildFromURLA(("x-directplay:/provider=%7BEBFE7BA0-628D-11D2-AE0F-006097B01411%7D;hostname=" + adresse +
                           ";port=" + std::to_string(port))
                            .c_str());
  DPNMSG_ENUM_HOSTS_RESPONSE antwort;
  antwort.dwSize = sizeof(antwort);
  antwort.pApplicationDescription = &beschreibung;
  antwort.dwRoundTripLatencyMS = ping;
  antwort.pAddressSender = absender;
  CSLNetzwerk::fuegeZuHost(CEnumHost(antwort));
  absender->Release();
}
