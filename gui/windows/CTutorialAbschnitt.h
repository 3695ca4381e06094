#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CText.h"
#include "gui/framework/PavrinAPI.h"

#include <iosfwd>
#include <memory>
#include <vector>

class CSiegBedingungen;

// One section of a tutorial: the key of its instruction text, an optional picture, the victory
// conditions the panel watches (only the first is shown) and the name of its speech sound. Copies
// share the conditions; they end with the last copy.
class PAVRIN_API CTutorialAbschnitt
{
public:
  CTutorialAbschnitt();
  ~CTutorialAbschnitt();
  CTutorialAbschnitt(const CTutorialAbschnitt &);
  CTutorialAbschnitt & operator=(const CTutorialAbschnitt &);

  CText mTextSchluessel;
  CDateiName mBild;
  std::shared_ptr<CSiegBedingungen> mpSiegBedingungen; // never null once read
  CText mSprache;

  // The sections of a tutorial description file in file order: blocks of "{", the text key, the
  // picture and the speech as quoted texts with the victory conditions between the last two, and a
  // closing character. The first block start that is not "{" ends the file. A block cut short by the
  // end of the input is dropped with a log line; so is a picture outside the data tree (an absolute
  // path, "..", a folder variable the register does not know), and the section keeps no picture.
  static std::vector<CTutorialAbschnitt> lies(std::istream & ein, const std::string & quelle);
  static std::vector<CTutorialAbschnitt> ladeTutorialBeschreibung(const CDateiName & datei);

  static bool istBildImDatenBaum(const std::string & name);
};
