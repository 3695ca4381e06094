#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/menus/AUnterMenue.h"

#include <memory>
#include <string>

class CDateiName;
class CRadioGruppe;
class CRadioSchalter;

// A window that shows one of three pages, chosen by three tab switches of a radio group. Every such
// window stands at the layout key "Menue" on the screen, its tabs at "MenueSteuerung" and
// "MenueSteuerungButton1..3". The subclass makes the pages, stores them in the three page pointers and
// adds them as children; the base only shows the chosen page and hides the others.
class PAVRIN_API AMenueMit3UnterMenues : public AUnterMenue
{
public:
  ~AMenueMit3UnterMenues() override;

  // 1, 2 or 3 switches that tab on and shows its page even when it was on; other numbers do nothing.
  void selektiereSchalter(int nummer);
  // The page behind tab 1, 2 or 3; null for any other number.
  IUnterView * getSeite(int tab) const;
  // The cross at the window's top right corner: its release closes the open window.
  CKnopf * getSchliessenKnopf() const { return mpSchliessenKnopf; }
  // Adds as every view does, and keeps the cross the last child: a backdrop or a panel a window adds
  // later would otherwise lie over it and take its clicks.
  void fuegeZu(IUnterView * view) override;

  // A window steps aside while a tool works on the map beneath it: its body is neither drawn nor hears
  // the mouse or the keys, and everywhere but at its cross it lets the map under it take the clicks.
  // The cross stays where it stood, drawn and working, so that the player who saw it there closes the
  // window with it and orders nothing on the map. Whatever the body changes meanwhile (a page shown,
  // a member's busy page) shows when the window comes back.
  void setBeiseite(bool beiseite);
  bool istBeiseite() const { return mBeiseite; }
  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override;
  void zeigeUnterViews() override;
  void kopiereZeichenflaecheAufBackbuffer(const CIntvector2D & versatz) override;
  void verteileTastaturEingabe(CTastaturZustand * tastatur) override;
  void verteileExklusiveTastaturEingabe(CTastaturZustand * tastatur) override;

protected:
  // The off and on pictures of tabs 1, 2 and 3.
  AMenueMit3UnterMenues(const CDateiName & aus1, const CDateiName & an1, const CDateiName & aus2,
                        const CDateiName & an2, const CDateiName & aus3, const CDateiName & an3);
  // Tabs with the pictures "<ordner><reiter>.png", off, and "<ordner><reiter>_an.png", on.
  AMenueMit3UnterMenues(const std::string & ordner, const char * reiter1, const char * reiter2, const char * reiter3);

  // The three pages over the layout key "UnterMenue", made in their order; the first one shows.
  template <class TSeite1, class TSeite2, class TSeite3>
  void erstelleSeiten()
  {
    const CViewRechteck rechteck = platziere("UnterMenue");
    setzeSeite(1, new TSeite1(rechteck));
    setzeSeite(2, new TSeite2(rechteck));
    setzeSeite(3, new TSeite3(rechteck));
  }
  // The page of that number (1 to 3), as a child; only page 1 shows.
  void setzeSeite(int nummer, IUnterView * seite);
  // Called after tab 1, 2 or 3 showed its page, from a click, a key or selektiereSchalter: a window
  // whose own parts belong to the chosen tab follows it here.
  virtual void wennSeiteGezeigt(int /*nummer*/) {}

  CRadioSchalter * mpSchalter1 = nullptr; // children of the group
  CRadioSchalter * mpSchalter2 = nullptr;
  CRadioSchalter * mpSchalter3 = nullptr;
  CRadioGruppe * mpRadioGruppe = nullptr; // a child view
  IUnterView * mpUnterMenue1 = nullptr; // pages: children, set by the subclass
  IUnterView * mpUnterMenue2 = nullptr;
  IUnterView * mpUnterMenue3 = nullptr;

private:
  using TBehandler = CEreignisBehandler1<AMenueMit3UnterMenues, bool>;

  void wennSchliessenKnopf(bool an);
  CKnopf * mpSchliessenKnopf = nullptr; // a child view
  std::unique_ptr<TBehandler> mpSchliessenBehandler;
  bool mBeiseite = false;

  // The layout key "Menue" on the screen: every three-tab window stands there.
  static CViewRechteck menueRechteck();
  // A tab's tooltip key: "Reiter_" and its off picture's file name without folder and extension.
  static std::string reiterSchluessel(const CDateiName & aus);

  CRadioSchalter * erstelleSchalter(int nummer, const CDateiName & aus, const CDateiName & an,
                                    std::unique_ptr<TBehandler> & behandler, void (AMenueMit3UnterMenues::*methode)(bool));
  void zeigeSeite(int nummer);
  void wennButton1(bool an);
  void wennButton2(bool an);
  void wennButton3(bool an);

  std::unique_ptr<TBehandler> mpVerbindung1;
  std::unique_ptr<TBehandler> mpVerbindung2;
  std::unique_ptr<TBehandler> mpVerbindung3;
};
