/*
 * Keeps the stock of guests who may travel, each entry made from a guest type name. Mixtures,
 * texts or the factory's prototypes fill it, a random draw takes an entry out, and a returning
 * guest puts entries back depending on satisfaction. A new hotel enlarges it by a small mixture of
 * its own. The constructors here register a handler for newly created buildings, which the
 * destructor takes back.
 */
#include "simulation/guests/CUrlauberPool.h"

#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/guests/CUrlauberMixtur.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>

// Without a mixture the pool starts with two guests of each prototype, or empty when there is no
// guest factory.
CUrlauberPool::CUrlauberPool()
{
  abonniere();
  if (CUrlauberFabrik * fabrik = getUrlauberFabrik())
    for (const CUrlauberTyp * typ : fabrik->getPrototypListe())
    {
      fuegeHinzu(typ->getName());
      fuegeHinzu(typ->getName());
    }
}

CUrlauberPool::CUrlauberPool(const CUrlauberMixtur & mixtur)
{
  abonniere();
  erweitereUrlauberPool(mixtur);
}

CUrlauberPool::CUrlauberPool(std::istream & ein)
{
  abonniere();
  ein >> *this;
}

// The handler is bound to one pool, so the copy registers its own. The entries are made anew from
// their type names, as each pool owns its entries.
CUrlauberPool::CUrlauberPool(const CUrlauberPool & anderer)
  : AUrlauberFabrikKlient(anderer), ASimulationsParameterKlient(anderer)
{
  abonniere();
  for (const auto & urlauber : anderer.mPoolUrlauber)
    fuegeHinzu(urlauber->getUrlauberTypName());
}

CUrlauberPool & CUrlauberPool::operator=(const CUrlauberPool & anderer)
{
  // Without this test, assigning a pool to itself would clear the list it is about to copy from.
  // The registered handler stays as it is, since it already points to this pool.
  if (this != &anderer)
  {
    mPoolUrlauber.clear();
    for (const auto & urlauber : anderer.mPoolUrlauber)
      fuegeHinzu(urlauber->getUrlauberTypName());
  }
  return *this;
}

// Runs before the members are destroyed, so the handler is signed off while it still exists.
CUrlauberPool::~CUrlauberPool() { CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWurdeErstellt(mpNeuesGebaeudeBehandler.get()); }

// To be called once per pool: a second call would destroy the handler whose address the building
// factory was given.
void CUrlauberPool::abonniere()
{
  mpNeuesGebaeudeBehandler =
    std::make_unique<CEreignisBehandler1<CUrlauberPool, IGebaeude &>>(this, &CUrlauberPool::wennNeuesGebaeude);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWurdeErstellt(mpNeuesGebaeudeBehandler.get());
}

CPoolUrlauber CUrlauberPool::popZufaelligenUrlauber()
{
  const int zufall = getNaechsterZufallSimu("CUrlauberPool::popZufaelligenUrlauber");
  const int anzahl = getAnzahlUrlauber();
  if (anzahl == 0)
  {
    CLog::fehler("Urlauberpool: aus dem leeren Pool wird ein Urlauber verlangt");
    return CPoolUrlauber();
  }
  auto position = mPoolUrlauber.begin();
  // Counts from the back: with 5 guests and a random number of 12, 12 % 5 = 2 leads to position 5
  // - 1 - 2 = 2, the third entry.
  std::advance(position, anzahl - 1 - zufall % anzahl);
  // Copied first, because erasing the list node destroys the guest it owns.
  CPoolUrlauber gewaehlt = **position;
  mPoolUrlauber.erase(position);
  return gewaehlt;
}

// Takes the type names of each meta type in turn, so 5 guests over two names give 3 of the first
// and 2 of the second.
void CUrlauberPool::erweitereUrlauberPool(const CUrlauberMixtur & mixtur)
{
  for (const auto & [name, metaTyp] : CUrlauberMetaTyp::getMap())
  {
    const std::int32_t anzahl = mixtur.getAnzahl(metaTyp);
    const auto & namen = metaTyp->getUrlauberTypNamen();
    // Also skips the -1 of meta types outside the comfort classes; an empty name list would leave
    // nothing to dereference below.
    if (anzahl <= 0 || namen.empty())
      continue;
    auto typName = namen.begin();
    for (std::int32_t i = 0; i < anzahl; ++i)
    {
      fuegeHinzu(*typName);
      if (++typName == namen.end())
        typName = namen.begin();
    }
  }
}

// Adds at most one guest: in half the cases of the same meta type, otherwise one drawn from the
// scenario's mixture. The guest must not be null, which the caller here has checked.
void CUrlauberPool::mutiereUrlauber(const CUrlauber * urlauber)
{
  const int zufall = getNaechsterZufallSimu("CUrlauberPool::mutiereUrlauber");
  if (zufall % 100 < 50)
  {
    if (const CUrlauberMetaTyp * metaTyp = CUrlauberMetaTyp::getMetaTyp(urlauber->getTypNamen()))
      fuegeHinzu(metaTyp->getZufaelligenUrlauberTypNamen());
    else
      CLog::fehler("Urlauberpool: Urlaubertyp " + urlauber->getTypNamen() + " gehoert zu keinem Metatyp");
    return;
  }
  if (existiertSimulationsParameter() && getSimulationsParameter().getSzenarioBeschreibung() != nullptr)
  {
    const CUrlauberMixtur * mixtur = getSimulationsParameter().getSzenarioBeschreibung()->getUrlauberMixtur();
    if (const CUrlauberMetaTyp * metaTyp = mixtur != nullptr ? mixtur->getSemiZufaelligenMetaTyp() : nullptr)
      fuegeHinzu(metaTyp->getZufaelligenUrlauberTypNamen());
    // Returns even if the mixture gave nothing; the factory's prototypes serve only when there is
    // no scenario description.
    return;
  }
  if (CUrlauberFabrik * fabrik = getUrlauberFabrik())
    if (const CUrlauberTyp * typ = fabrik->getZufaelligenPrototyp())
      fuegeHinzu(typ->getName());
}

// From 90 on the guest returns and brings another, from 70 on another in half the cases, from 50
// on the guest returns alone, from 30 on only in half the cases, and below that not at all.
// Content guests thus enlarge the pool and discontented ones shrink it.
void CUrlauberPool::lasseUrlauberNachUrlaubZurueckkehren(const CUrlauber * urlauber)
{
  if (urlauber == nullptr)
    return;
  const int zufriedenheit = urlauber->getZufriedenheit();
  if (zufriedenheit >= 90)
  {
    fuegeHinzu(urlauber->getTypNamen());
    mutiereUrlauber(urlauber);
  }
  else if (zufriedenheit >= 70)
  {
    fuegeHinzu(urlauber->getTypNamen());
    if (getNaechsterZufallSimu("CUrlauberPool::lasseUrlauberNachUrlaubZurueckkehren") % 100 < 50)
      mutiereUrlauber(urlauber);
  }
  else if (zufriedenheit >= 50)
    fuegeHinzu(urlauber->getTypNamen());
  else if (zufriedenheit >= 30)
  {
    if (getNaechsterZufallSimu("CUrlauberPool::lasseUrlauberNachUrlaubZurueckkehren") % 100 < 50)
      fuegeHinzu(urlauber->getTypNamen());
  }
}

// A guest who has not had the holiday goes back unchanged, whatever the satisfaction.
void CUrlauberPool::lasseUrlauberVorUrlaubZurueckkehren(const CUrlauber * urlauber)
{
  if (urlauber != nullptr)
    fuegeHinzu(urlauber->getTypNamen());
}

void CUrlauberPool::beachteNeuesGebaeude(IGebaeude & gebaeude)
{
  if (gebaeude.getGebaeudeTyp().istHotel())
    erweitereUrlauberPool(CUrlauberMixtur(gebaeude));
}

// Reads into a separate list and swaps it in only when the closing brace was found, so the pool
// keeps its guests when false is returned.
bool CUrlauberPool::ersetzeDurchText(std::istream & ein)
{
  std::list<std::string> namen;
  if (leseKlammerListeAn(ein, namen) != EListenEnde::Geschlossen)
    return false;
  std::list<std::unique_ptr<CPoolUrlauber>> gelesen;
  for (std::string & name : namen)
    gelesen.push_back(std::make_unique<CPoolUrlauber>(std::move(name)));
  mPoolUrlauber = std::move(gelesen);
  return true;
}

// Adds to the guests already there, unlike ersetzeDurchText, and keeps those read before a
// failure.
std::istream & operator>>(std::istream & ein, CUrlauberPool & pool)
{
  leseKlammerListe(ein, [&]() {
    std::string name;
    if (!(ein >> name))
      return false;
    pool.fuegeHinzu(name);
    return true;
  });
  return ein;
}

// The blank after each entry is what separates the names when operator>> reads them back word by
// word.
std::ostream & operator<<(std::ostream & aus, const CUrlauberPool & pool)
{
  aus << "{ ";
  for (const auto & urlauber : pool.getPoolUrlauber())
    aus << *urlauber << " ";
  return aus << " } ";
}
