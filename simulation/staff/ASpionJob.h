#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/KAngestellte.h"
#include "simulation/staff/CSpionJobID.h"

#include <cstdint>
#include <iosfwd>
#include <string>

class CSpion;

// One order of a spy: where the spy has to go, how long the work lasts, what it costs and what it
// does at its start, at its end and when it is broken off. A spy always holds exactly one job; the
// no-job stands for having none. The commands create a job with the spy and the target and hand it
// to the spy, which owns it from then on.
//
// Every job class registers one prototype under its job name, so that a saved job is made again
// from its name; every live job is registered under its identity. A job keeps its targets as
// identities (or a field) and looks them up each time it acts on them: a target that was dismissed,
// demolished or recycled meanwhile is simply not there, and the job leaves it alone.
class NORVELT_API ASpionJob : public KAngestellte, public ASimulationsKlientIntern
{
public:
  ASpionJob & operator=(const ASpionJob &) = delete;
  // Leaves the registry of live jobs (or of prototypes) when its entry is this very job.
  ~ASpionJob() override;

  // The base fields, then the job's own; every field followed by a blank.
  virtual void serialisiereNach(std::ostream & aus) const = 0;
  // The same fields after the job name; false (the stream failed) when they do not read.
  virtual void serialisiereVon(std::istream & ein) = 0;
  virtual bool istKeinJob() const { return false; }
  // A copy member by member, not registered.
  virtual ASpionJob * clone() const = 0;
  // Sets the spy's target to the job's place.
  virtual void geheZuArbeitsstaette() = 0;

  // End time, started flag, start hook, then the price charged to the employer: once per start.
  void starteJob();
  // End hook when the time is over, interruption hook otherwise; a job never started runs neither.
  void beendeJob();
  bool istFertig() const;
  bool istAngefangen() const { return mAngefangen; }
  const std::string & getJobName() const { return mJobName; }
  const CSpionJobID & getJobID() const { return mJobID; }
  const std::string & getArbeitsKantenAnfangsString() const { return mArbeitsKantenAnfang; }
  std::uint32_t getJobDauer() const { return mDauer; }
  std::uint32_t getAuswirkungsDauer() const { return mAuswirkungsDauer; }
  std::uint32_t getJobEndZeit() const { return mEndZeit; }
  std::int32_t getKosten() const { return mKosten; }
  CSpion * getSpion() const { return mpSpion; }
  void setSpion(CSpion & spion) { mpSpion = &spion; }

  // A class of that name registered: the job becomes a live job under its identity; otherwise it
  // becomes the prototype of the name. An entry present under the key stays.
  static void registriere(const std::string & name, const std::string & idText, ASpionJob * job);
  static void deregistriere(const std::string & name, const std::string & idText, const ASpionJob * job);
  // A job made again from its record: the name, then the prototype's copy reads the rest. Null
  // (logged, the stream failed) for a name no class registered or a record that does not read.
  static ASpionJob * newObjekt(std::istream & ein);
  // Deletes every live job that no spy holds (a game ends; the spies went first).
  static void loescheAlleSpionJobs();
  // The prototype of a job name, or null; the live job of an identity text, or null.
  static ASpionJob * getPrototyp(const std::string & name);
  static ASpionJob * getLebendenJob(const std::string & idText);
  static std::size_t getAnzahlLebenderJobs();

protected:
  // A live job for the spy (null only in tests), with a new identity.
  ASpionJob(CSpion * spion, const std::string & name, const std::string & kante, std::uint32_t dauer,
            std::uint32_t auswirkung, std::int32_t kosten);
  // A prototype: no spy, the fixed identity number.
  ASpionJob(std::uint32_t prototypNummer, const std::string & name, const std::string & kante, std::uint32_t dauer,
            std::uint32_t auswirkung, std::int32_t kosten);
  // Member by member; the copy is not registered.
  ASpionJob(const ASpionJob & anderer);

  virtual void beiJobAnfang() = 0;
  virtual void beiJobEnde() = 0;
  virtual void beiJobUnterbrechung() = 0;

  void schreibeBasis(std::ostream & aus) const;
  // Identity (raising the counter), duration, effect duration, end time, cost and started flag.
  bool leseBasis(std::istream & ein);
  // Sets the spy's action picture (a name below "%Ingamemenue%").
  void setzeBild(const char * bild) const;
  // The game time in steps; 0 without a game.
  static std::uint32_t jetzt();

private:
  CSpion * mpSpion = nullptr; // not owned; null in the prototypes
  CSpionJobID mJobID;
  std::string mJobName;
  std::string mArbeitsKantenAnfang;
  std::uint32_t mDauer = 0;            // working time in steps
  std::uint32_t mAuswirkungsDauer = 0; // steps the effect lasts beyond the work
  std::uint32_t mEndZeit = 0;          // step at which the work is done; 0 until started
  std::int32_t mKosten = 0;
  bool mAngefangen = false;
};
