/*
 * Stores the watcher's pointer in the stream's own pword slot, so finding it needs no table of
 * streams.
 */
#include "simulation/core/CSpielstandBloecke.h"

#include <ios>

int CSpielstandBloecke::index()
{
  // xalloc hands out a new slot on each call, so the static keeps one slot for all streams.
  static const int platz = std::ios_base::xalloc();
  return platz;
}

void CSpielstandBloecke::beobachte(std::ostream & aus, IBeobachter * beobachter) { aus.pword(index()) = beobachter; }

void CSpielstandBloecke::beginne(std::ostream & aus, const char * name)
{
  auto * beobachter = static_cast<IBeobachter *>(aus.pword(index()));
  if (beobachter == nullptr)
    return;
  // Pushes buffered text out first, so that the watcher counts it to the old block.
  aus.flush();
  beobachter->blockBeginnt(name);
}
