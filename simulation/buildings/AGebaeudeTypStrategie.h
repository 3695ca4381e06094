#pragma once

#include "simulation/NorveltAPI.h"

#include <map>
#include <string>

class CFeld;

// One answer of a building type, delegated: where it may stand (category "Untergrund"), which path
// connection it needs ("WegAnschluss"), what kind of building it is ("Typ") and whether it is bound
// to the setting ("WeltenSpezifisch"). A type owns one strategy per category; every question a
// strategy does not answer itself is answered no.
//
// Type records name strategies by their registration name. The registry holds one instance of
// each of the eighteen strategies of the game, made on the first look-up or the first strategy
// constructed, before any other; the first object constructed under a name is the registered one,
// so a type's own strategies and clones never take a registered name over.
class NORVELT_API AGebaeudeTypStrategie
{
public:
  using TRegistrierung = std::map<std::string, AGebaeudeTypStrategie *>;

  // Copies category and name; a copy is never registered.
  AGebaeudeTypStrategie(const AGebaeudeTypStrategie &) = default;
  AGebaeudeTypStrategie & operator=(const AGebaeudeTypStrategie &) = delete;
  // A registered strategy takes its own entry along, so the registry never points at nothing.
  virtual ~AGebaeudeTypStrategie();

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

  // The strategy registered under exactly that name; null (logged by the caller) for a name no
  // strategy bears, which a broken data file or save game can hold.
  static const AGebaeudeTypStrategie * getGebaeudeTypStrategie(const std::string & name);
  // Empties the registry and enters the game's eighteen strategies again (tests).
  static void loescheRegistrierung();

  static constexpr const char * mcKategorieWegAnschluss = "WegAnschluss";
  static constexpr const char * mcKategorieUntergrund = "Untergrund";
  static constexpr const char * mcKategorieTyp = "Typ";
  static constexpr const char * mcKategorieWeltenSpezifisch = "WeltenSpezifisch";

  static constexpr const char * mcGebaeudeTypFlughafen = "TypFlughafen";
  static constexpr const char * mcGebaeudeTypFeriantenInfo = "TypFeriantenInfo";
  static constexpr const char * mcGebaeudeTypNationalParkTurm = "TypNationalParkTurm";
  static constexpr const char * mcGebaeudeTypHotel = "TypHotel";
  static constexpr const char * mcGebaeudeTypHunger = "TypHunger";
  static constexpr const char * mcGebaeudeTypSpass = "TypSpass";
  static constexpr const char * mcGebaeudeTypErholung = "TypErholung";
  static constexpr const char * mcGebaeudeTypAbenteuer = "TypAbenteuer";
  static constexpr const char * mcGebaeudeTypSport = "TypSport";

  static const std::string msNullFehlermeldung; // empty

protected:
  // Stores category and name, then registers the strategy unless the name is taken.
  AGebaeudeTypStrategie(const std::string & typ, const std::string & name);

  void registrierMich();

private:
  static bool istRegistriert(const std::string & name);
  static TRegistrierung & mGebaeudeTypStrategien();
  // Makes the game's strategies once, so that they are the first of their names.
  static void legeSpielStrategienAn();

  std::string mTyp;
  std::string mName;
};
