/*
 * Builds a window from a radio group with three tabs, three pages and a closing cross. A tab that
 * goes on reaches its wennButton method, which leads to zeigeSeite; there one page is shown, the
 * others are hidden and the subclass is told through wennSeiteGezeigt. selektiereSchalter takes
 * the same path from code. While mBeiseite is set, the overrides for hit testing, drawing and keys
 * leave out everything but the cross.
 */
#include "gui/framework/menus/AMenueMit3UnterMenues.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielZustand.h"

#include <list>

// Static because it supplies the base class's argument, before this object's own members exist.
// The graphics engine must already be there, since the percentages are turned into pixels with its
// resolution.
CViewRechteck AMenueMit3UnterMenues::menueRechteck()
{
  IGrafik * grafik = getPavrinManager().getGrafikEngine();
  return CViewRechteck(
    ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), grafik->getAufloesungX(), grafik->getAufloesungY()));
}

AMenueMit3UnterMenues::AMenueMit3UnterMenues(const CDateiName & aus1, const CDateiName & an1, const CDateiName & aus2,
                                             const CDateiName & an2, const CDateiName & aus3, const CDateiName & an3)
  : AUnterMenue(menueRechteck())
{
  // Made before the tabs, because erstelleSchalter measures them against the group and creates
  // them through it.
  mpRadioGruppe =
    new CRadioGruppe(ProzentToPixel(getRechteck("MenueSteuerung"), getBreite(), getHoehe()), "grafik/leer.png", true);
  mpSchalter1 = erstelleSchalter(1, aus1, an1, mpVerbindung1, &AMenueMit3UnterMenues::wennButton1);
  mpSchalter2 = erstelleSchalter(2, aus2, an2, mpVerbindung2, &AMenueMit3UnterMenues::wennButton2);
  mpSchalter3 = erstelleSchalter(3, aus3, an3, mpVerbindung3, &AMenueMit3UnterMenues::wennButton3);
  fuegeZu(mpRadioGruppe);
  // Every window can be closed with the mouse, right of its tabs; Escape closes it through the surface.
  mpSchliessenKnopf = new CKnopf(platziere("MenueSchliessen"), "grafik/steuerelemente/kreuz.png",
                                 "grafik/steuerelemente/kreuz.png", mcTC_NichtBelegt, true, false);
  mpSchliessenKnopf->setToolTip("MenueSchliessen");
  mpSchliessenBehandler = std::make_unique<TBehandler>(this, &AMenueMit3UnterMenues::wennSchliessenKnopf);
  mpSchliessenKnopf->getEreignisAenderungSchaltZustand().anmelden(mpSchliessenBehandler.get());
  fuegeZu(mpSchliessenKnopf);
}

void AMenueMit3UnterMenues::fuegeZu(IUnterView * view)
{
  AUnterMenue::fuegeZu(view);
  // The first test covers the radio group, which the constructor adds before there is a cross; the
  // second covers the cross itself.
  if (mpSchliessenKnopf == nullptr || view == mpSchliessenKnopf)
    return;
  // The click walk asks the last child first, and the drawing paints it last.
  std::list<IUnterView *> & kinder = getUnterViewListe();
  // Only the pointer moves within the list; the button itself is neither destroyed nor registered
  // anew.
  kinder.remove(mpSchliessenKnopf);
  kinder.push_back(mpSchliessenKnopf);
}

void AMenueMit3UnterMenues::setBeiseite(bool beiseite)
{
  if (beiseite == mBeiseite)
    return;
  mBeiseite = beiseite;
  setSollGezeigtWerden(true);
}

bool AMenueMit3UnterMenues::anDieserStelleDurchsichtig(const CIntvector2D & stelle)
{
  // True means that a click at this point goes through to what lies beneath. Set aside, the window
  // is solid only where the cross is visible, contains the point and is itself solid there. The
  // cross expects the point relative to its own corner: with the cross at (300, 5), the point
  // (310, 12) is asked as (10, 7).
  if (!mBeiseite)
    return AUnterMenue::anDieserStelleDurchsichtig(stelle);
  // The cross is all that is left of the window.
  return mpSchliessenKnopf == nullptr || !mpSchliessenKnopf->istSichtbar() ||
         !mpSchliessenKnopf->istIntvector2DInRechteck(stelle) ||
         mpSchliessenKnopf->anDieserStelleDurchsichtig(stelle - mpSchliessenKnopf->getPosition());
}

void AMenueMit3UnterMenues::zeigeUnterViews()
{
  if (!mBeiseite)
  {
    AUnterMenue::zeigeUnterViews();
    return;
  }
  if (mpSchliessenKnopf != nullptr)
    zeigeUnterView(*mpSchliessenKnopf);
}

// The cross's position is relative to the window, so the window's own position is added to the
// offset handed on.
void AMenueMit3UnterMenues::kopiereZeichenflaecheAufBackbuffer(const CIntvector2D & versatz)
{
  if (!mBeiseite)
  {
    AUnterMenue::kopiereZeichenflaecheAufBackbuffer(versatz);
    return;
  }
  // A part of the body with a surface of its own would otherwise still reach the screen.
  if (mpSchliessenKnopf != nullptr && mpSchliessenKnopf->istSichtbar())
    mpSchliessenKnopf->kopiereZeichenflaecheAufBackbuffer(getPosition() + versatz);
}

void AMenueMit3UnterMenues::verteileTastaturEingabe(CTastaturZustand * tastatur)
{
  // The body's keys (the tabs', the commands') belong to buttons the player does not see.
  if (!mBeiseite)
    AUnterMenue::verteileTastaturEingabe(tastatur);
}

// Exclusive keys arrive by a separate path and need the same gate, or the hidden body would still
// receive them.
void AMenueMit3UnterMenues::verteileExklusiveTastaturEingabe(CTastaturZustand * tastatur)
{
  if (!mBeiseite)
    AUnterMenue::verteileExklusiveTastaturEingabe(tastatur);
}

namespace
{
// The game state the windows stand in; a window made without a game (a test) closes nothing.
struct SFensterSpielZustand : ASpielZustandKlient
{
  using ASpielZustandKlient::existiertSpielZustand;
  using ASpielZustandKlient::getSpielZustand;
};
} // namespace

void AMenueMit3UnterMenues::wennSchliessenKnopf(bool an)
{
  if (!an && SFensterSpielZustand::existiertSpielZustand())
    SFensterSpielZustand::getSpielZustand().schliesseOffenesMenue();
}

// Nothing is put between folder and name, so the folder has to end with its separator: "a/" and
// "bau" give "a/bau.png" and "a/bau_an.png".
AMenueMit3UnterMenues::AMenueMit3UnterMenues(const std::string & ordner, const char * reiter1, const char * reiter2,
                                             const char * reiter3)
  : AMenueMit3UnterMenues(CDateiName(ordner + reiter1 + ".png"), CDateiName(ordner + reiter1 + "_an.png"),
                          CDateiName(ordner + reiter2 + ".png"), CDateiName(ordner + reiter2 + "_an.png"),
                          CDateiName(ordner + reiter3 + ".png"), CDateiName(ordner + reiter3 + "_an.png"))
{
}

void AMenueMit3UnterMenues::setzeSeite(int nummer, IUnterView * seite)
{
  // Addresses of the members, so that the assignment below reaches the member itself and not a
  // copy.
  IUnterView ** seiten[] = {&mpUnterMenue1, &mpUnterMenue2, &mpUnterMenue3};
  // With a number outside 1 to 3 the page is neither stored nor added as a child.
  if (nummer < 1 || nummer > 3)
    return;
  *seiten[nummer - 1] = seite;
  fuegeZu(seite);
  seite->setSichtbar(nummer == 1);
}

CRadioSchalter * AMenueMit3UnterMenues::erstelleSchalter(int nummer, const CDateiName & aus, const CDateiName & an,
                                                         std::unique_ptr<TBehandler> & behandler,
                                                         void (AMenueMit3UnterMenues::*methode)(bool))
{
  // Indexed with nummer - 1 without a check, so nummer must be 1 to 3.
  static constexpr int tasten[] = {mcTC_MenueMatrix0x0, mcTC_MenueMatrix1x0, mcTC_MenueMatrix2x0};
  // In percent of the group, not of the window, because the tab is the group's child.
  const CRechteck r = ProzentToPixel(getRechteck("MenueSteuerungButton" + std::to_string(nummer)),
                                     mpRadioGruppe->getBreite(), mpRadioGruppe->getHoehe());
  // Fills the caller's member before the switch is made: the switch is given the bare pointer,
  // while the member keeps the handler alive.
  behandler = std::make_unique<TBehandler>(this, methode);
  CRadioSchalter * schalter = mpRadioGruppe->erstelleSchalter(CViewRechteck(r), aus.getName(), an.getName(),
                                                              tasten[nummer - 1], behandler.get());
  schalter->setToolTip(reiterSchluessel(aus));
  return schalter;
}

std::string AMenueMit3UnterMenues::reiterSchluessel(const CDateiName & aus)
{
  // The tab's picture names what it opens, and unlike the rectangle's default name it differs per tab.
  std::string stamm = aus.getName();
  // The folder goes first, so that a dot in a folder name is not taken for the extension's:
  // "a.b/bau" becomes "bau". In full, "grafik/bau.png" gives "bau.png", then "bau", then
  // "Reiter_bau".
  const std::size_t ordner = stamm.find_last_of("/\\");
  if (ordner != std::string::npos)
    stamm.erase(0, ordner + 1);
  const std::size_t punkt = stamm.rfind('.');
  if (punkt != std::string::npos)
    stamm.erase(punkt);
  return "Reiter_" + stamm;
}

AMenueMit3UnterMenues::~AMenueMit3UnterMenues()
{
  if (mpSchliessenKnopf != nullptr)
    mpSchliessenKnopf->getEreignisAenderungSchaltZustand().abmelden(mpSchliessenBehandler.get());
  // The pages are children of the window, so only the pointers are cleared here.
  mpUnterMenue1 = nullptr;
  mpUnterMenue2 = nullptr;
  mpUnterMenue3 = nullptr;
  CRadioSchalter * schalter[] = {mpSchalter1, mpSchalter2, mpSchalter3};
  std::unique_ptr<TBehandler> * verbindungen[] = {&mpVerbindung1, &mpVerbindung2, &mpVerbindung3};
  for (int i = 0; i < 3; ++i)
  {
    if (schalter[i] == nullptr)
      continue;
    // For each tab the handler is taken off while both it and the switch exist, then destroyed,
    // and only then does the switch leave the group. The group has to outlast this loop and is
    // removed after it.
    schalter[i]->getEreignisAenderungSchaltZustand().abmelden(verbindungen[i]->get());
    verbindungen[i]->reset();
    mpRadioGruppe->entferneRadioSchalter(schalter[i]);
  }
  entferne(mpRadioGruppe);
}

void AMenueMit3UnterMenues::selektiereSchalter(int nummer)
{
  CRadioSchalter * schalter[] = {mpSchalter1, mpSchalter2, mpSchalter3};
  if (nummer < 1 || nummer > 3)
    return;
  // The page is shown explicitly as well, so it appears even if the tab was already on and reports
  // no change. Where the switch does report one, zeigeSeite runs twice, so wennSeiteGezeigt must
  // tolerate a repeated call.
  mpRadioGruppe->setAktiviertenSchalter(schalter[nummer - 1]);
  zeigeSeite(nummer);
}

IUnterView * AMenueMit3UnterMenues::getSeite(int tab) const
{
  IUnterView * const seiten[] = {mpUnterMenue1, mpUnterMenue2, mpUnterMenue3};
  // Also null for a valid tab whose page has not been set yet.
  return tab >= 1 && tab <= 3 ? seiten[tab - 1] : nullptr;
}

void AMenueMit3UnterMenues::zeigeSeite(int nummer)
{
  IUnterView * seiten[] = {mpUnterMenue1, mpUnterMenue2, mpUnterMenue3};
  // Pages not yet set are skipped. For number 2, i = 1 is shown while i = 0 and i = 2 are hidden.
  for (int i = 0; i < 3; ++i)
    if (seiten[i] != nullptr)
      seiten[i]->setSichtbar(i + 1 == nummer);
  // Last, so that an override finds the visibility of the pages already settled.
  wennSeiteGezeigt(nummer);
}

void AMenueMit3UnterMenues::wennButton1(bool an)
{
  // A tab going off does nothing, as the tab going on hides the other pages; the order of the two
  // reports therefore does not matter.
  if (an)
    zeigeSeite(1);
}

void AMenueMit3UnterMenues::wennButton2(bool an)
{
  if (an)
    zeigeSeite(2);
}

void AMenueMit3UnterMenues::wennButton3(bool an)
{
  if (an)
    zeigeSeite(3);
}
