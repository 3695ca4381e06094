/*
 * Reads and writes single registry values as numbers or text. The two number readers open and
 * close the key themselves, while the text functions work on a key that the caller has opened and
 * must close. A failed read yields 0 or the caller's default.
 */
#include "foundation/CWindowsRegistry.h"

#include "foundation/CHelfer.h"

#include <cstdlib>
#include <cstring>
#include <string>

int CWindowsRegistry::getInt(HKEY wurzel, const std::string & schluessel, const std::string & wert)
{
  HKEY k = nullptr;
  if (RegOpenKeyExA(wurzel, schluessel.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS)
    return 0;
  DWORD zahl = 0;
  DWORD groesse = sizeof zahl;
  DWORD typ = 0;
  const LONG r = RegQueryValueExA(k, wert.c_str(), nullptr, &typ, reinterpret_cast<unsigned char *>(&zahl), &groesse);
  RegCloseKey(k);
  // The type is checked too, so that a value of another type that fits into four bytes is not
  // taken for a number.
  return (r == ERROR_SUCCESS && typ == REG_DWORD) ? static_cast<int>(zahl) : 0;
}

int CWindowsRegistry::getStringAlsInt(HKEY wurzel, const std::string & schluessel, const std::string & wert)
{
  HKEY k = nullptr;
  if (RegOpenKeyExA(wurzel, schluessel.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS)
    return 0;
  char puffer[101] = {};
  // One byte less than the zeroed buffer, so the text stays terminated for atoi even when the
  // stored value has no closing zero.
  DWORD groesse = 100;
  const LONG r = RegQueryValueExA(k, wert.c_str(), nullptr, nullptr, reinterpret_cast<unsigned char *>(puffer), &groesse);
  RegCloseKey(k);
  return r == ERROR_SUCCESS ? std::atoi(puffer) : 0;
}

std::string CWindowsRegistry::getString(HKEY schluessel, const std::string & wert, const std::string & vorgabe)
{
  DWORD groesse = 0;
  // Without a buffer this call only asks for the size, which the second call then fills.
  if (RegQueryValueExA(schluessel, wert.c_str(), nullptr, nullptr, nullptr, &groesse) != ERROR_SUCCESS)
    return vorgabe;
  std::string puffer(groesse, '\0');
  if (RegQueryValueExA(schluessel, wert.c_str(), nullptr, nullptr, reinterpret_cast<unsigned char *>(puffer.data()),
                       &groesse) != ERROR_SUCCESS)
    return vorgabe;
  // Cuts at the first zero: "500" stored with its terminator is 4 bytes and becomes length 3.
  puffer.resize(std::strlen(puffer.c_str()));
  return puffer;
}

LONG CWindowsRegistry::setString(HKEY schluessel, const std::string & wert, const std::string & text)
{
  const LONG r = RegSetValueExA(schluessel, wert.c_str(), 0, REG_SZ, reinterpret_cast<const unsigned char *>(text.c_str()),
                                static_cast<DWORD>(text.size() + 1));
  return r == ERROR_SUCCESS ? 0 : E_FAIL;
}

void CWindowsRegistry::setzeMausDoppelklickZeit(int millisekunden)
{
  HKEY k = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Mouse", KEY_ALL_ACCESS, &k) != ERROR_SUCCESS)
    return;
  setString(k, "DoubleClickSpeed", Int2String(millisekunden));
  RegCloseKey(k);
}
