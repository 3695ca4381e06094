// The answers of the game view (a refused order's reason) stand where the player reads them: above
// every window, also one opened after them, clear of the minimap, and never one over another.
//
// A click on a window's own buttons belongs to the window: with any tool of the game view chosen, the
// player opens each window, clicks its tabs and then its close cross through the game's real input
// (SDL's mouse events, frame by frame), and afterwards the map, the money and the game view's notices
// are as before, and no command was sent for the field that lay under the buttons. A window that
// stepped aside for its tool is closed by a click on its own cross, which stays where it stood, and
// orders nothing either; a press on the cross let go on the map, or the reverse, is no click at all.
// The buttons of a staff window's command page choose their tools and order nothing.

#include "app/tests/SpielFensterTestHilfen.h"
#include "app/CUebersichtskarte.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/input/KMaus.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "gui/windows/AAngestelltenMenue.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeBauen.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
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
#include <utility>
#include <vector>

namespace
{
class FensterKreuzDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  explicit FensterKreuzDisplayTest(int breite = fensterBreite, int hoehe = fensterHoehe)
    : CSpielFensterDisplayTestBasis("FensterKreuz", "%Szenarien%freiesspiel_strand.dat", breite, hoehe),
      mBreite(breite), mHoehe(hoehe)
  {
  }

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
  // A point of a view's upper left or lower right quarter on the screen, more than a double click's
  // reach off its middle: the case before may have clicked the other one a moment ago, and a press
  // there would join that click as its second.
  CIntvector2D nebenDerMitte(CTView & view, bool linksOben)
  {
    const int abstand = KMaus::mcDoppelKlickAbstand + 1;
    const CIntvector2D versatz(std::min(abstand, view.getBreite() / 2 - 1), std::min(abstand, view.getHoehe() / 2 - 1));
    return linksOben ? mitteAufDemSchirm(view) - versatz : mitteAufDemSchirm(view) + versatz;
  }
  // The pointer on its way with the left button held, in steps the frames follow.
  void ziehe(const CIntvector2D & von, const CIntvector2D & nach)
  {
    for (int schritt = 1; schritt <= 4; ++schritt)
    {
      schiebeMausBewegung(von + (nach - von) * schritt / 4);
      frame();
    }
  }
  // The tools that send the builder's window aside, so that the map beneath it can be worked on.
  static bool arbeitetAufDerKarte(TSpielansichtsModus modus)
  {
    return modus == SAM_GebaeudeBauen || modus == SAM_StrasseBauen || modus == SAM_FusswegBauen ||
           modus == SAM_KartenStrasseBauen || modus == SAM_SchleuseBauen;
  }
  // The land tools that act as the button goes down, on the field under the pointer.
  static bool wirktBeimDruecken(TSpielansichtsModus modus)
  {
    for (const CSpielAnsicht::SLandWerkzeug & werkzeug : CSpielAnsicht::getLandWerkzeuge())
      if (werkzeug.modus == modus)
        return werkzeug.einFeldBeimDruecken && !CHelfer::istGlobalesFlagGesetzt("Editieren");
    return false;
  }
  CBauarbeiterMenueBefehle * bauarbeiterMenue()
  {
    const auto & eintraege = anwendung->getSpieloberflaeche()->getAngestelltenMenueVerwaltung()->getOberMenueFabrik().getEintraege();
    return eintraege.empty() ? nullptr : dynamic_cast<CBauarbeiterMenueBefehle *>(eintraege.front()->mpOberMenue->getBefehlsMenue());
  }
  CAngestelltenBefehlsSammlung * bauarbeiterSeite()
  {
    CBauarbeiterMenueBefehle * menue = bauarbeiterMenue();
    return menue != nullptr ? menue->getAktuelleSeitenSammlung() : nullptr;
  }
  // The buttons of a staff window's command page that choose a tool, as the player sees them, and
  // the tool each chooses.
  static std::vector<std::pair<CRadioSchalter *, TSpielansichtsModus>> werkzeugeAufDerSeite(AMenueMit3UnterMenues & fenster)
  {
    std::vector<std::pair<CRadioSchalter *, TSpielansichtsModus>> knoepfe;
    auto * angestellte = dynamic_cast<AAngestelltenOberMenue *>(&fenster);
    auto * menue = angestellte != nullptr ? dynamic_cast<AAngestelltenMenue *>(angestellte->getBefehlsMenue()) : nullptr;
    if (menue == nullptr || !menue->istSichtbar())
      return knoepfe;
    auto * bau = dynamic_cast<CBauarbeiterMenueBefehle *>(menue);
    CAngestelltenBefehlsSammlung * seite = bau != nullptr ? bau->getAktuelleSeitenSammlung() : menue->getAktiveBefehlsSammlung();
    if (seite == nullptr)
      return knoepfe;
    for (IAngestelltenBefehl * befehl : seite->getBefehle())
    {
      if (auto * w = dynamic_cast<AAngestelltenBefehlWerkzeug *>(befehl))
        knoepfe.emplace_back(w->getRadioSchalter(), w->getModus());
      else if (auto * g = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(befehl))
        knoepfe.emplace_back(g->getRadioSchalter(), SAM_GebaeudeBauen);
    }
    std::erase_if(knoepfe, [](const auto & k) { return !k.first->istSichtbar() || k.first->istAusgegraut(); });
    return knoepfe;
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

  const int mBreite;
  const int mHoehe;
};

// The same clicks in the window sizes the game offers: the windows, their crosses and the map beside
// them lie elsewhere in each.
class FensterKreuzGroessenDisplayTest : public FensterKreuzDisplayTest,
                                        public ::testing::WithParamInterface<std::pair<int, int>>
{
protected:
  FensterKreuzGroessenDisplayTest() : FensterKreuzDisplayTest(GetParam().first, GetParam().second) {}
};
} // namespace

TEST_P(FensterKreuzGroessenDisplayTest, KreuzUndReiterEinesFenstersBestellenNichtsAufDerKarte)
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

  // The builder's window also on the pages whose buttons choose the map tools: turned to with the
  // mouse, through the main page's button.
  const auto bauarbeiterAufSeite = [&](int seite) {
    zustand().oeffneMenueAngestellter(bauarbeiter);
    if (seite == 0)
      return;
    for (IAngestelltenBefehl * befehl : bauarbeiterSeite()->getBefehle())
      if (auto * k = dynamic_cast<CAngestelltenBefehlEreignisFeuern *>(befehl); k != nullptr && k->getWert() == seite)
      {
        klickeMitSdl(*k->getKnopf());
        break;
      }
    ASSERT_EQ(bauarbeiterMenue()->getAktuelleSeite(), seite);
  };
  struct SFenster
  {
    const char * name;
    std::function<void()> oeffne;
  };
  const std::vector<SFenster> fenster{
    {"Bauarbeiter", [&] { bauarbeiterAufSeite(0); }},
    {"Bauarbeiter, Infrastruktur", [&] { bauarbeiterAufSeite(7); }},
    {"Bauarbeiter, Gelaende", [&] { bauarbeiterAufSeite(8); }},
    {"Animateur", [&] { zustand().oeffneMenueAngestellter(animateur); }},
    {"Berater", [&] { zustand().oeffneMenueAngestellter(berater); }},
    {"Spion", [&] { zustand().oeffneMenueAngestellter(spion); }},
    {"Tukan", [&] { zustand().oeffneMenue(MENUE_Tukan); }},
    {"Architekt", [&] { zustand().oeffneMenue(MENUE_Architekt); }},
    {"Angestellte", [&] { zustand().oeffneMenue(MENUE_AngestelltenUebersicht); }},
    {"Manager", [&] { zustand().oeffneMenue(MENUE_Manager); }},
    {"Reiseleiter", [&] { zustand().oeffneMenue(MENUE_Reiseleiter); }},
  };
  // A point of the map left of the windows, clear of the minimap and the status bar.
  const CRechteck fensterPlatz = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), mBreite, mHoehe);
  const CIntvector2D aufDerKarte(fensterPlatz.getPositionX() / 3, mHoehe / 2);
  ASSERT_GT(fensterPlatz.getPositionX(), 60) << "the windows leave the map a strip on the left";
  const int modi = static_cast<int>(spielAnsicht().getSpielAnsichtFunktionen().size());
  int kreuzMitWerkzeug = 0;
  int kreuzBeiseite = 0;
  int werkzeugKnoepfe = 0;
  int faelle = 0;
  for (const SFenster & f : fenster)
    for (int modus = 0; modus < modi; ++modus)
    {
      SCOPED_TRACE(std::string(f.name) + ", Modus " + std::to_string(modus));
      const auto waehle = [&] {
        zustand().setSpielAnsichtsModus(static_cast<TSpielansichtsModus>(modus), modus == SAM_GebaeudeBauen ? hotel : nullptr);
      };
      zustand().schliesseOffenesMenue();
      // The window, then the tool: a tool that works on the map sends the window aside, the others
      // leave it standing, with its cross and tabs over the map.
      f.oeffne();
      if (HasFailure())
        return;
      waehle();
      AMenueMit3UnterMenues * offen = sichtbaresFenster(*anwendung->getSpieloberflaeche());
      // An open window shows at least its cross, also while it stands aside.
      ASSERT_EQ(offen == nullptr, !zustand().istMenueOffen());
      if (offen == nullptr)
        continue;
      ASSERT_NE(offen->getSchliessenKnopf(), nullptr);
      const TMenue menue = zustand().getOffenesMenue();
      ASSERT_NE(menue, MENUE_Kein);
      const bool beiseite = offen->istBeiseite();
      const bool mitWerkzeug = modus != SAM_Info && zustand().getSpielMenueModus()->getSpielAnsichtsModus() == modus;
      const TSpielansichtsModus gewaehlt = zustand().getSpielMenueModus()->getSpielAnsichtsModus();
      std::string vorher = stand();
      std::size_t texte = spielAnsicht().getAufsteigendeTexte().size();
      CMitschreibenderVermittler vermittler;
      // What the player finds after each of his clicks: nothing ordered, the money and the map as they
      // were, no word for the field beneath, and the window open with his tool as he left it.
      const auto nichtsBestellt = [&](const char * wie) {
        EXPECT_TRUE(vermittler.namen.empty()) << wie << " ordered: " << vermittler.namen.front();
        EXPECT_EQ(stand(), vorher) << wie << ": the map and the money are as they were";
        EXPECT_LE(spielAnsicht().getAufsteigendeTexte().size(), texte) << wie << ": no refusal for the field beneath";
      };
      const auto offenWieVorher = [&](const char * wie) {
        EXPECT_EQ(zustand().getOffenesMenue(), menue) << wie << " closed the window";
        EXPECT_EQ(sichtbaresFenster(*anwendung->getSpieloberflaeche()), offen) << wie;
        EXPECT_EQ(offen->istBeiseite(), beiseite) << wie;
        EXPECT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), gewaehlt) << wie;
      };
      if (!beiseite)
      {
        // Its tabs, back to the first.
        std::vector<CRadioSchalter *> tabs = reiter(*offen);
        if (!tabs.empty())
          tabs.push_back(tabs.front());
        for (CRadioSchalter * schalter : tabs)
          klickeMitSdl(*schalter);
        nichtsBestellt("a tab");
        offenWieVorher("a tab");
        // Its tools: each chosen by its button, with the window stepping aside for those that work
        // on the map; then the tool of this case again.
        for (const auto & [knopf, werkzeug] : werkzeugeAufDerSeite(*offen))
        {
          SCOPED_TRACE("Werkzeug " + std::to_string(werkzeug));
          klickeMitSdl(*knopf);
          nichtsBestellt("a tool's button");
          EXPECT_EQ(zustand().getOffenesMenue(), menue) << "a tool's button closed the window";
          EXPECT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), werkzeug) << "its button chose the tool";
          EXPECT_EQ(offen->istBeiseite(), arbeitetAufDerKarte(werkzeug));
          ++werkzeugKnoepfe;
          waehle();
          ASSERT_FALSE(offen->istBeiseite());
        }
      }
      else
        kreuzBeiseite += mitWerkzeug ? 1 : 0;
      // The window's own cross, also where a window that stepped aside for the tool left it: the
      // player, who saw it there a moment ago, clicks it.
      const CIntvector2D kreuz = nebenDerMitte(*offen->getSchliessenKnopf(), ++faelle % 2 == 0);
      // Pressed on the cross and let go over the map: no click on either.
      schiebeMausBewegung(kreuz);
      frame();
      schiebeMausKnopf(true);
      frame();
      ziehe(kreuz, aufDerKarte);
      schiebeMausKnopf(false);
      frame();
      frame();
      nichtsBestellt("pressed on the cross, let go on the map");
      offenWieVorher("pressed on the cross, let go on the map");
      // Pressed on the map and let go on the cross: what the press did (a tool acting as the button
      // goes down raises land) is all; the drag is cancelled, and says so.
      schiebeMausBewegung(aufDerKarte);
      frame();
      schiebeMausKnopf(true);
      frame();
      if (wirktBeimDruecken(gewaehlt))
      {
        EXPECT_LE(vermittler.namen.size(), 1u);
        for (int schritt = 0; schritt < 5; ++schritt)
          CSLSimulation::getSimulation().schritt();
        vermittler.namen.clear();
        vorher = stand();
        texte = spielAnsicht().getAufsteigendeTexte().size();
      }
      ziehe(aufDerKarte, kreuz);
      schiebeMausKnopf(false);
      frame();
      frame();
      const std::list<CAufsteigenderText *> & hinweise = spielAnsicht().getAufsteigendeTexte();
      if (hinweise.size() > texte)
      {
        EXPECT_EQ(hinweise.size(), texte + 1);
        EXPECT_EQ(hinweise.back()->getText(), L"Abgebrochen: au\u00DFerhalb der Karte losgelassen");
        texte = hinweise.size();
      }
      nichtsBestellt("pressed on the map, let go on the cross");
      offenWieVorher("pressed on the map, let go on the cross");
      // Once, quickly or slowly, or twice as a double click: the second press of a double click
      // belongs to the cross that took the first, though the window has gone from above the map.
      klickeMitSdl(kreuz, modus % 2 == 1);
      if (modus % 3 == 0)
        klickeMitSdl(kreuz);
      EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein) << "the cross closed the window";
      nichtsBestellt("the cross");
      // What was ordered would show once the game ran a few steps (the wages they pay are no order).
      for (int schritt = 0; schritt < 5; ++schritt)
        CSLSimulation::getSimulation().schritt();
      EXPECT_EQ(karte(), karte(vorher)) << "the map is as it was";
      kreuzMitWerkzeug += mitWerkzeug ? 1 : 0;
      if (HasFailure())
        return;
    }
  EXPECT_GT(kreuzMitWerkzeug, 0) << "the cross was clicked with a tool still chosen";
  EXPECT_GT(kreuzBeiseite, 0) << "the cross of a window that stepped aside for its tool was clicked";
  EXPECT_GT(werkzeugKnoepfe, 0) << "the tools' buttons were clicked";
}

INSTANTIATE_TEST_SUITE_P(Fenstergroessen, FensterKreuzGroessenDisplayTest,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}));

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
