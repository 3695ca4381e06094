/*
 * Moves one animation through the steps of its type. play() checks the type's period, sets mSpielt
 * and registers a connection whose callback is naechsterSchritt(); each call then moves
 * mAktuellerSchritt on, wraps or stops at the end, and plays the sound on the sound step. Picture,
 * size, length and period are looked up from the type on demand. mSpielt and mpVerbindung are
 * separate states: a derived class can be registered without playing, or set the flag without a
 * connection here.
 */
#include "graphics/CAnimation.h"

#include "foundation/Arithmetik.h"
#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "foundation/CTaktgeber.h"
#include "graphics/CAnimationTonAbspielStrategieTueNichts.h"
#include "graphics/CAnimationsTaktVerbindung.h"
#include "graphics/CAnimationsTyp.h"
#include "graphics/IGrafikObjekt.h"

#include <limits>

// Constant-initialised: no constructor runs at load time.
IFabrik * CAnimation::mpFabrik = nullptr;

const std::string & CAnimation::getAnimationsProduktTypID()
{
  static const std::string text = "Animation";
  return text;
}

CAnimation::CAnimation(const CAnimationsTyp & typ)
  : CProdukt(getAnimationsProduktTypID()),
    mpTyp(&typ),
    mpTonStrategie(std::make_unique<CAnimationTonAbspielStrategieTueNichts>())
{
}

// The playing flag and the connection keep their defaults: the other's connection calls back into
// the other object, so it cannot be shared.
CAnimation::CAnimation(const CAnimation & andere)
  : CProdukt(andere.getProduktTypID()),
    AGrafikEngineTaktKlient(andere),
    mSchrittweite(andere.mSchrittweite),
    mLoop(andere.mLoop),
    mAktuellerSchritt(andere.mAktuellerSchritt),
    mpTyp(andere.mpTyp),
    mTonSchritt(andere.mTonSchritt),
    mpTonStrategie(andere.mpTonStrategie->clone())
{
  if (!mpTonStrategie)
    mpTonStrategie = std::make_unique<CAnimationTonAbspielStrategieTueNichts>();
}

CAnimation & CAnimation::operator=(const CAnimation & andere)
{
  if (this == &andere)
    return *this;
  CProdukt::operator=(andere);
  mSchrittweite = andere.mSchrittweite;
  mLoop = andere.mLoop;
  // Written directly, so taking over a step that is the sound step plays nothing.
  mAktuellerSchritt = andere.mAktuellerSchritt;
  // While this animation plays, its connection keeps the period of the former type until it is
  // registered anew.
  mpTyp = andere.mpTyp;
  mTonSchritt = andere.mTonSchritt;
  setTonStrategie(*andere.mpTonStrategie);
  return *this;
}

CAnimation::~CAnimation()
{
  mpTonStrategie.reset();
  CAnimation::stop();
  // Registered without playing (a derived class may do so): the clock must not keep calling.
  if (mpVerbindung)
    CAnimation::abmelden();
}

void CAnimation::setTonStrategie(const IAnimationTonAbspielStrategie & strategie)
{
  // The copy is made before the old strategy is destroyed, so passing this animation's own
  // strategy works.
  std::unique_ptr<IAnimationTonAbspielStrategie> kopie(strategie.clone());
  if (!kopie)
  {
    CLog::fehler("Animation: Tonstrategie ohne Kopie; es bleibt still");
    kopie = std::make_unique<CAnimationTonAbspielStrategieTueNichts>();
  }
  mpTonStrategie = std::move(kopie);
}

const IAnimationTonAbspielStrategie & CAnimation::getTonStrategie() const { return *mpTonStrategie; }

int CAnimation::getBreite() const
{
  const IGrafikObjekt * objekt = getGrafikObjekt();
  return objekt ? objekt->getAusschnitt().getBreite() : 0;
}

int CAnimation::getHoehe() const
{
  const IGrafikObjekt * objekt = getGrafikObjekt();
  return objekt ? objekt->getAusschnitt().getHoehe() : 0;
}

void CAnimation::rewind() { mAktuellerSchritt = 0; }

void CAnimation::stop()
{
  if (!mSpielt)
    return;
  // The flag falls first: an event that still arrives is ignored by naechsterSchritt().
  mSpielt = false;
  abmelden();
}

void CAnimation::play()
{
  if (mSpielt || !kannSpielen())
    return;
  mSpielt = true;
  anmelden();
}

bool CAnimation::kannSpielen() const
{
  const std::string name = "Animation \"" + mpTyp->getName() + "\": ";
  const std::uint32_t periode = getFrequenz();
  if (periode == 0 || periode > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
  {
    CLog::fehler(name + "Frequenz " + std::to_string(periode) + " passt auf keinen Takt; sie spielt nicht");
    return false;
  }
  // Without a loop a type with no steps may play: its first clock event finds no next step and
  // stops it.
  if (mLoop && getLaenge() <= 0)
  {
    CLog::fehler(name + "Typ ohne Schritte kann nicht in Schleife spielen");
    return false;
  }
  return true;
}

void CAnimation::anmelden()
{
  // A second connection would be called twice per slot.
  if (mpVerbindung)
    return;
  const std::uint32_t periode = getFrequenz();
  if (!CTaktgeber::pruefePeriode(periode))
    return;
  // The callback captures this object's address, so the connection must be given up before the
  // object dies; the destructor sees to that.
  mpVerbindung = std::make_unique<CAnimationsTaktVerbindung>([this] { naechsterSchritt(); }, periode);
  anmeldenAnTakt(mpVerbindung.get(), periode, 0);
}

void CAnimation::abmelden() { gibVerbindungAb(false); }

void CAnimation::abmeldenVerspaetet() { gibVerbindungAb(true); }

void CAnimation::gibVerbindungAb(bool verspaetet)
{
  if (!mpVerbindung)
    return;
  // With the period it was registered with, even if the type's period changed since.
  if (verspaetet)
    abmeldenVonTaktVerspaetet(mpVerbindung.get(), mpVerbindung->getPeriode());
  else
    abmeldenVonTakt(mpVerbindung.get(), mpVerbindung->getPeriode());
  // Ownership moves to the list of released connections instead of ending here, because this may
  // run inside the connection's own callback. The pointer is null afterwards, so anmelden() can
  // make a new connection.
  CAnimationsTaktVerbindung::entlasse(std::move(mpVerbindung));
}

void CAnimation::SpieleSoundEffektAb() { mpTonStrategie->SpieleEffektAb(); }

void CAnimation::setSchrittweite(int schrittweite)
{
  if (schrittweite < 0)
  {
    CLog::fehler("Animation \"" + mpTyp->getName() + "\": negative Schrittweite " + std::to_string(schrittweite) +
                 " verworfen");
    return;
  }
  mSchrittweite = schrittweite;
}

void CAnimation::naechsterSchritt()
{
  if (!mSpielt)
    return;
  const int laenge = getLaenge();
  // Added in 64 bits so that a large step width cannot overflow. With 8 steps, step 6 and width 3
  // the sum is 9: a loop goes on at step 1, while without a loop the animation stops and stays at
  // step 6.
  const std::int64_t naechster = static_cast<std::int64_t>(mAktuellerSchritt) + mSchrittweite;
  if (mLoop)
  {
    // A type without steps has nothing to loop through.
    if (laenge > 0)
      setAktuellerAnimationsSchritt(SafeMod(static_cast<std::int32_t>(naechster % laenge), laenge));
  }
  else if (naechster < laenge)
    setAktuellerAnimationsSchritt(static_cast<int>(naechster));
  else
    stop();
}

void CAnimation::setAktuellerAnimationsSchritt(int schritt)
{
  mAktuellerSchritt = schritt;
  // Compares only the step landed on: with width 2 from step 0, a sound step of 3 is passed over
  // in silence. With width 0 the same step is set again at each event, and so is its sound.
  if (mAktuellerSchritt == mTonSchritt)
    SpieleSoundEffektAb();
}

std::uint32_t CAnimation::getFrequenz() const { return mpTyp->getFrequenz(); }

int CAnimation::getLaenge() const { return mpTyp->getAnzahlAnimationen(); }

CFloatVektor2D CAnimation::getReferenzPunkt() const { return mpTyp->getReferenzPunkt(); }

IGrafikObjekt * CAnimation::getGrafikObjekt() const { return mpTyp->getGrafikObjekt(mAktuellerSchritt); }
