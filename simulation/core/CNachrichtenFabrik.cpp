#include "simulation/core/CNachrichtenFabrik.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/ISimulationIntern.h"

#include <istream>

namespace
{
// One line without its line end; false at the end of the file.
bool leseZeile(std::istream & ein, std::string & zeile)
{
  if (!std::getline(ein, zeile))
    return false;
  if (!zeile.empty() && zeile.back() == '\r')
    zeile.pop_back();
  return true;
}

bool istKopf(const std::string & zeile) { return !zeile.empty() && zeile.front() == '#'; }

// One word; the marker of its place becomes the empty name. Empty at the end of the file, which is
// named with its line: the message's words are cut off.
std::string leseName(std::istream & ein, const char * keiner, const std::string & was)
{
  std::string wort;
  if (!lesePflichtWort(ein, wort, was) || wort == keiner)
    return std::string();
  return wort;
}
} // namespace

std::vector<CNachricht> CNachrichtenFabrik::erstelleNachrichten(std::string dateiName, std::uint32_t anzahl)
{
  std::vector<CNachricht> nachrichten;
  const CDateiName name(dateiName);
  if (dateiName.empty() || !name.existiertDatei())
  {
    // "KEINEDATEI" says on purpose that a card has no messages; any other name was meant to be read,
    // so say why it was not: missing, a folder or unreadable.
    if (!dateiName.empty() && dateiName != "KEINEDATEI")
      CLog::fehler("Ereigniskarte: " + CDatei::zustandsText(name.getName()) + "; die Karte hat keine Nachrichten");
    return nachrichten;
  }

  CDatei datei(name);
  const CLeseQuelle quelle(name.getName(), "Nachrichten");
  std::string zeile;
  bool ende = !leseZeile(datei, zeile);
  while (nachrichten.size() < anzahl && !ende)
  {
    // The search starts with the line in hand: the file's first line, later the text line of the
    // message before (a text beginning with "#" thus heads the next message).
    for (int gelesen = 0; !istKopf(zeile) && gelesen < mcMaxZeilenBisKopf && !ende; ++gelesen)
      ende = !leseZeile(datei, zeile);
    if (ende || !leseZeile(datei, zeile))
    {
      ende = true;
      break;
    }
    const std::string nummer = "Nachricht " + std::to_string(nachrichten.size()) + ": ";
    std::string sound = leseName(datei, mcKeinSound, nummer + "der Klang");
    std::string bild = leseName(datei, mcKeinBild, nummer + "das Bild");
    std::string video = leseName(datei, mcKeinFilm, nummer + "der Film");
    nachrichten.emplace_back(zeile, sound, bild, video);
  }

  if (nachrichten.size() < anzahl)
  {
    CLog::fehler(CDatei::anzeigeName(name.getName()) + ": " + std::to_string(nachrichten.size()) + " von " + std::to_string(anzahl) +
                 " Nachrichten gefunden, die uebrigen bleiben leer");
    nachrichten.resize(anzahl);
  }
  return nachrichten;
}

void CNachrichtenFabrik::verbreiteNachricht(const CNachricht & nachricht)
{
  if (!existiertSimulation())
  {
    CLog::fehler("Nachricht ohne laufende Simulation verworfen: " + nachricht.getText());
    return;
  }
  getSimulation().loeseEreignisAusNachricht(nachricht);
}
