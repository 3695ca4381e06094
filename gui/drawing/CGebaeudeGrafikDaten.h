#pragma once

#include "foundation/CDateiName.h"
#include "gui/framework/PavrinAPI.h"
#include "simulation/core/ANorveltManagerKlient.h"

#include <iosfwd>
#include <list>
#include <string>

class CAnimation;
class CGebaeudeTypAnimation;
class IGrafikObjekt;

// How buildings of one type look: the still picture, and (from a ".ggd" graphics file) a special
// animation and the building-type animations. Only the file name is kept at first; pictures and
// animations are loaded on first use and given back to the engine and the animation factory when
// the record ends.
//
// A ".ggd" file is one braced block of items: "GrundGrafik:" picture (l,t,w,h), "SpezialAnimation:"
// animation type, "Animation:" and "Animationskette:" building-type animations. It is read in two
// passes, one for the still picture and one for the animations, each at most once. Both stop at
// the end of the input. Picture names must stay inside the data tree (no absolute path, no ".."):
// another name is refused with a log line.
class PAVRIN_API CGebaeudeGrafikDaten : public ANorveltManagerKlient
{
public:
  explicit CGebaeudeGrafikDaten(const CDateiName & datei);
  ~CGebaeudeGrafikDaten() override;
  CGebaeudeGrafikDaten(const CGebaeudeGrafikDaten &) = delete;
  CGebaeudeGrafikDaten & operator=(const CGebaeudeGrafikDaten &) = delete;

  // Null while the file yields no picture.
  IGrafikObjekt * getGrundGrafik();
  std::list<CGebaeudeTypAnimation *> & getAnimationen();
  CAnimation * getSpezialAnimation();
  const CDateiName & getDateiName() const { return mDateiName; }
  bool istGGDDatei() const;

  // Whether a file name read from the graphics data stays inside the data tree.
  static bool istDateiNameImDatenBaum(const std::string & name);

private:
  void ladeGrundGrafik();
  void ladeAnimationen();
  // Reads the ".ggd" file once through the data-file grammar: its list of items in braces, the last
  // "GrundGrafik:" item giving the picture, the animation items their animations.
  void leseGGD();
  // The picture and cut-out after "GrundGrafik:"; false when they break the rule.
  bool leseGrundGrafikEintrag(std::istream & ein);
  // One animation item after its word; false when the pass is to end after it.
  bool leseEintrag(const std::string & wort, std::istream & ein);
  void leseSpezialAnimation(std::istream & ein);

  IGrafikObjekt * mpGrundGrafik = nullptr;
  CAnimation * mpSpezialAnimation = nullptr;
  std::list<CGebaeudeTypAnimation *> mAnimationen;
  CDateiName mDateiName;
  bool mAnimationenGelesen = false;
  bool mGrundGrafikGelesen = false;
};
