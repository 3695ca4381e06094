#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/drawing/AAufstellerZeichner.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/ACursorWaehlerKlient.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/paths/KStrassen.h"

#include <memory>

class CAufstellerMitPositionen;
class CMapIterator;

// The road signs of the deep sea, where no road drawers exist: every field with a player road or a
// map road shows a standing sign, one of four by road kind and by whether the field also carries a
// footpath (then the sign stands 80 higher, moved back along the view to keep its screen point).
// A player road that is also a map road counts as player road. The positions are rebuilt on the
// next frame after a change of a player or map road; a footpath alone changes nothing.
class PAVRIN_API CSchilderZeichner : public AAufstellerZeichner, public ACursorWaehlerKlient, public KStrassen
{
public:
  CSchilderZeichner();
  CSchilderZeichner(const CSchilderZeichner &) = delete;
  CSchilderZeichner & operator=(const CSchilderZeichner &) = delete;
  ~CSchilderZeichner() override;

  void leereGesamtListen() override;
  void berechneGesamtListen() override;
  void leereTeilListen() override;
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override;
  void malen() override;

  void wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen & veraenderungen);
  bool istNeuBerechnungFaellig() const { return mNeuBerechnen; }

  CAufstellerMitPositionen & getSchildSpielerStrasse() const { return *mpSchildSpielerStrasse; }
  CAufstellerMitPositionen & getSchildKartenStrasse() const { return *mpSchildKartenStrasse; }
  CAufstellerMitPositionen & getSchildSpielerStrasseMitFussweg() const { return *mpSchildSpielerStrasseMitFussweg; }
  CAufstellerMitPositionen & getSchildKartenStrasseMitFussweg() const { return *mpSchildKartenStrasseMitFussweg; }

  // Where a sign of the field stands.
  static void fuegeSchildHinzu(CAufstellerMitPositionen & schild, const CMapIterator & it);

private:
  void erzeugeSchilder();

  std::unique_ptr<CAufstellerMitPositionen> mpSchildSpielerStrasse;
  std::unique_ptr<CAufstellerMitPositionen> mpSchildKartenStrasse;
  std::unique_ptr<CAufstellerMitPositionen> mpSchildSpielerStrasseMitFussweg;
  std::unique_ptr<CAufstellerMitPositionen> mpSchildKartenStrasseMitFussweg;
  bool mNeuBerechnen = true;
  std::unique_ptr<CEreignisBehandler1<CSchilderZeichner, const ISimulationExtern::TMapVeraenderungen &>>
    mpFelderBehandler;
};
