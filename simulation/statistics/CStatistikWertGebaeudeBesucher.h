#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/KStatistik.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

class CGebaeude;
class ISpieler;

// The money guests paid at one building, per guest meta type and per player whose guests they
// were, for the running week, the last week and the whole game. The building owns it, books the
// visits into it and moves it on at each week's end. Keys once added stay; a running-week entry
// returns to 0 at the week's end.
class NORVELT_API CStatistikWertGebaeudeBesucher : public KStatistik
{
public:
  // Orders players by identity, as every peer does.
  struct SSpielerOrdnung
  {
    bool operator()(const ISpieler * a, const ISpieler * b) const;
  };
  using TMetaTypenKarte = std::map<std::string, std::int32_t>; // by meta-type name
  using TSpielerKarte = std::map<const ISpieler *, std::int32_t, SSpielerOrdnung>;

  explicit CStatistikWertGebaeudeBesucher(CGebaeude * gebaeude);
  // Reads the text form; a damaged one fails the stream and keeps what was read before.
  CStatistikWertGebaeudeBesucher(std::istream & ein, CGebaeude * gebaeude);
  CStatistikWertGebaeudeBesucher(const CStatistikWertGebaeudeBesucher &) = default;
  CStatistikWertGebaeudeBesucher & operator=(const CStatistikWertGebaeudeBesucher &) = default;
  ~CStatistikWertGebaeudeBesucher() override = default;

  // The running week becomes the last week; the running week starts at 0.
  void setzeWocheWeiter();

  // Period 0 running week, 1 last week, 2 whole game; 0 for any other period.
  int getSummeAllerUrlauberMetaTypen(int zeitraum) const;
  int getEinkuenfteVonUrlaubernEinesSpielers(const ISpieler * spieler, int zeitraum) const;
  CGebaeude * getGebaeude() const { return mpGebaeude; }
  virtual int getAktuellenWert(int) const { return 0; }

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CStatistikWertGebaeudeBesucher & wert);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CStatistikWertGebaeudeBesucher & wert);

private:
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
