#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AStatistikViewProzent.h"

#include <memory>

class AStatistikWertEinzelnerAngestellter;
class CAngestellter;

// The bar chart of one staff member's weeks: for each of the last three finished weeks the shares of
// waiting, travelling and acting, in that order, as percentages. It follows the member's own
// statistics value and ignores the changes of every other member's.
//
// The member must outlive the chart (its window closes when he is destroyed).
class PAVRIN_API CStatistikViewEinzelnerAngestellter : public AStatistikViewProzent
{
public:
  CStatistikViewEinzelnerAngestellter(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CStatistikViewEinzelnerAngestellter() override;

private:
  void aktualisiereWerte();
  void wennAenderungStatistik(const AStatistikWertEinzelnerAngestellter * wert);

  CAngestellter * mpAngestellter; // not owned
  IGrafikObjekt * mpWartenGrafik = nullptr; // owned, like the two below; shared by the three groups
  IGrafikObjekt * mpUnterwegsGrafik = nullptr;
  IGrafikObjekt * mpAktionenGrafik = nullptr;
  std::unique_ptr<CEreignisBehandler1<CStatistikViewEinzelnerAngestellter, const AStatistikWertEinzelnerAngestellter *>>
    mpAenderungsVerbindung;
};
