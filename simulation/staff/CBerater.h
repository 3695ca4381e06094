#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/staff/TBeraterJobs.h"

#include <string>

class IGebaeude;

// An advisor: a staff member who changes a building's operation (shut-down, prices) and runs its
// advertising. So far it holds its job, the job's building and the registry of all advisors,
// which the buildings ask before they may be demolished; walking and working come with the staff
// member it is.
class NORVELT_API CBerater
{
public:
  CBerater(const CBerater &) = delete;
  CBerater & operator=(const CBerater &) = delete;
  // Leaves the registry, unless another advisor holds its entry.
  virtual ~CBerater();

  TBeraterJobs getJob() const { return mJob; }
  IGebaeude * getJobGebaeude() const { return mpJobGebaeude; }
  bool hatGebaeudeFuerJob() const { return mpJobGebaeude != nullptr; }

  // No registered advisor, of any player and with any job, has this building as its job building.
  static bool keinBeraterBewirbtDiesesGebaeude(const IGebaeude & gebaeude);
  static const TRegistrierung<CBerater> & getAlleBerater() { return alleBerater(); }

protected:
  // Enters the registry under the identity text; an identity already there keeps its advisor.
  explicit CBerater(const std::string & idText);

  void setJobGebaeude(TBeraterJobs job, IGebaeude * gebaeude)
  {
    mJob = job;
    mpJobGebaeude = gebaeude;
  }

private:
  static TRegistrierung<CBerater> & alleBerater();

  std::string mIDText;
  TBeraterJobs mJob = KeinBeraterJob;
  IGebaeude * mpJobGebaeude = nullptr; // not owned
};
