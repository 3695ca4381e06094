#include "simulation/mobiles/CLFZSenke.h"

#include "foundation/CLog.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CWegeKnoten.h"

#include <istream>
#include <ostream>
#include <vector>

CLFZSenke::CLFZSenke(CWegeKnoten * knoten, IGebaeude * gebaeude) : ALFZQuelleSenke(knoten, gebaeude) {}

CLFZSenke & CLFZSenke::erstelle(CWegeKnoten * knoten, IGebaeude * gebaeude)
{
  auto * senke = new CLFZSenke(knoten, gebaeude);
  liste().push_back(senke);
  return *senke;
}

CLFZSenke::~CLFZSenke() { liste().remove(this); }

std::list<CLFZSenke *> & CLFZSenke::liste()
{
  static std::list<CLFZSenke *> alle;
  return alle;
}

bool CLFZSenke::istAufnehmbar(CMobil * mobil)
{
  return mobil != nullptr && mobil->istRecycleWillig() && getLFZFabrik().istProdukt(mobil);
}

void CLFZSenke::wennWegeSystemTakt()
{
  CWegeKnoten * knoten = getStartKnoten();
  if (knoten == nullptr)
    return;
  std::vector<CMobil *> aufzunehmen;
  for (CMobil * mobil : knoten->getStationaereMobile())
    if (istAufnehmbar(mobil))
      aufzunehmen.push_back(mobil);
  for (CMobil * mobil : aufzunehmen)
  {
    knoten->entferneStationaeresMobil(*mobil);
    getLFZFabrik().recycle(*mobil);
  }
}

void CLFZSenke::loescheAlle()
{
  while (!liste().empty())
    delete liste().front();
}

void CLFZSenke::loescheAlleVon(const IGebaeude * gebaeude)
{
  const std::list<CLFZSenke *> alle = liste();
  for (CLFZSenke * senke : alle)
    if (senke->mpGebaeude == gebaeude)
      delete senke;
}

void CLFZSenke::speicherAlle(std::ostream & aus)
{
  aus << "LfzSenken {" << std::endl;
  for (const CLFZSenke * senke : liste())
    aus << static_cast<const IGebaeude *>(senke->mpGebaeude) << " " << static_cast<const CWegeKnoten *>(senke->mpKnoten)
        << " " << std::endl;
  aus << "}" << std::endl;
}

void CLFZSenke::ladeAlle(std::istream & ein)
{
  std::string marke;
  char zeichen = 0;
  if (!(ein >> marke >> zeichen))
    return;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return;
    ein.putback(zeichen);
    CLFZSenke & senke = erstelle(nullptr, nullptr);
    const IGebaeude * gebaeude = nullptr;
    CWegeKnoten * knoten = nullptr;
    if (!(ein >> gebaeude >> knoten))
    {
      CLog::fehler("LfzSenken: eine Flugzeugsenke ist unlesbar; das Lesen endet");
      delete &senke;
      return;
    }
    senke.mpGebaeude = const_cast<IGebaeude *>(gebaeude);
    senke.mpKnoten = knoten;
  }
  ein.setstate(std::ios::failbit);
}
