/*
 * Turns a session's two names into the text of its reserved data and reads them back; alsString
 * and the reading constructor must keep the same order.
 */
#include "network/CServerBeschreibung.h"

#include "foundation/CLog.h"

#include <locale>
#include <sstream>

CServerBeschreibung::CServerBeschreibung(const std::string & serverName, const std::string & szenarioName)
    : mServerName(serverName), mSzenarioName(szenarioName)
{
}

CServerBeschreibung::CServerBeschreibung(const DPN_APPLICATION_DESC & beschreibung)
{
  if (beschreibung.pvApplicationReservedData == nullptr || beschreibung.dwApplicationReservedDataSize == 0)
    return;
  // Exactly 1024 bytes are still read; 1025 leave both names empty.
  if (beschreibung.dwApplicationReservedDataSize > mcMaxReserviert)
  {
    CLog::warnung("Netzwerk: Beschreibung einer Sitzung ist zu lang und bleibt leer");
    return;
  }
  // The size bounds the copy, so the block needs no terminating zero.
  std::istringstream ein(std::string(static_cast<const char *>(beschreibung.pvApplicationReservedData),
                                     beschreibung.dwApplicationReservedDataSize));
  ein.imbue(std::locale::classic());
  ein >> mServerName >> mSzenarioName;
}

std::string CServerBeschreibung::alsString() const
{
  std::ostringstream aus;
  // Writing and reading both use the classic locale, so the program's global locale does not
  // change the text.
  aus.imbue(std::locale::classic());
  aus << mServerName << ' ' << mSzenarioName << ' ';
  return aus.str();
}
