#pragma once

// Stand-in for the platform registry: an in-process tree of keys and values. The one value the game
// reads, the mouse double-click speed, starts at the platform's default of 500 ms; the foundation keeps
// it in step with the setting DoppelklickZeit of konfiguration.ini. Key handles carry the access they
// were opened with, so a write through a read-only handle fails as on the platform.

#include <cstdint>

struct SRegistryHandle;
using HKEY = SRegistryHandle *;
using LONG = std::int32_t;
using DWORD = std::uint32_t;
using REGSAM = std::uint32_t;

HKEY registryWurzelCurrentUser();
HKEY registryWurzelLocalMachine();
#define HKEY_CURRENT_USER (registryWurzelCurrentUser())
#define HKEY_LOCAL_MACHINE (registryWurzelLocalMachine())

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG E_FAIL = static_cast<LONG>(0x80004005u);

constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

LONG RegOpenKeyExA(HKEY wurzel, const char * unterSchluessel, DWORD optionen, REGSAM zugriff, HKEY * ergebnis);
// Opens the key, creating it (and the keys above it) when missing.
LONG RegCreateKeyExA(HKEY wurzel, const char * unterSchluessel, REGSAM zugriff, HKEY * ergebnis);
LONG RegQueryValueExA(HKEY schluessel, const char * wert, DWORD * reserviert, DWORD * typ, unsigned char * daten,
                      DWORD * groesse);
LONG RegSetValueExA(HKEY schluessel, const char * wert, DWORD reserviert, DWORD typ, const unsigned char * daten,
                    DWORD groesse);
LONG RegCloseKey(HKEY schluessel);

// Empties the tree and restores the platform defaults (tests).
void registryZuruecksetzen();
