#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CKoordinate.h"
#include "gui/drawing/AGrafikKnotenZeichnerArrayFelder.h"
#include "gui/drawing/SKnotenIndizes.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>

class CKonflikt;
class IGrafikObjekt;

// Darkens every field in the conflict area of any conflict between information offices with one
// picture laid over the terrain mesh. It keeps one list over the whole map, rebuilt at the first
// frame after a conflict started or ended and after the engine recomputes its drawers (a loaded
// game brings other conflicts and another mesh); between those the list stands.
class PAVRIN_API CKonfliktZeichner : public AGrafikKnotenZeichnerArrayFelder,
                                     public ALokalerSpielerKlient,
                                     public ASimulationsParameterKlient
{
public:
  CKonfliktZeichner();
  ~CKonfliktZeichner() override;

  void leereGesamtListen() override {}
  void initialisiereGesamtListen() override {}
  void berechneGesamtListen() override {}
  void leereTeilListen() override {}
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override {}
  void berechneNeu() override { mVeraltet = true; }
  void malen() override;

  const SKnotenIndizes & getIndizes() const { return *mpIndizes; }
  bool istVeraltet() const { return mVeraltet; }

private:
  void berechneIndizes();
  void fuegeAnIndizesFuerEinFeld(const CKoordinate & k, SKnotenIndizes & liste) const;
  void loescheIndizes();
  void malenKnotenIndizesFelder(const SKnotenIndizes & liste) const;
  void wennKonfliktGeaendert(CKonflikt * konflikt);

  IGrafikObjekt * mpBild = nullptr; // the graphics engine's, handed back at the end
  std::unique_ptr<SKnotenIndizes> mpIndizes;
  std::unique_ptr<CEreignisBehandler1<CKonfliktZeichner, CKonflikt *>> mpNeuBehandler;
  std::unique_ptr<CEreignisBehandler1<CKonfliktZeichner, CKonflikt *>> mpEndeBehandler;
  bool mVeraltet = false;
};
