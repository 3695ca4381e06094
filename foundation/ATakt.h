#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CEreignisVerbindung0.h"
#include "foundation/CTaktgeber.h"

#include <cstdint>
#include <map>
#include <memory>

// A clock: one tick source per period, created on first use and stepped in ascending order of
// period at every tick. A connection registered with period p and phase f is first called
// f mod p + 1 ticks after its registration and then every p ticks.
class BRODMIN_API ATakt
{
public:
  using TTaktgeberListe = std::map<std::uint32_t, std::unique_ptr<CTaktgeber>>;

  ATakt();
  virtual ~ATakt();
  ATakt(const ATakt &) = delete;
  ATakt & operator=(const ATakt &) = delete;

  // One tick; a halted clock neither steps its wheels nor counts.
  virtual void schritt();

  void anmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode, std::uint32_t phase);
  // From inside a handler of the same wheel the removal waits for the end of that wheel's step.
  void abmeldenVonTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode);
  void abmeldenVonTaktVerspaetet(CEreignisVerbindung0 * verbindung, std::uint32_t periode);

  void stop();
  void start();
  bool istAngehalten() const;

  // Ticks from now until a registration at that period and phase is first called: 0 when that is
  // still within the tick under way (its wheel has not stepped yet), else phase mod period + 1.
  // Whoever must know the step of the first call (to save it) asks here rather than assume.
  std::uint32_t getTakteBisErstemAufruf(std::uint32_t periode, std::uint32_t phase) const;

protected:
  // A tick of a derived clock that fires sources of its own before the wheels: from here on the
  // wheels count as not yet stepped in this tick.
  void beginneTakt();
  void beendeTakt();
  // The wheel of that period, created when there is none yet.
  CTaktgeber & getTaktgeber(std::uint32_t periode);
  TTaktgeberListe & getTaktgeberListe();
  void entleereTaktgeberListe();
  std::uint32_t getAnzahlTakte() const;

private:
  bool mImTakt = false;
  std::uint32_t mGeschrittenBis = 0; // in a tick: the largest period whose wheel has stepped
  std::uint32_t mAnzahlTakte = 0;
  bool mAngehalten = false;
  TTaktgeberListe mTaktgeber;
};
