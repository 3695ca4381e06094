/*
 * Records a medal in the text lists of the tutorial and the campaign. speicherErgebnis tries both
 * lists; for each, speicherInListe reads the text, schreibeUm copies it with the grade behind the
 * scenario's name raised, and the result replaces the user copy through a temporary file. The
 * grade is passed along by reference, so what the first list yields goes into the second.
 */
#include "gui/windows/CSzenarioErgebnisListen.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/DauerhaftSchreiben.h"

#include <filesystem>
#include <iterator>
#include <vector>

namespace
{
int ergebnisMedaillenRang(const std::string & grad)
{
  if (grad == "Gold")
    return 3;
  if (grad == "Silber")
    return 2;
  if (grad == "Bronze")
    return 1;
  // Rank 0 covers the empty grade too, so an empty result never replaces a recorded one.
  return 0;
}

bool istErgebnisLeerzeichen(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// False with text in inhalt means the file was cut short; the caller uses this to tell it from a
// file that did not open.
bool liesErgebnisDatei(const std::string & name, std::string & inhalt)
{
  CDatei datei{CDateiName(name)};
  if (!datei.is_open())
    return false;
  inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
  return !datei.istGekappt();
}
} // namespace

std::string CSzenarioErgebnisListen::erreichteMedaille(const TKategorieErfuellt & erfuellt)
{
  const bool bronze = erfuellt("Bronze");
  if (!bronze)
    return {};
  // Gold without Silber gives only Bronze; Gold is not even asked for then.
  if (!erfuellt("Silber"))
    return "Bronze";
  return erfuellt("Gold") ? "Gold" : "Silber";
}

std::string CSzenarioErgebnisListen::hebeGrad(const std::string & grad, const std::string & erreicht)
{
  const int neu = ergebnisMedaillenRang(erreicht);
  return neu > ergebnisMedaillenRang(grad) ? erreicht : grad;
}

std::string CSzenarioErgebnisListen::schreibeUm(const std::string & text, const std::string & szenario,
                                               const std::string & erreicht, std::string & grad, bool & gefunden)
{
  gefunden = false;
  std::string aus;
  aus.reserve(text.size() + 16);
  std::string wort;
  // The brackets met so far outside quoted texts: a chapter's entries stand in the braces inside
  // its square brackets.
  std::vector<char> klammern;
  bool imZitat = false;
  std::size_t i = 0;
  while (i < text.size())
  {
    const char c = text[i++];
    if (imZitat)
    {
      aus.push_back(c);
      imZitat = c != '"';
      continue;
    }
    // Only a blank or a line feed ends a word; a tab stays part of it.
    if (c != ' ' && c != '\n')
    {
      aus.push_back(c);
      // A quote opens a text only at the start of a word; inside a word it is an ordinary
      // character.
      if (c == '"' && wort.empty())
        imZitat = true;
      else
        wort.push_back(c);
      continue;
    }
    aus.push_back(c);
    // A carriage return before the line feed belongs to the line end, not to the word.
    std::string vergleich = wort;
    if (c == '\n' && !vergleich.empty() && vergleich.back() == '\r')
      vergleich.pop_back();
    wort.clear();
    if (vergleich == "{" || vergleich == "[")
      klammern.push_back(vergleich[0]);
    else if ((vergleich == "}" || vergleich == "]") && !klammern.empty())
      klammern.pop_back();
    const bool inEintraegen = klammern.size() >= 2 && klammern.back() == '{' && klammern[klammern.size() - 2] == '[';
    if (!inEintraegen || vergleich != szenario)
      continue;
    gefunden = true;
    // The character that ended the name is already copied. For "Insel", two blanks and "Bronze"
    // with Gold reached, the second blank is skipped, "Gold" is written and reading goes on behind
    // "Bronze".
    std::size_t anfang = i;
    while (anfang < text.size() && istErgebnisLeerzeichen(text[anfang]))
      ++anfang;
    std::size_t ende = anfang;
    while (ende < text.size() && !istErgebnisLeerzeichen(text[ende]))
      ++ende;
    // Only at the end of the text is there no token; the grade passed in is then the one to raise.
    if (ende > anfang)
      grad = text.substr(anfang, ende - anfang);
    grad = hebeGrad(grad, erreicht);
    aus += grad;
    i = ende;
  }
  return aus;
}

bool CSzenarioErgebnisListen::speicherInListe(const std::string & listenName, const std::string & szenario,
                                              const std::string & erreicht, std::string & grad)
{
  const std::string kopie = "%ConfigDir%" + listenName;
  std::string text;
  const bool ausKopie = CDateiName(kopie).existiertDatei();
  if (!liesErgebnisDatei(ausKopie ? kopie : "%Szenarien%" + listenName, text))
  {
    // A list cut short by a limit must not be written back shortened.
    if (!text.empty())
      CLog::fehler("Ergebnisliste " + listenName + " nicht vollstaendig lesbar; Ergebnis nicht gespeichert");
    return false;
  }
  std::string neuerGrad = grad;
  bool gefunden = false;
  const std::string neu = schreibeUm(text, szenario, erreicht, neuerGrad, gefunden);
  if (!gefunden)
    return false;
  // Set before writing, so the caller gets the raised grade even when the write fails.
  grad = neuerGrad;
  // An unchanged user copy needs no write. An unchanged shipped list is still written, as that
  // creates the user copy.
  if (ausKopie && neu == text)
    return true;

  // "Tutorial.dat" splits into "Tutorial" and ".dat", and the temporary file becomes
  // "Tutorial_.dat" in the user folder. A name without a dot just gets the underscore at its end.
  const std::string punkt = listenName.substr(0, listenName.rfind('.'));
  const std::string endung = listenName.substr(punkt.size());
  const CDateiName temporaer(kopie.substr(0, kopie.size() - listenName.size()) + punkt + "_" + endung);
  const std::string temporaerPfad = CDatei::betriebssystemPfad(temporaer.getName());
  const std::string zielPfad = CDatei::betriebssystemPfad(CDateiName(kopie).getName());
  std::error_code fehler;
  // The user folder may not exist yet when the list was read from the shipped copy.
  if (const auto ordner = std::filesystem::path(temporaerPfad).parent_path(); !ordner.empty())
    std::filesystem::create_directories(ordner, fehler);
  std::string grund;
  // The && keeps the list from being replaced when the temporary file could not be written.
  const bool geschrieben =
      schreibeDateiDauerhaft(temporaerPfad, neu, &grund) && ersetzeDateiDauerhaft(temporaerPfad, zielPfad, &grund);
  if (!geschrieben)
  {
    if (std::filesystem::is_regular_file(temporaerPfad, fehler))
      std::filesystem::remove(temporaerPfad, fehler);
    CLog::fehler("Ergebnisliste " + CDatei::anzeigeName(zielPfad) + " kann nicht geschrieben werden (" + grund +
                 "); sie bleibt wie sie war");
  }
  return true;
}

std::string CSzenarioErgebnisListen::speicherErgebnis(const std::string & szenario, const std::string & erreicht,
                                                      std::string & grad)
{
  std::string wahl;
  if (speicherInListe("Tutorial.dat", szenario, erreicht, grad))
    wahl = "Tutorial";
  // Tried even after a hit in the tutorial list: a scenario in both is recorded in both, and
  // "Kampagne" is returned.
  if (speicherInListe("Kampagne.dat", szenario, erreicht, grad))
    wahl = "Kampagne";
  return wahl;
}
