#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CRechteck.h"

#include <string>

// The pixel rectangle of a view, with the layout name it came from and the screen resolution it was
// scaled for. It is converted once; later changes of the layout or the resolution do not reach it.
class BRODMIN_API CViewRechteck : public CRechteck
{
public:
  // The layout rectangle of that name for the resolution; an unknown name gives (0, 0, 0, 0).
  CViewRechteck(const std::string & name, const CIntvector2D & aufloesung);
  CViewRechteck(const CFloatRechteck & prozent, const CIntvector2D & aufloesung);
  CViewRechteck(const CRechteck & pixel, const CIntvector2D & aufloesung);
  explicit CViewRechteck(const CRechteck & pixel);
  CViewRechteck();
  CViewRechteck(const CViewRechteck &) = default;
  CViewRechteck & operator=(const CViewRechteck &) = default;
  ~CViewRechteck() override = default;

  const std::string & getName() const { return mName; }
  void setName(const std::string & name) { mName = name; }
  const CIntvector2D & getWoranSkaliert() const { return mWoranSkaliert; }

  // The percent rectangle held under that name in the layout directory.
  CFloatRechteck getRechteck(const std::string & name) const;

private:
  std::string mName;
  CIntvector2D mWoranSkaliert;
};
