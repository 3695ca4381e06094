/*
 * Turns the motions of guests, staff, cars and aircraft into placed billboards, one frame per call
 * of malen. Each pass sets a mode and, where needed, a height or an extra shift in shared members,
 * and malenMotion reads these to compute the position. Because the members outlive a pass, the
 * extra shift is reset after use. Tilted billboards are drawn at once; the others are queued
 * through merkeZumMalen, and malen calls malenGemerkte after all passes.
 */
#include "gui/drawing/CAnimationsObjekteZeichner.h"

#include "foundation/CIntvector2D.h"
#include "foundation/CRechteck.h"
#include "graphics/CAnimationsTyp.h"
#include "gui/drawing/CAufstellerMitRechteckBoden.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CMotionHoehenNachfuehrer.h"
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CMotion.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CAussehen.h"
#include "simulation/mobiles/CKFZ.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/mobiles/CLFZ.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

CAnimationsObjekteZeichner::CAnimationsObjekteZeichner()
{
  // Without a manager the factory stays null and nothing is made up front; getAufsteller then
  // makes each billboard on first use.
  if (ANorveltManagerKlient::existiertNorveltManager())
    mpAnimationsFabrik = &ANorveltManagerKlient::getNorveltManager().getAnimationsFabrik();
  erstelleAufsteller();
}

CAnimationsObjekteZeichner::~CAnimationsObjekteZeichner() { mAufsteller.clear(); }

void CAnimationsObjekteZeichner::erstelleAufsteller()
{
  if (mpAnimationsFabrik == nullptr)
    return;
  for (const CAnimationsTyp * typ : mpAnimationsFabrik->getPrototypListe())
    for (int i = 0; i < typ->getAnzahlAnimationen(); ++i)
    {
      const IGrafikObjekt * bild = typ->getGrafikObjekt(i);
      // Steps and types can share a picture; the first one found supplies the reference point of
      // its single billboard.
      if (bild == nullptr || mAufsteller.count(bild) != 0)
        continue;
      auto aufsteller = std::make_unique<CAufstellerMitRechteckBoden>();
      aufsteller->setGrafik(bild);
      aufsteller->setReferenzPunkt(typ->getReferenzPunkt());
      aufsteller->berechneKnoten(1.5f);
      mAufsteller.emplace(bild, std::move(aufsteller));
    }
}

IAufsteller * CAnimationsObjekteZeichner::getAufsteller(const CMotion & motion)
{
  const IGrafikObjekt * bild = motion.getGrafikObjekt();
  if (bild == nullptr)
    return nullptr;
  // A picture not met before gets a null entry here, which the block below fills, so a single
  // lookup serves both cases.
  auto & eintrag = mAufsteller[bild];
  if (!eintrag)
  {
    // A type loaded after the drawer was made: its picture gets its billboard now.
    auto aufsteller = std::make_unique<CAufstellerMitRechteckBoden>();
    aufsteller->setGrafik(bild);
    aufsteller->setReferenzPunkt(motion.getAnimationsTyp().getReferenzPunkt());
    aufsteller->berechneKnoten(1.5f);
    eintrag = std::move(aufsteller);
  }
  return eintrag.get();
}

bool CAnimationsObjekteZeichner::istImFahrzeug(const CMobil & mobil)
{
  return mobil.getKfzAussehen().getName() == mobil.getEffektivesAussehen().getName();
}

bool CAnimationsObjekteZeichner::istTiefsee()
{
  const IUrlaubsWelt * welt = getUrlaubsWelt();
  return welt != nullptr && welt->istTiefseeWelt();
}

void CAnimationsObjekteZeichner::malen()
{
  if (!existiertWegeSystem() || getMobilZeichner() == nullptr)
    return;
  // The render states come first because tilted billboards are drawn during the passes, not at the
  // end.
  setzeRenderZustaendeAlphaTest();
  malenUrlauber();
  malenAngestellte();
  malenKFZ();
  malenLFZ();
  malenGemerkte();
}

CFloatVektor2D CAnimationsObjekteZeichner::getGruppenVersatz(const CFloatVektor2D & versatz, int k, int i, float d)
{
  // For k = 3 and i = 2 the sum 5 leaves 1, so the person is moved by d along y. A fifth person
  // gets the same direction as the first.
  switch ((k + i) % 4)
  {
  case 0:
    return versatz + CFloatVektor2D(d, 0.0f);
  case 1:
    return versatz + CFloatVektor2D(0.0f, d);
  case 2:
    return versatz + CFloatVektor2D(-d, 0.0f);
  case 3:
    return versatz + CFloatVektor2D(0.0f, -d);
  default:
    return versatz; // a negative start direction adds nothing
  }
}

void CAnimationsObjekteZeichner::malenUrlauber()
{
  CMobilZeichner * mobile = getMobilZeichner();
  for (CUrlauber * urlauber : getWegeSystem().getUrlauberFabrik().getProduktListe())
  {
    if (!urlauber->hatWegeKante())
      continue;
    CMobilMotionDaten & daten = mobile->getMotionDaten(urlauber);
    // The first motion stands for the whole group: its field decides whether all of them are
    // drawn.
    CMotion * erste = daten.getErsteMotion();
    if (erste == nullptr)
      continue;
    if (urlauber->istImBus() || urlauber->istInEinemGebaeude() || !istMotionSichtbar(erste))
    {
      // Not on screen: its motions must not go on playing their sounds.
      for (CMotion * motion : daten.getMotions())
        motion->setWirdAngezeigt(false);
      continue;
    }
    if (istImFahrzeug(*urlauber))
    {
      // A riding group shows one vehicle, so only the first motion is drawn, and only on a field
      // without a building.
      if (erste->getMapIterator().getElement()->hatKeinGebaeude())
      {
        mModus = mcModusEinzeln;
        malenMotion(*erste);
        erste->setWirdAngezeigt(true);
      }
      continue;
    }
    const CFeld & feld = *erste->getMapIterator().getElement();
    // Set only after the last continue of this loop, so the reset at the end of the body is
    // reached whenever the shift was set.
    if (!feld.hatKeinGebaeude() && feld.getGebaeude().getGebaeudeTyp().istFlughafen())
      mZusatzVersatz = CFloatVektor2D(140.0f, -150.0f);
    mModus = mcModusGruppe;
    CUrlauberVersatzVerwaltung * versaetze = getUrlauberVersatzVerwaltung();
    CFloatVektor2D basis(0.0f, 0.0f);
    int k = 0;
    // Without the offset store the group spreads around its own position, starting with direction
    // 0.
    if (versaetze != nullptr)
    {
      const CUrlauberVersatz & versatz = versaetze->getVersatz(urlauber);
      basis = versatz.mVersatz;
      k = versatz.mRichtung;
    }
    int i = 0;
    for (CMotion * motion : daten.getMotions())
    {
      mGruppenVersatz = getGruppenVersatz(basis, k, i++, mcAbstandInnerhalbUrlauberGruppe);
      malenMotion(*motion);
      motion->setWirdAngezeigt(true);
    }
    mZusatzVersatz = CFloatVektor2D(0.0f, 0.0f);
  }
}

void CAnimationsObjekteZeichner::malenAngestellte()
{
  // The last guest drawn leaves its offset behind, and staff on foot are placed in the same group
  // mode, so it is cleared first.
  mGruppenVersatz = CFloatVektor2D(0.0f, 0.0f);
  mModus = mcModusGruppe;
  IWegeSystem & wege = getWegeSystem();
  for (auto * angestellter : wege.getBauarbeiterFabrik().getProduktListe())
    malenAngestellten(*angestellter);
  for (auto * angestellter : wege.getBeraterFabrik().getProduktListe())
    malenAngestellten(*angestellter);
  for (auto * angestellter : wege.getAnimateurFabrik().getProduktListe())
    malenAngestellten(*angestellter);
  for (auto * angestellter : wege.getSpionFabrik().getProduktListe())
    malenAngestellten(*angestellter);
}

void CAnimationsObjekteZeichner::malenAngestellten(CAngestellter & angestellter)
{
  // Riding staff need the single mode to lean on slopes; on foot they stay upright.
  mModus = istImFahrzeug(angestellter) ? mcModusEinzeln : mcModusGruppe;
  malenMotionWennSichtbar(getMobilZeichner()->getMotionDaten(&angestellter).getErsteMotion());
}

void CAnimationsObjekteZeichner::malenKFZ()
{
  mModus = mcModusEinzeln;
  for (CKFZ * kfz : getWegeSystem().getKFZFabrik().getProduktListe())
  {
    CMotion * motion = getMobilZeichner()->getMotionDaten(kfz).getErsteMotion();
    if (motion == nullptr)
      continue;
    const CFeld & feld = *motion->getMapIterator().getElement();
    // On a building field a car is drawn only at an airport, and the shift lasts for that one
    // call.
    if (feld.hatKeinGebaeude())
      malenMotionWennSichtbar(motion);
    else if (feld.getGebaeude().getGebaeudeTyp().istFlughafen())
    {
      mZusatzVersatz = CFloatVektor2D(160.0f, -150.0f);
      malenMotionWennSichtbar(motion);
      mZusatzVersatz = CFloatVektor2D(0.0f, 0.0f);
    }
  }
}

void CAnimationsObjekteZeichner::malenLFZ()
{
  const bool tiefsee = istTiefsee();
  const float xVerschiebung = tiefsee ? mcXVerschiebungUboot : 0.0f;
  const float zVerschiebung = tiefsee ? mcZVerschiebungUboot : 0.0f;
  mModus = mcModusHoehe;
  for (CLFZ * lfz : getWegeSystem().getLFZFabrik().getProduktListe())
  {
    // Must be set before the call: in height mode malenMotion takes z from mHoehe alone and
    // ignores the ground.
    mHoehe = lfz->getHoehe() * mcRealeHoehenStufe + zVerschiebung;
    mZusatzVersatz = CFloatVektor2D(xVerschiebung, 0.0f);
    malenMotionWennSichtbar(getMobilZeichner()->getMotionDaten(lfz).getErsteMotion());
    mZusatzVersatz = CFloatVektor2D(0.0f, 0.0f);
    mHoehe = 0.0f;
  }
}

bool CAnimationsObjekteZeichner::istMotionSichtbar(const CMotion * motion) const
{
  if (motion == nullptr)
    return false;
  // Visibility goes by the field the motion stands on, not by the extent of its picture, so one
  // that reaches in from a field outside the section is not shown.
  const CKoordinate feld = motion->getMapIterator().getAbsolutePosition();
  return getMapAusschnitt().istIntvector2DInRechteck(CIntvector2D(feld.getSpalte(), feld.getZeile()));
}

void CAnimationsObjekteZeichner::malenMotionWennSichtbar(CMotion * motion)
{
  if (motion == nullptr)
    return;
  if (istMotionSichtbar(motion))
  {
    malenMotion(*motion);
    motion->setWirdAngezeigt(true);
  }
  else
    motion->setWirdAngezeigt(false);
}

void CAnimationsObjekteZeichner::malenMotion(CMotion & motion)
{
  IAufsteller * aufsteller = getAufsteller(motion);
  if (aufsteller == nullptr)
    return;
  const CMapIterator & it = motion.getMapIterator();
  const CKoordinate feld = it.getAbsolutePosition();
  CFloatVektor2D imFeld = motion.getPositionInFeld() + motion.getReferenzPunkt();
  // Only the part within the field is scaled; the fields themselves are 75 apart in both
  // directions.
  imFeld.setY(imFeld.getY() * mcVerhaeltnisFeldBreiteZuHoehe);
  float z = 0.0f;
  CMotionHoehenNachfuehrer * hoehen = getMotionHoehenNachfuehrer();
  if (mModus == mcModusHoehe)
    z = mHoehe;
  else
  {
    z = hoehen != nullptr ? hoehen->getHoehe(&motion) : 0.0f;
    if (mModus == mcModusEinzeln && istTiefsee())
      z += mcTauchfahrzeugHoehe;
  }
  // Column 3 gives 3 * 75 - 75 = 150 plus the place within the field, so column 1 begins at 0.
  CFloatVektor3D position(static_cast<float>(feld.getSpalte()) * 75.0f - 75.0f + imFeld.getX() + mZusatzVersatz.getX(),
                          static_cast<float>(feld.getZeile()) * 75.0f - 75.0f + imFeld.getY() + mZusatzVersatz.getY(),
                          z);
  if (mModus == mcModusEinzeln)
  {
    // A higher left side gives the positive angle, a higher right side the negative one. Equal
    // heights need no angle, and the billboard can be queued.
    const int links = it.getHoeheLinks();
    const int rechts = it.getHoeheRechts();
    if (links > rechts)
      platziere(*aufsteller, position, mcSchraegenKippWinkel, true);
    else if (rechts > links)
      platziere(*aufsteller, position, -mcSchraegenKippWinkel, true);
    else
      platziere(*aufsteller, position, 0.0f, false);
    return;
  }
  // mGruppenVersatz may still hold the value of an earlier pass, so height mode must not add it.
  if (mModus == mcModusGruppe)
    position = CFloatVektor3D(position.getX() + mGruppenVersatz.getX(), position.getY() + mGruppenVersatz.getY(),
                              position.getZ());
  platziere(*aufsteller, position, 0.0f, false);
}

void CAnimationsObjekteZeichner::platziere(IAufsteller & aufsteller, const CFloatVektor3D & position, float winkel,
                                           bool sofort)
{
  // merkeZumMalen takes no angle, so a tilted billboard cannot wait in the queue. The position
  // goes along with each call because objects showing the same picture share one billboard.
  if (sofort)
    setzeTexturUndMaleAnMitWinkel(aufsteller, position, winkel);
  else
    merkeZumMalen(&aufsteller, position);
}
