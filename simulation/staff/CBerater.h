#pragma once

#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AWerbung.h"
#include "simulation/guests/CUrlauberID.h"
#include "simulation/staff/CBeraterID.h"
#include "simulation/staff/TAngestellterArt.h"
#include "simulation/staff/TBeraterJobs.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

class ABeraterZustand;
class CAngestellterTyp;
class CBeraterFabrik;
class CUrlauber;
class CWegeKante;
class IGebaeude;

// How an advisor influenced a guest, kept for the thought bubble over the guest.
struct _TJobBeschreibungenDesBeraters
{
  TBeraterJobs mJob = KeinBeraterJob; // the job the guest was won with
  std::uint32_t mBisZeit = 0;         // the step up to which the bubble shows
};

// An advisor: the staff member who works on his employer's buildings. Ordered to a building with
// one of nine jobs (close, reopen, raise or lower the price level, five kinds of advertising), he
// walks there on the staff footpaths, works at the building's staff access for a number of steps
// and walks away. A closing or price job changes the building when the work ends, for whatever
// reason it ends; a campaign is placed and paid when the work begins. Run at an information office
// it reaches the employer's buildings in the office's catchment, at the airport all his hotels; run
// at any other building, guests passing on an edge neighbour of his field may turn to it.
//
// His behaviour between orders is the state machine of ABeraterZustand. The advertisements a running
// campaign placed are remembered by the identities of building and advertisement and looked up when
// used, so a demolished building or a run-out advertisement is never touched. The job building is
// dropped when the building factory takes the building away.
class NORVELT_API CBerater : public TAngestellterArt<CBerater, CBeraterID>
{
public:
  // Guests won by any advisor, by guest identity; an entry goes with its guest.
  using TBeeinflussteUrlauber = std::map<CUrlauberID, _TJobBeschreibungenDesBeraters>;
  // Building identity text to advertisement identity text ("" when the building returned none).
  using TWerbungsMerkListe = std::map<std::string, std::string>;

  // A new advisor of the type, waiting, without job.
  explicit CBerater(const CAngestellterTyp & typ);
  // The staff member's record, then the advisor's own; joins its employer's pool. An unknown state
  // name fails the stream.
  explicit CBerater(std::istream & ein);
  CBerater(const CBerater &) = delete;
  CBerater & operator=(const CBerater &) = delete;
  ~CBerater() override;

  const CBeraterID & getBeraterID() const { return getArtID(); }
  // Null when no live advisor has that identity.
  static CBerater * getBerater(const CBeraterID & id) { return finde(id); }
  static const TRegistrierung<CBerater> & getAlleBerater() { return getAlle(); }
  // The advisor factory of the game, or null.
  static CBeraterFabrik * getBeraterFabrik();
  // No registered advisor, of any player and with any job, has this building as its job building.
  static bool keinBeraterBewirbtDiesesGebaeude(const IGebaeude & gebaeude);
  // Forgets every influenced guest (a game is being read).
  static void reset();
  static const TBeeinflussteUrlauber * getUrlauberDieBeeinflusstWerden();
  // The thought bubbles drop an entry once its time has run out.
  static void UrlauberDieBeeinflusstWerdenInListeEntfernen(const CUrlauberID & id);

  // Orders. A job for another building sends him there; for his own job building only the job
  // value changes, and the running work ends with the effect of the new value.
  virtual void setJob(TBeraterJobs job, IGebaeude * gebaeude);
  TBeraterJobs getJob() const { return mJob; }
  IGebaeude * getJobGebaeude() const { return mpJobGebaeude; }
  bool hatGebaeudeFuerJob() const { return mpJobGebaeude != nullptr; }
  // Aims him at the building and puts him on his way there; true when he already stands at its
  // staff access.
  bool geheZuJobGebaeude(IGebaeude & gebaeude);
  void schickeZuKoordinate(const CKoordinate & feld) override { setZiel(feld); }
  using CAngestellter::setZiel;
  // Walks to the field to wait there; ends a job (a running campaign's advertisements go).
  void setZiel(const CKoordinate & feld) override;
  void setZiel(const IGebaeude & gebaeude) override;
  // Stops in front of his building or where he is and waits; ends a job (its advertisements stay).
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
  const ABeraterZustand & getZustand() const { return *mpZustand; }
  // At the staff access of his job building, or working for it; never without a job building that
  // has a staff access.
  bool istBeimJob() const;
  bool istGeradeBeimJobAngekommen() const;
  // The end step has passed.
  bool istMitDemJobFertig() const;
  // Working on his job inside a building.
  bool istInGebaeude() const;
  // Some advisor of his employer, he himself included, has this building as job building.
  bool istSchonEinAndererBeraterAnDiesemGebaeudeAmArbeiten(IGebaeude & gebaeude);
  const std::string & getZustandsBeschreibung() const override;
  std::string getAngeklicktWerdenSoundName() const override { return "BeraterAnklicken"; }
  bool istBerater() override { return true; }

  std::uint32_t getArbeitsEndZeit() const { return mArbeitsEndZeit; }
  // Steps of the running (or last) work; 0 before the first.
  std::int32_t getArbeitsDauer() const { return mArbeitsDauer; }
  const TWerbungsMerkListe & getGebaeudeWerbungsMerkListe() const { return mGebaeudeWerbungsMerkListe; }

  // The work, run by the states: begin (places and pays a campaign, sets the end), one more pass of
  // the work animation with its progress, end (the effect on the building, walks away).
  void beginneArbeiten();
  void weiterArbeiten();
  void beendeArbeiten();
  void setArbeitsEndZeit(std::int32_t dauer);
  CWegeKante * newArbeitsKante();
  // The node he leaves his building by, or null.
  CWegeKnoten * getAusgangsKnoten();

  // A guest arriving at a node: on an edge neighbour of his field while he advertises at a building
  // that is neither a hotel, an office nor the airport, the guest may turn to that building.
  void beeinflusseUrlauberWennDuWillst(CUrlauber * urlauber);

  const CWegeKnoten * getAngestelltenSenkeWegeKnoten() override;
  CKoordinate getKoordinatenVonAngesteltenSenke() const override;
  void aktuallisiereAnzahlDerFreienAngestellten() override;

  // The save record after the staff member's: identity, job building, the advertising list, end
  // step, state, job, duration. Reading fails the stream at an unknown state name.
  void schreibeBerater(std::ostream & aus) const;
  void leseBerater(std::istream & ein);

  // The job's work-edge name, action picture ("%Ingamemenue%..."), duration and price; the kind a
  // campaign job places. Values outside 0 to 8 are no job.
  static std::string getArbeitsKantenAnfangsString(TBeraterJobs job);
  static std::string getAktionsBild(TBeraterJobs job);
  static bool istGueltigerJob(int job) { return job >= Stilllegung && job <= WerbungFitness; }
  static bool istWerbeJob(int job) { return job >= WerbungAllgemein && job <= WerbungFitness; }
  static TWerbeArten getWerbeArt(TBeraterJobs job);
  // Steps of work of jobs 0 to 3 (a campaign's depend on its place), price of jobs 4 to 8; else 0.
  static int getJobDauer(TBeraterJobs job);
  static int getWerbePreis(TBeraterJobs job);

protected:
  // Job and job building set directly, without walking or a change of state: for kinds built on the
  // advisor that place him at a building themselves.
  void setJobGebaeude(TBeraterJobs job, IGebaeude * gebaeude)
  {
    mJob = job;
    mpJobGebaeude = gebaeude;
  }
  void aendereZustandZuWarten() override;
  // A guest is recorded once; its first record stays until the guest goes.
  void UrlauberDieBeeinflusstWerdenInListeEintragen(CUrlauber * urlauber);

private:
  friend class ABeraterZustand;
  friend class CBeraterGebaeudeWaechter;

  // Exit action of the old state, the pointer, picture and text, the change event, entry action.
  void aendereBeraterZustand(ABeraterZustand * neu, const CText & aktionsText, const CText & bildName);
  void entscheideDich();
  // The work begins where he stands, as an arrival at the job would begin it.
  void beginneArbeitenHier();
  void wennAngekommenVomAngestellten();
  void setzeWerbungUndArbeitsEndZeit(TWerbeArten art);
  void setzeTIWerbungImUmkreis(TWerbeArten art);
  void setzeFlughafenWerbungFuerGebauede(TWerbeArten art);
  void merkeWerbung(const IGebaeude & gebaeude, const AWerbung * werbung);
  // Takes every remembered advertisement that still exists off its building, then forgets them.
  void brecheAlleWerbungenAb();
  // Forgets them; they stay on their buildings.
  void loescheGebaeudeWerbungsMerkListe() { mGebaeudeWerbungsMerkListe.clear(); }
  // The building factory takes this building away.
  void vergissGebaeude(const IGebaeude & gebaeude);
  static std::uint32_t jetzt();

  std::int32_t mArbeitsDauer = 0;     // steps of the work begun last
  TBeraterJobs mJob = KeinBeraterJob;
  IGebaeude * mpJobGebaeude = nullptr; // not owned; null when there is none
  std::uint32_t mArbeitsEndZeit = 0;  // simulation step at which the work ends
  ABeraterZustand * mpZustand;        // one of the singletons, never null
  TWerbungsMerkListe mGebaeudeWerbungsMerkListe;
};

// The staff member's record, then the advisor's own.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBerater & berater);
// The staff member's record and the advisor's own part (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CBerater & berater);
// A reference: the identity and a blank. The pointer must not be null.
NORVELT_API std::ostream & operator<<(std::ostream & aus, CBerater * const & berater);
// An identity (raises the counter): the live advisor of it, or null.
NORVELT_API std::istream & operator>>(std::istream & ein, CBerater *& berater);
