/*
 * Books what guests pay at one building into six maps, by guest meta type and by player, each for
 * the running week, the last week and the whole game. A booking adds to the running and the
 * whole-game maps together; the week change then copies the running sums into the last-week maps
 * and zeroes them. The queries pick a map by period and sum it, look up a player or rank the meta
 * types. The stream operators handle the six maps in the same fixed order, and as the text carries
 * no labels, both must change together.
 */
#include "simulation/statistics/CStatistikWertGebaeudeBesucher.h"

#include "foundation/CID.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/guests/CUrlauberTyp.h"
#include "simulation/players/ISpieler.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>
#include <type_traits>
#include <utility>
#include <vector>

CStatistikWertGebaeudeBesucher::CStatistikWertGebaeudeBesucher(CGebaeude * gebaeude) : mpGebaeude(gebaeude) {}

CStatistikWertGebaeudeBesucher::CStatistikWertGebaeudeBesucher(std::istream & ein, CGebaeude * gebaeude)
  : mpGebaeude(gebaeude)
{
  // The maps are still empty here, so afterwards they hold just what the text gave.
  ein >> *this;
}

void CStatistikWertGebaeudeBesucher::UrlauberBesuchtGebaeude(const CUrlauber * urlauber, int betrag)
{
  if (urlauber == nullptr)
    return;
  if (urlauber->hatBesitzer() && urlauber->getBesitzer() != nullptr)
  {
    // The key is built from the identity's text exactly as the query by player builds it, so both
    // meet in the same entry.
    const CSpielerID spieler(urlauber->getBesitzer()->getObjektID().getText());
    mEinkuenfteAktuell[spieler] += betrag;
    mEinkuenfteGesamt[spieler] += betrag;
  }
  // A type of no meta type has no name the text could carry: its money counts for its player only.
  if (const CUrlauberMetaTyp * metaTyp = CUrlauberMetaTyp::getMetaTyp(urlauber->getUrlauberTyp().getName()))
  {
    mMetaTypenAktuell[metaTyp->getName()] += betrag;
    mMetaTypenGesamt[metaTyp->getName()] += betrag;
  }
  // Fires even when neither branch booked anything; only a null guest leaves without an event.
  loeseAenderungAus();
}

void CStatistikWertGebaeudeBesucher::setzeWocheWeiter()
{
  // Entries are zeroed, not erased, so a week without payments overwrites the older sum with 0.
  // With 120 paid this week, the first call leaves last week 120 and running 0; a second call
  // without visits leaves last week 0.
  for (auto & [metaTyp, wert] : mMetaTypenAktuell)
  {
    mMetaTypenLetzteWoche[metaTyp] = wert;
    wert = 0;
  }
  for (auto & [spieler, wert] : mEinkuenfteAktuell)
  {
    mEinkuenfteLetzteWoche[spieler] = wert;
    wert = 0;
  }
}

// Null stands for an unknown period; the callers turn it into a sum of 0 or an empty ranking.
const CStatistikWertGebaeudeBesucher::TMetaTypenKarte * CStatistikWertGebaeudeBesucher::metaTypen(int zeitraum) const
{
  switch (zeitraum)
  {
  case mcBilanzZeitraumAktuell: return &mMetaTypenAktuell;
  case mcBilanzZeitraumLetzteWoche: return &mMetaTypenLetzteWoche;
  case mcBilanzZeitraumGesamt: return &mMetaTypenGesamt;
  default: return nullptr;
  }
}

const CStatistikWertGebaeudeBesucher::TSpielerKarte * CStatistikWertGebaeudeBesucher::spieler(int zeitraum) const
{
  switch (zeitraum)
  {
  case mcBilanzZeitraumAktuell: return &mEinkuenfteAktuell;
  case mcBilanzZeitraumLetzteWoche: return &mEinkuenfteLetzteWoche;
  case mcBilanzZeitraumGesamt: return &mEinkuenfteGesamt;
  default: return nullptr;
  }
}

int CStatistikWertGebaeudeBesucher::getSummeAllerUrlauberMetaTypen(int zeitraum) const
{
  int summe = 0;
  if (const TMetaTypenKarte * karte = metaTypen(zeitraum))
    for (const auto & eintrag : *karte)
      summe += eintrag.second;
  return summe;
}

int CStatistikWertGebaeudeBesucher::getEinkuenfteVonUrlaubernEinesSpielers(const ISpieler * spieler,
                                                                           int zeitraum) const
{
  // The parameter hides the method of the same name, hence the explicit this.
  const TSpielerKarte * karte = this->spieler(zeitraum);
  if (karte == nullptr || spieler == nullptr)
    return 0;
  // A lookup with find adds no entry, so asking about a player without bookings leaves the saved
  // text unchanged.
  auto eintrag = karte->find(CSpielerID(spieler->getObjektID().getText()));
  return eintrag == karte->end() ? 0 : eintrag->second;
}

SGebaeudeStatistikRueckgabeWert CStatistikWertGebaeudeBesucher::getNtHoechstenMetaTypen(int zeitraum,
                                                                                       std::uint32_t n) const
{
  // Points at the map's own keys instead of copying the names; they stay valid because the map
  // does not change during the call.
  std::vector<std::pair<std::int32_t, const std::string *>> rangliste;
  if (const TMetaTypenKarte * karte = metaTypen(zeitraum))
    for (const auto & [name, betrag] : *karte)
      rangliste.emplace_back(betrag, &name);
  // Sorted ascending and read from the back. Amounts A 50, B 80, C 50 become A, C, B: place 1 is
  // B, place 2 is C and place 3 is A. The stable sort keeps equal amounts in name order, which
  // makes the later name rank higher.
  std::stable_sort(rangliste.begin(), rangliste.end(),
                   [](const auto & a, const auto & b) { return a.first < b.first; });
  SGebaeudeStatistikRueckgabeWert ergebnis;
  // Must come before the subtraction below: n 0 would index one past the end, and an n beyond the
  // size would wrap around.
  if (n < 1 || n > rangliste.size())
    return ergebnis;
  const auto & [betrag, name] = rangliste[rangliste.size() - n];
  ergebnis.mMetaTypName = *name;
  // back() on an empty name would be undefined. A name that does not end in a digit gives class 0,
  // not the 3 of the empty result.
  const char letztes = name->empty() ? '\0' : name->back();
  ergebnis.mKomfortStufe = letztes >= '0' && letztes <= '9' ? letztes - '0' : 0;
  ergebnis.mBetrag = betrag;
  return ergebnis;
}

namespace
{
template <class TKarte, class FSchluessel>
void schreibeBesucherKarte(std::ostream & aus, const TKarte & karte, FSchluessel schluessel)
{
  // An empty map still writes its brackets, so the reader can count on six maps. Keys are read
  // back up to the next blank, so a key must not contain one.
  aus << "[ ";
  for (const auto & [key, wert] : karte)
  {
    schluessel(aus, key);
    aus << " -> " << wert << ' ';
  }
  aus << " ] ";
}

// "[", then entries up to "]". A key that cannot be read ends the map and fails the stream.
template <class TKarte, class FSchluessel>
void leseBesucherKarte(std::istream & ein, TKarte & karte, FSchluessel leseSchluessel)
{
  char zeichen = 0;
  if (!(ein >> zeichen))
    return;
  // If the text ends before the closing bracket, this read fails the stream and the loop stops.
  while (ein >> zeichen)
  {
    if (zeichen == ']')
      return;
    // The character is already the first one of the next key, so it goes back before the key is
    // read whole.
    ein.putback(zeichen);
    std::string pfeil;
    std::int32_t wert = 0;
    auto key = leseSchluessel(ein);
    if (!ein || !(ein >> pfeil))
    {
      ein.setstate(std::ios::failbit);
      return;
    }
    // Sums of what visitors paid.
    if (!leseZahlImBereich(ein, wert, 0, std::numeric_limits<std::int32_t>::max(), "Besucherstatistik: ein Betrag"))
      return;
    // "#0" names no player: a visit without player is never booked.
    if constexpr (std::is_same_v<typename TKarte::key_type, CSpielerID>)
      if (key.getWert() == 0)
        continue;
    // The later of two equal keys wins. The amount has been consumed by now even for a skipped
    // entry, so the stream stands at the next key.
    karte.insert_or_assign(key, wert);
  }
}
} // namespace

std::ostream & operator<<(std::ostream & aus, const CStatistikWertGebaeudeBesucher & wert)
{
  auto metaTyp = [](std::ostream & a, const std::string & name) { a << name << ' '; };
  auto spieler = [](std::ostream & a, const CSpielerID & s) { a << s << ' '; };
  schreibeBesucherKarte(aus, wert.mMetaTypenAktuell, metaTyp);
  schreibeBesucherKarte(aus, wert.mMetaTypenLetzteWoche, metaTyp);
  schreibeBesucherKarte(aus, wert.mMetaTypenGesamt, metaTyp);
  schreibeBesucherKarte(aus, wert.mEinkuenfteAktuell, spieler);
  schreibeBesucherKarte(aus, wert.mEinkuenfteLetzteWoche, spieler);
  schreibeBesucherKarte(aus, wert.mEinkuenfteGesamt, spieler);
  return aus;
}

std::istream & operator>>(std::istream & ein, CStatistikWertGebaeudeBesucher & wert)
{
  // The name is checked against the known meta types only while the save check is active;
  // otherwise an unknown name is kept as a key.
  auto metaTyp = [](std::istream & e) {
    std::string name;
    if (e >> name && CSpielstandPruefung::istAktiv() && !CUrlauberMetaTyp::existiertExemplar(name))
      verletzeLeseRegel(e, "Besucherstatistik: den Urlauber-Metatyp \"" + name + "\" gibt es nicht");
    return name;
  };
  // The identity raises the players' counter, as every identity read from a save does.
  auto spieler = [](std::istream & e) { return CSpielerID(e); };
  // Once one map fails the stream, the calls after it return at their first read and leave their
  // maps as they were.
  leseBesucherKarte(ein, wert.mMetaTypenAktuell, metaTyp);
  leseBesucherKarte(ein, wert.mMetaTypenLetzteWoche, metaTyp);
  leseBesucherKarte(ein, wert.mMetaTypenGesamt, metaTyp);
  leseBesucherKarte(ein, wert.mEinkuenfteAktuell, spieler);
  leseBesucherKarte(ein, wert.mEinkuenfteLetzteWoche, spieler);
  leseBesucherKarte(ein, wert.mEinkuenfteGesamt, spieler);
  return ein;
}
