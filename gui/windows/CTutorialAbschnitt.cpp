#include "gui/windows/CTutorialAbschnitt.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "simulation/players/CSiegBedingungen.h"

#include <istream>

CTutorialAbschnitt::CTutorialAbschnitt() = default;
CTutorialAbschnitt::~CTutorialAbschnitt() = default;
CTutorialAbschnitt::CTutorialAbschnitt(const CTutorialAbschnitt &) = default;
CTutorialAbschnitt & CTutorialAbschnitt::operator=(const CTutorialAbschnitt &) = default;

bool CTutorialAbschnitt::istBildImDatenBaum(const std::string & name)
{
  if (name.empty())
    return true;
  std::string rest = name;
  if (name.find('%') != std::string::npos)
  {
    // A folder variable only at the front, and only one the register knows.
    const std::size_t zweites = name.find('%', 1);
    if (name.front() != '%' || zweites == std::string::npos)
      return false;
    const std::string variable = name.substr(0, zweites + 1);
    if (CPfadeVerzeichnis().expandiere(variable) == variable)
      return false;
    rest = name.substr(variable.size());
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '\\' || rest.find(':') != std::string::npos)
    return false;
  std::size_t anfang = 0;
  while (true)
  {
    const std::size_t ende = rest.find_first_of("/\\", anfang);
    if (rest.compare(anfang, ende == std::string::npos ? std::string::npos : ende - anfang, "..") == 0)
      return false;
    if (ende == std::string::npos)
      return true;
    anfang = ende + 1;
  }
}

std::vector<CTutorialAbschnitt> CTutorialAbschnitt::lies(std::istream & ein, const std::string & quelle)
{
  std::vector<CTutorialAbschnitt> abschnitte;
  char zeichen = 0;
  while (ein >> zeichen && zeichen == '{')
  {
    CTutorialAbschnitt abschnitt;
    CText bild;
    ein >> abschnitt.mTextSchluessel >> bild;
    abschnitt.mpSiegBedingungen = std::make_shared<CSiegBedingungen>();
    if (ein)
      ein >> *abschnitt.mpSiegBedingungen;
    char ende = 0;
    if (ein)
      ein >> abschnitt.mSprache >> ende;
    if (!ein)
    {
      CLog::fehler("Tutorialbeschreibung " + quelle + ": Abschnitt " + std::to_string(abschnitte.size() + 1) +
                   " bricht ab, verworfen");
      break;
    }
    if (istBildImDatenBaum(bild.getText()))
      abschnitt.mBild = CDateiName(bild.getText());
    else
      CLog::fehler("Tutorialbeschreibung " + quelle + ": Bild \"" + bild.getText() +
                   "\" liegt nicht im Datenbaum, Abschnitt ohne Bild");
    abschnitte.push_back(abschnitt);
  }
  return abschnitte;
}

std::vector<CTutorialAbschnitt> CTutorialAbschnitt::ladeTutorialBeschreibung(const CDateiName & datei)
{
  CDatei ein(datei);
  if (!ein.is_open())
  {
    CLog::fehler("Tutorialbeschreibung: " + CDatei::zustandsText(datei.getName()));
    return {};
  }
  return lies(ein, datei.getName());
}
