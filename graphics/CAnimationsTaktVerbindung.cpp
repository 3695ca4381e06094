#include "graphics/CAnimationsTaktVerbindung.h"

#include <utility>
#include <vector>

namespace
{
struct SEntlassene
{
  std::unique_ptr<CAnimationsTaktVerbindung> verbindung;
  std::uint64_t zeit;
};

struct SNachlauf
{
  // Advances at every call and every release, so both can be ordered.
  std::uint64_t zeit = 0;
  // Calls in progress: a call from inside another one frees nothing.
  int tiefe = 0;
  std::vector<SEntlassene> entlassene;
};

SNachlauf & nachlauf()
{
  static SNachlauf nachlauf;
  return nachlauf;
}
} // namespace

CAnimationsTaktVerbindung::CAnimationsTaktVerbindung(std::function<void()> aufruf, std::uint32_t periode)
  : mAufruf(std::move(aufruf)), mPeriode(periode)
{
}

CAnimationsTaktVerbindung::~CAnimationsTaktVerbindung() = default;

void CAnimationsTaktVerbindung::aufrufen()
{
  SNachlauf & n = nachlauf();
  // A connection stands in one slot and is called at most once per firing of it, so its previous
  // call lies at least one whole tick back. Whatever was let go before that call has been removed
  // by the end of that tick's firings and is held by no clock now.
  if (n.tiefe == 0 && mLetzterAufruf != 0)
  {
    const std::uint64_t grenze = mLetzterAufruf;
    std::erase_if(n.entlassene,
                  [grenze, this](const SEntlassene & e) { return e.zeit < grenze && e.verbindung.get() != this; });
  }
  mLetzterAufruf = ++n.zeit;
  if (mEntlassen)
    return;
  ++n.tiefe;
  // The owner may let this connection go during the call: it is then kept, not destroyed.
  mAufruf();
  --n.tiefe;
}

void CAnimationsTaktVerbindung::entlasse(std::unique_ptr<CAnimationsTaktVerbindung> verbindung)
{
  if (!verbindung)
    return;
  SNachlauf & n = nachlauf();
  verbindung->mEntlassen = true;
  n.entlassene.push_back(SEntlassene{std::move(verbindung), ++n.zeit});
}

std::size_t CAnimationsTaktVerbindung::getAnzahlEntlassene() { return nachlauf().entlassene.size(); }

void CAnimationsTaktVerbindung::vergesseEntlassene() { nachlauf().entlassene.clear(); }
