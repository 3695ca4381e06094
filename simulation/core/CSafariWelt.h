#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/CUrlaubsWelt.h"

#include <string>

// The safari setting.
class NORVELT_API CSafariWelt : public CUrlaubsWelt
{
public:
  ~CSafariWelt() override = default;

  IUrlaubsWelt * clone() const override;
  const std::string & getWeltName() const override { return mSafariWeltName; }
  TUrlaubsWelt getTyp() const override { return UW_SafariWelt; }

  static std::string getWeltenPfad() { return "safari/"; }

  static const std::string mSafariWeltName;

protected:
  // Loads the data file, then makes the setting's folder the one file names are looked up in.
  CSafariWelt();

private:
  friend class CUrlaubsWelt;
};
