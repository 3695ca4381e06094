#pragma once

#include "foundation/BrodminAPI.h"
#include "platform/windows/Registry.h"

#include <string>

// Static access to registry values. The game reads only the mouse double-click speed.
class BRODMIN_API CWindowsRegistry
{
public:
  // 0 when the key or value cannot be read.
  static int getInt(HKEY wurzel, const std::string & schluessel, const std::string & wert);
  static int getStringAlsInt(HKEY wurzel, const std::string & schluessel, const std::string & wert);
  static std::string getString(HKEY schluessel, const std::string & wert, const std::string & vorgabe);
  // 0 on success, E_FAIL otherwise.
  static LONG setString(HKEY schluessel, const std::string & wert, const std::string & text);

  // Writes the double-click speed where the GUI reads it.
  static void setzeMausDoppelklickZeit(int millisekunden);
};
