/*
 * Holds what the sound table knows of one sound and gives plain access to it. The segment is a
 * borrowed pointer that copies share; the end event belongs to one object alone, so construction,
 * copying and assignment each make a new one.
 */
#include "sound/CSound.h"

#include "foundation/CEreignis0.h"

CSound::CSound() : mpEndeEreignis(std::make_unique<CEreignis0>()) {}

CSound::CSound(const CSound & anderer)
  : mDateiName(anderer.mDateiName),
    mpSegment(anderer.mpSegment),
    mIstImRam(anderer.mIstImRam),
    mpEndeEreignis(std::make_unique<CEreignis0>()),
    mWarVorherSchonAmSpielen(anderer.mWarVorherSchonAmSpielen)
{
}

CSound & CSound::operator=(const CSound & anderer)
{
  // Without this test a self-assignment would replace the end event and lose its subscribers.
  if (this == &anderer)
    return *this;
  mDateiName = anderer.mDateiName;
  mpSegment = anderer.mpSegment;
  mIstImRam = anderer.mIstImRam;
  mWarVorherSchonAmSpielen = anderer.mWarVorherSchonAmSpielen;
  mpEndeEreignis = std::make_unique<CEreignis0>();
  return *this;
}

// Defaulted here, where CEreignis0 is a complete type, as the unique_ptr needs to delete it.
CSound::~CSound() = default;

void CSound::setDateiName(CDateiName & name) { mDateiName = name; }
void CSound::setDatenZeiger(IDirectMusicSegment8 * segment) { mpSegment = segment; }
void CSound::setWarVorherSchonAmSpielen(bool warAmSpielen) { mWarVorherSchonAmSpielen = warAmSpielen; }
void CSound::setIstSoundImRam(bool imRam) { mIstImRam = imRam; }
CDateiName & CSound::getDateiName() { return mDateiName; }
IDirectMusicSegment8 * CSound::getDatenZeiger() { return mpSegment; }
CEreignis0 * CSound::getEndeEreignis() { return mpEndeEreignis.get(); }
bool CSound::getWarVorherSchonAmSpielen() { return mWarVorherSchonAmSpielen; }
bool CSound::istSoundImRam() { return mIstImRam; }
