#pragma once

// The runner's command line: what it reads and the one usage text it prints.

#include <array>
#include <cstddef>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>

// What --bis can wait for: the usage text, the reader of the option and the runner's check of what
// the game holds all go by this one list.
inline constexpr std::array<std::string_view, 3> mcBisNamen = {"Bus", "Baustelle", "Abrissstelle"};

// The place of a name in mcBisNamen; mcBisNamen.size() when it is none of them.
std::size_t bisNummer(std::string_view name);

struct SEinstellungen
{
  std::string daten = ".";
  std::string szenario;
  std::string spielstand;
  std::string befehle;
  std::string speichern;
  long schritte = 0;
  int saat = 1;
  int bauarbeiter = 0;
  int fremdeBauarbeiter = 0; // builders of each network seat, hired after the local player's
  int berater = 0;
  int spione = 0; // the local player's spies, hired after his advisers
  long startGeld = -1; // as a scenario sets it; -1 keeps the players' own
  bool pruefeLaden = false;
  int spieler = 0;
  int computer = 0;
  int sitz = 1; // the local player's seat; the seats before it go to network players
  int urlauber = 0;
  int zustrom = 0; // extra guests at the start of every day
  bool editor = false;
  std::string karteSpeichern;
  std::string leseProtokoll; // --leseprotokoll: where the record of the files read is written at the end
  bool zeitmessung = false;
  long vorlauf = 0;
  bool gebaeude = false;
  bool invarianten = false;
  long zufallsort = -1; // the seed of a drawn resort; -1 draws none
  long neuling = -1;    // the seed of a newcomer who follows the second tutorial chapter; -1: none
  std::string neulingFehler; // --neuling-fehler: how that newcomer goes wrong; empty: he does not
  bool neulingAmNetz = false; // --neuling-ort netz: he builds beside the office's own ways first
  int anschlussprobe = 0; // drags drawn beside the guests' network for the seed (--saat), each with a hotel
  std::set<long> neuLaden; // steps after which the game is saved and loaded again
  long verlassen = -1;     // the step at which every network seat leaves the game; -1: none leaves
  long abriss = 0;         // --abriss: every that many steps a drawn field is cleared; 0: none
  bool hilfe = false;      // --hilfe: the usage text and nothing else
  std::set<std::string> bis; // --bis: what the game must hold at once for the run to end before --schritte
};

// The usage text, printed by --hilfe on the standard output and after a wrong option on the error output.
void zeigeAufruf(std::ostream & aus);

// False when an option is unknown, lacks its value or its value is out of range, or when the options
// contradict each other.
bool leseArgumente(int argc, char ** argv, SEinstellungen & e);
