#pragma once

#include "foundation/CEreignisVerbindung1.h"
#include "gui/framework/views/CSkalierteGrafikView.h"

#include <list>
#include <string>

class CRadioSchalter;
class CViewRechteck;

// Holds radio switches as child views and keeps at most one of them on: adding a member switches the
// first member on. Removing the member that is on leaves none on. Removing a member destroys it; the
// rest go with the group.
class PAVRIN_API CRadioGruppe : public CSkalierteGrafikView
{
public:
  CRadioGruppe(const CRechteck & rechteck, std::string bild, bool maske);
  ~CRadioGruppe() override;

  void fuegeRadioSchalterZu(CRadioSchalter * schalter);
  // A new member at the rectangle (in the group's pixels) with its pictures off and on and its key,
  // and an empty label field along its foot. The handler (the caller's) hears every change of its
  // state, already the switching on of the group's first member.
  CRadioSchalter * erstelleSchalter(const CViewRechteck & rechteck, const std::string & bildAus,
                                    const std::string & bildAn, int taste, CEreignisVerbindung1<bool> * behandler);
  void entferneRadioSchalter(CRadioSchalter * schalter);
  // Switches on the member; a switch that is no member is ignored.
  void setAktiviertenSchalter(CRadioSchalter * schalter);
  // The first member that is on, else the first member; null for an empty group.
  CRadioSchalter * getAktiviertenSchalter();
  int getAnzahlElemente() const { return static_cast<int>(mRadioSchalter.size()); }

private:
  std::list<CRadioSchalter *> mRadioSchalter; // in the order added; owned as child views
};
