#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/views/CTView.h"

#include <memory>

// A view that wraps exactly one other view and adds something to it (a picture behind it, a frame)
// without that view knowing. The decorator takes the decorated view's place in the tree: it copies
// the view's rectangle, makes the view its only child at (0, 0) and follows the view's moves, so that
// moving the innermost view of a stack moves the whole stack. It owns the decorated view.
class PAVRIN_API CDekorierer : public CTView
{
public:
  ~CDekorierer() override;

  // Shown exactly when the decorated view is.
  bool istSichtbar() const override;
  // Only the sub-views decide; the decoration never makes a point opaque.
  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override;
  // Once, with the constructor's view: puts it at (0, 0) as the child and follows its position.
  void fuegeZu(IUnterView * view) override;

  IUnterView & getDekorierteView() const { return *mpDekorierteView; }

protected:
  explicit CDekorierer(IUnterView & view);

private:
  void wennPositionDerDekoriertenViewHatSichGeaendert(const CIntvector2D & position);

  IUnterView * mpDekorierteView; // never null; a child once added
  std::unique_ptr<CEreignisBehandler1<CDekorierer, const CIntvector2D &>> mpPositionsVerbindung;
};
