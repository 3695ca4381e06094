/*
 * Turns a setting name into an object that answers which building types may be built, which road
 * graphics apply and which music and sounds to load. One table maps a name to its folder and a
 * factory, and both the name checks and the creation go through it. Constructing a setting reads
 * its building list; pruefeGebaeudeNamen can afterwards compare that list with the types a caller
 * knows. The folder for file names is set statically in CDateiName, so creating a setting changes
 * it for the whole program, not just for the new object.
 */
#include "simulation/core/CUrlaubsWelt.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/CSafariWelt.h"
#include "simulation/core/CStrandWelt.h"
#include "simulation/core/CTestWelt.h"
#include "simulation/core/CTiefseeWelt.h"
#include "simulation/map/CRelief.h"
#include "sound/CTonEngine.h"

#include <algorithm>
#include <istream>
#include <ostream>

// One kind of setting: its name, its folder and how to make one.
struct CUrlaubsWelt::SWeltArt
{
  const std::string & name;
  std::string (*weltenPfad)();
  // Returns an object made with new; whoever receives it must delete it.
  IUrlaubsWelt * (*erzeuge)();
};

namespace
{
bool liesNamen(std::istream & ein, std::string & name)
{
  // Reads up to the next white space, so a setting name cannot contain blanks.
  if (ein >> name)
    return true;
  CLog::fehler("Urlaubswelt: Name fehlt, die Eingabe ist zu Ende");
  return false;
}
} // namespace

// The relief exists before the body runs, so a derived constructor may change it straight away.
CUrlaubsWelt::CUrlaubsWelt(const CDateiName & datenDatei) : mDatenDatei(datenDatei), mpRelief(std::make_unique<CRelief>())
{
  ladeDaten(datenDatei);
}

CUrlaubsWelt::~CUrlaubsWelt() = default;

void CUrlaubsWelt::ladeDaten(const CDateiName & datenDatei)
{
  // A setting without its list allows no building at all: the game would be played empty.
  CDatei datei;
  if (!oeffnePflichtDatei(datei, datenDatei))
    return;
  const CLeseQuelle quelle(datenDatei.getName(), "Gebaeudeliste");
  leseStreamEin(datei);
  datei.close();
}

void CUrlaubsWelt::leseStreamEin(std::istream & ein)
{
  CZeilenZaehler zaehler;
  // Name and line number are appended together, so equal positions in the two vectors belong
  // together. Names read before an error stay: if the third entry is broken, the first two remain
  // buildable. The end of the file is checked only if the list itself was read completely.
  const bool geschlossen = leseGanzeKlammerListe(ein, "die Gebaeudeliste", [&]() {
                             const std::int64_t zeile = zaehler.zeile(ein);
                             std::string name;
                             if (!leseNameInAnfuehrungszeichen(ein, name, "ein Gebaeudetyp der Liste"))
                               return false;
                             mProduzierbareGebaeude.emplace_back(name);
                             mZeileJeName.push_back(zeile);
                             return true;
                           }) &&
                           pruefeDateiEnde(ein, "die Gebaeudeliste");
  if (!geschlossen)
    CLog::fehler("Urlaubswelt: Gebaeudeliste in \"" + mDatenDatei.getName() +
                 "\" ist unvollstaendig; es gelten die " + std::to_string(mProduzierbareGebaeude.size()) +
                 " Namen bis zur Stoerung");
}

void CUrlaubsWelt::pruefeGebaeudeNamen(const std::function<bool(const std::string &)> & gibtEs,
                                       const std::function<std::string(const std::string &)> & hinweis) const
{
  auto zeile = mZeileJeName.begin();
  for (const CText & name : mProduzierbareGebaeude)
  {
    // Falls back to 0 when no line was recorded for the name.
    const std::int64_t nummer = zeile != mZeileJeName.end() ? *zeile++ : 0;
    if (!gibtEs(name.getText()))
      meldeLeseVerstoss(mDatenDatei.getName(), nummer,
                        "der Gebaeudetyp \"" + name.getText().substr(0, 80) +
                          "\" gibt es nicht; in dieser Welt ist er nicht baubar" +
                          (hinweis ? hinweis(name.getText()) : std::string()));
  }
}

bool CUrlaubsWelt::istGebaeudeProduzierbar(const std::string & gebaeudeTypName) const
{
  return std::any_of(mProduzierbareGebaeude.begin(), mProduzierbareGebaeude.end(),
                     [&](const CText & name) { return name.getText() == gebaeudeTypName; });
}

int CUrlaubsWelt::getAnzahlProduzierbareGebaeude() const { return static_cast<int>(mProduzierbareGebaeude.size()); }

// The second argument has no influence here.
unsigned int CUrlaubsWelt::getStrassenGrafikArt(unsigned int strassenArt, unsigned int) const
{
  switch (strassenArt)
  {
  case mcSA_KartenStrasse:
    return mcSG_SchotterPiste;
  case mcSA_SpielerStrasse:
    return mcSG_NormaleStrasse;
  case mcSA_Fussweg:
    return mcSG_FussWeg;
  default:
    return 0;
  }
}

// Assigns into the relief already owned, so pointers to it stay valid.
void CUrlaubsWelt::setRelief(const CRelief & relief) { *mpRelief = relief; }

// Each engine is optional and is skipped on its own if it does not exist.
void CUrlaubsWelt::initialisiereMusikUndSound()
{
  if (CTonEngine::existiertMusikEngine())
  {
    CTonEngine::Musik()->LadeTrackListen(getMusikKonfigurationsDateiName());
    CTonEngine::Musik()->ZufaelligerTrack();
  }
  if (CTonEngine::existiertAthmoEngine())
  {
    CTonEngine::Athmo()->LadeTrackListen(getAthmoKonfigurationsDateiName());
    CTonEngine::Athmo()->ZufaelligerTrack();
  }
  if (CTonEngine::existiertSoundEngine())
  {
    CTonEngine::Sound()->ladeNeueSoundListe(CDateiName("%WeltDaten%soundliste_global.cfg"));
    CTonEngine::Sound()->ergaenzeSoundListe(getSoundKonfigurationsDateiName());
  }
}

// The lambdas reach protected constructors because the kinds declare CUrlaubsWelt a friend; a new
// kind needs that and a row here. Null means that no row has exactly this name.
const CUrlaubsWelt::SWeltArt * CUrlaubsWelt::findeWeltArt(const std::string & name)
{
  // Built on first use, after the kinds' names.
  static const SWeltArt ckArten[] = {
    {CTiefseeWelt::mTiefseeWeltName, &CTiefseeWelt::getWeltenPfad, []() -> IUrlaubsWelt * { return new CTiefseeWelt(); }},
    {CSafariWelt::mSafariWeltName, &CSafariWelt::getWeltenPfad, []() -> IUrlaubsWelt * { return new CSafariWelt(); }},
    {CStrandWelt::mStrandWeltName, &CStrandWelt::getWeltenPfad, []() -> IUrlaubsWelt * { return new CStrandWelt(); }},
    {CTestWelt::mTestWeltName, &CTestWelt::getWeltenPfad, []() -> IUrlaubsWelt * { return new CTestWelt(); }},
  };
  for (const SWeltArt & art : ckArten)
    if (art.name == name)
      return &art;
  return nullptr;
}

bool CUrlaubsWelt::istWeltName(const std::string & name) { return findeWeltArt(name) != nullptr; }

bool CUrlaubsWelt::pruefeWeltName(const std::string & name)
{
  if (istWeltName(name))
    return true;
  CLog::fehler("Urlaubswelt: unbekannter Name \"" + name + "\"");
  return false;
}

IUrlaubsWelt * CUrlaubsWelt::newUrlaubsWelt(const std::string & name)
{
  if (!pruefeWeltName(name))
    return nullptr;
  const SWeltArt * art = findeWeltArt(name);
  // Set before the object is made, because the base constructor already opens the data file, while
  // the kinds shown set the folder only in their own bodies, after that.
  CDateiName::setWeltenPfad(art->weltenPfad());
  return art->erzeuge();
}

IUrlaubsWelt * CUrlaubsWelt::newUrlaubsWelt(std::istream & ein)
{
  std::string name;
  return liesNamen(ein, name) ? newUrlaubsWelt(name) : nullptr;
}

bool CUrlaubsWelt::leseWeltName(std::istream & ein, std::string & name)
{
  // Read into a local first, so the caller's name changes only on success.
  std::string gelesen;
  if (!lesePflichtWort(ein, gelesen, "der Name der Urlaubswelt"))
    return false;
  if (!istWeltName(gelesen))
  {
    verletzeNamensRegel(ein, gelesen, "die Urlaubswelt");
    return false;
  }
  name = gelesen;
  return true;
}

// The trailing blank ends the name for the word-wise reader: "TestWelt " is read back as
// "TestWelt".
std::ostream & operator<<(std::ostream & aus, const IUrlaubsWelt & welt) { return aus << welt.getWeltName() << ' '; }

std::ostream & operator<<(std::ostream & aus, const IUrlaubsWelt * const & welt)
{
  if (welt == nullptr)
    return aus << " NULL ";
  return aus << *welt;
}

std::istream & operator>>(std::istream & ein, IUrlaubsWelt *& welt)
{
  std::string name;
  if (!liesNamen(ein, name))
    return ein;
  // "NULL" is tested first because it is a valid entry but not in the table.
  if (name != "NULL" && !CUrlaubsWelt::pruefeWeltName(name))
  {
    // The setting held so far stays, so that nobody is left with a missing one.
    ein.setstate(std::ios::failbit);
    return ein;
  }
  // Deletes the previous setting, so the pointer passed in must be null or own an object made with
  // new.
  delete welt;
  welt = name == "NULL" ? nullptr : CUrlaubsWelt::newUrlaubsWelt(name);
  return ein;
}
