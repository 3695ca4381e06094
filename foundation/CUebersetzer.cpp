#include "foundation/CUebersetzer.h"

#include "foundation/CDatei.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/DateiLeseProtokoll.h"
#include "foundation/GanzeDatei.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/Textumwandlung.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <istream>
#include <string>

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

// One entry place of a list: its text, or none where the entry is broken, and its line.
struct SWoerterbuchEintrag
{
  std::optional<std::string> mText;
  std::int64_t mZeile = 0;
};

struct SWoerterbuchListe
{
  std::vector<SWoerterbuchEintrag> mEintraege;
  std::int64_t mEndZeile = 0; // where the list ended (its closing mark, or the end of the input)
};

bool istLeer(int zeichen) { return zeichen == ' ' || zeichen == '\t' || zeichen == '\r' || zeichen == '\n'; }

// The rest of the entry's line, taken (its line end too).
std::string nimmRestDerZeile(std::istream & ein)
{
  ein.clear(ein.rdstate() & ~std::ios::failbit);
  std::string rest;
  std::getline(ein, rest);
  ein.clear(ein.rdstate() & ~std::ios::failbit);
  if (!rest.empty() && rest.back() == '\r')
    rest.pop_back();
  return rest;
}

// One of the two parallel lists, by the data files' grammar: "{", quoted entries separated by blanks
// and line ends (the shipped lists hold one a line), "}". The n-th key takes the n-th text, so one
// fault must not move every later entry to its neighbour's partner: an entry whose quote is lost or
// doubled, or that closes not on its own line, keeps its place, empty, and the rest of its line is
// skipped; a line without any quote is no entry and is skipped without a place. Each is named with
// file and line and the list read on.
// inUtf8: the list is read as UTF-8 (the texts), and what the log shows of it is turned back.
SWoerterbuchListe leseWoerterbuchListe(std::istream & ein, const std::string & datei, const std::string & was,
                                       bool inUtf8)
{
  const CLeseQuelle quelle(datei, "");
  const auto auszug = [inUtf8](const std::string & text) {
    return inUtf8 ? wideNachCp1252(utf8NachWide(text).substr(0, 40)) : text.substr(0, 40);
  };
  SWoerterbuchListe liste;
  if (!leseMarke(ein, '{', was))
    ein.clear(ein.rdstate() & ~std::ios::failbit); // the entries after it still read
  else if (schaueNaechstesZeichen(ein) == '{')
  {
    meldeEintragsFehler(ein, was + ": die Klammer \"{\" steht doppelt");
    ein.get();
  }
  const bool geschlossen = leseEintraegeBisSchluss(
    ein, was,
    [&]() {
      const std::int64_t zeile = zeileImStrom(ein);
      if (ein.peek() != '"')
      {
        // A line with a quote further on is an entry that lost its opening quote and keeps its place;
        // one without any is no entry (a line put in by hand) and takes none.
        const std::string rest = nimmRestDerZeile(ein);
        const bool eintrag = rest.find('"') != std::string::npos;
        meldeEintragsFehler(ein, (eintrag ? was + ": das oeffnende Anfuehrungszeichen fehlt, Eintrag uebergangen: "
                                          : std::string("kein Eintrag in Anfuehrungszeichen, uebergangen: ")) +
                                   auszug(rest),
                            zeile);
        if (eintrag)
          liste.mEintraege.push_back({std::nullopt, zeile});
        return true;
      }
      std::string eintrag;
      if (!leseNameInAnfuehrungszeichen(ein, eintrag, was))
      {
        nimmRestDerZeile(ein);
        liste.mEintraege.push_back({std::nullopt, zeile});
        return true;
      }
      const int danach = ein.peek();
      if (danach != std::istream::traits_type::eof() && !istLeer(danach) && danach != '}')
      {
        meldeEintragsFehler(ein, was + " \"" + auszug(eintrag) + "\": danach steht noch \"" +
                                   auszug(nimmRestDerZeile(ein)) + "\", Eintrag uebergangen",
                            zeile);
        liste.mEintraege.push_back({std::nullopt, zeile});
        return true;
      }
      ein.clear(ein.rdstate() & ~std::ios::eofbit);
      liste.mEintraege.push_back({std::move(eintrag), zeile});
      return true;
    },
    '}', "");
  liste.mEndZeile = zeileImStrom(ein);
  if (geschlossen)
    pruefeDateiEnde(ein, was);
  return liste;
}

std::string lesbarerPfad(const CDateiName & name) { return CDatei::findeSchreibweise(name.getName()); }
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

  SWoerterbuchListe schluessel;
  {
    CDatei datei;
    datei.setGrenzen(woerterbuchGrenzen());
    datei.open(schluesselDatei);
    schluessel = leseWoerterbuchListe(datei, schluesselName, "Schluessel", false);
  }
  // The texts are UTF-16, which no reader of the grammar reads: they are read as UTF-8, which keeps
  // every character, puts no quote, blank or line end inside another character and keeps the lines.
  SWoerterbuchListe texte;
  {
    std::string bytes;
    std::string fehler;
    if (!leseGanzeDatei(lesbarerPfad(textDatei), woerterbuchGrenzen().mMaxDatei, bytes, &fehler))
      CLog::fehler("Woerterbuch: " + fehler);
    // The file's size is held above; a word or a line of the text is held as in the key file.
    SLeseGrenzen grenzen = woerterbuchGrenzen();
    grenzen.mMaxDatei = SLeseGrenzen{}.mMaxDatei;
    CDateiTextStrom ein(wideNachUtf8(utf16leNachWide(bytes)), lesbarerPfad(textDatei), grenzen);
    texte = leseWoerterbuchListe(ein, textName, "Text", true);
  }

  // The n-th key gets the n-th text; the shorter list ends the dictionary.
  const std::size_t anzahl = std::min(schluessel.mEintraege.size(), texte.mEintraege.size());
  std::string letzter;
  for (std::size_t n = 0; n < anzahl; ++n)
    if (schluessel.mEintraege[n].mText && texte.mEintraege[n].mText)
    {
      z.woerterbuch[CText(*schluessel.mEintraege[n].mText)] = CWText(utf8NachWide(*texte.mEintraege[n].mText));
      letzter = *schluessel.mEintraege[n].mText;
    }
  if (schluessel.mEintraege.size() != texte.mEintraege.size())
  {
    // Named where the shorter list ends; the longer one's first entry without a partner is named too.
    const bool wenigerTexte = texte.mEintraege.size() < schluessel.mEintraege.size();
    const SWoerterbuchListe & laenger = wenigerTexte ? schluessel : texte;
    meldeLeseVerstoss(wenigerTexte ? textName : schluesselName, (wenigerTexte ? texte : schluessel).mEndZeile,
                      schluesselName + " hat " + std::to_string(schluessel.mEintraege.size()) + " Schluessel, " +
                        textName + " " + std::to_string(texte.mEintraege.size()) + " Texte; " +
                        (letzter.empty() ? std::string("kein Schluessel hat einen Text")
                                         : "der letzte Schluessel mit Text ist \"" + letzter + "\"") +
                        "; ohne Partner ab Zeile " + std::to_string(laenger.mEintraege[anzahl].mZeile) + " von " +
                        (wenigerTexte ? schluesselName : textName));
  }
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
