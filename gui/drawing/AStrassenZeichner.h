#pragma once

#include "gui/drawing/AGrafikKnotenZeichnerArray.h"
#include "gui/drawing/CFelderAenderungsAbo.h"
#include "gui/drawing/SKnotenIndizes.h"
#include "gui/framework/views/ACursorWaehlerKlient.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/paths/KStrassen.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFeld;
class CFeldErweitert;
class CMap;
class CMapIterator;
class CStrassenTexturSatz;

// Base of the road and footpath drawers. Roads are no objects of their own: they are textured
// triangles on the terrain mesh, one field's fan of four at a time, with one index list per piece
// kind and texture variant over the whole map and one for the visible section. The variants
// alternate diagonally over the map. After a field change that matters to the drawer the lists are
// rebuilt with the staggered delay of the drawers (a change in the visible section at the next
// frame); a change of the visible section rebuilds the section lists at once.
//
// The derived drawers say which fields they draw, with which piece kind and which texture set.
class PAVRIN_API AStrassenZeichner : public AGrafikKnotenZeichnerArray, public KStrassen, public ACursorWaehlerKlient
{
public:
  using TListen = std::vector<std::vector<SKnotenIndizes>>; // by piece kind, then variant

  AStrassenZeichner();
  ~AStrassenZeichner() override;

  void leereGesamtListen() override { leereListen(mGesamtListen); }
  void initialisiereGesamtListen() override;
  void berechneGesamtListen() override;
  void leereTeilListen() override { leereListen(mTeilListen); }
  void initialisiereTeilListen() override;
  void berechneTeilListen() override;

  virtual bool istFeldZuZeichnen(const CFeld * feld) const = 0;
  virtual CStrassenTexturSatz * getTexturen() const = 0;
  // Below the set's number of kinds for every field that is drawn.
  virtual unsigned int getArt(const CFeld * feld) const = 0;
  virtual bool hatSichGeaendert(const CFeld * aufDerKarte, const CFeld * inDerVeraenderung) const = 0;

  void malen() override;

  // (column + row) modulo the kind's variants; 0 for a kind without variants.
  unsigned int getVariante(const CMapIterator & it) const;
  static void fuegeAnIndizesFuerEinFeld(SKnotenIndizes & liste, std::uint32_t i);
  static void leereListen(TListen & tabelle);

  void wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen & veraenderungen);

  const TListen & getGesamtListen() const { return mGesamtListen; }
  const TListen & getTeilListen() const { return mTeilListen; }
  bool istNeuBerechnenAusstehend() const { return mNeuBerechnen; }
  std::int32_t getVerzoegerung() const { return mVerzoegerung; }

protected:
  void malenArt(unsigned int art);
  void malenKnotenIndizes(const SKnotenIndizes & liste) const;
  void pruefeVeraenderung(const CMapIterator & it, const CFeldErweitert & feld);

private:
  // The list a drawn field belongs to; null for a kind or variant the tables do not have.
  SKnotenIndizes * listeFuer(TListen & tabelle, const CMapIterator & it) const;

  bool mNeuBerechnen = false;
  CMap * mpMap = nullptr; // the simulation's, not owned
  TListen mGesamtListen;
  TListen mTeilListen;
  CFelderAenderungsAbo<AStrassenZeichner> mAenderungsAbo{this, &AStrassenZeichner::wennAenderungFelder};
};
