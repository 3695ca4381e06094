#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/map/CMap.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

class CAngestellter;
class CBauarbeiter;
class CBauFlaeche;
class ISpieler;

// What the commands share: their announcements after changing the map, in the order listeners rely
// on (the map's own field event first, then the simulation's road event; without a running
// simulation only the map hears of it), their payment, and the reading of a kind byte.
class NORVELT_API CBefehlsHilfe
{
public:
  static void meldeFelder(CMap * map, const CMap::TVeraenderungsListe & veraenderungen);
  static void meldeStrassenGebaut(CMap * map, const CMap::TVeraenderungsListe & veraenderungen);
  static void meldeStrassenAbgerissen(CMap * map, const CMap::TVeraenderungsListe & veraenderungen);
  // The employee spends a price for its employer; a negative price is nothing to pay.
  static void bezahle(CAngestellter & angestellter, int preis);
  // The log line of a command that was refused at execution. While a computer player decides, the
  // refusal is his: logged as information under his name, not as an error of the player's game.
  static void melde(const std::string & befehl, const std::string & grund);
  // Set while a computer player makes its decisions (null otherwise); see melde.
  class NORVELT_API CEntscheidenderComputer
  {
  public:
    explicit CEntscheidenderComputer(const ISpieler & spieler);
    ~CEntscheidenderComputer();
    CEntscheidenderComputer(const CEntscheidenderComputer &) = delete;
    CEntscheidenderComputer & operator=(const CEntscheidenderComputer &) = delete;

  private:
    const ISpieler * mpVorher;
  };
  // A kind byte of a command text, taken as one character; a value `erlaubt` refuses is logged and
  // fails the stream, so the command is refused.
  // A builder named in a command text: "#0" and builders that do not live here refuse the command.
  static std::istream & leseBauarbeiter(std::istream & ein, CBauarbeiter *& bauarbeiter, const std::string & befehl);
  // An employee named in a command text: "#0" and employees that do not live here refuse the
  // command.
  static std::istream & leseAngestellten(std::istream & ein, CAngestellter *& angestellter, const std::string & befehl);
  // A player named in a command text: "#0" and players that do not exist refuse the command.
  static std::istream & leseSpieler(std::istream & ein, ISpieler *& spieler, const std::string & befehl);
  // The staff kind names: "Bauarbeiter", "Animateur", "Berater", "Spion".
  static bool istAngestelltenArt(const std::string & art);
  // A build area read from a command text, made anew from its place and size only: corners a raise
  // or lowering prepared and the player it named are the sender's claims, which the receiver
  // recomputes and sets itself.
  static std::unique_ptr<CBauFlaeche> leseFlaeche(std::istream & ein);
  // The map of the game: the simulation map, else the running simulation's; null without a game.
  static CMap * getSimulationsMap();
  // The builder's employer, or null.
  static ISpieler * getArbeitgeber(CBauarbeiter * bauarbeiter);
  // The game's scenario is a network game.
  static bool istMehrspielerSpiel();
  // Player road, map road or footpath: the kinds a road command lays.
  static bool istStrassenArt(unsigned int art);
  static std::istream & leseArt(std::istream & ein, unsigned char & art,
                                const std::function<bool(unsigned int)> & erlaubt, const std::string & nomen);
};
