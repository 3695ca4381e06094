#pragma once

#include "foundation/CText.h"
#include "network/ZeltrupAPI.h"
#include "platform/dplay/DPlayTypen.h"

#include <string>

// What a hosted session tells searchers about itself in its reserved data: the server name and the
// scenario name, each in its quoted text form followed by a blank.
class ZELTRUP_API CServerBeschreibung
{
public:
  CServerBeschreibung(const std::string & serverName, const std::string & szenarioName);
  // Reads both texts from the reserved data; a block that ends early leaves the rest empty.
  explicit CServerBeschreibung(const DPN_APPLICATION_DESC & beschreibung);
  virtual ~CServerBeschreibung() = default;

  std::string alsString() const;
  const CText & getServername() const { return mServerName; }
  const CText & getSzenarioName() const { return mSzenarioName; }

  // Longer reserved data is not read (nor sent).
  static constexpr std::size_t mcMaxReserviert = 1024;

private:
  CText mServerName;
  CText mSzenarioName;
};
