#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CFloatRechteck.h"

#include <string>

class CDateiName;

// The process-wide directory of named layout rectangles, in percent of the screen. The shipped file
// "Ausmasse_Auto.cfg" holds the layouts; the user's own "Ausmasse.cfg" overrides single names. Every
// window and widget takes its place from here.
class BRODMIN_API CRechteckeVerzeichnis
{
public:
  // Reads both files while neither has been found yet; later constructions only give access.
  CRechteckeVerzeichnis();
  CRechteckeVerzeichnis(const CRechteckeVerzeichnis &) = default;
  CRechteckeVerzeichnis & operator=(const CRechteckeVerzeichnis &) = default;
  virtual ~CRechteckeVerzeichnis() = default;

  // Reads one file into the directory; a name read again replaces the earlier rectangle. A missing
  // file is skipped quietly; a broken one is logged and keeps what was read before the fault.
  void lade(const CDateiName & datei);
  // Writes the whole directory in the form lade reads, creating or replacing the file. Failures are logged.
  bool speicher(const CDateiName & datei) const;

  // (0, 0, 0, 0) for an unknown name.
  CFloatRechteck getRechteck(const std::string & name) const;
  void setRechteck(const std::string & name, const CFloatRechteck & rechteck);
  int size() const;

  // Whether a layout file has been read.
  static bool istGeladen();
  static const char * getAutoDateiName() { return "%ConfigDir%Ausmasse_Auto.cfg"; }
  static const char * getBenutzerDateiName() { return "%ConfigDir%Ausmasse.cfg"; }

  // Forgets every rectangle and that anything was read (tests).
  static void zuruecksetzen();
};
