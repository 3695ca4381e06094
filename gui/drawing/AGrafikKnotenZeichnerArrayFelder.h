#pragma once

#include "foundation/KUntergrund.h"
#include "gui/drawing/AGrafikKnotenZeichnerArray.h"
#include "gui/drawing/SKnotenIndizes.h"
#include "simulation/core/ISimulationExtern.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class CGrad;
class CMapVeraenderung;

// Base of the drawers that lay pictures over the fields of the terrain mesh (ground, ground
// transitions, water and the overlays after them): appending a field's fan of four triangles or a
// single triangle to an index list, freeing lists, turning a field's texture square, and drawing a
// list over the mesh's vertices in batches. A field's vertices are its centre b and its corners
// b + 1 (Oben) to b + 4 (Links). It decides nothing about which fields go into which list.
class PAVRIN_API AGrafikKnotenZeichnerArrayFelder : public AGrafikKnotenZeichnerArray, public KUntergrund
{
public:
  static constexpr std::uint32_t mcIndizesJeStapel = 831; // 277 triangles per draw call

  AGrafikKnotenZeichnerArrayFelder() = default;
  ~AGrafikKnotenZeichnerArrayFelder() override = default;

  // Gives the four corners of the field at `basis` the corners of the unit texture square, turned by
  // the angle (0, 90, 180 or 270; any other changes nothing) and mirrored by 'h' or 'v'.
  void setzeTexturKoordinatenFeld(unsigned int basis, const CGrad & winkel, char richtung);

  // Both append in the list's counted room only; false when it is full.
  static bool fuegeAnDreieckIndizes(SKnotenIndizes & liste, std::uint32_t basis, std::uint32_t a, std::uint32_t b,
                                    std::uint32_t c);
  // (b, b+1, b+2), (b, b+2, b+3), (b, b+3, b+4), (b, b+4, b+1).
  static bool fuegeAnIndizesFuerEinFeld(SKnotenIndizes & liste, std::uint32_t basis);

  // Frees every list's array; counts become 0.
  static void loescheKnotenIndizes(std::vector<SKnotenIndizes> & listen);
  static void loescheKnotenIndizes(std::vector<std::vector<SKnotenIndizes>> & listen);
  template <class TSchluessel>
  static void loescheKnotenIndizes(std::map<TSchluessel, std::vector<SKnotenIndizes>> & listen)
  {
    for (auto & [schluessel, liste] : listen)
      loescheKnotenIndizes(liste);
  }

  // The list as triangles over the terrain mesh, in batches of mcIndizesJeStapel indices; each
  // batch names exactly the range of vertices its indices use. Texture, transform and render states
  // are the caller's. Nothing without a device or a mesh.
  void malenKnotenIndizes(const SKnotenIndizes & liste) const;

protected:
  // Marks the whole-map lists stale for every change that concerns this drawer, and the visible
  // lists too when such a change lies in the visible map section. Nothing is rebuilt inside the
  // map's event: the next frame does it.
  void vermerkeVeraenderungen(const ISimulationExtern::TMapVeraenderungen & veraenderungen,
                              const std::function<bool(const CMapVeraenderung &)> & betrifftMich,
                              bool & gesamtListenVeraltet, bool & teilListenVeraltet) const;
};
