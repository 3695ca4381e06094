/*
 * Draws the field grid in two steps each frame: first it collects the node indices of the fields
 * around the cursor, then it has the terrain mesh draw those nodes with the grid picture. The grid
 * therefore has no geometry of its own and follows the ground.
 */
#include "gui/drawing/CRasterZeichner.h"

#include "graphics/CGrafikObjekt3D.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/AGrafikKnotenZeichnerArrayFelder.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIteratorZeilenweise.h"

CRasterZeichner::CRasterZeichner()
{
  if (IGrafik * grafik = getGrafikEngine())
    mpBild = &grafik->produziereGrafikObjektAusDatei("grafik/cursor/raster.png", 0xFF000000, false, nullptr);
}

CRasterZeichner::~CRasterZeichner()
{
  if (IGrafik * grafik = getGrafikEngine(); grafik != nullptr && mpBild != nullptr)
    grafik->recycleGrafikObjekt(mpBild);
}

void CRasterZeichner::berechneIndizes(SKnotenIndizes & liste) const
{
  // Emptied before the checks, so that an early return leaves no fields of an earlier call.
  liste.gibFrei();
  const CBauFlaeche * cursorFlaeche = getCursor() != nullptr ? getCursor()->getBauFlaeche() : nullptr;
  const CGrafikKnotenArrayFelder * netz = getGrafikKnotenArrayFelder();
  if (cursorFlaeche == nullptr || netz == nullptr)
    return;
  CBauFlaeche flaeche(*cursorFlaeche);
  flaeche.RundherumErweitern(mcRadiusRasterCursorZeichner);
  // Both extents must be positive before the casts below, since a negative one would turn into a
  // huge unsigned number.
  if (flaeche.getAusdehnungNO() <= 0 || flaeche.getAusdehnungSO() <= 0)
    return;
  // Twelve indices for each field, so 5 by 5 fields reserve 300. This is an upper bound, as fields
  // off the map add none.
  liste.reserviere(static_cast<std::uint32_t>(flaeche.getAusdehnungNO()) *
                   static_cast<std::uint32_t>(flaeche.getAusdehnungSO()) * 12u);
  CBauFlaechenIteratorZeilenweise it(flaeche.getIterator());
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    // The widened area can reach past the edge of the map.
    if (!it.istTeilDerMap())
      continue;
    // The mesh names a missing field with an index of its own: the map's first field (index 0)
    // gets its grid like any other.
    const std::uint32_t b = netz->Koordinate2Index(it.getKoordinate());
    if (b != CGrafikKnotenArrayFelder::mcKeinIndex)
      AGrafikKnotenZeichnerArrayFelder::fuegeAnIndizesFuerEinFeld(liste, b);
  }
}

void CRasterZeichner::malen()
{
  SKnotenIndizes liste;
  berechneIndizes(liste);
  const CGrafikKnotenArrayFelder * netz = getGrafikKnotenArrayFelder();
  if (liste.mAnzahl == 0 || mpDevice == nullptr || netz == nullptr)
    return;
  setzeEinheitsWeltMatrix();
  setzeRenderZustaendeBeleuchtet();
  const auto * bild = dynamic_cast<const CGrafikObjekt3D *>(mpBild);
  // Without a usable picture the texture is unset and the grid is still drawn.
  mpDevice->SetTexture(0, bild != nullptr ? bild->getTextur() : nullptr);
  netz->malen(*mpDevice, liste, liste.mAnzahl);
}
