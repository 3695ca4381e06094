/*
 * Hands out buses between two buildings and clears away the finished ones. A request first looks
 * for a bus still boarding for the same trip, and otherwise puts a new one on the node of the
 * start building's source. The clock call collects buses that wait empty at their destination,
 * recycles their cars and deletes them. The bus list owns the buses, so whatever deletes one also
 * takes it off the list.
 */
#include "simulation/mobiles/CKFZFabrik.h"

#include "foundation/CLog.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/mobiles/CBusQuelle.h"
#include "simulation/paths/CWegeKante.h"

#include <vector>

CKFZFabrik::CKFZFabrik()
  : TMobilFabrik<CKFZTyp, CKFZ>(mcFabrikName),
    mpTaktVerbindung(std::make_unique<CEreignisBehandler0<CKFZFabrik>>(this, &CKFZFabrik::wennTakt))
{
  anmeldenAnTakt(mpTaktVerbindung.get(), mcTaktPeriode, 0);
}

// The bus sources belong to their buildings' add-ons, which delete them; the buildings go before
// the path system and its factories.
CKFZFabrik::~CKFZFabrik()
{
  // The handler calls into this object, so it leaves the clock before the buses and the handler
  // itself are gone.
  abmeldenVonTakt(mpTaktVerbindung.get(), mcTaktPeriode);
  entferneAlleBusse();
}

void CKFZFabrik::richteTaktNachLadenAus()
{
  // The phase is given on registering, so the handler is taken off and registered anew with the
  // one that fits step 1.
  abmeldenVonTakt(mpTaktVerbindung.get(), mcTaktPeriode);
  anmeldenAnTakt(mpTaktVerbindung.get(), mcTaktPeriode, getPhaseFuerSchritt(1, mcTaktPeriode));
}

void CKFZFabrik::entferneAlleBusse()
{
  for (CBus * bus : mBusListe)
    delete bus;
  mBusListe.clear();
}

CBus * CKFZFabrik::produziereBus(IGebaeude * startGebaeude, IGebaeude * zielGebaeude)
{
  for (CBus * bus : mBusListe)
    if (bus->getStartGebaeude() == startGebaeude && bus->getZielGebaeude() == zielGebaeude &&
        bus->wartetAufEinsteigendeFahrgaeste())
      return bus;
  CBusQuelle * quelle = startGebaeude != nullptr ? CBusQuelle::getBusQuelle(*startGebaeude) : nullptr;
  if (quelle == nullptr)
    return nullptr;
  // The node is checked before anything is made, so a missing road access leaves neither a car nor
  // a bus behind.
  CWegeKnoten * start = quelle->getStartKnoten();
  if (start == nullptr)
  {
    CLog::fehler("Die Busquelle hat keinen Strassenzugang; es faehrt kein Bus");
    return nullptr;
  }
  CBus * bus = erzeugeBus(startGebaeude, zielGebaeude);
  if (bus == nullptr)
    return nullptr;
  bus->getKFZ()->setAufenthaltsort(*start);
  bus->getKFZ()->wennAngekommen();
  return bus;
}

CBus * CKFZFabrik::erzeugeBus(IGebaeude * startGebaeude, IGebaeude * zielGebaeude)
{
  if (getAnzahlPrototypen() == 0)
  {
    CLog::fehler("Die Autofabrik hat keinen Bustyp; es faehrt kein Bus");
    return nullptr;
  }
  CKFZ * kfz = produziere(getPrototyp(mcBusTypName));
  mBusListe.push_back(new CBus(kfz, startGebaeude, zielGebaeude));
  return mBusListe.back();
}

void CKFZFabrik::wennTakt()
{
  // Collected first and deleted in a second loop, because removing a bus from the list while
  // walking it would invalidate the loop's iterator.
  std::vector<CBus *> fertig;
  for (CBus * bus : mBusListe)
    if (bus->wartetAmZiel() && bus->istLeer())
      fertig.push_back(bus);
  for (CBus * bus : fertig)
  {
    if (CKFZ * kfz = bus->getKFZ())
    {
      // The car is taken off its edge before it is recycled; a waiting one first goes back to its
      // original place.
      if (kfz->istWartend())
        kfz->geheAufUrspruenglichenAufenthaltsOrt();
      kfz->verlasseKante();
      recycle(*kfz);
    }
    mBusListe.remove(bus);
    delete bus;
  }
}

void CKFZFabrik::ladeBusse(std::istream & ein)
{
  for (CBus * bus : CBus::LadeAlleBusse(ein))
  {
    bus->nimmGeladenenBusAuf();
    mBusListe.push_back(bus);
  }
}

std::ostream & operator<<(std::ostream & aus, const CKFZFabrik & fabrik)
{
  fabrik.schreibeProdukte(aus, "KFZ ");
  return aus;
}

std::istream & operator>>(std::istream & ein, CKFZFabrik & fabrik)
{
  // The buses' cars are about to go.
  fabrik.entferneAlleBusse();
  fabrik.leseProdukte(ein);
  return ein;
}
