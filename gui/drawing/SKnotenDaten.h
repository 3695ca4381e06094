#pragma once

#include <cstdint>

// One vertex of the game view's scene, in the fixed vertex format 0x152 (position, normal, diffuse
// colour, one texture coordinate pair) that the engine selects before every drawer. Billboards, the
// picture rectangles and the terrain mesh all use it.
struct SKnotenDaten
{
  float x = 0.0f; // position in the object's local scene units: x right, y toward the viewer, z up
  float y = 0.0f;
  float z = 0.0f;
  float nx = 0.0f; // normal; billboards leave it at zero
  float ny = 0.0f;
  float nz = 0.0f;
  std::uint32_t farbe = 0; // ARGB
  float tu = 0.0f; // normalised to the texture size
  float tv = 0.0f;
};

static_assert(sizeof(SKnotenDaten) == 36, "the vertex format 0x152 is 36 bytes");

// The flexible vertex format of SKnotenDaten.
inline constexpr std::uint32_t gcKnotenFormat = 0x152;
