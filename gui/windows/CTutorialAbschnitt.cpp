/*
 * Reads a tutorial description into a list of sections. ladeTutorialBeschreibung opens the file
 * and passes the stream to lies, which reads section after section until the input ends or one is
 * broken, and returns the complete ones before it. A doubtful text key or picture is only reported
 * and its section kept.
 */
#include "gui/windows/CTutorialAbschnitt.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/players/CSiegBedingungen.h"

#include <istream>

CTutorialAbschnitt::CTutorialAbschnitt() = default;
CTutorialAbschnitt::~CTutorialAbschnitt() = default;
// Copies share one conditions object through the shared pointer; changing it through one section
// changes it for its copies.
CTutorialAbschnitt::CTutorialAbschnitt(const CTutorialAbschnitt &) = default;
CTutorialAbschnitt & CTutorialAbschnitt::operator=(const CTutorialAbschnitt &) = default;

bool CTutorialAbschnitt::istBildImDatenBaum(const std::string & name)
{
  // An empty name stands for a section without a picture and is accepted.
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
    // An unknown variable comes back unexpanded, so equal text means it is not registered.
    if (CPfadeVerzeichnis().expandiere(variable) == variable)
      return false;
    rest = name.substr(variable.size());
  }
  // What follows the variable must be a relative name: no leading separator and no colon, as in a
  // drive letter. A variable alone leaves nothing and is refused.
  if (rest.empty() || rest.front() == '/' || rest.front() == '\\' || rest.find(':') != std::string::npos)
    return false;
  std::size_t anfang = 0;
  while (true)
  {
    const std::size_t ende = rest.find_first_of("/\\", anfang);
    // Only a whole part counts: "a/../b" is refused, "a..b/c" accepted. The last part, which has
    // no separator behind it, is compared too.
    if (rest.compare(anfang, ende == std::string::npos ? std::string::npos : ende - anfang, "..") == 0)
      return false;
    if (ende == std::string::npos)
      return true;
    anfang = ende + 1;
  }
}

std::vector<CTutorialAbschnitt> CTutorialAbschnitt::lies(std::istream & ein, const std::string & quelle)
{
  // Sections "{ "Text" "Bild" Siegbedingungen: { ... } "Sprache" }" as long as a section begins with
  // "{". The quotes, the heading and the section's end are taken whatever they are (another character
  // is named with its line); a section the file ends in is named and left out.
  const CLeseQuelle ort(quelle, "Tutorial");
  std::vector<CTutorialAbschnitt> abschnitte;
  char anfang = 0;
  while (ein >> anfang)
  {
    // Reading stops at the first broken section, so the number of kept sections plus one is the
    // section's place in the file.
    const std::string was = "Abschnitt " + std::to_string(abschnitte.size() + 1);
    if (anfang != '{')
    {
      meldeEintragsFehler(ein, was + " beginnt mit \"" + std::string(1, anfang) + "\" statt mit \"{\"; hier endet das Tutorial");
      break;
    }
    CTutorialAbschnitt abschnitt;
    std::string text, bild, sprache;
    // Made anew for each section, since a reused object would be shared by all sections in the
    // list.
    abschnitt.mpSiegBedingungen = std::make_shared<CSiegBedingungen>();
    const CStummerFehlerWaechter waechter(ein);
    bool ganz = leseUngeprueftenText(ein, text, was + ": der Text") && leseUngeprueftenText(ein, bild, was + ": das Bild");
    if (ganz)
    {
      ein >> *abschnitt.mpSiegBedingungen;
      waechter.pruefe(ein, was + ": die Siegbedingungen");
      // The language is read only if the stream is still good after the conditions; otherwise the
      // section counts as broken.
      ganz = ein && leseUngeprueftenText(ein, sprache, was + ": die Sprache") &&
             leseUngepruefteMarke(ein, '}', was + ": das Ende");
    }
    if (!ganz)
    {
      ein.clear(ein.rdstate() & std::ios::badbit);
      meldeEintragsFehler(ein, was + " bricht ab, verworfen");
      break;
    }
    abschnitt.mTextSchluessel = CText(text);
    abschnitt.mSprache = CText(sprache);
    // A key or picture misspelt would show the key, or no picture: named with the line.
    if (CUebersetzer::getAnzahlEintraege() > 0 && !CUebersetzer::kennt(abschnitt.mTextSchluessel))
      meldeEintragsFehler(ein, was + ": den Text \"" + text.substr(0, 80) + "\" gibt es im Woerterbuch nicht");
    // A refused name is never stored, so mBild keeps its initial value. An accepted name is stored
    // even when its file does not exist.
    if (!istBildImDatenBaum(bild))
      meldeEintragsFehler(ein, was + ": das Bild \"" + bild.substr(0, 80) + "\" liegt nicht im Datenbaum; ohne Bild");
    else
    {
      abschnitt.mBild = CDateiName(bild);
      if (!bild.empty() && !abschnitt.mBild.existiertDatei())
        meldeEintragsFehler(ein, was + ": " + CDatei::zustandsText(abschnitt.mBild.getName()));
    }
    abschnitte.push_back(abschnitt);
  }
  return abschnitte;
}

std::vector<CTutorialAbschnitt> CTutorialAbschnitt::ladeTutorialBeschreibung(const CDateiName & datei)
{
  CDatei ein(datei);
  if (!ein.is_open())
  {
    // The caller gets an empty list, as for a file without sections; the log entry tells the two
    // apart.
    CLog::fehler("Tutorialbeschreibung: " + CDatei::zustandsText(datei.getName()));
    return {};
  }
  return lies(ein, CDatei::anzeigeName(datei.getName()));
}
