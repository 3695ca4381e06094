/*
 * Lets the mouse through where the picture is fully transparent and no visible child under the
 * pointer is opaque.
 */
#include "agents/toucan/CTukanAst.h"

#include "foundation/CRechteck.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/views/IUnterView.h"

CTukanAst::CTukanAst(const CRechteck & rechteck, const CIntvector2D &, const std::string & datei, std::uint32_t farbe,
                     bool maske)
  : CSkalierteGrafikView(rechteck, CIntvector2D(rechteck.getBreite(), rechteck.getHoehe()), datei, farbe, maske)
{
}

CTukanAst::~CTukanAst() = default;

bool CTukanAst::anDieserStelleDurchsichtig(const CIntvector2D & stelle)
{
  // The colour is looked up in the picture's own pixels, cut to whole numbers: 5 at a scale of 1.5
  // becomes 7.
  const CIntvector2D imBild(static_cast<int>(static_cast<float>(stelle.getX()) * getSkalierung().getX()),
                            static_cast<int>(static_cast<float>(stelle.getY()) * getSkalierung().getY()));
  if (!getGrafikObjekt().hatGrafikAnDieserStelleDieFarbe(imBild, 0u))
    return false;
  for (IUnterView * kind : getUnterViewListe())
  {
    if (!kind->istSichtbar() || !kind->istIntvector2DInRechteck(stelle))
      continue;
    // Children expect positions relative to themselves: 120 over a child at 100 becomes 20.
    const CIntvector2D imKind(stelle.getX() - kind->getPositionX(), stelle.getY() - kind->getPositionY());
    if (!kind->anDieserStelleDurchsichtig(imKind))
      return false;
  }
  return true;
}
