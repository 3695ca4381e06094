#pragma once

#include "gui/framework/PavrinAPI.h"

#include <array>

class IGrafikObjekt;

// The texture set of the deep-sea setting ("%Grafiken%tx_tiefsee2.png"), held by the road texture
// registry there instead of road textures. It cuts from that one file the pictures of the deep-sea
// billboards: the walkway tubes along either diagonal and the lock, each as a floor part (drawn
// before the moving objects) and a cover (drawn after them), and four road signs. Without a
// graphics engine every picture is null.
//
// Layout of the file (512 × 512): row 0 the floor parts, row 1 the covers, each 150 × 128 at
// x = 0, 150, 300 (diagonal LU–RO, diagonal LO–RU, lock); rows 2 and 3 the signs, 150 × 128, in the
// order of the getters.
class PAVRIN_API CTiefseeTexturSatz
{
public:
  CTiefseeTexturSatz();
  CTiefseeTexturSatz(const CTiefseeTexturSatz &) = delete;
  CTiefseeTexturSatz & operator=(const CTiefseeTexturSatz &) = delete;
  virtual ~CTiefseeTexturSatz();

  enum EStueck
  {
    mcWegLURO = 0,
    mcWegLORU = 1,
    mcSchleuse = 2
  };
  // Floor part (ebene 0) or cover (ebene 1) of a piece.
  IGrafikObjekt * getStueck(int ebene, EStueck stueck) const;
  IGrafikObjekt * getSchildSpielerStrasse() const { return mSchilder[0]; }
  IGrafikObjekt * getSchildKartenStrasse() const { return mSchilder[1]; }
  IGrafikObjekt * getSchildSpielerStrasseMitFussweg() const { return mSchilder[2]; }
  IGrafikObjekt * getSchildKartenStrasseMitFussweg() const { return mSchilder[3]; }

  static constexpr int mcBreite = 150; // of every cut-out
  static constexpr int mcHoehe = 128;

private:
  std::array<IGrafikObjekt *, 6> mStuecke{}; // floor parts, then covers; from the graphics engine
  std::array<IGrafikObjekt *, 4> mSchilder{};
};
