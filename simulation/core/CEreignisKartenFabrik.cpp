#include "simulation/core/CEreignisKartenFabrik.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/ZufallSimu.h"
#include "simulation/core/CEreignisKarteTyp0.h"
#include "simulation/core/CErdBebenEreignisKarte.h"
#include "simulation/core/CEreignisKarteTyp2.h"
#include "simulation/core/CEreignisKartenInitDaten.h"
#include "simulation/core/ISimulationIntern.h"

#include <limits>

namespace
{
// Steps into a game a card may name: a century of play at the longest day the constants allow
// keeps the card's end (its step and its length) in range.
constexpr std::uint32_t mcSpaetesterSchritt = 100'000'000;
} // namespace

void CEreignisKartenFabrik::initialisiereStapel(const std::string & dateiName)
{
  const CDateiName name(dateiName);
  // Without a deck file no card happens: the deck stays empty, and the log says so once.
  if (!name.existiertDatei())
  {
    CLog::warnung(CDatei::zustandsText(name.getName()) + "; der Ereigniskartenstapel bleibt leer");
    return;
  }
  CDatei ein(name);
  if (!ein.is_open())
  {
    CLog::fehler(CDatei::zustandsText(name.getName()) + "; der Ereigniskartenstapel bleibt leer");
    return;
  }
  const CLeseQuelle quelle(name.getName(), "Ereigniskarten");
  static const char * const stromName = "CEreignisKartenFabrik::initialisiereStapel";
  // The kind is read as a number with the end mark -1 among its values; a kind no card has still
  // makes its record's draws and gives no card. A kind that is no number is named with its line and
  // the rest of that line left out.
  std::int32_t art = 0;
  int gelesen = 0;
  auto leseArt = [&ein, &art] {
    for (;;)
    {
      if (leseZahlImBereich(ein, art, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max(), "die Kartenart"))
        return true;
      if (ein.bad() || ein.eof())
        return false;
      ein.clear();
      std::string rest;
      std::getline(ein, rest);
      // The file ends after the refused line: named once, by the rule above.
      if ((ein >> std::ws).eof())
        return false;
    }
  };
  // A deck without a readable kind stays empty; the reading rule has named the line.
  if (!leseArt())
    return;
  while (art != -1 && gelesen < mcMaxKarten)
  {
    ++gelesen;
    std::string bezeichnung, datei;
    std::uint32_t von = 0, bis = 0, dauer = 0;
    float wahrscheinlichkeit = 0;
    const std::string was = "Ereigniskarte " + std::to_string(gelesen) + ": ";
    if (!(ein >> bezeichnung) ||
        !leseZahlImBereich(ein, von, 0u, mcSpaetesterSchritt, was + "der frueheste Schritt") ||
        !leseZahlImBereich(ein, bis, 0u, mcSpaetesterSchritt, was + "der spaeteste Schritt") ||
        !leseZahlImBereich(ein, wahrscheinlichkeit, std::numeric_limits<float>::lowest(),
                           std::numeric_limits<float>::max(), was + "die Wahrscheinlichkeit") ||
        !leseZahlImBereich(ein, dauer, 0u, mcSpaetesterSchritt, was + "die Dauer") || !(ein >> datei))
    {
      meldeEintragsFehler(ein, "Ereigniskarte " + std::to_string(gelesen) + " ist unvollstaendig; die Liste endet dort");
      return;
    }
    const std::string nachrichtenDatei = CDateiName(datei).getName();
    const int wurf = getNaechsterZufallSimu(stromName) % 100;
    if (static_cast<float>(wurf) <= wahrscheinlichkeit && von < bis)
    {
      const std::uint32_t ausloesen =
        von + static_cast<std::uint32_t>(getNaechsterZufallSimu(stromName)) % (bis - von);
      CEreignisKartenInitDaten daten(ausloesen, ausloesen + dauer, nachrichtenDatei,
                                     existiertSimulation() ? &getSimulation() : nullptr);
      if (art == 0)
        fuegeKarteEin(new CEreignisKarteTyp0(daten));
      else if (art == 1)
        fuegeKarteEin(new CErdBebenEreignisKarte(daten));
      else if (art == 2)
        fuegeKarteEin(new CEreignisKarteTyp2(daten));
    }
    if (!leseArt())
    {
      meldeEintragsFehler(ein, "das Endezeichen -1 fehlt");
      return;
    }
  }
  // Cards after the end mark would be lost without a word.
  if (art == -1)
    pruefeDateiEnde(ein, "der Ereigniskartenstapel");
}

void CEreignisKartenFabrik::fuegeKarteEin(CBasisEreignisKarte * karte)
{
  if (karte == nullptr)
    return;
  mStapel.emplace_back(karte);
  mStapel.sort([](const CEreignisKarte & a, const CEreignisKarte & b)
               { return a.getKarte()->getAusloeseDatum() > b.getKarte()->getAusloeseDatum(); });
}

void CEreignisKartenFabrik::deckeFaelligeKartenAuf()
{
  while (!mStapel.empty() && getZeitInSchritten() >= mStapel.back().getKarte()->getAusloeseDatum())
  {
    getSimulation().fuegeEreignisKarteEin(mStapel.back());
    mStapel.pop_back();
  }
}

void CEreignisKartenFabrik::verwirfKartenBis(std::uint32_t schritt)
{
  while (!mStapel.empty() && mStapel.back().getKarte()->getAusloeseDatum() <= schritt)
    mStapel.pop_back();
}
