#pragma once

#include "foundation/KKonstanten.h"

// One tuning constant of a constants class: read from the constants file the first time it is
// used, not while its library loads, so that the file is found in the data root the program has
// entered by then. It stands where a plain number stood and converts to it. The value is read again
// after KKonstanten::zuruecksetzen (tests that write their own constants file). Its initialiser reads
// nothing at load: the reading function is only stored and the constant entered in the list that
// KKonstanten::pruefeAlle reads.
template <typename T>
class TKonstante
{
public:
  using TLeser = T (*)();

  explicit TKonstante(TLeser leser) : mLeser(leser)
  {
    KKonstanten::registriere(this, [](const void * konstante) { static_cast<const TKonstante *>(konstante)->get(); });
  }
  TKonstante(const TKonstante &) = delete;
  TKonstante & operator=(const TKonstante &) = delete;

  operator T() const { return get(); }
  T get() const
  {
    const unsigned stand = KKonstanten::getStand();
    if (mStand != stand)
    {
      mWert = mLeser();
      mStand = stand;
    }
    return mWert;
  }

private:
  TLeser mLeser;
  mutable T mWert{};
  mutable unsigned mStand = 0; // the constants' reading this value belongs to; 0 before the first
};
