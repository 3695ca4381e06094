#include "gui/drawing/CAufstellerGruppe.h"

#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "gui/drawing/CAufstellerMitDreieckBoden.h"
#include "gui/drawing/CAufstellerMitFeldBodenUndRueckwaenden.h"
#include "gui/drawing/CAufstellerMitRechteckBoden.h"
#include "gui/drawing/CAufstellerOhneBoden.h"
#include "gui/drawing/CAufstellerOhneFeldBodenMitVorderwaenden.h"

#include <algorithm>
#include <string>

CAufstellerGruppe::CAufstellerGruppe(int art)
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
      CLog::fehler("Aufstellergruppe: unbekannte Art " + std::to_string(art));
      break;
  }
}

CAufstellerGruppe::~CAufstellerGruppe() = default;

void CAufstellerGruppe::malen(IDirect3DDevice8 * device) const
{
  if (mpAufsteller)
    mpAufsteller->malen(device);
}

IDirect3DTexture8 * CAufstellerGruppe::getTextur() { return mpAufsteller ? mpAufsteller->getTextur() : nullptr; }

void CAufstellerGruppe::setReferenzPunkt(const CFloatVektor2D & punkt)
{
  if (mpAufsteller)
    mpAufsteller->setReferenzPunkt(punkt);
}

void CAufstellerGruppe::setReferenzPunktGebaeude(int felder)
{
  if (mpAufsteller)
    mpAufsteller->setReferenzPunktGebaeude(felder);
}

void CAufstellerGruppe::setGrafik(const IGrafikObjekt * grafik)
{
  if (mpAufsteller)
    mpAufsteller->setGrafik(grafik);
}

void CAufstellerGruppe::setAnimation(const CAnimation * animation)
{
  if (mpAufsteller)
    mpAufsteller->setAnimation(animation);
}

void CAufstellerGruppe::setAnimationsPhase(int phase)
{
  if (mpAufsteller)
    mpAufsteller->setAnimationsPhase(phase);
}

void CAufstellerGruppe::setFarbe(std::uint32_t argb)
{
  if (mpAufsteller)
    mpAufsteller->setFarbe(argb);
}

SKnotenDaten * CAufstellerGruppe::getArray() const { return mpAufsteller ? mpAufsteller->getArray() : nullptr; }

const CAnimation * CAufstellerGruppe::getAnimation() const
{
  return mpAufsteller ? mpAufsteller->getAnimation() : nullptr;
}

const IGrafikObjekt * CAufstellerGruppe::getGrafik() const
{
  return mpAufsteller ? mpAufsteller->getGrafik() : nullptr;
}

int CAufstellerGruppe::getAnzahlKnotenProAufsteller() const
{
  return mpAufsteller ? mpAufsteller->getAnzahlKnotenProAufsteller() : 0;
}

const CFloatVektor2D & CAufstellerGruppe::getReferenzPunkt() const
{
  static const CFloatVektor2D sUrsprung(0.0f, 0.0f);
  return mpAufsteller ? mpAufsteller->getReferenzPunkt() : sUrsprung;
}

void CAufstellerGruppe::berechneKnoten(float zVersatz)
{
  if (mpAufsteller)
    mpAufsteller->berechneKnoten(zVersatz);
}

void CAufstellerGruppe::fuegeHinzu(const CMapPosition & position)
{
  const int x = position.getKoordinate().getSpalte();
  const int y = position.getKoordinate().getZeile();
  if (x < 0 || y < 0 || x >= mcRasterGroesse || y >= mcRasterGroesse)
  {
    CLog::fehler("Aufstellergruppe: Feld (" + std::to_string(x) + "," + std::to_string(y) +
                 ") liegt ausserhalb des Rasters");
    return;
  }
  mInstanzen[x + y * mcRasterGroesse].push_back(position);
  ++mAnzahl;
}

void CAufstellerGruppe::leereAlle()
{
  mInstanzen.clear();
  mAnzahl = 0;
}

void CAufstellerGruppe::leereSichtbare() { mSichtbare.clear(); }

void CAufstellerGruppe::berechneSichtbare(const CRechteck & bereich)
{
  const int x0 = std::max(bereich.getPositionX(), 0);
  const int x1 = std::min(bereich.getRechts(), mcRasterGroesse);
  const int y0 = std::max(bereich.getPositionY(), 0);
  const int y1 = std::min(bereich.getUnten(), mcRasterGroesse);
  if (x0 >= x1)
    return;
  for (int y = y0; y < y1; ++y)
  {
    const auto ende = mInstanzen.lower_bound(x1 + y * mcRasterGroesse);
    for (auto it = mInstanzen.lower_bound(x0 + y * mcRasterGroesse); it != ende; ++it)
      mSichtbare.insert(mSichtbare.end(), it->second.begin(), it->second.end());
  }
}
