#include "gui/drawing/CAufstellerMitPositionen.h"

#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "gui/drawing/CAufstellerMitDreieckBoden.h"
#include "gui/drawing/CAufstellerMitFeldBodenUndRueckwaenden.h"
#include "gui/drawing/CAufstellerMitRechteckBoden.h"
#include "gui/drawing/CAufstellerOhneBoden.h"
#include "gui/drawing/CAufstellerOhneFeldBodenMitVorderwaenden.h"

#include <algorithm>
#include <string>

CAufstellerMitPositionen::CAufstellerMitPositionen(int art)
{
  switch (art)
  {
    case mcAufstellerArtMitRechteckBoden:
      mpAufsteller = std::make_unique<CAufstellerMitRechteckBoden>();
      break;
    case mcAufstellerArtMitDreieckBoden:
      mpAufsteller = std::make_unique<CAufstellerMitDreieckBoden>();
      break;
    case mcAufstellerArtOhneBoden:
      mpAufsteller = std::make_unique<CAufstellerOhneBoden>();
      break;
    case mcAufstellerArtMitFeldBodenUndRueckwaenden:
      mpAufsteller = std::make_unique<CAufstellerMitFeldBodenUndRueckwaenden>();
      break;
    case mcAufstellerArtOhneFeldBodenMitVorderwaenden:
      mpAufsteller = std::make_unique<CAufstellerOhneFeldBodenMitVorderwaenden>();
      break;
    default:
      CLog::fehler("Aufsteller mit Positionen: unbekannte Art " + std::to_string(art));
      break;
  }
}

CAufstellerMitPositionen::~CAufstellerMitPositionen() = default;

void CAufstellerMitPositionen::malen(IDirect3DDevice8 * device) const
{
  if (mpAufsteller)
    mpAufsteller->malen(device);
}

IDirect3DTexture8 * CAufstellerMitPositionen::getTextur() { return mpAufsteller ? mpAufsteller->getTextur() : nullptr; }

void CAufstellerMitPositionen::setReferenzPunkt(const CFloatVektor2D & punkt)
{
  if (mpAufsteller)
    mpAufsteller->setReferenzPunkt(punkt);
}

void CAufstellerMitPositionen::setReferenzPunktGebaeude(int felder)
{
  if (mpAufsteller)
    mpAufsteller->setReferenzPunktGebaeude(felder);
}

void CAufstellerMitPositionen::setGrafik(const IGrafikObjekt * grafik)
{
  if (mpAufsteller)
    mpAufsteller->setGrafik(grafik);
}

void CAufstellerMitPositionen::setAnimation(const CAnimation * animation)
{
  if (mpAufsteller)
    mpAufsteller->setAnimation(animation);
}

void CAufstellerMitPositionen::setAnimationsPhase(int phase)
{
  if (mpAufsteller)
    mpAufsteller->setAnimationsPhase(phase);
}

void CAufstellerMitPositionen::setFarbe(std::uint32_t argb)
{
  if (mpAufsteller)
    mpAufsteller->setFarbe(argb);
}

SKnotenDaten * CAufstellerMitPositionen::getArray() const { return mpAufsteller ? mpAufsteller->getArray() : nullptr; }

const CAnimation * CAufstellerMitPositionen::getAnimation() const
{
  return mpAufsteller ? mpAufsteller->getAnimation() : nullptr;
}

const IGrafikObjekt * CAufstellerMitPositionen::getGrafik() const
{
  return mpAufsteller ? mpAufsteller->getGrafik() : nullptr;
}

int CAufstellerMitPositionen::getAnzahlKnotenProAufsteller() const
{
  return mpAufsteller ? mpAufsteller->getAnzahlKnotenProAufsteller() : 0;
}

const CFloatVektor2D & CAufstellerMitPositionen::getReferenzPunkt() const
{
  static const CFloatVektor2D sUrsprung(0.0f, 0.0f);
  return mpAufsteller ? mpAufsteller->getReferenzPunkt() : sUrsprung;
}

void CAufstellerMitPositionen::berechneKnoten(float zVersatz)
{
  if (mpAufsteller)
    mpAufsteller->berechneKnoten(zVersatz);
}

void CAufstellerMitPositionen::setzePosition(const CMapPosition & position)
{
  const int x = position.getKoordinate().getSpalte();
  const int y = position.getKoordinate().getZeile();
  if (!mPositionen.istImFeld(x, y))
  {
    CLog::fehler("Aufsteller mit Positionen: Feld (" + std::to_string(x) + "," + std::to_string(y) +
                 ") liegt ausserhalb des Rasters");
    return;
  }
  mPositionen.setze(x, y, position);
}

void CAufstellerMitPositionen::entferneAllePositionen() { mPositionen.leere(); }

void CAufstellerMitPositionen::leereSichtbarePositionen() { mSichtbarePositionen.clear(); }

void CAufstellerMitPositionen::berechneSichtbarePositionen(const CRechteck & bereich)
{
  const int x0 = std::max(bereich.getPositionX(), 0);
  const int x1 = std::min(bereich.getRechts(), mPositionen.getBreite());
  const int y0 = std::max(bereich.getPositionY(), 0);
  const int y1 = std::min(bereich.getUnten(), mPositionen.getHoehe());
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (const CMapPosition * position = mPositionen.get(x, y))
        mSichtbarePositionen.push_back(*position);
}
