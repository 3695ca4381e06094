#pragma once

#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>
#include <string>

class ISimulationIntern;

// What a card is made from: its trigger and end step, its message file and the simulation it is
// made for (carried along; no card reads it).
class NORVELT_API CEreignisKartenInitDaten
{
public:
  CEreignisKartenInitDaten(std::uint32_t ausloeseDatum, std::uint32_t endDatum, std::string dateiName,
                           ISimulationIntern * simulation);
  // Text form: trigger step, end step and file name, separated by white space. Input that ends
  // early leaves the fields it did not reach at 0 and empty, and the stream failed.
  CEreignisKartenInitDaten(std::istream & ein, ISimulationIntern * simulation);
  CEreignisKartenInitDaten(const CEreignisKartenInitDaten &) = default;
  CEreignisKartenInitDaten & operator=(const CEreignisKartenInitDaten &) = default;
  virtual ~CEreignisKartenInitDaten() = default;

  std::uint32_t mAusloeseDatum = 0;
  std::uint32_t mEndDatum = 0;
  std::string mDateiName;
  ISimulationIntern * mpSimulation = nullptr;
};
