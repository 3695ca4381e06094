#pragma once

#include "foundation/CProdukt.h"
#include "foundation/ISchnittstelle.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <string>

class CGebaeude;
class CGebaeudeTyp;
class CID;
class CKoordinate;
class ISpieler;

// A building as the rest of the simulation sees it: the building itself, its add-ons, or the null
// building that stands on every empty field.
class NORVELT_API IGebaeude : public CProdukt, public ISchnittstelle
{
public:
  ~IGebaeude() override = default;

  // Whether the building offers an access of that name ("KfzZugang" and the like).
  virtual bool hatZugang(const std::string & zugangsName) const = 0;
  virtual const CID & getGebaeudeID() const = 0;
  // Extents in fields along the south-east and the north-east axis.
  virtual int getAusdehnungSO() const = 0;
  virtual int getAusdehnungNO() const = 0;
  virtual bool istGebaeudeTyp(const CGebaeudeTyp & typ) const = 0;
  virtual const CGebaeudeTyp & getGebaeudeTyp() const = 0;
  virtual const std::string & getName() const = 0;
  virtual int getKapazitaet() const = 0;
  // The anchor: the building's west corner field.
  virtual const CKoordinate & getKoordinate() const = 0;
  virtual bool istNullGebaeude() const = 0;
  virtual bool istBaustelle() const = 0;
  // Placed once the anchor differs from (0,0).
  virtual bool istPlatziert() const = 0;
  // The innermost building behind any add-ons.
  virtual CGebaeude * getGrundGebaeude() = 0;
  virtual ISpieler * getBesitzer() const = 0;
  virtual bool hatBesitzer() const = 0;
  // Tells the simulation that the building changed hands.
  virtual void setBesitzer(ISpieler & besitzer) = 0;
  virtual int getAuslastung() const = 0;
  virtual void setKoordinaten(const CKoordinate & koordinate) = 0;
  virtual void setKompositum(IGebaeude & kompositum) = 0;
  // The outermost add-on that stands for the building.
  virtual IGebaeude & getKompositum() = 0;
  // Same identifier text.
  virtual bool operator==(const IGebaeude & anderes) const = 0;
  virtual void speicher(std::ostream & aus) const = 0;

protected:
  IGebaeude();
  IGebaeude(const IGebaeude &) = default;
  IGebaeude & operator=(const IGebaeude &) = default;

  virtual bool istGebaeudeDekorierer() const = 0;
  virtual bool istGebaeude() const = 0;
};

// A reference to a building: " #0 " for none, else the identifier and one blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const IGebaeude * gebaeude);
// Reads an identifier: "#0" gives none, else the outermost add-on of the building of that
// identifier. For an identifier of no existing building the caller chooses (see TVerweisLeser.h):
// commands refuse, save games keep the reference empty.
NORVELT_API std::istream & leseGebaeudeVerweis(std::istream & ein, const IGebaeude *& gebaeude,
                                               EVerweisOhneZiel ohneZiel);
// The save-game reading: a missing building is logged and gives none.
NORVELT_API std::istream & operator>>(std::istream & ein, const IGebaeude *& gebaeude);
