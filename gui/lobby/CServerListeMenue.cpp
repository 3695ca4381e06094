/*
 * Turns the sessions reported by the network layer into a list of selectable rows and opens a
 * connection screen for the chosen one. The constructor builds the page, registers for list
 * changes and ticks and starts the first search; each report arrives in
 * wennHostListeHatSichGeandert, which keeps a pointer to the network's list and has the rows
 * rebuilt. Rows, row handlers and column fields stand in parallel vectors whose index is also the
 * position in that list, and connecting relies on this to find the address. Handlers are
 * unregistered before they are destroyed, on a rebuild as well as in the destructor.
 */
#include "gui/lobby/CServerListeMenue.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/Textumwandlung.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/decorators/CScrollDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CIPVerbindungsScreen.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "network/CDPAddress.h"
#include "network/CEnumHost.h"
#include "network/CSLNetzwerk.h"

#include <algorithm>

CServerListeMenue::CServerListeMenue(const CViewRechteck & rechteck) : AHauptMenueScreens(rechteck)
{
  erstelleGrafikObjekt(&mpHintergrundGrafik, "%Startmenue%allgemein/fenster_einfach.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "HM_Hintergrund_Kampagne", mpHintergrundGrafik, nullptr);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "HM_Text_Kampagen", CUText("Serverliste").getText(), 1, 0xFFFFFFFFu, 1);
  erstelleGrafikObjekt(&mpListenHintergrundGrafik, "%Startmenue%spielladen/listboxhintergrund.png");
  erstelleGrafikAnzeigeObjekt(&mpListenHintergrund, "HM_SpielLaden_ListBoxHintergrund", mpListenHintergrundGrafik,
                              nullptr);
  erstelleTextAnzeigeObjekt(&mpStatus, "HM_Text_KapitelName", L"", 0x11, 0xFF000000u,
                            mcAnzahlZeilenUeberIPJoinenNachrichten);
  mpHostListenVerbindung = std::make_unique<CEreignisBehandler1<CServerListeMenue, const CEnumHostListe &>>(
    this, &CServerListeMenue::wennHostListeHatSichGeandert);
  CSLNetzwerk::AnmeldenAnHostListeHatSichVeraendert(mpHostListenVerbindung.get());
  mpKnopfVerbinden = erstelleKnopf("HM_Kampagne_SzenarioStarten", mpVerbindenVerbindung,
                                   &CServerListeMenue::wennKnopfVerbindenStarten, "Verbinden");
  mpKnopfAktualisieren = erstelleKnopf("HM_Kampagne_AusSzenarioZurueck", mpAktualisierenVerbindung,
                                       &CServerListeMenue::wennKnopfAktualisieren, "Aktualisieren");
  // Needs mpKnopfVerbinden, which it greys or releases, so the buttons are created before it.
  // Without a reported list it returns at once and the page stays without rows.
  erstelleServerListe();
  CLog::info("Serverliste: Suche nach Spielen");
  // Started only after the list handler is registered and the page is built, because the answer
  // goes straight into rebuilding the rows.
  CSLNetzwerk::enumHosts();
  mpTickVerbindung = std::make_unique<CEreignisBehandler1<CServerListeMenue, std::uint32_t>>(
    this, &CServerListeMenue::wennTickCountVeraendert);
  CHauptMenueHinterGurndUndSteuerung::anmeldenAnTickcountEreignbis(mpTickVerbindung.get());
}

CServerListeMenue::~CServerListeMenue()
{
  // The tick handler goes first, so that no tick can start another search while the screen is
  // being taken apart.
  CHauptMenueHinterGurndUndSteuerung::abmeldenVonTickcountEreignbis(mpTickVerbindung.get());
  mpTickVerbindung.reset();
  CSLNetzwerk::AbmeldenVonHostListeHatSichVeraendert(mpHostListenVerbindung.get());
  mpHostListenVerbindung.reset();
  // A search still running would keep answering into a list nobody shows.
  CSLNetzwerk::cancelEnumHosts();
  mpKnopfVerbinden->getEreignisAenderungSchaltZustand().abmelden(mpVerbindenVerbindung.get());
  mpKnopfAktualisieren->getEreignisAenderungSchaltZustand().abmelden(mpAktualisierenVerbindung.get());
  // The screen may outlive the manager at shutdown; the graphics are then not handed back, but the
  // views are still detached.
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  // The view lets go of its graphic before the graphic is recycled, otherwise it would still point
  // to an object already given back.
  mpListenHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpListenHintergrund);
  if (grafik != nullptr && mpListenHintergrundGrafik != nullptr)
    grafik->recycleGrafikObjekt(mpListenHintergrundGrafik);
  loescheServerListe();
  mpHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpHintergrund);
  if (grafik != nullptr && mpHintergrundGrafik != nullptr)
    grafik->recycleGrafikObjekt(mpHintergrundGrafik);
}

// The handler is stored in the caller's member, since the destructor needs the same pointer to
// unregister it from the button.
CKnopf * CServerListeMenue::erstelleKnopf(const char * schluessel, std::unique_ptr<TBehandlerBool> & behandler,
                                          void (CServerListeMenue::*methode)(bool), const char * beschriftung)
{
  behandler = std::make_unique<TBehandlerBool>(this, methode);
  return erstelleBeschriftetenKnopf(platziere(schluessel), mcOrangerKnopf, mcTC_NichtBelegt, behandler.get(),
                                    beschriftung, mcKnopfSchrift);
}

void CServerListeMenue::wennHostListeHatSichGeandert(const CEnumHostListe & liste)
{
  mpStatus->setText(CUText("Server werden gesucht. Bitte warten").getText());
  mpLetzteListe = &liste;
  erstelleServerListe();
}

// Rebuilds all rows from mpLetzteListe: the old rows go first, an empty list ends with "Verbinden"
// greyed, and otherwise a group of n rows is placed directly or inside a scroll decorator.
void CServerListeMenue::erstelleServerListe()
{
  if (mpLetzteListe == nullptr)
    return;
  loescheServerListe();
  mpListenAnsicht = nullptr;
  const int n = static_cast<int>(mpLetzteListe->getGroesseDerListe());
  if (n == 0)
  {
    CLog::info("Serverliste: kein Spiel gefunden");
    mpKnopfVerbinden->setAusgegraut(true);
    mpStatus->setText(CUText("Kein Server gefunden. Bitte erneut versuchen").getText());
    return;
  }
  const CViewRechteck fenster = platziere("HM_SpielLaden_ListBox");
  // At least 1, because the next line divides by it.
  const int k = std::max(mcAnzahlSpielstaendeInLadenListBox.get(), 1);
  // The group is as tall as n rows when k rows fill the window. With a window height of 400, k = 8
  // and n = 12 it is 600 high and a row 50; with n = 4 it is 200 and fits without scrolling.
  const int gruppenHoehe = n * fenster.getHoehe() / k;
  mpZeilenGruppe = new CRadioGruppe(CRechteck(fenster.getPositionX(), fenster.getPositionY(), fenster.getBreite(),
                                              gruppenHoehe),
                                    "%Startmenue%multiplayer/serverliste_background.png", true);
  const int h = gruppenHoehe / n;
  const std::string ordner = "%Startmenue%multiplayer/";
  int i = 0;
  for (const auto & eintrag : *mpLetzteListe)
  {
    const CEnumHost & host = *eintrag;
    // The row's top is computed from the whole group height, not as i * h, so that rounding does
    // not add up. For a group height of 187 and 5 rows, h is 37 and the last row starts at 4 * 187
    // / 5 = 149 instead of 148.
    auto * zeile = new CRadioSchalter(
      mpZeilenGruppe, CViewRechteck(CRechteck(0, i * gruppenHoehe / n, fenster.getBreite(), h)),
      ordner + (i % 2 == 0 ? "serverliste_zeile_dunkel.png" : "serverliste_zeile_hell.png"),
      ordner + "serverliste_zeile_highlight.png", mcTC_NichtBelegt, false);
    mZeilen.push_back(zeile);
    mZeilenVerbindungen.push_back(std::make_unique<TBehandlerBool>(this, &CServerListeMenue::wennServerAusgewaehltWurde));
    zeile->getEreignisAenderungSchaltZustand().anmelden(mZeilenVerbindungen.back().get());
    CRechteck feld = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), zeile->getBreite(), zeile->getHoehe());
    zeile->fuegeTexteFeldZu(feld, L"");
    mpZeilenGruppe->fuegeRadioSchalterZu(zeile);
    // The row's own label stays empty and is stretched over the full row height; the visible text
    // is in the column fields added below.
    CTextFeld * beschriftung = zeile->getTextFeldZumAendern();
    beschriftung->setPositionYOhneNachricht(0);
    beschriftung->setTextFarbe(0xFFFFFFFFu);
    beschriftung->setHoehe(h);

    // The order here is the order getSpaltenTexte returns, and the log line below picks the
    // players column by its index 2.
    const std::pair<const char *, std::wstring> spalten[] = {
      // The host's player name, as he wrote it: never looked up in the dictionary.
      {"HM_ServerListenEintrag_Name", cp1252NachWide(host.getServername())},
      {"HM_ServerListenEintrag_Szenario", CUText(host.getSzenarioName()).getText()},
      // A full game stays listed (a seat may come free), but says so before anybody tries to join.
      {"HM_ServerListenEintrag_Spieler", std::to_wstring(host.getAnzahlSpieler()) + L"(" +
                                           std::to_wstring(host.getMaxAnzahlSpieler()) + L")" +
                                           (host.istVoll() ? L" " + CUText("Server voll").getText() : L"")},
      {"HM_ServerListenEintrag_Ping", std::to_wstring(host.getPing())},
    };
    // The row as the player reads it, each time the list is rebuilt (only when a game's entry changed).
    CLog::info("Serverliste: Zeile " + std::to_string(i + 1) + ": " + host.getServername() + ", " +
               host.getSzenarioName() + ", " + CHelfer::wstring2string(spalten[2].second));
    // One inner vector per row keeps mSpalten in step with mZeilen.
    mSpalten.emplace_back();
    for (const auto & [schluessel, text] : spalten)
    {
      auto * spalte = new CTextFeld(CViewRechteck(ProzentToPixel(getRechteck(schluessel), zeile->getBreite(),
                                                                 zeile->getHoehe())),
                                    0xFFFFFFFFu, 0);
      spalte->setText(text);
      zeile->fuegeZu(spalte);
      mSpalten.back().push_back(spalte);
    }
    ++i;
  }
  // Only more rows than the window holds need scrolling; one scroll step is one row height.
  if (n > k)
  {
    auto * scroll = new CScrollDekorierer(*mpZeilenGruppe, fenster, ProzentToPixel(5.0f, getBreite()));
    scroll->setVerschiebeSchritt(h);
    scroll->fuegeZu(mpZeilenGruppe);
    // A surface of its own: the rows scrolled out of the window are cut off at its edges instead
    // of being drawn over the page below and above it.
    if (CGUIFabrik * fabrik = getGUIFabrik())
      fabrik->dekoriereRealARGB(scroll, CFloatVektor2D(1.0f, 1.0f));
    fuegeZu(scroll);
    // Remembers the outermost view, decorator or bare group, because that is the one
    // loescheServerListe has to remove.
    mpListenAnsicht = scroll;
  }
  else
  {
    fuegeZu(mpZeilenGruppe);
    mpListenAnsicht = mpZeilenGruppe;
  }
  // Undoes the greying left by an earlier empty list.
  mpKnopfVerbinden->setAusgegraut(false);
  CLog::info("Serverliste: " + std::to_string(n) + (n == 1 ? " Spiel" : " Spiele") + " gefunden");
  mpStatus->setText(std::to_wstring(n) + L" " +
                    CUText(n == 1 ? "Gefundener Server. Bitte Waehlen" : "Gefundene Server. Bitte Waehlen").getText());
}

// Takes the rows out in the order their links require: handlers and group membership first, then
// the vectors, and the view that holds the rows last. Without rows it does nothing, so it may be
// called repeatedly.
void CServerListeMenue::loescheServerListe()
{
  if (mZeilen.empty())
    return;
  for (std::size_t i = 0; i < mZeilen.size(); ++i)
  {
    // Must happen before mZeilenVerbindungen is cleared, which destroys the handlers the rows
    // still refer to.
    mZeilen[i]->getEreignisAenderungSchaltZustand().abmelden(mZeilenVerbindungen[i].get());
    mpZeilenGruppe->entferneRadioSchalter(mZeilen[i]);
  }
  mZeilen.clear();
  mZeilenVerbindungen.clear();
  mSpalten.clear();
  // The vectors held plain pointers to rows and columns inside this view, so they are emptied
  // before it goes.
  entferne(mpListenAnsicht);
  mpListenAnsicht = nullptr;
  mpZeilenGruppe = nullptr;
}

// A row index beyond the list gives an empty vector.
std::vector<std::wstring> CServerListeMenue::getSpaltenTexte(std::size_t zeile) const
{
  std::vector<std::wstring> texte;
  if (zeile < mSpalten.size())
    for (CTextFeld * spalte : mSpalten[zeile])
      texte.push_back(spalte->getText());
  return texte;
}

// Walks the network's list and the rows side by side; the entry at the position of the switched-on
// row supplies the address. With no row selected nothing happens.
void CServerListeMenue::wennKnopfVerbindenStarten(bool an)
{
  // The buttons act on release, reported as false; the press is ignored.
  if (an || mpLetzteListe == nullptr)
    return;
  std::size_t i = 0;
  for (const auto & eintrag : *mpLetzteListe)
  {
    if (i < mZeilen.size() && mZeilen[i]->getSchaltZustand())
    {
      // An earlier connection screen is kept as a child until the next attempt, so it is removed
      // before its pointer is overwritten.
      if (mpVerbindungsScreen != nullptr)
        entferne(mpVerbindungsScreen);
      CLog::info("Serverliste: Verbindung zum Spiel in Zeile " + std::to_string(i + 1));
      CDPAddress adresse = eintrag->getDPAdresse();
      mpVerbindungsScreen =
        new CIPVerbindungsScreen(CViewRechteck(CRechteck(0, 0, getBreite(), getHoehe())), adresse);
      fuegeZu(mpVerbindungsScreen);
    }
    ++i;
  }
}

void CServerListeMenue::wennKnopfAktualisieren(bool an)
{
  if (an)
    return;
  mpKnopfVerbinden->setAusgegraut(false);
  CSLNetzwerk::enumHosts();
}

// Repeats the search once mcNachsuchPeriode has passed since the last one noted here. The first
// tick, and each tick while the list is covered or hidden, only restarts the period, so a list
// that shows again waits a full period.
void CServerListeMenue::wennTickCountVeraendert(std::uint32_t tickCount)
{
  // While a connection screen covers the list the player is joining or in a lobby: a search then
  // would only disturb the session.
  const bool verdeckt = mpVerbindungsScreen != nullptr && mpVerbindungsScreen->istSichtbar();
  if (!mbTickGesehen || verdeckt || !istSichtbar())
  {
    mbTickGesehen = true;
    mLetzteSuche = tickCount;
    return;
  }
  // Unsigned subtraction stays right when the tick count wraps: from 4294966296 to 2000 the
  // difference is 3000, which is due. At 2999 it still waits.
  if (tickCount - mLetzteSuche < mcNachsuchPeriode)
    return;
  mLetzteSuche = tickCount;
  CSLNetzwerk::sucheErneut();
}
