#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/KStatistik.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <map>

class ASiegBedingung;
class ISpieler;

// The victory conditions of one medal category, all of which a player must meet at once. The set
// owns its conditions; its text form is the list alone. In the map editor every evaluation first
// backs the map up twice.
class NORVELT_API CSiegBedingungen : public ASimulationsKlientIntern, public ASimulationsParameterKlient, public KStatistik
{
public:
  CSiegBedingungen() = default;
  // Clones of the source's conditions and its previous-category flags; no counts.
  CSiegBedingungen(const CSiegBedingungen & andere);
  explicit CSiegBedingungen(std::istream & ein);
  // Own clones, the old conditions deleted: two sets never share a condition.
  CSiegBedingungen & operator=(const CSiegBedingungen & andere);
  ~CSiegBedingungen() override;

  // Evaluates every condition for every player and sets each player's victory flag; the first
  // player of the player list who meets all of them, or null (also for an empty set).
  ISpieler * sindErfuellt();
  void loescheAlle();
  void fuegeSpielDauerSiegBedingungenZu(std::uint32_t wochen);
  void fuegeHoechstZeitSiegBedingungZu(std::uint32_t wochen);
  // Null outside 0 .. count - 1; the set keeps ownership.
  ASiegBedingung * getNtSiegBedingung(int n) const;
  std::uint32_t getAnzahlSiegBedingungen() const { return static_cast<std::uint32_t>(mBedingungen.size()); }
  // Of the last evaluation, plus one for a met previous category.
  std::uint32_t getAnzahlErfuellteSiegBedingungen(ISpieler * spieler);
  // 100 for each guest who has stayed in one of the player's hotels.
  int getPunktzahl(ISpieler * spieler) const;
  // The guests lodged now when a guest condition comes first, the whole-game balance when a
  // balance condition does, else the score.
  int getFuehrungsIndex(ISpieler * spieler) const;
  bool istVorherigeSiegKategorieErfuellt(ISpieler * spieler);
  void setVorherigeSiegKategorieErfuellt(bool erfuellt, ISpieler * spieler);

private:
  friend class CSpielEndeBedingungen;
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungen & bedingungen);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungen & bedingungen);

  // One condition that can no longer be met makes the whole set unreachable.
  bool nichtMehrErreichbar() const;
  // The editor's periodic backup of the map: under the scenario's map name, then with the date.
  void sichereMapImEditor();

  // The key a player's entries stand under: his identity, which a reloaded player keeps and no
  // later player is given, never his address, which the next player made may get once he is gone.
  static std::uint32_t schluessel(const ISpieler * spieler);

  // Keyed by player identity but never walked: the player list gives the order.
  std::map<std::uint32_t, bool> mVorherigeKategorieErfuellt;
  std::list<ASiegBedingung *> mBedingungen; // owned, in text order, never null
  std::map<std::uint32_t, std::uint32_t> mAnzahlErfuellt; // of the players of the last evaluation
};

// "Siegbedingungen: ", a line end, "{ ", each condition and a blank, " }".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungen & bedingungen);
// Appends the conditions of the block. An unknown kind is logged and the rest of the block up to its
// closing brace is skipped, since the unknown parameters cannot be told from the next entry. The end
// of the input or a parameter that cannot be read ends the reading with the stream failed; the
// conditions read before stay, the broken one is dropped.
NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungen & bedingungen);
