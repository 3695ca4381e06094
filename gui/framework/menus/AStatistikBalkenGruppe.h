#pragma once

#include "gui/framework/menus/AUnterMenue.h"

class AStatistikBalken;
class CProzentWert;
class IGrafikObjekt;

// Three bars side by side: the three series of one week of a statistics chart. The concrete group
// makes the bars (its kind decides whether they grow from the bottom or from the middle line), keeps
// them in the three members and adds them as children; the group only hands pictures and values on.
class PAVRIN_API AStatistikBalkenGruppe : public AUnterMenue
{
public:
  ~AStatistikBalkenGruppe() override;

  // Bar k gets picture k.
  void setzeGrafiken(IGrafikObjekt * grafik1, IGrafikObjekt * grafik2, IGrafikObjekt * grafik3);
  // Bar k shows value k.
  void setzeProzente(const CProzentWert & wert1, const CProzentWert & wert2, const CProzentWert & wert3);

  AStatistikBalken * getBalken1() const { return mpBalken1; }
  AStatistikBalken * getBalken2() const { return mpBalken2; }
  AStatistikBalken * getBalken3() const { return mpBalken3; }

protected:
  explicit AStatistikBalkenGruppe(const CViewRechteck & rechteck);

  AStatistikBalken * mpBalken1 = nullptr; // children of the group
  AStatistikBalken * mpBalken2 = nullptr;
  AStatistikBalken * mpBalken3 = nullptr;
};
