/*
 * Runs a directory search by reading the whole folder at once. FindFirstFileA splits the pattern,
 * collects and sorts the matching names and returns the list as an opaque handle; FindNextFileA
 * steps through that list, so later changes in the folder do not show. The handle must go to
 * FindClose, which frees the list.
 */
#include "platform/windows/Verzeichnissuche.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace
{
struct SSuche
{
  std::vector<std::pair<std::string, bool>> treffer; // name, is a directory
  std::size_t naechster = 0;
};

char klein(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

void fuelle(const std::pair<std::string, bool> & eintrag, WIN32_FIND_DATAA * daten)
{
  daten->dwFileAttributes = eintrag.second ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  // Longer names are cut to 259 bytes, which leaves room for the NUL.
  std::size_t n = std::min(eintrag.first.size(), sizeof(daten->cFileName) - 1);
  std::memcpy(daten->cFileName, eintrag.first.data(), n);
  daten->cFileName[n] = '\0';
}
} // namespace

bool passtZuMaske(const std::string & name, const std::string & maske)
{
  // Iterative wildcard match with one backtrack point: linear enough for file names.
  std::size_t n = 0, m = 0, sternM = std::string::npos, sternN = 0;
  while (n < name.size())
  {
    if (m < maske.size() && (maske[m] == '?' || klein(maske[m]) == klein(name[n])))
    {
      ++n;
      ++m;
    }
    else if (m < maske.size() && maske[m] == '*')
    {
      // The star first stands for nothing. On a later mismatch it takes one more character and the
      // match resumes behind it: with "*.sav" and "ab.sav" it grows over "a" and "b" until the
      // dots meet.
      sternM = m++;
      sternN = n;
    }
    else if (sternM != std::string::npos)
    {
      m = sternM + 1;
      n = ++sternN;
    }
    else
      return false;
  }
  // Stars left at the end match the empty rest, so "save*" accepts "save".
  while (m < maske.size() && maske[m] == '*')
    ++m;
  return m == maske.size();
}

HANDLE FindFirstFileA(const char * muster, WIN32_FIND_DATAA * daten)
{
  if (!muster || !daten)
    return INVALID_HANDLE_VALUE;
  std::string p(muster);
  std::size_t schnitt = p.find_last_of("/\\");
  std::string ordner = schnitt == std::string::npos ? "." : p.substr(0, schnitt);
  if (ordner.empty())
    ordner = "/";
  std::string maske = schnitt == std::string::npos ? p : p.substr(schnitt + 1);

  auto * suche = new SSuche;
  std::error_code fehler;
  // The error code replaces exceptions: a missing folder ends the loop at once and is reported
  // like a search without matches.
  for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
  {
    std::string name = it->path().filename().string();
    if (passtZuMaske(name, maske))
      suche->treffer.emplace_back(name, it->is_directory(fehler));
  }
  // The platform reports entries in the file system's order; sorting keeps listings stable here.
  std::sort(suche->treffer.begin(), suche->treffer.end());
  if (suche->treffer.empty())
  {
    delete suche;
    return INVALID_HANDLE_VALUE;
  }
  fuelle(suche->treffer[0], daten);
  // Entry 0 has just been delivered, so FindNextFileA goes on with entry 1.
  suche->naechster = 1;
  return suche;
}

bool FindNextFileA(HANDLE handle, WIN32_FIND_DATAA * daten)
{
  if (handle == INVALID_HANDLE_VALUE || !handle || !daten)
    return false;
  auto * suche = static_cast<SSuche *>(handle);
  if (suche->naechster >= suche->treffer.size())
    return false;
  fuelle(suche->treffer[suche->naechster++], daten);
  return true;
}

bool FindClose(HANDLE handle)
{
  if (handle == INVALID_HANDLE_VALUE || !handle)
    return false;
  delete static_cast<SSuche *>(handle);
  return true;
}
