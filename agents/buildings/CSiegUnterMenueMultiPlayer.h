#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/CEreignisBehandler0.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "simulation/core/KStatistik.h"
#include "simulation/players/ASpielEndeBedingungenKlient.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CTextFeld;
class ISpieler;

// The victory window's page in a free or network game: one row per player, in the order of the
// player numbers, with the colour icon of his seat, the name, the balance since the start of the game,
// the guests staying in the player's hotels and the points, written in the player's colour; and the
// targets of its cup (time, balance, guests): each tab of the window shows its own cup's. Rows are
// made for the players there when the page is made, from the top: a seat closed from the start holds no player and gets no row, nor an icon. Balances, guests and points follow the GUI clock
// every 20th tick, and so does the mark of a player no longer in the game (he left, or the network
// game ended): mcOhneSpielerMarke in white, on a line of its own under his balance, guests and points.
// Each column keeps to its cell: a long name goes on over the row's second line, beside that mark.
// His resort stays with its guests, who go on counting for his points: the mark says so, or the
// points rising after he went would read as a fault. Colours and targets stay as made.
class TESSMAR_API CSiegUnterMenueMultiPlayer : public AUnterMenue,
                                               public KStatistik,
                                               public ASpielEndeBedingungenKlient
{
public:
  explicit CSiegUnterMenueMultiPlayer(const CViewRechteck & rechteck, std::string kategorie = "Bronze");
  ~CSiegUnterMenueMultiPlayer() override;

  void aktualisiere() override;
  // The cup whose targets the page shows: "Gold", "Silber" or "Bronze".
  const std::string & getKategorie() const { return mKategorie; }

  static constexpr const wchar_t * mcOhneSpielerMarke = L"(ohne Spieler: G\u00e4ste z\u00e4hlen)";

private:
  friend class CSiegFensterTestZugang;

  static constexpr std::uint32_t mcTaktPeriode = 20;

  void fuelleZiele();
  // The player in that row, or null.
  ISpieler * getSpielerDerZeile(std::size_t zeile) const;
  // Whether the page gives that seat's occupant a row: every player, and one who left, but never a
  // seat closed from the start.
  static bool hatZeile(const ISpieler & spieler);
  // The player's name in his row's cell, and the mark in its own column once he left.
  void zeigeName(std::size_t zeile, const ISpieler & spieler);

  CTextFeld * mpUeberschrift = nullptr; // child views, as are all text fields
  CTextFeld * mpSpielerUeberschrift = nullptr;
  CTextFeld * mpUrlauberUeberschrift = nullptr;
  CTextFeld * mpBilanzUeberschrift = nullptr;
  std::array<CTextFeld *, 4> mpSpielerName{}; // rows 0 to 3; null where no player was
  std::array<CTextFeld *, 4> mpBilanz{};
  std::array<CTextFeld *, 4> mpUrlauber{};
  std::array<CTextFeld *, 4> mpPunkte{};
  std::array<CTextFeld *, 4> mpVerlassen{}; // the mark of a player who left; null until he does
  CTextFeld * mpPunkteUeberschrift = nullptr;
  std::string mKategorie;
  CTextFeld * mpMaxDauer = nullptr;    // playing time or maximum time of the page's cup
  CTextFeld * mpUrlauberZiel = nullptr;
  CTextFeld * mpBilanzZiel = nullptr;
  std::unique_ptr<CEreignisBehandler0<CSiegUnterMenueMultiPlayer>> mpTaktBehandler;
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr;         // child view
  IGrafikObjekt * mpGrafikHintergrund = nullptr;                  // owned
  std::array<CHintergrundGrafikDekorierer *, 4> mpSpielerFarbe{}; // child views
  std::array<IGrafikObjekt *, 4> mpGrafikSpieler{};               // owned: yellow, red, green, blue
  std::array<int, 4> mSitzDerZeile{};                             // player number of each row, 0 for none
};
