/*
 * Marks the selected guest with one standing picture. Unlike a drawer that listens for events, it
 * asks the game state in each frame for the open menu and the guest, so it keeps no pointer to the
 * guest between frames. The place comes from the guest's motion, corrected for a vehicle or for
 * the walker's offset.
 */
#include "gui/drawing/CSelektorZeichner.h"

#include "foundation/CRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CAufstellerOhneBoden.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CMotionHoehenNachfuehrer.h"
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/factories/CMotion.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CAussehen.h"

#include <string>

CSelektorZeichner::CSelektorZeichner() { erzeugeSelektor(); }

CSelektorZeichner::~CSelektorZeichner()
{
  // The billboard was given the picture, so it is destroyed before the picture goes back to the
  // engine.
  mpSelektor.reset();
  if (mpBild != nullptr && getGrafikEngine() != nullptr)
    getGrafikEngine()->recycleGrafikObjekt(mpBild);
}

void CSelektorZeichner::erzeugeSelektor()
{
  mpSelektor = std::make_unique<CAufstellerOhneBoden>();
  if (IGrafik * grafik = getGrafikEngine())
  {
    // This picture's transparent colour differs from the other markers' on purpose.
    const CRechteck ausschnitt(0, 0, 32, 64);
    mpBild = &grafik->produziereGrafikObjektAusDatei(std::string("grafik/cursor/selektor.png"), 0x0FF00000u, false,
                                                     &ausschnitt);
  }
  mpSelektor->setGrafik(mpBild);
  mpSelektor->setReferenzPunkt(CFloatVektor2D(16.0f, 64.0f));
  mpSelektor->berechneKnoten(0.5f);
}

std::optional<CFloatVektor3D> CSelektorZeichner::berechnePosition() const
{
  // The existence test must come first, as the game state is only fetched when there is one.
  if (!existiertSpielZustand() || getSpielZustand().getOffenesMenue() != MENUE_UrlauberInfo)
    return std::nullopt;
  CUrlauber * urlauber = getSpielZustand().getSelektierterUrlauber();
  CMobilZeichner * mobile = getMobilZeichner();
  // Motion data are asked for only after the drawer has confirmed that it has some for this guest.
  if (urlauber == nullptr || mobile == nullptr || !mobile->hatMotionDaten(urlauber))
    return std::nullopt;
  CMotion * m = mobile->getMotionDaten(urlauber).getErsteMotion();
  if (m == nullptr)
    return std::nullopt;
  const CMapIterator & it = m->getMapIterator();
  const CFloatVektor2D p = m->getPositionInFeld();
  const CFloatVektor2D r = m->getReferenzPunkt();
  // Column 3 with 30 in the field and a reference of 0 gives 225 - 75 + 30 = 180. The part of y
  // inside the field is scaled, that of x is not.
  float x = static_cast<float>(it.getAbsoluteSpalte()) * 75.0f - 75.0f + p.getX() + r.getX();
  float y = static_cast<float>(it.getAbsoluteZeile()) * 75.0f - 75.0f + (p.getY() + r.getY()) * mcVerhaeltnisFeldBreiteZuHoehe;
  CMotionHoehenNachfuehrer * hoehen = getMotionHoehenNachfuehrer();
  float z = (hoehen != nullptr ? hoehen->getHoehe(m) : 0.0f) + mcAnhebung;
  // A guest whose present look bears the name of his vehicle look never gets the walker's offset,
  // not even outside the deep sea, where the height stays unchanged too.
  if (urlauber->getEffektivesAussehen().getName() == urlauber->getKfzAussehen().getName())
  {
    const IUrlaubsWelt * welt = getUrlaubsWelt();
    if (welt != nullptr && welt->istTiefseeWelt())
      z += static_cast<float>(mcTauchfahrzeugHoehe);
  }
  else if (CUrlauberVersatzVerwaltung * versaetze = getUrlauberVersatzVerwaltung())
  {
    // Added after the scaling above, so the offset is taken as scene units in both directions.
    const CFloatVektor2D versatz = versaetze->getVersatz(urlauber).mVersatz;
    x += versatz.getX();
    y += versatz.getY();
  }
  // The 500 units of height are matched by a shift in y, so the marker comes nearer to the camera
  // but keeps its place on the screen.
  y += mcZurKamera * mcVerhaeltnisKameraVerschiebungZuHoehe;
  z += mcZurKamera;
  return CFloatVektor3D(x, y, z);
}

void CSelektorZeichner::malen()
{
  if (const std::optional<CFloatVektor3D> position = berechnePosition())
    setzeTexturUndMaleAn(*mpSelektor, *position);
}
