/*
 * Turns the frame counter shared by the chains into the picture step one building shows.
 * getAnimationsPhase walks the links from mAktuellerIndex, comparing the counter with the planned
 * start times; past the last link it holds the end image or tests click and state, and
 * bestimmeStartZeiten plans the next run. The state checks are joined by AND and pass when there
 * is no building. As the phase query moves the index, getAktuellenIndex and getAktuellenAufsteller
 * fit a frame only after it.
 */
#include "gui/drawing/CGebaeudeAnimationsKette.h"

#include "graphics/CAnimation.h"
#include "gui/drawing/CAnimationsKettenGlied.h"
#include "gui/drawing/CGebaeudeTypAnimation.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/IGebaeude.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::int32_t CGebaeudeAnimationsKette::msFrameZaehler = 0;

CGebaeudeAnimationsKette::CGebaeudeAnimationsKette(const std::vector<IAufsteller *> & aufsteller,
                                                   const CGebaeudeTypAnimation * animation, IGebaeude * gebaeude)
  : mpKettenBeschreibung(animation), mpGebaeude(gebaeude), mAufstellerListe(aufsteller),
    mStartZeiten(aufsteller.size(), -1)
{
  // The description is dereferenced here, so it must not be null; the building may be. Only chains
  // started by a click need the selection event.
  if (mpKettenBeschreibung->getDurchAnklickenAktivieren() && existiertSpielZustand())
  {
    mpAnklickBehandler = std::make_unique<CEreignisBehandler1<CGebaeudeAnimationsKette, IGebaeude *>>(
      this, &CGebaeudeAnimationsKette::wennSelektiertesGebaeudeGeaendert);
    getSpielZustand().anmeldenAnEreignisAenderungSelektiertesGebaeude(mpAnklickBehandler.get());
  }
}

CGebaeudeAnimationsKette::~CGebaeudeAnimationsKette()
{
  // The handler was registered by its address, so it must be deregistered before the unique_ptr
  // frees it. The game state may already be gone by then.
  if (mpAnklickBehandler && existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungSelektiertesGebaeude(mpAnklickBehandler.get());
}

int CGebaeudeAnimationsKette::getDauer(std::size_t glied) const
{
  const CAnimation * animation = mpKettenBeschreibung->getGlieder()[glied]->getAnimation();
  // Length times frames per picture: 5 pictures at 3 frames each last 15 frames.
  return animation == nullptr ? 0 : animation->getLaenge() * static_cast<int>(animation->getFrequenz());
}

int CGebaeudeAnimationsKette::getAnimationsPhase(bool & neuerSchritt)
{
  // Every pass either returns or moves one link on; a run needs the conditions to hold, so the
  // walk is bounded even for a chain whose links last no frame at all.
  for (std::size_t durchgang = 0; durchgang <= 2 * mAufstellerListe.size() + 2; ++durchgang)
  {
    neuerSchritt = false;
    const std::size_t i = static_cast<std::size_t>(mAktuellerIndex);
    if (i >= mAufstellerListe.size() || i >= mpKettenBeschreibung->getGlieder().size())
      return -1;
    // A link never planned counts as long finished: the large d carries the first call past the
    // links to the condition test, which plans the first real run.
    std::int32_t d = 10000000;
    if (mStartZeiten[i] == -1)
      mStartZeiten[i] = 0;
    else
      d = msFrameZaehler - mStartZeiten[i];
    const CAnimation * animation = mpKettenBeschreibung->getGlieder()[i]->getAnimation();
    // The start still lies ahead, so this is the pause before the link, filled by the link's own
    // base image if it has one.
    if (d < 0)
      return mpKettenBeschreibung->getGlieder()[i]->getBasisBild() ? 0 : -1;
    const int laenge = animation != nullptr ? animation->getLaenge() : 0;
    const int frequenz = animation != nullptr ? static_cast<int>(animation->getFrequenz()) : 0;
    // With 5 pictures at 3 frames each, d = 6 begins step 2, d = 7 still shows it, and d = 15
    // moves on to the next link.
    if (frequenz > 0 && d % frequenz == 0)
      neuerSchritt = true;
    if (frequenz > 0 && d < laenge * frequenz)
      return d / frequenz;
    if (i + 1 < mAufstellerListe.size())
    {
      mAktuellerIndex = static_cast<int>(i + 1);
      continue;
    }
    // The end image stays as long as the state conditions hold. Once they fail, the first start
    // time becomes 0, which keeps the image from being held again until a new run is planned.
    if (mpKettenBeschreibung->getEndBild() && mStartZeiten[0] != 0)
    {
      if (pruefeZustand())
      {
        mHaeltEndbild = true;
        return laenge - 1;
      }
      mStartZeiten[0] = 0;
      mHaeltEndbild = false;
    }
    mAktuellerIndex = 0;
    // The click test comes first, so a click is used up even when the state then forbids the run.
    // After planning, the walk resumes at link 0 within the same frame.
    if (pruefeAnklicken() && pruefeZustand())
    {
      bestimmeStartZeiten();
      continue;
    }
    return mpKettenBeschreibung->getBasisBild() ? 0 : -1;
  }
  return mpKettenBeschreibung->getBasisBild() ? 0 : -1;
}

int CGebaeudeAnimationsKette::getAktuellenIndex() const
{
  return mHaeltEndbild ? static_cast<int>(mAufstellerListe.size()) - 1 : mAktuellerIndex;
}

IAufsteller * CGebaeudeAnimationsKette::getAktuellenAufsteller() const
{
  const int index = getAktuellenIndex();
  return index >= 0 && static_cast<std::size_t>(index) < mAufstellerListe.size()
           ? mAufstellerListe[static_cast<std::size_t>(index)]
           : nullptr;
}

void CGebaeudeAnimationsKette::bestimmeStartZeiten()
{
  const int minimum = mpKettenBeschreibung->getMinimalePause();
  const int maximum = mpKettenBeschreibung->getMaximalePause();
  // A maximum of 0 means no delay. Otherwise it must not be below the minimum, because the
  // difference plus one is the divisor: 10 and 20 give rand() % 11, thus 10 to 20 frames.
  mStartZeiten[0] = maximum == 0 ? msFrameZaehler : msFrameZaehler + minimum + std::rand() % (maximum + 1 - minimum);
  for (std::size_t i = 1; i < mStartZeiten.size(); ++i)
  {
    const CAnimationsKettenGlied & glied = *mpKettenBeschreibung->getGlieder()[i];
    const int dauer = getDauer(i - 1);
    const int minP = glied.getMinimalePause();
    const int maxP = glied.getMaximalePause();
    // Each start builds on the end of the link before: start 100, duration 15 and pause 5 give
    // 120. The first link's own pause is not used, since the chain's delay stands in its place.
    mStartZeiten[i] = mStartZeiten[i - 1] + dauer + (maxP == 0 ? 0 : minP + std::rand() % (maxP + 1 - minP));
  }
}

void CGebaeudeAnimationsKette::wennSelektiertesGebaeudeGeaendert(IGebaeude * selektiert)
{
  // The objects' operator== decides, not pointer equality. A null selection leaves a pending click
  // in place.
  if (selektiert != nullptr && mpGebaeude != nullptr && *selektiert == *mpGebaeude)
    mWurdeAngeklickt = true;
}

float CGebaeudeAnimationsKette::getAuslastungInProzent(int auslastung, int kapazitaet)
{
  if (kapazitaet == 0)
    return 100.0f;
  // The product is formed in double, so it cannot overflow an int. 30 of 40 gives 75; 50 of 40 is
  // cut to 100.
  const double prozent = static_cast<double>(auslastung) * 100.0 / static_cast<double>(kapazitaet);
  if (std::isnan(prozent))
    return 100.0f;
  return static_cast<float>(std::clamp(prozent, 0.0, 100.0));
}

bool CGebaeudeAnimationsKette::pruefeAnklicken()
{
  // Reading clears the click. Several clicks during a run count as one and are looked at only
  // after its end.
  const bool angeklickt = mWurdeAngeklickt;
  mWurdeAngeklickt = false;
  return !mpKettenBeschreibung->getDurchAnklickenAktivieren() || angeklickt;
}

bool CGebaeudeAnimationsKette::pruefeAuslastung() const
{
  if (mpGebaeude == nullptr)
    return true;
  const float p = getAuslastungInProzent(mpGebaeude->getAuslastung(), mpGebaeude->getKapazitaet());
  return mpKettenBeschreibung->getMinimaleAuslastung() <= p && p <= mpKettenBeschreibung->getMaximaleAuslastung();
}

bool CGebaeudeAnimationsKette::pruefeTierQuote() const
{
  if (mpGebaeude == nullptr)
    return true;
  const float q = std::clamp(mpGebaeude->getTierQuote(), 0.0f, 100.0f);
  return mpKettenBeschreibung->getMinimaleTierQuote() <= q && q <= mpKettenBeschreibung->getMaximaleTierQuote();
}

bool CGebaeudeAnimationsKette::pruefeSabotage() const
{
  const CGebaeudeTypAnimation & a = *mpKettenBeschreibung;
  if (!a.getSabotageBedingung() || mpGebaeude == nullptr)
    return true;
  // Without the spy flag the building's own condition decides, with it the spy's current job.
  // Sabotage is tested before spying, and a condition without a kind passes.
  if (!a.getSabotageDurchSpion())
  {
    if (a.getSabotage())
      return mpGebaeude->istVerschreckt();
    if (a.getSpionage())
      return mpGebaeude->istAusspioniert();
    return true;
  }
  const int job = static_cast<int>(mpGebaeude->getSpionJob());
  if (a.getSabotage())
    return job == 1;
  if (a.getSpionage())
    return job == 0;
  if (a.getSpionVerlaesst())
    return job == 2;
  return true;
}

bool CGebaeudeAnimationsKette::pruefeWerbung() const
{
  const CGebaeudeTypAnimation & a = *mpKettenBeschreibung;
  if (!a.getWerbungsBedingung() || mpGebaeude == nullptr)
    return true;
  const CGebaeudeTypAnimation::SWerbeArten & arten = a.getWerbeArten();
  if (!a.getWerbungDurchBerater())
  {
    // The array position is the index into the advertising effect, fitness 0 to familie 3. Only
    // the first flag set is tested; with none, advertising must lift the reputation.
    const bool flaggen[4] = {arten.fitness, arten.kultur, arten.szene, arten.familie};
    for (int stelle = 0; stelle < 4; ++stelle)
      if (flaggen[stelle])
        return mpGebaeude->getWerbeEffekt().get(stelle) >= 2;
    return mpGebaeude->getRufMitWerbungAlsInt() > mpGebaeude->getRufAlsInt();
  }
  const int job = static_cast<int>(mpGebaeude->getBeraterJob());
  if (arten.familie)
    return job == 7;
  if (arten.szene)
    return job == 5;
  if (arten.kultur)
    return job == 6;
  if (arten.fitness)
    return job == 8;
  return job == 4;
}

bool CGebaeudeAnimationsKette::pruefePreis() const
{
  const CGebaeudeTypAnimation & a = *mpKettenBeschreibung;
  if (!a.getPreisBedingung() || mpGebaeude == nullptr)
    return true;
  // The adviser flags are tested first, so a price level set beside one is not looked at.
  if (a.getPreisHebenBerater())
    return static_cast<int>(mpGebaeude->getBeraterJob()) == 2;
  if (a.getPreisSenkenBerater())
    return static_cast<int>(mpGebaeude->getBeraterJob()) == 3;
  const int niveau = static_cast<int>(mpGebaeude->getPreisNiveau());
  if (a.getPreisHoch())
    return niveau == 2;
  if (a.getPreisNormal())
    return niveau == 1;
  if (a.getPreisNiedrig())
    return niveau == 0;
  return true;
}

bool CGebaeudeAnimationsKette::pruefeStilllegen() const
{
  const CGebaeudeTypAnimation & a = *mpKettenBeschreibung;
  if (!a.getStillegungsBedingung() || mpGebaeude == nullptr)
    return true;
  if (a.getStillgelegt())
    return mpGebaeude->istStillgelegt();
  if (a.getStillegenBerater())
    return static_cast<int>(mpGebaeude->getBeraterJob()) == 0;
  if (a.getAktivierenBerater())
    return static_cast<int>(mpGebaeude->getBeraterJob()) == 1;
  return true;
}

bool CGebaeudeAnimationsKette::pruefeZustand() const
{
  return pruefeAuslastung() && pruefeTierQuote() && pruefeSabotage() && pruefeWerbung() && pruefeStilllegen() &&
         pruefePreis();
}
