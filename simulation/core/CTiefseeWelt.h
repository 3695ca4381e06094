#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/CUrlaubsWelt.h"

#include <string>

// The deep-sea setting: the one kind in which the water level is managed.
class NORVELT_API CTiefseeWelt : public CUrlaubsWelt
{
public:
  ~CTiefseeWelt() override = default;

  IUrlaubsWelt * clone() const override;
  const std::string & getWeltName() const override { return mTiefseeWeltName; }
  TUrlaubsWelt getTyp() const override { return UW_TiefseeWelt; }

  static std::string getWeltenPfad() { return "tiefsee/"; }

  static const std::string mTiefseeWeltName;

protected:
  // Loads the data file, then makes the setting's folder the one file names are looked up in.
  CTiefseeWelt();

private:
  friend class CUrlaubsWelt;
};
