#pragma once

#include "foundation/CEreignis2.h"
#include "gui/framework/PavrinAPI.h"

#include <map>
#include <string>

// Numbered debugging texts that any part of the user interface may post and a debugging display may
// follow. The store lives for the whole process and is made on first use.
class PAVRIN_API CGlobal
{
public:
  using TAenderung = CEreignis2<int, const std::string &>;

  CGlobal() = default;
  virtual ~CGlobal() = default;

  // Stores or replaces the text under the key, then tells the subscribers.
  static void setDebugInfo(int schluessel, const std::string & text);
  // Empty for a key never set; asking inserts nothing.
  static std::string getDebugInfo(int schluessel);
  static void anmeldenAnAenderungDebugInfo(CEreignisVerbindung2<int, const std::string &> * verbindung);
  static void abmeldenVonAenderungDebugInfo(CEreignisVerbindung2<int, const std::string &> * verbindung);
  static std::size_t getAnzahlDebugInfos();

  // Start and end of the program; nothing to do.
  static void init() {}
  static void exit() {}

  // Forgets every text (tests); subscriptions stay.
  static void reset();

private:
  static std::map<int, std::string> & mDebugInfo();
  static TAenderung & mAenderungDebugInfo();
};
