#pragma once

#include "graphics/QuilbeckAPI.h"

#include <cstddef>
#include <iosfwd>
#include <string>

class CIntvector2D;

// The full-size cache: the size of each full-detail picture that was shown in a reduced variant,
// kept across runs in "%ConfigDir%originalgrafikgroessen.dat" so that the full file need not be read
// just to learn its size. One for the program; read at the first file picture, written when a file
// picture ends while there are new entries.
//
// Text form: "[ " then for each entry in order of the name "name -> (w,h) " then " ]".
class QUILBECK_API COriginalGrafikGroessen
{
public:
  static const char * getDateiName() { return "%ConfigDir%originalgrafikgroessen.dat"; }

  // Reads the file once; a missing file leaves the cache empty.
  static void ladeWennNoetig();
  // Writes the file when entries were added since it was read or written.
  static void speichereWennNoetig();

  static bool finde(const std::string & name, CIntvector2D & groesse);
  // A name that is present already keeps its size; a name the text form cannot carry (with a blank)
  // and a size no picture can have (see istGroesseGueltig) are not entered.
  static void trageEin(const std::string & name, const CIntvector2D & groesse);

  // Reads entries until the closing bracket, the end of the text or a broken entry; the first entry
  // of a name wins. An entry with a size no picture can have is logged and skipped.
  static void lese(std::istream & ein);
  // Both sides at least 1 and at most mcMaxSeite pixels.
  static bool istGroesseGueltig(const CIntvector2D & groesse);
  static constexpr int mcMaxSeite = 16384; // the largest texture side a drawing device offers
  static void schreibe(std::ostream & aus);

  static bool istGeladen();
  static bool istGespeichert();
  static std::size_t size();
  // Empty, not loaded, saved (tests).
  static void reset();
};
