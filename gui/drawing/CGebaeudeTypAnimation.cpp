/*
 * Turns the text of one building animation into links and conditions and decides whether the
 * result may be used. The constructor reads a single animation or a chain, each time options first
 * and animation types after, and then runs pruefe. leseOptionen walks the keys and leaves their
 * meaning to a handler, while leseAnimationsTyp fills the link added last. Trouble shows up as a
 * failed stream or through lehneAb, and both end in istGueltig being false.
 */
#include "gui/drawing/CGebaeudeTypAnimation.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "graphics/CAnimation.h"
#include "graphics/CAnimationsTyp.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/CAnimationsKettenGlied.h"
#include "gui/drawing/CGebaeudeGrafikDaten.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/factories/CAnimationsFabrik.h"

#include <istream>

int CGebaeudeTypAnimation::msAnimationsZaehler = 0;

CGebaeudeTypAnimation::CGebaeudeTypAnimation(std::istream & ein, EForm form)
{
  if (form == EForm::Einzeln)
    leseEinzeln(ein);
  else
    leseKette(ein);
  pruefe(ein);
}

// Defined here because destroying the links needs their complete class, which the header only
// declares.
CGebaeudeTypAnimation::~CGebaeudeTypAnimation() = default;

// Half a second is 12.5 and gives 12 frames; 0.03 seconds is 0.75 and gives 0, so a very short
// pause vanishes.
int CGebaeudeTypAnimation::sekundenZuFrames(float sekunden) { return static_cast<int>(sekunden * 25.0f); }

namespace
{
// An hour between two runs of an animation is far beyond any building's; a larger number only
// tells of a broken file (and would not fit the frame count).
constexpr float mcLaengstePauseSekunden = 3600.0f;
// 3600 seconds times 25 frames, so a pause has the same limit in either unit. Change both
// together.
constexpr int mcLaengstePauseFrames = 90'000;
constexpr int mcLetzterSoundFrame = 90'000;
} // namespace

// The range is checked before the conversion, so the result is at most 90000. On failure frames
// keeps its old value.
bool CGebaeudeTypAnimation::leseSekunden(std::istream & ein, int & frames, const std::string & was)
{
  float sekunden = 0.0f;
  if (!leseZahlImBereich(ein, sekunden, 0.0f, mcLaengstePauseSekunden, "Gebaeudeanimation: " + was))
    return false;
  frames = sekundenZuFrames(sekunden);
  return true;
}

bool CGebaeudeTypAnimation::leseFrames(std::istream & ein, int & frames, const std::string & was)
{
  return leseZahlImBereich(ein, frames, 0, mcLaengstePauseFrames, "Gebaeudeanimation: " + was);
}

bool CGebaeudeTypAnimation::istJa(const std::string & wort) { return wort == "ja" || wort == "Ja" || wort == "JA"; }

template <class F>
void CGebaeudeTypAnimation::leseOptionen(std::istream & ein, F behandle)
{
  // The options are optional: without the "<" nothing is consumed, and the caller reads on from
  // the same place.
  if (schaueNaechstesZeichen(ein) != '<')
    return;
  ein.get();
  // The separator after a key is taken whatever it is; a key no option has changes nothing and takes
  // no value. Either is named with its line.
  leseEintraegeBisSchluss(
    ein, "Gebaeudeanimation: die Optionen",
    [&]() {
      std::string schluessel;
      if (!lesePflichtWort(ein, schluessel, "Gebaeudeanimation: die Option") ||
          !leseUngepruefteMarke(ein, '=', "Gebaeudeanimation: die Option " + schluessel.substr(0, 80)))
        return false;
      // The handler returns false only for an unknown key. A known key with a bad value returns
      // true, and the stream state below then ends the block.
      if (!behandle(schluessel))
        meldeEintragsFehler(ein, "Gebaeudeanimation: die Option \"" + schluessel.substr(0, 80) +
                                   "\" gibt es nicht; sie aendert nichts");
      return static_cast<bool>(ein);
    },
    '>', "<{}");
}

void CGebaeudeTypAnimation::leseEinzeln(std::istream & ein)
{
  // The link must exist before the options are read, because a sound is stored in it. All other
  // keys belong to the animation.
  mGlieder.push_back(std::make_unique<CAnimationsKettenGlied>());
  CAnimationsKettenGlied & glied = *mGlieder.back();
  leseOptionen(ein, [&](const std::string & schluessel) {
    if (schluessel != "Sound")
      return setzeOption(schluessel, ein);
    leseSound(glied, ein);
    return true;
  });
  // The one link stands for the whole animation: while it waits for its run it shows the first
  // picture exactly when the animation asks for it.
  glied.setBasisBild(mBasisBild);
  leseAnimationsTyp(ein);
}

void CGebaeudeTypAnimation::leseKette(std::istream & ein)
{
  leseOptionen(ein, [&](const std::string & schluessel) { return setzeOption(schluessel, ein); });
  // No refusal is needed here: pruefe rejects a failed stream, and also a chain left without
  // links.
  if (!ein)
    return;
  // A link begins with its options or its type's brace.
  if (!leseUngepruefteMarke(ein, '{', "Gebaeudeanimation: die Kette"))
    return;
  leseEintraegeBisSchluss(ein, "Gebaeudeanimation: die Kette", [&]() {
    // Added before it is filled, since leseAnimationsTyp writes to the last link. If the type is
    // refused but the stream is good, the remaining links are still read, which leaves the stream
    // behind the chain for the next item.
    mGlieder.push_back(std::make_unique<CAnimationsKettenGlied>());
    CAnimationsKettenGlied & glied = *mGlieder.back();
    leseOptionen(ein, [&](const std::string & schluessel) { return setzeGliedOption(glied, schluessel, ein); });
    if (ein)
      leseAnimationsTyp(ein);
    return static_cast<bool>(ein);
  }, '}', "");
}

void CGebaeudeTypAnimation::leseSound(CAnimationsKettenGlied & glied, std::istream & ein)
{
  std::string name;
  // A file cut after the key is named like any other value missing at the end, not left to fail unheard.
  if (!lesePflichtWort(ein, name, "Gebaeudeanimation: der Sound") || name == "Nein" || name == "nein")
    return;
  int frame = 0;
  if (leseZahlImBereich(ein, frame, 0, mcLetzterSoundFrame, "Gebaeudeanimation: das Bild des Sounds " + name))
    glied.setzeSound(frame, name);
}

// Link keys are compared exactly as written, unlike the animation's keys, which setzeOption first
// turns to upper case.
bool CGebaeudeTypAnimation::setzeGliedOption(CAnimationsKettenGlied & glied, const std::string & schluessel,
                                             std::istream & ein)
{
  int frames = 0;
  std::string wort;
  if (schluessel == "MinPause")
  {
    if (leseSekunden(ein, frames, schluessel))
      glied.setMinimalePause(frames);
  }
  else if (schluessel == "MaxPause")
  {
    if (leseSekunden(ein, frames, schluessel))
      glied.setMaximalePause(frames);
  }
  else if (schluessel == "MinPauseFrames")
  {
    if (leseFrames(ein, frames, schluessel))
      glied.setMinimalePause(frames);
  }
  else if (schluessel == "MaxPauseFrames")
  {
    if (leseFrames(ein, frames, schluessel))
      glied.setMaximalePause(frames);
  }
  else if (schluessel == "BasisBild")
  {
    if (lesePflichtWort(ein, wort, "Gebaeudeanimation: " + schluessel))
      glied.setBasisBild(istJa(wort));
  }
  else if (schluessel == "Sound")
    leseSound(glied, ein);
  else
    return false;
  return true;
}

// The upper-case copy serves the comparison, the original spelling the messages.
bool CGebaeudeTypAnimation::setzeOption(const std::string & schluesselText, std::istream & ein)
{
  const std::string schluessel = UpperCaseString(schluesselText);
  int frames = 0;
  std::string wort;
  auto leseWort = [&]() -> bool { return static_cast<bool>(ein >> wort); };
  auto leseProzent = [&](float & wert) {
    leseZahlImBereich(ein, wert, 0.0f, 100.0f, "Gebaeudeanimation: " + schluesselText);
  };
  // The keys in seconds and in frames write the same field, so the later one wins: a minimum of 2
  // seconds followed by 10 frames leaves 10, not 50.
  if (schluessel == "MINIMALZEITZWISCHENZWEIANIMATIONEN")
  {
    if (leseSekunden(ein, frames, schluesselText))
      mMinimalePause = frames;
  }
  else if (schluessel == "MAXIMALZEITZWISCHENZWEIANIMATIONEN")
  {
    if (leseSekunden(ein, frames, schluesselText))
      mMaximalePause = frames;
  }
  else if (schluessel == "MINIMALFRAMESZWISCHENZWEIANIMATIONEN")
  {
    if (leseFrames(ein, frames, schluesselText))
      mMinimalePause = frames;
  }
  else if (schluessel == "MAXIMALFRAMESZWISCHENZWEIANIMATIONEN")
  {
    if (leseFrames(ein, frames, schluesselText))
      mMaximalePause = frames;
  }
  else if (schluessel == "MINIMALAUSLASTUNG")
    leseProzent(mMinimaleAuslastung);
  else if (schluessel == "MAXIMALAUSLASTUNG")
    leseProzent(mMaximaleAuslastung);
  else if (schluessel == "MINIMALTIERQUOTE")
    leseProzent(mMinimaleTierQuote);
  else if (schluessel == "MAXIMALTIERQUOTE")
    leseProzent(mMaximaleTierQuote);
  else if (schluessel == "BASISBILD")
    mBasisBild = leseWort() && istJa(wort);
  else if (schluessel == "ENDBILD")
    mEndBild = leseWort() && istJa(wort);
  else if (schluessel == "DURCHANKLICKENAKTIVIEREN")
    mDurchAnklickenAktivieren = leseWort() && istJa(wort);
  else if (schluessel == "INBESITZERFARBEEINFAERBEN")
    mInBesitzerFarbeEinfaerben = leseWort() && istJa(wort);
  else if (schluessel == "ISTNURBEISABOTAGEAKTIV")
  {
    // A missing word counts as "NEIN", but the failed stream makes pruefe refuse the animation
    // anyway.
    const std::string v = leseWort() ? UpperCaseString(wort) : std::string("NEIN");
    mSabotageBedingung = v != "NEIN";
    // The length tells the spy forms apart: "SABOTAGE" and "SPIONAGE" have 8 letters, the forms
    // ending in "SPION" 13. A new plain word must not exceed 8 letters, or it would count as a spy
    // form.
    mSabotageDurchSpion = v.size() > 8;
    mSabotage = v == "SABOTAGE" || v == "SABOTAGESPION";
    mSpionage = v == "SPIONAGE" || v == "SPIONAGESPION";
    mSpionVerlaesst = v == "AUFHEBENSPION";
  }
  else if (schluessel == "ISTNURBEIWERBUNGAKTIV")
  {
    const std::string v = leseWort() ? UpperCaseString(wort) : std::string("NEIN");
    mWerbungsBedingung = v != "NEIN";
    // The same trick: the plain kinds have at most 7 letters, those ending in "BERATER" at least
    // 12.
    mWerbungDurchBerater = v.size() > 9;
    // Cleared first, so that a repeated key leaves no kind from its earlier value, and "NEIN"
    // leaves none at all.
    mWerbeArten = SWerbeArten();
    if (mWerbungsBedingung)
    {
      mWerbeArten.familie = v == "FAMILIE" || v == "FAMILIEBERATER";
      mWerbeArten.kultur = v == "KULTUR" || v == "KULTURBERATER";
      mWerbeArten.szene = v == "SZENE" || v == "SZENEBERATER";
      mWerbeArten.fitness = v == "FITNESS" || v == "FITNESSBERATER";
    }
  }
  else if (schluessel == "ISTNURBEIPREISAENDERUNGAKTIV")
  {
    const std::string v = leseWort() ? UpperCaseString(wort) : std::string("NEIN");
    // Any word but "NEIN" switches the condition on, even one that matches none of the five values
    // below. At most one of those is true.
    mPreisBedingung = v != "NEIN";
    mPreisSenkenBerater = v == "SENKENBERATER";
    mPreisHebenBerater = v == "HEBENBERATER";
    mPreisHoch = v == "HOCH";
    mPreisNormal = v == "NORMAL";
    mPreisNiedrig = v == "NIEDRIG";
  }
  else if (schluessel == "ISTNURBEISTILLLEGENAKTIV")
  {
    const std::string v = leseWort() ? UpperCaseString(wort) : std::string("NEIN");
    mStillegungsBedingung = v != "NEIN";
    // Written with three L, as in the key, whereas "STILLGELEGT" has two. A misspelt value would
    // set the condition but none of the three flags.
    mStillegenBerater = v == "STILLLEGENBERATER";
    mStillgelegt = v == "STILLGELEGT";
    mAktivierenBerater = v == "AKTIVIERENBERATER";
  }
  else
    return false;
  return true;
}

void CGebaeudeTypAnimation::leseAnimationsTyp(std::istream & ein)
{
  CAnimationsTyp typ;
  typ.setName("GebaeudeTypAnimation" + std::to_string(msAnimationsZaehler));
  // Counts up for refused types too, so no number is used twice until the counter is reset.
  ++msAnimationsZaehler;
  ein >> typ;
  if (!ein)
  {
    lehneAb("der Animationstyp \"" + typ.getName() + "\" bricht ab");
    return;
  }
  // The pictures can be checked only once the whole type has been read. Empty places in the list
  // are passed over.
  for (const IGrafikObjekt * bild : typ.getGrafikObjektVector())
    if (bild != nullptr && !CGebaeudeGrafikDaten::istDateiNameImDatenBaum(bild->getGrafikDateiName().getName()))
    {
      lehneAb("ein Bild von \"" + typ.getName() + "\" liegt ausserhalb der Daten");
      return;
    }
  if (typ.getAnzahlAnimationen() == 0 || typ.getFrequenz() == 0)
  {
    // The chain player divides by both; such a link could never finish.
    lehneAb("der Animationstyp \"" + typ.getName() + "\" hat keine Bilder oder die Frequenz 0");
    return;
  }
  CAnimationsFabrik & fabrik = getNorveltManager().getAnimationsFabrik();
  // Only a type that passed all the checks gets here. The factory receives its own copy, since typ
  // ends with this method.
  const CAnimationsTyp * prototyp = fabrik.fuegePrototypHinzu(new CAnimationsTyp(typ));
  mGlieder.back()->setAnimation(&fabrik.produziere(*prototyp));
}

void CGebaeudeTypAnimation::pruefe(std::istream & ein)
{
  // The reason has already been logged; a second one would only follow from the first.
  if (!mGueltig)
    return;
  if (!ein)
  {
    lehneAb("der Text endet mitten in der Animation");
    return;
  }
  if (mGlieder.empty())
  {
    lehneAb("die Kette hat keine Glieder");
    return;
  }
  // A maximum of 0 is exempt: minimum 50 with maximum 0 passes, 50 with 10 is refused, 50 with 50
  // passes.
  if (mMaximalePause != 0 && mMaximalePause < mMinimalePause)
  {
    lehneAb("die laengste Pause liegt unter der kuerzesten");
    return;
  }
  // The same rule for each link's own pauses, which are kept apart from those of the animation.
  for (const auto & glied : mGlieder)
    if (glied->getMaximalePause() != 0 && glied->getMaximalePause() < glied->getMinimalePause())
    {
      lehneAb("die laengste Pause eines Glieds liegt unter seiner kuerzesten");
      return;
    }
}

// Only the first reason is logged, so a chain with two bad links gives one line. Nothing sets the
// flag back to true.
void CGebaeudeTypAnimation::lehneAb(const std::string & grund)
{
  if (mGueltig)
    CLog::fehler("Gebaeudeanimation abgelehnt: " + grund);
  mGueltig = false;
}
