#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/staff/CBeraterID.h"
#include "simulation/staff/TAngestellterArt.h"
#include "simulation/staff/TBeraterJobs.h"

#include <iosfwd>
#include <string>

class CAngestellterTyp;
class IGebaeude;

// An advisor: a staff member who changes a building's operation (shut-down, prices) and runs its
// advertising.
//
// Built so far: its identity, registry and record (shared with the other kinds), its pool and
// everything of the staff member it is. Its states and jobs come with its state machine; until then
// it waits wherever it is sent.
class NORVELT_API CBerater : public TAngestellterArt<CBerater, CBeraterID>
{
public:
  explicit CBerater(const CAngestellterTyp & typ);
  // The staff member's record, then the advisor's own; joins its employer's pool.
  explicit CBerater(std::istream & ein);
  CBerater(const CBerater &) = delete;
  CBerater & operator=(const CBerater &) = delete;
  ~CBerater() override;

  const CBeraterID & getBeraterID() const { return getArtID(); }
  // Null when no live advisor has that identity.
  static CBerater * getBerater(const CBeraterID & id) { return finde(id); }
  static const TRegistrierung<CBerater> & getAlleBerater() { return getAlle(); }

  TBeraterJobs getJob() const { return mJob; }
  IGebaeude * getJobGebaeude() const { return mpJobGebaeude; }
  bool hatGebaeudeFuerJob() const { return mpJobGebaeude != nullptr; }
  // At the staff access of its job building, or working for it; never without a job building that
  // has a staff access.
  bool istBeimJob() const;
  // No registered advisor, of any player and with any job, has this building as its job building.
  static bool keinBeraterBewirbtDiesesGebaeude(const IGebaeude & gebaeude);

  const CWegeKnoten * getAngestelltenSenkeWegeKnoten() override;
  CKoordinate getKoordinatenVonAngesteltenSenke() const override;
  void aktuallisiereAnzahlDerFreienAngestellten() override;
  void schickeZuKoordinate(const CKoordinate & feld) override { setZiel(feld); }
  bool istAmWarten() const override { return istWartend(); }
  const std::string & getZustandsBeschreibung() const override;
  std::string getAngeklicktWerdenSoundName() const override { return std::string(); }
  void brecheAktionAb() override {}
  bool istBerater() override { return true; }

protected:
  void setJobGebaeude(TBeraterJobs job, IGebaeude * gebaeude)
  {
    mJob = job;
    mpJobGebaeude = gebaeude;
  }
  void aendereZustandZuWarten() override {}
private:
  TBeraterJobs mJob = KeinBeraterJob;
  IGebaeude * mpJobGebaeude = nullptr; // not owned
};

// The staff member's record, then the identity and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBerater & berater);
// The staff member's record and the advisor's own part (the identity read raises its counter).
NORVELT_API std::istream & operator>>(std::istream & ein, CBerater & berater);
