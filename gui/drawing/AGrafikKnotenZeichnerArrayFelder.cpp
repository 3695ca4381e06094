/*
 * Gives terrain drawers the shared steps for building, freeing and drawing triangle index lists
 * over the field mesh, and for noting which lists a map change makes stale. A field is addressed
 * by its base index: the centre vertex stands there, and the corners Oben, Rechts, Unten and Links
 * follow at 1 to 4. The texture corners are written into the shared mesh itself, while the index
 * lists belong to the caller.
 */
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
// This is the plain square with u mirrored, and the next table is the one with v mirrored.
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
  // The last vertex written is basis + 4 and must lie inside the mesh: with 5 vertices, only basis
  // 0 passes. The sum is taken in 64 bits so that a very large basis cannot wrap round to a small
  // one.
  if (static_cast<std::uint64_t>(basis) + 4 >= netz->getAnzahlKnoten())
    return;
  const TFeldEcken & ecken = richtung == 'h' ? gcFeldEckenH : richtung == 'v' ? gcFeldEckenV : gcFeldEckenNormal;
  // 'h' and 'v' turn the other way round than the plain square.
  const int schritte = grad / 90;
  for (int e = 0; e < 4; ++e)
  {
    // At 90 degrees, corner 0 of the plain square takes entry (0 + 4 - 1) % 4 = 3, which is (0,
    // 1), while with 'h' it takes entry 1, which is (0, 0). Adding 4 keeps the index from going
    // negative.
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
  // Four triangles fan out from the centre: basis 10 gives 10-11-12, 10-12-13, 10-13-14 and
  // 10-14-11. Space is tested for each triangle, so after false the list may already hold some of
  // the field's triangles.
  return fuegeAnDreieckIndizes(liste, basis, 0, 1, 2) && fuegeAnDreieckIndizes(liste, basis, 0, 2, 3) &&
         fuegeAnDreieckIndizes(liste, basis, 0, 3, 4) && fuegeAnDreieckIndizes(liste, basis, 0, 4, 1);
}

void AGrafikKnotenZeichnerArrayFelder::loescheKnotenIndizes(std::vector<SKnotenIndizes> & listen)
{
  // The entries are released one by one, but the vector keeps its size, so its indices stay valid.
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
  if (mpDevice != nullptr && netz != nullptr)
    netz->malen(*mpDevice, liste, mcIndizesJeStapel);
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
    // The flags are only ever set here, so the caller has to clear them after rebuilding. A change
    // outside the visible section makes just the whole-map lists stale.
    gesamtListenVeraltet = true;
    const CKoordinate k = veraenderung.mIterator.getKoordinate();
    // Once the section flag is set, the rectangle test is skipped. The loop itself cannot stop at
    // the first match, because a later change may be the one inside the section.
    if (!teilListenVeraltet && getMapAusschnitt().istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile())))
      teilListenVeraltet = true;
  }
}
