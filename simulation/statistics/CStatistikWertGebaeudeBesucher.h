#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/KStatistik.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/statistics/TStatistikAenderung.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

class CGebaeude;
class CUrlauber;
class ISpieler;

// One place of the visitor ranking of a building: the meta type, its comfort class (the last
// character of its name) and the money its guests paid. An empty name, class 3 and 0 for no place.
struct SGebaeudeStatistikRueckgabeWert
{
  std::string mMetaTypName;
  std::int32_t mKomfortStufe = 3;
  std::int32_t mBetrag = 0;
};

// The money guests paid at one building, per guest meta type and per player whose guests they
// were, for the running week, the last week and the whole game. The building owns it, books the
// visits into it and moves it on at each week's end. Keys once added stay; a running-week entry
// returns to 0 at the week's end.
//
// Players are kept by their identity, not by the player object: a player who leaves the game (a
// network player) leaves a number behind, never a dangling pointer that the next save would write.
class NORVELT_API CStatistikWertGebaeudeBesucher : public KStatistik,
                                                   public TStatistikAenderung<CStatistikWertGebaeudeBesucher>
{
public:
  using TMetaTypenKarte = std::map<std::string, std::int32_t>; // by meta-type name
  using TSpielerKarte = std::map<CSpielerID, std::int32_t>;    // by the player's identity, in number order

  explicit CStatistikWertGebaeudeBesucher(CGebaeude * gebaeude);
  // Reads the text form; a damaged one fails the stream and keeps what was read before.
  CStatistikWertGebaeudeBesucher(std::istream & ein, CGebaeude * gebaeude);
  CStatistikWertGebaeudeBesucher(const CStatistikWertGebaeudeBesucher &) = default;
  CStatistikWertGebaeudeBesucher & operator=(const CStatistikWertGebaeudeBesucher &) = default;
  ~CStatistikWertGebaeudeBesucher() override = default;

  // A guest paid that amount here: booked for the guest's player (if it has one) and for the meta type
  // of its type (if it has one), in the running week and the whole game; the change is announced.
  void UrlauberBesuchtGebaeude(const CUrlauber * urlauber, int betrag);
  // The running week becomes the last week; the running week starts at 0.
  void setzeWocheWeiter();

  // Period 0 running week, 1 last week, 2 whole game; 0 for any other period.
  int getSummeAllerUrlauberMetaTypen(int zeitraum) const;
  int getEinkuenfteVonUrlaubernEinesSpielers(const ISpieler * spieler, int zeitraum) const;
  // Place n of the meta types by money paid in the period (1 the most); among equal amounts the
  // later in name order ranks higher. The empty result beyond the list or for n 0.
  SGebaeudeStatistikRueckgabeWert getNtHoechstenMetaTypen(int zeitraum, std::uint32_t n) const;
  CGebaeude * getGebaeude() const { return mpGebaeude; }
  virtual int getAktuellenWert(int) const { return 0; }

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStatistikWertGebaeudeBesucher & wert);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikWertGebaeudeBesucher & wert);

private:
  virtual void loeseAenderungAus() { feuereAenderung(this); }
  const TMetaTypenKarte * metaTypen(int zeitraum) const;
  const TSpielerKarte * spieler(int zeitraum) const;

  CGebaeude * mpGebaeude; // not owned
  TMetaTypenKarte mMetaTypenAktuell;
  TMetaTypenKarte mMetaTypenLetzteWoche;
  TMetaTypenKarte mMetaTypenGesamt;
  TSpielerKarte mEinkuenfteAktuell;
  TSpielerKarte mEinkuenfteLetzteWoche;
  TSpielerKarte mEinkuenfteGesamt;
};

// The six maps in field order, each "[ " key " -> " value " " ... " ] ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStatistikWertGebaeudeBesucher & wert);
NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikWertGebaeudeBesucher & wert);
