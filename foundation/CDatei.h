#pragma once

#include "foundation/BrodminAPI.h"

#include <fstream>
#include <string>

class CDateiName;

// The one file stream of the game: save games, settings, logs and data files. Text mode, and always
// the classic "C" locale, so that numbers look the same on every machine.
class BRODMIN_API CDatei : public std::fstream
{
public:
  CDatei();
  explicit CDatei(const CDateiName & name);
  virtual ~CDatei() = default;

  // Opens an existing file for reading. A missing file leaves the stream closed without an error
  // state, so the first read fails. A read-only file is readable; writing goes through openForWrite.
  void open(const CDateiName & name);
  // Opens the file for writing, creating it (and its folders) or emptying it; failure sets the fail state.
  void openForWrite(const CDateiName & name);
  // Opens a file under the name as written (no variables, no setting folder) for reading; failure
  // sets the fail state. For the files that name the variables and constants themselves.
  void oeffneLesend(const std::string & pfad);

  // The name on disk for a name as written. Where the exact spelling does not exist, each part of
  // the path is looked up ignoring ASCII case, since the data's names are not spelled consistently.
  // Parts that cannot be found stay as written, so a new file is created where the name says.
  static std::string findeSchreibweise(const std::string & name);
};
