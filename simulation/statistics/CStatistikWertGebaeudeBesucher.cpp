#include "simulation/statistics/CStatistikWertGebaeudeBesucher.h"

#include "foundation/CID.h"
#include "simulation/players/ISpieler.h"

#include <istream>
#include <ostream>
#include <type_traits>

bool CStatistikWertGebaeudeBesucher::SSpielerOrdnung::operator()(const ISpieler * a, const ISpieler * b) const
{
  if (a == nullptr || b == nullptr)
    return a == nullptr && b != nullptr;
  return a->getObjektID() < b->getObjektID();
}

CStatistikWertGebaeudeBesucher::CStatistikWertGebaeudeBesucher(CGebaeude * gebaeude) : mpGebaeude(gebaeude) {}

CStatistikWertGebaeudeBesucher::CStatistikWertGebaeudeBesucher(std::istream & ein, CGebaeude * gebaeude)
  : mpGebaeude(gebaeude)
{
  ein >> *this;
}

void CStatistikWertGebaeudeBesucher::setzeWocheWeiter()
{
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
  const TSpielerKarte * karte = this->spieler(zeitraum);
  if (karte == nullptr || spieler == nullptr)
    return 0;
  auto eintrag = karte->find(spieler);
  return eintrag == karte->end() ? 0 : eintrag->second;
}

namespace
{
template <class TKarte, class FSchluessel>
void schreibeBesucherKarte(std::ostream & aus, const TKarte & karte, FSchluessel schluessel)
{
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
  while (ein >> zeichen)
  {
    if (zeichen == ']')
      return;
    ein.putback(zeichen);
    typename TKarte::key_type key{};
    std::string pfeil;
    std::int32_t wert = 0;
    if (!leseSchluessel(ein, key) || !(ein >> pfeil >> wert))
    {
      ein.setstate(std::ios::failbit);
      return;
    }
    if constexpr (std::is_pointer_v<typename TKarte::key_type>)
      if (key == nullptr)
        continue;
    karte[key] = wert;
  }
}
} // namespace

std::ostream & operator<<(std::ostream & aus, const CStatistikWertGebaeudeBesucher & wert)
{
  auto metaTyp = [](std::ostream & a, const std::string & name) { a << name << ' '; };
  auto spieler = [](std::ostream & a, const ISpieler * s) { a << s << ' '; };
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
  auto metaTyp = [](std::istream & e, std::string & name) { return static_cast<bool>(e >> name); };
  // A player who no longer exists cannot be a key: the entry is dropped, the rest is read.
  auto spieler = [](std::istream & e, const ISpieler *& s) { return static_cast<bool>(e >> s); };
  leseBesucherKarte(ein, wert.mMetaTypenAktuell, metaTyp);
  leseBesucherKarte(ein, wert.mMetaTypenLetzteWoche, metaTyp);
  leseBesucherKarte(ein, wert.mMetaTypenGesamt, metaTyp);
  leseBesucherKarte(ein, wert.mEinkuenfteAktuell, spieler);
  leseBesucherKarte(ein, wert.mEinkuenfteLetzteWoche, spieler);
  leseBesucherKarte(ein, wert.mEinkuenfteGesamt, spieler);
  return ein;
}
