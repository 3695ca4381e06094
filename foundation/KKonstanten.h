#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/TRegister.h"

#include <set>
#include <string>
#include <vector>

// Base of every constants class. The game-balance numbers are read by name from the constants file,
// one block of integers and one of floats; every constant has a built-in default for names the
// file lacks. A constants class K<Section> asks for "<Section><Key>" and keeps the answer in a
// static TKonstante member, read at its first use: the file is taken relative to the working
// directory, which is the data root only once the program has entered it.
class BRODMIN_API KKonstanten
{
public:
  KKonstanten(const KKonstanten &) = default;
  KKonstanten & operator=(const KKonstanten &) = default;
  virtual ~KKonstanten() = default;

  // Reads the file once, relative to the working directory; later calls do nothing. Every question
  // calls it, so the first one reads.
  static void ladeListen();
  static int getAnzahlIntKonstanten();
  static int getAnzahlFloatKonstanten();
  // Whether the file was there when the constants were loaded.
  static bool istDateiGelesen();
  // For a game about to start: reads the file if it was missing or unreadable before and is there now.
  static void meldeDateiFehlerErneut();
  static const char * getDateiName() { return "global/data/config/konstanten.cfg"; }

  // Forgets what was read so that the next question reads the file again, and every constant with it
  // (tests, and programs that enter their data root after something asked early).
  static void zuruecksetzen();
  // Counts the readings of the file: a constant read under an older count reads itself again.
  static unsigned getStand();

  // Every constant of the program enters itself here when its library loads (TKonstante), so that
  // pruefeAlle can read them all: each value of the file out of its range is logged then, at start,
  // and every name of the file that no constant asks for is logged once with its line. Returns the
  // number of such unknown names. Only a program with all its libraries knows all names.
  static void registriere(const void * konstante, void (*lies)(const void *));
  static int pruefeAlle();
  // Every constant asked for since the file was read whose built-in value is not the file's, one
  // sentence each: the built-in values are what the game plays where the file does not reach.
  static std::vector<std::string> getAbweichendeEingebauteWerte();

protected:
  // Reads nothing: a constants object may be made while the libraries load, before the program has
  // entered its data root.
  KKonstanten() = default;

  // getInt and getFloat take the file's value unchanged. The ranges are for constants whose value
  // outside them would stop or crash the game (a divisor, a clock period, a percentage that indexes):
  // such a value is logged with the file's line and the rule, and the built-in value holds.
  static int getInt(const std::string & name, int standard);
  static float getFloat(const std::string & name, float standard);
  static int getIntImBereich(const std::string & name, int standard, int minimum, int maximum);
  static float getFloatImBereich(const std::string & name, float standard, float minimum, float maximum);
  // For constants that divide or serve as a clock period: a value of the file below the minimum
  // would stop or crash the game, so it is logged and the default applies instead.
  static int getIntMindestens(const std::string & name, int standard, int minimum);
  // A clock period in steps: at least 1, as getIntMindestens; above that taken as written, and one
  // longer than a century of play (what it drives would never come) named with the file's line.
  static int getTaktPeriode(const std::string & name, int standard);

  // Names the file defines that nobody has asked for yet.
  static const std::set<std::string> & getNamenDieNichtBenutztWurden();

private:
  struct SListen;
  static SListen & listen();
};
