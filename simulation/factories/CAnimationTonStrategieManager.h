#pragma once

#include "foundation/CDateiName.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <string>

class CAnimationTonAbspielStrategieTueNichts;
class IAnimationTonAbspielStrategie;

// The animation sound strategies by name: one model of each configured kind ("ATS_Immer",
// "ATS_Regelmaessig", "ATS_Wahrscheinlichkeit") with the parameter of the configuration file, and
// the do-nothing strategy "TueNichts". Motions play clones of these models, never the models.
// The configuration is read once, in the constructor; the set of strategies does not change after.
class NORVELT_API CAnimationTonStrategieManager
{
public:
  // Reads "%ConfigDir%animationtonstrategien.cfg", or the shipped default in %DefaultsDir% while
  // the user folder has none.
  CAnimationTonStrategieManager();
  // Reads the configuration from the stream (tests, tools).
  explicit CAnimationTonStrategieManager(std::istream & ein);
  CAnimationTonStrategieManager(const CAnimationTonStrategieManager &) = delete;
  CAnimationTonStrategieManager & operator=(const CAnimationTonStrategieManager &) = delete;
  virtual ~CAnimationTonStrategieManager();

  // Registers the kind with its parameter, replacing an earlier model of the kind. An unknown kind
  // is refused with a log line. False then.
  bool fuegeStrategieZu(const std::string & art, int wert);
  // The model of that name; "TueNichts" gives the do-nothing strategy. A name that is not
  // configured is logged and gives the do-nothing strategy too, so no caller is left without one.
  IAnimationTonAbspielStrategie * getStrategie(const std::string & name);
  bool hatStrategie(const std::string & name) const { return mStrategien.count(name) != 0; }

  static const std::string & getTueNichtsName();

private:
  // Reads "{", pairs of kind and number, "}". A missing file, or a list that ends or breaks
  // before "}", ends the reading with a log line; the kinds read until then stay.
  void ladeCfgDatei(const CDateiName & datei);
  void ladeListe(std::istream & ein, const std::string & quelle);

  std::map<std::string, std::unique_ptr<IAnimationTonAbspielStrategie>> mStrategien;
  std::unique_ptr<CAnimationTonAbspielStrategieTueNichts> mpTueNichts;
};
