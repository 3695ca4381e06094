#pragma once

#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <list>
#include <map>
#include <string>

// A kind of guest within one comfort class: a named group of guest type names. A scenario's guest
// mixture says how many guests of each meta type come; the pool fills itself with the types of each
// meta type and, when a guest returns, draws another type of the same meta type. The last character
// of the name is the comfort class digit.
//
// The meta types form one set for the whole library, read once from "%Data%UrlauberMetaTypen.dat"
// by the module manager and deleted with it. Mixtures hold copies by value, ordered by name.
class NORVELT_API CUrlauberMetaTyp
{
public:
  using TMap = std::map<std::string, CUrlauberMetaTyp *>; // owns its meta types

  CUrlauberMetaTyp(const CUrlauberMetaTyp &) = default;
  CUrlauberMetaTyp & operator=(const CUrlauberMetaTyp &) = default;
  ~CUrlauberMetaTyp() = default;

  // Reads the braced list of records into the set; a later record of a known name replaces the
  // earlier one. A record without type names is refused with a log line naming its line (nothing
  // could be drawn from it), and so is one warumNicht gives a reason for; reading goes on after
  // it. A brace missing or in a name's place breaks the grammar: that is named with its line and
  // the reading stops there, the set then holding every record read completely. Returns the number
  // of records taken in.
  static int leseUrlauberMetaTypenEin(std::istream & ein);
  static int leseUrlauberMetaTypenEin(std::istream & ein,
                                      const std::function<std::string(const CUrlauberMetaTyp &)> & warumNicht);
  // Reads the set from "%Data%UrlauberMetaTypen.dat", a file the game needs: missing, unreadable or
  // without one meta type of the comfort classes 3 to 5, it is reported as such (LeseRegel.h), and
  // remembered until the set is deleted.
  static int leseUrlauberMetaTypenDatei();
  // The set is read once for the program, long before a game starts: the start of each game asks
  // here, so that a game without guests is not played.
  static void meldeDateiFehlerErneut();
  // Drops from every meta type of the set the guest type names `gibtEs` does not know, each logged
  // with the file, the record and its line: the pool would otherwise ask a guest factory for a type
  // it does not make. Asked when a game's guest factory has read its types.
  // `hinweis` gives the end of the warning for an unknown name (where the types are defined).
  static void entferneUnbekannteUrlauberTypen(const std::function<bool(const std::string &)> & gibtEs,
                                              const std::function<std::string(const std::string &)> & hinweis = {});
  // Deletes every meta type of the set.
  static void loechsAlleMataTypen();
  static const TMap & getMap() { return exemplare(); }
  // The file the set was read from, for the log lines of those who name a meta type.
  static const std::string & getDateiName() { return dateiName(); }
  // The meta type of that name; for a name outside the set the null meta type (no name, no type
  // names, comfort class 0), logged.
  static const CUrlauberMetaTyp & getExemplar(const std::string & name);
  static bool existiertExemplar(const std::string & name) { return exemplare().count(name) != 0; }
  // The first meta type in name order that lists the guest type name, or null.
  static const CUrlauberMetaTyp * getMetaTyp(const std::string & typName);
  // The meta type that stands for none.
  static const CUrlauberMetaTyp & getNullMetaTyp();

  const std::string & getName() const { return mName; }
  const std::list<std::string> & getUrlauberTypNamen() const { return mUrlauberTypNamen; }
  // The decimal value of the name's last character; 0 when that is no digit.
  int getKomfortKlasse() const;
  // One of the type names at random; the empty name (logged) for a meta type without any.
  std::string getZufaelligenUrlauberTypNamen() const;

  // Names only, byte-wise.
  bool operator<(const CUrlauberMetaTyp & anderer) const;
  bool operator==(const CUrlauberMetaTyp & anderer) const { return mName == anderer.mName; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberMetaTyp & metaTyp);

  // Only the reader of the set makes meta types.
  CUrlauberMetaTyp() = default;

  static TMap & exemplare();

  // The file the set was read from, for the log.
  static std::string & dateiName();
  // Why the set's file could not be read; empty when it could, or was not read.
  static std::string & dateiFehler();

  std::string mName;
  std::list<std::string> mUrlauberTypNamen; // in file order
  std::int64_t mZeile = 0;                  // of the record in its file; 0 when unknown
};

// One record: the name, then the type names in braces ("Familie3 { Familie Rentner }"). The reader
// empties the list first; it stops at the closing brace, the end of the input or a failed read.
NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberMetaTyp & metaTyp);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauberMetaTyp & metaTyp);
// A reference by name: the name and one blank; reading takes one word and looks it up.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauberMetaTyp * metaTyp);
NORVELT_API std::istream & operator>>(std::istream & ein, const CUrlauberMetaTyp *& metaTyp);
