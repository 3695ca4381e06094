/*
 * Keeps a calendar that moves one simulation step at a time and carries whole days over into
 * weekday, week, month and year. The date lives in six plain fields, while three event objects
 * hold the subscribers; copying, resetting and reading touch only the fields. Steps fire events,
 * but setting or loading a date does not. The stream operators write and read the same six fields
 * in the same order, and reading ends with a range correction because later steps build on these
 * values.
 */
#include "simulation/core/CZeit.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"

#include <istream>
#include <ostream>

namespace
{
constexpr int mcStartTag = 5;
// Months count from 0, so 4 is May.
constexpr int mcStartMonat = 4;
constexpr int mcStartJahr = 2004;
} // namespace

CZeit::CZeit()
  : mpNeuerTag(std::make_unique<CEreignis0>()), mpEndeDerWoche(std::make_unique<CEreignis0>()),
    mpAnfangDerWoche(std::make_unique<CEreignis0>())
{
  reset();
}

// Delegates to the default constructor first, so the copy owns event objects of its own before the
// fields are assigned.
CZeit::CZeit(const CZeit & andere) : CZeit() { *this = andere; }

// Leaves the events out, so the target keeps its own subscribers.
CZeit & CZeit::operator=(const CZeit & andere)
{
  mTag = andere.mTag;
  mMonat = andere.mMonat;
  mJahr = andere.mJahr;
  mSchritte = andere.mSchritte;
  mWochenTag = andere.mWochenTag;
  mWocheSeitBeginn = andere.mWocheSeitBeginn;
  return *this;
}

CZeit::~CZeit() = default;

void CZeit::reset()
{
  mTag = mcStartTag;
  mMonat = mcStartMonat;
  mJahr = mcStartJahr;
  mSchritte = 0;
  mWochenTag = 0;
  mWocheSeitBeginn = 1;
}

int CZeit::getMonatsLaenge(int jahr, int monat)
{
  if (monat < 0 || monat > 11)
    return 0;
  // The remainder of a negative year is negative in C++; adding 4 keeps the row within 0 to 3, so
  // year -1 gives row 3.
  return mcMonatsLaenge[(jahr % 4 + 4) % 4][monat];
}

void CZeit::einSchritt()
{
  ++mSchritte;
  // The count rises before the test, so from step 0 the first day change comes at step
  // mcSchritteProTag.
  if (mSchritte % static_cast<std::uint32_t>(mcSchritteProTag) != 0)
    return;

  // Only noted here, since the date has yet to advance and the new-day event goes first.
  bool wochenWechsel = false;
  if (++mWochenTag > 6)
  {
    mWochenTag = 0;
    ++mWocheSeitBeginn;
    wochenWechsel = true;
  }
  // 31 December 2004 becomes day 32, then day 1 of month 12, which wraps to month 0 of 2005.
  if (++mTag > getMonatsLaenge(mJahr, mMonat))
  {
    mTag = 1;
    if (++mMonat >= 12)
    {
      mMonat = 0;
      ++mJahr;
    }
  }

  mpNeuerTag->feuern();
  if (wochenWechsel)
  {
    mpEndeDerWoche->feuern();
    mpAnfangDerWoche->feuern();
  }
}

void CZeit::anmeldenAnEreignisNeuerTag(CEreignisVerbindung0 * verbindung) { mpNeuerTag->anmelden(verbindung); }
void CZeit::abmeldenVonEreignisNeuerTag(CEreignisVerbindung0 * verbindung) { mpNeuerTag->abmelden(verbindung); }
void CZeit::anmeldenAnEreignisEndeDerWoche(CEreignisVerbindung0 * verbindung) { mpEndeDerWoche->anmelden(verbindung); }
void CZeit::abmeldenVonEreignisEndeDerWoche(CEreignisVerbindung0 * verbindung)
{
  mpEndeDerWoche->abmelden(verbindung);
}
void CZeit::anmeldenAnEreignisAnfangDerWoche(CEreignisVerbindung0 * verbindung)
{
  mpAnfangDerWoche->anmelden(verbindung);
}
void CZeit::abmeldenVonEreignisAnfangDerWoche(CEreignisVerbindung0 * verbindung)
{
  mpAnfangDerWoche->abmelden(verbindung);
}

std::string CZeit::getTagAlsString() const { return Int2String(mTag); }

std::string CZeit::getMonatAlsString() const
{
  return mMonat >= 0 && mMonat < 12 ? std::string(mcMonatsNamen[mMonat]) : std::string();
}

std::string CZeit::getJahrAlsString() const { return Int2String(mJahr); }

std::string CZeit::getWochenTagAlsString() const
{
  return mWochenTag >= 0 && mWochenTag < 7 ? std::string(mcWochenTag[mWochenTag]) : std::string();
}

std::wstring CZeit::getWocheSeitBeginnAlsString() const { return std::to_wstring(mWocheSeitBeginn); }

// A month out of range adds no text, so year and day then stand directly together.
std::string CZeit::getDatumAlsString() const { return getJahrAlsString() + getMonatAlsString() + getTagAlsString(); }

bool CZeit::operator==(const CZeit & andere) const
{
  return mTag == andere.mTag && mMonat == andere.mMonat && mJahr == andere.mJahr && mSchritte == andere.mSchritte &&
         mWochenTag == andere.mWochenTag && mWocheSeitBeginn == andere.mWocheSeitBeginn;
}

void CZeit::berichtige()
{
  // Taken before any correction, so the log can show the values as read.
  const std::string vorher = std::to_string(mTag) + "." + std::to_string(mMonat) + "." + std::to_string(mJahr) +
                             " Wochentag " + std::to_string(mWochenTag);
  bool berichtigt = false;
  // The month must be corrected before the day, whose limit depends on it: day 40 of month 13
  // becomes day 31 of month 11. With the month left at 13 the limit would be 0.
  if (mMonat < 0 || mMonat > 11)
  {
    mMonat = mMonat < 0 ? 0 : 11;
    berichtigt = true;
  }
  if (mTag < 1 || mTag > getMonatsLaenge(mJahr, mMonat))
  {
    mTag = mTag < 1 ? 1 : getMonatsLaenge(mJahr, mMonat);
    berichtigt = true;
  }
  if (mWochenTag < 0 || mWochenTag > 6)
  {
    mWochenTag = mWochenTag < 0 ? 0 : 6;
    berichtigt = true;
  }
  if (berichtigt)
    CLog::fehler("Kalender: ungueltiges Datum " + vorher + " gelesen, berichtigt zu " + std::to_string(mTag) + "." +
                 std::to_string(mMonat) + "." + std::to_string(mJahr) + " Wochentag " + std::to_string(mWochenTag));
}

std::ostream & operator<<(std::ostream & aus, const CZeit & zeit)
{
  return aus << zeit.getTagAlsInt() << " . " << zeit.getMonatAlsInt() << " . " << zeit.getJahrAlsInt() << " ( "
             << zeit.getSchritte() << " ) " << zeit.getWochenTagAlsInt() << " " << zeit.getWocheSeitBeginnAlsInt()
             << " ";
}

namespace
{
// Reads one value into the field only when it could be read.
template <class T>
bool leseFeld(std::istream & ein, T & feld)
{
  // A failed numeric extraction can overwrite its target with 0, hence the local value.
  T wert{};
  if (!(ein >> wert))
    return false;
  feld = wert;
  return true;
}

bool leseTrenner(std::istream & ein)
{
  char trenner = 0;
  return static_cast<bool>(ein >> trenner);
}
} // namespace

std::istream & operator>>(std::istream & ein, CZeit & zeit)
{
  // The chain stops at the first failure, so fields already read keep their new values beside
  // older ones.
  const bool gelesen = leseFeld(ein, zeit.mTag) && leseTrenner(ein) && leseFeld(ein, zeit.mMonat) &&
                       leseTrenner(ein) && leseFeld(ein, zeit.mJahr) && leseTrenner(ein) &&
                       leseFeld(ein, zeit.mSchritte) && leseTrenner(ein) && leseFeld(ein, zeit.mWochenTag) &&
                       leseFeld(ein, zeit.mWocheSeitBeginn);
  if (!gelesen)
    CLog::fehler("Kalender: Block im Spielstand unvollstaendig");
  // Needed after a failed read too: a new day 31 may meet an old February.
  zeit.berichtige();
  return ein;
}
