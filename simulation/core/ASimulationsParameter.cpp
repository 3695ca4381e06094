#include "simulation/core/ASimulationsParameter.h"

#include "foundation/CLog.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CZufallsmapGenerator.h"
#include "simulation/map/CMap.h"

#include <istream>
#include <ostream>

ASimulationsParameter::ASimulationsParameter() { ASimulationsParameterKlient::setSimulationsParameter(this); }

ASimulationsParameter::ASimulationsParameter(std::istream & ein) { ein >> *this; }

ASimulationsParameter::ASimulationsParameter(const ASimulationsParameter & andere)
  : mMapGroesse(andere.mMapGroesse), mSpielstandDateiName(andere.mSpielstandDateiName), mSchalter(andere.mSchalter)
{
  uebernehmeWelt(andere);
  uebernehmeSzenario(andere);
  uebernehmeMap(andere);
}

ASimulationsParameter & ASimulationsParameter::operator=(const ASimulationsParameter & andere)
{
  if (this == &andere)
    return *this;
  mSchalter = andere.mSchalter;
  mSpielstandDateiName = andere.mSpielstandDateiName;
  mMapGroesse = andere.mMapGroesse;
  if (mpUrlaubsWelt != andere.mpUrlaubsWelt)
    uebernehmeWelt(andere);
  if (mpMap != andere.mpMap)
    uebernehmeMap(andere);
  if (mpSzenarioBeschreibung != andere.mpSzenarioBeschreibung)
    uebernehmeSzenario(andere);
  return *this;
}

ASimulationsParameter::~ASimulationsParameter()
{
  if (ASimulationsParameterKlient::mspSimulationsParameter == this)
    ASimulationsParameterKlient::setSimulationsParameter(nullptr);
}

void ASimulationsParameter::uebernehmeWelt(const ASimulationsParameter & andere)
{
  // Settings are never copied: a new one of the same kind is made by its name.
  mpUrlaubsWelt.reset();
  if (andere.mpUrlaubsWelt)
    mpUrlaubsWelt.reset(CUrlaubsWelt::newUrlaubsWelt(andere.mpUrlaubsWelt->getWeltName()));
}

void ASimulationsParameter::uebernehmeMap(const ASimulationsParameter & andere)
{
  mpMap.reset(andere.mpMap ? new CMap(*andere.mpMap) : nullptr);
}

void ASimulationsParameter::uebernehmeSzenario(const ASimulationsParameter & andere)
{
  mpSzenarioBeschreibung.reset(andere.mpSzenarioBeschreibung ? new CSzenarioBeschreibung(*andere.mpSzenarioBeschreibung)
                                                             : nullptr);
}

void ASimulationsParameter::setMap(CMap * map) { mpMap.reset(map); }

void ASimulationsParameter::setUrlaubsWelt(IUrlaubsWelt * welt) { mpUrlaubsWelt.reset(welt); }

void ASimulationsParameter::setSzenarioBeschreibung(CSzenarioBeschreibung * beschreibung)
{
  mpSzenarioBeschreibung.reset(beschreibung);
}

std::ostream & operator<<(std::ostream & aus, const ASimulationsParameter & parameter)
{
  // The parameters travel to every peer of a network game and stand in every save: the save-game
  // name of this machine is never written; the place keeps the empty name.
  aus << CDateiName() << ' ' << parameter.mMapGroesse << ' ';
  aus << static_cast<const IUrlaubsWelt *>(parameter.mpUrlaubsWelt.get()) << ' ';
  aus << parameter.mpMap.get() << ' ';
  aus << static_cast<const CSzenarioBeschreibung *>(parameter.mpSzenarioBeschreibung.get()) << ' ';
  return aus;
}

namespace
{
// A save's header carries the prepared map, which only a game without a scenario starts from and
// which no loaded game reads again; a height changed there would travel on into every later save of
// the game unseen, so the header must hold the map the program makes.
void pruefeVorbereiteteMap(std::istream & ein, const CMap & map)
{
  const int index = CZufallsmapGenerator::findeFremdeEcke(map);
  if (index < 0)
    return;
  const CFeldEcke & ecke = map.getFeldEcken()[static_cast<std::size_t>(index)];
  const std::string grund = "die vorbereitete Map ist keine des Kartengenerators: die Ecke " + std::to_string(index) +
                            " hat die Hoehe " + std::to_string(ecke.mHoehe) + " und den Wasserspiegel " +
                            std::to_string(ecke.mWasserSpiegel);
  // The map's text ends with its corner table, "}", a line break and "]": the line named is the
  // table's.
  const std::streampos ende = ein.tellg();
  CSpielstandPruefung::fehler(ein, grund, ende == std::streampos(-1) ? -1 : std::streamoff(ende) - 3);
}
} // namespace

std::istream & operator>>(std::istream & ein, ASimulationsParameter & parameter)
{
  // Everything is read into new objects first: parameters that a broken text cannot fully
  // replace keep all they held, rather than a setting of one game with the map of another.
  CDateiName dateiName;
  CIntvector2D groesse;
  if (!(ein >> dateiName >> groesse))
  {
    CLog::fehler("Simulationsparameter: Spielstandname oder Mapgroesse nicht lesbar; die Parameter bleiben");
    return ein;
  }
  // Making the setting switches the setting folder; a text that breaks later switches it back.
  const std::string weltenPfadVorher = CDateiName::getWeltenPfad();
  IUrlaubsWelt * gelesen = nullptr;
  ein >> gelesen;
  std::unique_ptr<IUrlaubsWelt> welt(gelesen);
  if (!ein)
    return ein;
  CMap * gelesenMap = nullptr;
  ein >> gelesenMap;
  std::unique_ptr<CMap> map(gelesenMap);
  if (ein && map && CSpielstandPruefung::istAktiv())
    pruefeVorbereiteteMap(ein, *map);
  std::unique_ptr<CSzenarioBeschreibung> szenario;
  if (ein)
    ein >> szenario;
  if (!ein)
  {
    CLog::fehler("Simulationsparameter: Map oder Szenariobeschreibung nicht lesbar; die Parameter bleiben");
    CDateiName::setWeltenPfad(weltenPfadVorher);
    return ein;
  }
  // A name in the text is never a path to follow: a text names no file to read.
  if (!dateiName.getName().empty())
    CLog::warnung("Simulationsparameter: der Spielstandname im Text wird nicht uebernommen");
  parameter.mSpielstandDateiName = CDateiName();
  parameter.mMapGroesse = groesse;
  parameter.mpUrlaubsWelt = std::move(welt);
  parameter.mpMap = std::move(map);
  parameter.mpSzenarioBeschreibung = std::move(szenario);
  return ein;
}
