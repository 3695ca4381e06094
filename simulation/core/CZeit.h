#pragma once

#include "foundation/CEreignis0.h"
#include "foundation/CEreignisVerbindung0.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/KZeit.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

// The game's calendar: counts simulation steps, turns every mcSchritteProTag of them into a day,
// keeps day, month, year, weekday and week, and tells its subscribers when a day begins, a week
// ends and the next begins. Subscriptions outlive games: reset keeps them.
class NORVELT_API CZeit : public KZeit
{
public:
  CZeit();
  // The date only; the copy starts without subscribers.
  CZeit(const CZeit & andere);
  CZeit & operator=(const CZeit & andere);
  ~CZeit() override;

  // Back to 5 May 2004, a Monday, week 1, step 0; fires nothing.
  void reset();
  // One simulation step. On a new day the events fire with the new date in place: new day, then,
  // when Sunday turned to Monday, end of week and start of week.
  void einSchritt();

  void anmeldenAnEreignisNeuerTag(CEreignisVerbindung0 * verbindung);
  void abmeldenVonEreignisNeuerTag(CEreignisVerbindung0 * verbindung);
  int getAnzahlVerbindungenNeuerTag() const { return mpNeuerTag->getAnzahl(); }
  void anmeldenAnEreignisEndeDerWoche(CEreignisVerbindung0 * verbindung);
  void abmeldenVonEreignisEndeDerWoche(CEreignisVerbindung0 * verbindung);
  void anmeldenAnEreignisAnfangDerWoche(CEreignisVerbindung0 * verbindung);
  void abmeldenVonEreignisAnfangDerWoche(CEreignisVerbindung0 * verbindung);

  int getTagAlsInt() const { return mTag; }
  int getMonatAlsInt() const { return mMonat; }
  int getJahrAlsInt() const { return mJahr; }
  int getWochenTagAlsInt() const { return mWochenTag; }
  std::uint32_t getSchritte() const { return mSchritte; }
  std::uint32_t getWocheSeitBeginnAlsInt() const { return mWocheSeitBeginn; }
  static int getSchritteProTag() { return mcSchritteProTag; }

  std::string getTagAlsString() const;
  // Empty for a month outside 0 to 11.
  std::string getMonatAlsString() const;
  std::string getJahrAlsString() const;
  // Empty for a weekday outside 0 to 6.
  std::string getWochenTagAlsString() const;
  std::wstring getWocheSeitBeginnAlsString() const;
  // Year, month name and day without separators ("2004Mai5"); part of file names.
  std::string getDatumAlsString() const;

  // Stored as given, without checks and without events.
  void setTag(int tag) { mTag = tag; }
  void setMonat(int monat) { mMonat = monat; }
  void setJahr(int jahr) { mJahr = jahr; }
  void setZeit(int schritte) { mSchritte = static_cast<std::uint32_t>(schritte); }

  // The six date fields; subscriptions are not compared.
  bool operator==(const CZeit & andere) const;

  // Days of that month in that year; 0 for a month outside 0 to 11.
  static int getMonatsLaenge(int jahr, int monat);

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CZeit & zeit);

  // Puts values read from a save game back into the calendar's ranges, with a log line.
  void berichtige();

  int mTag;
  int mMonat;
  int mJahr;
  std::uint32_t mSchritte;
  int mWochenTag;
  std::uint32_t mWocheSeitBeginn;
  std::unique_ptr<CEreignis0> mpNeuerTag;
  std::unique_ptr<CEreignis0> mpEndeDerWoche;
  std::unique_ptr<CEreignis0> mpAnfangDerWoche;
};

// "5 . 4 . 2004 ( 0 ) 0 1 ": day, month, year, steps, weekday, week.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CZeit & zeit);
// Reads what the writer wrote; separators are taken unchecked. A field that cannot be read fails
// the stream and leaves that field and the rest as they were. Values outside the calendar's
// ranges are put back into them (logged), so that a damaged save game cannot derail the step.
NORVELT_API std::istream & operator>>(std::istream & ein, CZeit & zeit);
