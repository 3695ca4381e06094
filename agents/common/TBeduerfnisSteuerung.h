#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/views/KTasten.h"

#include <memory>
#include <string>

// The row of seven switches with which a statistics page chooses what it shows: overall
// satisfaction, one of the five needs, or the hotels. Every page that carries it mixes this in
// (TSeite derives from it and from a sub-menu) and provides setzeAuswahl(int need, bool hotels),
// which every choice reaches; the selector itself stores no choice. Need 0 hunger, 1 sport,
// 2 recreation, 3 fun, 4 adventure, 5 none (everything, or the hotels with the flag).
//
// A press reaches the page twice: first the pair of the switch going off, then the pair of the
// pressed one, so the pressed one's stays. The page builds the selector as the last step of its
// constructor and takes it down as the first step of its destructor.
template <class TSeite>
class TBeduerfnisSteuerung
{
public:
  // The switches in the order they are built and added; the first goes on as it joins.
  enum ESchalter
  {
    mcSchalterZufriedenheit,
    mcSchalterHunger,
    mcSchalterSpass,
    mcSchalterErholung,
    mcSchalterAbenteuer,
    mcSchalterSport,
    mcSchalterHotel,
    mcAnzahlBeduerfnisSchalter
  };

  CRadioGruppe * getBeduerfnisGruppe() const { return mpBeduerfnisGruppe; }
  CRadioSchalter * getBeduerfnisSchalter(int schalter) const { return mpBeduerfnisSchalter[schalter]; }

protected:
  TBeduerfnisSteuerung() = default;
  TBeduerfnisSteuerung(const TBeduerfnisSteuerung &) = delete;
  TBeduerfnisSteuerung & operator=(const TBeduerfnisSteuerung &) = delete;
  ~TBeduerfnisSteuerung() = default;

  void erstelleBeduerfnisSteuerung()
  {
    TSeite & seite = static_cast<TSeite &>(*this);
    mpBeduerfnisGruppe = new CRadioGruppe(CViewRechteck("RLMZ_Steuerung", seite.getGroesse()), "grafik/leer.png", true);
    const std::string ordner = "%Ingamemenue%allgemein/";
    for (int i = 0; i < mcAnzahlBeduerfnisSchalter; ++i)
    {
      const SZeile & zeile = zeilen()[i];
      const CViewRechteck rechteck(zeile.schluessel, mpBeduerfnisGruppe->getGroesse());
      auto * schalter = new CRadioSchalter(mpBeduerfnisGruppe, rechteck, ordner + zeile.bild + ".png",
                                           ordner + zeile.bild + "_an.png", KTasten::mcTC_NichtBelegt, false);
      mpBeduerfnisSchalter[i] = schalter;
      mpBeduerfnisBehandler[i] = std::make_unique<TBehandler>(this, zeile.methode);
      schalter->getEreignisAenderungSchaltZustand().anmelden(mpBeduerfnisBehandler[i].get());
      CRechteck unterschrift =
        ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), rechteck.getBreite(), rechteck.getHoehe());
      schalter->fuegeTexteFeldZu(unterschrift, L"");
      mpBeduerfnisGruppe->fuegeRadioSchalterZu(schalter);
    }
    seite.fuegeZu(mpBeduerfnisGruppe);
  }

  void loescheBeduerfnisSteuerung()
  {
    if (mpBeduerfnisGruppe == nullptr)
      return;
    const int reihenfolge[mcAnzahlBeduerfnisSchalter] = {mcSchalterHunger, mcSchalterSport,     mcSchalterErholung,
                                                         mcSchalterSpass,  mcSchalterAbenteuer, mcSchalterHotel,
                                                         mcSchalterZufriedenheit};
    for (int i : reihenfolge)
    {
      mpBeduerfnisSchalter[i]->getEreignisAenderungSchaltZustand().abmelden(mpBeduerfnisBehandler[i].get());
      mpBeduerfnisBehandler[i].reset();
      mpBeduerfnisGruppe->entferneRadioSchalter(mpBeduerfnisSchalter[i]);
      mpBeduerfnisSchalter[i] = nullptr;
    }
    static_cast<TSeite &>(*this).entferne(mpBeduerfnisGruppe);
    mpBeduerfnisGruppe = nullptr;
  }

  // Each ignores the state it is given: the old switch's call comes first, the new one's last.
  void wennZufriedenheitGewaehlt(bool) { static_cast<TSeite &>(*this).setzeAuswahl(5, false); }
  void wennHungerGewaehlt(bool) { static_cast<TSeite &>(*this).setzeAuswahl(0, false); }
  void wennSpassGewaehlt(bool) { static_cast<TSeite &>(*this).setzeAuswahl(3, false); }
  void wennErholungGewaehlt(bool) { static_cast<TSeite &>(*this).setzeAuswahl(2, false); }
  void wennAbenteuerGewaehlt(bool) { static_cast<TSeite &>(*this).setzeAuswahl(4, false); }
  void wennSportGewaehlt(bool) { static_cast<TSeite &>(*this).setzeAuswahl(1, false); }
  void wennHotelGewaehlt(bool) { static_cast<TSeite &>(*this).setzeAuswahl(5, true); }

private:
  using TBehandler = CEreignisBehandler1<TBeduerfnisSteuerung, bool>;
  struct SZeile
  {
    const char * schluessel; // layout key
    const char * bild;       // below "%Ingamemenue%allgemein/", without ".png"
    void (TBeduerfnisSteuerung::*methode)(bool);
  };
  static const SZeile (&zeilen())[mcAnzahlBeduerfnisSchalter]
  {
    static const SZeile tabelle[mcAnzahlBeduerfnisSchalter] = {
      {"RLMZ_SteuerungZufriedenheit", "schalter_zufriedenheit", &TBeduerfnisSteuerung::wennZufriedenheitGewaehlt},
      {"RLMZ_SteuerungHunger", "schalter_hunger", &TBeduerfnisSteuerung::wennHungerGewaehlt},
      {"RLMZ_SteuerungSpass", "schalter_spass", &TBeduerfnisSteuerung::wennSpassGewaehlt},
      {"RLMZ_SteuerungErholung", "schalter_erholung", &TBeduerfnisSteuerung::wennErholungGewaehlt},
      {"RLMZ_SteuerungAbenteuer", "schalter_abenteuer", &TBeduerfnisSteuerung::wennAbenteuerGewaehlt},
      {"RLMZ_SteuerungSport", "schalter_sport", &TBeduerfnisSteuerung::wennSportGewaehlt},
      {"RLMZ_SteuerungHotel", "schalter_hotel", &TBeduerfnisSteuerung::wennHotelGewaehlt},
    };
    return tabelle;
  }

  CRadioGruppe * mpBeduerfnisGruppe = nullptr; // a child of the page
  CRadioSchalter * mpBeduerfnisSchalter[mcAnzahlBeduerfnisSchalter] = {}; // members of the group
  std::unique_ptr<TBehandler> mpBeduerfnisBehandler[mcAnzahlBeduerfnisSchalter];
};
