/*
 * Looks up a building type's graphics through the registered module object. Animations, special
 * animation and base picture come from the type's record, which one helper finds or reports as
 * null; the icon is asked of the collection directly. Each getter turns a missing module or
 * collection into its empty answer, so callers need no test of their own.
 */
#include "gui/framework/views/APavrinManagerKlient.h"

#include "gui/drawing/CGebaeudeGrafikDaten.h"
#include "gui/drawing/CGebaeudeGrafikDatenSammlung.h"
#include "gui/framework/views/CPavrinManager.h"

CPavrinManager * APavrinManagerKlient::mpPavrinManager = nullptr;

namespace
{
CGebaeudeGrafikDaten * findeGebaeudeGrafikDaten(CPavrinManager * manager, const CGebaeudeTyp & typ)
{
  if (manager == nullptr || !manager->existiertGebaeudeGrafikDatenSammlung())
    return nullptr;
  return manager->getGebaeudeGrafikDatenSammlung().getGebaeudeGrafikDaten(typ);
}
} // namespace

const std::list<CGebaeudeTypAnimation *> & APavrinManagerKlient::getAnimationen(const CGebaeudeTyp & typ) const
{
  // Static, since the method returns a reference that has to stay valid after the call; all types
  // without a record share this one list.
  static const std::list<CGebaeudeTypAnimation *> keine;
  CGebaeudeGrafikDaten * daten = findeGebaeudeGrafikDaten(mpPavrinManager, typ);
  return daten == nullptr ? keine : daten->getAnimationen();
}

CAnimation * APavrinManagerKlient::getSpezialAnimation(const CGebaeudeTyp & typ) const
{
  CGebaeudeGrafikDaten * daten = findeGebaeudeGrafikDaten(mpPavrinManager, typ);
  return daten == nullptr ? nullptr : daten->getSpezialAnimation();
}

IGrafikObjekt * APavrinManagerKlient::getGrundGrafik(const CGebaeudeTyp & typ) const
{
  CGebaeudeGrafikDaten * daten = findeGebaeudeGrafikDaten(mpPavrinManager, typ);
  return daten == nullptr ? nullptr : daten->getGrundGrafik();
}

IGrafikObjekt * APavrinManagerKlient::getIkonGrafik(const CGebaeudeTyp & typ) const
{
  if (mpPavrinManager == nullptr || !mpPavrinManager->existiertGebaeudeGrafikDatenSammlung())
    return nullptr;
  return mpPavrinManager->getGebaeudeGrafikDatenSammlung().getIkonGrafik(typ);
}
