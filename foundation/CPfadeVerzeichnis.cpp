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
    return;
  CDatei datei;
  datei.oeffneLesend(getDateiName());
  TRegister<std::string, std::string> & pfade = getPfadeRegister();
  const bool vollstaendig = leseZuordnungsListe(datei, pfade) == EListenEnde::Geschlossen;
  if (!vollstaendig)
    CLog::fehler(std::string(getDateiName()) + ": endet vor der schliessenden Klammer; " +
                 std::to_string(pfade.size()) + " Pfadvariablen gelesen");
  schonGeladen() = true;
}
