#pragma once

#include "gui/framework/PavrinAPI.h"

#include <cstdint>
#include <memory>

// One list of vertex indices over the terrain mesh, sized by a counting pass before it is filled:
// an index beyond the counted capacity is refused, never written past the array. Indices are 32 bits
// wide, since the mesh of a large map has more vertices than 16 bits can name.
struct PAVRIN_API SKnotenIndizes
{
  std::unique_ptr<std::uint32_t[]> mpIndizes; // owned
  std::uint32_t mAnzahl = 0;    // indices in use
  std::uint32_t mKapazitaet = 0; // indices allocated

  // Drops the indices and allocates room for exactly the counted number.
  void reserviere(std::uint32_t anzahl);
  // False (logged once per list) when the list is full.
  bool fuegeHinzu(std::uint32_t index);
  // Room for n more indices; false (logged once per list) when there is not.
  bool hatPlatzFuer(std::uint32_t n);
  void leere() { mAnzahl = 0; }
  // Frees the array: count and room become 0.
  void gibFrei();

private:
  bool mUeberlaufGemeldet = false;
};
