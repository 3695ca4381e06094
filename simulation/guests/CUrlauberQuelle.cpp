/*
 * Releases guests one at a time onto a building's access node and saves what is left of a batch.
 * nimmFuhreAuf fills the queue of type names, wennTakt decides on each tick whether to release
 * one, and produziereUrlauber takes the front name and has the factory make the guest. mFuhre
 * holds the size of the batch and mAnzahlProduziert how many of it are out, so whatever changes
 * the batch must also restart the count. The default chances live in two function-local statics,
 * which the constructor copies into the source.
 */
#include "simulation/guests/CUrlauberQuelle.h"

#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/paths/IWegeSystem.h"

#include <cctype>
#include <istream>
#include <limits>
#include <ostream>

CUrlauberQuelle::CUrlauberQuelle(IGebaeude * gebaeude)
  : TMobilQuelle<CUrlauberTyp, CUrlauberFabrik>(gebaeude, getWegeSystem().getUrlauberFabrik())
{
  trageEin(this);
  if (gebaeude != nullptr)
  {
    mName = "ZufaelligeQuelle";
    mProduktionsWarscheinlichkeit = defaultProduktionsWarscheinlichkeit();
    mNeueFuhreWarscheinlichkeit = defaultNeueFuhreWarscheinlichkeit();
  }
}

CUrlauberQuelle::~CUrlauberQuelle() { trageAus(this); }

void CUrlauberQuelle::schreibeQuelle(std::ostream & aus) const
{
  TMobilQuelle<CUrlauberTyp, CUrlauberFabrik>::schreibeQuelle(aus);
  aus << mFuhre << " { ";
  for (const std::string & name : mNaechsteUrlauberTypNamen)
    aus << name << ' ';
  aus << "} ";
}

bool CUrlauberQuelle::leseQuelle(std::istream & ein, bool mitGebaeude)
{
  if (!TMobilQuelle<CUrlauberTyp, CUrlauberFabrik>::leseQuelle(ein, mitGebaeude))
    return false;
  // What follows an older record is the next add-on's name or the end of the list, never a digit.
  const int naechstes = schaueNaechstesZeichen(ein);
  if (naechstes == std::char_traits<char>::eof() || !std::isdigit(naechstes))
    return true;
  // Both values are read into locals and assigned together at the end, so a batch that reads with
  // a queue that does not leaves mFuhre and the queue unchanged.
  std::int32_t fuhre = 0;
  std::list<std::string> namen;
  if (!leseZahlImBereich(ein, fuhre, 0, std::numeric_limits<std::int32_t>::max(), "Urlauberquelle: die Fuhre"))
    return false;
  if (leseKlammerListeAn(ein, namen) != EListenEnde::Geschlossen)
  {
    CLog::fehler("Urlauberquelle: die Fuhre oder die wartenden Urlauber sind unlesbar");
    ein.setstate(std::ios::failbit);
    return false;
  }
  mFuhre = fuhre;
  mNaechsteUrlauberTypNamen = std::move(namen);
  return true;
}

CProzentWert & CUrlauberQuelle::defaultProduktionsWarscheinlichkeit()
{
  // Created on first use, so a source or setter can reach it at any time; the setters change this
  // one object.
  static CProzentWert wert(1.0);
  return wert;
}

CProzentWert & CUrlauberQuelle::defaultNeueFuhreWarscheinlichkeit()
{
  static CProzentWert wert(0.001);
  return wert;
}

void CUrlauberQuelle::setDefaultProduktionsWarscheinlichkeit(const CProzentWert & wert)
{
  defaultProduktionsWarscheinlichkeit().setWert(wert.getWert());
}

void CUrlauberQuelle::setDefaultNeueFuhreWarscheinlichkeit(const CProzentWert & wert)
{
  defaultNeueFuhreWarscheinlichkeit().setWert(wert.getWert());
}

void CUrlauberQuelle::resetDefaults()
{
  defaultProduktionsWarscheinlichkeit().setWert(1.0);
  defaultNeueFuhreWarscheinlichkeit().setWert(0.001);
}

void CUrlauberQuelle::nimmFuhreAuf(const std::list<std::string> & urlauberTypNamen)
{
  // With 2 names still queued and 3 arriving, the queue and mFuhre both become 5. The count must
  // return to 0, or guests released earlier would be charged against the new batch.
  mNaechsteUrlauberTypNamen.insert(mNaechsteUrlauberTypNamen.end(), urlauberTypNamen.begin(), urlauberTypNamen.end());
  mFuhre = static_cast<std::int32_t>(mNaechsteUrlauberTypNamen.size());
  mAnzahlProduziert = 0;
}

void CUrlauberQuelle::wennTakt()
{
  CWegeKnoten * knoten = getZugangsKnoten();
  if (knoten == nullptr || knoten->getAnzahlStationaereMobile() != 0)
    return;
  // The random draw stands last in both conditions, so a tick with nothing to decide uses up no
  // draw. A guest released here already counts in the capacity test below.
  if (mAnzahlProduziert < mFuhre && mProduktionsWarscheinlichkeit.SimuZufall())
    produziereUrlauber(*knoten);
  if (mpGebaeude != nullptr && mAnzahlProduziert >= mpGebaeude->getKapazitaet() && mNeueFuhreWarscheinlichkeit.SimuZufall())
  {
    mFuhre = mpGebaeude->getKapazitaet();
    mAnzahlProduziert = 0;
  }
}

void CUrlauberQuelle::produziereUrlauber(CWegeKnoten & knoten)
{
  CUrlauberFabrik & fabrik = getFabrik();
  // Leaves before the queue is touched, so no name is lost while the factory has no prototypes.
  if (fabrik.getAnzahlPrototypen() == 0)
    return;
  std::string typName;
  if (!mNaechsteUrlauberTypNamen.empty())
  {
    typName = mNaechsteUrlauberTypNamen.front();
    mNaechsteUrlauberTypNamen.pop_front();
  }
  else
    typName = fabrik.getZufaelligenPrototyp()->getName();
  CUrlauber * urlauber = fabrik.produziere(fabrik.getPrototyp(typName));
  ++mAnzahlProduziert;
  // The guest gets its place first, so that it stands at the node when it is told of its arrival.
  urlauber->setAufenthaltsort(knoten);
  urlauber->wennAngekommen();
}
