/*
 * Appends a check-sum line to a save's text and takes it off again when the file is read. On
 * loading, leseDatei fetches the text and oeffneZumLesen decides, through oeffne and the way the
 * text ends, whether the game may be read; both put a refusal into the log and into
 * CSpielstandPruefung. They share the damage flag, which leseDatei clears and oeffneZumLesen sets
 * anew.
 */
#include "simulation/core/CSpielstandSiegel.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"
#include "foundation/GanzeDatei.h"
#include "simulation/core/CSpielstandPruefung.h"

#include <cstdio>
#include <utility>

namespace
{
// The line break in front belongs to the seal, so it is not part of the summed text.
const std::string ckSiegelZeile = "\nSiegel: ";
constexpr std::size_t mcZiffern = 16;

std::string alsHex(std::uint64_t wert)
{
  char text[mcZiffern + 1] = {};
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(wert));
  return text;
}

// How the writer ends the game's text, before the seal line; blanks and line ends after it are a
// copy's.
bool endetWieGeschrieben(const std::string & text)
{
  const std::size_t letztes = text.find_last_not_of(" \t\r\n");
  return letztes != std::string::npos && text[letztes] == ']';
}
} // namespace

std::uint64_t CSpielstandSiegel::summe(const std::string & text)
{
  std::uint64_t wert = 0xCBF29CE484222325ull;
  // The bytes are taken unsigned, so that one above 127 is not sign-extended into the upper bits.
  // The product wraps modulo 2^64 as intended.
  for (const unsigned char zeichen : text)
  {
    wert ^= zeichen;
    wert *= 0x100000001B3ull;
  }
  return wert;
}

std::string CSpielstandSiegel::versiegle(const std::string & text)
{
  return text + ckSiegelZeile + alsHex(summe(text)) + "\n";
}

CSpielstandSiegel::EBefund CSpielstandSiegel::oeffne(std::string & text)
{
  // The seal is the last line: its line end may have gone to "\r\n" on the way, or be missing.
  std::size_t ende = text.size();
  while (ende > 0 && (text[ende - 1] == '\n' || text[ende - 1] == '\r'))
    --ende;
  const std::size_t zeile = text.rfind('\n', ende == 0 ? 0 : ende - 1);
  // Compared from index 1, because the constant's line break is the one already found at `zeile`.
  if (zeile == std::string::npos || text.compare(zeile + 1, ckSiegelZeile.size() - 1, ckSiegelZeile, 1) != 0)
    return EBefund::Unversiegelt;
  const std::string ziffern = text.substr(zeile + ckSiegelZeile.size(), ende - zeile - ckSiegelZeile.size());
  std::string inhalt = text.substr(0, zeile);
  // A carriage return before the seal's line end belongs to the line end, not to the game's text.
  if (!inhalt.empty() && inhalt.back() == '\r')
    inhalt.pop_back();
  // Compared as text: a missing digit, an extra blank or an upper-case digit counts as damage,
  // too.
  if (ziffern != alsHex(summe(inhalt)))
    return EBefund::Beschaedigt;
  text = std::move(inhalt);
  return EBefund::Versiegelt;
}

std::string CSpielstandSiegel::ohneSiegel(const std::string & text)
{
  std::string ohne = text;
  if (oeffne(ohne) != EBefund::Beschaedigt)
    return ohne;
  // On damage oeffne left the line in place, so it is cut here. rfind must find it, since that
  // result requires a last line opening like a seal.
  ohne.erase(ohne.rfind(ckSiegelZeile));
  if (!ohne.empty() && ohne.back() == '\r')
    ohne.pop_back();
  return ohne;
}

bool & CSpielstandSiegel::letzterBeschaedigt()
{
  static bool beschaedigt = false;
  return beschaedigt;
}

bool CSpielstandSiegel::warLetzterBeschaedigt() { return letzterBeschaedigt(); }

bool CSpielstandSiegel::oeffneZumLesen(std::string & text, const std::string & datei)
{
  const EBefund befund = oeffne(text);
  letzterBeschaedigt() = befund == EBefund::Beschaedigt || (befund == EBefund::Unversiegelt && !endetWieGeschrieben(text));
  if (!letzterBeschaedigt())
    return true;
  const std::string meldung = "Der Spielstand " + CDatei::anzeigeName(datei) +
                              " ist beschaedigt: die Datei wurde nach dem Speichern veraendert oder nur zum Teil "
                              "geschrieben. Er wird nicht geladen.";
  CLog::fehler(meldung);
  CSpielstandPruefung::setLetzteAblehnung(meldung);
  return false;
}

bool CSpielstandSiegel::leseDatei(const std::string & datei, std::string & text)
{
  // Cleared first, so that a file that cannot be opened does not inherit the damage of the one
  // before.
  letzterBeschaedigt() = false;
  std::string grund;
  if (leseGanzeDatei(datei, mcMaxBytes, text, nullptr, &grund))
    return true;
  // The literal is split because a hex escape takes in all hex digits after it, and the "ff" would
  // become part of the character.
  const std::string meldung = "Der Spielstand " + CDatei::anzeigeName(datei) + " l\xE4sst sich nicht \xF6" "ffnen: " + grund;
  CLog::fehler(meldung);
  CSpielstandPruefung::setLetzteAblehnung(meldung);
  return false;
}
