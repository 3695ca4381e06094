#include "gui/drawing/AWegeVorschau.h"

#include "simulation/map/CMap.h"

AWegeVorschau::AWegeVorschau(unsigned int strassenArt) : mStrassenArt(strassenArt)
{
  if (existiertSimulation())
  {
    mpAenderungsBehandler = std::make_unique<
      CEreignisBehandler1<AWegeVorschau, const ISimulationExtern::TMapVeraenderungen &>>(
      this, &AWegeVorschau::wennAenderungFelder);
    getSimulation().anmeldenAnEreignisAenderungFelder(mpAenderungsBehandler.get());
  }
  kopiereKarte();
}

AWegeVorschau::~AWegeVorschau()
{
  if (mpAenderungsBehandler && existiertSimulation())
    getSimulation().abmeldenVonEreignisAenderungFelder(mpAenderungsBehandler.get());
  mpAenderungsBehandler.reset();
  mpKartenKopie.reset();
}

void AWegeVorschau::kopiereKarte()
{
  mpKartenKopie.reset();
  if (const CMap * karte = CMap::getSimulationsMap())
    mpKartenKopie = std::make_unique<CMap>(*karte);
}

void AWegeVorschau::wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen &) { kopiereKarte(); }
