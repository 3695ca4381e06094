/*
 * Keeps the member list of a radio group beside the view tree and answers which switch is active.
 * The exclusion itself happens in the switches: one that is switched on asks the group for the
 * active member and turns that off first. The list must therefore match the child views whenever a
 * switch changes state.
 */
#include "gui/framework/controls/CRadioGruppe.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CRadioSchalter.h"

#include <utility>

CRadioGruppe::CRadioGruppe(const CRechteck & rechteck, std::string bild, bool maske)
  : CSkalierteGrafikView(rechteck, CIntvector2D(rechteck.getBreite(), rechteck.getHoehe()), bild, 0xFF000000u, maske)
{
}

CRadioGruppe::~CRadioGruppe() { mRadioSchalter.clear(); }

void CRadioGruppe::fuegeRadioSchalterZu(CRadioSchalter * schalter)
{
  if (schalter == nullptr)
    return;
  mRadioSchalter.push_back(schalter);
  fuegeZu(schalter);
  // If the first member is already on, this changes nothing and fires nothing; if another one is
  // on, the selection returns to the first.
  mRadioSchalter.front()->setSchaltZustand(true);
}

CRadioSchalter * CRadioGruppe::erstelleSchalter(const CViewRechteck & rechteck, const std::string & bildAus,
                                                const std::string & bildAn, int taste,
                                                CEreignisVerbindung1<bool> * behandler)
{
  auto * schalter = new CRadioSchalter(this, rechteck, bildAus, bildAn, taste, false);
  // Registered before the switch joins, since joining may already fire its event.
  schalter->getEreignisAenderungSchaltZustand().anmelden(behandler);
  CRechteck unterschrift =
    ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), schalter->getBreite(), schalter->getHoehe());
  schalter->fuegeTexteFeldZu(unterschrift, L"");
  fuegeRadioSchalterZu(schalter);
  return schalter;
}

void CRadioGruppe::entferneRadioSchalter(CRadioSchalter * schalter)
{
  // Leaves the list first, because entferne destroys the switch and the list must not hold a dead
  // pointer.
  std::erase(mRadioSchalter, schalter);
  if (schalter != nullptr)
    entferne(schalter);
}

void CRadioGruppe::setAktiviertenSchalter(CRadioSchalter * schalter)
{
  // A handler of the switch may change the list while it fires.
  const std::list<CRadioSchalter *> mitglieder = mRadioSchalter;
  // Entries are only compared until one matches.
  for (CRadioSchalter * s : mitglieder)
    if (s == schalter)
      s->setSchaltZustand(true);
}

CRadioSchalter * CRadioGruppe::getAktiviertenSchalter()
{
  if (mRadioSchalter.empty())
    return nullptr;
  for (CRadioSchalter * s : mRadioSchalter)
    if (s->getSchaltZustand())
      return s;
  // This fallback may itself be off, so the result alone does not prove that a switch is on.
  return mRadioSchalter.front();
}
