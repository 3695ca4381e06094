#pragma once

#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/CUrlaubsWelt.h"

#include <string>

// The beach setting: footpaths over sand are drawn as boardwalks.
class NORVELT_API CStrandWelt : public CUrlaubsWelt, public KUntergrund
{
public:
  ~CStrandWelt() override = default;

  IUrlaubsWelt * clone() const override;
  const std::string & getWeltName() const override { return mStrandWeltName; }
  TUrlaubsWelt getTyp() const override { return UW_StrandWelt; }
  unsigned int getStrassenGrafikArt(unsigned int strassenArt, unsigned int untergrund) const override;
  bool sindFusswegeAufStrandAnders() const override { return true; }

  static std::string getWeltenPfad() { return "strand/"; }

  static const std::string mStrandWeltName;

protected:
  // Loads the data file, then makes the setting's folder the one file names are looked up in.
  CStrandWelt();

private:
  friend class CUrlaubsWelt;
};
