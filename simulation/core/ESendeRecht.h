#pragma once

#include <cstdint>

// Who may send a command of a class to another machine of a network game, and the way it comes
// there. Every command class states its own (ASimulationsBefehl::getSendeRecht); the network
// brokers ask the registry for it (ASimulationsBefehl::getSendeRechtVon) and take nothing else
// into account, so a class added later is refused everywhere until it states who may send it.
//
// "In the lobby" means while the receiving machine's broker is in its initialisation phase; "in
// the session" at any time. "The host alone" is checked against the session's host, never against
// a name in the text. A command that names a seat (a ready report, a departure) also checks itself
// that it names its sender's.
enum class ESendeRecht : std::uint8_t
{
  mcNichtAngegeben,     // the class stated nothing: taken from nobody
  mcNurHier,            // concerns this machine alone (saving): carried out at once, never sent, taken from nobody
  mcNieImNetzwerkspiel, // loading, the editor and its building blocks: no network game runs it, taken from nobody
  mcSpielzug,           // a player's move: only in the cycle lists, acting for the seat of the participant who sent it
  mcZyklusEintrag,      // the broker's own entry of any participant's cycle message and of the host's list (check sum)
  mcHostEintrag,        // the host's own entry of his cycle list (a participant's commands follow, a departure)
  mcLobbyJeder,         // in the lobby from any participant (ready, leaving)
  mcLobbyVomHost,       // in the lobby from the host alone (start, exclusion, the lobby's record)
  mcLobbyUeberDenHost,  // in the lobby to the host from anyone, and from the host alone to the guests (chat line)
  mcSitzungJeder,       // in the session from any participant (finished initialising, sign of life)
  mcSitzungVomHost,     // in the session from the host alone (whom the game waits for)
  mcSitzungUeberDenHost // in the session to the host from anyone, and from the host alone to the guests (cycle message)
};
