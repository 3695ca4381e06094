#pragma once

#include "foundation/CKlassenName.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsLogger.h"
#include "simulation/core/ISimulationsBefehl.h"
#include "simulation/factories/TRegistrierung.h"

#include <cstdint>
#include <iosfwd>
#include <string>

class IBefehlsVermittler;

// Base of every command. Each concrete class registers one prototype under its class name (a
// class-wide object made with the CKlassenName constructor); a command's text form starts with
// that name, so any participant can rebuild the command from the text.
//
// Text form: the name, " ().serialisiereVon(istrstream(\" ", the parameters, " \")) ". The
// opening and the closing each stand between blanks, so each reads back as one word.
class NORVELT_API ASimulationsBefehl : public ISimulationsBefehl, public ASimulationsKlientIntern, public ASimulationsLogger
{
public:
  using CRegistrierung = TRegistrierung<ISimulationsBefehl>;

  // A command for use: it takes the next number of the class-wide counter.
  ASimulationsBefehl();
  // The prototype constructor: number 0; registers the object unless the name is taken already.
  explicit ASimulationsBefehl(const CKlassenName & name);
  // A copy carries the number of its original; it is never registered.
  ASimulationsBefehl(const ASimulationsBefehl & anderer);
  ASimulationsBefehl & operator=(const ASimulationsBefehl & anderer);
  // A registered prototype leaves the registry, so no rebuild can reach a destroyed object.
  ~ASimulationsBefehl() override;

  // Hands the command to the installed broker; without a broker it is dropped (logged).
  void schickeAb() override;
  std::string getAlsString() const override;
  void serialisiereBefehlNach(std::ostream & aus) const override;

  std::uint32_t getBefehlsNummer() const { return mNummer; }

  // Rebuilds one command from its text; the caller owns the result. The command is framed by its
  // marks: the opening must follow the name, and the parameter reader sees only what stands
  // before the next closing word. A text that is cut short, has a wrong opening, names no
  // registered class, or whose parameters are missing, left over or do not resolve gives null and
  // one line in the log: text from a peer must never bring the receiver down. Whatever was wrong,
  // the stream then stands behind that command's closing, so the next command reads intact.
  // Parameters must therefore never write the closing as a word of their own.
  // The text form takes exactly one command: anything after its closing refuses it.
  static ISimulationsBefehl * newNachricht(std::istream & ein);
  static ISimulationsBefehl * newNachricht(const std::string & text);

  // Installed by the module manager (the local broker) and by the network layer; null for none.
  static void setBefehlsVermittler(IBefehlsVermittler * vermittler);
  static bool existiertBefehlsVermittler();
  // The installed broker or null; the network layer puts it back when its session ends.
  static IBefehlsVermittler * getInstalliertenBefehlsVermittler() { return mpBefehlsVermittler; }

  // Why the last check refused an action; nothing clears them by itself.
  static void setLetzterFehler(int fehler);
  static int getLetzterFehler();
  static void setLetzterFehlerAlsString(const std::string & text);
  static std::string & getLetzterFehlerAlsString();

  // The first-in first-out list of commands, safe between threads. It does not own the commands.
  static void pushSimulationsBefehl(ISimulationsBefehl * befehl);
  // Null when the list is empty.
  static ISimulationsBefehl * popSimulationsBefehl();

  static const CRegistrierung & getRegistrierung();

  // Counter, last errors, broker and command list back to their state at load; the registry
  // keeps its prototypes (tests).
  static void zuruecksetzen();

  static constexpr const char * mcParameterAnfang = "().serialisiereVon(istrstream(\"";
  static constexpr const char * mcBefehlsEnde = "\"))";

protected:
  static IBefehlsVermittler & getBefehlsVermittler();

  static void insertPreParameterString(std::ostream & aus);
  static void insertPostBefehlString(std::ostream & aus);

private:
  // Whether the next word is the expected one; the word read is handed back either way.
  static bool eat(const std::string & erwartet, std::istream & ein, std::string & gelesen);
  static bool eatPreParameterString(std::istream & ein, std::string & gelesen);
  // The command, or null with the reason.
  static ISimulationsBefehl * baueAuf(std::istream & ein, std::string & name, std::string & grund);
  // Everything up to the next closing word, which is consumed; false when the input ends first.
  static bool leseBisBefehlsEnde(std::istream & ein, std::string & parameter);
  static bool leseParameter(ISimulationsBefehl & befehl, const std::string & parameter, std::string & grund);

  static CRegistrierung & registrierung();

  std::uint32_t mNummer;
  bool mIstRegistriert = false;

  static std::uint32_t mBefehlsZaehler;
  static IBefehlsVermittler * mpBefehlsVermittler;
  static int msLetzterFehler;
};
