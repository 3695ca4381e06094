#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/CUrlaubsWelt.h"

#include <string>

// The setting of development and tests: a flat relief, the beach folder and the start screen's
// sounds. It keeps the common kind number.
class NORVELT_API CTestWelt : public CUrlaubsWelt
{
public:
  ~CTestWelt() override = default;

  IUrlaubsWelt * clone() const override;
  const std::string & getWeltName() const override { return mTestWeltName; }
  CDateiName getSoundKonfigurationsDateiName() const override
  {
    return CDateiName("%WeltDaten%soundliste_startscreen.cfg");
  }

  static std::string getWeltenPfad() { return "strand/"; }

  static const std::string mTestWeltName;

protected:
  // Loads the data file, sets the relief form "Ebene", then makes the setting's folder the one file
  // names are looked up in.
  CTestWelt();

private:
  friend class CUrlaubsWelt;
};
