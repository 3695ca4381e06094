/*
 * Rebuilds the vertex array that a subclass counts and fills, and draws index lists over it in
 * slices straight from memory. Drawing is skipped while no array has been built.
 */
#include "gui/drawing/CGrafikKnotenArray.h"

#include "gui/drawing/SKnotenIndizes.h"
#include "platform/d3d/IDirect3DDevice8.h"

#include <algorithm>

void CGrafikKnotenArray::berechneKnoten()
{
  mpArray.reset();
  bestimmeAnzahlKnoten();
  if (mAnzahlKnoten > 0)
    mpArray = std::make_unique<SKnotenDaten[]>(mAnzahlKnoten);
  // Runs for a count of 0 too, when mpArray is null, so a subclass must check the pointer.
  fuelleArray();
}

void CGrafikKnotenArray::setTexturKoordinaten(unsigned int index, float u, float v)
{
  if (index >= mAnzahlKnoten)
    return;
  mpArray[index].tu = u;
  mpArray[index].tv = v;
}

void CGrafikKnotenArray::malen(IDirect3DDevice8 & geraet, const SKnotenIndizes & liste, std::uint32_t jeAufruf) const
{
  if (!mpArray || !liste.mpIndizes || jeAufruf < 3)
    return;
  // With 10 indices and jeAufruf 6, n is 9: the first call draws 2 triangles, the second 1.
  const std::uint32_t n = liste.mAnzahl - liste.mAnzahl % 3;
  for (std::uint32_t anfang = 0; anfang < n; anfang += jeAufruf)
  {
    const std::uint32_t anzahl = std::min(jeAufruf, n - anfang);
    const std::uint32_t * indizes = liste.mpIndizes.get() + anfang;
    // The true range of vertices used, not a guess from the first and last index.
    const auto [kleinster, groesster] = std::minmax_element(indizes, indizes + anzahl);
    if (*groesster >= mAnzahlKnoten)
      return;
    geraet.DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, *kleinster, *groesster - *kleinster + 1, anzahl / 3, indizes,
                                  D3DFMT_INDEX32, mpArray.get(), sizeof(SKnotenDaten));
  }
}
