#include "simulation/paths/CStrassentyp2SchienenListe.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/paths/KStrassen.h"

#include <iomanip>
#include <istream>
#include <set>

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

// One entry after its opening character; false when the file breaks off or is damaged.
bool leseEintrag(std::istream & ein, std::map<CStrassentyp2SchienenListe::TSchluessel,
                                              CStrassentyp2SchienenListe::TNamenListe> & listen)
{
  unsigned int art = 0;
  std::uint32_t stueck = 0;
  char zeichen = 0;
  // The kind is a road kind's bit, the pieces one nibble a kind, written in hex ("0x000B").
  const bool gelesen =
    leseZahlImBereich(ein >> std::dec, art, 0u, KStrassen::mcSA_Anzahl - 1, "Strassentyp: die Strassenart") &&
    ein >> zeichen &&
    leseZahlImBereich(ein >> std::resetiosflags(std::ios::basefield), stueck, 0u, 0xFFFFu, "Strassentyp: die Stuecke");
  ein >> std::dec;
  if (!gelesen || !(ein >> zeichen >> zeichen >> zeichen))
    return false;
  CStrassentyp2SchienenListe::TNamenListe namen;
  while (ein >> zeichen && zeichen != '}')
  {
    ein.putback(zeichen);
    std::string name;
    if (!(ein >> name))
      return false;
    namen.push_back(name);
  }
  if (!ein)
    return false;
  listen[{art, stueck}] = namen;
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

const CStrassentyp2SchienenListe::TNamenListe &
CStrassentyp2SchienenListe::getSchienenTypNamenListe(unsigned int arten, std::uint32_t stueck) const
{
  static const TNamenListe leer;
  const STabelle & t = tabelle();
  auto eintrag = t.mListen.find({arten, stueck});
  return eintrag == t.mListen.end() ? leer : eintrag->second;
}

void CStrassentyp2SchienenListe::lade(STabelle & t)
{
  t.mGeladen = true;
  CDateiName name(ckDatei);
  CDatei datei(name);
  char zeichen = 0;
  bool vollstaendig = false;
  if (datei >> zeichen >> zeichen)
  {
    while (zeichen != '}')
    {
      if (!leseEintrag(datei, t.mListen) || !(datei >> zeichen))
        break;
    }
    vollstaendig = zeichen == '}' && !datei.fail();
  }
  if (!vollstaendig)
    CLog::fehler("Strassentypen-Schienenliste: " +
                 (name.existiertDatei() ? CDatei::anzeigeName(name.getName()) + " ist fehlerhaft"
                                        : CDatei::zustandsText(name.getName())) +
                 "; gelesen wurden " + std::to_string(t.mListen.size()) + " Eintraege");
  leiteKombinationenAb(t.mListen);
}

void CStrassentyp2SchienenListe::leiteKombinationenAb(std::map<TSchluessel, TNamenListe> & listen)
{
  for (std::uint32_t i = 0; i < 16; ++i)
    for (std::uint32_t j = 0; j < 16; ++j)
      listen[{3, i + 16 * j}] = listen[{1, i | j}];
  for (std::uint32_t i = 0; i < 16; ++i)
    for (std::uint32_t k = 0; k < 16; ++k)
      listen[{5, i + 256 * k}] = vereinige(listen[{1, i}], listen[{4, 256 * k}]);
  for (std::uint32_t j = 0; j < 16; ++j)
    for (std::uint32_t k = 0; k < 16; ++k)
      listen[{6, 16 * j + 256 * k}] = vereinige(listen[{2, 16 * j}], listen[{4, 256 * k}]);
  for (std::uint32_t i = 0; i < 16; ++i)
    for (std::uint32_t j = 0; j < 16; ++j)
      for (std::uint32_t k = 0; k < 16; ++k)
        listen[{7, i + 16 * j + 256 * k}] = vereinige(listen[{3, i + 16 * j}], listen[{4, 256 * k}]);
}
