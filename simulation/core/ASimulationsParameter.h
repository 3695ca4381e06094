#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CIntvector2D.h"
#include "simulation/NorveltAPI.h"

#include <bitset>
#include <cstddef>
#include <iosfwd>
#include <memory>

class CMap;
class CSzenarioBeschreibung;
class IUrlaubsWelt;

// The set-up of one game: the map and its size, the setting, the scenario and, for a loaded game,
// the save file. It travels as text inside the initialisation command, so every participant builds
// the same game. The parameters own their map, setting and scenario description.
class NORVELT_API ASimulationsParameter
{
public:
  // The same empty state as the default construction, without becoming the current parameters;
  // then the text form is read.
  explicit ASimulationsParameter(std::istream & ein);
  // A new setting of the other's kind, new copies of its map and scenario; not current.
  ASimulationsParameter(const ASimulationsParameter & andere);
  // Assigning an object to itself changes nothing; a setting, map or scenario object shared with
  // the other stays.
  ASimulationsParameter & operator=(const ASimulationsParameter & andere);
  // Current parameters leave none behind.
  virtual ~ASimulationsParameter();

  bool gibtSpielstand() const { return !mSpielstandDateiName.getName().empty(); }
  const CDateiName & getSpielstandDateiName() const { return mSpielstandDateiName; }
  void setSpielstandDateiName(const CDateiName & name) { mSpielstandDateiName = name; }

  const CIntvector2D & getMapGroesse() const { return mMapGroesse; }
  void setMapGroesse(const CIntvector2D & groesse) { mMapGroesse = groesse; }
  CMap * getMap() const { return mpMap.get(); }
  // Takes the map over; the one held before is deleted.
  void setMap(CMap * map);
  IUrlaubsWelt * getUrlaubsWelt() const { return mpUrlaubsWelt.get(); }
  // Takes the setting over; the one held before is deleted.
  void setUrlaubsWelt(IUrlaubsWelt * welt);
  CSzenarioBeschreibung * getSzenarioBeschreibung() const { return mpSzenarioBeschreibung.get(); }
  // Takes the description over; the one held before is deleted.
  void setSzenarioBeschreibung(CSzenarioBeschreibung * beschreibung);

  // Four switches that travel with copies but not with the text form.
  bool getSchalter(std::size_t nummer) const { return mSchalter.test(nummer); }
  void setSchalter(std::size_t nummer, bool wert) { mSchalter.set(nummer, wert); }

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const ASimulationsParameter & parameter);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, ASimulationsParameter & parameter);

protected:
  // Empty, and from now on the current parameters.
  ASimulationsParameter();

private:
  // Copies of the other's setting kind, map and scenario, for copy and assignment.
  void uebernehmeWelt(const ASimulationsParameter & andere);
  void uebernehmeMap(const ASimulationsParameter & andere);
  void uebernehmeSzenario(const ASimulationsParameter & andere);

  CIntvector2D mMapGroesse;
  std::unique_ptr<CMap> mpMap;
  CDateiName mSpielstandDateiName;
  std::unique_ptr<CSzenarioBeschreibung> mpSzenarioBeschreibung;
  std::unique_ptr<IUrlaubsWelt> mpUrlaubsWelt;
  std::bitset<4> mSchalter;
};

// Save file name, map size, setting, map and scenario description, each followed by one blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const ASimulationsParameter & parameter);
// Reads the same items; each object read replaces the one held before. A broken item (an unknown
// setting name, a damaged map) is logged and fails the stream: that item and the ones after it
// keep what the parameters held.
NORVELT_API std::istream & operator>>(std::istream & ein, ASimulationsParameter & parameter);
