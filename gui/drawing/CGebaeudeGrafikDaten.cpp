/*
 * Loads what a building type looks like on first request and holds it until destruction. The
 * getters go through ladeGrundGrafik or ladeAnimationen. If the name ends in "ggd", both lead to
 * leseGGD, which fills still picture, special animation and animation list in a single pass;
 * otherwise the named file is itself the still picture and there are no animations. Two flags are
 * set before loading is tried, so a failed file is not tried again.
 */
#include "gui/drawing/CGebaeudeGrafikDaten.h"

#include "foundation/CDatei.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/ZahlenTupel.h"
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

// Each thing goes back to where it came from: the picture to the engine, the special animation to
// the factory. The list entries were made with new in leseEintrag and are deleted here.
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
  // Only the last three characters count, and case matters: "haus.ggd" matches, "haus.GGD" does
  // not. The size test comes first because size() - 3 would wrap around for a shorter name.
  return name.size() >= 3 && name.compare(name.size() - 3, 3, "ggd") == 0;
}

// Judges the text alone and never looks at the disk. An empty name passes. For "bilder/../x.png"
// the first part is "bilder" (0 to 6), the second starts at 7 and is "..", so the name is refused.
// Only a whole part counts: "a..b" passes.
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
    // This is at most the length of the name, where substr still yields an empty part: "a/" gives
    // "a", then "" from position 2, and the loop ends.
    anfang = ende + 1;
  }
  return true;
}

// Without a picture of its own the type shows picture 0 of the special animation, or else of the
// first link of the first animation. leseGGD has filled these by the time ladeGrundGrafik returns.
// The caller does not own the result.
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
    // Sets both flags itself, so a later call for the animations does not read the file again.
    leseGGD();
    return;
  }
  // Set before the name check, so a refused name is logged once and not at every request.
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
    leseGGD();
  else
    mAnimationenGelesen = true;
}

// Reads picture and animations together, whichever getter came first. A fault in the middle keeps
// what was stored before it.
void CGebaeudeGrafikDaten::leseGGD()
{
  mGrundGrafikGelesen = true;
  mAnimationenGelesen = true;
  if (!istDateiNameImDatenBaum(mDateiName.getName()))
  {
    CLog::fehler("Gebaeudegrafik " + mDateiName.getName() + " liegt ausserhalb der Daten und wird nicht gelesen");
    return;
  }
  CDatei datei(mDateiName);
  if (!datei.is_open())
  {
    CLog::fehler("Gebaeudegrafik: " + CDatei::zustandsText(mDateiName.getName()));
    return;
  }
  const CLeseQuelle quelle(mDateiName.getName(), "Gebaeudegrafik");
  // The items in braces. The opening mark is taken whatever it is, and a word that is no item is passed
  // over; either is named with its line. A broken item is named with its line, the items before it are
  // kept. With the flag "KeineGebaeudeAnimationen" the animations end at the first word that is no
  // base graphic and no special animation (a base graphic's cut-out among them); the base graphics
  // are read to the end of the file all the same.
  const bool keineAnimationen = istGlobalesFlagGesetzt("KeineGebaeudeAnimationen");
  // Both flags outlive the single call of the item handler below. This one tells a wanted stop
  // from a fault, since the handler returns false for either.
  bool animationenZuEnde = false;
  bool imUebergangenen = false;
  const bool ganz = leseUngepruefteMarke(datei, '{', "die Gebaeudegrafik") &&
                    leseEintraegeBisSchluss(datei, "die Gebaeudegrafik", [&]() {
                      std::string wort;
                      if (!lesePflichtWort(datei, wort, "der Eintrag der Gebaeudegrafik"))
                        return false;
                      if (wort == "GrundGrafik:")
                      {
                        imUebergangenen = false;
                        // With the flag set, even a well-read base graphic ends the list here, and
                        // the loop after the list takes over. A special animation behind it is
                        // therefore passed over.
                        animationenZuEnde = keineAnimationen;
                        return leseGrundGrafikEintrag(datei) && !animationenZuEnde;
                      }
                      if (keineAnimationen && wort != "SpezialAnimation:")
                      {
                        animationenZuEnde = true;
                        return false;
                      }
                      const bool eintrag =
                        wort == "SpezialAnimation:" || wort == "Animation:" || wort == "Animationskette:";
                      // One warning for each run of words passed over, not one for every word of it.
                      if (!eintrag && !imUebergangenen)
                        meldeEintragsFehler(datei, "\"" + wort.substr(0, 80) +
                                                     "\" ist kein Eintrag einer Gebaeudegrafik; bis zum naechsten "
                                                     "Eintrag uebergangen");
                      // For the words "a b Animation:" the warning names "a", "b" stays silent,
                      // and "Animation:" clears the mark so that the next stray word is named
                      // again.
                      imUebergangenen = !eintrag;
                      return !eintrag || leseEintrag(wort, datei);
                    }, '}', "");
  // Goes on only while the stream is still good. The loop takes the closing brace as one more word
  // and runs to the end of the file, so the last base graphic still wins.
  if (animationenZuEnde && datei)
  {
    // Every later word is passed over but a base graphic's.
    for (std::string wort; datei >> wort;)
      if (wort == "GrundGrafik:" && !leseGrundGrafikEintrag(datei))
        break;
  }
  else if (ganz)
    meldeUngelesenenRest(datei, "die Gebaeudegrafik");
}

bool CGebaeudeGrafikDaten::leseGrundGrafikEintrag(std::istream & ein)
{
  CDateiName bild;
  CRechteck ausschnitt;
  if (!(ein >> bild) || !leseBildAusschnitt(ein, ausschnitt, "der Ausschnitt der Grundgrafik"))
    return false;
  // Tested only after the cut-out has been read, so the stream stands behind the item and the list
  // can go on. The picture from an earlier item stays.
  if (!istDateiNameImDatenBaum(bild.getName()))
  {
    meldeEintragsFehler(ein, "das Bild " + bild.getName() + " liegt ausserhalb der Daten");
    return true;
  }
  IGrafik * grafik = getNorveltManager().getGrafikEngine();
  if (mpGrundGrafik != nullptr)
    grafik->recycleGrafikObjekt(mpGrundGrafik);
  mpGrundGrafik = &grafik->produziereGrafikObjektAusDatei(bild, 0xFF000000u, true, &ausschnitt);
  // The size comes from the cut-out, not from the picture file: a cut-out 64 wide and 48 high
  // gives 64 and 48.
  mpGrundGrafik->setOriginalBreite(ausschnitt.getBreite());
  mpGrundGrafik->setOriginalHoehe(ausschnitt.getHoehe());
  return true;
}

bool CGebaeudeGrafikDaten::leseEintrag(const std::string & wort, std::istream & ein)
{
  if (wort == "SpezialAnimation:")
  {
    leseSpezialAnimation(ein);
    return static_cast<bool>(ein);
  }
  // leseGGD passes only three words, so what is not "Animation:" here is "Animationskette:".
  auto * animation = new CGebaeudeTypAnimation(
    ein, wort == "Animation:" ? CGebaeudeTypAnimation::EForm::Einzeln : CGebaeudeTypAnimation::EForm::Kette);
  // The constructor reports failure only through istGueltig. A valid animation also means a good
  // stream, because pruefe refuses a failed one; hence the plain true below.
  if (animation->istGueltig())
  {
    mAnimationen.push_back(animation);
    return true;
  }
  meldeEintragsFehler(ein, "eine Gebaeudeanimation wurde abgelehnt");
  delete animation;
  return static_cast<bool>(ein);
}

void CGebaeudeGrafikDaten::leseSpezialAnimation(std::istream & ein)
{
  CAnimationsTyp typ;
  typ.setName(mDateiName.getName() + "SpezialAnimation:");
  if (!(ein >> typ))
  {
    CLog::fehler(mDateiName.getName() + ": die Spezialanimation bricht ab");
    return;
  }
  // Leaves an earlier special animation in place, and the list goes on as long as the stream is
  // good.
  if (typ.getAnzahlAnimationen() == 0 || typ.getFrequenz() == 0)
  {
    meldeEintragsFehler(ein, "die Spezialanimation hat keine Bilder oder die Frequenz 0");
    return;
  }
  CAnimationsFabrik & fabrik = getNorveltManager().getAnimationsFabrik();
  const CAnimationsTyp * prototyp = fabrik.fuegePrototypHinzu(new CAnimationsTyp(typ));
  // A later item replaces an earlier one, which must go back first or its pointer would be lost.
  if (mpSpezialAnimation != nullptr)
    fabrik.recycle(*mpSpezialAnimation);
  mpSpezialAnimation = &fabrik.produziere(*prototyp);
}
