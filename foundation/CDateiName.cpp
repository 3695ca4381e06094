/*
 * Turns a name the game builds into the path stored in mName, and takes that path apart again.
 * assign() expands a leading path variable, then points a name below a media folder at the current
 * setting's folder or at global/. The setting's folder is one value shared by all instances and is
 * read only while a name is resolved, so setWeltenPfad() must run first; names already stored do
 * not follow a later change.
 */
#include "foundation/CDateiName.h"

#include "foundation/CDatei.h"

#include <cstdio>
#include <filesystem>
#include <istream>
#include <ostream>
#include <system_error>

namespace
{
const char * const cLeererDateiname = "LeererDateiname";
const char * const cGlobalOrdner = "global/";
const char * const cMedienOrdner[] = {"grafik/", "data/", "sound/", "musik/"};
} // namespace

CDateiName::CDateiName(const std::string & name) { assign(name); }

CDateiName::CDateiName(std::istream & ein) { ein >> *this; }

// Writes mName directly, because every path through assign() could expand or redirect the name.
CDateiName CDateiName::wieGegeben(const std::string & pfad)
{
  CDateiName name;
  name.mName = pfad;
  return name;
}

const std::string & CDateiName::assign(const std::string & name)
{
  mName = name;
  std::string expandiert = expandiere(name);
  // Judged on the name as passed: a variable whose value holds global/ is still redirected.
  if (!name.empty() && !istSchonWeltZugewiesen(name))
  {
    for (const char * ordner : cMedienOrdner)
      expandiert = ersetzePfadFuerWelt(expandiert, ordner);
    // Needed even though ersetzePfadFuerWelt() writes mName itself: it leaves mName alone when the
    // folder does not occur, and the expanded name would be lost.
    mName = expandiert;
  }
  return mName;
}

std::string CDateiName::getDateiName() const { return extrahiereDateiName(mName); }

std::string CDateiName::getDateiNameOhneExtension() const
{
  const std::string dateiName = getDateiName();
  return dateiName.substr(0, dateiName.find('.'));
}

std::string CDateiName::getExtension() const
{
  // The first dot counts, so "a.tar.gz" gives "tar.gz"; a name without a dot comes back whole, not
  // empty.
  const std::string dateiName = getDateiName();
  const std::size_t punkt = dateiName.find('.');
  return punkt == std::string::npos ? dateiName : dateiName.substr(punkt + 1);
}

std::string CDateiName::getPfad() const { return extrahiereRestPfad(mName); }

// The old file name is read before assign() overwrites mName. The path must end in its slash:
// "sub" and "x.ini" would become "subx.ini".
void CDateiName::setPfad(const std::string & pfad) { assign(pfad + getDateiName()); }

bool CDateiName::existiertDatei() const { return !mName.empty() && ::existiertDatei(mName); }

void CDateiName::setWeltenPfad(const std::string & pfad) { weltenPfad() = pfad; }

std::string CDateiName::getWeltenPfad() { return weltenPfad(); }

std::string & CDateiName::weltenPfad()
{
  // Created at first use, so a CDateiName built during static initialisation already finds it.
  static std::string pfad;
  return pfad;
}

std::string CDateiName::ersetzePfadFuerWelt(std::string name, std::string ordner)
{
  const std::size_t stelle = name.find(ordner);
  if (stelle == std::string::npos)
    return name;
  // mName serves as the trial value because existiertDatei() tests mName. With the setting
  // "strand/", "grafik/a.bmp" is tried as "strand/grafik/a.bmp" and otherwise becomes
  // "global/grafik/a.bmp", whether or not that exists. The copy keeps name and stelle valid for
  // the second replacement.
  mName = std::string(name).replace(stelle, ordner.size(), weltenPfad() + ordner);
  if (existiertDatei())
    return mName;
  mName = name.replace(stelle, ordner.size(), cGlobalOrdner + ordner);
  return mName;
}

bool CDateiName::istSchonWeltZugewiesen(const std::string & name)
{
  const std::string & welt = weltenPfad();
  // An empty prefix is found in every string, so without the first test no name would be
  // redirected while no setting is active.
  return (!welt.empty() && name.find(welt) != std::string::npos) || name.find(cGlobalOrdner) != std::string::npos;
}

std::string CDateiName::extrahiereDateiName(const std::string & name) const
{
  return name.substr(getDateinameAnfangsPosition(name));
}

std::string CDateiName::expandiere(const std::string & name) const
{
  const std::string symbolisch = extrahiereSymbolischenPfad(name);
  if (symbolisch.empty())
    return name;
  // Whatever stands before the variable is kept; the game's names begin with their variable.
  const std::string davor = name.substr(0, name.find('%'));
  // "%ConfigDir%sub/x.ini" is joined from the expansion of "%ConfigDir%", then "sub/", then
  // "x.ini".
  return davor + getPfadVerzeichnis().expandiere(symbolisch) + extrahiereRestPfad(name) + extrahiereDateiName(name);
}

std::string CDateiName::extrahiereSymbolischenPfad(const std::string & name)
{
  const std::size_t erstes = name.find('%');
  if (erstes == std::string::npos)
    return {};
  return name.substr(erstes, name.rfind('%') - erstes + 1);
}

std::string CDateiName::extrahiereRestPfad(const std::string & name)
{
  const std::size_t letztes = name.rfind('%');
  const std::size_t anfang = letztes == std::string::npos ? 0 : letztes + 1;
  // The length cannot fall below zero: the file name's start also counts '%' as a separator, so it
  // is never before anfang.
  return name.substr(anfang, getDateinameAnfangsPosition(name) - anfang);
}

std::size_t CDateiName::getDateinameAnfangsPosition(const std::string & name)
{
  // A backslash is no separator here.
  const std::size_t trenner = name.find_last_of("/%");
  return trenner == std::string::npos ? 0 : trenner + 1;
}

std::ostream & operator<<(std::ostream & aus, const CDateiName & name)
{
  // An empty name would leave no word in the text, and the reader would take the following one
  // instead.
  return aus << (name.getName().empty() ? std::string(cLeererDateiname) : name.getName());
}

std::istream & operator>>(std::istream & ein, CDateiName & name)
{
  std::string wort;
  if (ein >> wort)
    name.assign(wort == cLeererDateiname ? std::string() : wort);
  return ein;
}

bool existiertDatei(const std::string & name) { return CDatei::pruefe(name) == CDatei::EZustand::Lesbar; }
