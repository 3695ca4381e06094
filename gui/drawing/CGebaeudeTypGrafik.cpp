/*
 * Makes the billboards of one building type on first request and hands the same objects out from
 * then on. Each of the two getters guards its create step with its own flag. The link billboards
 * are laid against the ground billboard and fetch it through getGrundAufsteller(), so asking for
 * the animations first also creates the ground billboard.
 */
#include "gui/drawing/CGebaeudeTypGrafik.h"

#include "foundation/CLog.h"
#include "graphics/CAnimation.h"
#include "gui/drawing/CAnimationsKettenGlied.h"
#include "gui/drawing/CAufstellerGebaeudeAnimation.h"
#include "gui/drawing/CAufstellerMitDreieckBoden.h"
#include "gui/drawing/CAufstellerMitRechteckBoden.h"
#include "gui/drawing/CGebaeudeTypAnimation.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"

bool CGebaeudeTypGrafik::msVorgeladen = false;

CGebaeudeTypGrafik::CGebaeudeTypGrafik(const CGebaeudeTyp * typ) : mpGebaeudeTyp(typ)
{
  // The flag is static: one object does the loading for all types. The results of the two calls
  // below are dropped, as only the loading they cause is wanted.
  if (msVorgeladen)
    return;
  if (existiertSimulation())
    for (const CGebaeude * gebaeude : getGebaeudeFabrikConst().getProduktListe())
      if (gebaeude != nullptr)
      {
        getGrundGrafik(gebaeude->getGebaeudeTyp());
        getAnimationen(gebaeude->getGebaeudeTyp());
      }
  msVorgeladen = true;
}

CGebaeudeTypGrafik::~CGebaeudeTypGrafik()
{
  // The map holds plain pointers, so clearing it alone would leak the billboards. They were built
  // on the ground billboard, which is a member and goes only after this body.
  for (auto & [animation, aufsteller] : mAnimationsAufsteller)
    for (IAufsteller * einer : aufsteller)
      delete einer;
  mAnimationsAufsteller.clear();
  msVorgeladen = false;
}

IAufsteller * CGebaeudeTypGrafik::getGrundAufsteller()
{
  if (!mGrundAufstellerErzeugt)
  {
    // Set before the attempt, so a type without a picture is tried and logged once and yields null
    // afterwards.
    mGrundAufstellerErzeugt = true;
    erzeugeGrundAufsteller();
  }
  return mpGrundAufsteller.get();
}

CGebaeudeTypGrafik::TAnimationsAufsteller & CGebaeudeTypGrafik::getAnimationsAufsteller()
{
  if (!mAnimationsAufstellerErzeugt)
  {
    mAnimationsAufstellerErzeugt = true;
    erzeugeAnimationsAufsteller();
  }
  return mAnimationsAufsteller;
}

void CGebaeudeTypGrafik::erzeugeGrundAufsteller()
{
  if (mpGebaeudeTyp == nullptr)
    return;
  IGrafikObjekt * grafik = getGrundGrafik(*mpGebaeudeTyp);
  if (grafik == nullptr)
  {
    // Buildings of the type stand in the game but cannot be seen: say so once, when the type's
    // billboard is first asked for (no graphics record for it, or the collection not read yet).
    CLog::fehler("Gebaeudetyp " + mpGebaeudeTyp->getName() + ": kein Bild in den Gebaeudegrafiken; nicht gezeichnet");
    return;
  }
  if (mpGebaeudeTyp->getAusdehnungNO() == mpGebaeudeTyp->getAusdehnungSO())
    mpGrundAufsteller = std::make_unique<CAufstellerMitDreieckBoden>();
  else
    mpGrundAufsteller = std::make_unique<CAufstellerMitRechteckBoden>();
  mpGrundAufsteller->setGrafik(grafik);
  mpGrundAufsteller->setReferenzPunktGebaeude(mpGebaeudeTyp->getAusdehnungSO());
  mpGrundAufsteller->berechneKnoten(0.5f);
}

void CGebaeudeTypGrafik::erzeugeAnimationsAufsteller()
{
  if (mpGebaeudeTyp == nullptr)
    return;
  float tiefe = 1.0f;
  for (const CGebaeudeTypAnimation * animation : getAnimationen(*mpGebaeudeTyp))
  {
    erzeugeAufstellerFuerAnimation(*animation, tiefe);
    tiefe += 1.0f;
  }
}

void CGebaeudeTypGrafik::erzeugeAufstellerFuerAnimation(const CGebaeudeTypAnimation & animation, float tiefe)
{
  // Sized to the chain, so that billboard i belongs to link i.
  TAufstellerVektor aufsteller(animation.getGlieder().size(), nullptr);
  IAufsteller * basis = getGrundAufsteller();
  for (std::size_t i = 0; i < animation.getGlieder().size(); ++i)
  {
    auto * einer = new CAufstellerGebaeudeAnimation(basis);
    const CAnimation * glied = animation.getGlieder()[i]->getAnimation();
    einer->setAnimation(glied);
    // A link without an animation still gets its billboard, just without a reference point, which
    // keeps the indices in step.
    if (glied != nullptr)
      einer->setReferenzPunkt(glied->getReferenzPunkt());
    einer->berechneKnoten(tiefe);
    aufsteller[i] = einer;
  }
  mAnimationsAufsteller.emplace(&animation, std::move(aufsteller));
}
