#include "foundation/CUebersetzer.h"

#include "foundation/CDatei.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/Textumwandlung.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <sstream>

namespace
{
struct SWoerterbuchZustand
{
  std::map<CText, CWText> woerterbuch;
  CDateiName dateiName{std::string("%ConfigDir%textedeutsch.txt")};
  bool schonGeladen = false;
  std::unique_ptr<CDatei> fehleintraege;
};

SWoerterbuchZustand & woerterbuchZustand()
{
  static SWoerterbuchZustand z;
  return z;
}
} // namespace

CUebersetzer::CUebersetzer(const std::string & woerterbuchName)
{
  SWoerterbuchZustand & z = woerterbuchZustand();
  if (z.schonGeladen)
    return;
  lade(CDateiName("%ConfigDir%" + woerterbuchName + "_code_auto.txt"),
       CDateiName("%ConfigDir%" + woerterbuchName + "_uni_auto.txt"));
  if (istGlobalesFlagGesetzt("UebersetzungsFehleintraege"))
  {
    z.fehleintraege = std::make_unique<CDatei>();
    z.fehleintraege->openForWrite(CDateiName(std::string("%ConfigDir%Fehleintraege.txt")));
    if (!*z.fehleintraege)
      CLog::fehler("Fehleintraege.txt kann nicht geschrieben werden");
  }
}

namespace
{
// The dictionary files are small; a line this long or a word without blanks this long is no entry.
SLeseGrenzen woerterbuchGrenzen()
{
  SLeseGrenzen grenzen;
  grenzen.mMaxWort = 64 * 1024;
  grenzen.mMaxZeile = 64 * 1024;
  grenzen.mMaxDatei = 16 * 1024 * 1024;
  return grenzen;
}

std::string woerterbuchDateiInhalt(const CDateiName & name)
{
  CDatei datei;
  datei.setGrenzen(woerterbuchGrenzen());
  datei.open(name);
  std::ostringstream puffer;
  if (datei.is_open())
    puffer << datei.rdbuf();
  return puffer.str();
}

std::string woerterbuchAuszug(const std::string & text) { return text.substr(0, 40); }
std::string woerterbuchAuszug(const std::wstring & text) { return wideNachCp1252(text.substr(0, 40)); }

// One of the two parallel lists: "{", quoted entries separated by blanks and line ends, "}". What
// stands between the entries and is not a quoted entry is logged with its line and skipped up to
// the end of its line, so that one stray line cannot move every later entry to its neighbour's
// key. Keys must close on their own line; texts may span lines. An entry that opens its quote but
// does not close it keeps its place, empty, so that it takes its partner in the other list with it.
template <typename TZeichen>
std::vector<std::optional<std::basic_string<TZeichen>>> leseWoerterbuchListe(const std::basic_string<TZeichen> & inhalt,
                                                             const std::string & dateiName, bool eineZeile)
{
  constexpr int cMaxMeldungen = 10;
  std::vector<std::optional<std::basic_string<TZeichen>>> eintraege;
  std::size_t i = 0;
  int zeile = 1;
  int meldungen = 0;
  auto melde = [&](const std::string & text) {
    if (++meldungen <= cMaxMeldungen)
      CLog::fehler(dateiName + ", Zeile " + std::to_string(zeile) + ": " + text);
  };
  auto ueberspringeLeeres = [&]() {
    while (i < inhalt.size() && (inhalt[i] == ' ' || inhalt[i] == '\t' || inhalt[i] == '\r' ||
                                 inhalt[i] == '\n' || static_cast<std::uint32_t>(inhalt[i]) == 0xFEFF))
      zeile += inhalt[i++] == '\n' ? 1 : 0;
  };
  auto ueberspringeZeile = [&]() {
    while (i < inhalt.size() && inhalt[i] != '\n')
      ++i;
  };

  ueberspringeLeeres();
  if (i < inhalt.size() && inhalt[i] == '{')
    ++i;
  else
    melde("die oeffnende Klammer fehlt");
  for (;;)
  {
    ueberspringeLeeres();
    if (i >= inhalt.size())
    {
      melde("die Liste endet vor ihrer schliessenden Klammer");
      break;
    }
    if (inhalt[i] == '}')
      break;
    if (inhalt[i] != '"')
    {
      const std::size_t zeilenEnde = inhalt.find('\n', i);
      melde("kein Eintrag in Anfuehrungszeichen, uebergangen: " +
            woerterbuchAuszug(inhalt.substr(i, zeilenEnde == std::string::npos ? zeilenEnde : zeilenEnde - i)));
      ueberspringeZeile();
      continue;
    }
    const std::size_t ende = inhalt.find('"', i + 1);
    const std::size_t zeilenEnde = inhalt.find('\n', i + 1);
    if (ende == std::string::npos || (eineZeile && zeilenEnde < ende))
    {
      melde("Anfuehrungszeichen nicht geschlossen, Eintrag uebergangen");
      eintraege.push_back(std::nullopt);
      ueberspringeZeile();
      continue;
    }
    eintraege.push_back(inhalt.substr(i + 1, ende - i - 1));
    for (std::size_t k = i + 1; k < ende; ++k)
      zeile += inhalt[k] == '\n' ? 1 : 0;
    i = ende + 1;
  }
  if (meldungen > cMaxMeldungen)
    CLog::fehler(dateiName + ": " + std::to_string(meldungen - cMaxMeldungen) + " weitere fehlerhafte Stellen");
  return eintraege;
}
} // namespace

void CUebersetzer::lade(const CDateiName & schluesselDatei, const CDateiName & textDatei)
{
  SWoerterbuchZustand & z = woerterbuchZustand();
  z.schonGeladen = true;
  if (!schluesselDatei.existiertDatei() || !textDatei.existiertDatei())
  {
    // A missing dictionary is no error (every text shows its key); one that cannot be read is.
    for (const CDateiName * name : {&schluesselDatei, &textDatei})
      if (CDatei::pruefe(name->getName()) != CDatei::EZustand::Fehlt &&
          CDatei::pruefe(name->getName()) != CDatei::EZustand::Lesbar)
        CLog::fehler("Woerterbuch: " + CDatei::zustandsText(name->getName()));
    return;
  }
  const std::string schluesselName = CDatei::anzeigeName(schluesselDatei.getName());
  const std::string textName = CDatei::anzeigeName(textDatei.getName());
  const auto schluessel = leseWoerterbuchListe(woerterbuchDateiInhalt(schluesselDatei), schluesselName, true);
  const auto texte = leseWoerterbuchListe(utf16leNachWide(woerterbuchDateiInhalt(textDatei)), textName, false);

  // The n-th key gets the n-th text; the shorter list ends the dictionary.
  const std::size_t anzahl = std::min(schluessel.size(), texte.size());
  std::string letzter;
  for (std::size_t n = 0; n < anzahl; ++n)
    if (schluessel[n] && texte[n])
    {
      z.woerterbuch[CText(*schluessel[n])] = CWText(*texte[n]);
      letzter = *schluessel[n];
    }
  if (schluessel.size() != texte.size())
    CLog::fehler("Woerterbuch: " + schluesselName + " hat " + std::to_string(schluessel.size()) + " Schluessel, " +
                 textName + " " + std::to_string(texte.size()) + " Texte; " +
                 (letzter.empty() ? std::string("kein Schluessel hat einen Text")
                                  : "der letzte Schluessel mit Text ist \"" + letzter + "\""));
  z.dateiName = schluesselDatei;
}

CWText CUebersetzer::uebersetze(const CText & schluessel) const
{
  SWoerterbuchZustand & z = woerterbuchZustand();
  auto it = z.woerterbuch.find(schluessel);
  if (it != z.woerterbuch.end())
    return it->second;
  if (istGlobalesFlagGesetzt("UebersetzungsFehleintraege") && z.fehleintraege && *z.fehleintraege)
  {
    *z.fehleintraege << schluessel.getText() << '\n';
    z.fehleintraege->flush();
  }
  return CWText(CHelfer::string2wstring(schluessel.getText()));
}

bool CUebersetzer::kennt(const CText & schluessel)
{
  const SWoerterbuchZustand & z = woerterbuchZustand();
  return z.woerterbuch.find(schluessel) != z.woerterbuch.end();
}

const CDateiName & CUebersetzer::getWoerterbuchDateiName() const { return woerterbuchZustand().dateiName; }

int CUebersetzer::getAnzahlEintraege() { return static_cast<int>(woerterbuchZustand().woerterbuch.size()); }

void CUebersetzer::reset()
{
  SWoerterbuchZustand & z = woerterbuchZustand();
  z.woerterbuch.clear();
  z.dateiName = CDateiName(std::string("%ConfigDir%textedeutsch.txt"));
  z.schonGeladen = false;
  z.fehleintraege.reset();
}
