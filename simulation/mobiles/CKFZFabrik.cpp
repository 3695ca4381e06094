#include "simulation/mobiles/CKFZFabrik.h"

#include "simulation/mobiles/CBus.h"

CKFZFabrik::~CKFZFabrik() { entferneAlleBusse(); }

void CKFZFabrik::entferneAlleBusse()
{
  for (CBus * bus : mBusListe)
    delete bus;
  mBusListe.clear();
}

void CKFZFabrik::ladeBusse(std::istream & ein)
{
  for (CBus * bus : CBus::LadeAlleBusse(ein))
    mBusListe.push_back(bus);
}

std::ostream & operator<<(std::ostream & aus, const CKFZFabrik & fabrik)
{
  fabrik.schreibeProdukte(aus, "KFZ ");
  return aus;
}

std::istream & operator>>(std::istream & ein, CKFZFabrik & fabrik)
{
  fabrik.leseProdukte(ein);
  return ein;
}
