#include "foundation/ZufallSimu.h"

#include "foundation/CLog.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <istream>
#include <map>
#include <ostream>

namespace
{
constexpr std::int64_t ckSchrittweite = 30029;
constexpr int ckModulSchritt = 32767;
constexpr int ckModulRuecksetzen = 32766;

struct SZufallZustand
{
  int globalerZustand = 1;
  int seed = 1;
  // Ordered by name, so nothing depends on hashing or addresses.
  std::map<std::string, int, std::less<>> stroeme;
};

SZufallZustand & zufallZustand()
{
  static SZufallZustand z;
  return z;
}

// state := (state + 30029) % 32767 with the C remainder. A new named stream starts from the
// unreduced seed, which may lie near the int limit: the sum is formed in 64 bits.
int schritt(int & stromZustand)
{
  stromZustand = static_cast<int>((stromZustand + ckSchrittweite) % ckModulSchritt);
  return stromZustand;
}
} // namespace

int getNaechsterZufallSimu() { return schritt(zufallZustand().globalerZustand); }

int getNaechsterZufallSimu(const std::string & name)
{
  SZufallZustand & z = zufallZustand();
  auto strom = z.stroeme.find(name);
  if (strom == z.stroeme.end())
    strom = z.stroeme.emplace(name, z.seed).first;
  return schritt(strom->second);
}

int getNaechsterZufallSimuBeschraenkt(int n)
{
  if (n == 0)
  {
    CLog::fehler("Zufall: Obergrenze 0 verworfen");
    return 0;
  }
  return getNaechsterZufallSimu() % n;
}

int getAktuellerZufallSimu() { return zufallZustand().globalerZustand; }

void setzeZurueckZufallSimu(int seed)
{
  SZufallZustand & z = zufallZustand();
  z.seed = seed;
  z.globalerZustand = seed % ckModulRuecksetzen;
  for (auto & strom : z.stroeme)
    strom.second = seed % ckModulRuecksetzen;
}

void setzeZufallSimuAufAnfang() { zufallZustand() = SZufallZustand{}; }

namespace
{
// Far more names than the simulation's callers use; a text naming more is broken.
constexpr std::int64_t ckMaxStroeme = 100000;

// A state the step can have produced: every stream has been stepped at least once, except a
// global stream straight after a reset, which holds the seed reduced by the reset's modulus.
bool istZustand(std::int64_t zustand) { return std::llabs(zustand) < ckModulSchritt; }
} // namespace

void schreibeZufallSimu(std::ostream & aus)
{
  // A stream that stands at the seed draws what a stream not yet made would draw: it is left out,
  // so that two machines that made different streams but would draw the same write the same text.
  const SZufallZustand & z = zufallZustand();
  const auto istBewegt = [&z](const auto & strom) { return strom.second != z.seed; };
  aus << z.globalerZustand << ' ' << z.seed << ' ' << std::count_if(z.stroeme.begin(), z.stroeme.end(), istBewegt);
  for (const auto & strom : z.stroeme)
    if (istBewegt(strom))
      aus << ' ' << std::quoted(strom.first) << ' ' << strom.second;
}

bool leseZufallSimu(std::istream & ein, std::string & fehler)
{
  std::int64_t global = 0, seed = 0, anzahl = 0;
  const auto scheitere = [&](const std::string & grund) {
    fehler = grund;
    ein.setstate(std::ios::failbit);
    return false;
  };
  if (!(ein >> global >> seed >> anzahl))
    return scheitere("Zufallsgenerator: Zustand, Saat und Zahl der Stroeme fehlen");
  if (!istZustand(global) || seed < INT32_MIN || seed > INT32_MAX || anzahl < 0 || anzahl > ckMaxStroeme)
    return scheitere("Zufallsgenerator: Zustand " + std::to_string(global) + ", Saat " + std::to_string(seed) +
                     " oder Zahl der Stroeme " + std::to_string(anzahl) + " ausserhalb des Moeglichen");
  SZufallZustand neu;
  neu.globalerZustand = static_cast<int>(global);
  neu.seed = static_cast<int>(seed);
  for (std::int64_t i = 0; i < anzahl; ++i)
  {
    std::string name;
    std::int64_t zustand = 0;
    if (!(ein >> std::quoted(name) >> zustand))
      return scheitere("Zufallsgenerator: Strom " + std::to_string(i + 1) + " von " + std::to_string(anzahl) +
                       " unlesbar");
    if (!istZustand(zustand) || !neu.stroeme.emplace(name, static_cast<int>(zustand)).second)
      return scheitere("Zufallsgenerator: Strom \"" + name + "\" doppelt oder mit Zustand " +
                       std::to_string(zustand) + " ausserhalb des Moeglichen");
  }
  zufallZustand() = std::move(neu);
  return true;
}
