#pragma once

#include "foundation/CText.h"
#include "foundation/CUText.h"
#include "foundation/CWText.h"

#include <istream>

// One entry of a value list of the set-up screens: the text the display shows, the value, and a
// further number that the lists neither set nor read but copies carry along. Kept whole where a
// chosen entry must be stored, so that the display text travels with the value. A plain value that
// the screens and the simulation's relief settings share, so it lives below both.
template <class T>
class TSpinButtonDatenTyp
{
public:
  TSpinButtonDatenTyp() = default;
  TSpinButtonDatenTyp(const CWText & text, const T & wert) : mText(text), mWert(wert) {}
  TSpinButtonDatenTyp(const TSpinButtonDatenTyp &) = default;
  TSpinButtonDatenTyp & operator=(const TSpinButtonDatenTyp &) = default;
  virtual ~TSpinButtonDatenTyp() = default;

  virtual void setZusatzWert(int zusatzWert) { mZusatzWert = zusatzWert; }
  int getZusatzWert() const { return mZusatzWert; }
  CWText getText() const { return mText; }
  T getWert() const { return mWert; }

  // One entry of a list file: the key in the text format (its translation becomes the text, looked up
  // once here), one separator character, then the value in T's own text form. A failed read leaves
  // the stream failed and the entry as it was.
  std::istream & ladeVon(std::istream & ein)
  {
    CText schluessel;
    char trenner = 0;
    if (!(ein >> schluessel) || !ein.get(trenner))
      return ein;
    T wert{};
    if (!(ein >> wert))
      return ein;
    mText = CUText(schluessel);
    mWert = wert;
    return ein;
  }

private:
  CWText mText;
  T mWert{};
  int mZusatzWert = 0;
};
