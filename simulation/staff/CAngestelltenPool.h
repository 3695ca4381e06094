#pragma once

#include "foundation/CEreignis2.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/staff/TListenIterator.h"

#include <iosfwd>
#include <list>
#include <string>

class CAngestellter;
class CAnimateur;
class CBauarbeiter;
class CBerater;
class CSpion;

// One player's staff: every hired employee once in the list of all and once in the list of its
// kind ("Bauarbeiter", "Animateur", "Berater", "Spion", compared exactly), each list a ring with a
// current employee that the cycle buttons step through. The pool decides whether a hire is allowed
// (at most 6 in all, a staff source of every kind somewhere in the game) and announces every change
// of a count through class-wide events that carry the pool, so a view can tell its own player's
// pool from the others.
//
// The employees belong to their kind's factory; the pool holds plain pointers. Employees enter and
// leave themselves (a loaded employee joins its employer's pool, a leaving one calls
// entferneAngestellten); only the pool's own destruction deletes them, through their factories.
// A save game does not hold the pool.
class NORVELT_API CAngestelltenPool : public AWegeSystemKlient
{
public:
  using TVerbindungAnzahl = CEreignisVerbindung2<const CAngestelltenPool *, const int>;

  CAngestelltenPool() = default;
  CAngestelltenPool(const CAngestelltenPool &) = delete;
  CAngestelltenPool & operator=(const CAngestelltenPool &) = delete;
  // Deletes every employee through its factory, firing the count events for each.
  ~CAngestelltenPool() override;

  // The hired employee, already standing at the first source of its kind; null when the hiring
  // rule refuses or no employee could be made. The caller sets the employer.
  CAngestellter * stelleEin(const std::string & art);
  // Fewer than the kind's and the total maximum, and a staff source of every kind in the game.
  bool darfAngestellterEingestelltWerden(const std::string & art);

  // Under the employee's own kind; false (nothing changes, nothing fires) for an employee whose
  // kind name names no kind or whose class is not that kind. No maximum is checked.
  bool fuegeAngestelltenZu(CAngestellter * angestellter);
  // Takes the employee out of the pool without touching it; the events fire even when it was not
  // in the pool.
  void entferneAngestellten(CAngestellter * angestellter);
  // Takes the employee out and deletes it through its kind's factory.
  void loescheAngestellten(CAngestellter * angestellter);

  // 0 for a name that names no kind.
  int getAnzahl(std::string art) const;
  int getMaximaleAnzahl(std::string art) const;
  int getAnzahlAllerAngestellter() const { return static_cast<int>(mAlleAngestellten.getListe().size()); }
  int getAnzahlBauarbeiter() const { return static_cast<int>(mBauarbeiter.getListe().size()); }
  int getAnzahlAnimateure() const { return static_cast<int>(mAnimateure.getListe().size()); }
  int getAnzahlBerater() const { return static_cast<int>(mBerater.getListe().size()); }
  int getAnzahlSpione() const { return static_cast<int>(mSpione.getListe().size()); }
  int getMaximaleAnzahlAngestellte() const { return mMaximaleAnzahlAngestellte; }
  int getMaximaleAnzahlBauarbeiter() const { return mMaximaleAnzahlBauarbeiter; }
  int getMaximaleAnzahlAnimateure() const { return mMaximaleAnzahlAnimateure; }
  int getMaximaleAnzahlBerater() const { return mMaximaleAnzahlBerater; }
  int getMaximaleAnzahlSpione() const { return mMaximaleAnzahlSpione; }
  void setMaximaleAnzahlAngestellte(int anzahl) { mMaximaleAnzahlAngestellte = anzahl; }
  void setMaximaleAnzahlBauarbeiter(int anzahl) { mMaximaleAnzahlBauarbeiter = anzahl; }
  void setMaximaleAnzahlAnimateure(int anzahl) { mMaximaleAnzahlAnimateure = anzahl; }
  void setMaximaleAnzahlBerater(int anzahl) { mMaximaleAnzahlBerater = anzahl; }
  void setMaximaleAnzahlSpione(int anzahl) { mMaximaleAnzahlSpione = anzahl; }

  // In order of addition.
  const std::list<CAngestellter *> & getAlleAngestellten() const { return mAlleAngestellten.getListe(); }
  const std::list<CBauarbeiter *> & getBauarbeiter() const { return mBauarbeiter.getListe(); }
  const std::list<CAnimateur *> & getAnimateure() const { return mAnimateure.getListe(); }
  const std::list<CBerater *> & getBerater() const { return mBerater.getListe(); }
  const std::list<CSpion *> & getSpione() const { return mSpione.getListe(); }

  // The employee's place among the pool's staff of his kind in the order they were hired, from 1
  // ("Bauarbeiter #1" is the first builder the player has now); 0 for one not in the pool. The
  // number follows from the identities, so a loaded game shows the same numbers, and other
  // players' hires leave it alone.
  int getNummerSeinerArt(const CAngestellter & angestellter) const;

  int getAnzahlFreieBauarbeiter() const;
  int getAnzahlFreieAnimateure() const;
  int getAnzahlFreieBerater() const;
  int getAnzahlFreieSpione() const;
  // The first free builder in list order, or null.
  CBauarbeiter * getFreienBauarbeiter() const;
  // The next free employee of the kind in ring order, starting after the current one, which it
  // becomes; null when none was found within the kind's maximum plus one positions.
  CBauarbeiter * getNaechsterFreierBauarbeiter();
  CAnimateur * getNaechsterFreierAnimateur();
  CBerater * getNaechsterFreierBerater();
  CSpion * getNaechsterFreierSpion();
  CAngestellter * getAktuellenAngestellten() const { return mAlleAngestellten.getAktuelles(); }
  CBauarbeiter * getAktuellerBauarbeiter() const { return mBauarbeiter.getAktuelles(); }
  CAnimateur * getAktuellerAnimateur() const { return mAnimateure.getAktuelles(); }
  CBerater * getAktuellerBerater() const { return mBerater.getAktuelles(); }
  CSpion * getAktuellerSpione() const { return mSpione.getAktuelles(); }
  // One step on in the kind's ring, then its current employee.
  CBauarbeiter * getNaechsterBauarbeiter();
  CAnimateur * getNaechsterAnimateur();
  CBerater * getNaechsterBerater();
  CSpion * getNaechsterSpion();

  // The count events of a kind; a name that names no kind does nothing. The pool never deletes a
  // connection.
  static void anmeldenAnAngestelltenAnzahlWurdeVeraendert(TVerbindungAnzahl * verbindung, const std::string & art);
  static void abmeldenVonAngestelltenAnzahlWurdeVeraendert(TVerbindungAnzahl * verbindung, const std::string & art);
  static void anmeldenAnFreieAngestelltenAnzahlWurdeVeraendert(TVerbindungAnzahl * verbindung, const std::string & art);
  static void abmeldenVonFreieAngestelltenAnzahlWurdeVeraendert(TVerbindungAnzahl * verbindung, const std::string & art);
  // Fires the four count events: builders, entertainers, advisors, spies.
  void alleAngestellteAnzahlenErneuern();
  // Each fires its kind's free-count event, changed or not.
  void ueberPruefeFreieBauarbeiterZahl();
  void ueberPruefeFreieAnimateurZahl();
  void ueberPruefeFreieBeraterZahl();
  void ueberPruefeFreieSpionZahl();

  // The five rings (all, builders, entertainers, advisors, spies), each "{ " the references " }",
  // its flag and its position, then the five maximums and the destruction flag.
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAngestelltenPool & pool);
  // Appends what it reads; a reference to no live employee is logged and skipped. Stops at the end
  // of the input or a failed read, keeping what was read so far.
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CAngestelltenPool & pool);

private:
  enum class EArt
  {
    Keine,
    Bauarbeiter,
    Animateur,
    Berater,
    Spion
  };
  static EArt getArt(const std::string & art);
  static CEreignis2<const CAngestelltenPool *, const int> * getAnzahlEreignis(EArt art);
  static CEreignis2<const CAngestelltenPool *, const int> * getFreiEreignis(EArt art);
  // True only when every kind has a staff source somewhere in the game.
  bool existiertAngestelltenQuelle() const;
  CAngestellter * produziere(EArt art, const std::string & name);
  void ueberPruefeFreieZahl(EArt art);
  void entferneAusArt(EArt art, CAngestellter * angestellter);
  void loescheAlle();

  TListenIterator<CAngestellter> mAlleAngestellten;
  TListenIterator<CBauarbeiter> mBauarbeiter;
  TListenIterator<CAnimateur> mAnimateure;
  TListenIterator<CBerater> mBerater;
  TListenIterator<CSpion> mSpione;
  int mMaximaleAnzahlAngestellte = 6;
  int mMaximaleAnzahlBauarbeiter = 6;
  int mMaximaleAnzahlAnimateure = 6;
  int mMaximaleAnzahlBerater = 6;
  int mMaximaleAnzahlSpione = 6;
  bool mWirdZerstoert = false;
};

NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAngestelltenPool & pool);
NORVELT_API std::istream & operator>>(std::istream & ein, CAngestelltenPool & pool);
