#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/guests/CUrlauberMetaTyp.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>

class IGebaeude;

// The guests a scenario brings: how many of each comfort class (3, 4, 5), how these numbers grow
// per growth step, on which weekdays they fly in, and how each class divides among the meta types.
// From this it computes a number of guests per meta type, which fills the guest pool. A scenario
// holds a current mixture and a further one that replaces it in a given week; a new hotel adds a
// small mixture of its own comfort class.
//
// A mixture is a value. Its numbers per meta type depend on the set of meta types at the time of
// the last computation, which runs after every change made through a public operation.
class NORVELT_API CUrlauberMixtur
{
public:
  using TAnteile = std::map<CUrlauberMetaTyp, float>;
  using TAnzahlen = std::map<CUrlauberMetaTyp, std::int32_t>;
  static constexpr int mcAnzahlWochenTage = 7;
  // Each guest of a class is made as an object: a class's count is held below this when read and when
  // it grows, so that no number of a file sizes an allocation beyond it.
  static constexpr float mcMaxUrlauberJeKlasse = 10'000.0f;
  static constexpr float mcMaxWachstumJeWoche = 1'000.0f;
  // A weekday's share of the arrivals, in parts of the week's sum.
  static constexpr float mcMaxFlugtagAnteil = 1'000.0f;

  CUrlauberMixtur() = default;
  explicit CUrlauberMixtur(std::istream & ein);
  // What a new hotel adds: 20 guests of the hotel's comfort class, shared among its meta types.
  explicit CUrlauberMixtur(const IGebaeude & hotel);
  CUrlauberMixtur(const CUrlauberMixtur &) = default;
  CUrlauberMixtur & operator=(const CUrlauberMixtur &) = default;
  ~CUrlauberMixtur() = default;

  float getUrlauberKomfort3() const { return mUrlauberKomfort3; }
  float getUrlauberKomfort4() const { return mUrlauberKomfort4; }
  float getUrlauberKomfort5() const { return mUrlauberKomfort5; }
  // The computed number of guests of that meta type; 0 for one the mixture has no number for.
  std::int32_t getAnzahl(const CUrlauberMetaTyp * metaTyp) const;
  // Arrival share of the weekday (0 Monday to 6 Sunday) in percent; 0 outside the week.
  float getProzentAmWochenTag(int wochenTag) const;
  // A meta type at random in proportion to the computed numbers (the mixture's own copy), or null
  // (logged) when the numbers add up to nothing.
  const CUrlauberMetaTyp * getSemiZufaelligenMetaTyp() const;
  // Adds each class's growth to its number and returns the mixture of the guests this step adds.
  CUrlauberMixtur werteUrlauberWachstumAus();

  const TAnteile & getAnteile() const { return mUrlauberMetaTyp2Anteil; }
  const TAnzahlen & getAnzahlen() const { return mUrlauberMetaTyp2Anzahl; }

  // Class numbers, growths, shares and numbers; the weekday shares are not compared.
  bool operator==(const CUrlauberMixtur & andere) const;

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberMixtur & mixtur);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauberMixtur & mixtur);

  // Turns the weekday values into percentages; false when they add up to nothing (left as they are).
  bool berechneAnreiseAnteilProWochenTag();
  void berechneUrlauberMetaTyp2Anzahl();
  void berechne();
  float getKlassenZahl(int komfortKlasse) const;
  void leseFlugtage(std::istream & ein);

  float mUrlauberKomfort3 = 0.0f;
  float mUrlauberKomfort4 = 0.0f;
  float mUrlauberKomfort5 = 0.0f;
  float mUrlauberKomfort3Wachstum = 0.0f;
  float mUrlauberKomfort4Wachstum = 0.0f;
  float mUrlauberKomfort5Wachstum = 0.0f;
  std::array<float, mcAnzahlWochenTage> mAnreiseAnteilProWochenTag{}; // Monday to Sunday
  TAnteile mUrlauberMetaTyp2Anteil;   // percent within the meta type's comfort class
  TAnzahlen mUrlauberMetaTyp2Anzahl;  // -1 for meta types outside the classes 3 to 5
};

// "{ UrlauberKomfort3 30 ... Flugtage { Mo 20 ... } Familie3 50 } ". Keys are matched exactly; a
// meta type name outside the set is skipped with a log line, and so are weekday values that add up
// to nothing (they would divide by zero). Stops at the closing brace, the end of the input or a
// failed read, then computes.
NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberMixtur & mixtur);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauberMixtur & mixtur);
