/*
 * Holds the state that pictures share and gives neutral answers where a device would be needed.
 * Size queries go through the virtual getBreite and getHoehe, so a derived class that overrides
 * these changes the dependent answers too. Cut-out and picture size are set separately, and
 * neither setter adjusts the other.
 */
#include "graphics/CGrafikObjekt.h"

#include "foundation/CFloatVektor2D.h"
#include "foundation/CIntvector2D.h"

CGrafikObjekt::CGrafikObjekt() : mGrafikDateiName("noch_kein_Name") {}

CGrafikObjekt::CGrafikObjekt(const CDateiName & name) : mGrafikDateiName(name) {}

// The user count is left out on purpose of the list and so starts at its default of 1. Width and
// height come from the getters, so a template that overrides them passes on what it reports.
CGrafikObjekt::CGrafikObjekt(const CGrafikObjekt & vorlage)
  : IGrafikObjekt(vorlage),
    mAusschnitt(vorlage.mAusschnitt),
    mHoehe(vorlage.getHoehe()),
    mBreite(vorlage.getBreite()),
    mGrafikDateiName(vorlage.mGrafikDateiName),
    mIstBackbuffer(vorlage.mIstBackbuffer),
    mIstZeichenflaeche(vorlage.mIstZeichenflaeche)
{
}

CGrafikObjekt::~CGrafikObjekt() = default;

int CGrafikObjekt::getReferenzZaehler() { return mReferenzZaehler; }

// Only counts; reaching 0 deletes nothing here.
void CGrafikObjekt::verminderReferenzZaehler() { --mReferenzZaehler; }

void CGrafikObjekt::erhoeheReferenzZaehler() { ++mReferenzZaehler; }

const CRechteck & CGrafikObjekt::getAusschnitt() const { return mAusschnitt; }

const CRechteck & CGrafikObjekt::getOriginalAusschnitt() const { return getAusschnitt(); }

CIntvector2D CGrafikObjekt::getGroesse() const { return {getBreite(), getHoehe()}; }

int CGrafikObjekt::getBreite() const { return mBreite; }

int CGrafikObjekt::getHoehe() const { return mHoehe; }

int CGrafikObjekt::getOriginalBreite() const { return getBreite(); }

int CGrafikObjekt::getOriginalHoehe() const { return getHoehe(); }

// The original size simply mirrors the current one, so there is nothing to store.
void CGrafikObjekt::setOriginalBreite(int) {}

void CGrafikObjekt::setOriginalHoehe(int) {}

const CDateiName & CGrafikObjekt::getGrafikDateiName() const { return mGrafikDateiName; }

IGrafikObjekt & CGrafikObjekt::getGrafikObjekt() { return *this; }

std::uint32_t CGrafikObjekt::getTransparentfarbe() const { return 0; }

bool CGrafikObjekt::IstBackbuffer() const { return mIstBackbuffer; }

bool CGrafikObjekt::IstZeichenflaeche() const { return mIstZeichenflaeche; }

bool CGrafikObjekt::bistDuAnDieserStelleDurchsichtig(CIntvector2D) { return false; }

CFloatVektor2D CGrafikObjekt::getTexturGroesse() const { return CFloatVektor2D(getBreite(), getHoehe()); }

void CGrafikObjekt::setAusschnitt(const CRechteck & ausschnitt)
{
  mAusschnitt.setPositionX(ausschnitt.getPositionX());
  mAusschnitt.setPositionY(ausschnitt.getPositionY());
  mAusschnitt.setBreite(ausschnitt.getBreite());
  mAusschnitt.setHoehe(ausschnitt.getHoehe());
}

void CGrafikObjekt::clear() {}

void CGrafikObjekt::fuelle(const CRechteck &, std::uint32_t) {}

void CGrafikObjekt::restaurieren() {}

void CGrafikObjekt::setTexturLoeschen(bool) {}

bool CGrafikObjekt::hatGrafikAnDieserStelleDieFarbe(CIntvector2D, std::uint32_t) { return false; }

// Leaves the cut-out alone; a caller that wants the whole picture shown has to set that as well.
void CGrafikObjekt::setGroesse(int breite, int hoehe)
{
  mBreite = breite;
  mHoehe = hoehe;
}

// The far edges are exclusive: at width 10, x = 9 lies on the picture and x = 10 does not.
bool CGrafikObjekt::liegtImBild(const CIntvector2D & punkt) const
{
  return punkt.getX() >= 0 && punkt.getY() >= 0 && punkt.getX() < getBreite() && punkt.getY() < getHoehe();
}
