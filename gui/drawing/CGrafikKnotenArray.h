#pragma once

#include "gui/drawing/SKnotenDaten.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"

#include <cstdint>
#include <memory>

class IDirect3DDevice8;
struct SKnotenIndizes;

// A vertex array of the game view: a subclass counts the vertices and writes them; the array is
// made anew on every computation.
class PAVRIN_API CGrafikKnotenArray : public KSpielAnsichtEngine
{
public:
  CGrafikKnotenArray() = default;
  CGrafikKnotenArray(const CGrafikKnotenArray &) = delete;
  CGrafikKnotenArray & operator=(const CGrafikKnotenArray &) = delete;
  ~CGrafikKnotenArray() override = default;

  void berechneKnoten();
  // The caller keeps the index below the count.
  void setTexturKoordinaten(unsigned int index, float u, float v);
  const SKnotenDaten * getArray() const { return mpArray.get(); }
  std::uint32_t getAnzahlKnoten() const { return mAnzahlKnoten; }
  // Draws an index list as triangles over these vertices, in draw calls of at most jeAufruf indices
  // (a multiple of 3); a trailing partial triangle is left out, and nothing more is drawn once an
  // index lies past the vertices (a list made for another map).
  void malen(IDirect3DDevice8 & geraet, const SKnotenIndizes & liste, std::uint32_t jeAufruf) const;

protected:
  virtual void bestimmeAnzahlKnoten() = 0;
  virtual void fuelleArray() = 0;

  std::unique_ptr<SKnotenDaten[]> mpArray;
  std::uint32_t mAnzahlKnoten = 0;
};
