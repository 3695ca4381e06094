#include "gui/drawing/CGrafikKnotenArrayFelder.h"

#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"

std::uint32_t CGrafikKnotenArrayFelder::Koordinate2Index(const CKoordinate & koordinate) const
{
  const auto it = mKoordinate2Index.find(koordinate);
  return it != mKoordinate2Index.end() ? it->second : 0u;
}

CKoordinate CGrafikKnotenArrayFelder::Index2Koordinate(std::uint32_t index) const
{
  const auto it = mIndex2Koordinate.find(index);
  return it != mIndex2Koordinate.end() ? it->second : CKoordinate(0, 0);
}

void CGrafikKnotenArrayFelder::bestimmeAnzahlKnoten()
{
  const CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  mAnzahlKnoten = map != nullptr ? map->getAnzahlFelder() * 5u : 0u;
}

void CGrafikKnotenArrayFelder::setzeKnoten(std::uint32_t index, const CKoordinate & punkt, float hoehe, float u, float v)
{
  SKnotenDaten & k = mpArray[index];
  k.x = static_cast<float>(punkt.getSpalte()) * 75.0f;
  k.y = static_cast<float>(punkt.getZeile()) * 75.0f;
  k.z = mcRealeHoehenStufe * hoehe;
  k.nx = 0.0f;
  k.ny = 0.0f;
  k.nz = 1.0f;
  k.farbe = 0x00FFFFFF;
  k.tu = u;
  k.tv = v;
}

void CGrafikKnotenArrayFelder::fuelleArray()
{
  mKoordinate2Index.clear();
  mIndex2Koordinate.clear();
  CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  if (map == nullptr || !mpArray)
    return;
  std::uint32_t index = 0;
  CMapIterator feld = map->getIterator();
  for (feld.Anfang(); !feld.istFertig() && index + 4 < mAnzahlKnoten; feld.Weiter(), index += 5)
  {
    const CKoordinate k = feld.getKoordinate();
    const int x = k.getSpalte();
    const int y = k.getZeile();
    setzeKnoten(index, k, feld.getHoeheFeldMitte(), 0.5f, 0.5f);
    setzeKnoten(index + 1, CKoordinate(x, y - 1), static_cast<float>(feld.getHoeheOben()), 0.0f, 0.0f);
    setzeKnoten(index + 2, CKoordinate(x + 1, y), static_cast<float>(feld.getHoeheRechts()), 1.0f, 0.0f);
    setzeKnoten(index + 3, CKoordinate(x, y + 1), static_cast<float>(feld.getHoeheUnten()), 1.0f, 1.0f);
    setzeKnoten(index + 4, CKoordinate(x - 1, y), static_cast<float>(feld.getHoeheLinks()), 0.0f, 1.0f);
    mKoordinate2Index[k] = index;
    mIndex2Koordinate[index] = k;
  }
}
