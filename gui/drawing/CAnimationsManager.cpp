/*
 * Keeps a table from look name to motion set and fills it in two ways. The constructor reads the
 * list file, in which one motion set file can serve several looks; getMotionSet loads a look that
 * is still absent when it is asked for. Both ways end in fuegeMotionSetZu, where the first set
 * stored under a name stays, so sets from the list take precedence over later loading.
 */
#include "gui/drawing/CAnimationsManager.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CMotionSet.h"
#include "simulation/mobiles/CAussehen.h"
#include "simulation/mobiles/CMobil.h"

#include <istream>
#include <ostream>

CAnimationsManager * AAnimationsManagerKlient::mspAnimationsManager = nullptr;

namespace
{
bool istSchlichterAussehensName(const std::string & name)
{
  // An empty name would pass the loop below, so it is refused here.
  if (name.empty())
    return false;
  for (char zeichen : name)
  {
    const bool buchstabe = (zeichen >= 'a' && zeichen <= 'z') || (zeichen >= 'A' && zeichen <= 'Z');
    if (!buchstabe && !(zeichen >= '0' && zeichen <= '9') && zeichen != '_')
      return false;
  }
  return true;
}

bool istSchlichterDateiName(const std::string & name)
{
  // Without separators or ".." the name stays a direct child of the directory put before it:
  // "a/b.txt" fails, "b.txt" passes.
  return !name.empty() && name.find_first_of("/\\%:") == std::string::npos && name.find("..") == std::string::npos;
}
} // namespace

CAnimationsManager::CAnimationsManager(CAnimationsFabrik & fabrik, IWegeSystem & wegeSystem)
  : mpWegeSystem(&wegeSystem), mpAnimationsFabrik(&fabrik), mpSchienenFabrik(&fabrik.getSchienenFabrik())
{
  setAnimationsManager(this);
  ladeKonfiguration();
}

CAnimationsManager::~CAnimationsManager()
{
  // Another manager may have registered itself since; its entry must survive.
  if (getAnimationsManager() == this)
    setAnimationsManager(nullptr);
}

bool CAnimationsManager::ladeKonfiguration()
{
  const CDateiName name(std::string("%AnimationsManagerKonfiguration%"));
  CDatei datei(name);
  const CLeseQuelle quelle(name.getName(), "MotionSetListe");
  if (datei.is_open())
    datei >> *this;
  // Tells only that the file exists, not that its content was read; without it the table stays
  // empty and looks load on request.
  return name.existiertDatei();
}

CMotionSet & CAnimationsManager::getMotionSet(const CMobil & mobil) { return getMotionSet(mobil.getEffektivesAussehen()); }

CMotionSet & CAnimationsManager::getMotionSet(const CAussehen & aussehen)
{
  if (istMotionSetGeladen(aussehen.getName()))
    return *mMotionSets.find(aussehen.getName())->second;
  return ladeMotionSet(aussehen.getName());
}

CMotionSet & CAnimationsManager::ladeMotionSet(const std::string & name)
{
  CMotionSet set(*mpAnimationsFabrik, *mpSchienenFabrik);
  if (istSchlichterAussehensName(name))
  {
    const CDateiName dateiName("data/MotionSets/MS_" + name + ".txt");
    CDatei datei(dateiName);
    const CLeseQuelle quelle(dateiName.getName(), "Motionset");
    if (datei.is_open())
      datei >> set;
    else
      CLog::fehler("Motionset \"" + name + "\": " + CDatei::zustandsText(dateiName.getName()));
  }
  else
    CLog::fehler("Aussehen \"" + name + "\" abgelehnt: nur Buchstaben, Ziffern und _ sind erlaubt");
  // Also reached for a refused name or an unopened file: the empty set is stored under the name,
  // so the next request finds it and does not log again.
  return fuegeMotionSetZu(name, set);
}

CMotionSet & CAnimationsManager::fuegeMotionSetZu(const std::string & name, const CMotionSet & vorlage)
{
  // A new name gets a null pointer here, which is how a first entry is told from an existing one.
  auto & eintrag = mMotionSets[name];
  if (!eintrag)
    eintrag = std::make_unique<CMotionSet>(vorlage);
  return *eintrag;
}

std::istream & operator>>(std::istream & ein, CAnimationsManager & manager)
{
  std::string ueberschrift; // any word, as the file has always been read
  if (!lesePflichtWort(ein, ueberschrift, "die Ueberschrift der Bewegungssaetze"))
    return ein;
  if (leseGanzeKlammerListe(ein, "die Liste der Bewegungssaetze", [&]() {
        std::string wort;
        if (!lesePflichtWort(ein, wort, "der Bewegungssatz"))
          return false;
        const CDateiName datei("data/MotionSets/" + wort);
        const bool lesbar = istSchlichterDateiName(wort) && datei.existiertDatei();
        if (!lesbar)
          meldeEintragsFehler(ein, "Bewegungssatz " + wort.substr(0, 80) +
                                     " fehlt oder liegt ausserhalb der Daten; sein Block wird uebersprungen");
        return leseGanzeKlammerListe(ein, "der Bewegungssatz " + wort.substr(0, 80), [&]() {
          CAussehen aussehen;
          if (!(ein >> aussehen))
            return false;
          // The look was still read from the list, so the stream moves past the block of an
          // unusable file.
          if (!lesbar)
            return true;
          // The file is opened anew for each look, as every look gets its own set: "a.txt { X Y }"
          // reads a.txt twice.
          CDatei quelle(datei);
          const CLeseQuelle ort(datei.getName(), "Motionset");
          CMotionSet set(*manager.mpAnimationsFabrik, *manager.mpSchienenFabrik);
          set.setName(aussehen.getName());
          quelle >> set;
          manager.fuegeMotionSetZu(aussehen.getName(), set);
          return true;
        });
      }))
    pruefeDateiEnde(ein, "die Liste der Bewegungssaetze");
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CAnimationsManager & manager)
{
  aus << "MotionSetListe\n{\n";
  for (const auto & eintrag : manager.mMotionSets)
    aus << eintrag.first << '\n';
  return aus << "}\n";
}
