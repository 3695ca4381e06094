#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/CNachricht.h"

#include <cstdint>
#include <string>
#include <vector>

// Reads the messages of an event card from its message file and spreads them through the
// simulation's message event.
//
// Message file: a line beginning with "#" heads a message (the rest of it is ignored), the line
// after it is the text, then follow three words, separated by any white space: sound, picture,
// video. "KEINSOUND", "KEINBILD" and "KEINFILM" in their own places stand for none. Lines before
// the first head and between messages are ignored.
class NORVELT_API CNachrichtenFabrik : public ASimulationsKlientIntern
{
public:
  CNachrichtenFabrik() = default;
  CNachrichtenFabrik(const CNachrichtenFabrik &) = default;
  CNachrichtenFabrik & operator=(const CNachrichtenFabrik &) { return *this; }
  ~CNachrichtenFabrik() override = default;

  // The first anzahl messages of the file; none when the file does not exist ("KEINEDATEI" names
  // no file). A file with fewer messages than asked for still gives anzahl of them, the missing
  // ones empty, since cards count on the number they asked for; the shortfall is logged.
  std::vector<CNachricht> erstelleNachrichten(std::string dateiName, std::uint32_t anzahl);

  // Fires the simulation's message event; without a running simulation the message is dropped.
  void verbreiteNachricht(const CNachricht & nachricht);

  static constexpr const char * mcKeinSound = "KEINSOUND";
  static constexpr const char * mcKeinBild = "KEINBILD";
  static constexpr const char * mcKeinFilm = "KEINFILM";
  // A head search that reads this many lines without finding a head gives up.
  static constexpr int mcMaxZeilenBisKopf = 1001;
};
