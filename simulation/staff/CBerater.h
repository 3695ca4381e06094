#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/staff/CBeraterID.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/TBeraterJobs.h"

#include <iosfwd>
#include <string>

class CAngestellterTyp;
class IFabrik;
class IGebaeude;

// An advisor: a staff member who changes a building's operation (shut-down, prices) and runs its
// advertising.
// Every live advisor is in a class-wide registry under its own identity.
//
// Built so far: the advisor's identity and registry, its making from a staff type and from its
// record, the record's identity, and everything of the staff member it is. Its states, jobs and its
// way to a staff sink come with its state machine; until then it waits wherever it is sent.
class NORVELT_API CBerater : public CAngestellter
{
public:
  explicit CBerater(const CAngestellterTyp & typ);
  // The staff member's record, then the advisor's own.
  explicit CBerater(std::istream & ein);
  CBerater(const CBerater &) = delete;
  CBerater & operator=(const CBerater &) = delete;
  ~CBerater() override;

  const CBeraterID & getBeraterID() const { return mBeraterID; }
  // Null when no live advisor has that identity.
  static CBerater * getBerater(const CBeraterID & id);
  static const TRegistrierung<CBerater> & getAlleBerater() { return alle(); }
  static void setFabrik(IFabrik * fabrik) { fabrikZeiger() = fabrik; }
  static IFabrik & getFabrik() { return *fabrikZeiger(); }

  TBeraterJobs getJob() const { return mJob; }
  IGebaeude * getJobGebaeude() const { return mpJobGebaeude; }
  bool hatGebaeudeFuerJob() const { return mpJobGebaeude != nullptr; }
  // No registered advisor, of any player and with any job, has this building as its job building.
  static bool keinBeraterBewirbtDiesesGebaeude(const IGebaeude & gebaeude);

  const CWegeKnoten * getAngestelltenSenkeWegeKnoten() override { return nullptr; }
  CKoordinate getKoordinatenVonAngesteltenSenke() const override { return CKoordinate(); }
  void aktuallisiereAnzahlDerFreienAngestellten() override {}
  void schickeZuKoordinate(const CKoordinate & feld) override { setZiel(feld); }
  bool istAmWarten() const override { return istWartend(); }
  const std::string & getZustandsBeschreibung() const override;
  std::string getAngeklicktWerdenSoundName() const override { return std::string(); }
  void brecheAktionAb() override {}
  bool istBerater() override { return true; }

  void schreibeBerater(std::ostream & aus) const;
  void leseBerater(std::istream & ein);

protected:
  void setJobGebaeude(TBeraterJobs job, IGebaeude * gebaeude)
  {
    mJob = job;
    mpJobGebaeude = gebaeude;
  }
  void aendereZustandZuWarten() override {}

private:
  static TRegistrierung<CBerater> & alle();
  static IFabrik *& fabrikZeiger();
  void meldeAnBerater();

  CBeraterID mBeraterID;
  TBeraterJobs mJob = KeinBeraterJob;
  IGebaeude * mpJobGebaeude = nullptr; // not owned
};

// The staff member's record, then the identity and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBerater & berater);
// The advisor's own part after the staff member's record (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CBerater & berater);
