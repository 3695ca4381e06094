#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/CProdukt.h"
#include "simulation/NorveltAPI.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/mobiles/CSchienenID.h"

#include <iosfwd>
#include <memory>
#include <string>

class CFeld;
class IFabrik;
class CMapIterator;
class CSchienenTyp;

// One concrete track of a rail type on one map field: the rail of a path edge or of a building's
// access. Made and deleted by the rail factory; a class-wide table finds a rail by its identity.
class NORVELT_API CSchiene : public CProdukt
{
public:
  CSchiene(const CSchienenTyp & typ, const CMapIterator & feld);
  // Without a field; what the rail factory makes before it sets the field.
  explicit CSchiene(const CSchienenTyp & typ);
  // Reads a rail record and enters itself under the identity read.
  explicit CSchiene(std::istream & ein);
  // A new identity and its own copy of the field; not entered in the table.
  CSchiene(const CSchiene & andere);
  CSchiene & operator=(const CSchiene &) = delete;
  ~CSchiene() override;

  int getLaenge() const;
  CFloatVektor2D PositionAufFeldNachLaenge(int n) const;
  const std::string & getName() const;
  bool hatSchienenTyp() const { return mpSchienenTyp != nullptr; }
  const CSchienenTyp & getSchienenTyp() const { return *mpSchienenTyp; }
  const CMapIterator * getMapIterator() const { return mpMapIterator.get(); }
  CFeld * getFeld() const;
  const CFeld * getFeldConst() const { return getFeld(); }
  const CSchienenID & getSchienenID() const { return mSchienenID; }

  bool operator==(const CSchiene & andere) const { return this == &andere; }

  // None for "#0" or an identity without rail.
  static CSchiene * getSchiene(const CSchienenID & id);
  static std::size_t getAnzahlSchienen() { return alleSchienen().size(); }
  // Empties the table without deleting a rail.
  static void loescheAlleSchienen() { alleSchienen().clear(); }
  static void setFabrik(IFabrik * fabrik) { mpFabrik = fabrik; }
  static IFabrik * getFabrik() { return mpFabrik; }

protected:
  void setMapIterator(const CMapIterator & feld);

private:
  friend class CSchienenFabrik;
  static TRegistrierung<CSchiene> & alleSchienen();
  void meldeAn();

  std::unique_ptr<CMapIterator> mpMapIterator; // none until a field is set
  const CSchienenTyp * mpSchienenTyp = nullptr;
  CSchienenID mSchienenID;

  static IFabrik * mpFabrik; // the rail factory while one exists
};

// The rail record: "Schiene( ", identity, field, rail-type reference, ") ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSchiene & schiene);
// A reference: the identity and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSchiene * schiene);
NORVELT_API std::istream & operator>>(std::istream & ein, const CSchiene *& schiene);
