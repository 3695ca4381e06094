/*
 * Keeps picture sizes by name in one map for the whole program and moves them to and from a text
 * file. Two flags steer the file access: one allows a single load, the other a write only after a
 * new entry. Loading belongs before saving, because a write puts out just what the map holds.
 */
#include "graphics/COriginalGrafikGroessen.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <map>
#include <ostream>

namespace
{
struct SGroessen
{
  std::map<std::string, CIntvector2D> eintraege;
  bool geladen = false;
  // Starts true because an empty cache has nothing to write.
  bool gespeichert = true;
};

SGroessen & groessen()
{
  static SGroessen g;
  return g;
}

bool hatLeerzeichen(const std::string & name)
{
  // The reader splits at blanks, so "a b -> (3,4)" would give the name "a" and the arrow "b". The
  // unsigned parameter matters because isspace is undefined for negative values, which a plain
  // char can have.
  return std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

void COriginalGrafikGroessen::ladeWennNoetig()
{
  SGroessen & g = groessen();
  if (g.geladen)
    return;
  // Set before the file is looked for, so a missing or broken one is not tried again at every
  // call.
  g.geladen = true;
  const CDateiName name(getDateiName());
  if (!name.existiertDatei())
    return;
  CDatei datei;
  datei.open(name);
  lese(datei);
}

void COriginalGrafikGroessen::speichereWennNoetig()
{
  SGroessen & g = groessen();
  if (g.gespeichert)
    return;
  // One attempt per change: a file that cannot be written is reported once, not at every picture.
  g.gespeichert = true;
  const CDateiName name(getDateiName());
  CDatei datei;
  datei.openForWrite(name);
  if (!datei)
  {
    CLog::fehler("Bildgroessen nicht gespeichert: " + name.getName() + " laesst sich nicht schreiben");
    return;
  }
  schreibe(datei);
}

bool COriginalGrafikGroessen::finde(const std::string & name, CIntvector2D & groesse)
{
  const auto & eintraege = groessen().eintraege;
  auto stelle = eintraege.find(name);
  if (stelle == eintraege.end())
    return false;
  groesse = stelle->second;
  return true;
}

void COriginalGrafikGroessen::trageEin(const std::string & name, const CIntvector2D & groesse)
{
  if (name.empty() || hatLeerzeichen(name) || !istGroesseGueltig(groesse))
    return;
  // Just a real insertion asks for a write; a name already present changes nothing.
  if (groessen().eintraege.emplace(name, groesse).second)
    groessen().gespeichert = false;
}

void COriginalGrafikGroessen::lese(std::istream & ein)
{
  char zeichen = 0;
  if (!(ein >> zeichen)) // the opening bracket, taken as it comes
    return;
  while (ein >> zeichen)
  {
    if (zeichen == ']')
      return;
    // The character was read to test for the closing bracket; without putting it back "bild" would
    // be read as "ild".
    ein.putback(zeichen);
    std::string name;
    std::string pfeil;
    CIntvector2D groesse;
    if (!(ein >> name >> pfeil >> groesse))
    {
      CLog::fehler("Bildgroessen: unvollstaendiger Eintrag in " + CDatei::anzeigeName(getDateiName()) +
                   ", Rest uebergangen");
      return;
    }
    if (!istGroesseGueltig(groesse))
    {
      CLog::fehler("Bildgroessen: " + CDatei::anzeigeName(getDateiName()) + ": Eintrag \"" + name.substr(0, 80) +
                   "\" mit der Groesse " + std::to_string(groesse.getX()) + "x" + std::to_string(groesse.getY()) +
                   " abgelehnt");
      // The broken size was read completely, so the stream already stands at the next entry.
      continue;
    }
    // Inserted directly rather than through trageEin, so that reading does not mark the cache as
    // unsaved.
    groessen().eintraege.emplace(name, groesse);
  }
}

bool COriginalGrafikGroessen::istGroesseGueltig(const CIntvector2D & groesse)
{
  // 16384x1 passes, while 16385x1 and 0x5 do not.
  return groesse.getX() > 0 && groesse.getY() > 0 && groesse.getX() <= mcMaxSeite && groesse.getY() <= mcMaxSeite;
}

void COriginalGrafikGroessen::schreibe(std::ostream & aus)
{
  aus << "[ ";
  for (const auto & [name, groesse] : groessen().eintraege)
    aus << name << " -> " << groesse << " ";
  aus << " ]";
}

bool COriginalGrafikGroessen::istGeladen() { return groessen().geladen; }

bool COriginalGrafikGroessen::istGespeichert() { return groessen().gespeichert; }

std::size_t COriginalGrafikGroessen::size() { return groessen().eintraege.size(); }

// Entries not yet written are dropped, and the next ladeWennNoetig reads the file again.
void COriginalGrafikGroessen::reset() { groessen() = SGroessen(); }
