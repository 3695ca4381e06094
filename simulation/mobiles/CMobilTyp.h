#pragma once

#include "foundation/CPrototyp.h"
#include "simulation/NorveltAPI.h"
#include "simulation/mobiles/CAussehen.h"

#include <iosfwd>
#include <list>
#include <cstdint>
#include <map>
#include <string>

class CSchienenTyp;
class IFabrik;

// The prototype a moving object is made from: its look, speed, kind of movement, and what each
// kind of rail costs it in the route search. Guest, staff, car and aircraft types derive from it.
// Every live type is in a class-wide list in the order of construction; save games name a type by
// its look, so the first type of a look stands for all of that look.
class NORVELT_API CMobilTyp : public CPrototyp
{
public:
  // What each rail type costs, by rail type name in name order.
  class NORVELT_API CSchienenTypKosten
  {
  public:
    CSchienenTypKosten() = default;
    CSchienenTypKosten(const CSchienenTypKosten &) = default;
    CSchienenTypKosten & operator=(const CSchienenTypKosten &) = default;
    virtual ~CSchienenTypKosten() = default;

    std::map<std::string, float> mKosten;
  };

  CMobilTyp();
  // Reads the text form; a speed below 1 is refused (see operator>>).
  explicit CMobilTyp(std::istream & ein);
  CMobilTyp(const CMobilTyp & anderer);
  CMobilTyp & operator=(const CMobilTyp &) = default;
  ~CMobilTyp() override;

  virtual const std::string & getName() const { return mName; }
  virtual void setName(std::string name) { mName = std::move(name); }
  // "KfzZugang" for a plain type; guest, staff and car types name their own networks.
  virtual const std::string & getZugangsArt() const { return getZugangsArtStatic(); }

  const CAussehen & getAussehen() const { return mAussehen; }
  void setAussehen(const CAussehen & aussehen) { mAussehen = CAussehen(aussehen.getName()); }
  int getGeschwindigkeit() const { return mGeschwindigkeit; } // rail length units per step
  void setGeschwindigkeit(int geschwindigkeit) { mGeschwindigkeit = geschwindigkeit; }
  bool istFussgaenger() const { return mIstFussgaenger; }
  bool istKraftfahrzeug() const { return mIstKraftfahrzeug; }
  bool istLuftfahrzeug() const { return mIstLuftfahrzeug; }
  void setFussgaenger(bool ja) { mIstFussgaenger = ja; }
  void setKraftfahrzeug(bool ja) { mIstKraftfahrzeug = ja; }
  void setLuftfahrzeug(bool ja) { mIstLuftfahrzeug = ja; }

  // The cost listed for that rail type name; 0.0 when none is listed (the edge's length applies).
  float getKostenFuerSchienenTyp(const std::string & schienenTyp) const;
  // The same for a rail type, remembered after the first question: route searches ask it for
  // every edge they look at.
  float getKostenFuerSchienenTyp(const CSchienenTyp & schienenTyp) const;
  const std::map<std::string, float> & getSchienenTypKosten() const { return mSchienenTypKosten.mKosten; }

  // The first type in construction order whose look has that name, or null.
  static CMobilTyp * getMobilTyp(const std::string & name);
  static const std::string & getZugangsArtStatic();
  static void setFabrik(IFabrik * fabrik) { fabrikZeiger() = fabrik; }
  static IFabrik * getFabrik() { return fabrikZeiger(); }

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CMobilTyp & typ);

protected:
  // Replaces an earlier cost for the same name.
  void fuegeSchienenTypKostenHinzu(const std::string & schienenTyp, float kosten);

private:
  static std::list<CMobilTyp *> & alleTypen();
  static IFabrik *& fabrikZeiger();
  static std::uint32_t neueKostenVersion();

  CSchienenTypKosten mSchienenTypKosten;
  // Names this table's state for the rail types that remember what they cost; a new one whenever
  // the table changes.
  std::uint32_t mKostenVersion = neueKostenVersion();
  int mGeschwindigkeit = 1; // rail length units per simulation step, at least 1
  bool mIstFussgaenger = false;
  bool mIstKraftfahrzeug = false;
  bool mIstLuftfahrzeug = false;
  CAussehen mAussehen;
  std::string mName;
};

// Look, the three flags, speed, cost table: "Bus J N N 4  { ( Weg => 2 ) }  ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMobilTyp & typ);
// The same form; the name becomes the look's name. A speed below 1 (every step divides by it) or
// a cost entry that cannot be read is logged and fails the stream; the speed then stays as it
// was. Stops at the end of the input.
NORVELT_API std::istream & operator>>(std::istream & ein, CMobilTyp & typ);
// A reference: the look's name and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMobilTyp * const & typ);
// One word: the first type of that look, or null.
NORVELT_API std::istream & operator>>(std::istream & ein, const CMobilTyp *& typ);
