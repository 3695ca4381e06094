/*
 * Implements the deep copying of a value that owns a relief and an optional map through raw
 * pointers. Copying, assigning and setMap each allocate fresh objects, so no two instances share
 * one. The full types are included because the header only declares them, and copying and deleting
 * need their definitions.
 */
#include "gui/framework/values/CAnwendungsParameter.h"

#include "simulation/map/CMap.h"
#include "simulation/map/CRelief.h"

CAnwendungsParameter::CAnwendungsParameter() : mpRelief(new CRelief()) {}

CAnwendungsParameter::CAnwendungsParameter(const CAnwendungsParameter & anderer)
  : mDateiName(anderer.mDateiName), mErsterText(anderer.mErsterText), mSchalter(anderer.mSchalter),
    mZweiterText(anderer.mZweiterText), mZahl(anderer.mZahl), mpRelief(new CRelief(anderer.getRelief())),
    mpMap(anderer.mpMap ? new CMap(*anderer.mpMap) : nullptr), mName(anderer.mName), mAdresse(anderer.mAdresse)
{
}

CAnwendungsParameter::~CAnwendungsParameter()
{
  delete mpMap;
  delete mpRelief;
}

const CAnwendungsParameter & CAnwendungsParameter::operator=(const CAnwendungsParameter & anderer)
{
  // Without this check, self-assignment would delete the relief and then copy from the deleted
  // object.
  if (this == &anderer)
    return *this;
  mDateiName = anderer.mDateiName;
  mErsterText = anderer.mErsterText;
  mSchalter = anderer.mSchalter;
  mZahl = anderer.mZahl;
  mZweiterText = anderer.mZweiterText;
  mName = anderer.mName;
  mAdresse = anderer.mAdresse;
  delete mpRelief;
  mpRelief = new CRelief(anderer.getRelief());
  delete mpMap;
  mpMap = anderer.mpMap ? new CMap(*anderer.mpMap) : nullptr;
  return *this;
}

const CRelief & CAnwendungsParameter::getRelief() const { return *mpRelief; }

void CAnwendungsParameter::setMap(CMap * map)
{
  delete mpMap;
  mpMap = map ? new CMap(*map) : nullptr;
}
