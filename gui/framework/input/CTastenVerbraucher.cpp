/*
 * Holds two fixed tables, the consumers of keys and the files that form the door, plus a search by
 * name. Each table is built on the first call and lives until the program ends, so references and
 * pointers into it stay valid.
 */
#include "gui/framework/input/CTastenVerbraucher.h"

const std::vector<STastenVerbraucher> & CTastenVerbraucher::alle()
{
  using R = ETastenRegel;
  // An entry with several keys applies one rule to all of them, so a source file that treats its
  // keys differently has several entries: the entry field acts on Backspace at the press but on
  // Enter at the release. An empty key list means the key is set per object, as for Knopf.Taste.
  static const std::vector<STastenVerbraucher> verbraucher = {
    {"Programm.SofortBeenden", "gui/framework/input/CEingabe.cpp", {mcTC_SofortBeenden}, R::EinmalProDruck},
    {"Maus.Modifikatoren",
     "gui/framework/input/CMausZustand.cpp",
     {mcTC_Strg, mcTC_Shift, mcTC_Alt, mcTC_ShiftStrg, mcTC_ShiftAlt},
     R::NurSolangeGehalten},
    {"Menue.Escape", "gui/framework/menus/AUnterMenue.cpp", {mcTC_ESC}, R::EinmalProDruck},
    {"Knopf.Taste", "gui/framework/controls/CKnopf.cpp", {}, R::EinmalProDruck},
    {"Schalter.Taste", "gui/framework/controls/CSchalter.cpp", {}, R::EinmalProDruck},
    {"RadioSchalter.Taste", "gui/framework/controls/CRadioSchalter.cpp", {}, R::EinmalProDruck},
    {"EingabeFeld.Zeichen",
     "gui/framework/controls/CTastaturEingabeFeld.cpp",
     {mcTC_a, mcTC_A, mcTC_0, mcTC_Punkt},
     R::EinmalProDruck},
    {"EingabeFeld.Loeschen", "gui/framework/controls/CTastaturEingabeFeld.cpp", {mcTC_Backspace}, R::EinmalProDruck},
    {"EingabeFeld.Escape", "gui/framework/controls/CTastaturEingabeFeld.cpp", {mcTC_ESC}, R::EinmalProDruck},
    {"EingabeFeld.Enter", "gui/framework/controls/CTastaturEingabeFeld.cpp", {mcTC_Enter}, R::BeimLoslassen},
    {"SpielAnsicht.SpeichernVerboten", "gui/gamestate/CSpielAnsichtNetzHinweise.cpp", {mcTC_Tukan_Speichern}, R::EinmalProDruck},
    {"Spieloberflaeche.Escape", "app/CSpieloberflaeche.cpp", {mcTC_ESC}, R::EinmalProDruck},
    {"Spieloberflaeche.Speichern", "app/CSpieloberflaeche.cpp", {mcTC_Tukan_Speichern}, R::EinmalProDruck},
    {"Spieloberflaeche.Zoom", "app/CSpieloberflaeche.cpp", {mcTC_ZoomIn, mcTC_ZoomOut}, R::EinmalProDruck},
    {"Spieloberflaeche.Scrollen",
     "app/CSpieloberflaeche.cpp",
     {mcTC_LangsamesLinksScrollen, mcTC_LangsamesRechtsScrollen, mcTC_LangsamesHochScrollen,
      mcTC_LangsamesRunterScrollen},
     R::WeiterSolangeGehalten},
  };
  return verbraucher;
}

// Compares the whole name, case included, and returns the first match, so a second entry of the
// same name would never be found. An unknown name gives null. The result points into the static
// table and must not be deleted.
const STastenVerbraucher * CTastenVerbraucher::finde(const std::string & name)
{
  for (const STastenVerbraucher & v : alle())
    if (v.name == name)
      return &v;
  return nullptr;
}

const std::vector<std::string> & CTastenVerbraucher::tuerDateien()
{
  // Paths are written from the source root, in the same form as STastenVerbraucher::datei, so the
  // two can be compared as strings. A file may stand in both tables: CEingabe.cpp is part of the
  // door and also the consumer Programm.SofortBeenden.
  static const std::vector<std::string> dateien = {
    "gui/framework/input/CTastenVerbraucher.h",
    "gui/framework/input/CTastenVerbraucher.cpp",
    "platform/dinput/DirectInput.cpp",
    "platform/dinput/DirectInput.h",
    "platform/dinput/CGetrennteTastenDruecke.cpp",
    "platform/dinput/CGetrennteTastenDruecke.h",
    "gui/framework/input/ITastaturVerarbeiter.h",
    "gui/framework/input/CDITastaturVerarbeiter.h",
    "gui/framework/input/CDITastaturVerarbeiter.cpp",
    "gui/framework/input/CTastaturZustand.h",
    "gui/framework/input/CTastaturZustand.cpp",
    "gui/framework/input/CEingabe.h",
    "gui/framework/input/CEingabe.cpp",
    // The mouse states carry the modifiers down at the moment they are handed on.
    "gui/framework/input/CMausZustand.h",
    "gui/framework/input/CMausZustand.cpp",
    "gui/framework/input/CDIMausVerarbeiter.h",
    "gui/framework/input/CDIMausVerarbeiter.cpp",
  };
  return dateien;
}
