#pragma once

#include "foundation/CKlassenName.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsLogger.h"
#include "simulation/core/ESendeRecht.h"
#include "simulation/core/ISimulationsBefehl.h"
#include "simulation/factories/TRegistrierung.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

class CAngestellter;
class IBefehlsVermittler;
class ISpieler;

// Base of every command. Each concrete class registers one prototype under its class name (a
// class-wide object made with the CKlassenName constructor); a command's text form starts with
// that name, so any participant can rebuild the command from the text.
//
// Text form: the name, " ().serialisiereVon(istrstream(\" ", the parameters, " \")) ". The
// opening and the closing each stand between blanks, so each reads back as one word.
//
// Trust. Commands travel between machines in network games and stand in save files, so a command
// text is outside input. Every command keeps these rules:
// - It acts for one player, which is not part of its text. A command built here with its
//   arguments acts for the employer of the employee it names (computer players and the simulation's
//   own logic run such commands directly); handed to the local broker it acts for the local player;
//   a command rebuilt from text acts for the sender its receiver names (newNachricht with a sender:
//   the sending seat in a network game, the local player for text read on this machine), and for
//   nobody without one. Executing, a command refuses with a log line to act on staff or buildings of
//   another player than the one it acts for (darfHandelnFuer).
// - Where running on a changed state would corrupt data, or where a command's check says so, the
//   check runs again on every machine before anything changes (pruefeErneut); a repeated check
//   leaves the error text and number the sender's check left.
// - What can be recomputed is recomputed: road routes from their start and end, the corners of a
//   raise or lowering from the area; what was sent is ignored or only compared.
// - Kind numbers in the text (tree, ground and road kinds, job numbers) are range-checked by the
//   parameter reader; a value out of range fails the stream and so refuses the command.
// - References that do not resolve refuse the command (the one reader in TVerweisLeser.h).
// - Building blocks that no sender sends through a broker (unpaid roads, road removal, levelling)
//   carry no player to check; rebuilt from text they run only in the map editor.
// The direct unchecked calls of the scenario loader, the player's own placement of buildings and
// the editor's immediate removal keep their behaviour: they never pass through text.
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

  // The player the command acts for; null for nobody (see Trust above).
  void setHandelnderSpieler(ISpieler * spieler) { mpHandelnderSpieler = spieler; }
  ISpieler * getHandelnderSpieler() const { return mpHandelnderSpieler; }
  // Whether the command was rebuilt from a text rather than built here with its arguments.
  bool istAusText() const { return mbAusText; }
  // Whether the parameters hold whole command texts, each between '<' and '>': a closing word
  // there belongs to that text, not to this command (the network's cycle command).
  virtual bool enthaeltBefehlsTexte() const { return false; }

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
  // The same for a text a participant sent: the command acts for that sender (null: for nobody).
  static ISimulationsBefehl * newNachricht(const std::string & text, ISpieler * absender);

  // Installed by the module manager (the local broker) and by the network layer; null for none.
  static void setBefehlsVermittler(IBefehlsVermittler * vermittler);
  static bool existiertBefehlsVermittler();
  // The installed broker or null; the network layer puts it back when its session ends.
  static IBefehlsVermittler * getInstalliertenBefehlsVermittler() { return mpBefehlsVermittler; }

  // What a check refused for: the reason as the player reads it (a dictionary key, or a German text
  // in Windows-1252) and the staff member it concerns when the check names one (null: the one the
  // order went to). Empty when the check passed or gave no reason.
  struct SAblehnung
  {
    std::string grund;
    const CAngestellter * wer = nullptr; // not owned
  };
  // Runs a command's check (`pruefung`: its istAusfuehrbar) and hands its refusal back to the one
  // caller who asked: every reason the check and what it calls give (setLetzterFehlerAlsString,
  // nenneBetroffenen) lands in `warum`, whatever an earlier check left behind. Checks may nest; each
  // caller gets its own. The shared text below gets the same reason for its older readers.
  static bool pruefe(const std::function<bool()> & pruefung, SAblehnung & warum);
  // Inside a check: the staff member its refusal concerns.
  static void nenneBetroffenen(const CAngestellter * wer);

  // Why the last check refused an action; nothing clears them by itself. Only the spoken and
  // animated hints read it: an order's door asks pruefe.
  static std::string mFehlerMeldung;
  static void setLetzterFehler(int fehler);
  static int getLetzterFehler();
  static void setLetzterFehlerAlsString(const std::string & text);
  static std::string & getLetzterFehlerAlsString();

  // The first-in first-out list of commands, safe between threads. It does not own the commands.
  static void pushSimulationsBefehl(ISimulationsBefehl * befehl);
  // Null when the list is empty.
  static ISimulationsBefehl * popSimulationsBefehl();

  static const CRegistrierung & getRegistrierung();

  // Who may send a command of this class to another machine (ESendeRecht). Every registered class
  // states it; the base states nothing, and so such a command is taken from nobody.
  virtual ESendeRecht getSendeRecht() const { return ESendeRecht::mcNichtAngegeben; }
  // The one door through which the network asks: what the class registered under that name
  // states; nothing for a name that is not registered.
  static ESendeRecht getSendeRechtVon(const std::string & befehlsName);

  // Counter, last errors, broker and command list back to their state at load; the registry
  // keeps its prototypes (tests).
  static void zuruecksetzen();

  static constexpr const char * mcParameterAnfang = "().serialisiereVon(istrstream(\"";
  static constexpr const char * mcBefehlsEnde = "\"))";

protected:
  static IBefehlsVermittler & getBefehlsVermittler();

  static void insertPreParameterString(std::ostream & aus);
  static void insertPostBefehlString(std::ostream & aus);

  // Whether the command may act on staff or a building of `besitzer`: only when it acts for that
  // very player. Otherwise one log line names the command, `was` and both players.
  bool darfHandelnFuer(const ISpieler * besitzer, const std::string & was) const;
  // Runs a check again at execution; the error text and number stay as the sender's check left them.
  static bool pruefeErneut(const std::function<bool()> & pruefung);
  // True, with a log line, for a building block rebuilt from text outside the map editor: it is
  // to be refused.
  bool istBausteinAusTextAbgelehnt() const;

private:
  // Whether the next word is the expected one; the word read is handed back either way.
  static bool eat(const std::string & erwartet, std::istream & ein, std::string & gelesen);
  static bool eatPreParameterString(std::istream & ein, std::string & gelesen);
  // The command, or null with the reason.
  static ISimulationsBefehl * baueAuf(std::istream & ein, std::string & name, std::string & grund);
  // Everything up to the next closing word, which is consumed; false when the input ends first.
  static bool leseBisBefehlsEnde(std::istream & ein, std::string & parameter, bool mitBefehlsTexten);
  static bool leseParameter(ISimulationsBefehl & befehl, const std::string & parameter, std::string & grund);

  static CRegistrierung & registrierung();

  std::uint32_t mNummer;
  bool mIstRegistriert = false;
  ISpieler * mpHandelnderSpieler = nullptr; // not owned
  bool mbAusText = false;

  static std::uint32_t mBefehlsZaehler;
  static IBefehlsVermittler * mpBefehlsVermittler;
  // Runs the check with its reasons going to `ablehnung` (null: to no caller).
  static bool sammleAblehnung(SAblehnung * ablehnung, const std::function<bool()> & pruefung);

  static int msLetzterFehler;
  static SAblehnung * mspAblehnung; // the refusal the running pruefe collects; null outside one
};
