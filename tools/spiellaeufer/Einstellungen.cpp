/*
 * Turns the runner's command line into an SEinstellungen and prints the usage text. The reader
 * walks the arguments once from left to right and stores each value as it goes; the checks of
 * options against each other wait until the end, since options may come in any order. It stops at
 * the first argument it cannot take and returns false without naming it, so the settings may then
 * be partly filled; main answers with the usage text and exit code 2.
 */
#include "tools/spiellaeufer/Einstellungen.h"

#include "tools/spiellaeufer/CNeulingsFerienort.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

void zeigeAufruf(std::ostream & aus)
{
  // The option list is kept by hand, apart from the names of --bis: the literal stops inside that
  // bracket, and the loop below completes it to "[--bis Bus,Baustelle,Abrissstelle]".
  aus << "Aufruf: spiellaeufer --daten DIR [--szenario NAME | --spielstand DATEI] [--befehle DATEI]\n"
         "                    [--schritte N] [--saat N] [--startgeld N] [--bauarbeiter N] [--fremde-bauarbeiter N] [--berater N]\n"
         "                    [--spione N]\n"
         "                    [--speichern DATEI] [--pruefe-laden] [--spieler N] [--sitz N] [--computer N] [--urlauber N]\n"
         "                    [--zustrom N] [--editor] [--karte-speichern DATEI] [--zeitmessung] [--vorlauf N] [--gebaeude]\n"
         "                    [--invarianten] [--zufallsort N] [--neuling N] [--neuling-fehler strasse|ecke]\n"
         "                    [--neuling-ort netz|weg]\n"
         "                    [--anschlussprobe N] [--neu-laden N]... [--verlassen N] [--abriss N]\n"
         "                    [--leseprotokoll DATEI]\n"
         "                    [--bis ";
  for (std::size_t i = 0; i < mcBisNamen.size(); ++i)
    aus << (i > 0 ? "," : "") << mcBisNamen[i];
  aus << "] [--hilfe]\n";
}

std::size_t bisNummer(std::string_view name)
{
  // For an unknown name std::find returns end(), so the distance equals the list's size.
  // "Baustelle" gives 1; "bus" gives 3, because case counts.
  return static_cast<std::size_t>(std::find(mcBisNamen.begin(), mcBisNamen.end(), name) - mcBisNamen.begin());
}

namespace
{
// Accepts a whole decimal number from 0 up and leaves upper limits to the caller. zahl is
// overwritten even when the answer is false.
bool leseZahl(const std::string & text, long & zahl)
{
  char * ende = nullptr;
  zahl = std::strtol(text.c_str(), &ende, 10);
  // strtol must have stopped at the terminator, so "12a" fails at the "a". An empty text would
  // pass that test with 0 and needs its own check.
  return !text.empty() && ende != nullptr && *ende == '\0' && zahl >= 0;
}

// "Bus,Baustelle": each name once, of those the runner can wait for.
bool leseBis(const std::string & text, std::set<std::string> & bis)
{
  std::size_t anfang = 0;
  // With <= the empty piece after a trailing comma is still looked at, so "Bus," is refused, and
  // so is an empty text. For "Bus,Baustelle" (13 characters) anfang runs 0, 4, 14 and the loop
  // ends.
  while (anfang <= text.size())
  {
    const std::size_t ende = std::min(text.find(',', anfang), text.size());
    const std::string name = text.substr(anfang, ende - anfang);
    // insert reports a name already present, which refuses "Bus,Bus". Names taken before the
    // faulty one stay in bis.
    if (bisNummer(name) == mcBisNamen.size() || !bis.insert(name).second)
      return false;
    anfang = ende + 1;
  }
  return true;
}
} // namespace

// The closing condition relies on the defaults of SEinstellungen: -1 means no seed, so 0 is a
// valid one. Seats are summed there too: --sitz 2 with --computer 3 makes 5 and is refused.
bool leseArgumente(int argc, char ** argv, SEinstellungen & e)
{
  for (int i = 1; i < argc; ++i)
  {
    const std::string name = argv[i];
    // Switches without a value must be handled before the next argument is consumed. The chain
    // ends in invarianten, so a switch added only to this condition would set that field.
    if (name == "--pruefe-laden" || name == "--editor" || name == "--zeitmessung" || name == "--gebaeude" ||
        name == "--invarianten" || name == "--hilfe")
    {
      (name == "--pruefe-laden"  ? e.pruefeLaden
       : name == "--editor"      ? e.editor
       : name == "--zeitmessung" ? e.zeitmessung
       : name == "--gebaeude"    ? e.gebaeude
       : name == "--hilfe"       ? e.hilfe
                                 : e.invarianten) = true;
      continue;
    }
    if (i + 1 >= argc)
      return false;
    // The next argument is taken as the value whatever it looks like, even when it starts with
    // "--".
    const std::string wert = argv[++i];
    long zahl = 0;
    // Range checks are part of each condition: "--sitz 5" matches no branch and reaches the final
    // else, which refuses it. Limits are tested before the casts to int. A repeated option
    // overwrites its earlier value, except --neu-laden, which collects steps, and --bis.
    if (name == "--daten")
      e.daten = wert;
    else if (name == "--szenario")
      e.szenario = wert;
    else if (name == "--spielstand")
      e.spielstand = wert;
    else if (name == "--befehle")
      e.befehle = wert;
    else if (name == "--speichern")
      e.speichern = wert;
    else if (name == "--schritte" && leseZahl(wert, zahl))
      e.schritte = zahl;
    else if (name == "--saat" && leseZahl(wert, zahl) && zahl <= 0x7fffffff)
      e.saat = static_cast<int>(zahl);
    else if (name == "--startgeld" && leseZahl(wert, zahl) && zahl <= 0x7fffffff)
      e.startGeld = zahl;
    else if (name == "--bauarbeiter" && leseZahl(wert, zahl) && zahl <= 100)
      e.bauarbeiter = static_cast<int>(zahl);
    else if (name == "--fremde-bauarbeiter" && leseZahl(wert, zahl) && zahl <= 100)
      e.fremdeBauarbeiter = static_cast<int>(zahl);
    else if (name == "--berater" && leseZahl(wert, zahl) && zahl <= 100)
      e.berater = static_cast<int>(zahl);
    else if (name == "--spione" && leseZahl(wert, zahl) && zahl <= 100)
      e.spione = static_cast<int>(zahl);
    else if (name == "--spieler" && leseZahl(wert, zahl) && zahl <= 4)
      e.spieler = static_cast<int>(zahl);
    else if (name == "--sitz" && leseZahl(wert, zahl) && zahl >= 1 && zahl <= 4)
      e.sitz = static_cast<int>(zahl);
    else if (name == "--computer" && leseZahl(wert, zahl) && zahl <= 3)
      e.computer = static_cast<int>(zahl);
    else if (name == "--vorlauf" && leseZahl(wert, zahl))
      e.vorlauf = zahl;
    else if (name == "--urlauber" && leseZahl(wert, zahl) && zahl <= 100000)
      e.urlauber = static_cast<int>(zahl);
    else if (name == "--zustrom" && leseZahl(wert, zahl) && zahl <= 10000)
      e.zustrom = static_cast<int>(zahl);
    else if (name == "--zufallsort" && leseZahl(wert, zahl) && zahl <= 0x7fffffff)
      e.zufallsort = zahl;
    else if (name == "--neuling" && leseZahl(wert, zahl) && zahl <= 0x7fffffff)
      e.neuling = zahl;
    else if (CNeulingsFerienort::EFehler fehler{}; name == "--neuling-fehler" && CNeulingsFerienort::leseFehler(wert, fehler))
      e.neulingFehler = wert;
    else if (name == "--neuling-ort" && (wert == "netz" || wert == "weg"))
      e.neulingAmNetz = wert == "netz";
    else if (name == "--anschlussprobe" && leseZahl(wert, zahl) && zahl <= 40)
      e.anschlussprobe = static_cast<int>(zahl);
    else if (name == "--karte-speichern")
      e.karteSpeichern = wert;
    else if (name == "--leseprotokoll")
      e.leseProtokoll = wert;
    else if (name == "--neu-laden" && leseZahl(wert, zahl))
      e.neuLaden.insert(zahl);
    else if (name == "--verlassen" && leseZahl(wert, zahl))
      e.verlassen = zahl;
    else if (name == "--abriss" && leseZahl(wert, zahl) && zahl >= 1 && zahl <= 0x7fffffff)
      e.abriss = zahl;
    else if (name == "--bis")
    {
      // A second --bis is refused instead of being merged with the first.
      if (!e.bis.empty() || !leseBis(wert, e.bis))
        return false;
    }
    else
      return false;
  }
  // A save brings its own players; the campaign's newcomer goes wrong in no way.
  return (e.neulingFehler.empty() || e.neuling >= 0) &&
         (!e.neulingAmNetz || (e.neuling >= 0 && e.neulingFehler.empty())) && (e.neuling < 0 || e.zufallsort < 0) &&
         (e.szenario.empty() || e.spielstand.empty()) && (e.spielstand.empty() || (e.computer == 0 && e.sitz == 1)) &&
         e.computer + e.sitz <= 4;
}
