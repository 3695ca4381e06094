#include "foundation/ZufallSimu.h"

#include "foundation/CLog.h"

#include <cstdint>
#include <functional>
#include <map>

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
