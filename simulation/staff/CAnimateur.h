#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/guests/CUrlauberID.h"
#include "simulation/staff/CAnimateurID.h"
#include "simulation/staff/TAngestellterArt.h"
#include "simulation/staff/TAnimateurJobs.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

class AAnimateurZustand;
class CAngestellterTyp;
class CAnimateurFabrik;
class CUrlauber;
class CWegeKante;
class IGebaeude;

// How an entertainer influenced a guest, kept for the thought bubble over the guest.
struct TJobBeschreibungenDesAnimateurs
{
  TAnimateurJobs mJob = KeinAnimateurJob; // the job the guest was influenced with
  std::uint32_t mBisZeit = 0;             // the step up to which the bubble shows
};

// An entertainer: a staff member who raises or lowers one need of the guests on a field. Ordered to
// a field with one of ten jobs, it walks there on the staff footpaths, pays the job's price from its
// employer's account when the work begins, runs its work animation for the job's duration and, while
// it works, influences every guest that arrives at a node of the field where it stands. Then it
// walks back to where the work began and waits.
//
// Its behaviour between orders is the state machine of AAnimateurZustand; every arrival at a node
// goes to the current state. Prices and durations are counted in simulation steps; the duration of
// the running work is kept with the work, so changing the job kind on the spot changes the influence
// at once but neither the price paid nor the end of the work.
class NORVELT_API CAnimateur : public TAngestellterArt<CAnimateur, CAnimateurID>
{
public:
  // Guests influenced by any entertainer, by guest identity; an entry goes with its guest.
  using TBeeinflussteUrlauber = std::map<CUrlauberID, TJobBeschreibungenDesAnimateurs>;

  // A new entertainer of the type, waiting, without job.
  explicit CAnimateur(const CAngestellterTyp & typ);
  // The staff member's record, then the entertainer's own; joins its employer's pool.
  explicit CAnimateur(std::istream & ein);
  CAnimateur(const CAnimateur &) = delete;
  CAnimateur & operator=(const CAnimateur &) = delete;
  ~CAnimateur() override;

  const CAnimateurID & getAnimateurID() const { return getArtID(); }
  // Null when no live entertainer has that identity.
  static CAnimateur * getAnimateur(const CAnimateurID & id) { return finde(id); }
  static const TRegistrierung<CAnimateur> & getAlleAnimateur() { return getAlle(); }
  // The entertainer factory of the game, or null.
  static CAnimateurFabrik * getAnimateurFabrik();
  // Forgets every influenced guest (a game is being read).
  static void reset();
  static const TBeeinflussteUrlauber * getUrlauberDieBeeinflusstWerden();
  // The thought bubbles drop an entry once its time has run out.
  static void UrlauberDieBeeinflusstWerdenInListeEntfernen(const CUrlauberID & id);

  // Orders. A job for another field sends the entertainer there; for the field it already works
  // for only the kind changes.
  virtual void setJob(TAnimateurJobs job, CKoordinate feld);
  TAnimateurJobs getJob() const { return mJob; }
  const CKoordinate & getJobKoordinate() const { return mJobKoordinate; }
  std::uint32_t getArbeitsEndZeit() const { return mArbeitsEndZeit; }
  // Steps of the running (or last) work; 0 before the first.
  std::uint32_t getArbeitsDauer() const { return mArbeitsDauer; }
  void schickeZuKoordinate(const CKoordinate & feld) override { setZiel(feld); }
  using CAngestellter::setZiel;
  // Walks to the field to wait there; ends a job.
  void setZiel(const CKoordinate & feld) override;
  void setZiel(const CWegeKnoten & knoten) override;
  // Stops where it stands and waits; ends a job.
  void brecheAktionAb() override;
  // Leaves the employer, walks to the sink and is dismissed.
  void entlasse() override;
  void wennAngekommen() override;

  // The state's queries.
  bool istAufDemWegZumJob() const;
  bool istAufDemWegZumWarten() const;
  bool istAmWarten() const override;
  bool istAmBearbeitenDesJobs() const;
  bool istAmBeendenDesJobs() const;
  bool istEntlassen() const;
  const AAnimateurZustand & getZustand() const { return *mpZustand; }
  // Working on a job field.
  bool istBeimJob() const;
  // The end step has passed.
  bool istMitDemJobFertig() const;
  const std::string & getZustandsBeschreibung() const override;
  std::string getAngeklicktWerdenSoundName() const override { return "AnimateurAnklicken"; }
  bool istAnimateur() override { return true; }

  // The work, run by the states: begin (charges the price, sets the end), one more pass of the
  // work animation with its progress, end (walks back to where the work began).
  void beginneArbeiten();
  void weiterArbeiten();
  void beendeArbeiten();
  // The end node of the current work edge.
  CWegeKnoten & getAusgangsKnoten();

  // A guest arriving at a node: influenced in the job's need when it stands on this entertainer's
  // field while the entertainer works, and its value lies in the job's range.
  void beeinflusseUrlauberWennDuWillst(CUrlauber * urlauber);
  // The same for a guest who asks every entertainer in turn: his field is worked out at the first
  // entertainer who needs it and kept in gastFeld for the others.
  void beeinflusseUrlauberWennDuWillst(CUrlauber * urlauber, std::optional<CKoordinate> & gastFeld);

  const CWegeKnoten * getAngestelltenSenkeWegeKnoten() override;
  CKoordinate getKoordinatenVonAngesteltenSenke() const override;
  void aktuallisiereAnzahlDerFreienAngestellten() override;

  // The save record after the staff member's: identity, job field, end step, state, job, duration.
  void schreibeAnimateur(std::ostream & aus) const;
  void leseAnimateur(std::istream & ein);

  // The work-edge name of a job, and its action picture ("%Ingamemenue%..."), duration and price.
  static std::string getArbeitsKantenAnfangsString(TAnimateurJobs job);
  static std::string getAktionsBild(TAnimateurJobs job);
  static bool istGueltigerJob(TAnimateurJobs job) { return job >= HungerHeben && job <= AbenteuerSenken; }

protected:
  void aendereZustandZuWarten() override;
  // A guest is recorded once; its first record stays until the guest goes.
  void UrlauberDieBeeinflusstWerdenInListeEintragen(CUrlauber * urlauber);

private:
  friend class AAnimateurZustand;
  friend class CAnZWarten;

  // Exit action of the old state, the pointer, picture and text, the change event, entry action.
  void aendereAnimateurZustand(AAnimateurZustand * neu, const CText & aktionsText, const CText & bildName);
  void entscheideDich();
  void wennAngekommenVomAngestellten();
  void meldeWartenErneut();
  void GebeGeldAusUndSetzeEndeZeit(int preis, int dauer);
  void geheZuJobKoordinate(const CKoordinate & feld);
  CWegeKante * newArbeitsKante();
  static std::uint32_t jetzt();

  CKoordinate mJobKoordinate;       // mcUnmoeglicheKoordinate when there is none
  std::uint32_t mArbeitsEndZeit = 0; // simulation step at which the work ends
  AAnimateurZustand * mpZustand;     // one of the singletons, never null
  TAnimateurJobs mJob = KeinAnimateurJob;
  std::uint32_t mArbeitsDauer = 0;   // steps of the work begun last, for its progress
};

// The staff member's record, then the entertainer's own.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAnimateur & animateur);
// The staff member's record and the entertainer's own part (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CAnimateur & animateur);
// A reference: the identity and a blank. The pointer must not be null.
NORVELT_API std::ostream & operator<<(std::ostream & aus, CAnimateur * const & animateur);
// An identity (raises the counter): the live entertainer of it, or null.
NORVELT_API std::istream & operator>>(std::istream & ein, CAnimateur *& animateur);
