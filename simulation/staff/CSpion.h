#pragma once

#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/staff/CSpionID.h"
#include "simulation/staff/TAngestellterArt.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

class ASpionJob;
class ASpionZustand;
class CAngestellterTyp;
class CSpionFabrik;
class IGebaeude;

// A spy: a staff member who carries out spy jobs for its employer against other players (or
// repairs their work). Every order is a job (ASpionJob) that the spy walks to, works on for a fixed
// number of steps and then ends; without an order it holds the no-job. What an arrival means is
// decided by its state (ASpionZustand): arrivals are its only heartbeat. Another player's spy can
// chase it away; it then drops its job and sits out a pause at its employer's nearest information
// office. Its diving gear makes it immune to flooded tubes.
class NORVELT_API CSpion : public TAngestellterArt<CSpion, CSpionID>
{
public:
  // A new spy of the type, waiting, with the no-job.
  explicit CSpion(const CAngestellterTyp & typ);
  // The staff member's record, then the spy's own; joins its employer's pool. A state or job that
  // does not read fails the stream, so the reader drops the spy.
  explicit CSpion(std::istream & ein);
  CSpion(const CSpion &) = delete;
  CSpion & operator=(const CSpion &) = delete;
  // Deletes its job.
  ~CSpion() override;

  const CSpionID & getSpionID() const { return getArtID(); }
  // Null when no live spy has that identity.
  static CSpion * getSpion(const CSpionID & id) { return finde(id); }
  static const TRegistrierung<CSpion> & getAlleSpion() { return getAlle(); }
  static int getAnzahlObjekte() { return static_cast<int>(getAlle().size()); }

  // Orders. The spy takes the job (and owns it); the job held until then is ended if it was being
  // worked on, and deleted.
  void aktiviereJob(ASpionJob * job);
  // Deletes the held job and holds a new no-job.
  void setzeKeinJob();
  ASpionJob & getJob() const { return *mpJob; }
  bool hatJob() const;
  bool hatMitJobAngefangen() const;
  bool istMitDemJobFertig() const;
  bool istBeimJob() const { return true; }

  // The work, run by the states: begin (the job starts and charges its price), one more pass of
  // the work animation with its progress, end (the job ends; the spy steps off the spot).
  void beginneArbeiten();
  void weiterArbeiten();
  void beendeArbeiten();
  void arbeiteAuf(CWegeKnoten & knoten);
  // Refreshes the pool's count of free spies, then lets the state decide.
  void entscheideDich();

  // Chased away by another spy: it reacts at its next arrival in a state that looks.
  void verjage() { mIstVerjagt = true; }
  bool istVerjagt() const { return mIstVerjagt; }
  // The pause after being chased away runs and is not over.
  bool istSpionAusserGefechtGesetzt() const;
  std::uint32_t getAusserGefechtEnde() const { return mAusserGefechtEnde; }

  bool istAufDemWegZumJob() const;
  bool istAufDemWegZumWarten() const;
  bool istBeimBeendenDesJobs() const;
  bool istAmJobBearbeiten() const;
  bool istEntlassen() const;
  const ASpionZustand & getZustand() const { return *mpZustand; }

  using CAngestellter::setZiel;
  void setZiel(const IGebaeude & gebaeude) override;
  // Ignored while chased away; else a walk that is not work.
  void setZiel(const CKoordinate & feld) override;
  void wennAngekommen() override;
  const CWegeKnoten * getAngestelltenSenkeWegeKnoten() override;
  CKoordinate getKoordinatenVonAngesteltenSenke() const override;
  void aktuallisiereAnzahlDerFreienAngestellten() override;
  // Ignored while chased away; a spy already at the field keeps its state and job.
  void schickeZuKoordinate(const CKoordinate & feld) override;
  bool istAmWarten() const override;
  const std::string & getZustandsBeschreibung() const override;
  std::string getAngeklicktWerdenSoundName() const override { return "SpionAnklicken"; }
  void entlasse() override;
  // Stops, drops the job (interrupting work in progress) and waits.
  void brecheAktionAb() override;
  bool kannAktionAbbrechen() const override;
  bool istSpion() override { return true; }

  // The record after the staff member's: identity, state, job, chased flag, pause end.
  void schreibeSpion(std::ostream & aus) const;
  bool leseSpion(std::istream & ein);

protected:
  void aendereZustandZuWarten() override;
  void starteAusserGefechtTimer();
  void stoppeAusserGefechtTimer();
  bool istAusserGefechtTimerGestartet() const { return mAusserGefechtEnde != 0; }
  bool istAusserGefechtTimerAbgelaufen() const;
  bool istInGebaeude() const;

private:
  friend class ASpionZustand;
  friend class CSPZAufDemWegZumJob;
  friend class CSPZAufDemWegZumWarten;
  friend class CSPZBearbeiteJob;
  friend class CSPZBeendeJob;
  friend class CSPZEntlassen;
  friend class CSPZVerjagt;
  friend class CSPZWarten;

  bool istMobilImunGegenFluten() const override { return true; }
  // Exit action of the old state, the pointer, picture and text, the change event, entry action.
  void aendereSpionZustand(ASpionZustand * neu, const CText & aktionsText, const CText & bildName);
  void wennAngekommenVomAngestellten();
  // The end node of a random edge leaving where the spy actually stands, or null.
  CWegeKnoten * getZufaelligenNachbarKnoten();
  static std::uint32_t jetzt();

  ASpionZustand * mpZustand;            // one of the singletons, never null
  std::unique_ptr<ASpionJob> mpJob;     // never null; the no-job stands for none
  bool mIstVerjagt = false;
  std::uint32_t mAusserGefechtEnde = 0; // step at which the pause ends; 0: no pause running
};

// The staff member's record, then the spy's own.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSpion & spion);
// The staff member's record and the spy's own part (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CSpion & spion);
// A reference: the identity and a blank. The pointer must not be null.
NORVELT_API std::ostream & operator<<(std::ostream & aus, CSpion * const & spion);
// An identity: the live spy of it, or null.
NORVELT_API std::istream & operator>>(std::istream & ein, CSpion *& spion);
