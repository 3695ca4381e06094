#pragma once

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/CGebaeudeTypStrategieIstWeltenSpezifisch.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypFeriantenInfo.h"
#include "simulation/players/ASpieler.h"
#include "foundation/KUntergrund.h"
#include "simulation/paths/KStrassen.h"

#include <memory>
#include <string>
#include <vector>

// A building type as a type file would give it, listed so that save games find it by name.
class CGebaeudeTestTyp : public CGebaeudeTyp
{
public:
  CGebaeudeTestTyp(const std::string & name, int kapazitaet, int unterhalt, int eintrittsPreis, int komfort = 3)
  {
    setName(name);
    mAusdehnungNO = 2;
    mAusdehnungSO = 2;
    mKapazitaet = kapazitaet;
    mUnterhalt = unterhalt;
    mEintrittsPreis = eintrittsPreis;
    mKomfortKlasse = komfort;
    mBauPreis = 1000;
    setPreisNiveaus(eintrittsPreis);
    fuegeDichZuIDMapHinzu();
  }
};

// An information office type.
class CGebaeudeTestTITyp : public CGebaeudeTestTyp
{
public:
  explicit CGebaeudeTestTITyp(int unterhalt = 100) : CGebaeudeTestTyp("TestInfo", 0, unterhalt, 0)
  {
    setStrategie(CGebaeudeTypStrategieTypFeriantenInfo());
  }
};

// A type bound to its setting: in the safari setting its buildings keep an animal quota.
class CGebaeudeTestTierTyp : public CGebaeudeTestTyp
{
public:
  explicit CGebaeudeTestTierTyp(int kapazitaet = 10) : CGebaeudeTestTyp("TestSafari", kapazitaet, 50, 20, 4)
  {
    setStrategie(CGebaeudeTypStrategieIstWeltenSpezifisch());
  }
};

// A player without staff and statistics.
class CGebaeudeTestSpieler : public ASpieler
{
public:
  bool istLokalerSpieler() const override { return mbLokal; }
  bool mbLokal = false;
};

// The ground and road constants, readable from tests.
struct KGebaeudeTestKonstanten : public KUntergrund, public KStrassen
{
  using KUntergrund::mcUA_Erde;
  using KUntergrund::mcUA_Fels;
  using KUntergrund::mcUA_Gras;
  using KUntergrund::mcUA_Meer;
  using KUntergrund::mcUA_Strand;
  using KUntergrund::mcUA_TopStrand;
  using KStrassen::mcSA_Fussweg;
  using KStrassen::mcSA_KartenStrasse;
  using KStrassen::mcSA_SpielerStrasse;
};
