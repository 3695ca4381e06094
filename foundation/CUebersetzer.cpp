#include "foundation/CUebersetzer.h"

#include "foundation/CDatei.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/Textumwandlung.h"

#include <map>
#include <memory>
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

void CUebersetzer::lade(const CDateiName & schluesselDatei, const CDateiName & textDatei)
{
  SWoerterbuchZustand & z = woerterbuchZustand();
  if (!schluesselDatei.existiertDatei() || !textDatei.existiertDatei())
  {
    z.schonGeladen = true;
    return;
  }
  // Read whole: the lists put characters back, which a file buffer cannot always take across its edge.
  auto inhalt = [](const CDateiName & name) {
    CDatei datei(name);
    std::ostringstream puffer;
    puffer << datei.rdbuf();
    return puffer.str();
  };
  std::istringstream schluessel(inhalt(schluesselDatei));
  std::istringstream texte(inhalt(textDatei));

  char k = 0;
  unsigned short t = 0;
  // The opening braces, then the first item mark of each list.
  schluessel >> k;
  getNaechsteZeichen(texte, t);
  schluessel >> k;
  getNaechsteZeichen(texte, t);
  // The shorter list ends the dictionary; so does a damaged entry.
  while (schluessel && texte && k != '}' && t != 125)
  {
    schluessel.putback(k);
    putbackwchar(texte, t);
    CText s;
    CWText w;
    schluessel >> s;
    texte >> w;
    if (!schluessel || !texte)
    {
      CLog::fehler("Woerterbuch endet mitten in einem Eintrag nach \"" + s.getText() + "\"");
      break;
    }
    z.woerterbuch[s] = w;
    schluessel >> k;
    getNaechsteZeichen(texte, t);
  }
  z.dateiName = schluesselDatei;
  z.schonGeladen = true;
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
