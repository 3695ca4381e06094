#pragma once

#include "gui/framework/PavrinAPI.h"

#include <array>

class IGrafikObjekt;

// The picture set of the deep-sea setting, held by the road texture registry there instead of road
// textures: 40 cut-outs of the one file "%Grafiken%tx_tiefsee2.png". Footpath tubes along either
// diagonal and locks stand on their fields as two billboards each, a rear part (field floor and rear
// walls, one picture per water level 0 to 5) drawn before the moving objects and a front part
// (front walls, the same for every level) drawn after them, so walkers are seen inside. Four single
// pictures are the road signs. Without a graphics engine every picture is null.
//
// Layout of the file: rows at y = 200 (paths LU–RO, 116 high), 320 (paths LO–RU, 116) and 440
// (locks, 136), each with the front picture at x = 0 and the water levels 0 to 5 at x = 147, 294,
// ... 882, all 148 wide; the signs in the row at y = 580, 148 × 123, at x = 294, 588, 441 and 735 in
// the order of the getters. The six front pictures of a series are separate objects with one cut-out.
class PAVRIN_API CTiefseeTexturSatz
{
public:
  static constexpr int mcAnzahlWasserStaende = 6;

  CTiefseeTexturSatz();
  CTiefseeTexturSatz(const CTiefseeTexturSatz &) = delete;
  CTiefseeTexturSatz & operator=(const CTiefseeTexturSatz &) = delete;
  virtual ~CTiefseeTexturSatz();

  // i is the water level, 0 to 5; another index gives null.
  IGrafikObjekt * getWegLUROHinten(int i) const { return bild(mWegLUROHinten, i); }
  IGrafikObjekt * getWegLORUHinten(int i) const { return bild(mWegLORUHinten, i); }
  IGrafikObjekt * getSchleuseHinten(int i) const { return bild(mSchleuseHinten, i); }
  IGrafikObjekt * getWegLUROVorne(int i) const { return bild(mWegLUROVorne, i); }
  IGrafikObjekt * getWegLORUVorne(int i) const { return bild(mWegLORUVorne, i); }
  IGrafikObjekt * getSchleuseVorne(int i) const { return bild(mSchleuseVorne, i); }
  IGrafikObjekt * getEinzelbild1() const { return mEinzelbilder[0]; }
  IGrafikObjekt * getEinzelbild2() const { return mEinzelbilder[1]; }
  IGrafikObjekt * getEinzelbild3() const { return mEinzelbilder[2]; }
  IGrafikObjekt * getEinzelbild4() const { return mEinzelbilder[3]; }

  // The single pictures are the road signs: player road, map road, each alone and over a footpath.
  IGrafikObjekt * getSchildSpielerStrasse() const { return getEinzelbild1(); }
  IGrafikObjekt * getSchildKartenStrasse() const { return getEinzelbild2(); }
  IGrafikObjekt * getSchildSpielerStrasseMitFussweg() const { return getEinzelbild3(); }
  IGrafikObjekt * getSchildKartenStrasseMitFussweg() const { return getEinzelbild4(); }

  enum EStueck
  {
    mcWegLURO = 0,
    mcWegLORU = 1,
    mcSchleuse = 2
  };
  // The rear part at water level 0 (ebene 0) or the front part (ebene 1) of a piece, as a preview
  // of a piece not yet built shows it.
  IGrafikObjekt * getStueck(int ebene, EStueck stueck) const;

private:
  using TReihe = std::array<IGrafikObjekt *, mcAnzahlWasserStaende>;
  static IGrafikObjekt * bild(const TReihe & reihe, int i)
  {
    return i >= 0 && i < mcAnzahlWasserStaende ? reihe[static_cast<std::size_t>(i)] : nullptr;
  }

  // All from the graphics engine, given back at the end.
  TReihe mWegLUROHinten{};
  TReihe mWegLORUHinten{};
  TReihe mSchleuseHinten{};
  TReihe mWegLUROVorne{};
  TReihe mWegLORUVorne{};
  TReihe mSchleuseVorne{};
  std::array<IGrafikObjekt *, 4> mEinzelbilder{};
};
