#pragma once

#include "gui/framework/PavrinAPI.h"
#include "gui/gamestate/ASpielAnsichtsEngineKlient.h"

#include <string>
#include <vector>

class IDirect3DTexture8;
class IGrafikObjekt;

// The road textures of one road graphics kind (normal road, gravel track, footpath, beach boardwalk),
// from the numbered pictures of its folder below "%Strassen%". The registry makes one per kind in
// use. The pictures ("<folder><piece>_<variant>.png", pieces and variants counted up to the first
// missing file) are loaded at the first question about them, through the module's graphics engine.
class PAVRIN_API CStrassenTexturSatz : public ASpielAnsichtsEngineKlient
{
public:
  explicit CStrassenTexturSatz(unsigned int strassenGrafikArt);
  CStrassenTexturSatz(const CStrassenTexturSatz &) = delete;
  CStrassenTexturSatz & operator=(const CStrassenTexturSatz &) = delete;
  virtual ~CStrassenTexturSatz() = default;

  unsigned int getStrassenGrafikArt() const { return mStrassenGrafikArt; }
  // "%Strassen%normalestrasse" and so on; empty for an unknown kind.
  const std::string & getOrdner() const { return mOrdner; }

  virtual unsigned int getAnzahlArten() const;
  // 0 for a piece out of range.
  virtual unsigned int getAnzahlVarianten(unsigned int art) const;
  // Null for a piece or variant out of range or a picture without texture.
  virtual IDirect3DTexture8 * getTextur(unsigned int art, unsigned int variante) const;

private:
  void ladeBilder() const;

  mutable std::vector<std::vector<IGrafikObjekt *>> mBilder; // by piece, then variant; the engine's
  mutable bool mGeladen = false;
  unsigned int mStrassenGrafikArt;
  std::string mOrdner;
};
