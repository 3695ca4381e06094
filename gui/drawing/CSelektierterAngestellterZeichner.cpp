/*
 * Marks the selected staff member with one standing picture. The game state's event only stores
 * the pointer; each drawing works out the place anew from the member's motion, so the marker
 * follows without any list of positions. The picture and its nodes are made once in the
 * constructor.
 */
#include "gui/drawing/CSelektierterAngestellterZeichner.h"

#include "foundation/CRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CAufstellerOhneBoden.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CMotionHoehenNachfuehrer.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/factories/CMotion.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CAussehen.h"
#include "simulation/staff/CAngestellter.h"

CSelektierterAngestellterZeichner::CSelektierterAngestellterZeichner()
{
  mpAenderungsBehandler = std::make_unique<CEreignisBehandler1<CSelektierterAngestellterZeichner, CAngestellter *>>(
    this, &CSelektierterAngestellterZeichner::wennSelektierterAngestellterGeaendert);
  getSpielZustand().anmeldenAnEreignisAenderungSelektierterAngestellter(mpAenderungsBehandler.get());
  erzeugeAufsteller();
}

CSelektierterAngestellterZeichner::~CSelektierterAngestellterZeichner()
{
  // Signed off first, since the game state holds a bare pointer to the handler destroyed next. The
  // billboard goes before the picture it was given is handed back.
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungSelektierterAngestellter(mpAenderungsBehandler.get());
  mpAenderungsBehandler.reset();
  mpAufsteller.reset();
  if (mpBild != nullptr && getGrafikEngine() != nullptr)
    getGrafikEngine()->recycleGrafikObjekt(mpBild);
}

void CSelektierterAngestellterZeichner::erzeugeAufsteller()
{
  mpAufsteller = std::make_unique<CAufstellerOhneBoden>();
  if (IGrafik * grafik = getGrafikEngine())
  {
    const CRechteck ausschnitt(0, 0, 32, 64);
    mpBild = &grafik->produziereGrafikObjektAusDatei(std::string("grafik/cursor/selektor.png"), 0x0FF00000u, false,
                                                     &ausschnitt);
  }
  // Without a graphics engine the picture is null, but the billboard still exists, so malen() may
  // dereference it.
  mpAufsteller->setGrafik(mpBild);
  // The middle of the bottom edge of the 32 by 64 cut-out, so the picture stands on its position.
  mpAufsteller->setReferenzPunkt(CFloatVektor2D(16.0f, 64.0f));
  mpAufsteller->berechneKnoten(0.5f);
}

void CSelektierterAngestellterZeichner::wennSelektierterAngestellterGeaendert(CAngestellter * angestellter)
{
  mpSelektierterAngestellter = angestellter;
}

std::optional<CFloatVektor3D> CSelektierterAngestellterZeichner::berechnePosition() const
{
  CMobilZeichner * mobile = getMobilZeichner();
  if (mpSelektierterAngestellter == nullptr || mobile == nullptr)
    return std::nullopt;
  CMotion * m = mobile->getMotionDaten(mpSelektierterAngestellter).getErsteMotion();
  if (m == nullptr)
    return std::nullopt;
  const CMapIterator & it = m->getMapIterator();
  const CFloatVektor2D p = m->getPositionInFeld();
  const CFloatVektor2D r = m->getReferenzPunkt();
  // Column 10 with 20 in the field and a reference of 5 gives 750 - 75 + 25 = 700. In y the part
  // inside the field is also scaled by the field's ratio.
  const float x = static_cast<float>(it.getAbsoluteSpalte()) * 75.0f - 75.0f + p.getX() + r.getX();
  float y = static_cast<float>(it.getAbsoluteZeile()) * 75.0f - 75.0f + (p.getY() + r.getY()) * mcVerhaeltnisFeldBreiteZuHoehe;
  CMotionHoehenNachfuehrer * hoehen = getMotionHoehenNachfuehrer();
  // Without a height tracker the ground counts as 0, leaving the marker at 38 before the shifts
  // below.
  float z = (hoehen != nullptr ? hoehen->getHoehe(m) : 0.0f) + mcAnhebung;
  const IUrlaubsWelt * welt = getUrlaubsWelt();
  // In the deep sea, a member whose present look bears the name of the vehicle look gets the
  // marker higher by the vehicle's height.
  if (welt != nullptr && welt->istTiefseeWelt() &&
      mpSelektierterAngestellter->getEffektivesAussehen().getName() ==
        mpSelektierterAngestellter->getKfzAussehen().getName())
    z += mcTauchfahrzeugHoehe;
  // Both shifts belong together: raising z alone would also move the marker on the screen, and the
  // shift in y makes up for that.
  y += mcZurKamera * mcVerhaeltnisKameraVerschiebungZuHoehe;
  z += mcZurKamera;
  return CFloatVektor3D(x, y, z);
}

void CSelektierterAngestellterZeichner::malen()
{
  if (const std::optional<CFloatVektor3D> position = berechnePosition())
    setzeTexturUndMaleAn(*mpAufsteller, *position);
}
