#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <map>
#include <string>

class CUrlauber;

// A pointer to a guest that survives saving and loading and never dangles: it holds the guest while
// the guest exists, becomes empty when the guest goes, and a reference read before its guest is
// loaded binds as soon as the guest is made. It keeps naming the guest's identity throughout.
// The guest statistics keep their sets of guests as such references.
class NORVELT_API CUrlauberReferenz
{
public:
  CUrlauberReferenz() = default;
  explicit CUrlauberReferenz(CUrlauber * urlauber);
  CUrlauberReferenz(const CUrlauberReferenz & andere);
  CUrlauberReferenz & operator=(const CUrlauberReferenz & andere);
  virtual ~CUrlauberReferenz();

  CUrlauber * get() const { return mpUrlauber; }
  // "#0" for none.
  const std::string & getUrlauberIDText() const { return mUrlauberIDText; }
  // By identity text, byte-wise: the order of the sets that hold references.
  bool operator<(const CUrlauberReferenz & andere) const { return mUrlauberIDText < andere.mUrlauberIDText; }

  // Called by the guest: a guest made under that identity binds every reference to it that is still
  // empty; a guest that goes empties the references that hold it (and no others, so a guest read
  // twice under one identity cannot unbind the one that stays).
  static void bindeOffeneReferenzen(const std::string & idText, CUrlauber * urlauber);
  static void loeseReferenzen(const std::string & idText, const CUrlauber * urlauber);
  // Registered references, for tests.
  static std::size_t getAnzahlRegistrierte() { return referenzen().size(); }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberReferenz & referenz);

  using TReferenzen = std::multimap<std::string, CUrlauber **>;
  static TReferenzen & referenzen();
  void registriere();
  void deregistriere();

  CUrlauber * mpUrlauber = nullptr;
  std::string mUrlauberIDText = "#0";
};

// One identity word; "#0" gives an empty reference. Any other identity binds to the guest of it if
// there is one, else waits for that guest. A failed read leaves the reference as it was.
NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberReferenz & referenz);
// The identity text and one blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauberReferenz & referenz);
