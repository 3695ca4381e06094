// The answers of the game view (a refused order's reason) stand where the player reads them: above
// every window, also one opened after them, clear of the minimap, and never one over another.
//
// A click on a window's own buttons belongs to the window: with any tool of the game view chosen, the
// player opens each window, clicks its tabs and then its close cross through the game's real input
// (SDL's mouse events, frame by frame), and afterwards the map, the money and the game view's notices
// are as before, and no command was sent for the field that lay under the buttons. A window that
// stepped aside for its tool is closed by a click where its cross stood, and orders nothing either.

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/input/KMaus.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/map/CFeld.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionFabrik.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace
{
class FensterKreuzDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  FensterKreuzDisplayTest() : CSpielFensterDisplayTestBasis("FensterKreuz") {}

  // One frame of the game's input: the queued SDL events become mouse states for the surface.
  void frame()
  {
    eingabe->verarbeiteDI();
    eingabe->bearbeiteEingabe();
  }
  // A player's click on the middle of a view: the pointer moves there, the button goes down in one
  // frame and up in the next, and the pointer rests a frame after it.
  // With `schnell`, down and up fall into one frame, as a quick click does.
  void klickeMitSdl(CTView & view, bool schnell = false) { klickeMitSdl(mitteAufDemSchirm(view), schnell); }
  void klickeMitSdl(const CIntvector2D & p, bool schnell = false)
  {
    schiebeMausBewegung(p);
    frame();
    schiebeMausKnopf(true);
    if (!schnell)
      frame();
    schiebeMausKnopf(false);
    frame();
    frame();
  }
  // What the player sees of the map and his account: every field's roads and buildings, his money.
  std::string stand()
  {
    std::string text = std::to_string(ALokalerSpielerKlient::getLokalerSpieler().getKonto().getSaldo()) + ":";
    CMapIterator feld = CSLSimulation::getSimulation().getMap()->getIterator();
    for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
    {
      const CFeld & f = feld.getFeld();
      text += static_cast<char>('0' + (f.hatStrasse() ? 1 : 0) + (f.hatKeinGebaeude() ? 0 : 2) +
                                (f.istVonStrassenArt(KStrassenArten::fussweg) ? 4 : 0));
    }
    return text;
  }
  // The map's part of it.
  std::string karte(std::string text = {})
  {
    if (text.empty())
      text = stand();
    return text.substr(text.find(':'));
  }
  static bool enthaelt(CTView & view, const CTView * gesucht)
  {
    for (IUnterView * kind : view.getUnterViewListe())
      if (auto * k = dynamic_cast<CTView *>(kind); k != nullptr && (k == gesucht || enthaelt(*k, gesucht)))
        return true;
    return false;
  }
  // The close cross of a three-tab window where the window stands on the screen.
  // A point of its upper left quarter, more than a double click's reach off its middle: the case before
  // may have clicked the middle a moment ago, and a press there would join that click as its second.
  static CIntvector2D kreuzDesBeiseiteGetretenenFensters()
  {
    const CRechteck fenster = menueRechteck();
    const CRechteck k = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("MenueSchliessen"), fenster.getBreite(),
                                       fenster.getHoehe());
    const int abstand = KMaus::mcDoppelKlickAbstand + 1;
    return CIntvector2D(fenster.getPositionX() + k.getPositionX() + std::max(1, k.getBreite() / 2 - abstand),
                        fenster.getPositionY() + k.getPositionY() + std::max(1, k.getHoehe() / 2 - abstand));
  }
  // The visible three-tab window of the surface, if one shows.
  static AMenueMit3UnterMenues * sichtbaresFenster(CTView & view)
  {
    for (IUnterView * kind : view.getUnterViewListe())
    {
      auto * k = dynamic_cast<CTView *>(kind);
      if (k == nullptr || !k->istSichtbar())
        continue;
      if (auto * fenster = dynamic_cast<AMenueMit3UnterMenues *>(k))
        return fenster;
      if (AMenueMit3UnterMenues * tiefer = sichtbaresFenster(*k))
        return tiefer;
    }
    return nullptr;
  }
  static std::vector<CRadioSchalter *> reiter(AMenueMit3UnterMenues & fenster)
  {
    std::vector<CRadioSchalter *> schalter;
    for (IUnterView * kind : fenster.getUnterViewListe())
      if (auto * gruppe = dynamic_cast<CRadioGruppe *>(kind))
        for (IUnterView * s : gruppe->getUnterViewListe())
          if (auto * r = dynamic_cast<CRadioSchalter *>(s); r != nullptr && r->istSichtbar())
            schalter.push_back(r);
    return schalter;
  }
  template <class TFabrik>
  CAngestellter * stelleEin(TFabrik & fabrik)
  {
    CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
    auto * angestellter = fabrik.produziere(*fabrik.getPrototypListe().front());
    angestellter->setArbeitgeber(&lokal);
    lokal.getAngestelltenPool()->fuegeAngestelltenZu(angestellter);
    return angestellter;
  }

  struct KStrassenArten : KStrassen
  {
    static constexpr unsigned int fussweg = mcSA_Fussweg;
  };
};
} // namespace

TEST_F(FensterKreuzDisplayTest, KreuzUndReiterEinesFenstersBestellenNichtsAufDerKarte)
{
  ALokalerSpielerKlient::getLokalerSpieler().getKonto().setStartGeld(10000000);
  IWegeSystem & wege = AWegeSystemKlient::getWegeSystem();
  CAngestellter * bauarbeiter = stelleEin(wege.getBauarbeiterFabrik());
  CAngestellter * animateur = stelleEin(wege.getAnimateurFabrik());
  CAngestellter * berater = stelleEin(wege.getBeraterFabrik());
  CAngestellter * spion = stelleEin(wege.getSpionFabrik());
  const CGebaeudeTyp * hotel = nullptr;
  for (const CGebaeudeTyp * typ : CSLSimulation::getSimulation().getGebaeudeFabrik().getPrototypListe())
    if (hotel == nullptr && typ != nullptr && typ->istHotel() && !typ->istWeltenSpezifisch())
      hotel = typ;
  ASSERT_NE(hotel, nullptr);
  stelleSdlEingabeEin();

  struct SFenster
  {
    const char * name;
    std::function<void()> oeffne;
  };
  const std::vector<SFenster> fenster{
    {"Bauarbeiter", [&] { zustand().oeffneMenueAngestellter(bauarbeiter); }},
    {"Animateur", [&] { zustand().oeffneMenueAngestellter(animateur); }},
    {"Berater", [&] { zustand().oeffneMenueAngestellter(berater); }},
    {"Spion", [&] { zustand().oeffneMenueAngestellter(spion); }},
    {"Tukan", [&] { zustand().oeffneMenue(MENUE_Tukan); }},
    {"Architekt", [&] { zustand().oeffneMenue(MENUE_Architekt); }},
    {"Angestellte", [&] { zustand().oeffneMenue(MENUE_AngestelltenUebersicht); }},
    {"Manager", [&] { zustand().oeffneMenue(MENUE_Manager); }},
    {"Reiseleiter", [&] { zustand().oeffneMenue(MENUE_Reiseleiter); }},
  };
  const int modi = static_cast<int>(spielAnsicht().getSpielAnsichtFunktionen().size());
  int kreuzMitWerkzeug = 0;
  int kreuzBeiseite = 0;
  for (const SFenster & f : fenster)
    for (int modus = 0; modus < modi; ++modus)
    {
      SCOPED_TRACE(std::string(f.name) + ", Modus " + std::to_string(modus));
      zustand().schliesseOffenesMenue();
      // The window, then the tool: a tool that works on the map sends the window aside, the others
      // leave it standing, with its cross and tabs over the map.
      f.oeffne();
      zustand().setSpielAnsichtsModus(static_cast<TSpielansichtsModus>(modus), modus == SAM_GebaeudeBauen ? hotel : nullptr);
      AMenueMit3UnterMenues * offen = sichtbaresFenster(*anwendung->getSpieloberflaeche());
      // A window that stepped aside for the tool leaves its cross where it stood, and the player, who
      // saw it there a moment ago, clicks it.
      const bool beiseite = offen == nullptr && zustand().istMenueOffen();
      if (offen == nullptr && !beiseite)
        continue;
      const bool mitWerkzeug = modus != SAM_Info && zustand().getSpielMenueModus()->getSpielAnsichtsModus() == modus;
      const std::string vorher = stand();
      const std::size_t texte = spielAnsicht().getAufsteigendeTexte().size();
      CMitschreibenderVermittler vermittler;
      CIntvector2D kreuz = kreuzDesBeiseiteGetretenenFensters();
      if (offen != nullptr)
      {
        ASSERT_NE(offen->getSchliessenKnopf(), nullptr);
        for (CRadioSchalter * schalter : reiter(*offen))
          klickeMitSdl(*schalter);
        ASSERT_EQ(sichtbaresFenster(*anwendung->getSpieloberflaeche()), offen) << "a tab keeps its window open";
        kreuz = mitteAufDemSchirm(*offen->getSchliessenKnopf());
      }
      else
        kreuzBeiseite += mitWerkzeug ? 1 : 0;
      // Once, quickly or slowly, or twice as a double click: the second press of a double click
      // belongs to the cross that took the first, though the window has gone from above the map.
      klickeMitSdl(kreuz, modus % 2 == 1);
      if (modus % 3 == 0)
        klickeMitSdl(kreuz);
      EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein) << "the cross closed the window";
      EXPECT_TRUE(vermittler.namen.empty()) << "ordered: " << vermittler.namen.front();
      EXPECT_EQ(stand(), vorher) << "the map and the money are as they were";
      // What was ordered would show once the game ran a few steps (the wages they pay are no order).
      for (int schritt = 0; schritt < 5; ++schritt)
        CSLSimulation::getSimulation().schritt();
      EXPECT_EQ(karte(), karte(vorher)) << "the map is as it was";
      EXPECT_LE(spielAnsicht().getAufsteigendeTexte().size(), texte) << "no refusal for the field beneath";
      kreuzMitWerkzeug += mitWerkzeug ? 1 : 0;
      if (HasFailure())
        return;
    }
  EXPECT_GT(kreuzMitWerkzeug, 0) << "the cross was clicked with a tool still chosen";
  EXPECT_GT(kreuzBeiseite, 0) << "the cross of a window that stepped aside for its tool was clicked";
}

TEST_F(FensterKreuzDisplayTest, HinweiseUeberDenFensternNebenDerKarteUndNichtGestapelt)
{
  CTView & karte = *anwendung->getSpieloberflaeche()->getUebersichtskarte();
  const CIntvector2D mitte = mitteAufDemSchirm(karte);
  // The map with its frame and the zoom buttons below it.
  const CRechteck kartenPlatz(mitte.getX() - karte.getBreite() / 2 - 3, mitte.getY() - karte.getHoehe() / 2 - 3,
                              karte.getBreite() + 6, karte.getHoehe() + 6 + karte.getHoehe() / 4);
  const auto ueberlappen = [](const CRechteck & a, const CRechteck & b) {
    return a.getPositionX() < b.getPositionX() + b.getBreite() && b.getPositionX() < a.getPositionX() + a.getBreite() &&
           a.getPositionY() < b.getPositionY() + b.getHoehe() && b.getPositionY() < a.getPositionY() + a.getHoehe();
  };
  const auto ort = [](const CAufsteigenderText & t) {
    return CRechteck(t.getPositionX(), t.getPositionY(), t.getBreite(), t.getHoehe());
  };
  // Where its words stand, centred in its field: two notices whose fields touch but whose words do not
  // are both read.
  const auto worte = [](CAufsteigenderText & t) {
    const RECT a = t.getTatsaechlicheTextAusmasse();
    const int breite = a.right > a.left ? std::min(static_cast<int>(a.right - a.left), t.getBreite()) : t.getBreite();
    return CRechteck(t.getPositionX() + (t.getBreite() - breite) / 2, t.getPositionY(), breite, t.getHoehe());
  };
  CSpielAnsicht & ansicht = spielAnsicht();
  for (const unsigned int saat : {3u, 17u, 2024u})
  {
    SCOPED_TRACE("Saat " + std::to_string(saat));
    std::mt19937 zufall(saat);
    for (int i = 0; i < 40; ++i)
    {
      // Some by the minimap, some twice on one spot, the rest anywhere.
      const CIntvector2D punkt =
        i % 4 == 0 ? CIntvector2D(kartenPlatz.getPositionX() + static_cast<int>(zufall() % 60) - 30,
                                  kartenPlatz.getPositionY() + static_cast<int>(zufall() % static_cast<unsigned>(kartenPlatz.getHoehe() + 80)))
                   : CIntvector2D(static_cast<int>(zufall() % fensterBreite), static_cast<int>(zufall() % fensterHoehe));
      for (int mal = 0; mal < 1 + i % 2; ++mal)
        ansicht.zeigeHinweis(L"Hier kann nichts gebaut werden: Der Platz ist zu klein", punkt, 0xFFFF6060u);
      const std::list<CAufsteigenderText *> & texte = ansicht.getAufsteigendeTexte();
      ASSERT_FALSE(texte.empty());
      EXPECT_FALSE(ueberlappen(ort(*texte.back()), kartenPlatz)) << "by " << punkt.getX() << "," << punkt.getY();
      for (auto a = texte.begin(); a != texte.end(); ++a)
        for (auto b = std::next(a); b != texte.end(); ++b)
          EXPECT_FALSE(ueberlappen(worte(**a), worte(**b))) << "two notices on one spot, by " << punkt.getX() << "," << punkt.getY();
    }
    // A window opened now does not cover them: the view draws its children in their order.
    zustand().oeffneMenue(saat == 3u ? MENUE_Tukan : saat == 17u ? MENUE_Manager : MENUE_Architekt);
    AMenueMit3UnterMenues * fenster = sichtbaresFenster(*anwendung->getSpieloberflaeche());
    ASSERT_NE(fenster, nullptr);
    const std::list<IUnterView *> & kinder = ansicht.getUnterViewListe();
    auto fensterStelle = kinder.end();
    for (auto kind = kinder.begin(); kind != kinder.end(); ++kind)
      if (auto * v = dynamic_cast<CTView *>(*kind); v != nullptr && (v == fenster || enthaelt(*v, fenster)))
        fensterStelle = kind;
    ASSERT_NE(fensterStelle, kinder.end()) << "the window is the view's";
    for (CAufsteigenderText * text : ansicht.getAufsteigendeTexte())
      EXPECT_NE(std::find(std::next(fensterStelle), kinder.end(), text), kinder.end()) << "a notice under the window";
    zustand().schliesseOffenesMenue();
  }
}
