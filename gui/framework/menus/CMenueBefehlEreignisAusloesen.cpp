/*
 * Ties a push button to a numbered menu command. The constructor dresses the button with tooltip
 * and caption; loeseBefehlAus later fires the menu's event with the stored number. The event is
 * held by reference, so it must live as long as this object can still fire.
 */
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"

#include <utility>

CMenueBefehlEreignisAusloesen::CMenueBefehlEreignisAusloesen(const CViewRechteck & rechteck, int taste,
                                                             CEreignis1<int> & ereignis, int befehlsNummer,
                                                             const std::string & bildNormal,
                                                             const std::string & bildGedrueckt,
                                                             const std::string & toolTip, std::wstring beschriftung,
                                                             std::string beschriftungsSchluessel)
  : AMenueBefehl(rechteck), mEreignis(ereignis), mBefehlsNummer(befehlsNummer)
{
  // Has to come first: the lines below reach the button through getKnopf.
  erstelleKnopf(taste, bildNormal, bildGedrueckt);
  getKnopf()->setToolTip(toolTip);
  if (!beschriftung.empty())
    getKnopf()->fuegeSchattiertenTextZu(beschriftung, std::move(beschriftungsSchluessel));
}

CMenueBefehlEreignisAusloesen::~CMenueBefehlEreignisAusloesen() = default;

void CMenueBefehlEreignisAusloesen::loeseBefehlAus() { mEreignis.feuern(mBefehlsNummer); }
