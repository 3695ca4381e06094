#pragma once

#include "foundation/CDateiName.h"
#include "graphics/AQuilbeckManagerKlient.h"
#include "graphics/CAnimation.h"
#include "graphics/CAnimationsTyp.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/factories/TAbstrakteFabrik.h"

#include <iosfwd>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CAnimationTonStrategieManager;
class CMotion;
class CMotionFabrik;
class CMotionTyp;
class CSchiene;
class IAnimationTonAbspielStrategie;

// The simulation's one factory of the graphics engine's animations: it holds every animation type
// that buildings and moving objects are drawn with, makes and deletes playing animations and
// motions (animations travelling along a rail), owns the rail factory, the motion factory and the
// animation sound strategies. Callers never delete what it made: they hand it back.
//
// The rail types are read when the factory is made. The animation types are read from the type
// cache at each game start (initialisiereAnimationsTypen), or built from the definition list with
// the motion maker when there is no usable cache, which is then written. The cache is written to a
// temporary file and renamed over the old one, so a half-written cache never exists under its
// name, and a cache that cannot be read is built anew instead of being trusted.
//
// The global flag "FussgaengerLaufenInDieHaeuser" selects the "Neu" rail-type file and cache.
class NORVELT_API CAnimationsFabrik : public TAbstrakteFabrik<CAnimationsTyp, CAnimation>,
                                      public ASimulationsTaktKlient,
                                      public AQuilbeckManagerKlient
{
public:
  using TBasis = TAbstrakteFabrik<CAnimationsTyp, CAnimation>;
  using TBasis::getPrototyp;

  // Reads the rail types from the rail configuration, then makes the motion factory and the
  // sound strategies.
  CAnimationsFabrik();
  // The same with the rail types from the stream, as the rail configuration holds them.
  explicit CAnimationsFabrik(std::istream & schienenTypen);
  CAnimationsFabrik(const CAnimationsFabrik &) = delete;
  CAnimationsFabrik & operator=(const CAnimationsFabrik &) = delete;
  // Motions, then strategies, then rails and rail types, then animations and animation types.
  ~CAnimationsFabrik() override;

  CSchienenFabrik & getSchienenFabrik() { return mSchienenFabrik; }
  // Every live motion, in production order.
  const std::list<CMotion *> & getMotionListe() const;
  CAnimationTonStrategieManager & getTonStrategieManager() { return *mpTonStrategieManager; }

  // Reads the type cache, or builds the types and writes it.
  void initialisiereAnimationsTypen();
  // Empties the rail factory and reads the rail configuration into it; false (logged) when the file
  // is missing or ends before its closing brace.
  bool ladeSchienenFabrikKonfiguration();
  // For a game about to start: a rail-type file that could not be read is reported again.
  static void meldeSchienenDateiFehlerErneut();

  // The strategy of that name; "TueNichts" and names that are not configured give the do-nothing
  // strategy.
  const IAnimationTonAbspielStrategie & getTonAbspielStrategie(std::string name);

  // The animation type of that name (the file name's text), loaded on first use. A name with a
  // folder is an animation file of the data tree in the type's text form ("grafik/cursor/x.txt"),
  // read once and kept under its name; a path that leaves the data tree is refused with a log line.
  const CAnimationsTyp & getPrototyp(const CDateiName & datei);
  CAnimation & produziere(const CAnimationsTyp & typ);
  CAnimation & produziere(const CDateiName & datei) { return produziere(getPrototyp(datei)); }
  // Takes the animation off the clock, announces it and deletes it.
  void recycle(CAnimation & animation);

  // A motion of the type on the rail, on the clock but not playing: the caller sets its sound
  // strategy and speed and plays it.
  CMotion & produziereMotion(const CAnimationsTyp & typ, CSchiene & schiene);
  CMotion & produziereMotion(const CDateiName & datei, CSchiene & schiene);
  // Stops the motion, takes it off the clock, announces it and deletes it.
  void recycleMotion(CMotion & motion);

  // Deletes every animation, motion and rail; all types and strategies stay.
  void reset();

  // The input operator reads the definition list: a heading, "{", definition file names, "}".
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CAnimationsFabrik & fabrik);

protected:
  const CMotionFabrik & getMotionFabrik() const { return *mpMotionFabrik; }
  // Builds and registers the types of one definition file, one per rail type it can move on.
  void erstelleAnimationsTyp(const CDateiName & datei);

private:
  CAnimationsTyp newPrototyp() override { return CAnimationsTyp(); }
  CAnimation * newProdukt(const CAnimationsTyp & typ) override { return new CAnimation(typ); }

  static bool istNeu();
  static CDateiName getCacheName();

  void erstelleAnimationsTypen();
  // The definition files the list names, read once by the list's reader, which names its damage;
  // false when the list cannot be read whole (the names before the break are given all the same).
  static bool leseDefinitionsListe(std::vector<CDateiName> & namen);
  // A fingerprint of everything the cache is made from: the rail-type file, the definition list
  // and every definition it names. Kept beside the cache; a cache whose sources changed is rebuilt.
  static std::string getQuellenStempel(const std::vector<CDateiName> & namen);
  static std::string getStempelDateiName(const CDateiName & cache);
  static std::string liesStempel(const CDateiName & cache);
  static void schreibeStempel(const CDateiName & cache, const std::string & stempel);
  // Builds the types of the named definitions; false when the list was not read whole.
  bool baueAnimationsTypenAusListe(const std::vector<CDateiName> & namen, bool ganz);
  // False when the cache is damaged or breaks off.
  bool ladeAnimationsTypenListe(std::istream & ein);
  bool ladePrototypListe(std::istream & ein, const CAnimationsTyp::CGrafikObjektVector & gemeinsam);
  // Writes the cache unless it exists.
  void speicherAnimationsTypenCache();
  // Writes the cache under a temporary name and renames it over the cache.
  bool schreibeAnimationsTypenCache(const CDateiName & cache);
  void speicherAnimationsTypenListe(std::ostream & aus);
  void speicherPrototypListe(std::ostream & aus, const CAnimationsTyp::CGrafikObjektVector & gemeinsam) const;
  CAnimationsTyp::CGrafikObjektVector getListeAllerVorkommendenGrafikObjekte() const;
  const CMotionTyp & getMotionTyp(const CAnimationsTyp & typ);

  CSchienenFabrik mSchienenFabrik;
  std::unique_ptr<CAnimationTonStrategieManager> mpTonStrategieManager;
  std::unique_ptr<CMotionFabrik> mpMotionFabrik; // declared last: its motions go first
};
