#pragma once

// The simulation's deterministic random generator. Every draw that can influence the simulation
// comes from here, never from rand(), so that all peers of a network game compute the same
// results. Besides the global stream there is one independent stream per caller name: callers
// pass their own qualified function name ("CProzentWert::SimuZufall"), so that one object drawing
// more or fewer numbers does not shift the sequence of another.

#include "foundation/BrodminAPI.h"

#include <iosfwd>
#include <string>

// Advances the global stream and returns its new state (0 to 32766 from a non-negative state).
BRODMIN_API int getNaechsterZufallSimu();
// Advances the stream of that name, creating it from the last seed when it is new.
BRODMIN_API int getNaechsterZufallSimu(const std::string & name);
// The next draw of the global stream modulo n (C remainder). A bound of 0 is logged and gives 0
// without drawing.
BRODMIN_API int getNaechsterZufallSimuBeschraenkt(int n);
// The state of the global stream, without advancing it.
BRODMIN_API int getAktuellerZufallSimu();
// The seed every game starts from, on every machine of a network game alike.
inline constexpr int mcSpielSaat = 42;

// Restarts the global stream and every named stream from the seed; the game uses mcSpielSaat.
BRODMIN_API void setzeZurueckZufallSimu(int seed);

// The whole state (global stream, seed, every named stream) as one line of text, and back: a
// loaded game draws what the saved one would have drawn. The reader takes the state only when
// the whole text reads and every value lies where the generator can have put it; else it fails
// the stream, leaves the generator as it was and names the fault in fehler.
BRODMIN_API void schreibeZufallSimu(std::ostream & aus);
BRODMIN_API bool leseZufallSimu(std::istream & ein, std::string & fehler);

// Back to the state at load time (seed 1, no named streams), for tests.
BRODMIN_API void setzeZufallSimuAufAnfang();
