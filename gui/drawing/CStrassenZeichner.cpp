#include "gui/drawing/CStrassenZeichner.h"

#include "foundation/KUntergrund.h"
#include "gui/drawing/CStrassenTexturVerwaltung.h"
#include "simulation/map/CFeld.h"
#include "simulation/paths/CStrasse.h"

CStrassenZeichner::CStrassenZeichner(unsigned int strassenArt) : CStrassenZeichner(strassenArt, 0) {}

CStrassenZeichner::CStrassenZeichner(unsigned int strassenArt, unsigned int untergrund)
  : mStrassenArt(strassenArt), mpWaehler(std::make_unique<AStrassenStueckWaehler>(strassenArt))
{
  if (const CStrassenTexturVerwaltung * verwaltung = getCursorWaehler())
    mpTexturen = verwaltung->getStrassenTextur(strassenArt, untergrund);
}

CStrassenZeichner::~CStrassenZeichner() = default;

bool CStrassenZeichner::istFeldZuZeichnen(const CFeld * feld) const
{
  return feld != nullptr && feld->getStrasseConst().istVonStrassenArt(mStrassenArt);
}

unsigned int CStrassenZeichner::getArt(const CFeld * feld) const
{
  return feld != nullptr ? mpWaehler->berechneStueck(*feld) : mcSS_KeineVerbindung;
}

bool CStrassenZeichner::hatSichGeaendert(const CFeld * aufDerKarte, const CFeld * vorher) const
{
  const CStrasse & jetzt = aufDerKarte->getStrasseConst();
  const CStrasse & frueher = vorher->getStrasseConst();
  if (!jetzt.istVonStrassenArt(mStrassenArt) && !frueher.istVonStrassenArt(mStrassenArt))
    return false;
  // The whole record, not the union of the masks: a footpath laid along a straight road leaves the
  // union as it was but turns the road into a crossing piece.
  return jetzt != frueher;
}
