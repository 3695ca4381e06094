#include "gui/drawing/CGebaeudeGrafikDaten.h"

#include "foundation/CDatei.h"
#include "foundation/CRechteck.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "simulation/core/CNorveltManager.h"

#include <string>

CGebaeudeGrafikDaten::CGebaeudeGrafikDaten(const CDateiName & datei) : mDateiName(datei) {}

CGebaeudeGrafikDaten::~CGebaeudeGrafikDaten()
{
  if (mpGrundGrafik != nullptr)
    getNorveltManager().getGrafikEngine()->recycleGrafikObjekt(mpGrundGrafik);
}

bool CGebaeudeGrafikDaten::istGGDDatei() const
{
  const std::string & name = mDateiName.getName();
  return name.size() >= 3 && name.compare(name.size() - 3, 3, "ggd") == 0;
}

IGrafikObjekt * CGebaeudeGrafikDaten::getGrundGrafik()
{
  ladeGrundGrafik();
  return mpGrundGrafik;
}

std::list<CGebaeudeTypAnimation *> & CGebaeudeGrafikDaten::getAnimationen()
{
  ladeAnimationen();
  return mAnimationen;
}

CAnimation * CGebaeudeGrafikDaten::getSpezialAnimation()
{
  ladeAnimationen();
  return mpSpezialAnimation;
}

void CGebaeudeGrafikDaten::ladeGrundGrafik()
{
  if (mGrundGrafikGelesen)
    return;
  if (istGGDDatei())
  {
    leseGrundGrafik();
    return;
  }
  mGrundGrafikGelesen = true;
  mpGrundGrafik = &getNorveltManager().getGrafikEngine()->produziereGrafikObjektAusDatei(mDateiName, 0, false, nullptr);
}

void CGebaeudeGrafikDaten::ladeAnimationen()
{
  // The animation items of ".ggd" files wait for the building-type animations; until then a record
  // shows its still picture only.
  mAnimationenGelesen = true;
}

void CGebaeudeGrafikDaten::leseGrundGrafik()
{
  mGrundGrafikGelesen = true;
  CDatei datei(mDateiName);
  char klammer = 0;
  if (!(datei >> klammer))
    return;
  std::string wort;
  while (datei >> wort)
  {
    if (wort != "GrundGrafik:")
      continue;
    std::string bild;
    CRechteck ausschnitt;
    if (!(datei >> bild >> ausschnitt))
      break;
    IGrafik * grafik = getNorveltManager().getGrafikEngine();
    if (mpGrundGrafik != nullptr)
      grafik->recycleGrafikObjekt(mpGrundGrafik);
    mpGrundGrafik = &grafik->produziereGrafikObjektAusDatei(CDateiName(bild), 0xFF000000u, true, &ausschnitt);
    mpGrundGrafik->setOriginalBreite(ausschnitt.getBreite());
    mpGrundGrafik->setOriginalHoehe(ausschnitt.getHoehe());
  }
  if (!mAnimationenGelesen)
    ladeAnimationen();
}
