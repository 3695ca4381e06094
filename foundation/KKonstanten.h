#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/TRegister.h"

#include <set>
#include <string>

// Base of every constants class. The game-balance numbers are read by name from the constants file,
// one block of integers and one of floats; every constant has a built-in default for names the
// file lacks. A constants class K<Section> asks for "<Section><Key>" and keeps the answer in a
// static member, filled while its library loads.
class BRODMIN_API KKonstanten
{
public:
  KKonstanten(const KKonstanten &) = default;
  KKonstanten & operator=(const KKonstanten &) = default;
  virtual ~KKonstanten() = default;

  // Reads the file once; later calls do nothing. The start-up calls it to be sure.
  static void ladeListen();
  static int getAnzahlIntKonstanten();
  static int getAnzahlFloatKonstanten();
  // Whether the file was there when the constants were loaded.
  static bool istDateiGelesen();
  static const char * getDateiName() { return "global/data/config/konstanten.cfg"; }

  // Forgets what was read so that the next question reads the file again (tests).
  static void zuruecksetzen();

protected:
  KKonstanten() { ladeListen(); }

  static int getInt(const std::string & name, int standard);
  static float getFloat(const std::string & name, float standard);
  // For constants that divide or serve as a clock period: a value of the file below the minimum
  // would stop or crash the game, so it is logged and the default applies instead.
  static int getIntMindestens(const std::string & name, int standard, int minimum);

  // Names the file defines that nobody has asked for yet.
  static const std::set<std::string> & getNamenDieNichtBenutztWurden();

private:
  struct SListen;
  static SListen & listen();
};
