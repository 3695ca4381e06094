#pragma once

#include "foundation/CHelfer.h"
#include "foundation/CKoordinate.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypFeriantenInfo.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/tests/MapTestHilfen.h"
#include "simulation/players/ASpieler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A building type with a footprint, as a type file would give it.
class CTestTyp : public CGebaeudeTyp
{
public:
  CTestTyp(const std::string & name, int no, int so)
  {
    setName(name);
    mAusdehnungNO = no;
    mAusdehnungSO = so;
  }
};

// An information office type.
class CTestInfoTyp : public CTestTyp
{
public:
  CTestInfoTyp() : CTestTyp("Information", 1, 1) { setStrategie(CGebaeudeTypStrategieTypFeriantenInfo()); }
};

// A player as the player kinds make one, without staff and statistics.
class CTestSpieler : public ASpieler
{
public:
  bool istLokalerSpieler() const override { return mbLokal; }

  // An information office of this player standing at the field; the player keeps it.
  IGebaeude & stelleInformationAuf(const CKoordinate & feld)
  {
    static CTestInfoTyp typ;
    mGebaeude.push_back(std::make_unique<CGebaeude>(typ));
    IGebaeude & ti = *mGebaeude.back();
    ti.setKoordinaten(feld);
    ti.setBesitzer(*this);
    fuegeFeriantenInformationZu(ti);
    return ti;
  }

  bool mbLokal = false;
  std::vector<std::unique_ptr<CGebaeude>> mGebaeude;
};


// Leaves no conflict and no command error text behind.
class ABauFlaechenTest : public ::testing::Test
{
protected:
  ABauFlaechenTest() { ASimulationsBefehl::setLetzterFehlerAlsString(""); }
  ~ABauFlaechenTest() override
  {
    CKonflikt::loescheAlleKonflikte();
    ASimulationsBefehl::setLetzterFehlerAlsString("");
  }

  // Every corner of the map at the height.
  static void setzeAlleHoehen(CMap & map, int hoehe)
  {
    for (int y = -1; y <= map.getAnzahlZeilen(); ++y)
      for (int x = -1; x <= map.getAnzahlSpalten(); ++x)
        if (!CKoordinate(x, y).istGueltig())
          map.setHoehe(CKoordinate(x, y), static_cast<std::uint8_t>(hoehe));
  }

  static std::vector<CKoordinate> lauf(CMapIterator & it)
  {
    std::vector<CKoordinate> besucht;
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      besucht.push_back(it.getKoordinate());
    return besucht;
  }

  // An office of each player at the two fields, the attacker's placed last: the fields in both
  // catchment areas become conflict fields.
  static void erzeugeKonflikt(CMap & map, CTestSpieler & verteidiger, const CKoordinate & feldVerteidiger,
                              CTestSpieler & angreifer, const CKoordinate & feldAngreifer)
  {
    verteidiger.stelleInformationAuf(feldVerteidiger);
    IGebaeude & neu = angreifer.stelleInformationAuf(feldAngreifer);
    CTestSimulation simulation;
    simulation.mpMap = &map;
    CKonflikt::erstelleEventuellKonflikt(neu);
  }

  static std::string fehlerText() { return ASimulationsBefehl::getLetzterFehlerAlsString(); }
};
