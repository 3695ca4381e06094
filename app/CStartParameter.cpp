/*
 * Reads the command line into a result and up to three paths, and words the messages for what does
 * not fit. The constructor goes through the words, and lesePfad takes an option's value and moves
 * the shared index past it. pruefeDatenWurzel is a separate check of a folder, with empty text
 * meaning that it passed.
 */
#include "app/CStartParameter.h"

#include "foundation/CPfadeVerzeichnis.h"

#include <system_error>

CStartParameter::CStartParameter(const std::vector<std::string> & worte, const std::filesystem::path & aufrufOrdner)
{
  // The first help or error word ends the reading, so "--hilfe --x" gives help and "--x --hilfe"
  // an error. The program's own name must not be among the words.
  for (std::size_t i = 0; i < worte.size() && mErgebnis == EErgebnis::Starten; ++i)
  {
    const std::string & wort = worte[i];
    if (wort == "-h" || wort == "--help" || wort == "--hilfe")
      mErgebnis = EErgebnis::Hilfe;
    else if (wort == "--daten")
      lesePfad(worte, i, aufrufOrdner, mDatenWurzel);
    else if (wort == "--pruefbild")
      lesePfad(worte, i, aufrufOrdner, mPruefbild);
    else if (wort == "--leseprotokoll")
      lesePfad(worte, i, aufrufOrdner, mLeseProtokoll);
    else
    {
      mErgebnis = EErgebnis::Fehler;
      // A single "-" counts as an unexpected word, not as an option.
      mFehler = (wort.size() > 1 && wort.front() == '-' ? "unbekannte Option \"" : "unerwartetes Wort \"") + wort + "\"";
    }
  }
}

bool CStartParameter::lesePfad(const std::vector<std::string> & worte, std::size_t & i,
                               const std::filesystem::path & aufrufOrdner, std::string & ziel)
{
  const std::string & option = worte[i];
  if (i + 1 >= worte.size() || worte[i + 1].empty())
  {
    mErgebnis = EErgebnis::Fehler;
    mFehler = option + " verlangt " + (option == "--daten" ? "ein Verzeichnis" : "einen Dateinamen");
    return false;
  }
  // Advancing i here keeps the constructor's loop from reading the value as an option.
  const std::filesystem::path pfad = worte[++i];
  // Resolved by text alone: "../data" called from /spiel/bin becomes /spiel/data, whether it
  // exists or not.
  ziel = (pfad.is_absolute() ? pfad : aufrufOrdner / pfad).lexically_normal().string();
  return true;
}

std::string CStartParameter::getAufruf()
{
  return "Aufruf: Feriant_d [--daten VERZEICHNIS] [--pruefbild DATEI] [--leseprotokoll DATEI]\n"
         "  --daten VERZEICHNIS    das Datenverzeichnis, in dem das Spiel laeuft (sonst der aktuelle Ordner)\n"
         "  --pruefbild DATEI      zeichnet das Startbild einmal in die PNG-Datei DATEI und endet\n"
         "  --leseprotokoll DATEI  schreibt am Ende in DATEI, welche Dateien gelesen wurden und ob nach den Leseregeln\n"
         "  -h, --help             zeigt diese Hilfe\n";
}

std::string CStartParameter::pruefeDatenWurzel(const std::filesystem::path & ordner, bool genannt)
{
  std::error_code fehler;
  const std::filesystem::path register_ = ordner / CPfadeVerzeichnis::getDateiName();
  // With the error code a missing or unreadable folder gives false instead of throwing.
  if (std::filesystem::is_regular_file(register_, fehler))
    return {};
  const std::string grund = std::string(" ist kein Datenverzeichnis (es fehlt ") + CPfadeVerzeichnis::getDateiName() + ")";
  if (genannt)
    return ordner.string() + grund + "; --daten muss den Ordner data/ des Spiels nennen";
  return "Der aktuelle Ordner " + ordner.string() + grund +
         "; mit --daten VERZEICHNIS ein Datenverzeichnis nennen (den Ordner data/ des Spiels) oder ./play benutzen";
}
