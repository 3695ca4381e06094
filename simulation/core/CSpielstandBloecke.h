#pragma once

#include "simulation/NorveltAPI.h"

#include <ostream>

// Where a game's text passes from one save block to the next, for whoever reads the stream as it is
// written and wants to know (the network's check sums keep one sum per block, so that a split game
// names the block it split in). The blocks carry the names the save's reader gives them. A stream
// without a watcher is written as ever: the marks add no byte to the text.
class NORVELT_API CSpielstandBloecke
{
public:
  class IBeobachter
  {
  public:
    // Everything written before it has passed the stream's buffer.
    virtual void blockBeginnt(const char * name) = 0;

  protected:
    ~IBeobachter() = default;
  };

  // Watches that stream from now on; null: no longer. The watcher must outlive its writing.
  static void beobachte(std::ostream & aus, IBeobachter * beobachter);
  // The text written to `aus` from here on belongs to the block `name`.
  static void beginne(std::ostream & aus, const char * name);

private:
  static int index();
};
