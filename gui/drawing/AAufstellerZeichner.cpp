/*
 * Sets the order in which derived drawers rebuild their lists and works out where a display above
 * a guest stands. The whole-map lists are filled before the section lists, so a derived class may
 * build the second from the first. When only the visible section moves, the whole-map lists are
 * left as they are.
 */
#include "gui/drawing/AAufstellerZeichner.h"

#include "foundation/CFloatVektor3D.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CRechteck.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CMotionHoehenNachfuehrer.h"
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"
#include "simulation/factories/CMotion.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CAussehen.h"

void AAufstellerZeichner::berechneMapAusschnittNeu()
{
  leereTeilListen();
  initialisiereTeilListen();
  berechneTeilListen();
}

void AAufstellerZeichner::berechneNeu()
{
  leereGesamtListen();
  berechneGesamtListen();
  leereTeilListen();
  initialisiereTeilListen();
  berechneTeilListen();
}

bool AAufstellerZeichner::berechneAnzeigeUeberUrlauber(CUrlauber & urlauber, CFloatVektor3D & position) const
{
  CMobilZeichner * mobile = getMobilZeichner();
  if (mobile == nullptr || !mobile->hatMotionDaten(&urlauber))
    return false;
  CMotion * m = mobile->getMotionDaten(&urlauber).getErsteMotion();
  if (m == nullptr)
    return false;
  const CMapIterator & it = m->getMapIterator();
  // The test uses the guest's field, not the final position, so his offset within the field does
  // not decide whether the display appears.
  if (!getMapAusschnitt().istIntvector2DInRechteck(CIntvector2D(it.getAbsoluteSpalte(), it.getAbsoluteZeile())))
    return false;
  const CFloatVektor2D p = m->getPositionInFeld();
  const CFloatVektor2D r = m->getReferenzPunkt();
  // A field is 75 units wide, and one field is taken off: column 10 with 30 and 5 as the x parts
  // gives 750 - 75 + 35 = 710. In y only the parts within the field are scaled by the ratio, not
  // the row step.
  float x = static_cast<float>(it.getAbsoluteSpalte()) * 75.0f - 75.0f + p.getX() + r.getX();
  float y = static_cast<float>(it.getAbsoluteZeile()) * 75.0f - 75.0f + (p.getY() + r.getY()) * mcVerhaeltnisFeldBreiteZuHoehe;
  CMotionHoehenNachfuehrer * hoehen = getMotionHoehenNachfuehrer();
  const float z =
    (hoehen != nullptr ? hoehen->getHoehe(m) : 0.0f) + static_cast<float>(mcVerschiebungDerBeduerfnisAnzeigeUmZ);
  CUrlauberVersatzVerwaltung * versaetze = getUrlauberVersatzVerwaltung();
  if (versaetze != nullptr && urlauber.getEffektivesAussehen().getName() != urlauber.getKfzAussehen().getName())
  {
    const CFloatVektor2D versatz = versaetze->getVersatz(&urlauber).mVersatz;
    x += versatz.getX();
    y += versatz.getY();
  }
  // The output is written only here, so each return of false leaves the caller's position
  // unchanged.
  position = CFloatVektor3D(x, y, z);
  return true;
}
