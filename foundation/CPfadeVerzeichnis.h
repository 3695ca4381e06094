#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/TRegister.h"

#include <string>

// The path variables ("%ConfigDir%" and the like) of the register file, read once per process.
// Constructing one makes sure the register is loaded; it carries no data of its own.
class BRODMIN_API CPfadeVerzeichnis
{
public:
  CPfadeVerzeichnis();
  virtual ~CPfadeVerzeichnis() = default;

  // The variable's value, or the variable itself when the register does not hold it.
  std::string expandiere(const std::string & variable) const;
  int size();

  static const char * getDateiName() { return "global/data/config/PfadeVerzeichnis.cfg"; }

  // Points a variable elsewhere for the rest of the process (the start-up does so when a folder the
  // register names cannot be used); the file stays as it is.
  static void setzeUm(const std::string & variable, const std::string & wert);

  // Forgets the register so that the next construction reads the file again (tests).
  static void zuruecksetzen();

private:
  static void lade();
  static TRegister<std::string, std::string> & getPfadeRegister();
  static bool & schonGeladen();
};
