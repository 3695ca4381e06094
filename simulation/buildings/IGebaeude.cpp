#include "simulation/buildings/IGebaeude.h"

#include "foundation/CLog.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeID.h"

#include <istream>
#include <ostream>

namespace
{
const std::string ckProduktTypID = "Gebaeude";
} // namespace

IGebaeude::IGebaeude() : CProdukt(ckProduktTypID) {}

std::ostream & operator<<(std::ostream & aus, const IGebaeude * gebaeude)
{
  if (gebaeude == nullptr)
    return aus << " #0 ";
  return aus << gebaeude->getGebaeudeID();
}

std::istream & operator>>(std::istream & ein, const IGebaeude *& gebaeude)
{
  CGebaeudeID id(ein);
  if (!ein)
    return ein;
  gebaeude = nullptr;
  if (id.getText() == "#0")
    return ein;
  gebaeude = CGebaeude::getKompositum(id);
  if (gebaeude == nullptr)
    CLog::fehler("Gebaeude " + id.getText() + " gibt es nicht; der Verweis bleibt leer");
  return ein;
}
