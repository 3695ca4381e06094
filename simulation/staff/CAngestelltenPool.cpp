/*
 * Keeps a player's employees in five rings, one of all and one for each kind, and turns a kind's
 * name into an enum value that selects ring, maximum, source and event. A hire passes the
 * permission check, is produced at the first source of its kind and then enters its kind's ring
 * and the ring of all. Removal takes the same two rings in the same order and announces the counts
 * at the end. The events are shared by all pools, so each firing carries the pool. Saving writes
 * identities, so the employees must exist before a pool is read back.
 */
#include "simulation/staff/CAngestelltenPool.h"

#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CAnimateurQuelle.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBauarbeiterQuelle.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CBeraterQuelle.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionFabrik.h"
#include "simulation/staff/CSpionQuelle.h"

#include <cstdint>
#include <limits>
#include <istream>
#include <ostream>

namespace
{
using TPoolAnzahlEreignis = CEreignis2<const CAngestelltenPool *, const int>;

// The index is not checked: 0 to 3 are the counts and 4 to 7 the free counts, so the spies' free
// count is 4 + 3 = 7. A local static exists from the first registration on, whichever pool or view
// comes first.
TPoolAnzahlEreignis & poolEreignis(int nummer)
{
  // Four count events, then four free-count events, in the kind order of the pool.
  static TPoolAnzahlEreignis ereignisse[8];
  return ereignisse[nummer];
}

// Counts afresh on each call, so an employee who becomes free or busy needs no bookkeeping in the
// pool.
template <class T>
int zaehleFreiePool(const std::list<T *> & liste)
{
  int anzahl = 0;
  for (const T * angestellter : liste)
    if (angestellter->istFrei())
      ++anzahl;
  return anzahl;
}

// Steps on from the current element until a free one or the maximum of attempts.
template <class T>
T * naechsterFreierPool(TListenIterator<T> & ring, int maximum)
{
  if (ring.getListe().empty())
    return nullptr;
  // Stepping before the first test makes the search start behind the current employee; otherwise
  // repeated calls would return the same one for as long as he stays free.
  ring.Weiter();
  // The limit ends the search when everybody is busy. With a maximum of 6, the step above and up
  // to six more look at seven positions. A null current element counts as not free and is stepped
  // over.
  for (int versuche = 0; !(ring.getAktuelles() != nullptr && ring.getAktuelles()->istFrei()) && versuche < maximum;
       ++versuche)
    ring.Weiter();
  // The loop may also have ended at the limit, so the employee reached is tested again. The ring
  // stays where the search stopped, even when the result is null.
  T * aktuell = ring.getAktuelles();
  return aktuell != nullptr && aktuell->istFrei() ? aktuell : nullptr;
}

// The reference writer is passed in because the ring of all is saved by employee identities and
// the kinds' rings by identities of their own.
template <class T>
void schreibeRingPool(std::ostream & aus, const TListenIterator<T> & ring, void (*referenz)(std::ostream &, const T *))
{
  aus << "{ ";
  for (const T * element : ring.getListe())
  {
    referenz(aus, element);
    aus << ' ';
  }
  aus << " }" << ' ';
  speicher(aus, ring.istFertig());
  aus << ring.getPosition() << "  ";
}

// Counterpart of schreibeRingPool. Elements are appended to whatever the ring already holds, so
// reading into a filled pool does not replace its staff.
template <class T>
bool leseRingPool(std::istream & ein, TListenIterator<T> & ring, T * (*finde)(std::istream &, bool &))
{
  char zeichen = 0;
  if (!(ein >> zeichen) || zeichen != '{')
  {
    // The pool's read operator returns just the stream, so a wrong opening character has to be
    // recorded there or the caller could not notice it.
    ein.setstate(std::ios::failbit);
    return false;
  }
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      break;
    // The character was taken only to look for the closing brace; it is the start of the next
    // identity and has to be back in the stream before that is read.
    ein.putback(zeichen);
    bool gelesen = false;
    T * element = finde(ein, gelesen);
    if (!gelesen)
      return false;
    if (element != nullptr)
      ring.haengeAn(element);
  }
  // The loop also ends when the input runs out before a closing brace; the failed stream tells the
  // two cases apart.
  if (!ein)
    return false;
  bool fertig = ring.istFertig();
  lade(ein, fertig);
  std::size_t position = 0;
  if (!leseZahlImBereich(ein, position, 0, std::numeric_limits<std::int32_t>::max(),
                         "Angestelltenpool: die Stelle in der Reihe"))
    return false;
  // Both values are set after the list is filled and after the position has passed its range
  // check, so a bad number changes neither of them.
  ring.setFertig(fertig);
  ring.setPosition(position);
  return true;
}

// One reference of a kind's identity; an identity that names no live employee is logged and skipped.
template <class TArt, class TID>
TArt * leseArtReferenzPool(std::istream & ein, bool & gelesen)
{
  const TID id(ein);
  // Tells the two null results apart: a failed read ends the whole ring, while an unknown identity
  // costs just this one entry.
  gelesen = static_cast<bool>(ein);
  if (!gelesen)
    return nullptr;
  TArt * angestellter = TArt::finde(id);
  if (angestellter == nullptr)
    CLog::fehler("Angestelltenpool: " + id.getText() + " nennt keinen Angestellten; uebergangen");
  return angestellter;
}

// The same for the ring of all, which needs its own function because it looks up the common
// employee identity through CAngestellter.
CAngestellter * leseAngestelltenReferenzPool(std::istream & ein, bool & gelesen)
{
  const CAngestelltenID id(ein);
  gelesen = static_cast<bool>(ein);
  if (!gelesen)
    return nullptr;
  CAngestellter * angestellter = CAngestellter::getAngestellter(id);
  if (angestellter == nullptr)
    CLog::fehler("Angestelltenpool: " + id.getText() + " nennt keinen Angestellten; uebergangen");
  return angestellter;
}

// Must write the same kind of identity that leseArtReferenzPool reads for this class, or the ring
// would be rebuilt from the wrong numbers.
template <class TArt>
void schreibeArtReferenzPool(std::ostream & aus, const TArt * angestellter)
{
  aus << angestellter->getArtID().getText() << ' ';
}

void schreibeAngestelltenReferenzPool(std::ostream & aus, const CAngestellter * angestellter)
{
  aus << angestellter->getAngestelltenID().getText() << ' ';
}
} // namespace

// The rings still exist while the destructor body runs; the removals that dying employees call on
// this pool depend on that. Listeners are still called with this pool as the sender.
CAngestelltenPool::~CAngestelltenPool()
{
  mWirdZerstoert = true;
  loescheAlle();
}

// The comparison is exact, so "bauarbeiter" gives Keine, which the callers turn into 0, null,
// false or no action.
CAngestelltenPool::EArt CAngestelltenPool::getArt(const std::string & art)
{
  if (art == "Bauarbeiter")
    return EArt::Bauarbeiter;
  if (art == "Animateur")
    return EArt::Animateur;
  if (art == "Berater")
    return EArt::Berater;
  if (art == "Spion")
    return EArt::Spion;
  return EArt::Keine;
}

// Null is returned for Keine alone. Callers that start from a name test for it; those that pass a
// fixed kind use the result directly.
CEreignis2<const CAngestelltenPool *, const int> * CAngestelltenPool::getAnzahlEreignis(EArt art)
{
  switch (art)
  {
  case EArt::Bauarbeiter: return &poolEreignis(0);
  case EArt::Animateur: return &poolEreignis(1);
  case EArt::Berater: return &poolEreignis(2);
  case EArt::Spion: return &poolEreignis(3);
  case EArt::Keine: break;
  }
  return nullptr;
}

CEreignis2<const CAngestelltenPool *, const int> * CAngestelltenPool::getFreiEreignis(EArt art)
{
  switch (art)
  {
  case EArt::Bauarbeiter: return &poolEreignis(4);
  case EArt::Animateur: return &poolEreignis(5);
  case EArt::Berater: return &poolEreignis(6);
  case EArt::Spion: return &poolEreignis(7);
  case EArt::Keine: break;
  }
  return nullptr;
}

// The event belongs to the class, so one registration receives the changes of all pools and the
// listener has to compare the first argument with its own pool.
void CAngestelltenPool::anmeldenAnAngestelltenAnzahlWurdeVeraendert(TVerbindungAnzahl * verbindung,
                                                                    const std::string & art)
{
  if (auto * ereignis = getAnzahlEreignis(getArt(art)))
    ereignis->anmelden(verbindung);
}

void CAngestelltenPool::abmeldenVonAngestelltenAnzahlWurdeVeraendert(TVerbindungAnzahl * verbindung,
                                                                     const std::string & art)
{
  if (auto * ereignis = getAnzahlEreignis(getArt(art)))
    ereignis->abmelden(verbindung);
}

void CAngestelltenPool::anmeldenAnFreieAngestelltenAnzahlWurdeVeraendert(TVerbindungAnzahl * verbindung,
                                                                         const std::string & art)
{
  if (auto * ereignis = getFreiEreignis(getArt(art)))
    ereignis->anmelden(verbindung);
}

void CAngestelltenPool::abmeldenVonFreieAngestelltenAnzahlWurdeVeraendert(TVerbindungAnzahl * verbindung,
                                                                          const std::string & art)
{
  if (auto * ereignis = getFreiEreignis(getArt(art)))
    ereignis->abmelden(verbindung);
}

int CAngestelltenPool::getAnzahl(std::string art) const
{
  switch (getArt(art))
  {
  case EArt::Bauarbeiter: return getAnzahlBauarbeiter();
  case EArt::Animateur: return getAnzahlAnimateure();
  case EArt::Berater: return getAnzahlBerater();
  case EArt::Spion: return getAnzahlSpione();
  case EArt::Keine: break;
  }
  return 0;
}

int CAngestelltenPool::getMaximaleAnzahl(std::string art) const
{
  switch (getArt(art))
  {
  case EArt::Bauarbeiter: return mMaximaleAnzahlBauarbeiter;
  case EArt::Animateur: return mMaximaleAnzahlAnimateure;
  case EArt::Berater: return mMaximaleAnzahlBerater;
  case EArt::Spion: return mMaximaleAnzahlSpione;
  case EArt::Keine: break;
  }
  return 0;
}

bool CAngestelltenPool::darfAngestellterEingestelltWerden(const std::string & art)
{
  // With the default maximums, two builders and four spies block a further builder: 2 < 6 holds,
  // but 6 < 6 in the total does not. An unknown name is refused by the first test, since both
  // numbers are 0 and 0 < 0 is false.
  return getAnzahl(art) < getMaximaleAnzahl(art) && getAnzahlAllerAngestellter() < mMaximaleAnzahlAngestellte &&
         existiertAngestelltenQuelle();
}

CAngestellter * CAngestelltenPool::stelleEin(const std::string & art)
{
  // This is the one place where the maximums are enforced; fuegeAngestelltenZu would take a
  // seventh employee.
  if (!darfAngestellterEingestelltWerden(art))
    return nullptr;
  CAngestellter * angestellter = produziere(getArt(art), art);
  if (angestellter == nullptr)
    return nullptr;
  return fuegeAngestelltenZu(angestellter) ? angestellter : nullptr;
}

bool CAngestelltenPool::existiertAngestelltenQuelle() const
{
  return !CBauarbeiterQuelle::getListe().empty() && !CBeraterQuelle::getListe().empty() &&
         !CSpionQuelle::getListe().empty() && !CAnimateurQuelle::getListe().empty();
}

namespace
{
// The first source of the class is where every player's hires of the kind appear.
template <class TQuelle>
CAngestellter * produziereAnErsterQuelle(const std::string & name)
{
  // Taking the front of an empty list is undefined, so the list is tested here as well and not
  // left to the hiring rule.
  const auto & quellen = TQuelle::getListe();
  return quellen.empty() ? nullptr : quellen.front()->produziere(name);
}
} // namespace

CAngestellter * CAngestelltenPool::produziere(EArt art, const std::string & name)
{
  switch (art)
  {
  case EArt::Bauarbeiter: return produziereAnErsterQuelle<CBauarbeiterQuelle>(name);
  case EArt::Animateur: return produziereAnErsterQuelle<CAnimateurQuelle>(name);
  case EArt::Berater: return produziereAnErsterQuelle<CBeraterQuelle>(name);
  case EArt::Spion: return produziereAnErsterQuelle<CSpionQuelle>(name);
  case EArt::Keine: break;
  }
  return nullptr;
}

// The type's name picks the ring and the cast confirms the class, so an employee whose name and
// class disagree enters no ring.
bool CAngestelltenPool::fuegeAngestelltenZu(CAngestellter * angestellter)
{
  if (angestellter == nullptr)
    return false;
  switch (getArt(angestellter->getTypNamen()))
  {
  case EArt::Bauarbeiter:
    if (auto * bauarbeiter = dynamic_cast<CBauarbeiter *>(angestellter))
    {
      mBauarbeiter.fuegeHinzu(bauarbeiter);
      break;
    }
    return false;
  case EArt::Animateur:
    if (auto * animateur = dynamic_cast<CAnimateur *>(angestellter))
    {
      mAnimateure.fuegeHinzu(animateur);
      break;
    }
    return false;
  case EArt::Berater:
    if (auto * berater = dynamic_cast<CBerater *>(angestellter))
    {
      mBerater.fuegeHinzu(berater);
      break;
    }
    return false;
  case EArt::Spion:
    if (auto * spion = dynamic_cast<CSpion *>(angestellter))
    {
      mSpione.fuegeHinzu(spion);
      break;
    }
    return false;
  case EArt::Keine: return false;
  }
  // Reached only after the kind's ring has taken the employee, so nobody is added to the ring of
  // all alone.
  mAlleAngestellten.fuegeHinzu(angestellter);
  // Fired after both rings have changed, so a listener that asks the pool back gets the new
  // counts.
  alleAngestellteAnzahlenErneuern();
  return true;
}

void CAngestelltenPool::entferneAusArt(EArt art, CAngestellter * angestellter)
{
  // Compared as staff members only: the employee may be half destroyed already, so it is never cast
  // down to its kind.
  const CAngestellter * gesucht = angestellter;
  switch (art)
  {
  case EArt::Bauarbeiter: mBauarbeiter.entferne(gesucht); break;
  case EArt::Animateur: mAnimateure.entferne(gesucht); break;
  case EArt::Berater: mBerater.entferne(gesucht); break;
  case EArt::Spion: mSpione.entferne(gesucht); break;
  case EArt::Keine: break;
  }
}

void CAngestelltenPool::entferneAngestellten(CAngestellter * angestellter)
{
  // Null is treated like an unknown kind: no kind's ring is touched and no free count fires, but
  // the count events below still do.
  const EArt art = angestellter != nullptr ? getArt(angestellter->getTypNamen()) : EArt::Keine;
  if (art != EArt::Keine)
  {
    entferneAusArt(art, angestellter);
    // Listeners of the free count run while the ring of all still holds the employee: when one of
    // three leaves, getAnzahlAllerAngestellter still gives 3 at this point.
    ueberPruefeFreieZahl(art);
  }
  mAlleAngestellten.entferne(angestellter);
  alleAngestellteAnzahlenErneuern();
}

void CAngestelltenPool::loescheAngestellten(CAngestellter * angestellter)
{
  // The kind is fetched before the deletion, because the employee cannot be asked for it
  // afterwards and the free count still needs it.
  const EArt art = angestellter != nullptr ? getArt(angestellter->getTypNamen()) : EArt::Keine;
  if (art != EArt::Keine)
  {
    entferneAusArt(art, angestellter);
    // The employee's destructor removes it from this pool once more (it still has its employer);
    // that nested call finds it only in the list of all.
    if (angestellter->hatMobilFabrik())
      angestellter->getMobilFabrik().recycle(*angestellter);
    else
      delete angestellter;
    ueberPruefeFreieZahl(art);
  }
  // The employee may be gone by now, so the pointer serves as a search value and must not be
  // dereferenced.
  mAlleAngestellten.entferne(angestellter);
  alleAngestellteAnzahlenErneuern();
}

void CAngestelltenPool::loescheAlle()
{
  // The front is fetched anew in each round because a deletion changes this list, also through the
  // employee's own nested removal; an iterator kept across the call could become invalid.
  while (!mAlleAngestellten.getListe().empty())
    loescheAngestellten(mAlleAngestellten.getListe().front());
}

// Fires for all four kinds whichever one changed: after the hire of a third builder, listeners for
// the builders get 3 and the others get their old number again.
void CAngestelltenPool::alleAngestellteAnzahlenErneuern()
{
  getAnzahlEreignis(EArt::Bauarbeiter)->feuern(this, getAnzahlBauarbeiter());
  getAnzahlEreignis(EArt::Animateur)->feuern(this, getAnzahlAnimateure());
  getAnzahlEreignis(EArt::Berater)->feuern(this, getAnzahlBerater());
  getAnzahlEreignis(EArt::Spion)->feuern(this, getAnzahlSpione());
}

void CAngestelltenPool::ueberPruefeFreieZahl(EArt art)
{
  switch (art)
  {
  case EArt::Bauarbeiter: ueberPruefeFreieBauarbeiterZahl(); break;
  case EArt::Animateur: ueberPruefeFreieAnimateurZahl(); break;
  case EArt::Berater: ueberPruefeFreieBeraterZahl(); break;
  case EArt::Spion: ueberPruefeFreieSpionZahl(); break;
  case EArt::Keine: break;
  }
}

// The number is recounted at each call and no earlier one is kept for comparison, so listeners
// must accept the same value twice. The three methods below work alike.
void CAngestelltenPool::ueberPruefeFreieBauarbeiterZahl()
{
  getFreiEreignis(EArt::Bauarbeiter)->feuern(this, getAnzahlFreieBauarbeiter());
}

void CAngestelltenPool::ueberPruefeFreieAnimateurZahl()
{
  getFreiEreignis(EArt::Animateur)->feuern(this, getAnzahlFreieAnimateure());
}

void CAngestelltenPool::ueberPruefeFreieBeraterZahl()
{
  getFreiEreignis(EArt::Berater)->feuern(this, getAnzahlFreieBerater());
}

void CAngestelltenPool::ueberPruefeFreieSpionZahl()
{
  getFreiEreignis(EArt::Spion)->feuern(this, getAnzahlFreieSpione());
}

int CAngestelltenPool::getAnzahlFreieBauarbeiter() const { return zaehleFreiePool(mBauarbeiter.getListe()); }
int CAngestelltenPool::getAnzahlFreieAnimateure() const { return zaehleFreiePool(mAnimateure.getListe()); }
int CAngestelltenPool::getAnzahlFreieBerater() const { return zaehleFreiePool(mBerater.getListe()); }
int CAngestelltenPool::getAnzahlFreieSpione() const { return zaehleFreiePool(mSpione.getListe()); }

namespace
{
// For identities 7, 3 and 9 in list order, employee 9 has two smaller ones and gets place 3, while
// employee 3 gets place 1. When 3 leaves, 7 moves up to place 1.
template <class T>
int nummerInListe(const std::list<T *> & liste, const CAngestellter & angestellter)
{
  // Identities grow with every hire and a loaded one keeps its own, so counting the smaller ones
  // gives the hiring order whatever order the list was rebuilt in.
  const std::uint32_t eigene = angestellter.getAngestelltenID().getWert();
  bool dabei = false;
  int frueher = 0;
  for (const T * anderer : liste)
  {
    if (anderer == &angestellter)
      dabei = true;
    else if (anderer->getAngestelltenID().getWert() < eigene)
      ++frueher;
  }
  // Without the membership flag a stranger would get a plausible place: identity 5 against 3 and 9
  // would give 2 instead of 0.
  return dabei ? frueher + 1 : 0;
}
} // namespace

int CAngestelltenPool::getNummerSeinerArt(const CAngestellter & angestellter) const
{
  switch (getArt(angestellter.getTypNamen()))
  {
    case EArt::Bauarbeiter: return nummerInListe(mBauarbeiter.getListe(), angestellter);
    case EArt::Animateur: return nummerInListe(mAnimateure.getListe(), angestellter);
    case EArt::Berater: return nummerInListe(mBerater.getListe(), angestellter);
    case EArt::Spion: return nummerInListe(mSpione.getListe(), angestellter);
    case EArt::Keine: break;
  }
  return 0;
}

// Starts at the front each time and leaves the ring's current employee alone, so it returns the
// same builder until he is busy; getNaechsterFreierBauarbeiter takes turns instead.
CBauarbeiter * CAngestelltenPool::getFreienBauarbeiter() const
{
  for (CBauarbeiter * bauarbeiter : mBauarbeiter.getListe())
    if (bauarbeiter->istFrei())
      return bauarbeiter;
  return nullptr;
}

// The kind's maximum also sets how far the search reaches: with a maximum of 0 just the next
// position is looked at.
CBauarbeiter * CAngestelltenPool::getNaechsterFreierBauarbeiter()
{
  return naechsterFreierPool(mBauarbeiter, mMaximaleAnzahlBauarbeiter);
}

CAnimateur * CAngestelltenPool::getNaechsterFreierAnimateur()
{
  return naechsterFreierPool(mAnimateure, mMaximaleAnzahlAnimateure);
}

CBerater * CAngestelltenPool::getNaechsterFreierBerater() { return naechsterFreierPool(mBerater, mMaximaleAnzahlBerater); }

CSpion * CAngestelltenPool::getNaechsterFreierSpion() { return naechsterFreierPool(mSpione, mMaximaleAnzahlSpione); }

// Steps on whether or not the next builder is free. It moves the same ring position as the search
// for a free one, so each continues where the other stopped.
CBauarbeiter * CAngestelltenPool::getNaechsterBauarbeiter()
{
  mBauarbeiter.Weiter();
  return getAktuellerBauarbeiter();
}

CAnimateur * CAngestelltenPool::getNaechsterAnimateur()
{
  mAnimateure.Weiter();
  return getAktuellerAnimateur();
}

CBerater * CAngestelltenPool::getNaechsterBerater()
{
  mBerater.Weiter();
  return getAktuellerBerater();
}

CSpion * CAngestelltenPool::getNaechsterSpion()
{
  mSpione.Weiter();
  return getAktuellerSpione();
}

// The format has no field names, so rings and numbers must keep exactly the order in which the
// read operator takes them.
std::ostream & operator<<(std::ostream & aus, const CAngestelltenPool & pool)
{
  schreibeRingPool<CAngestellter>(aus, pool.mAlleAngestellten, &schreibeAngestelltenReferenzPool);
  schreibeRingPool<CBauarbeiter>(aus, pool.mBauarbeiter, &schreibeArtReferenzPool<CBauarbeiter>);
  schreibeRingPool<CAnimateur>(aus, pool.mAnimateure, &schreibeArtReferenzPool<CAnimateur>);
  schreibeRingPool<CBerater>(aus, pool.mBerater, &schreibeArtReferenzPool<CBerater>);
  schreibeRingPool<CSpion>(aus, pool.mSpione, &schreibeArtReferenzPool<CSpion>);
  // The blanks keep neighbouring numbers apart; without them two maximums of 6 would be read back
  // as 66.
  aus << pool.mMaximaleAnzahlAngestellte << ' ' << pool.mMaximaleAnzahlBauarbeiter << ' '
      << pool.mMaximaleAnzahlAnimateure << ' ' << pool.mMaximaleAnzahlBerater << ' ' << pool.mMaximaleAnzahlSpione
      << ' ';
  speicher(aus, pool.mWirdZerstoert);
  return aus;
}

// Fires no event, so views learn the loaded counts only when alleAngestellteAnzahlenErneuern and
// the free-count methods are called.
std::istream & operator>>(std::istream & ein, CAngestelltenPool & pool)
{
  // The chain stops at the first ring that fails, and the later rings, the maximums and the flag
  // keep their values.
  if (!leseRingPool<CAngestellter>(ein, pool.mAlleAngestellten, &leseAngestelltenReferenzPool) ||
      !leseRingPool<CBauarbeiter>(ein, pool.mBauarbeiter, &leseArtReferenzPool<CBauarbeiter, CBauarbeiterID>) ||
      !leseRingPool<CAnimateur>(ein, pool.mAnimateure, &leseArtReferenzPool<CAnimateur, CAnimateurID>) ||
      !leseRingPool<CBerater>(ein, pool.mBerater, &leseArtReferenzPool<CBerater, CBeraterID>) ||
      !leseRingPool<CSpion>(ein, pool.mSpione, &leseArtReferenzPool<CSpion, CSpionID>))
    return ein;
  // The maximums are read through their addresses in the order they were written. A negative one
  // is out of range, and the first failure leaves the remaining ones as they were.
  for (int * hoechstens : {&pool.mMaximaleAnzahlAngestellte, &pool.mMaximaleAnzahlBauarbeiter,
                           &pool.mMaximaleAnzahlAnimateure, &pool.mMaximaleAnzahlBerater, &pool.mMaximaleAnzahlSpione})
    if (!ein || !leseZahlImBereich(ein, *hoechstens, 0, std::numeric_limits<int>::max(), "Angestelltenpool: eine Hoechstzahl"))
      return ein;
  if (ein)
    lade(ein, pool.mWirdZerstoert);
  return ein;
}
