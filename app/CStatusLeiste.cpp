/*
 * Runs the bar of status counters and radio switches and keeps the lit switch in step with the
 * open menu. A click on a counter only switches on the radio switch of its slot; the switch's
 * reaction then asks the game state to open the menu. In the other direction the game state
 * reports each change of the open menu, and the bar lights the neutral switch when one of its own
 * menus has gone. The flag mOeffnetSelbst separates changes the bar causes from those that come
 * from elsewhere.
 */
#include "app/CStatusLeiste.h"

#include "app/CStatusLeisteAngestellteAnzeiger.h"
#include "app/CStatusLeisteGebaeudeAnzeiger.h"
#include "app/CStatusLeisteGeldAnzeiger.h"
#include "app/CStatusLeisteSiegAnzeiger.h"
#include "app/CStatusLeisteUrlauberAnzeiger.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteck.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/framework/views/IUnterView.h"
#include "gui/gamestate/CSpielZustand.h"

namespace
{
// One pair of pictures serves the neutral switch and the five slots; the toucan has its own.
const char * const gcStatusLeisteSchalterAus = "%Ingamemenue%agenten/button_untermenue.png";
const char * const gcStatusLeisteSchalterAn = "%Ingamemenue%agenten/button_untermenue_an.png";
} // namespace

CStatusLeiste::CStatusLeiste(const CRechteck & rechteck)
  : CSkalierteGrafikView(rechteck, CIntvector2D(rechteck.getBreite(), rechteck.getHoehe()),
                         "%Ingamemenue%blenden/statusleiste.png", 0, true)
{
  erstelleAnzeiger();
  // The group has to exist before the first switch, because erstelleSchalter measures each switch
  // against the group's size.
  mpSteuerung = new CRadioGruppe(ProzentToPixel(getRechteck("StatusLeiste_Steuerung"), getBreite(), getHoehe()),
                                 "grafik/leer.png", true);
  // Created before the others because the group lights its first member; any other switch in this
  // place would be the one lit at the start.
  erstelleSchalter("StatusLeiste_Steuerung_SlotD", gcStatusLeisteSchalterAus, gcStatusLeisteSchalterAn,
                   mcTC_NichtBelegt, &CStatusLeiste::wennSchalterSlotD, mpSchalterSlotD, mpVerbindungSlotD);
  // The neutral switch only stands for "no menu of the bar is open": nothing to see, point at or click.
  mpSchalterSlotD->setSichtbar(false);
  erstelleSchalter("StatusLeiste_Steuerung_Slot1", gcStatusLeisteSchalterAus, gcStatusLeisteSchalterAn,
                   mcTC_AgentenSlot1, &CStatusLeiste::wennSchalterSlot1, mpSchalterSlot1, mpVerbindungSlot1);
  erstelleSchalter("StatusLeiste_Steuerung_Slot2", gcStatusLeisteSchalterAus, gcStatusLeisteSchalterAn,
                   mcTC_AgentenSlot2, &CStatusLeiste::wennSchalterSlot2, mpSchalterSlot2, mpVerbindungSlot2);
  erstelleSchalter("StatusLeiste_Steuerung_Slot3", gcStatusLeisteSchalterAus, gcStatusLeisteSchalterAn,
                   mcTC_AgentenSlot3, &CStatusLeiste::wennSchalterSlot3, mpSchalterSlot3, mpVerbindungSlot3);
  erstelleSchalter("StatusLeiste_Steuerung_Slot4", gcStatusLeisteSchalterAus, gcStatusLeisteSchalterAn,
                   mcTC_AgentenSlot4, &CStatusLeiste::wennSchalterSlot4, mpSchalterSlot4, mpVerbindungSlot4);
  erstelleSchalter("StatusLeiste_Steuerung_Slot5", gcStatusLeisteSchalterAus, gcStatusLeisteSchalterAn,
                   mcTC_AgentenSlot5, &CStatusLeiste::wennSchalterSlot5, mpSchalterSlot5, mpVerbindungSlot5);
  erstelleSchalter("IG_Tukan_Grafik", "%Ingamemenue%tukan/tukan.png", "%Ingamemenue%tukan/tukan_an.png", mcTC_Tukan,
                   &CStatusLeiste::wennSchalterTukan, mpSchalterTukan, mpVerbindungTukan);
  // All five slots are filled by now, so the pointers can be used without a test. The neutral
  // switch and the toucan get no label.
  for (int slot = 1; slot <= 5; ++slot)
    beschrifte(*getSchalterSlot(slot), "StatusLeiste_Beschriftung_Slot" + std::to_string(slot));
  fuegeZu(mpSteuerung);
  mpVerbindungOffenesMenue = std::make_unique<CEreignisBehandler2<CStatusLeiste, TMenue, TMenue>>(
    this, &CStatusLeiste::wennAenderungOffenesMenue);
  // Registered last, since the reaction uses the group and the neutral switch.
  getSpielZustand().anmeldenAnEreignisAenderungOffenesMenue(mpVerbindungOffenesMenue.get());
  mOeffnetSelbst = false;
}

CStatusLeiste::~CStatusLeiste()
{
  // The game state may already be gone when the bar is destroyed, and then there is no
  // registration to undo. Otherwise it has to be undone before the handler is freed.
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungOffenesMenue(mpVerbindungOffenesMenue.get());
  mpVerbindungOffenesMenue.reset();
  // The switches are taken out here, while the group they belong to still exists.
  loescheRadioSchalter(mpSchalterSlotD, mpVerbindungSlotD);
  loescheRadioSchalter(mpSchalterSlot1, mpVerbindungSlot1);
  loescheRadioSchalter(mpSchalterSlot2, mpVerbindungSlot2);
  loescheRadioSchalter(mpSchalterSlot3, mpVerbindungSlot3);
  loescheRadioSchalter(mpSchalterSlot4, mpVerbindungSlot4);
  loescheRadioSchalter(mpSchalterSlot5, mpVerbindungSlot5);
  loescheRadioSchalter(mpSchalterTukan, mpVerbindungTukan);
  // The displays and the group go with the view base.
}

void CStatusLeiste::erstelleAnzeiger()
{
  auto platz = [this](const char * schluessel) {
    return ProzentToPixel(getRechteck(schluessel), getBreite(), getHoehe());
  };
  // Each counter opens the window of its slot and names it in its tooltip: money the manager's,
  // buildings the architect's, guests the tour guide's, staff the staff window, the standing the
  // victory window.
  const auto mitSlot = [this](AStatusLeisteAnzeiger * anzeiger, int slot) {
    // The slot number is captured by value, because the click comes after this method has
    // returned.
    anzeiger->setBeiKlick([this, slot] { waehleSlot(slot); });
    anzeiger->setToolTip("StatusLeiste_Steuerung_Slot" + std::to_string(slot));
    fuegeZu(anzeiger);
  };
  mitSlot(new CStatusLeisteGeldAnzeiger(platz("StatusLeisteGeldAnzeiger")), 1);
  mitSlot(new CStatusLeisteGebaeudeAnzeiger(platz("StatusLeisteGebaeudeAnzeiger")), 3);
  mitSlot(new CStatusLeisteUrlauberAnzeiger(platz("StatusLeisteUrlauberAnzeiger")), 2);
  mitSlot(new CStatusLeisteAngestellteAnzeiger(platz("StatusLeisteAngestellterAnzeiger")), 4);
  mitSlot(new CStatusLeisteSiegAnzeiger(platz("StatusLeisteSiegAnzeiger")), 5);
}

void CStatusLeiste::beschrifte(CRadioSchalter & schalter, const std::string & schluessel)
{
  // The label covers the lower 36 percent of the switch: on one 100 pixels high it starts at 64,
  // is 36 high and gets text size 27.
  CRechteck unten = ProzentToPixel(CFloatRechteck(0.0f, 64.0f, 100.0f, 36.0f), schalter.getBreite(), schalter.getHoehe());
  schalter.fuegeTexteFeldZu(unten, CUText(schluessel).getText());
  if (CTextFeld * feld = schalter.getTextFeldZumAendern())
  {
    feld->setTextFormat(0x25); // one line, centred both ways
    feld->setTextFarbe(0xFFFFFFFFu);
    feld->setHintergrundFarbe(0xB0202838u);
    feld->setTextGroesse(static_cast<std::uint32_t>(unten.getHoehe() * 3 / 4));
  }
}

// Opens nothing itself: slot 2 switches on mpSchalterSlot2, whose reaction opens the menu. A
// number outside 1 to 5 yields no switch and is ignored.
void CStatusLeiste::waehleSlot(int slot)
{
  if (CRadioSchalter * schalter = getSchalterSlot(slot))
    mpSteuerung->setAktiviertenSchalter(schalter);
}

void CStatusLeiste::erstelleSchalter(const std::string & schluessel, const std::string & bildAus,
                                     const std::string & bildAn, int taste, TSchalterReaktion reaktion,
                                     CRadioSchalter *& schalter, std::unique_ptr<TSchalterBehandler> & verbindung)
{
  // The key's percentages refer to the group, not to the bar.
  const CViewRechteck rechteck(schluessel, CIntvector2D(mpSteuerung->getBreite(), mpSteuerung->getHoehe()));
  // Made before the switch, because the group takes the handler's pointer when it creates one.
  // Both results go straight into the caller's members through the references.
  verbindung = std::make_unique<TSchalterBehandler>(this, reaktion);
  // The group lights its first member each time one is added: the neutral switch.
  schalter = mpSteuerung->erstelleSchalter(rechteck, bildAus, bildAn, taste, verbindung.get());
}

void CStatusLeiste::loescheRadioSchalter(CRadioSchalter *& schalter, std::unique_ptr<TSchalterBehandler> & verbindung)
{
  if (schalter != nullptr)
  {
    // The order matters: the handler is taken off the event before it is freed, and the switch is
    // still needed for that, so it leaves the group last. The pointer is then null, which makes a
    // second call harmless.
    schalter->getEreignisAenderungSchaltZustand().abmelden(verbindung.get());
    verbindung.reset();
    mpSteuerung->entferneRadioSchalter(schalter);
  }
  schalter = nullptr;
}

CRadioSchalter * CStatusLeiste::getSchalterSlot(int slot) const
{
  switch (slot)
  {
  case 1: return mpSchalterSlot1;
  case 2: return mpSchalterSlot2;
  case 3: return mpSchalterSlot3;
  case 4: return mpSchalterSlot4;
  case 5: return mpSchalterSlot5;
  default: return nullptr;
  }
}

bool CStatusLeiste::istMenueDerLeiste(TMenue menue)
{
  // Relies on the order of TMenue: whatever stands between MENUE_Architekt and MENUE_Sieg counts
  // as a menu of the bar, so a new value placed there is included too.
  return menue == MENUE_Tukan || (menue >= MENUE_Architekt && menue <= MENUE_Sieg);
}

// Suppose the manager's menu is open and slot 2 is switched on. The game state may first report a
// change from the manager's menu to none; without the flag, wennAenderungOffenesMenue would light
// the neutral switch and put slot 2 out again. The flag covers only reports that arrive during the
// call.
void CStatusLeiste::oeffneEigenesMenue(TMenue menue)
{
  // Replacing an open menu first reports its closing; that report must not light the neutral switch.
  mOeffnetSelbst = true;
  getSpielZustand().oeffneMenue(menue);
  mOeffnetSelbst = false;
}

// Does nothing, but erstelleSchalter needs a reaction for every switch.
void CStatusLeiste::wennSchalterSlotD(bool) {}

// As in the other slot reactions, going off is ignored: it happens when another switch goes on,
// and that one decides what follows.
void CStatusLeiste::wennSchalterSlot1(bool an)
{
  if (an)
    oeffneEigenesMenue(MENUE_Manager);
}

void CStatusLeiste::wennSchalterSlot2(bool an)
{
  if (an)
    oeffneEigenesMenue(MENUE_Reiseleiter);
}

// The slots do not follow the order of the TMenue values, so each reaction names its menu.
void CStatusLeiste::wennSchalterSlot3(bool an)
{
  if (an)
    oeffneEigenesMenue(MENUE_Architekt);
}

void CStatusLeiste::wennSchalterSlot4(bool an)
{
  if (an)
    oeffneEigenesMenue(MENUE_AngestelltenUebersicht);
}

void CStatusLeiste::wennSchalterSlot5(bool an)
{
  if (an)
    oeffneEigenesMenue(MENUE_Sieg);
}

void CStatusLeiste::wennSchalterTukan(bool an)
{
  if (an)
    oeffneEigenesMenue(MENUE_Tukan);
}

void CStatusLeiste::wennAenderungOffenesMenue(TMenue alt, TMenue neu)
{
  if (istMenueDerLeiste(neu) || mOeffnetSelbst)
    return;
  // If the menu that went was none of the bar's, the switches stay as they are.
  if (istMenueDerLeiste(alt))
    mpSteuerung->setAktiviertenSchalter(mpSchalterSlotD);
}

bool CStatusLeiste::anDieserStelleDurchsichtig(const CIntvector2D & punkt)
{
  const CFloatVektor2D & skalierung = getSkalierung();
  // The point is scaled from the bar's size to the picture's: with a factor of 0.5, (100, 40)
  // tests the picture's pixel (50, 20).
  const CIntvector2D pixel(static_cast<int>(static_cast<float>(punkt.getX()) * skalierung.getX()),
                           static_cast<int>(static_cast<float>(punkt.getY()) * skalierung.getY()));
  // A pixel with any colour but 0 settles it at once, and the children need not be asked.
  if (!getGrafikObjekt().hatGrafikAnDieserStelleDieFarbe(pixel, 0))
    return false;
  // Each child is asked in its own coordinates: for a child at (80, 30) the point (100, 40)
  // becomes (20, 10).
  for (IUnterView * kind : getUnterViewListe())
    if (kind->istSichtbar() && kind->istIntvector2DInRechteck(punkt) &&
        !kind->anDieserStelleDurchsichtig(punkt - kind->getPosition()))
      return false;
  return true;
}
