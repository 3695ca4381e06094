/*
 * Maps a field's road kinds and piece word to the names of the rail types laid there. All objects
 * share one static table: constructing an object loads it, so the static functions that need its
 * data first create a local one. Loading parses the entries, notes each name with its line and
 * then derives the lists for combined kinds from the single kinds. The later check against the
 * known rail types thins out the lists but leaves the noted names as they were.
 */
#include "simulation/paths/CStrassentyp2SchienenListe.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/paths/KStrassen.h"

#include <algorithm>
#include <iomanip>
#include <istream>
#include <set>
#include <vector>

namespace
{
const char * const ckDatei = "%Strassentyp2SchienenListeDatei%";

// All names of both lists, each once, in byte order.
CStrassentyp2SchienenListe::TNamenListe vereinige(const CStrassentyp2SchienenListe::TNamenListe & a,
                                                 const CStrassentyp2SchienenListe::TNamenListe & b)
{
  std::set<std::string> namen(a.begin(), a.end());
  namen.insert(b.begin(), b.end());
  return {namen.begin(), namen.end()};
}

// One entry, "(" kind "," pieces ")" ":" and the list of rail-type names in braces; false when the
// grammar broke (named with its line). Each name is noted with its line, for the check against the
// rail types once they are read.
bool leseEintrag(std::istream & ein, CZeilenZaehler & zeilen,
                 std::map<CStrassentyp2SchienenListe::TSchluessel, CStrassentyp2SchienenListe::TNamenListe> & listen,
                 std::vector<std::pair<std::string, std::int64_t>> & namenZeilen)
{
  unsigned int art = 0;
  std::uint32_t stueck = 0;
  // The kind is a road kind's bit, the pieces one nibble a kind, written in hex ("0x000B").
  const bool gelesen =
    leseMarke(ein, '(', "Strassentyp") &&
    leseZahlImBereich(ein >> std::dec, art, 0u, KStrassen::mcSA_Anzahl - 1, "Strassentyp: die Strassenart") &&
    leseMarke(ein, ',', "Strassentyp") &&
    leseZahlImBereich(ein >> std::resetiosflags(std::ios::basefield), stueck, 0u, 0xFFFFu, "Strassentyp: die Stuecke");
  // Runs before the result is tested, so the stream is back to decimal on the failure path too.
  ein >> std::dec;
  if (!gelesen || !leseMarke(ein, ')', "Strassentyp") || !leseMarke(ein, ':', "Strassentyp"))
    return false;
  CStrassentyp2SchienenListe::TNamenListe namen;
  // Taken once before the list is read, so every name of an entry carries the same line even when
  // the list spans several.
  const std::int64_t zeile = zeilen.zeile(ein);
  if (!leseGanzeKlammerListe(
        ein, "die Schienentypen des Strassentyps",
        [&]() {
          std::string name;
          if (!(ein >> name))
            return false;
          // A word that holds a mark swallowed it: the list around it is not what it says.
          if (name.find_first_of("{}():") != std::string::npos)
          {
            verletzeNamensRegel(ein, name, "der Schienentyp");
            return false;
          }
          namen.push_back(name);
          // Noted at once, so names read before an entry breaks stay noted although their list is
          // never stored.
          namenZeilen.emplace_back(name, zeile);
          return true;
        },
        '}', "{("))
    return false;
  // Indexing creates an empty list for a new key, so only a filled list counts as an earlier
  // entry. The later list replaces it and is not merged with it.
  auto & liste = listen[{art, stueck}];
  if (!liste.empty())
    meldeEintragsFehler(ein, "der Strassentyp (" + std::to_string(art) + "," + std::to_string(stueck) +
                               ") steht zweimal; es gilt der letzte", zeile);
  liste = namen;
  return true;
}
} // namespace

CStrassentyp2SchienenListe::STabelle & CStrassentyp2SchienenListe::tabelle()
{
  static STabelle t;
  return t;
}

CStrassentyp2SchienenListe::CStrassentyp2SchienenListe()
{
  STabelle & t = tabelle();
  if (!t.mGeladen)
    lade(t);
}

bool CStrassentyp2SchienenListe::istGeladen() { return tabelle().mGeladen; }

void CStrassentyp2SchienenListe::zuruecksetzen() { tabelle() = STabelle(); }

void CStrassentyp2SchienenListe::meldeDateiFehlerErneut()
{
  const CStrassentyp2SchienenListe laden;
  if (!tabelle().mDateiFehler.empty())
    meldePflichtDateiFehlerErneut(tabelle().mDateiFehler);
}

const CStrassentyp2SchienenListe::TNamenListe &
CStrassentyp2SchienenListe::getSchienenTypNamenListe(unsigned int arten, std::uint32_t stueck) const
{
  // Lets a missing key return a reference without adding an entry to the table.
  static const TNamenListe leer;
  const STabelle & t = tabelle();
  auto eintrag = t.mListen.find({arten, stueck});
  return eintrag == t.mListen.end() ? leer : eintrag->second;
}

void CStrassentyp2SchienenListe::lade(STabelle & t)
{
  // Set before the file is opened, so a failed read is not repeated at each construction;
  // zuruecksetzen clears it.
  t.mGeladen = true;
  const CDateiName name(ckDatei);
  t.mDatei = name.getName();
  // Without its table no road carries a rail: no car would ever drive.
  CDatei datei;
  if (!oeffnePflichtDatei(datei, name))
  {
    t.mDateiFehler = getLetztenPflichtDateiFehler();
    return;
  }
  const CLeseQuelle quelle(name.getName(), "Strassentypen");
  CZeilenZaehler zeilen;
  const bool ganz =
    leseGanzeKlammerListe(datei, "die Strassentypen", [&]() { return leseEintrag(datei, zeilen, t.mListen, t.mNamenZeilen); },
                          '}', "{") &&
    pruefeDateiEnde(datei, "die Strassentypen");
  // The entries read before the break stay in use. Their number is taken here because the
  // derivation below adds keys of its own.
  if (!ganz)
  {
    meldePflichtDateiFehler(name.getName(), "sie ist fehlerhaft; gelesen wurden " + std::to_string(t.mListen.size()) +
                                              " Eintraege");
    t.mDateiFehler = getLetztenPflichtDateiFehler();
  }
  leiteKombinationenAb(t.mListen);
}

bool CStrassentyp2SchienenListe::nenntSchienenTyp(const std::string & name)
{
  const CStrassentyp2SchienenListe laden;
  // Searches the noted names, so a name that pruefeSchienenTypNamen took out of the lists is still
  // found.
  const auto & namen = tabelle().mNamenZeilen;
  return std::any_of(namen.begin(), namen.end(), [&](const auto & eintrag) { return eintrag.first == name; });
}

void CStrassentyp2SchienenListe::pruefeSchienenTypNamen(const std::function<bool(const std::string &)> & gibtEs,
                                                    const std::function<std::string(const std::string &)> & hinweis)
{
  const CStrassentyp2SchienenListe laden;
  STabelle & t = tabelle();
  std::set<std::string> unbekannt;
  for (const auto & [name, zeile] : t.mNamenZeilen)
    if (!gibtEs(name))
    {
      // A name used in several entries is reported once, with the line of its first use.
      if (unbekannt.insert(name).second)
        meldeLeseVerstoss(t.mDatei, zeile, "den Schienentyp \"" + name.substr(0, 80) + "\" gibt es nicht; er wird nicht gelegt" +
                                                (hinweis ? hinweis(name) : std::string()));
    }
  if (unbekannt.empty())
    return;
  // The combined kinds hold copies of the names, so their lists are thinned out as well.
  for (auto & [schluessel, namen] : t.mListen)
    namen.remove_if([&](const std::string & name) { return unbekannt.count(name) != 0; });
}

void CStrassentyp2SchienenListe::leiteKombinationenAb(std::map<TSchluessel, TNamenListe> & listen)
{
  // Kinds 1 and 2 together are not a union: their pieces are merged and looked up as kind 1. For i
  // = 1 and j = 2, key (3, 0x21) gets the list of (1, 3).
  for (std::uint32_t i = 0; i < 16; ++i)
    for (std::uint32_t j = 0; j < 16; ++j)
      listen[{3, i + 16 * j}] = listen[{1, i | j}];
  // Here both lists are joined: (5, 0x102) gets the names of (1, 0x002) and (4, 0x100).
  for (std::uint32_t i = 0; i < 16; ++i)
    for (std::uint32_t k = 0; k < 16; ++k)
      listen[{5, i + 256 * k}] = vereinige(listen[{1, i}], listen[{4, 256 * k}]);
  for (std::uint32_t j = 0; j < 16; ++j)
    for (std::uint32_t k = 0; k < 16; ++k)
      listen[{6, 16 * j + 256 * k}] = vereinige(listen[{2, 16 * j}], listen[{4, 256 * k}]);
  // Needs the kind 3 lists from the first loop: (7, 0x121) joins (3, 0x021) and (4, 0x100).
  for (std::uint32_t i = 0; i < 16; ++i)
    for (std::uint32_t j = 0; j < 16; ++j)
      for (std::uint32_t k = 0; k < 16; ++k)
        listen[{7, i + 16 * j + 256 * k}] = vereinige(listen[{3, i + 16 * j}], listen[{4, 256 * k}]);
}
