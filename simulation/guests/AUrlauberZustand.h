#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/KUrlauber.h"
#include "simulation/guests/CUrlauberZustandID.h"

#include <iosfwd>
#include <list>

class CUrlauber;

// A guest's behavioural state, from arrival at the airport to departure. Each state exists once
// and is shared by all guests; a guest holds a pointer to its current state, and a save names the
// state by its identity. The eleven states are made together, on first use, in a fixed order, so
// their identities are "#1" to "#11" on every machine and in every save.
//
// A state's step runs from the guest's arrival hook and makes the guest's decisions and movements;
// there are no entry or exit actions.
class NORVELT_API AUrlauberZustand : public KUrlauber
{
public:
  AUrlauberZustand(const AUrlauberZustand &) = delete;
  AUrlauberZustand & operator=(const AUrlauberZustand &) = delete;
  ~AUrlauberZustand() override;

  virtual bool istAufDemWegZuEinerAttraktion() const { return false; }
  virtual bool istImBus() const { return false; }
  virtual bool istInEinemGebaeude() const { return false; }
  virtual bool istAufDemWegZumFlughafen() const { return false; }
  virtual bool istAufDemFlughafenUndWartetAufFlieger() const { return false; }
  virtual bool istMitDemBusAufDemWegZumEinchecken() const { return false; }
  // The state's step for one guest.
  virtual void schritt(CUrlauber & urlauber) = 0;

  const CUrlauberZustandID & getID() const { return mID; }
  // The state of that identity, or null.
  static AUrlauberZustand * getZustand(const CUrlauberZustandID & id);
  // All states in the order of their identities.
  static const std::list<AUrlauberZustand *> & getAlleZustaende();

  // Makes one state object; only the set of the eleven states calls it.
  template <class TZustand>
  static TZustand * erzeuge()
  {
    return new TZustand();
  }

protected:
  AUrlauberZustand();
  static void aendereZustand(CUrlauber & urlauber, AUrlauberZustand * zustand);

private:
  static std::list<AUrlauberZustand *> & alleZustaende();

  CUrlauberZustandID mID;
};

// The eleven states, in the order of their identities; each exists once (getInstanz).

// Off the bus at the information office, walking to the hotel to check in.
class NORVELT_API UZAufDemWegZumEinchecken : public AUrlauberZustand
{
public:
  static UZAufDemWegZumEinchecken & getInstanz();
  void schritt(CUrlauber & urlauber) override;

private:
  friend class AUrlauberZustand;
  UZAufDemWegZumEinchecken() = default;
};

// Walking to the information office to take the bus to the airport.
class NORVELT_API UZAufDemWegZumFlughafen : public AUrlauberZustand
{
public:
  static UZAufDemWegZumFlughafen & getInstanz();
  void schritt(CUrlauber & urlauber) override;
  bool istAufDemWegZumFlughafen() const override { return true; }

private:
  friend class AUrlauberZustand;
  UZAufDemWegZumFlughafen() = default;
};

// Walking back to the hotel.
class NORVELT_API UZAufDemWegZumHotel : public AUrlauberZustand
{
public:
  static UZAufDemWegZumHotel & getInstanz();
  void schritt(CUrlauber & urlauber) override;

private:
  friend class AUrlauberZustand;
  UZAufDemWegZumHotel() = default;
};

// Walking to an attraction.
class NORVELT_API UZAufDemWegZurAttraktion : public AUrlauberZustand
{
public:
  static UZAufDemWegZurAttraktion & getInstanz();
  void schritt(CUrlauber & urlauber) override;
  bool istAufDemWegZuEinerAttraktion() const override { return true; }

private:
  friend class AUrlauberZustand;
  UZAufDemWegZurAttraktion() = default;
};

// New at the airport, choosing and booking a hotel.
class NORVELT_API UZHotelSuchen : public AUrlauberZustand
{
public:
  static UZHotelSuchen & getInstanz();
  void schritt(CUrlauber & urlauber) override;

private:
  friend class AUrlauberZustand;
  UZHotelSuchen() = default;
};

// Staying in the hotel.
class NORVELT_API UZImHotel : public AUrlauberZustand
{
public:
  static UZImHotel & getInstanz();
  void schritt(CUrlauber & urlauber) override;
  bool istInEinemGebaeude() const override { return true; }

private:
  friend class AUrlauberZustand;
  UZImHotel() = default;
};

// Staying in an attraction.
class NORVELT_API UZInDerAttraktion : public AUrlauberZustand
{
public:
  static UZInDerAttraktion & getInstanz();
  void schritt(CUrlauber & urlauber) override;
  bool istInEinemGebaeude() const override { return true; }

private:
  friend class AUrlauberZustand;
  UZInDerAttraktion() = default;
};

// Riding the bus from the airport to the information office.
class NORVELT_API UZImBusZurTI : public AUrlauberZustand
{
public:
  static UZImBusZurTI & getInstanz();
  void schritt(CUrlauber & urlauber) override;
  bool istImBus() const override { return true; }
  bool istMitDemBusAufDemWegZumEinchecken() const override { return true; }

private:
  friend class AUrlauberZustand;
  UZImBusZurTI() = default;
};

// Riding the bus from the information office to the airport.
class NORVELT_API UZImBusZumFlughafen : public AUrlauberZustand
{
public:
  static UZImBusZumFlughafen & getInstanz();
  void schritt(CUrlauber & urlauber) override;
  bool istImBus() const override { return true; }

private:
  friend class AUrlauberZustand;
  UZImBusZumFlughafen() = default;
};

// Does nothing; no transition enters it.
class NORVELT_API UZLeer : public AUrlauberZustand
{
public:
  static UZLeer & getInstanz();
  void schritt(CUrlauber &) override {}

private:
  friend class AUrlauberZustand;
  UZLeer() = default;
};

// At the airport, waiting for the flight home.
class NORVELT_API UZWartenAufFlieger : public AUrlauberZustand
{
public:
  static UZWartenAufFlieger & getInstanz();
  void schritt(CUrlauber & urlauber) override;
  bool istAufDemFlughafenUndWartetAufFlieger() const override { return true; }

private:
  friend class AUrlauberZustand;
  UZWartenAufFlieger() = default;
};

// The state's identity and one blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const AUrlauberZustand * zustand);
// An identity; null for one that names no state.
NORVELT_API std::istream & operator>>(std::istream & ein, AUrlauberZustand *& zustand);
