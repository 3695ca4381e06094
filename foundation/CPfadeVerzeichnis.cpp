#include "foundation/CPfadeVerzeichnis.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"

CPfadeVerzeichnis::CPfadeVerzeichnis()
{
  if (!schonGeladen())
    lade();
}

std::string CPfadeVerzeichnis::expandiere(const std::string & variable) const
{
  const TRegister<std::string, std::string> & pfade = getPfadeRegister();
  return pfade.existiert(variable) ? pfade.get(variable) : variable;
}

void CPfadeVerzeichnis::setzeUm(const std::string & variable, const std::string & wert)
{
  CPfadeVerzeichnis geladen;
  getPfadeRegister().set(variable, wert);
}

int CPfadeVerzeichnis::size() { return getPfadeRegister().size(); }

void CPfadeVerzeichnis::zuruecksetzen()
{
  getPfadeRegister().leere();
  schonGeladen() = false;
}

TRegister<std::string, std::string> & CPfadeVerzeichnis::getPfadeRegister()
{
  static TRegister<std::string, std::string> pfade;
  return pfade;
}

bool & CPfadeVerzeichnis::schonGeladen()
{
  static bool geladen = false;
  return geladen;
}

void CPfadeVerzeichnis::lade()
{
  // Not loaded yet and no file: the next construction tries again, names stay unexpanded meanwhile.
  if (!existiertDatei(getDateiName()))
  {
    // A folder or a device in its place will not turn into the register: say so once.
    if (CDatei::pruefe(getDateiName()) != CDatei::EZustand::Fehlt)
    {
      CLog::fehler(CDatei::zustandsText(getDateiName()) + "; Pfadvariablen bleiben unaufgeloest");
      schonGeladen() = true;
    }
    return;
  }
  CDatei datei;
  datei.oeffneLesend(getDateiName());
  TRegister<std::string, std::string> & pfade = getPfadeRegister();
  CListenText text = CListenText::ausStrom(datei, CDatei::anzeigeName(getDateiName()));
  // Each bad entry, a missing brace and text after the list are logged with their lines.
  if (leseZuordnungsListe(text, pfade).mEnde == EListenEnde::Geschlossen)
    text.pruefeEnde();
  schonGeladen() = true;
}
