#pragma once

#include "gui/framework/PavrinAPI.h"

#include <string>

// The road textures of one road graphics kind (normal road, gravel track, footpath, beach boardwalk),
// from the numbered pictures of its folder below "%Strassen%". The registry makes one per kind in
// use; the pictures are loaded by the road drawers' stage.
class PAVRIN_API CStrassenTexturSatz
{
public:
  explicit CStrassenTexturSatz(unsigned int strassenGrafikArt);
  CStrassenTexturSatz(const CStrassenTexturSatz &) = delete;
  CStrassenTexturSatz & operator=(const CStrassenTexturSatz &) = delete;
  virtual ~CStrassenTexturSatz() = default;

  unsigned int getStrassenGrafikArt() const { return mStrassenGrafikArt; }
  // "%Strassen%normalestrasse" and so on; empty for an unknown kind.
  const std::string & getOrdner() const { return mOrdner; }

private:
  unsigned int mStrassenGrafikArt;
  std::string mOrdner;
};
