#pragma once

#include "foundation/ISchnittstelle.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <string>

// An action on the simulation: built where it starts, sent to the command broker, carried out when
// the broker decides. Every command can write itself as one line of text and be rebuilt from it.
class NORVELT_API ISimulationsBefehl : public ISchnittstelle
{
public:
  ~ISimulationsBefehl() override = default;

  virtual void schickeAb() = 0;
  virtual void fuehreAus() = 0;
  virtual std::string getAlsString() const = 0;
  virtual void serialisiereBefehlNach(std::ostream & aus) const = 0;
  // Writes the parameters only: exactly what serialisiereVon reads back, in the same order.
  virtual void serialisiereNach(std::ostream & aus) const = 0;
  // Reads the parameters only. Text from a peer may be cut short or name objects that do not
  // exist here: a parameter that cannot be read or resolved must put the stream into its fail
  // state, so that the command is refused instead of carried out.
  virtual void serialisiereVon(std::istream & ein) = 0;
  // A new object of the same class made with its default constructor; the caller owns it.
  virtual ISimulationsBefehl * newObjekt() = 0;
  virtual const std::string & getBefehlsName() const = 0;
};
