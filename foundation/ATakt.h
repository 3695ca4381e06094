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

protected:
  // The wheel of that period, created when there is none yet.
  CTaktgeber & getTaktgeber(std::uint32_t periode);
  TTaktgeberListe & getTaktgeberListe();
  void entleereTaktgeberListe();
  std::uint32_t getAnzahlTakte() const;

private:
  std::uint32_t mAnzahlTakte = 0;
  bool mAngehalten = false;
  TTaktgeberListe mTaktgeber;
};
