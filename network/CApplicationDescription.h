#pragma once

#include "network/ZeltrupAPI.h"
#include "platform/dplay/DPlayTypen.h"
#include "simulation/core/KSpieler.h"

#include <cstdint>
#include <memory>
#include <string>

// The description of the program's sessions, with the memory of its reserved data and of its
// session name. A copy of a description the session delivered keeps its own reserved data; its
// name and password pointers are not used after the delivering call.
class ZELTRUP_API CApplicationDescription : public KSpieler
{
public:
  CApplicationDescription(const GUID & anwendung, const std::string & sitzungsName, std::uint32_t maxSpieler);
  explicit CApplicationDescription(const DPN_APPLICATION_DESC & beschreibung);
  CApplicationDescription(const CApplicationDescription &) = delete;
  CApplicationDescription & operator=(const CApplicationDescription &) = delete;
  ~CApplicationDescription() override = default;

  void setApplicationReservedData(const std::string & daten);
  void setMaxPlayers(std::uint32_t anzahl) { mBeschreibung.dwMaxPlayers = anzahl; }
  void setIsMigrateHost() { mBeschreibung.dwFlags |= DPNSESSION_MIGRATE_HOST; }
  void requirePassword() { mBeschreibung.dwFlags |= DPNSESSION_REQUIREPASSWORD; }
  void disableDPNSVR() { mBeschreibung.dwFlags |= DPNSESSION_NODPNSVR; }
  void isClientServer() { mBeschreibung.dwFlags |= DPNSESSION_CLIENT_SERVER; }

  // A scenario's player count as the session's maximum: at least one, at most the seats there are.
  static std::uint32_t begrenzeSpielerAnzahl(int anzahl);

  const DPN_APPLICATION_DESC & getBeschreibung() const { return mBeschreibung; }
  DPN_APPLICATION_DESC * getDPNApplicationDesc() { return &mBeschreibung; }
  std::string getApplicationReservedDataAlsString() const { return getApplicationReservedDataAlsString(mBeschreibung); }

private:
  static std::string getApplicationReservedDataAlsString(const DPN_APPLICATION_DESC & beschreibung);

  DPN_APPLICATION_DESC mBeschreibung;
  std::string mReserviert;
  std::wstring mSitzungsName;
};
