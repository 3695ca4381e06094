#pragma once

#include "foundation/CDateiName.h"
#include "gui/framework/PavrinAPI.h"
#include "simulation/core/ANorveltManagerKlient.h"

#include <list>

class CAnimation;
class CGebaeudeTypAnimation;
class IGrafikObjekt;

// How buildings of one type look: the still picture, and (from a ".ggd" graphics file) a special
// animation and the building-type animations. Only the file name is kept at first; the picture is
// loaded on first use and given back to the engine when the record ends.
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

private:
  void ladeGrundGrafik();
  void ladeAnimationen();
  // The ".ggd" pass that takes the last "GrundGrafik:" item; it ends at the end of the file.
  void leseGrundGrafik();

  IGrafikObjekt * mpGrundGrafik = nullptr;
  CAnimation * mpSpezialAnimation = nullptr;
  std::list<CGebaeudeTypAnimation *> mAnimationen;
  CDateiName mDateiName;
  bool mAnimationenGelesen = false;
  bool mGrundGrafikGelesen = false;
};
