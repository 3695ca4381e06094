#pragma once

#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The table from a field's roads (kind set and piece word) to the rail types that the path
// planners lay on the field. Read once from "%Strassentyp2SchienenListeDatei%", which lists the
// single kinds; the lists of fields that carry several kinds are derived from them.
//
// File form: "{", then entries "(" kind "," pieces ")" and two separator characters (": {"),
// rail-type names up to "}", and a closing "}". The piece word may be written in hexadecimal
// ("0x300"), octal (leading 0) or decimal, with the mask in its kind's nibble.
class NORVELT_API CStrassentyp2SchienenListe
{
public:
  using TSchluessel = std::pair<unsigned int, std::uint32_t>;
  using TNamenListe = std::list<std::string>;

  // Loads the table unless it is loaded already.
  CStrassentyp2SchienenListe();
  virtual ~CStrassentyp2SchienenListe() = default;

  // The list of the key, or an empty list.
  const TNamenListe & getSchienenTypNamenListe(unsigned int arten, std::uint32_t stueck) const;

  static bool istGeladen();
  // Names every rail-type name of the file that gibtEs does not know, with its line, and takes it out
  // of the lists: the file is read once, the rail types may be read again for each game.
  static void pruefeSchienenTypNamen(const std::function<bool(const std::string &)> & gibtEs,
                                     const std::function<std::string(const std::string &)> & hinweis = {});
  // Whether the file names that rail type (in any list).
  static bool nenntSchienenTyp(const std::string & name);
  // Forgets the table; the next use reads the file again (tests).
  static void zuruecksetzen();
  // For a game about to start: a table that could not be read is reported again.
  static void meldeDateiFehlerErneut();

private:
  struct STabelle
  {
    std::map<TSchluessel, TNamenListe> mListen;
    // Each name as the file gives it, with its line, for pruefeSchienenTypNamen.
    std::vector<std::pair<std::string, std::int64_t>> mNamenZeilen;
    std::string mDatei;
    std::string mDateiFehler; // the report of a file that is missing or broken
    bool mGeladen = false;
  };
  static STabelle & tabelle();
  static void lade(STabelle & tabelle);
  static void leiteKombinationenAb(std::map<TSchluessel, TNamenListe> & listen);
};
