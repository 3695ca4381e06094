#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CPfadeVerzeichnis.h"

#include <iosfwd>
#include <string>

// The name of every file the game opens. A name may begin with a path variable ("%ConfigDir%x.ini");
// a name below a media folder (grafik/, data/, sound/, musik/) is redirected to the current setting's
// folder when the file exists there, else to the same folder under global/.
class BRODMIN_API CDateiName
{
public:
  CDateiName() = default;
  CDateiName(const std::string & name);
  explicit CDateiName(std::istream & ein);
  // Copies the resolved name as it is: resolving it again under another setting folder would
  // point the copy at a different file.
  CDateiName(const CDateiName & anderer) = default;
  CDateiName & operator=(const CDateiName & anderer) = default;
  virtual ~CDateiName() = default;

  // A path the user gave (on a command line, say), kept exactly as it is: neither variables nor the
  // media folders' redirect apply, which would turn "/home/anna/data/x.sav" into
  // "/home/anna/global/data/x.sav". The redirect is for the names the game builds itself.
  static CDateiName wieGegeben(const std::string & pfad);

  // Resolves and stores the name; returns the stored name.
  const std::string & assign(const std::string & name);
  const std::string & getName() const { return mName; }

  std::string getDateiName() const;
  std::string getDateiNameOhneExtension() const;
  std::string getExtension() const;
  std::string getPfad() const;
  void setPfad(const std::string & pfad);
  bool existiertDatei() const;

  // The folder prefix of the current setting with its trailing slash ("strand/"), empty for none.
  static void setWeltenPfad(const std::string & weltenPfad);
  static std::string getWeltenPfad();

  std::string ersetzePfadFuerWelt(std::string name, std::string ordner);
  bool istSchonWeltZugewiesen(const std::string & name);
  std::string extrahiereDateiName(const std::string & name) const;

private:
  std::string expandiere(const std::string & name) const;
  static std::string extrahiereSymbolischenPfad(const std::string & name);
  static std::string extrahiereRestPfad(const std::string & name);
  static std::size_t getDateinameAnfangsPosition(const std::string & name);
  std::size_t getDateinameAnfangsPosition() const { return getDateinameAnfangsPosition(mName); }
  const CPfadeVerzeichnis & getPfadVerzeichnis() const { return mPfadeVerzeichnis; }
  static std::string & weltenPfad();

  std::string mName;
  CPfadeVerzeichnis mPfadeVerzeichnis;
};

// Writes the stored name, or "LeererDateiname" for the empty name.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CDateiName & name);
// Reads one word and resolves it; "LeererDateiname" stands for the empty name.
BRODMIN_API std::istream & operator>>(std::istream & ein, CDateiName & name);

// True when the file can be opened for reading, taken as written (no variables). Only a regular file
// counts: a directory, a device or a pipe is no data file (CDatei::zustandsText says which it is).
// Where the exact spelling does not exist, a spelling that differs only in case counts.
BRODMIN_API bool existiertDatei(const std::string & name);
