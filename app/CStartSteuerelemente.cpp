/*
 * Builds a panel with a heading, a name field, a spin button and a scrolled list, and wires each
 * control to a reaction that logs the player's choice. The constructor creates the controls in
 * rectangles given as percentages of the panel and hands them over as children; the members keep
 * plain pointers for later access. The handler objects belong to the panel and stay registered
 * with the controls until the destructor takes them off. Choosing a list row also copies its text
 * into the field below the list.
 */
#include "app/CStartSteuerelemente.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CSpinButton.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/decorators/CRahmenDekorierer.h"
#include "gui/framework/decorators/CScrollDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CSollImmerGezeigtWerdenStrategie.h"
#include "gui/framework/views/CTextFeld.h"

namespace
{
constexpr int mcStartListenBalken = 16; // width of the list's scroll bar
constexpr int mcStartListenEintraege = 12;
constexpr int mcStartNamensLaenge = 32;
} // namespace

CStartSteuerelemente::CStartSteuerelemente(const CIntvector2D & bildschirm)
  : AUnterMenue(CViewRechteck(CFloatRechteck(2.0f, 30.0f, 26.0f, 62.0f), bildschirm))
{
  // The start picture beneath is drawn in every frame, so the panel is too.
  setSollGezeigtWerdenStrategie(CSollImmerGezeigtWerdenStrategie(this));
  CTextFeld * titel = nullptr;
  erstelleTextAnzeigeObjekt(&titel, "SV_NameTitel", L"Spielername", 0x24, 0xFFFFFFFFu, 1);

  // The rectangle under the key is in percent and is turned into pixels of this panel, so the
  // panel's size must be settled before.
  CRechteck name = ProzentToPixel(getRechteck("SV_Name"), getBreite(), getHoehe());
  mpName = new CTastaturEingabeFeld(name, 0xFFFFFFFFu, 0, 0x1111);
  mpName->setMaximaleLaenge(mcStartNamensLaenge);
  mpName->setText(L"Spieler");
  mpName->setTextFormat(0x24);
  // The letters take three quarters of the field's height in whole pixels: a field 40 high gets
  // size 30.
  mpName->setTextGroesse(static_cast<std::uint32_t>(name.getHoehe() * 3 / 4));
  // The control is given only a raw pointer to the handler, so the handler is held in a member and
  // has to outlive the registration.
  mpNamensBehandler =
    std::make_unique<CEreignisBehandler1<CStartSteuerelemente, CTView *>>(this, &CStartSteuerelemente::wennNameFertig);
  mpName->AnmeldenAnFocusGehtVerloren(mpNamensBehandler.get());
  auto * rahmen = new CRahmenDekorierer(*mpName);
  fuegeZu(rahmen);
  rahmen->fuegeZu(mpName);

  CViewRechteck tempo(ProzentToPixel(getRechteck("SV_Tempo"), getBreite(), getHoehe()));
  mpTempo = new CSpinButton(tempo, "%Startmenue%allgemein/", "pfeilbutton_rechts.png", "pfeilbutton_rechts_an.png",
                            "pfeilbutton_links.png", "pfeilbutton_links_an.png", 0);
  fuegeZu(mpTempo);
  mpTempo->setAnzeigeTextFarbe(0xFFFFFFFFu);
  mpTempo->setAuswahlTextAnzeigeFarbe(0xFFFFFFFFu);
  mpTempoBehandler =
    std::make_unique<CEreignisBehandler1<CStartSteuerelemente, int>>(this, &CStartSteuerelemente::wennTempo);
  mpTempo->getEreignisAenderungWert().anmelden(mpTempoBehandler.get());
  mpTempo->setBeschriftungsText(L"Tempo");
  // The limits come before the default, so that 2 already lies within the range 1 to 3.
  mpTempo->setUntereGrenze(1);
  mpTempo->setObereGrenze(3);
  mpTempo->setDefaultWert(2);

  const CRechteck liste = ProzentToPixel(getRechteck("SV_Liste"), getBreite(), getHoehe());
  // The list is narrower than its window by the width of the scroll bar, which the decorator puts
  // beside it: a window 300 wide leaves 284 for the rows.
  mpListe = new CListBox(liste.getPosition(), liste.getBreite() - mcStartListenBalken, liste.getHoehe(),
                         CIntvector2D(1, 5));
  for (int i = 1; i <= mcStartListenEintraege; ++i)
    mpListe->fuegeZeileHinzu(new CStartListenZeile(*mpListe, L"Eintrag " + std::to_wstring(i)));
  mpListenBehandler = std::make_unique<CEreignisBehandler1<CStartSteuerelemente, const CListBoxZeile &>>(
    this, &CStartSteuerelemente::wennZeileGewaehlt);
  mpListe->getAenderungGewaehlteListBoxZeile().anmelden(mpListenBehandler.get());
  mpScroll = new CScrollDekorierer(*mpListe, liste, mcStartListenBalken);
  mpScroll->fuegeZu(mpListe);
  // One scroll step moves the list by the height of one row.
  mpScroll->setVerschiebeSchritt(mpListe->getGroesseDerElemente().getY());
  // A surface of its own cuts the list off at the window: a virtual one would let it draw past.
  getGUIFabrik()->dekoriereReal(mpScroll, CFloatVektor2D(1.0f, 1.0f));
  fuegeZu(mpScroll);

  erstelleTextAnzeigeObjekt(&mpAuswahl, "SV_ListeAuswahl", L"", 0x24, 0xFFFFFFFFu, 1);
}

// Runs while the controls still exist, since the base class removes the children only afterwards.
// The handlers are freed right after this body, so a registration left in place would point to a
// dead object.
CStartSteuerelemente::~CStartSteuerelemente()
{
  mpName->AbmeldenVonFocusGehtVerloren(mpNamensBehandler.get());
  mpTempo->getEreignisAenderungWert().abmelden(mpTempoBehandler.get());
  mpListe->getAenderungGewaehlteListBoxZeile().abmelden(mpListenBehandler.get());
}

void CStartSteuerelemente::wennNameFertig(CTView *)
{
  CLog::info("Startansicht: Spielername \"" + CHelfer::wstring2string(mpName->getEingabeText()) + "\"");
}

void CStartSteuerelemente::wennTempo(int wert) { CLog::info("Startansicht: Tempo " + std::to_string(wert)); }

void CStartSteuerelemente::wennZeileGewaehlt(const CListBoxZeile & zeile)
{
  // The event hands over the base type of a row, and only the panel's own row type has a text to
  // show.
  const auto * eintrag = dynamic_cast<const CStartListenZeile *>(&zeile);
  if (eintrag == nullptr)
    return;
  mpAuswahl->setText(L"Gew\u00e4hlt: " + eintrag->getText());
  CLog::info("Startansicht: " + CHelfer::wstring2string(eintrag->getText()) + " gewaehlt");
}

CRechteck & CStartListenZeile::elementRechteck(CListBox & box)
{
  // The base constructor takes its rectangle by reference before any member of the row exists, so
  // a static provides it. Every call overwrites the same object with the current row size.
  static CRechteck rechteck;
  rechteck = CRechteck(CIntvector2D(0, 0), box.getGroesseDerElemente());
  return rechteck;
}

CStartListenZeile::CStartListenZeile(CListBox & box, const std::wstring & text)
  : CListBoxZeile(box, elementRechteck(box)), mText(text)
{
  mpFeld = new CTextFeld(CRechteck(CIntvector2D(0, 0), box.getGroesseDerElemente()), 0xFFFFFFFFu, 0xFF1E4A6Eu);
  // The leading blank is for display only: mText keeps the bare text, which the panel shows and
  // logs.
  mpFeld->setText(L" " + text);
  mpFeld->setTextFormat(0x24);
  fuegeZu(mpFeld);
}

void CStartListenZeile::wennNichtMehrSelektiert()
{
  // The same colour as in the constructor, so a row given up looks like one never chosen.
  mpFeld->setHintergrundFarbe(0xFF1E4A6Eu);
  mpFeld->setSollGezeigtWerden(true);
}

void CStartListenZeile::wennSelektiert()
{
  mpFeld->setHintergrundFarbe(0xFF3C8CC8u);
  mpFeld->setSollGezeigtWerden(true);
}
