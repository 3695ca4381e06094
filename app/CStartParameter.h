#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The program's command line: where the data root is, and whether to draw one frame into a picture
// file and end (a check of what the program shows). Paths are taken relative to the folder the user
// called from, never to the data root the program moves into. Reading it decides nothing else: the
// caller prints the help or the refusal and picks the exit code.
class CStartParameter
{
public:
  enum class EErgebnis
  {
    Starten,
    Hilfe,  // -h, --help: print the usage, end with 0
    Fehler  // a word that is no option or lacks its value: name it, print the usage, end with 2
  };

  // `worte`: the arguments without the program's name.
  CStartParameter(const std::vector<std::string> & worte, const std::filesystem::path & aufrufOrdner);

  EErgebnis getErgebnis() const { return mErgebnis; }
  // What was wrong, naming the word; empty unless the result is Fehler.
  const std::string & getFehler() const { return mFehler; }
  // Absolute; empty without the option.
  const std::string & getDatenWurzel() const { return mDatenWurzel; }
  // Absolute; empty without the option.
  const std::string & getPruefbild() const { return mPruefbild; }
  // Absolute; empty without the option. Where the program writes at its end which files it read
  // and whether through the shared readers (a developer's check of the data files).
  const std::string & getLeseProtokoll() const { return mLeseProtokoll; }

  // The usage: one line for the call, one for each option.
  static std::string getAufruf();

  // Empty when `ordner` is a data root; otherwise the sentence that says it is none and how to name
  // one. `genannt`: the folder came from --daten (else it is the folder the program was started in).
  static std::string pruefeDatenWurzel(const std::filesystem::path & ordner, bool genannt);

private:
  bool lesePfad(const std::vector<std::string> & worte, std::size_t & i, const std::filesystem::path & aufrufOrdner,
                std::string & ziel);

  EErgebnis mErgebnis = EErgebnis::Starten;
  std::string mFehler;
  std::string mDatenWurzel;
  std::string mPruefbild;
  std::string mLeseProtokoll;
};
