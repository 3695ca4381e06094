#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/map/CMap.h"

#include <iosfwd>
#include <string>

class CGebaeudeTyp;
class CKoordinate;
class IGebaeude;
class ISpieler;

// What the commands that put finished buildings on the map share: the editor-only rule for sending,
// the placement itself and the reading of a building type from a command text.
class NORVELT_API CGebaeudePlatzierung
{
public:
  // True, with a log line, outside the map editor: the command is not to be sent.
  static bool istAusserhalbDesEditorsAbgelehnt(const std::string & befehl);
  // Produces a building of the type with its add-ons, makes its access nodes when `zugaenge` is set
  // (the scenario loader), places it at the field, hands it to the owner when there is one and puts
  // it on its fields; the changed fields are appended to `veraenderungen` for the caller to announce.
  // Null, with a log line, without a game, type or field, or when the building would not lie
  // wholly on the map.
  static IGebaeude * platziere(const std::string & befehl, const CGebaeudeTyp * typ, const CKoordinate * feld,
                               bool zugaenge, ISpieler * besitzer, CMap::TVeraenderungsListe & veraenderungen);
  // A building type named in a command text as a quoted text: only plain type names of the running
  // game's factory; anything else fails the stream (logged).
  static const CGebaeudeTyp * leseTyp(std::istream & ein);
};
