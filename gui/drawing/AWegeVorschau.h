#pragma once

#include "gui/drawing/ACursorObjekt.h"
#include "gui/framework/views/ACursorWaehlerKlient.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/paths/KStrassen.h"

#include <cstdint>
#include <functional>
#include <memory>

class CMap;
class CMapIterator;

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

  // Tint of a road that can be built (white, half transparent) and of one that cannot (red).
  static constexpr std::uint32_t mcFarbeMoeglich = 0x80FFFFFF;
  static constexpr std::uint32_t mcFarbeUnmoeglich = 0x40FF0000;

protected:
  // Called with an iterator over the private copy on a field whose road record the planned road
  // changes, before the field is put back, and with the preview's tint.
  using TFeldFunktion = std::function<void(const CMapIterator & privat, std::uint32_t farbe)>;

  // Lays the road dragged by the cursor (its build area, start and end field) on the private copy
  // and hands every field of the build area, widened by one, whose road record differs from the real
  // map's to `feld`, in the walk of the build area or row by row on screen. Afterwards the copy is
  // the real map again: also a field outside the walked area that the road touched (start and end
  // need not lie in the build area) is put back. Without a build area nothing is laid or shown.
  void zeigeGeaenderteFelder(bool zeilenweise, const TFeldFunktion & feld);

private:
  std::unique_ptr<CEreignisBehandler1<AWegeVorschau, const ISimulationExtern::TMapVeraenderungen &>>
    mpAenderungsBehandler;
  std::unique_ptr<CMap> mpKartenKopie;
  unsigned int mStrassenArt;
};
