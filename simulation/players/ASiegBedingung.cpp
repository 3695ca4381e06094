/*
 * Gives the victory conditions their shared lookups and text helpers and converts them to and from
 * text. Writing puts the kind name and " = " before the output of the virtual speichern. Reading
 * takes the name and hands the stream to the constructor of the matching kind, so a kind can be
 * loaded only if its getName result also has a branch in the reader.
 */
#include "simulation/players/ASiegBedingung.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/LeseRegel.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/players/CSiegBedingungBilanzSumme.h"
#include "simulation/players/CSiegBedingungGebaeude.h"
#include "simulation/players/CSiegBedingungHoechstZeit.h"
#include "simulation/players/CSiegBedingungMindestAusgabenAnimateur.h"
#include "simulation/players/CSiegBedingungMindestAusgabenBerater.h"
#include "simulation/players/CSiegBedingungMindestAusgabenSpion.h"
#include "simulation/players/CSiegBedingungSpielZeit.h"
#include "simulation/players/CSiegBedingungTierQuoteJedesEigeneGebaeudes.h"
#include "simulation/players/CSiegBedingungUrlauber.h"
#include "simulation/players/CSiegBedingungWochenGewinn.h"

#include <istream>
#include <ostream>

std::uint32_t ASiegBedingung::getAktuelleWoche()
{
  return existiertSimulation() ? getSimulation().getZeit().getWocheSeitBeginnAlsInt() : 0;
}

std::wstring ASiegBedingung::baueText(const char * schluessel1, const std::wstring & wert, const char * schluessel2)
{
  // A second part that is only the sentence's full stop follows the number directly: "Woche 40."
  const std::wstring ende = CUText(schluessel2).getText();
  // Only the first character decides: "." gives "40.", while "Tage" gives "40 Tage". The empty
  // test comes first because front() must not be called on an empty string.
  const bool satzzeichen = !ende.empty() && std::wstring(L".,;:!?").find(ende.front()) != std::wstring::npos;
  return CUText(schluessel1).getText() + L" " + wert + (satzzeichen ? L"" : L" ") + ende;
}

std::wstring ASiegBedingung::betragText(std::int32_t betrag)
{
  // Grouped as the game writes money everywhere else; the sentence around it names the currency.
  std::wstring text = Int2Geld(betrag);
  const std::wstring vorne = CUText("Waehrungsprefix").getText();
  const std::wstring hinten = CUText("Waehrungspostfix").getText();
  if (!vorne.empty() && text.compare(0, vorne.size(), vorne) == 0)
    text.erase(0, vorne.size());
  // The size test keeps the subtraction from wrapping below zero, which would make compare throw.
  // The prefix check above needs none, since compare shortens its range to the text's end.
  if (!hinten.empty() && text.size() >= hinten.size() &&
      text.compare(text.size() - hinten.size(), hinten.size(), hinten) == 0)
    text.erase(text.size() - hinten.size());
  return text;
}

std::vector<const CGebaeude *> ASiegBedingung::getGebaeudeDesSpielers(const ISpieler * spieler)
{
  std::vector<const CGebaeude *> gebaeude;
  if (spieler == nullptr || !existiertSimulation())
    return gebaeude;
  // Ownership is decided by the address of the player object, and the pointers collected are
  // borrowed from the list.
  for (const auto & [id, eintrag] : CGebaeude::getGebaeudeListe())
    if (eintrag != nullptr && eintrag->getBesitzer() == spieler)
      gebaeude.push_back(eintrag);
  return gebaeude;
}

std::ostream & operator<<(std::ostream & aus, const ASiegBedingung * bedingung)
{
  aus << bedingung->getName() << " = ";
  bedingung->speichern(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, ASiegBedingung *& bedingung)
{
  std::string name;
  char zeichen = 0;
  // The first character read, normally the "=", is overwritten by the next non-blank one. In
  // "Spielzeit = 12" that is the "1", which goes back so that the constructor reads 12 and not 2;
  // a "#" is dropped.
  if (!(ein >> name >> zeichen >> zeichen))
    return ein;
  if (zeichen != '#')
    ein.putback(zeichen);

  // The names must match exactly, including case. An earlier pointer is overwritten without being
  // deleted, so its object must have another owner.
  if (name == "Spielzeit")
    bedingung = new CSiegBedingungSpielZeit(ein);
  else if (name == "Hoechstzeit")
    bedingung = new CSiegBedingungHoechstZeit(ein);
  else if (name == "Bilanzsumme")
    bedingung = new CSiegBedingungBilanzSumme(ein);
  else if (name == "Wochengewinn")
    bedingung = new CSiegBedingungWochenGewinn(ein);
  else if (name == "Urlauber")
    bedingung = new CSiegBedingungUrlauber(ein);
  else if (name == "Gebaeude")
    bedingung = new CSiegBedingungGebaeude(ein);
  else if (name == "Tierquote")
    bedingung = new CSiegBedingungTierQuoteJedesEigeneGebaeudes(ein);
  else if (name == "Mindestausgabenspion")
    bedingung = new CSiegBedingungMindestAusgabenSpion(ein);
  else if (name == "Mindestausgabenberater")
    bedingung = new CSiegBedingungMindestAusgabenBerater(ein);
  else if (name == "Mindestausgabenanimateur")
    bedingung = new CSiegBedingungMindestAusgabenAnimateur(ein);
  else
    meldeEintragsFehler(ein, "Siegbedingung: die Art \"" + name.substr(0, 40) + "\" gibt es nicht; verworfen");
  return ein;
}
