#include "simulation/mobiles/CLFZQuelle.h"

#include "foundation/CLog.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/paths/CWegeKnoten.h"

#include <istream>
#include <ostream>

CLFZQuelle::CLFZQuelle(CWegeKnoten * knoten, IGebaeude * gebaeude) : ALFZQuelleSenke(knoten, gebaeude) {}

CLFZQuelle & CLFZQuelle::erstelle(CWegeKnoten * knoten, IGebaeude * gebaeude)
{
  auto * quelle = new CLFZQuelle(knoten, gebaeude);
  liste().push_back(quelle);
  return *quelle;
}

CLFZQuelle::~CLFZQuelle() { liste().remove(this); }

std::list<CLFZQuelle *> & CLFZQuelle::liste()
{
  static std::list<CLFZQuelle *> alle;
  return alle;
}

void CLFZQuelle::loescheAlle()
{
  while (!liste().empty())
    delete liste().front();
}

void CLFZQuelle::loescheAlleVon(const IGebaeude * gebaeude)
{
  const std::list<CLFZQuelle *> alle = liste();
  for (CLFZQuelle * quelle : alle)
    if (quelle->mpGebaeude == gebaeude)
      delete quelle;
}

void CLFZQuelle::speicherAlle(std::ostream & aus)
{
  aus << "LfzQuellen {" << std::endl;
  for (const CLFZQuelle * quelle : liste())
    aus << static_cast<const IGebaeude *>(quelle->mpGebaeude) << " " << static_cast<const CWegeKnoten *>(quelle->mpKnoten)
        << " " << quelle->mName << " " << quelle->mAnzahlProduziert << " " << std::endl;
  aus << "}" << std::endl;
}

void CLFZQuelle::ladeAlle(std::istream & ein)
{
  loescheAlle();
  std::string marke;
  char zeichen = 0;
  if (!(ein >> marke >> zeichen))
    return;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return;
    ein.putback(zeichen);
    CLFZQuelle & quelle = erstelle(nullptr, nullptr);
    const IGebaeude * gebaeude = nullptr;
    CWegeKnoten * knoten = nullptr;
    std::string name;
    std::int32_t anzahl = 0;
    if (!(ein >> gebaeude >> knoten >> name >> anzahl))
    {
      CLog::fehler("LfzQuellen: eine Flugzeugquelle ist unlesbar; das Lesen endet");
      delete &quelle;
      return;
    }
    quelle.mpGebaeude = const_cast<IGebaeude *>(gebaeude);
    quelle.mpKnoten = knoten;
    quelle.mName = name;
    quelle.mAnzahlProduziert = anzahl;
  }
  ein.setstate(std::ios::failbit);
}
