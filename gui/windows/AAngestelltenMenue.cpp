/*
 * Ties a page to three class-wide staff events and to the game state's mode event, and renews
 * heading and command collections as they arrive. The staff events are not bound to one member, so
 * the employer and state handlers first compare the sender with the page's own member. The event
 * sources are handed raw handler pointers; each handler is therefore signed off before it is
 * freed. The active pointer owns nothing: it names the main or the general collection and is
 * cleared before that one is recycled.
 */
#include "gui/windows/AAngestelltenMenue.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CUText.h"
#include "foundation/CWText.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestellter.h"

AAngestelltenMenue::AAngestelltenMenue(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AUnterMenue(rechteck), mpAngestellter(angestellter)
{
  mpArbeitgeberVerbindung = std::make_unique<CEreignisBehandler2<AAngestelltenMenue, CAngestellter *, ISpieler *>>(
    this, &AAngestelltenMenue::wennArbeitgeberDesAngestelltenWechselt);
  CAngestellter::anmeldenAnArbeitgeberWechselt(mpArbeitgeberVerbindung.get());
  mpZerstoerungsVerbindung = std::make_unique<CEreignisBehandler1<AAngestelltenMenue, CAngestellter *>>(
    this, &AAngestelltenMenue::wennAngestellterZerstoertWird);
  CAngestellter::anmeldenAnAngestellterZerstoertSich(mpZerstoerungsVerbindung.get());
  mpZustandsVerbindung = std::make_unique<CEreignisBehandler1<AAngestelltenMenue, CAngestellter *>>(
    this, &AAngestelltenMenue::wennAngestellterZustandWechselt);
  CAngestellter::anmeldenAnAenderungZustand(mpZustandsVerbindung.get());

  erstelleAllgemeineBefehle();

  // The heading constant is a percentage of the page height, and the cast cuts the fraction off:
  // at 7.5 percent, a page 250 pixels high would get 18 pixels, not 18.75.
  const int hoehe = static_cast<int>(static_cast<float>(getHoehe()) * mcUeberschriftenHoehe / 100.0f);
  mpUeberschrift = new CTextFeld(CRechteck(0, 0, getBreite(), hoehe), 0xFFFFFFFFu, 0);
  mpUeberschrift->setTextFormat(33);
  fuegeZu(mpUeberschrift);
  // Needs the text field made just above; without it the method returns and the heading stays
  // blank.
  erstelleUeberschriftenText();
  setSichtbar(true);

  mpSpielModusVerbindung = std::make_unique<CEreignisBehandler1<AAngestelltenMenue, int>>(
    this, &AAngestelltenMenue::wennAenderungSpielModus);
  if (existiertSpielZustand())
    getSpielZustand().anmeldenAnEreignisAenderungSpielModus(mpSpielModusVerbindung.get());
}

AAngestelltenMenue::~AAngestelltenMenue()
{
  // Signed off first, so that no mode change can reach the collections while they are being given
  // back. If the game state is already gone there is nothing to sign off from, and the handler is
  // merely freed.
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungSpielModus(mpSpielModusVerbindung.get());
  mpSpielModusVerbindung.reset();
  setSichtbar(false);
  recycleAllgemeineBefehle();
  CAngestellter::abmeldenVonAenderungZustand(mpZustandsVerbindung.get());
  mpZustandsVerbindung.reset();
  trenneArbeitgeberUndZerstoerung();
}

// Can run twice, once when a staff member is destroyed and again from the destructor. The null
// checks and resets make the second run do nothing.
void AAngestelltenMenue::trenneArbeitgeberUndZerstoerung()
{
  if (mpArbeitgeberVerbindung)
    CAngestellter::abmeldenVonArbeitgeberWechselt(mpArbeitgeberVerbindung.get());
  mpArbeitgeberVerbindung.reset();
  if (mpZerstoerungsVerbindung)
    CAngestellter::abmeldenVonAngestellterZerstoertSich(mpZerstoerungsVerbindung.get());
  mpZerstoerungsVerbindung.reset();
}

CViewRechteck AAngestelltenMenue::getViewRechteck(int spalte, int zeile, int breite, int hoehe)
{
  // Works in percent of the page; the size passed at the end turns the result into pixels. The
  // rows share what the heading leaves of the field height. With a field 100 by 100, a heading of
  // 10, 4 columns and 3 rows, a cell would be 25 wide and 30 high, and column 2, row 1 would start
  // at 50 and 40, plus the offsets.
  const float zb = mcButtonFeldBreite / static_cast<float>(mcAnzahlSpalten);
  const float zh = (mcButtonFeldHoehe - mcUeberschriftenHoehe) / static_cast<float>(mcAnzahlZeilen);
  const float links = static_cast<float>(spalte) * zb + mcButtonFeldOffsetX;
  const float oben = static_cast<float>(zeile) * zh + mcUeberschriftenHoehe + mcButtonFeldOffsetY;
  return CViewRechteck(CFloatRechteck(links, oben, static_cast<float>(breite) * zb, static_cast<float>(hoehe) * zh),
                       getGroesse());
}

CAngestelltenBefehlsSammlung * AAngestelltenMenue::produziereGitterSammlung(const std::string & hintergrund)
{
  return getFabrik().produziereBefehlsSammlung(this, mpAngestellter,
                                               getViewRechteck(0, 0, mcAnzahlSpalten, mcAnzahlZeilen),
                                               mcAnzahlSpalten, mcAnzahlZeilen, hintergrund);
}

CAngestelltenBefehlsSammlung * AAngestelltenMenue::produziereHauptSammlung()
{
  // The factory is checked here because getFabrik dereferences it unconditionally.
  if (mpAngestellter == nullptr || !mpAngestellter->hatArbeitgeber() || getAngestelltenBefehlsFabrik() == nullptr)
    return nullptr;
  // Overwrites the pointer without looking at it, so an earlier main collection has to go through
  // recycleHauptSammlung first.
  mpHauptBefehlsSammlung = produziereGitterSammlung();
  mpAktiveBefehlsSammlung = mpHauptBefehlsSammlung;
  return mpHauptBefehlsSammlung;
}

void AAngestelltenMenue::recycleHauptSammlung()
{
  if (mpHauptBefehlsSammlung == nullptr)
    return;
  // Only an alias of the main collection is cleared; if the general one is active, it stays so.
  if (mpAktiveBefehlsSammlung == mpHauptBefehlsSammlung)
    mpAktiveBefehlsSammlung = nullptr;
  recycleSammlung(mpHauptBefehlsSammlung);
  mpHauptBefehlsSammlung = nullptr;
}

void AAngestelltenMenue::erstelleAllgemeineBefehle()
{
  if (getAngestelltenBefehlsFabrik() == nullptr)
    return;
  mpAllgemeineBefehlsSammlung = produziereGitterSammlung();
  mpAktiveBefehlsSammlung = mpAllgemeineBefehlsSammlung;
}

void AAngestelltenMenue::recycleAllgemeineBefehle()
{
  // Must come before the recycling, or the active pointer would be left naming a collection that
  // was given back. With another collection active it is not touched.
  if (mpAktiveBefehlsSammlung == mpAllgemeineBefehlsSammlung)
    mpAktiveBefehlsSammlung = nullptr;
  recycleSammlung(mpAllgemeineBefehlsSammlung);
  mpAllgemeineBefehlsSammlung = nullptr;
}

void AAngestelltenMenue::recycleSammlung(CAngestelltenBefehlsSammlung * sammlung)
{
  if (getAngestelltenBefehlsFabrik() != nullptr)
    getFabrik().recycleBefehl(sammlung);
  else
    delete sammlung;
}

void AAngestelltenMenue::erstelleUeberschriftenText()
{
  if (mpUeberschrift == nullptr || mpAngestellter == nullptr)
    return;
  const std::wstring art = CUText(mpAngestellter->getTypNamen()).getText();
  const std::wstring zustand = CUText(mpAngestellter->getZustandsBeschreibung()).getText();
  // With an employer the line runs kind, employer's name, state; without one, a prefix for the
  // unemployed stands before the kind and the employer part is dropped.
  if (const ISpieler * arbeitgeber = mpAngestellter->getArbeitgeberConst())
    mpUeberschrift->setText(art + CUText(", Arbeitgeber: ").getText() + CWText(arbeitgeber->getNamen()).getText() +
                            L", " + zustand);
  else
    mpUeberschrift->setText(CUText("Einer der arbeitslosen ").getText() + art + L", " + zustand);
}

void AAngestelltenMenue::setzeZurueckInGrundzustand()
{
  // Null when the factory was missing or the active collection has been given back; there is then
  // no selection to clear.
  if (mpAktiveBefehlsSammlung != nullptr)
    mpAktiveBefehlsSammlung->setzeAuswahlZurueck();
}

void AAngestelltenMenue::wennArbeitgeberDesAngestelltenWechselt(CAngestellter * angestellter, ISpieler *)
{
  if (angestellter != mpAngestellter)
    return;
  erstelleUeberschriftenText();
  // The old collection goes first, since creating the new one overwrites its pointer. The mode is
  // set last, so that a mode event raised by it finds the new collection and not the recycled one.
  recycleAllgemeineBefehle();
  erstelleAllgemeineBefehle();
  if (existiertSpielZustand())
    getSpielZustand().setSpielAnsichtsModus(SAM_Info, nullptr);
}

void AAngestelltenMenue::wennAngestellterZerstoertWird(CAngestellter *)
{
  // Any destruction ends listening to both events; the window of a destroyed member of its own is
  // closed by its owner.
  trenneArbeitgeberUndZerstoerung();
}

void AAngestelltenMenue::wennAngestellterZustandWechselt(CAngestellter * angestellter)
{
  if (angestellter == mpAngestellter)
    erstelleUeberschriftenText();
}

void AAngestelltenMenue::wennAenderungSpielModus(int modus)
{
  // Other modes are ignored: they are what a pressed tool switch sets, and clearing the selection
  // then would undo that press.
  if (modus == SAM_Info)
    setzeZurueckInGrundzustand();
}
