#pragma once

#include "foundation/CEreignisVerbindung1.h"
#include "gui/startscreens/AHauptMenueScreens.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CRadioGruppe;
class CRadioSchalter;

// A start screen whose radio group chooses the sub-screen shown beside it: switching a member on
// replaces the shown sub-screen by a new one of that member's kind. An invisible placeholder switch,
// the group's first, is on while no sub-screen is chosen.
class PAVRIN_API AUnterMenueWahlScreen : public AHauptMenueScreens
{
public:
  ~AUnterMenueWahlScreen() override;

  CRadioGruppe * getRadioGruppe() const { return mpRadioGruppe; }
  CRadioSchalter * getSchalterDummy() const { return mpSchalterDummy; }
  AUnterMenue * getUnterMenue() const { return mpUnterMenue; }
  // The members that choose a sub-screen, in their order, without the placeholder.
  std::vector<CRadioSchalter *> getWahlSchalter() const;

  // Escape closes the chosen sub-screen first, and only then leaves this screen.
  bool kannZurueck() const override { return mpUnterMenue != nullptr || AHauptMenueScreens::kannZurueck(); }
  void geheZurueck() override;

protected:
  using TUnterMenueFabrik = AUnterMenue * (*)(const CViewRechteck & rechteck);

  // A member of the group: its layout key, its pictures "<bild>.png" and "<bild>_an.png" in the
  // screen's folder, its key, its label and the label's layout key, and the sub-screen it shows.
  struct SWahlSchalter
  {
    CRadioSchalter ** ziel;
    const char * schluessel;
    const char * bild;
    int taste;
    const char * beschriftung;
    const char * beschriftungsSchluessel;
    TUnterMenueFabrik fabrik;
  };

  template <class TMenue>
  static AUnterMenue * erzeuge(const CViewRechteck & rechteck)
  {
    return new TMenue(rechteck);
  }

  explicit AUnterMenueWahlScreen(const CViewRechteck & rechteck);

  // The group at "HM_RadioGruppe" with the placeholder and then the members, in this order.
  void erstelleWahlGruppe(const std::string & ordner, std::initializer_list<SWahlSchalter> schalter);
  // The shown sub-screen has gone for a newly chosen one.
  virtual void wennUnterMenueErsetzt() {}
  // Removes the shown sub-screen, if any, before the screen itself goes.
  void entferneUnterMenue();

private:
  class CWahlBehandler : public CEreignisVerbindung1<bool>
  {
  public:
    CWahlBehandler(AUnterMenueWahlScreen & screen, TUnterMenueFabrik fabrik) : mScreen(screen), mFabrik(fabrik) {}
    void aufrufen(bool an) override;

  private:
    AUnterMenueWahlScreen & mScreen;
    TUnterMenueFabrik mFabrik;
  };

  void waehleMenueAn(AUnterMenue * menue);
  void erstelleSchalter(const std::string & ordner, const SWahlSchalter & s);

  CRadioGruppe * mpRadioGruppe = nullptr; // child views, as are the switches
  CRadioSchalter * mpSchalterDummy = nullptr;
  std::vector<std::pair<CRadioSchalter *, std::unique_ptr<CWahlBehandler>>> mSchalter;
  AUnterMenue * mpUnterMenue = nullptr;
};
