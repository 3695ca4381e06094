/*
 * Builds the page on which the player hires staff and follows his own staff numbers. The
 * constructor lays out pictures and texts, asks the command factory for the hire buttons and signs
 * up for the pool's count events. From then on an event runs through its kind's handler into
 * zeigeAnzahl, which drops other players' pools and writes the kind's number and the total. The
 * index into gAngestelltenArten is shared by buttons, number texts and handlers, so these arrays
 * must keep one order. The destructor gives back commands and pictures and signs the handlers off.
 */
#include "agents/staff/CAngestelltenUebersichtMenueEinstellen.h"

#include "agents/commands/CAgentenBefehlsFabrik.h"
#include "agents/staff/SAngestelltenArt.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"

#include <string>

// The texts must exist before the last two steps: the count handlers and
// anzahlAllerAngestelltenErneuern write through mpAnzahlTexte and mpAlleText without a null check.
CAngestelltenUebersichtMenueEinstellen::CAngestelltenUebersichtMenueEinstellen(const CViewRechteck & rechteck)
  : AAgentenUnterMenue(rechteck)
{
  // The backdrop first: a view added later lies above it, so the hire buttons stay visible and
  // take the clicks.
  erstelleAnzeiger();
  erstelleEinstellenBefehle();
  ueberallAnmelden();
  anzahlAllerAngestelltenErneuern();
}

CAngestelltenUebersichtMenueEinstellen::~CAngestelltenUebersichtMenueEinstellen()
{
  // The commands came from the factory, so they go back to it instead of being deleted here.
  // Entries are still null if there was no factory when the page was built.
  if (CAgentenBefehlsFabrik * fabrik = getAgentenBefehlsFabrik())
    for (IAgentenBefehl *& befehl : mpEinstellenBefehle)
      if (befehl != nullptr)
      {
        fabrik->recycleBefehl(befehl);
        befehl = nullptr;
      }
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  for (int i = 0; i < 6; ++i)
  {
    if (mpBildAnzeigen[i] != nullptr)
    {
      // The display lets go of the picture before the picture is recycled below; otherwise it
      // would still point at one that has been given back.
      mpBildAnzeigen[i]->setHintergrundGrafik(nullptr);
      entferne(mpBildAnzeigen[i]);
      mpBildAnzeigen[i] = nullptr;
    }
    if (mpBilder[i] != nullptr && grafik != nullptr)
      grafik->recycleGrafikObjekt(mpBilder[i]);
    mpBilder[i] = nullptr;
  }
  for (int art = 0; art < mcAnzahlArten; ++art)
  {
    // The pool was handed the bare pointer under this kind's name. The handler is therefore signed
    // off with the same name before reset frees it, or a later hire could call into a destroyed
    // page.
    CAngestelltenPool::abmeldenVonAngestelltenAnzahlWurdeVeraendert(mpBehandler[art].get(),
                                                                    gAngestelltenArten[art].typName);
    mpBehandler[art].reset();
  }
}

// Gives null without a local player, so callers check the result before they use it.
const CAngestelltenPool * CAngestelltenUebersichtMenueEinstellen::lokalerPool()
{
  return existiertLokalerSpieler() ? getLokalerSpieler().getAngestelltenPoolConst() : nullptr;
}

void CAngestelltenUebersichtMenueEinstellen::erstelleEinstellenBefehle()
{
  // Without a factory the page still shows its numbers; the command entries then stay null.
  CAgentenBefehlsFabrik * fabrik = getAgentenBefehlsFabrik();
  if (fabrik == nullptr)
    return;
  for (int art = 0; art < mcAnzahlArten; ++art)
  {
    const SAngestelltenArt & a = gAngestelltenArten[art];
    // For kind 0 the layout key is "AgentenMenueBauarbeiterEinstellen" and the picture path below
    // ends in "agenten/architekt/knopf_einstellen".
    CViewRechteck r(std::string("AgentenMenue") + a.typName + "Einstellen", getGroesse());
    mpEinstellenBefehle[art] = fabrik->produziereBefehlEinstellen(
      this, r, a.typName, std::string("%Ingamemenue%agenten/") + a.ordner + "/knopf_einstellen");
  }
}

void CAngestelltenUebersichtMenueEinstellen::erstelleAnzeiger()
{
  erstelleGrafikObjekt(&mpBilder[0], "%Ingamemenue%angestellte/uebersicht/backdrop.png");
  erstelleGrafikAnzeigeObjekt(&mpBildAnzeigen[0], "AgentenMenueAngestellterTextfeld", mpBilder[0], nullptr);
  erstelleGrafikObjekt(&mpBilder[1], "%Ingamemenue%allgemein/reiter_ueberschrift.png");
  erstelleGrafikAnzeigeObjekt(&mpBildAnzeigen[1], "AgentenMenueAngestellterUeberschriftFeld", mpBilder[1], nullptr);
  // Places 0 and 1 of both picture arrays hold the backdrop and the heading band, so kinds 0 to 3
  // use places 2 to 5; the spy's figure is mpBilder[5].
  for (int art = 0; art < mcAnzahlArten; ++art)
    erstelleGrafikObjekt(&mpBilder[2 + art],
                         std::string("%Ingamemenue%agenten/") + gAngestelltenArten[art].ordner + "/ikon_figur.png");
  for (int art = 0; art < mcAnzahlArten; ++art)
    erstelleGrafikAnzeigeObjekt(&mpBildAnzeigen[2 + art],
                                std::string("AgentenMenue") + gAngestelltenArten[art].typName + "Figur",
                                mpBilder[2 + art], nullptr);

  erstelleTextAnzeigeObjekt(&mpUeberschrift, "AgentenMenueAngestellterUeberschriftText",
                            CUText("Personal - Angestellte").getText(), 0, 0xFFFFFFFFu, 1);
  mpUeberschrift->setTextFormat(0x21);
  const CAngestelltenPool * pool = lokalerPool();
  // Same order as gAngestelltenArten, because the loop below uses one index for both. Without a
  // pool the numbers start at 0.
  const int anzahlen[mcAnzahlArten] = {pool ? pool->getAnzahlBauarbeiter() : 0, pool ? pool->getAnzahlAnimateure() : 0,
                                       pool ? pool->getAnzahlBerater() : 0, pool ? pool->getAnzahlSpione() : 0};
  for (int art = 0; art < mcAnzahlArten; ++art)
  {
    erstelleTextAnzeigeObjekt(&mpAnzahlTexte[art], std::string("AgentenMenue") + gAngestelltenArten[art].typName + "Anzahl",
                              Int2WString(anzahlen[art]), 0, 0xFFFFFFFFu, 1);
    mpAnzahlTexte[art]->setTextFormat(0x21);
  }
  // A start text: the constructor's last step replaces it if there is a local pool, otherwise it
  // stays.
  erstelleTextAnzeigeObjekt(&mpAlleText, "AgentenMenueAlleAngestelltenAnzahl", L"0(6)", 0, 0xFFFFFFFFu, 1);
  mpAlleText->setTextFormat(0x21);
}

void CAngestelltenUebersichtMenueEinstellen::ueberallAnmelden()
{
  // The order must match gAngestelltenArten: methoden[2] is signed up under "Berater". A swapped
  // pair would write one kind's number into another kind's field.
  void (CAngestelltenUebersichtMenueEinstellen::*methoden[mcAnzahlArten])(const CAngestelltenPool *, int) = {
    &CAngestelltenUebersichtMenueEinstellen::wennAnzahlBauarbeiterHatSichGeaendert,
    &CAngestelltenUebersichtMenueEinstellen::wennAnzahlAnimateureHatSichGeaendert,
    &CAngestelltenUebersichtMenueEinstellen::wennAnzahlBeraterHatSichGeaendert,
    &CAngestelltenUebersichtMenueEinstellen::wennAnzahlSpioneHatSichGeaendert};
  for (int art = 0; art < mcAnzahlArten; ++art)
  {
    mpBehandler[art] = std::make_unique<TBehandler>(this, methoden[art]);
    CAngestelltenPool::anmeldenAnAngestelltenAnzahlWurdeVeraendert(mpBehandler[art].get(),
                                                                   gAngestelltenArten[art].typName);
  }
}

void CAngestelltenUebersichtMenueEinstellen::anzahlAllerAngestelltenErneuern()
{
  const CAngestelltenPool * pool = lokalerPool();
  if (pool == nullptr)
    return;
  // With 5 employees and 8 places the text begins "5 (3 ", with 7 employees and 6 places "7 (-1 ".
  const int n = pool->getAnzahlAllerAngestellter();
  const int m = pool->getMaximaleAnzahlAngestellte();
  // Not clamped: more staff than places shows a negative number of free places.
  mpAlleText->setText(angestelltenSummenText(n, m));
}

// The events are not tied to one player, so the pool's address decides whether the change concerns
// this page. The null test comes first because without a local player a null pool would equal
// lokalerPool(). The kind's number is taken from the event but the total is read from the pool, so
// the pool must have counted the change before it fires.
void CAngestelltenUebersichtMenueEinstellen::zeigeAnzahl(int art, const CAngestelltenPool * pool, int anzahl)
{
  if (pool == nullptr || pool != lokalerPool())
    return;
  mpAnzahlTexte[art]->setText(Int2WString(anzahl));
  anzahlAllerAngestelltenErneuern();
}

void CAngestelltenUebersichtMenueEinstellen::wennAnzahlBauarbeiterHatSichGeaendert(const CAngestelltenPool * pool,
                                                                                   int anzahl)
{
  // The fixed number is the kind's place in gAngestelltenArten and picks its text field.
  zeigeAnzahl(0, pool, anzahl);
}
void CAngestelltenUebersichtMenueEinstellen::wennAnzahlAnimateureHatSichGeaendert(const CAngestelltenPool * pool,
                                                                                  int anzahl)
{
  zeigeAnzahl(1, pool, anzahl);
}
void CAngestelltenUebersichtMenueEinstellen::wennAnzahlBeraterHatSichGeaendert(const CAngestelltenPool * pool,
                                                                               int anzahl)
{
  zeigeAnzahl(2, pool, anzahl);
}
void CAngestelltenUebersichtMenueEinstellen::wennAnzahlSpioneHatSichGeaendert(const CAngestelltenPool * pool,
                                                                              int anzahl)
{
  zeigeAnzahl(3, pool, anzahl);
}
