#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CRechteck.h"
#include "gui/framework/views/CTView.h"

#include <memory>

class CTextFeld;

// The one window that shows the tooltip text of the view under the mouse. It stands at a fixed place
// (its layout rectangle) and follows every view that takes a mouse state: it shows that view's text at
// once, or hides when the view has none. It does not follow the mouse: its left edge, width and bottom
// edge stay those of its rectangle, and only its height (and so its top) fits the text. It never takes
// the mouse itself. It draws on a real surface with alpha that its creator gives it.
class PAVRIN_API CToolTip : public CTView
{
public:
  explicit CToolTip(const CViewRechteck & rechteck);
  ~CToolTip() override;

  CTextFeld & getTextFeld() const { return *mpTextFeld; }
  // Top-left corner of the text inside the window; its y is the margin above and below the text.
  const CIntvector2D & getTextVersatz() const { return mTextVersatz; }

private:
  void wennViewToolTipHabenWill(CTView * view);
  // The framed box: as wide as the window and as high as given.
  void setzeKastenHoehe(int hoehe);

  CTextFeld * mpTextFeld = nullptr; // at the inset inside the box
  CTView * mpKasten = nullptr;       // the box over the whole window, inside the background decorator
  CTView * mpHintergrund = nullptr;  // the background decorator, the tooltip's only child
  std::unique_ptr<CEreignisBehandler1<CToolTip, CTView *>> mpVerbindung;
  CRechteck mBasisRechteck; // the full-size window in pixels, as given
  CIntvector2D mTextVersatz;
};
