#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/drawing/AAufstellerZeichner.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/ACursorWaehlerKlient.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/paths/KStrassen.h"

#include <array>
#include <memory>

class CAufstellerMitPositionen;
class CKoordinate;
class CMapIterator;
class CSchleuse;
class CTiefseeTexturSatz;
class IGrafikObjekt;

// Base of the deep-sea billboard groups: in that setting footpaths and locks stand as billboards
// on their fields, one holder per kind of piece and water level (0 to 5). The base sorts the fields
// into the holders, rebuilds them on the next frame after a footpath piece, a lock or a water level
// changed, and draws; a derived group makes the 18 holders with its pictures. A field whose water
// level lies outside 0 to 5 is left out with a log line.
class PAVRIN_API ATiefseeAufstellerGruppe : public AAufstellerZeichner,
                                            public ACursorWaehlerKlient,
                                            public ASchleusenVerwaltungKlient,
                                            public KStrassen
{
public:
  // Where a deep-sea picture stands on its field: 44 rows above the bottom of its own cut-out.
  static float bodenLinie(const IGrafikObjekt * bild);
  ATiefseeAufstellerGruppe();
  ATiefseeAufstellerGruppe(const ATiefseeAufstellerGruppe &) = delete;
  ATiefseeAufstellerGruppe & operator=(const ATiefseeAufstellerGruppe &) = delete;
  ~ATiefseeAufstellerGruppe() override;

  void leereGesamtListen() override;
  void berechneGesamtListen() override;
  void leereTeilListen() override;
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override;
  void malen() override;

  void aktualisiereWennNoetig();
  void wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen & veraenderungen);
  void wennSchleuseErstellt(CSchleuse * schleuse);
  void wennAenderungWasserstand(const CKoordinate & feld);
  bool istNeuBerechnungFaellig() const { return mNeuBerechnen; }

  static constexpr int mcAnzahlWasserStaende = 6;
  using THalter = std::array<std::unique_ptr<CAufstellerMitPositionen>, mcAnzahlWasserStaende>;
  const THalter & getWegLURO() const { return mpWegLURO; }
  const THalter & getWegLORU() const { return mpWegLORU; }
  const THalter & getSchleuse() const { return mpSchleuse; }

  // Where a billboard of the field stands: (column − 1) × 75, row × 75, highest corner height.
  static void fuegePositionHinzu(CAufstellerMitPositionen * ziel, const CMapIterator & it);

protected:
  // The deep-sea texture set of the road texture registry; null outside the deep sea.
  static CTiefseeTexturSatz * getTiefseeTextur();
  // The billboard of a holder: its picture stands with the ground line bodenLinie rows below its top.
  static void setzeHalter(THalter & halter, int stufe, int art, IGrafikObjekt * bild, float bodenLinie,
                          float zVersatz);
  // The ground line of a deep-sea picture: 44 rows above its bottom edge, half a field's height.

  THalter mpWegLURO; // footpaths without connection or along LU–RO, by water level
  THalter mpWegLORU; // footpaths along LO–RU
  THalter mpSchleuse; // footpath fields with a lock

private:
  void fuerAlleHalter(void (CAufstellerMitPositionen::*was)());

  bool mNeuBerechnen = true;
  std::unique_ptr<CEreignisBehandler1<ATiefseeAufstellerGruppe, const ISimulationExtern::TMapVeraenderungen &>>
    mpFelderBehandler;
  std::unique_ptr<CEreignisBehandler1<ATiefseeAufstellerGruppe, CSchleuse *>> mpSchleusenBehandler;
  std::unique_ptr<CEreignisBehandler1<ATiefseeAufstellerGruppe, const CKoordinate &>> mpWasserstandBehandler;
};

// The rear parts of walkways and locks (field floor and rear walls, one picture per water level),
// drawn before the moving objects.
class PAVRIN_API CTiefseeAufstellerGruppeEins : public ATiefseeAufstellerGruppe
{
public:
  CTiefseeAufstellerGruppeEins();
};

// The front walls of walkways and locks, the same at every water level, drawn after the moving
// objects so that walkers are seen inside.
class PAVRIN_API CTiefseeAufstellerGruppeZwei : public ATiefseeAufstellerGruppe
{
public:
  CTiefseeAufstellerGruppeZwei();
};
