#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CBegrenzterLesePuffer.h"

#include <fstream>
#include <string>

class CDateiName;

// The one file stream of the game: save games, settings, logs and data files. Text mode, and always
// the classic "C" locale, so that numbers look the same on every machine.
//
// Every file opened for reading goes through the same rule: only a regular file is opened (a
// directory, a device or a pipe is refused with a log line, since reading one could wait forever or
// never end), and the reading runs under SLeseGrenzen, so that no reader of the game can hang or
// grow without bound on a broken file. A reader that hits a limit sees the input end; the log says
// which file and where.
class BRODMIN_API CDatei : public std::fstream
{
public:
  // What a name on disk is, seen from a reader.
  enum class EZustand
  {
    Lesbar,
    Fehlt,
    Verzeichnis,
    KeineRegulaereDatei, // a device, a pipe or a socket
    NichtLesbar,
  };

  CDatei();
  explicit CDatei(const CDateiName & name);
  virtual ~CDatei();
  CDatei(const CDatei &) = delete;
  CDatei & operator=(const CDatei &) = delete;

  // The limits for what is read next; the ones given before opening hold from the first byte.
  void setGrenzen(const SLeseGrenzen & grenzen);
  // Whether a limit ended the input of the file open for reading.
  bool istGekappt() const { return mLesePuffer.istGekappt(); }
  // The buffer the stream reads through: the bounded one while open for reading.
  std::streambuf * rdbuf() const { return std::ios::rdbuf(); }

  // Opens an existing file for reading. A missing file leaves the stream closed without an error
  // state, so the first read fails; so does a folder, a device or an unreadable file. A read-only file is readable; writing goes through openForWrite.
  void open(const CDateiName & name);
  // Opens the file for writing, creating it (and its folders) or emptying it; failure sets the fail state.
  void openForWrite(const CDateiName & name);
  // Opens a file under the name as written (no variables, no setting folder) for reading; failure
  // sets the fail state. For the files that name the variables and constants themselves. Anything
  // but a missing file (a directory, a device, an unreadable or oversized file) is also logged.
  void oeffneLesend(const std::string & pfad);

  // The state of a name taken as written (case-insensitive fallback included). fehlerNummer, when
  // given, receives the system's error number of a failed open.
  static EZustand pruefe(const std::string & name, int * fehlerNummer = nullptr);
  // One German sentence about a name that cannot be read: "<real path> fehlt", "... ist ein
  // Verzeichnis", "... ist nicht lesbar: Zugriff verweigert"; empty for a readable file.
  static std::string zustandsText(const std::string & name);
  // The name as a user finds it on disk. A path variable that the register does not know cannot be
  // shown as a path, so the text says so instead of showing the variable as if it were a folder.
  static std::string anzeigeName(const std::string & name);
  // The common system errors in German; others as their number.
  static std::string systemFehlerText(int fehlerNummer);

  // The name on disk for a name as written. Where the exact spelling does not exist, each part of
  // the path is looked up ignoring ASCII case, since the data's names are not spelled consistently.
  // Parts that cannot be found stay as written, so a new file is created where the name says.
  static std::string findeSchreibweise(const std::string & name);
  // The path the operating system knows for a game's name: each part as UTF-8, spelled as on disk.
  // A part that exists only with the game's own bytes (written so by an older version) keeps them,
  // so that such a file is still read, replaced and deleted. Every open, listing and deletion of a
  // game's file goes through here; an ASCII name is what findeSchreibweise gives.
  static std::string betriebssystemPfad(const std::string & name);

private:
  void oeffneDateiLesend(const std::string & pfad);

  SLeseGrenzen mGrenzen;
  CBegrenzterLesePuffer mLesePuffer;
};
