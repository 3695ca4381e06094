#pragma once

// The three period switches (since opening, last week, current week) that the guest balance page and
// the airport departures page share: one radio group on the page, each switch calling its own handler
// of the page. The page owns this object; the group and the switches are child views of the page.

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/views/KTasten.h"

#include <array>
#include <memory>
#include <string>

template <class TSeite>
class TZeitraumSchalter
{
public:
  using TMethode = void (TSeite::*)(bool);

  // Builds the group at "GIFBIL_Zeitraum_Gruppe" of the page and adds it. Adding the first switch
  // switches it on, so the since-opening handler runs once while this is built.
  TZeitraumSchalter(TSeite & seite, TMethode gesamt, TMethode letzteWoche, TMethode aktuell)
  {
    mpGruppe = new CRadioGruppe(ProzentToPixel(CRechteckeVerzeichnis().getRechteck("GIFBIL_Zeitraum_Gruppe"), seite.getBreite(),
                                               seite.getHoehe()),
                                "grafik/leer.png", true);
    static constexpr const char * schluessel[3] = {"GIFBIL_Zeitraum_Gesamt", "GIFBIL_Zeitraum_LetzteWoche",
                                                   "GIFBIL_Zeitraum_Aktuell"};
    static constexpr const char * bilder[3] = {"schalter_gesamt", "schalter_letztewoche", "schalter_aktuell"};
    const TMethode methoden[3] = {gesamt, letzteWoche, aktuell};
    const std::string ordner = "%Ingamemenue%agenten/manager/";
    for (std::size_t i = 0; i < 3; ++i)
    {
      const CRechteck r =
        ProzentToPixel(CRechteckeVerzeichnis().getRechteck(schluessel[i]), mpGruppe->getBreite(), mpGruppe->getHoehe());
      mpBehandler[i] = std::make_unique<CEreignisBehandler1<TSeite, bool>>(&seite, methoden[i]);
      mpSchalter[i] = mpGruppe->erstelleSchalter(CViewRechteck(r), ordner + bilder[i] + ".png",
                                                 ordner + bilder[i] + "_an.png", KTasten::mcTC_NichtBelegt,
                                                 mpBehandler[i].get());
    }
    seite.fuegeZu(mpGruppe);
  }
  TZeitraumSchalter(const TZeitraumSchalter &) = delete;
  TZeitraumSchalter & operator=(const TZeitraumSchalter &) = delete;

  // Disconnects and removes the switches, then the group from the page.
  void entferne(TSeite & seite)
  {
    if (mpGruppe == nullptr)
      return;
    for (std::size_t i = 0; i < 3; ++i)
    {
      mpSchalter[i]->getEreignisAenderungSchaltZustand().abmelden(mpBehandler[i].get());
      mpBehandler[i].reset();
      mpGruppe->entferneRadioSchalter(mpSchalter[i]);
      mpSchalter[i] = nullptr;
    }
    seite.entferne(mpGruppe);
    mpGruppe = nullptr;
  }

  CRadioGruppe * getGruppe() const { return mpGruppe; }
  // 0 since opening, 1 last week, 2 current week.
  CRadioSchalter * getSchalter(std::size_t i) const { return i < 3 ? mpSchalter[i] : nullptr; }

private:
  CRadioGruppe * mpGruppe = nullptr; // a child of the page until entferne
  std::array<CRadioSchalter *, 3> mpSchalter{};
  std::array<std::unique_ptr<CEreignisBehandler1<TSeite, bool>>, 3> mpBehandler;
};
