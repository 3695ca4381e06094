#pragma once

#include "gui/drawing/ACursorObjekt.h"
#include "gui/framework/views/ACursorWaehlerKlient.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/paths/KStrassen.h"

#include <memory>

class CMap;

// Base of the road-building previews, one road kind each, made for the road tools. A preview lays
// the planned road on a private copy of the map, never on the simulation's; this base keeps that
// copy and takes a fresh one after every field change of the real map, whatever the change was.
class PAVRIN_API AWegeVorschau : public ACursorObjekt,
                                 public KStrassen,
                                 public ALokalerSpielerKlient,
                                 public ACursorWaehlerKlient
{
public:
  // strassenArt: mcSA_SpielerStrasse, mcSA_KartenStrasse or mcSA_Fussweg.
  explicit AWegeVorschau(unsigned int strassenArt);
  ~AWegeVorschau() override;

  void kopiereKarte();
  void wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen & veraenderungen);

  unsigned int getStrassenArt() const { return mStrassenArt; }
  // Null without a simulation map.
  CMap * getKartenKopie() const { return mpKartenKopie.get(); }

private:
  std::unique_ptr<CEreignisBehandler1<AWegeVorschau, const ISimulationExtern::TMapVeraenderungen &>>
    mpAenderungsBehandler;
  std::unique_ptr<CMap> mpKartenKopie;
  unsigned int mStrassenArt;
};
