#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <string>

class ASimulationsBefehl;
class CAngestellter;
class CKoordinate;
class CSchleuse;
class CSpion;
class IGebaeude;
class ISpieler;

// What the eight spy commands share: the money check of their price, the checks before a job is
// handed out, and the reading and writing of the acting spy and of the building or lock they aim at.
class NORVELT_API CSpionBefehlsHilfe
{
public:
  // Whether the spy's employer can pay the price; else the error text is "Nicht genug Geld". A spy
  // without employer cannot pay. The error text is cleared first.
  static bool kannBezahlen(CSpion * spion, int preis);
  // Whether the command has a spy and a target to hand the job to; a missing one gets one log line
  // ("kein Spion", then "kein Ziel") and the command orders nothing.
  static bool sindSpionUndZielDa(const std::string & befehl, const CSpion * spion, bool zielDa);
  // Whether a staff path leads the spy to the building, or to the field (a lock's, a site's); else
  // the error text is mcNichtErreichbar. A missing spy or target is left to the other checks (true).
  static bool kannErreichen(const CSpion * spion, const IGebaeude * gebaeude);
  static bool kannErreichen(const CSpion * spion, const CKoordinate & feld);
  static bool kannErreichen(const CSpion * spion, const CAngestellter * ziel);
  static constexpr const char * mcNichtErreichbar =
    "Der Spion kann dieses Ziel nicht erreichen: kein Weg fuehrt von ihm dorthin";
  // The rules about the target that the player learns when he aims a spy; each command's warumNicht
  // names the first it breaks (Windows-1252), or null. The view shows that text as it is, and a
  // peer that refuses the command at execution logs the same words.
  // A building of another player: not the null building, not ownerless, not the spy's employer's.
  static const char * warumNichtFremdesGebaeude(const CSpion * spion, const IGebaeude * gebaeude);
  // Whether `besitzer` is the spy's own employer.
  static bool istEigen(const CSpion * spion, const ISpieler * besitzer);
  static constexpr const char * mcKeinFremdesGebaeude = "Hier steht kein Geb\xE4ude eines Mitspielers";
  static constexpr const char * mcKeineSchleuse = "Hier steht keine Schleuse";
  // The reason becomes the error text; true when there is none.
  static bool istZielRecht(const char * grund);
  // A command rebuilt from text (another machine's, a save's) holds to the target's rules again
  // where it is carried out; a refusal is logged with the reason.
  static bool istZielRechtBeimAusfuehren(const ASimulationsBefehl & befehl, const char * grund);

  // How the permission check names the acting spy.
  static std::string beschreibe(const CSpion & spion);

  // The spy reference ("#0" for none) and the blank that separates it from the target.
  static void schreibeSpion(std::ostream & aus, const CSpion * spion);
  // A spy named in a command text: "#0" and spies that do not live here refuse the command.
  static std::istream & leseSpion(std::istream & ein, CSpion *& spion, const std::string & befehl);

  // A building named in a command text: a missing one refuses the command.
  static std::istream & leseGebaeude(std::istream & ein, IGebaeude *& gebaeude, const std::string & befehl);
  // A lock is written as its field; no lock as the field -1,-1.
  static void schreibeSchleuse(std::ostream & aus, const CSchleuse * schleuse);
  // A field without a lock gives none; the command then orders nothing.
  static std::istream & leseSchleuse(std::istream & ein, CSchleuse *& schleuse);
};
