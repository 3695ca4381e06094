#pragma once

#include "gui/drawing/AAnimationsManagerKlient.h"
#include "gui/framework/PavrinAPI.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <string>

class CAnimationsFabrik;
class CAussehen;
class CMobil;
class CMotionSet;
class CSchienenFabrik;
class IWegeSystem;

// One motion set per look for the running game: which animation a moving object plays on which kind
// of rail. The table is filled from the list file "%AnimationsManagerKonfiguration%" when the manager
// is made; a look the list does not name is loaded from "data/MotionSets/MS_<look>.txt" on its first
// request. Only plain look names (letters, digits, '_') are looked up as files, so a name from a type
// file or a save game cannot point anywhere else; another name gets an empty motion set, with a log
// line.
//
// List file: a heading word, "{", then per file "<file> { look ... }", then "}". The reader stops
// at the end of the input; an entry whose file is missing is skipped whole.
class PAVRIN_API CAnimationsManager : public AAnimationsManagerKlient
{
public:
  CAnimationsManager(CAnimationsFabrik & fabrik, IWegeSystem & wegeSystem);
  CAnimationsManager(const CAnimationsManager &) = delete;
  CAnimationsManager & operator=(const CAnimationsManager &) = delete;
  ~CAnimationsManager() override;

  // Whether the list file exists.
  bool ladeKonfiguration();
  CMotionSet & getMotionSet(const CMobil & mobil);
  CMotionSet & getMotionSet(const CAussehen & aussehen);
  const std::map<std::string, std::unique_ptr<CMotionSet>> & getMotionSets() const { return mMotionSets; }
  int getAnzahlMotionSets() const { return static_cast<int>(mMotionSets.size()); }
  CAnimationsFabrik & getAnimationsFabrik() const { return *mpAnimationsFabrik; }
  CSchienenFabrik & getSchienenFabrik() const { return *mpSchienenFabrik; }
  IWegeSystem & getWegeSystem() const { return *mpWegeSystem; }

  friend PAVRIN_API std::istream & operator>>(std::istream & ein, CAnimationsManager & manager);
  // A listing of the loaded looks ("MotionSetListe", "{", one name a line, "}"), not the list format.
  friend PAVRIN_API std::ostream & operator<<(std::ostream & aus, const CAnimationsManager & manager);

private:
  bool istMotionSetGeladen(const std::string & name) const { return mMotionSets.count(name) != 0; }
  CMotionSet & ladeMotionSet(const std::string & name);
  // Keeps an earlier set of the same look.
  CMotionSet & fuegeMotionSetZu(const std::string & name, const CMotionSet & vorlage);

  IWegeSystem * mpWegeSystem;                                 // not owned
  std::map<std::string, std::unique_ptr<CMotionSet>> mMotionSets; // by look name
  CAnimationsFabrik * mpAnimationsFabrik;                     // not owned
  CSchienenFabrik * mpSchienenFabrik;                         // the factory's
};
