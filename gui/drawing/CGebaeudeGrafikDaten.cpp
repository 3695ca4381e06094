#include "gui/drawing/CGebaeudeGrafikDaten.h"

#include "foundation/CDatei.h"
#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "graphics/CAnimation.h"
#include "graphics/CAnimationsTyp.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/CAnimationsKettenGlied.h"
#include "gui/drawing/CGebaeudeTypAnimation.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/factories/CAnimationsFabrik.h"

#include <string>

CGebaeudeGrafikDaten::CGebaeudeGrafikDaten(const CDateiName & datei) : mDateiName(datei) {}

CGebaeudeGrafikDaten::~CGebaeudeGrafikDaten()
{
  if (mpGrundGrafik != nullptr)
    getNorveltManager().getGrafikEngine()->recycleGrafikObjekt(mpGrundGrafik);
  if (mpSpezialAnimation != nullptr)
    getNorveltManager().getAnimationsFabrik().recycle(*mpSpezialAnimation);
  for (CGebaeudeTypAnimation * animation : mAnimationen)
    delete animation;
}

bool CGebaeudeGrafikDaten::istGGDDatei() const
{
  const std::string & name = mDateiName.getName();
  return name.size() >= 3 && name.compare(name.size() - 3, 3, "ggd") == 0;
}

bool CGebaeudeGrafikDaten::istDateiNameImDatenBaum(const std::string & name)
{
  if (name.empty())
    return true;
  if (name.front() == '/' || name.front() == '\\' || name.find(':') != std::string::npos)
    return false;
  std::size_t anfang = 0;
  while (anfang <= name.size())
  {
    const std::size_t ende = name.find_first_of("/\\", anfang);
    const std::string teil = name.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    if (teil == "..")
      return false;
    if (ende == std::string::npos)
      break;
    anfang = ende + 1;
  }
  return true;
}

IGrafikObjekt * CGebaeudeGrafikDaten::getGrundGrafik()
{
  ladeGrundGrafik();
  if (mpGrundGrafik != nullptr)
    return mpGrundGrafik;
  if (mpSpezialAnimation != nullptr)
    return mpSpezialAnimation->getAnimationsTyp().getGrafikObjekt(0);
  if (!mAnimationen.empty() && !mAnimationen.front()->getGlieder().empty())
    if (const CAnimation * animation = mAnimationen.front()->getGlieder().front()->getAnimation())
      return animation->getAnimationsTyp().getGrafikObjekt(0);
  return nullptr;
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
  if (!istDateiNameImDatenBaum(mDateiName.getName()))
  {
    CLog::fehler("Gebaeudegrafik " + mDateiName.getName() + " liegt ausserhalb der Daten und wird nicht geladen");
    return;
  }
  mpGrundGrafik = &getNorveltManager().getGrafikEngine()->produziereGrafikObjektAusDatei(mDateiName, 0, false, nullptr);
}

void CGebaeudeGrafikDaten::ladeAnimationen()
{
  if (mAnimationenGelesen)
    return;
  if (istGGDDatei())
    leseAnimationen();
  else
    mAnimationenGelesen = true;
}

void CGebaeudeGrafikDaten::leseGrundGrafik()
{
  mGrundGrafikGelesen = true;
  if (istDateiNameImDatenBaum(mDateiName.getName()))
  {
    CDatei datei(mDateiName);
    char klammer = 0;
    std::string wort;
    if (datei >> klammer)
      while (datei >> wort)
      {
        if (wort != "GrundGrafik:")
          continue;
        std::string bild;
        CRechteck ausschnitt;
        if (!(datei >> bild >> ausschnitt))
          break;
        if (!istDateiNameImDatenBaum(bild))
        {
          CLog::fehler(mDateiName.getName() + ": das Bild " + bild + " liegt ausserhalb der Daten");
          continue;
        }
        IGrafik * grafik = getNorveltManager().getGrafikEngine();
        if (mpGrundGrafik != nullptr)
          grafik->recycleGrafikObjekt(mpGrundGrafik);
        mpGrundGrafik = &grafik->produziereGrafikObjektAusDatei(CDateiName(bild), 0xFF000000u, true, &ausschnitt);
        mpGrundGrafik->setOriginalBreite(ausschnitt.getBreite());
        mpGrundGrafik->setOriginalHoehe(ausschnitt.getHoehe());
      }
  }
  else
    CLog::fehler("Gebaeudegrafik " + mDateiName.getName() + " liegt ausserhalb der Daten und wird nicht gelesen");
  if (!mAnimationenGelesen)
    leseAnimationen();
}

void CGebaeudeGrafikDaten::leseAnimationen()
{
  mAnimationenGelesen = true;
  if (!istDateiNameImDatenBaum(mDateiName.getName()))
    return;
  CDatei datei(mDateiName);
  const CLeseQuelle quelle(mDateiName.getName(), "Animationen");
  char zeichen = 0;
  if (!(datei >> zeichen)) // the opening brace
    return;
  while (datei >> zeichen && zeichen != '}')
  {
    datei.unget();
    std::string wort;
    if (!(datei >> wort))
      break;
    if (wort == "GrundGrafik:")
    {
      // The picture's name only: its rectangle comes back as the next word and is passed over.
      datei >> wort;
      continue;
    }
    if (!leseEintrag(wort, datei))
      break;
  }
}

bool CGebaeudeGrafikDaten::leseEintrag(const std::string & wort, std::istream & ein)
{
  if (wort == "SpezialAnimation:")
  {
    leseSpezialAnimation(ein);
    return true;
  }
  if (istGlobalesFlagGesetzt("KeineGebaeudeAnimationen"))
    return false;
  if (wort != "Animation:" && wort != "Animationskette:")
    return true;
  auto * animation = new CGebaeudeTypAnimation(
    ein, wort == "Animation:" ? CGebaeudeTypAnimation::EForm::Einzeln : CGebaeudeTypAnimation::EForm::Kette);
  if (animation->istGueltig())
  {
    mAnimationen.push_back(animation);
    return true;
  }
  CLog::fehler(mDateiName.getName() + ": eine Gebaeudeanimation wurde abgelehnt");
  delete animation;
  return static_cast<bool>(ein);
}

void CGebaeudeGrafikDaten::leseSpezialAnimation(std::istream & ein)
{
  CAnimationsTyp typ;
  typ.setName(mDateiName.getName() + "SpezialAnimation:");
  ein >> typ;
  if (!ein || typ.getAnzahlAnimationen() == 0 || typ.getFrequenz() == 0)
  {
    CLog::fehler(mDateiName.getName() + ": die Spezialanimation bricht ab, hat keine Bilder oder die Frequenz 0");
    return;
  }
  CAnimationsFabrik & fabrik = getNorveltManager().getAnimationsFabrik();
  const CAnimationsTyp * prototyp = fabrik.fuegePrototypHinzu(new CAnimationsTyp(typ));
  if (mpSpezialAnimation != nullptr)
    fabrik.recycle(*mpSpezialAnimation);
  mpSpezialAnimation = &fabrik.produziere(*prototyp);
}
