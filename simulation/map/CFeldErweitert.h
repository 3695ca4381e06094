#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/IFeldZugriff.h"

#include <array>
#include <cstdint>

class CMapIterator;

// A detached copy of one field with its position and the heights and water levels of its four
// corners: the state before a change. It does not follow later changes of the map.
// The building it names may be gone by the time a listener reads the copy (a demolition recycles it
// before the map announces the change): the copy's building is only ever compared by address, never
// called; `hatKeinGebaeude` of this class does so.
class NORVELT_API CFeldErweitert : public CFeld, public IFeldZugriff
{
public:
  explicit CFeldErweitert(const CMapIterator & iterator);
  CFeldErweitert();
  CFeldErweitert(const CFeldErweitert &) = default;
  CFeldErweitert & operator=(const CFeldErweitert &) = default;
  ~CFeldErweitert() override = default;

  const CFeld & getFeld() const override { return *this; }
  CKoordinate getKoordinate() const override { return mKoordinate; }

  std::uint8_t getHoeheLinks() const { return mHoeheEcken[mcLinks]; }
  std::uint8_t getHoeheRechts() const { return mHoeheEcken[mcRechts]; }
  std::uint8_t getHoeheOben() const { return mHoeheEcken[mcOben]; }
  std::uint8_t getHoeheUnten() const { return mHoeheEcken[mcUnten]; }
  std::uint8_t getWasserSpiegelLinks() const { return mWasserSpiegelEcken[mcLinks]; }
  std::uint8_t getWasserSpiegelRechts() const { return mWasserSpiegelEcken[mcRechts]; }
  std::uint8_t getWasserSpiegelOben() const { return mWasserSpiegelEcken[mcOben]; }
  std::uint8_t getWasserSpiegelUnten() const { return mWasserSpiegelEcken[mcUnten]; }
  std::uint8_t getMaxHoehe() const;
  std::uint8_t getMinHoehe() const;

  // Hides the field's own, which asks the building: the null building is the one object of its kind.
  bool hatKeinGebaeude() const;

private:
  static constexpr int mcLinks = 0;
  static constexpr int mcRechts = 1;
  static constexpr int mcOben = 2;
  static constexpr int mcUnten = 3;

  CKoordinate mKoordinate;
  std::array<std::uint8_t, 4> mWasserSpiegelEcken{};
  std::array<std::uint8_t, 4> mHoeheEcken{};
};
