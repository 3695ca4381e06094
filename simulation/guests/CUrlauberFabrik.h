#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TMobilFabrik.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberTyp.h"

#include <iosfwd>
#include <string>

// The factory of the guests: it makes guests from guest types, keeps both, and saves and loads
// both with the game (a loaded game brings its own guest types). The path system creates it and
// fills its types from the guest factory file; the guest-side classes reach it through
// AUrlauberFabrikKlient while it exists.
class NORVELT_API CUrlauberFabrik : public TMobilFabrik<CUrlauberTyp, CUrlauber>
{
public:
  // Registers as "UrlauberFabrik" and publishes itself to AUrlauberFabrikKlient.
  CUrlauberFabrik();
  CUrlauberFabrik(const CUrlauberFabrik &) = delete;
  CUrlauberFabrik & operator=(const CUrlauberFabrik &) = delete;
  ~CUrlauberFabrik() override;

  const CUrlauberTyp & getUrlauberTyp(const std::string & name) { return getPrototyp(name); }

  using TMobilFabrik::recycle;
  // A guest handed back with a booking still held (his path was removed under him) frees its bed
  // first.
  void recycle(CMobil & mobil) override;

  // Replaces all guests and types by the type records of a braced block ("{" records "}", the
  // guest factory file). Ends at the closing brace, at the end of the input or at a record that
  // cannot be read (logged); the types read before stay. Returns whether the block closed.
  bool leseUrlauberTypen(std::istream & ein);

protected:
  CUrlauberTyp newPrototyp() override { return CUrlauberTyp(); }
};

// "UrlauberFabrik ", then the guest types and the guests, each block in braces on lines of their own.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauberFabrik & fabrik);
// Replaces guests and types by those of the block. Each block ends at its closing brace, at the end
// of the input or at a record that cannot be read (logged); what was read completely stays.
NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberFabrik & fabrik);
