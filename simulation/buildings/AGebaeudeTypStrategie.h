#pragma once

#include "simulation/NorveltAPI.h"

#include <string>

class CFeld;

// One answer of a building type, delegated: where it may stand (category "Untergrund"), which path
// connection it needs ("WegAnschluss"), what kind of building it is ("Typ"). A type owns one
// strategy per category; every question a strategy does not answer itself is answered no.
class NORVELT_API AGebaeudeTypStrategie
{
public:
  AGebaeudeTypStrategie(const AGebaeudeTypStrategie &) = default;
  AGebaeudeTypStrategie & operator=(const AGebaeudeTypStrategie &) = delete;
  virtual ~AGebaeudeTypStrategie() = default;

  // A new strategy of the same class, owned by the caller.
  virtual AGebaeudeTypStrategie * clone() const = 0;
  // What a player is told when the answer is missing; empty for all but the connections.
  virtual const std::string & getMoeglicheFehlerMeldung() const;
  virtual bool istWegeAnschlussAufFeldVorhanden(const CFeld &) const { return false; }
  virtual bool istBaubarAufUntergrund(unsigned int) const { return false; }
  virtual bool istBaubarAufHoehenStufe(int) const { return false; }
  virtual bool istHotel() const { return false; }
  virtual bool istGaststaette() const { return false; }
  virtual bool istSportstaette() const { return false; }
  virtual bool istErholungsstaette() const { return false; }
  virtual bool istSpassstaette() const { return false; }
  virtual bool istAbenteuerstaette() const { return false; }
  virtual bool istAttraktion() const { return false; }
  virtual bool istFlughafen() const { return false; }
  virtual bool istFeriantenInformation() const { return false; }
  virtual bool istNationalParkTurm() const { return false; }
  virtual bool istWeltenSpezifisch() const { return false; }

  // The category.
  const std::string & getTyp() const { return mTyp; }
  // The name under which a type record names the strategy.
  const std::string & getName() const { return mName; }

  static constexpr const char * mcKategorieWegAnschluss = "WegAnschluss";
  static constexpr const char * mcKategorieUntergrund = "Untergrund";
  static constexpr const char * mcKategorieTyp = "Typ";
  static constexpr const char * mcKategorieWeltenSpezifisch = "WeltenSpezifisch";

protected:
  AGebaeudeTypStrategie(const std::string & typ, const std::string & name) : mTyp(typ), mName(name) {}

private:
  std::string mTyp;
  std::string mName;
};
