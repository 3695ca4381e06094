#pragma once

#include "network/CDPAddress.h"
#include "network/ZeltrupAPI.h"
#include "platform/dplay/DPlayTypen.h"

#include <cstdint>
#include <memory>
#include <string>

class CApplicationDescription;
class CServerBeschreibung;

// One session found by a search: its answer, an own copy of its description, the server
// description read from it, and a reference on each of the answer's two addresses.
class ZELTRUP_API CEnumHost
{
public:
  explicit CEnumHost(const DPNMSG_ENUM_HOSTS_RESPONSE & antwort);
  CEnumHost(const CEnumHost & anderer);
  CEnumHost & operator=(const CEnumHost &) = delete;
  virtual ~CEnumHost();

  const CServerBeschreibung & getServerBeschreibung() const { return *mpServerBeschreibung; }
  std::string getServername() const;
  std::string getSzenarioName() const;
  std::uint32_t getAnzahlSpieler() const;
  std::uint32_t getMaxAnzahlSpieler() const;
  // The session admits nobody more: the host would refuse a join. A session without a limit is
  // never full.
  bool istVoll() const { return getMaxAnzahlSpieler() != 0 && getAnzahlSpieler() >= getMaxAnzahlSpieler(); }
  std::uint32_t getPing() const { return mAntwort.dwRoundTripLatencyMS; }
  CDPAddress getDPAdresse() const { return CDPAddress(*mAntwort.pAddressSender); }
  std::string getUrl() const;
  // The answering address's host and port as its address text names them; empty when it names none.
  std::string getHost() const;
  std::string getPort() const;
  // By the address texts, byte by byte; a shorter text that begins the longer one comes first.
  bool operator<(const CEnumHost & anderer) const { return getUrl() < anderer.getUrl(); }
  bool operator==(const CEnumHost & anderer) const;

private:
  const CApplicationDescription & getAppDesc() const { return *mpBeschreibung; }

  DPNMSG_ENUM_HOSTS_RESPONSE mAntwort;
  std::unique_ptr<CApplicationDescription> mpBeschreibung;
  std::unique_ptr<CServerBeschreibung> mpServerBeschreibung;
};
