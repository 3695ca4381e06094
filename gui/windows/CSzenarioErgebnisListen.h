#pragma once

#include "gui/framework/PavrinAPI.h"

#include <functional>
#include <string>

// The medal a player has reached in a tutorial or campaign scenario, kept in the tutorial and
// campaign lists that the chapter browser reads. The shipped lists stay as they are: the lists with
// grades live in the user folder ("%ConfigDir%" and the list's name), made from the shipped one the
// first time a scenario of it ends.
//
// A list is rewritten through a temporary file beside it that is checked and then renamed over the
// list, so a failed write leaves the list as it was. A list that does not name the scenario is not
// written at all.
class PAVRIN_API CSzenarioErgebnisListen
{
public:
  // Whether the local player has met a medal category ("Gold", "Silber", "Bronze").
  using TKategorieErfuellt = std::function<bool(const std::string & kategorie)>;

  // "Gold", "Silber", "Bronze" or empty. A medal needs every lower category met as well.
  static std::string erreichteMedaille(const TKategorieErfuellt & erfuellt);
  // A recorded grade is never lowered; a token that is no medal gives way to any medal.
  static std::string hebeGrad(const std::string & grad, const std::string & erreicht);

  // The list text with the grade after every entry of the scenario raised. Only entries inside a
  // chapter's entry braces count, never a word of a quoted text. The whitespace between the name and
  // its grade becomes the one line end or blank that ended the name; every other byte stays.
  // grad receives the grade written for the last entry found and keeps its value when none is.
  static std::string schreibeUm(const std::string & text, const std::string & szenario, const std::string & erreicht,
                                std::string & grad, bool & gefunden);

  // One list by its name in the scenario folder ("Tutorial.dat"): read from the user copy when there
  // is one, else from the shipped list, and written to the user copy. True when the scenario was
  // found; a failed write is logged and leaves the copy untouched.
  static bool speicherInListe(const std::string & listenName, const std::string & szenario,
                              const std::string & erreicht, std::string & grad);

  // The tutorial list, then the campaign list. Returns the chooser that named the scenario last
  // ("Tutorial" or "Kampagne"), empty when neither did.
  static std::string speicherErgebnis(const std::string & szenario, const std::string & erreicht, std::string & grad);
};
