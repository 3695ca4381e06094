#pragma once

#include "gui/framework/PavrinAPI.h"

#include <string>

// What the footpath tool tells a player in the deep sea, where every footpath is a tube: a new tube
// fills with water at once and stays full while one of its ends is open, and a lock placed on that
// end closes it so that it drains. The preview beside the pointer adds this line; on land, and for
// the road tools, there is nothing to add.
class PAVRIN_API CTiefseeRoehrenHinweis
{
public:
  // The line for a planned path of the road kind, or empty where tubes do not flood.
  static std::wstring fuerWeg(unsigned int strassenArt);
  // The same question for a setting's type number, so that it can be asked without a game.
  static std::wstring fuerWeg(unsigned int strassenArt, int weltTyp);
};
