#pragma once

#include "simulation/NorveltAPI.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

class CKoordinate;

// The first fault a save game reader finds, and where: the file, the block being read and the line.
// A save loads whole or not at all, so the part readers, which also read scenario files and command
// texts, ask istAktiv whether a save is being read: there a reference that names no object, a list
// that does not open or close, or a size beyond the map's limits is a fault that refuses the whole
// save, where elsewhere it may be logged and skipped. Only the first fault is kept: what follows it
// is read out of step and says nothing new.
//
// One reading at a time, on the main thread (loading replaces the running game there).
class NORVELT_API CSpielstandPruefung
{
public:
  // Starts the checks of one save read from `quelle` (a file name, for the message).
  static void beginne(const std::string & quelle);
  // Ends them; the fault found stays readable until the next beginne.
  static void beende();
  static bool istAktiv();

  // The block being read now, named in the message ("SpielerListe", "Map", ...).
  static void setBlock(const std::string & block);
  static const std::string & getBlock();
  // Records a fault at the stream's present position (the first one only, while a save is read)
  // and fails the stream, so the readers stop.
  static void fehler(std::istream & ein, const std::string & grund);
  // The same for a fault found later than it was read: the line is the one of `stelle`, a position
  // in the stream already read (-1: the present one).
  static void fehler(std::istream & ein, const std::string & grund, std::int64_t stelle);
  // After a block: a stream that failed without a recorded fault gets the general one.
  static void pruefeBlock(std::istream & ein);

  // A list of records written as "{", its count when it holds any, the records, "}". Files of
  // earlier builds carry no count: records begin with "#", so a number after the opening is the
  // count. The count is what shows a record lost from a list nothing else refers to.
  static void schreibeAnzahl(std::ostream & aus, std::size_t anzahl);
  // Reads the count when one stands there; -1 without. `stelle` takes the position of the list's
  // opening, where the count stands.
  static long long leseAnzahl(std::istream & ein, std::int64_t & stelle);
  // At the closing: a list whose count disagrees with the records read is a fault, named at the
  // line of the count.
  static void pruefeAnzahl(std::istream & ein, long long angekuendigt, std::size_t gelesen, const std::string & liste,
                           std::int64_t stelle);

  // A field of a map or of its border ring: columns and rows from -1 to the largest map's size; a
  // field outside breaks a reading rule (foundation/LeseRegel.h) naming `was`. True when inside.
  static bool pruefeFeld(std::istream & ein, const CKoordinate & feld, const std::string & was);

  static bool hatFehler();
  // "Spielstand <file>: Block <block>, Zeile <line>: <reason>"; empty without a fault.
  static std::string getMeldung();

  // The message of the last save that was refused (for the load screen); empty after a good load.
  static const std::string & getLetzteAblehnung();
  static void setLetzteAblehnung(const std::string & meldung);

private:
  struct SZustand
  {
    bool aktiv = false;
    std::string quelle;
    std::string block;
    bool hatFehler = false;
    std::string fehlerBlock;
    std::string grund;
    std::int64_t zeile = 0; // 1-based; 0 when the stream could not tell
    std::string letzteAblehnung;
  };
  static SZustand & zustand();
};
