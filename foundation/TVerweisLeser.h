#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CLog.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <string>

// Reading a reference to a simulation object: its identity text, "#0" for none. Buildings,
// players, sites, path nodes and edges, mobiles, guests and states all refer to one another this
// way in save games and command texts; this is the one reader for all of them, so that "#0", a
// missing object and a broken text mean the same everywhere.
//
// What an identity that names no object means is the caller's choice, because the two readers
// need different answers:
// - a command must not be carried out on an object that is not there: `Ablehnen` fails the stream,
//   so the command is refused as a whole;
// - a save game is worth more than one dangling reference: `LeerLassen` keeps the stream good and
//   the reference empty, and the rest of the game loads.
// Both log one line naming the kind of object and the identity.
enum class EVerweisOhneZiel
{
  Ablehnen,
  LeerLassen
};

// While a reader that takes its text whole or not at all runs (a save game being loaded), it installs
// here what an identity without object under `LeerLassen` means to it: the handler gets the stream
// and the log line and is expected to fail the stream. Empty: the reference stays empty.
using TVerweisOhneZielBehandler = std::function<void(std::istream &, const std::string &)>;
BRODMIN_API TVerweisOhneZielBehandler & verweisOhneZielBehandler();

// Reads one reference into `ziel`. TID is the identity class of the kind (it must be constructible
// from the stream, which raises that kind's counter as every identity read does); `suche` maps an
// identity to the object or to null; `nomen` names the kind in the log line ("Gebaeude").
// Result: a failed read of the identity leaves `ziel` untouched and the stream failed; "#0" gives
// null; an identity without object gives null, logged, and fails the stream for `Ablehnen`.
// `idText`, when given, takes the identity read ("#0" included).
// A save's readers do not call this directly: they read through the resolver of their kind
// (CSpielstandVerweise::lese), which also holds the object to the kind the field must name.
// A refused identity does not raise its kind's counter (where the kind has one, `getTopper`): a
// forged number near the 32-bit limit would otherwise make the next new object's number wrap to
// "#0", which means none.
template <typename TID, typename TObjekt, typename TSuche>
std::istream & leseVerweis(std::istream & ein, TObjekt *& ziel, TSuche && suche, const std::string & nomen,
                           EVerweisOhneZiel ohneZiel, std::string * idText = nullptr)
{
  constexpr bool hatZaehler = requires { TID::getTopper().getTopID(); };
  std::uint32_t zaehlerVorher = 0;
  if constexpr (hatZaehler)
    zaehlerVorher = TID::getTopper().getTopID();
  const TID id(ein);
  if (!ein)
    return ein;
  if (idText != nullptr)
    *idText = id.getText();
  ziel = nullptr;
  if (id.getText() == "#0")
    return ein;
  ziel = suche(id);
  if (ziel != nullptr)
    return ein;
  if (ohneZiel == EVerweisOhneZiel::Ablehnen)
  {
    CLog::fehler(nomen + " " + id.getText() + " gibt es nicht; der Verweis wird abgelehnt");
    ein.setstate(std::ios::failbit);
    if constexpr (hatZaehler)
      if (TID::getTopper().getTopID() != zaehlerVorher)
      {
        TID::getTopper().reset();
        TID::getTopper().maximiere(zaehlerVorher);
      }
  }
  else if (const TVerweisOhneZielBehandler & behandler = verweisOhneZielBehandler())
    behandler(ein, nomen + " " + id.getText() + " gibt es nicht");
  else
    CLog::fehler(nomen + " " + id.getText() + " gibt es nicht; der Verweis bleibt leer");
  return ein;
}
