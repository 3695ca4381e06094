/*
 * Keeps an in-process tree of keys as one flat map from the full upper-case path to the values of
 * that key. Opening and creating go through oeffne, which hands out a handle that holds only the
 * path and the requested access. Reading and writing go through werteDes, which checks that access
 * and looks the path up anew. One mutex guards the map: oeffne takes it itself, while werteDes
 * relies on its caller to hold it.
 */
#include "platform/windows/Registry.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct SRegistryHandle
{
  std::string pfad; // "HKCU\Control Panel\Mouse", upper-cased: the platform ignores case in key names
  REGSAM zugriff = 0;
  bool wurzel = false;
};

namespace
{
struct SWert
{
  DWORD typ = REG_SZ;
  std::vector<unsigned char> daten;
};

struct SRegistry
{
  std::mutex sperre;
  std::map<std::string, std::map<std::string, SWert>> schluessel;
  // The two roots live inside the registry object and are not allocated, so the flag `wurzel`
  // keeps RegCloseKey from deleting them.
  SRegistryHandle hkcu{"HKCU", KEY_ALL_ACCESS, true};
  SRegistryHandle hklm{"HKLM", KEY_ALL_ACCESS, true};

  SRegistry() { vorgaben(); }

  // Takes no lock itself: registryZuruecksetzen already holds the mutex, which one thread cannot
  // lock twice.
  void vorgaben()
  {
    schluessel.clear();
    schluessel["HKCU"];
    schluessel["HKLM"];
    const char * klick = "500";
    auto & maus = schluessel["HKCU\\CONTROL PANEL\\MOUSE"];
    // The + 1 stores the closing NUL too, so "500" takes 4 bytes and a reader gets a complete C
    // string.
    maus["DOUBLECLICKSPEED"] = SWert{REG_SZ, std::vector<unsigned char>(klick, klick + std::strlen(klick) + 1)};
    schluessel["HKCU\\CONTROL PANEL"];
  }
};

SRegistry & registry()
{
  static SRegistry r;
  return r;
}

// A null text becomes the empty name; in oeffne that opens the starting key itself.
std::string gross(const char * text)
{
  std::string s = text ? text : "";
  for (char & c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool gueltig(HKEY h) { return h != nullptr; }

LONG oeffne(HKEY wurzel, const char * unter, REGSAM zugriff, HKEY * ergebnis, bool anlegen)
{
  if (!gueltig(wurzel) || !ergebnis)
    return ERROR_INVALID_HANDLE;
  SRegistry & r = registry();
  std::lock_guard<std::mutex> halte(r.sperre);
  std::string pfad = wurzel->pfad;
  std::string rest = gross(unter);
  if (!rest.empty())
    pfad += "\\" + rest;
  if (r.schluessel.find(pfad) == r.schluessel.end())
  {
    if (!anlegen)
      return ERROR_FILE_NOT_FOUND;
    // Creates the missing keys in between. For "HKCU\A\B" the search starts behind the separator
    // at 4, finds the one at 6 and enters "HKCU\A"; the full path follows after the loop.
    std::size_t pos = wurzel->pfad.size();
    while ((pos = pfad.find('\\', pos + 1)) != std::string::npos)
      r.schluessel[pfad.substr(0, pos)];
    r.schluessel[pfad];
  }
  *ergebnis = new SRegistryHandle{pfad, zugriff, false};
  return ERROR_SUCCESS;
}

// The values of the key behind an open handle, or the error that stops the caller.
LONG werteDes(HKEY schluessel, REGSAM recht, std::map<std::string, SWert> *& werte)
{
  if (!gueltig(schluessel))
    return ERROR_INVALID_HANDLE;
  // A handle opened with KEY_READ (0x20019) lacks the bit KEY_SET_VALUE (0x0002), so writing
  // through it ends here.
  if ((schluessel->zugriff & recht) == 0)
    return ERROR_ACCESS_DENIED;
  auto k = registry().schluessel.find(schluessel->pfad);
  if (k == registry().schluessel.end())
    return ERROR_FILE_NOT_FOUND;
  werte = &k->second;
  return ERROR_SUCCESS;
}
} // namespace

HKEY registryWurzelCurrentUser() { return &registry().hkcu; }
HKEY registryWurzelLocalMachine() { return &registry().hklm; }

LONG RegOpenKeyExA(HKEY wurzel, const char * unter, DWORD, REGSAM zugriff, HKEY * ergebnis)
{
  return oeffne(wurzel, unter, zugriff, ergebnis, false);
}

LONG RegCreateKeyExA(HKEY wurzel, const char * unter, REGSAM zugriff, HKEY * ergebnis)
{
  return oeffne(wurzel, unter, zugriff, ergebnis, true);
}

LONG RegQueryValueExA(HKEY schluessel, const char * wert, DWORD *, DWORD * typ, unsigned char * daten, DWORD * groesse)
{
  std::lock_guard<std::mutex> halte(registry().sperre);
  std::map<std::string, SWert> * werte = nullptr;
  if (const LONG fehler = werteDes(schluessel, KEY_QUERY_VALUE, werte); fehler != ERROR_SUCCESS)
    return fehler;
  auto w = werte->find(gross(wert));
  if (w == werte->end())
    return ERROR_FILE_NOT_FOUND;
  if (typ)
    *typ = w->second.typ;
  const DWORD noetig = static_cast<DWORD>(w->second.daten.size());
  if (!groesse)
    return daten ? ERROR_INVALID_HANDLE : ERROR_SUCCESS;
  // A buffer of 2 bytes for "500" gets nothing copied, but `groesse` becomes 4 so that the caller
  // can retry. Without a buffer the same size is reported as success.
  if (daten && *groesse < noetig)
  {
    *groesse = noetig;
    return ERROR_MORE_DATA;
  }
  if (daten)
    std::memcpy(daten, w->second.daten.data(), noetig);
  *groesse = noetig;
  return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY schluessel, const char * wert, DWORD, DWORD typ, const unsigned char * daten, DWORD groesse)
{
  std::lock_guard<std::mutex> halte(registry().sperre);
  std::map<std::string, SWert> * werte = nullptr;
  if (const LONG fehler = werteDes(schluessel, KEY_SET_VALUE, werte); fehler != ERROR_SUCCESS)
    return fehler;
  SWert neu;
  neu.typ = typ;
  if (daten && groesse)
    neu.daten.assign(daten, daten + groesse);
  (*werte)[gross(wert)] = std::move(neu);
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY schluessel)
{
  if (!gueltig(schluessel))
    return ERROR_INVALID_HANDLE;
  if (!schluessel->wurzel)
    delete schluessel;
  return ERROR_SUCCESS;
}

// Handles that are open stay usable objects, as they hold a path and no pointer into the map; if
// their key is gone, calls return ERROR_FILE_NOT_FOUND.
void registryZuruecksetzen()
{
  SRegistry & r = registry();
  std::lock_guard<std::mutex> halte(r.sperre);
  r.vorgaben();
}
