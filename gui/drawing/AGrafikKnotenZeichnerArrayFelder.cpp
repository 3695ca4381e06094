#include "gui/drawing/AGrafikKnotenZeichnerArrayFelder.h"

#include "foundation/CGrad.h"
#include "foundation/CIntvector2D.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

#include <algorithm>
#include <array>

namespace
{
// Texture corners (u, v) of the corner vertices Oben, Rechts, Unten, Links for the plain square at
// angle 0; each quarter turn hands every corner the coordinates of the one before it.
using TFeldEcken = std::array<std::array<float, 2>, 4>;
constexpr TFeldEcken gcFeldEckenNormal{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
constexpr TFeldEcken gcFeldEckenH{{{1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}};
constexpr TFeldEcken gcFeldEckenV{{{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}};
} // namespace

void AGrafikKnotenZeichnerArrayFelder::setzeTexturKoordinatenFeld(unsigned int basis, const CGrad & winkel,
                                                                 char richtung)
{
  CGrafikKnotenArrayFelder * netz = getKnotenArray();
  const int grad = winkel.getWinkel();
  if (netz == nullptr || grad % 90 != 0 || grad < 0 || grad >= 360)
    return;
  if (static_cast<std::uint64_t>(basis) + 4 >= netz->getAnzahlKnoten())
    return;
  const TFeldEcken & ecken = richtung == 'h' ? gcFeldEckenH : richtung == 'v' ? gcFeldEckenV : gcFeldEckenNormal;
  // 'h' and 'v' turn the other way round than the plain square.
  const int schritte = grad / 90;
  for (int e = 0; e < 4; ++e)
  {
    const int quelle = richtung == 'h' || richtung == 'v' ? (e + schritte) % 4 : (e + 4 - schritte) % 4;
    netz->setTexturKoordinaten(basis + 1 + static_cast<unsigned int>(e), ecken[static_cast<std::size_t>(quelle)][0],
                               ecken[static_cast<std::size_t>(quelle)][1]);
  }
}

bool AGrafikKnotenZeichnerArrayFelder::fuegeAnDreieckIndizes(SKnotenIndizes & liste, std::uint32_t basis,
                                                            std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
  // Never half a triangle.
  if (!liste.hatPlatzFuer(3))
    return false;
  return liste.fuegeHinzu(basis + a) && liste.fuegeHinzu(basis + b) && liste.fuegeHinzu(basis + c);
}

bool AGrafikKnotenZeichnerArrayFelder::fuegeAnIndizesFuerEinFeld(SKnotenIndizes & liste, std::uint32_t basis)
{
  return fuegeAnDreieckIndizes(liste, basis, 0, 1, 2) && fuegeAnDreieckIndizes(liste, basis, 0, 2, 3) &&
         fuegeAnDreieckIndizes(liste, basis, 0, 3, 4) && fuegeAnDreieckIndizes(liste, basis, 0, 4, 1);
}

void AGrafikKnotenZeichnerArrayFelder::loescheKnotenIndizes(std::vector<SKnotenIndizes> & listen)
{
  for (SKnotenIndizes & liste : listen)
    liste.gibFrei();
}

void AGrafikKnotenZeichnerArrayFelder::loescheKnotenIndizes(std::vector<std::vector<SKnotenIndizes>> & listen)
{
  for (std::vector<SKnotenIndizes> & liste : listen)
    loescheKnotenIndizes(liste);
}

void AGrafikKnotenZeichnerArrayFelder::malenKnotenIndizes(const SKnotenIndizes & liste) const
{
  const CGrafikKnotenArrayFelder * netz = getKnotenArray();
  if (mpDevice == nullptr || netz == nullptr || netz->getArray() == nullptr || !liste.mpIndizes)
    return;
  const std::uint32_t n = liste.mAnzahl - liste.mAnzahl % 3;
  for (std::uint32_t anfang = 0; anfang < n; anfang += mcIndizesJeStapel)
  {
    const std::uint32_t anzahl = std::min(mcIndizesJeStapel, n - anfang);
    const std::uint32_t * indizes = liste.mpIndizes.get() + anfang;
    const auto [kleinster, groesster] = std::minmax_element(indizes, indizes + anzahl);
    // An index past the mesh (a list of another map) would read outside the vertex array.
    if (*groesster >= netz->getAnzahlKnoten())
      return;
    mpDevice->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, *kleinster, *groesster - *kleinster + 1, anzahl / 3, indizes,
                                     D3DFMT_INDEX32, netz->getArray(), sizeof(SKnotenDaten));
  }
}

void AGrafikKnotenZeichnerArrayFelder::vermerkeVeraenderungen(
  const ISimulationExtern::TMapVeraenderungen & veraenderungen,
  const std::function<bool(const CMapVeraenderung &)> & betrifftMich, bool & gesamtListenVeraltet,
  bool & teilListenVeraltet) const
{
  for (const CMapVeraenderung & veraenderung : veraenderungen)
  {
    if (!betrifftMich(veraenderung))
      continue;
    gesamtListenVeraltet = true;
    const CKoordinate k = veraenderung.mIterator.getKoordinate();
    if (!teilListenVeraltet && getMapAusschnitt().istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile())))
      teilListenVeraltet = true;
  }
}
