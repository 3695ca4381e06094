#pragma once

// The simulation's deterministic random generator. Every draw that can influence the simulation
// comes from here, never from rand(), so that all peers of a network game compute the same
// results. Besides the global stream there is one independent stream per caller name: callers
// pass their own qualified function name ("CProzentWert::SimuZufall"), so that one object drawing
// more or fewer numbers does not shift the sequence of another.

#include "foundation/BrodminAPI.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <utility>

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

// The index of an entry that `passt` accepts, drawn from the named stream with a chance in proportion
// to its `gewicht` (>= 0): a list's order and a seat's number decide nothing, and every peer draws
// alike. A drawn entry that `passt` refuses leaves the draw, which is repeated among the rest; so
// `passt` (which may be costly) is asked about one entry in the usual case. Reorders the list;
// list.size() when none fits.
template <class TListe, class TPasst, class TGewicht>
std::size_t waehleGewichtetVerlost(TListe & liste, const std::string & strom, TPasst passt, TGewicht gewicht)
{
  for (std::size_t offen = liste.size(); offen > 0; --offen)
  {
    double summe = 0.0;
    for (std::size_t i = 0; i < offen; ++i)
      summe += static_cast<double>(gewicht(liste[i]));
    std::size_t wahl = 0;
    if (offen > 1 && summe > 0.0)
    {
      // 32767 steps of the stream, spread over the sum of the weights.
      double los = (static_cast<double>(getNaechsterZufallSimu(strom) & 0x7fff) + 0.5) / 32768.0 * summe;
      while (wahl + 1 < offen && los >= static_cast<double>(gewicht(liste[wahl])))
        los -= static_cast<double>(gewicht(liste[wahl++]));
    }
    if (passt(liste[wahl]))
      return wahl;
    std::swap(liste[wahl], liste[offen - 1]);
  }
  return liste.size();
}
