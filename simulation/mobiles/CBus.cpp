#include "simulation/mobiles/CBus.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/mobiles/CKFZ.h"

#include <istream>
#include <ostream>

CBus::CBus(IGebaeude * startGebaeude, IGebaeude * zielGebaeude)
  : mpStartGebaeude(startGebaeude), mpZielGebaeude(zielGebaeude)
{
  liste().push_back(this);
}

CBus::CBus(std::istream & ein) { ein >> *this; }

CBus::~CBus() { liste().remove(this); }

std::list<CBus *> & CBus::liste()
{
  static std::list<CBus *> alle;
  return alle;
}

bool CBus::keinBusFaehrtDiesesGebaeudeAn(const IGebaeude & gebaeude)
{
  for (const CBus * bus : liste())
    if (bus->mpZielGebaeude != nullptr && bus->mpZielGebaeude->getKompositum() == gebaeude)
      return false;
  return true;
}

void CBus::SpeicherAlleBusse(std::ostream & aus)
{
  aus << "BusListe {";
  for (const CBus * bus : liste())
    aus << *bus;
  aus << " } " << std::endl;
}

std::list<CBus *> CBus::LadeAlleBusse(std::istream & ein)
{
  std::list<CBus *> gelesen;
  std::string marke;
  char zeichen = 0;
  if (!(ein >> marke >> zeichen))
    return gelesen;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return gelesen;
    ein.putback(zeichen);
    auto * bus = new CBus(ein);
    if (!ein)
    {
      CLog::fehler("BusListe: ein Bus ist unlesbar; das Lesen endet");
      delete bus;
      return gelesen;
    }
    liste().push_back(bus);
    gelesen.push_back(bus);
  }
  ein.setstate(std::ios::failbit);
  return gelesen;
}

std::ostream & operator<<(std::ostream & aus, const CBus & bus)
{
  aus << bus.mBusID.getText() << ' ' << static_cast<const IGebaeude *>(bus.mpStartGebaeude) << ' '
      << static_cast<const IGebaeude *>(bus.mpZielGebaeude) << ' ';
  speicher(aus, bus.mWartetAufEinsteigendeFahrgaeste);
  aus << static_cast<const CKFZ *>(bus.mpKFZ) << ' ' << bus.mAnzahlFahrgaeste << ' ' << bus.mKante << ' ';
  speicher(aus, bus.mErsterTakt);
  return aus << bus.mLetzterAusstieg << ' ';
}

std::istream & operator>>(std::istream & ein, CBus & bus)
{
  // The identity read replaces the one drawn; reading it raises the counter past it.
  const CBusID id(ein);
  const IGebaeude * start = nullptr;
  const IGebaeude * ziel = nullptr;
  if (!(ein >> start >> ziel))
    return ein;
  bus.mBusID = id;
  bus.mpStartGebaeude = const_cast<IGebaeude *>(start);
  bus.mpZielGebaeude = const_cast<IGebaeude *>(ziel);
  lade(ein, bus.mWartetAufEinsteigendeFahrgaeste);
  ein >> bus.mpKFZ >> bus.mAnzahlFahrgaeste >> bus.mKante;
  lade(ein, bus.mErsterTakt);
  ein >> bus.mLetzterAusstieg;
  return ein;
}
