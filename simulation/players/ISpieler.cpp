#include "simulation/players/ISpieler.h"

#include "foundation/CLog.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CSpielerID.h"

#include <istream>
#include <ostream>

std::ostream & operator<<(std::ostream & aus, const ISpieler * const & spieler)
{
  if (spieler == nullptr)
    return aus << "#0";
  return aus << spieler->getObjektID();
}

std::istream & operator>>(std::istream & ein, const ISpieler *& spieler)
{
  CSpielerID id(ein);
  if (!ein)
    return ein;
  spieler = nullptr;
  if (id.getText() == "#0")
    return ein;
  spieler = ASpieler::getSpieler(id);
  if (spieler == nullptr)
    CLog::fehler("Spieler " + id.getText() + " gibt es nicht; der Verweis bleibt leer");
  return ein;
}

bool operator==(const ISpieler & a, const ISpieler & b) { return a.getObjektID().getText() == b.getObjektID().getText(); }
