/*
 * Builds a text field in the parent view and refreshes it from staff count events. The constructor
 * makes the field first, then the two handlers, and registers them last, so an event finds
 * everything it uses in place. Both the first fill and each accepted event get their text from
 * getAnzeigeText. The same unsubscribe method serves the player's end and the destructor.
 */
#include "agents/commands/CAgentenBefehlAnzahlAngestellteAnzeigen.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/framework/views/IView.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"

#include <utility>

CAgentenBefehlAnzahlAngestellteAnzeigen::CAgentenBefehlAnzahlAngestellteAnzeigen(IView * mutterView,
                                                                                 CViewRechteck & rechteck,
                                                                                 std::string typName)
  : AAgentenBefehl(mutterView), mTypName(std::move(typName))
{
  erstelleTextFeld(rechteck);
  mpBehandlerAnzahl = std::make_unique<
    CEreignisBehandler2<CAgentenBefehlAnzahlAngestellteAnzeigen, const CAngestelltenPool *, const int>>(
    this, &CAgentenBefehlAnzahlAngestellteAnzeigen::wennAnzahlVeraendert);
  mpBehandlerSpielerZerstoert = std::make_unique<CEreignisBehandler0<CAgentenBefehlAnzahlAngestellteAnzeigen>>(
    this, &CAgentenBefehlAnzahlAngestellteAnzeigen::abmeldenVonEreignissen);
  anmeldenAnEreignisse();
}

CAgentenBefehlAnzahlAngestellteAnzeigen::~CAgentenBefehlAnzahlAngestellteAnzeigen()
{
  // Unregister before the resets below: the events were given raw pointers to these handlers,
  // which would dangle once the objects are freed.
  abmeldenVonEreignissen();
  mpBehandlerAnzahl.reset();
  mpBehandlerSpielerZerstoert.reset();
  // The field goes with the display, so a menu that gives the display back keeps no stale count.
  if (mpTextFeld != nullptr)
    mpView->entferne(mpTextFeld);
}

std::wstring CAgentenBefehlAnzahlAngestellteAnzeigen::getAnzeigeText(int anzahl, const CAngestelltenPool * pool)
{
  // The free places count over all staff kinds, not just the shown one: with a maximum of 10 and 7
  // employed in all, a count of 3 gives "3 (frei:3)".
  const int frei = pool != nullptr ? pool->getMaximaleAnzahlAngestellte() - pool->getAnzahlAllerAngestellter() : 0;
  return Int2WString(anzahl) + CUText(" (frei:").getText() + Int2WString(frei) + L")";
}

void CAgentenBefehlAnzahlAngestellteAnzeigen::erstelleTextFeld(CViewRechteck & rechteck)
{
  mpTextFeld = new CTextFeld(rechteck, 0xFFFFFFFFu, 0u);
  mpTextFeld->setTextFormat(0x21);
  mpView->fuegeZu(mpTextFeld);
  // Without a local player or a pool the field starts with a count of 0 and 0 free places.
  const CAngestelltenPool * pool = existiertLokalerSpieler() ? getLokalerSpieler().getAngestelltenPool() : nullptr;
  mpTextFeld->setText(getAnzeigeText(pool != nullptr ? pool->getAnzahl(mTypName) : 0, pool));
}

void CAgentenBefehlAnzahlAngestellteAnzeigen::wennAnzahlVeraendert(const CAngestelltenPool * pool, const int anzahl)
{
  // The subscription names only the staff kind and no pool, so the event's pool is compared with
  // the local player's own before its count is shown.
  if (!existiertLokalerSpieler() || pool == nullptr || pool != getLokalerSpieler().getAngestelltenPool())
    return;
  mpTextFeld->setText(getAnzeigeText(anzahl, pool));
}

void CAgentenBefehlAnzahlAngestellteAnzeigen::anmeldenAnEreignisse()
{
  CAngestelltenPool::anmeldenAnAngestelltenAnzahlWurdeVeraendert(mpBehandlerAnzahl.get(), mTypName);
  anmeldenAnLokalerSpielerWirdZerstoert(mpBehandlerSpielerZerstoert.get());
}

// Can run twice, first when the local player is destroyed and again from the destructor, so
// unregistering has to accept a handler that is already gone.
void CAgentenBefehlAnzahlAngestellteAnzeigen::abmeldenVonEreignissen()
{
  CAngestelltenPool::abmeldenVonAngestelltenAnzahlWurdeVeraendert(mpBehandlerAnzahl.get(), mTypName);
  abmeldenVonLokalerSpielerWirdZerstoert(mpBehandlerSpielerZerstoert.get());
}
