/*
 * Wraps a session description whose reserved data lives in an owned string; whenever that string
 * is set, size and pointer in the description are set from it again. A session name given to the
 * first constructor is owned as well, widened from code page 1252.
 */
#include "network/CApplicationDescription.h"

#include "foundation/Textumwandlung.h"
#include "network/CServerBeschreibung.h"

#include <algorithm>

CApplicationDescription::CApplicationDescription(const GUID & anwendung, const std::string & sitzungsName,
                                                 std::uint32_t maxSpieler)
    : mSitzungsName(cp1252NachWide(sitzungsName))
{
  mBeschreibung.dwSize = sizeof(DPN_APPLICATION_DESC);
  mBeschreibung.guidApplication = anwendung;
  mBeschreibung.dwMaxPlayers = maxSpieler;
  mBeschreibung.pwszSessionName = mSitzungsName.data();
}

CApplicationDescription::CApplicationDescription(const DPN_APPLICATION_DESC & beschreibung)
    : mBeschreibung(beschreibung), mReserviert(getApplicationReservedDataAlsString(beschreibung))
{
  // The copied struct still points at the delivered memory; size and pointer must change to the
  // owned string, which may be shorter.
  mBeschreibung.dwApplicationReservedDataSize = static_cast<DWORD>(mReserviert.size());
  mBeschreibung.pvApplicationReservedData = mReserviert.empty() ? nullptr : mReserviert.data();
}

std::uint32_t CApplicationDescription::begrenzeSpielerAnzahl(int anzahl)
{
  // The inner max keeps the upper bound at one or more, because std::clamp needs low <= high. With
  // 4 seats, 0 gives 1 and 9 gives 4; with 0 seats, 9 gives 1.
  return static_cast<std::uint32_t>(std::clamp(anzahl, 1, std::max(mcMaximaleSpielerAnzahl.get(), 1)));
}

void CApplicationDescription::setApplicationReservedData(const std::string & daten)
{
  mReserviert = daten;
  mBeschreibung.dwApplicationReservedDataSize = static_cast<DWORD>(mReserviert.size());
  mBeschreibung.pvApplicationReservedData = mReserviert.empty() ? nullptr : mReserviert.data();
}

// Reserved data beyond the bound a description may carry is not copied.
std::string CApplicationDescription::getApplicationReservedDataAlsString(const DPN_APPLICATION_DESC & beschreibung)
{
  if (beschreibung.pvApplicationReservedData == nullptr)
    return {};
  const std::size_t groesse = std::min<std::size_t>(beschreibung.dwApplicationReservedDataSize,
                                                    CServerBeschreibung::mcMaxReserviert);
  return std::string(static_cast<const char *>(beschreibung.pvApplicationReservedData), groesse);
}
