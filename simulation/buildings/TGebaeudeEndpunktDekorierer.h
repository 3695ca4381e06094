#pragma once

#include "foundation/CLog.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/core/AWegeSystemKlient.h"

#include <istream>
#include <memory>
#include <ostream>

class CWegeGraph;

// An add-on that makes its building an end point of one path network: it holds one source or sink,
// made when the building is first placed (or read back with a save), living as long as the add-on.
// The end point takes the add-on as its building, so it asks the add-on chain from here inwards
// for its access node.
//
// TEndpunkt is the held source or sink class, constructible from the building.
template <class TEndpunkt>
class TGebaeudeEndpunktDekorierer : public AGebaeudeDekorierer
{
public:
  // A copy holds no end point: an end point has exactly one owner. Only the prototypes, which hold
  // none, are ever copied.
  TGebaeudeEndpunktDekorierer(const TGebaeudeEndpunktDekorierer & anderer) : AGebaeudeDekorierer(anderer) {}
  ~TGebaeudeEndpunktDekorierer() override = default;

  // The first placement makes the end point; a later one changes nothing, not even the coordinate.
  // Without a path system (a building placed outside a game) there is no network to end in.
  void setKoordinaten(const CKoordinate & koordinate) override
  {
    if (mpEndpunkt)
      return;
    AGebaeudeDekorierer::setKoordinaten(koordinate);
    if (AWegeSystemKlient::existiertWegeSystem())
      mpEndpunkt.reset(erzeugeEndpunkt());
  }

  // The end point's record and a blank; an add-on not placed yet writes the record of none.
  void speicherDekorierer(std::ostream & aus) const override
  {
    if constexpr (requires(const TEndpunkt & e) { e.schreibeQuelle(aus); })
    {
      if (mpEndpunkt)
        mpEndpunkt->schreibeQuelle(aus);
      else
        TEndpunkt::schreibeLeereQuelle(aus);
    }
    else
    {
      if (mpEndpunkt)
        mpEndpunkt->schreibeEndpunkt(aus);
      else
        TEndpunkt::schreibeLeerenEndpunkt(aus);
    }
    aus << ' ';
  }

  // Makes the end point and reads its record into it; a record cut short fails the stream.
  void ladeDekorierer(std::istream & ein) override
  {
    if (!AWegeSystemKlient::existiertWegeSystem())
    {
      CLog::fehler(getAddOnName() + ": ohne Wegesystem gibt es keinen Endpunkt zu lesen");
      ein.setstate(std::ios::failbit);
      return;
    }
    mpEndpunkt.reset(erzeugeEndpunkt());
    bool gelesen = false;
    if constexpr (requires(TEndpunkt & e) { e.leseQuelle(ein, false); })
      gelesen = mpEndpunkt->leseQuelle(ein, false);
    else
      gelesen = mpEndpunkt->leseEndpunkt(ein, false);
    if (!gelesen)
      ein.setstate(std::ios::failbit);
  }

  TEndpunkt * getEndpunkt() const { return mpEndpunkt.get(); }

  // The network of the end point, freshly from the path system.
  virtual CWegeGraph & getWegeGraph() const = 0;
  // A new end point for this add-on.
  virtual TEndpunkt * erzeugeEndpunkt() = 0;

protected:
  explicit TGebaeudeEndpunktDekorierer(const std::string & addOnName) : AGebaeudeDekorierer(addOnName) {}

private:
  std::unique_ptr<TEndpunkt> mpEndpunkt;
};
