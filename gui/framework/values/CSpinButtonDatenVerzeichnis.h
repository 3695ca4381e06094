#pragma once

#include "foundation/CIntvector2D.h"
#include "foundation/CProzentWert.h"
#include "foundation/CText.h"
#include "foundation/TSpinButtonDatenTyp.h"
#include "gui/framework/PavrinAPI.h"
#include "simulation/guests/CUrlauberMixtur.h"
#include "simulation/players/CSpielEndeBedingungen.h"

#include <map>
#include <string>
#include <vector>

// A named value list of one value type, in file order.
template <class T>
using TSpinButtonDatenTypMap = std::map<std::string, std::vector<TSpinButtonDatenTyp<T>>>;

// The choices the set-up and options screens offer, read from "%ConfigDir%SpinButtonDaten.cfg": one
// table per value type, each holding named lists of entries (a translated text with a value). The
// tables belong to the class; each directory object is a counted claim on them. The first object
// reads the file, the last one to end empties the tables, so a spin button that holds an object keeps
// its list alive.
//
// The file holds its sections in a fixed order (whole numbers, vectors, percentages, texts, guest
// mixtures, end-of-game conditions), each under its title; the position of a section decides its type.
// A missing file leaves every list empty. A file broken in the middle (a bracket or quote lost or
// doubled, a title misspelt, a value out of range) keeps every list read whole before the fault and
// names file and line in the log; a list a screen asks for that the file lacks is named too. Reading the end-of-game conditions leaves the running game's
// conditions the current ones: the presets are values to choose from, never the game's.
class PAVRIN_API CSpinButtonDatenVerzeichnis
{
public:
  CSpinButtonDatenVerzeichnis();
  virtual ~CSpinButtonDatenVerzeichnis();
  CSpinButtonDatenVerzeichnis(const CSpinButtonDatenVerzeichnis &) = delete;
  CSpinButtonDatenVerzeichnis & operator=(const CSpinButtonDatenVerzeichnis &) = delete;

  // The list of that name in the table of the pointer's type (the pointer only chooses the table). A
  // name the file does not define gets an empty list (logged the first time), which later calls return again. The reference
  // holds until the tables are emptied.
  std::vector<TSpinButtonDatenTyp<int>> & getVector(const std::string & name, int * typ);
  std::vector<TSpinButtonDatenTyp<CIntvector2D>> & getVector(const std::string & name, CIntvector2D * typ);
  std::vector<TSpinButtonDatenTyp<CProzentWert>> & getVector(const std::string & name, CProzentWert * typ);
  std::vector<TSpinButtonDatenTyp<CText>> & getVector(const std::string & name, CText * typ);
  std::vector<TSpinButtonDatenTyp<CUrlauberMixtur>> & getVector(const std::string & name, CUrlauberMixtur * typ);
  std::vector<TSpinButtonDatenTyp<CSpielEndeBedingungen>> & getVector(const std::string & name,
                                                                      CSpielEndeBedingungen * typ);

  static int getAnzahlExemplare();
  static const char * getDateiName() { return "%ConfigDir%SpinButtonDaten.cfg"; }

private:
  struct STabellen;
  static STabellen & tabellen();
  static void lade();
  static void loescheDaten();
  template <class T>
  static std::vector<TSpinButtonDatenTyp<T>> & liste(TSpinButtonDatenTypMap<T> & tabelle, const std::string & name);
};
