#pragma once

#include <string>

// The text form of a road record written byte for byte: kind and water level are raw bytes, not
// digits. Without a water level it is the older form that ends after the pieces.
inline std::string strassenText(unsigned char art, const std::string & stueck, int wasser = -1)
{
  std::string s = "<";
  s += static_cast<char>(art);
  s += "," + stueck;
  if (wasser >= 0)
  {
    s += ",";
    s += static_cast<char>(wasser);
  }
  return s + ">";
}
