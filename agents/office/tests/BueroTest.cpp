/*
 * Drives the office through the game state's open-menu value and checks what hangs under its
 * parent view afterwards. Most tests count the parent's children against a number taken before the
 * office added its own, because each menu or window adds exactly one child, its frame. They cover
 * rebuilding on each opening, one menu at a time, deletion put off during an input walk, a running
 * game and the close cross of each window. Menu pointers die with the next change of the open
 * menu, so they are fetched again from the office after it.
 */
#include "agents/commands/tests/AgentenTestHilfen.h"
#include "agents/buildings/CSiegMenue.h"
#include "agents/office/CBuero.h"
#include "agents/office/KAgenten.h"
#include "agents/office/KAgentenMenue.h"
#include "agents/toucan/CTukanMenue.h"
#include "agents/toucan/CTukanMenueOptionen.h"
#include "agents/toucan/CTukanMenueSpeichern.h"
#include "agents/tourguide/CReiseLeiterMenue.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberZahlen.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberZufriedenheit.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberUebersicht.h"
#include "agents/architect/CArchitektenMenue.h"
#include "agents/manager/CManagerMenue.h"
#include "agents/staff/CAngestelltenUebersichtMenue.h"
#include "gui/framework/views/CGUITakt.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestellter.h"
#include "foundation/KKonstanten.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/windows/CUrlauberMenue.h"
#include "agents/buildings/CGebaeudeMenue.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
// Opens the prefixed look-up of the constants class to the test.
struct SAgentenMenueBlick : KAgentenMenue
{
  static float wert(const std::string & name, float standard) { return getFloat(name, standard); }
};
} // namespace

// Follows one agent menu through opening, reopening, closing and the end of the office, watching
// the child count at each step.
TEST(BueroTest, BautDasTukanMenueBeiJedemOeffnenNeuUndRaeumtEsWeg)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  // The fixture's factory is released before the office is built, which makes a command factory of
  // its own.
  spiel.fabrik.reset();
  const std::size_t kinder = spiel.wurzel->getUnterViewListe().size();
  {
    // The inner scope ends the office before the fixture, so the state it leaves behind can be
    // checked below.
    CBuero buero(*spiel.wurzel);
    ASSERT_NE(buero.getAgentenBefehlsFabrik(), nullptr);
    EXPECT_EQ(buero.getTukanMenue(), nullptr);

    spiel.zustand->oeffneMenue(MENUE_Tukan);
    CTukanMenue * menue = buero.getTukanMenue();
    ASSERT_NE(menue, nullptr);
    EXPECT_TRUE(menue->istSichtbar());
    EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder + 1);

    // A reopened menu starts again on its first tab.
    menue->selektiereSchalter(2);
    EXPECT_TRUE(menue->getSeiteOptionen()->istSichtbar());
    // The value stays the same, yet the menu is rebuilt. The pointer fetched above is dead from
    // here on, so the getter is asked again.
    spiel.zustand->oeffneMenue(MENUE_Tukan);
    ASSERT_NE(buero.getTukanMenue(), nullptr);
    EXPECT_TRUE(buero.getTukanMenue()->getSeiteSpeichern()->istSichtbar());
    EXPECT_FALSE(buero.getTukanMenue()->getSeiteOptionen()->istSichtbar());
    EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder + 1);

    // Closing deletes it, and its pages give their command buttons back.
    spiel.zustand->schliesseOffenesMenue();
    EXPECT_EQ(buero.getTukanMenue(), nullptr);
    EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder);
    EXPECT_EQ(buero.getAgentenBefehlsFabrik()->getAnzahlBefehle(), 0);
    // Left open at the end of the scope, so that the destructor has a menu to remove.
    spiel.zustand->oeffneMenue(MENUE_Tukan);
  }
  // The office took its open menu with it and listens no more.
  EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder);
  // Were the old handler still registered, this change would call into a destroyed office.
  spiel.zustand->oeffneMenue(MENUE_Tukan);
  EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder);
}

TEST(AgentenKonstantenTest, FesteWerteUndWerteMitPraefix)
{
  EXPECT_EQ(KAgenten::mcMaxAgentenGrafikGroesse, CIntvector2D(180, 220));
  EXPECT_EQ(KAgenten::mcAnimationsTypDateiEndung, ".dat");
  EXPECT_EQ(KAgentenMenue::mcAnzahlSpalten, 6);
  EXPECT_EQ(KAgentenMenue::mcAnzahlZeilen, 3);
  // The shipped constants file names none of them.
  EXPECT_FLOAT_EQ(KAgentenMenue::mcUeberschriftenHoehe, 15.0f);
  EXPECT_FLOAT_EQ(KAgentenMenue::mcButtonFeldOffsetX, 10.0f);
  EXPECT_FLOAT_EQ(KAgentenMenue::mcButtonFeldOffsetY, 10.0f);
  EXPECT_FLOAT_EQ(KAgentenMenue::mcButtonFeldBreite, 80.0f);
  EXPECT_FLOAT_EQ(KAgentenMenue::mcButtonFeldHoehe, 80.0f);

  // Only the name behind the prefix counts.
  CTestDatenWurzel wurzel;
  // One entry carries the prefix and one does not, so the two reads below can tell whether the
  // prefix is part of the looked-up name.
  wurzel.schreibe(KKonstanten::getDateiName(),
                  "int\n{\n}\nfloat\n{\nAgentenMenueButtonFeldBreite = 55.5\nButtonFeldHoehe = 33.0\n}\n");
  // Drops the constants already loaded, so that the next look-up reads the file just written.
  KKonstanten::zuruecksetzen();
  // The look-up is asked directly, since the constants themselves had their first read above. The
  // prefixed entry gives 55.5; the bare 33.0 is passed over and the default 80 comes back.
  EXPECT_FLOAT_EQ(SAgentenMenueBlick::wert("ButtonFeldBreite", 80.0f), 55.5f);
  EXPECT_FLOAT_EQ(SAgentenMenueBlick::wert("ButtonFeldHoehe", 80.0f), 80.0f);
  // Resets once more, so that the 55.5 does not linger in later tests.
  KKonstanten::zuruecksetzen();
}

namespace
{
// Compares addresses and never follows the given pointer, so it may be asked about a frame that
// has already been deleted.
bool bueroHatKind(IView & mutter, const void * kind)
{
  for (const IUnterView * k : mutter.getUnterViewListe())
    if (static_cast<const void *>(k) == kind)
      return true;
  return false;
}

// A parent view that runs a step of the test while it hands a mouse state to its children, as the
// game view does when a click in it selects a guest.
class CBueroTestAnsicht : public CTView
{
public:
  using CTView::CTView;
  std::function<void()> beiMaus;

private:
  // Runs inside verteileMausEingabe, so whatever beiMaus does happens while the view is still in
  // its input walk. An empty beiMaus is skipped.
  void verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand *) override
  {
    if (beiMaus)
      beiMaus();
  }
};
} // namespace

// Walks through a row of open-menu values and checks after each one that exactly the named menu or
// window shows. The staff values and 13 have no case in the office's handler, so there everything
// must be closed.
TEST(BueroTest, EinMenueZurZeitUndDieFensterNachDemOffenenMenue)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  spiel.fabrik.reset();
  CBuero buero(*spiel.wurzel);
  // A change before the windows exist hides and shows what exists: nothing.
  spiel.zustand->oeffneMenue(MENUE_UrlauberInfo);
  spiel.zustand->oeffneMenue(MENUE_GebaeudeInfo);
  spiel.zustand->schliesseOffenesMenue();
  // Counted after the early changes, so it also serves as the base for the two window frames added
  // below.
  const std::size_t kinder = spiel.wurzel->getUnterViewListe().size();
  buero.erstelleAgentenMenues();
  EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder);
  buero.erstelleUrlauberFenster();
  buero.erstelleGebaeudeInfoFenster();
  ASSERT_NE(buero.getUrlauberMenue(), nullptr);
  ASSERT_NE(buero.getGebaeudeMenue(), nullptr);
  ASSERT_NE(buero.getAngestelltenMenueVerwaltung(), nullptr);
  EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder + 2);
  EXPECT_FALSE(buero.getUrlauberMenue()->istSichtbar());
  EXPECT_FALSE(buero.getGebaeudeMenue()->istSichtbar());

  const TMenue agentenMenues[] = {MENUE_Tukan, MENUE_Architekt, MENUE_AngestelltenUebersicht, MENUE_Manager,
                                  MENUE_Reiseleiter, MENUE_Sieg};
  // Maps a value to the matching getter, so the loop can hold each menu against the value just
  // opened; values without an agent menu give null.
  const auto menueDes = [&](TMenue wert) -> CTView * {
    switch (wert)
    {
    case MENUE_Tukan: return buero.getTukanMenue();
    case MENUE_Architekt: return buero.getArchitektenMenue();
    case MENUE_AngestelltenUebersicht: return buero.getAngestelltenUebersichtMenue();
    case MENUE_Manager: return buero.getManagerMenue();
    case MENUE_Reiseleiter: return buero.getReiseleiterMenue();
    case MENUE_Sieg: return buero.getSiegMenue();
    default: return nullptr;
    }
  };
  // Every value from every other: the new value's menu, framed and shown, and nothing else.
  const TMenue werte[] = {MENUE_Tukan,  MENUE_Manager,  MENUE_Architekt, MENUE_UrlauberInfo, MENUE_Reiseleiter,
                          MENUE_GebaeudeInfo, MENUE_AngestelltenUebersicht, MENUE_Bauarbeiter, MENUE_Manager,
                          MENUE_Animateur, MENUE_Sieg, MENUE_Berater, MENUE_Spion, static_cast<TMenue>(13),
                          MENUE_Reiseleiter, MENUE_Sieg, MENUE_Kein};
  // The frame of the step before, kept as a bare address because the next change deletes it.
  const void * vorheriger = nullptr;
  for (TMenue wert : werte)
  {
    spiel.zustand->oeffneMenue(wert);
    bool agentenMenue = false;
    for (TMenue m : agentenMenues)
    {
      CHintergrundGrafikDekorierer * dekorierer = buero.getAgentenMenueDekorierer(m);
      // Both getters must be null for each menu that was not asked for, although the office's menu
      // pointer itself is not cleared on closing.
      if (m != wert)
      {
        EXPECT_EQ(dekorierer, nullptr) << wert << " " << m;
        EXPECT_EQ(menueDes(m), nullptr) << wert << " " << m;
        continue;
      }
      agentenMenue = true;
      ASSERT_NE(dekorierer, nullptr) << wert;
      ASSERT_NE(menueDes(m), nullptr) << wert;
      EXPECT_TRUE(menueDes(m)->istSichtbar()) << wert;
      EXPECT_TRUE(dekorierer->istSichtbar()) << wert;
      EXPECT_TRUE(bueroHatKind(*spiel.wurzel, dekorierer)) << wert;
    }
    // A new frame may be allocated at the address of the one just deleted. The check is left out
    // in that case, since the address would rightly be found among the children.
    if (vorheriger != nullptr && vorheriger != buero.getAgentenMenueDekorierer(wert))
    {
      EXPECT_FALSE(bueroHatKind(*spiel.wurzel, vorheriger)) << wert << ": the old frame is gone";
    }
    vorheriger = agentenMenue ? buero.getAgentenMenueDekorierer(wert) : nullptr;
    // The two window frames stay throughout, and an open agent menu adds one: kinder + 3 for the
    // manager, kinder + 2 for the guest window.
    EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder + 2 + (agentenMenue ? 1 : 0)) << wert;
    EXPECT_EQ(buero.getUrlauberMenue()->istSichtbar(), wert == MENUE_UrlauberInfo) << wert;
    EXPECT_EQ(buero.getGebaeudeMenue()->istSichtbar(), wert == MENUE_GebaeudeInfo) << wert;
  }
  EXPECT_EQ(buero.getAgentenMenueDekorierer(MENUE_Sieg), nullptr);

  // Each window is hidden before the other is shown: with both on screen, a change to one leaves that one.
  buero.getUrlauberMenue()->setSichtbar(true);
  buero.getGebaeudeMenue()->setSichtbar(true);
  spiel.zustand->oeffneMenue(MENUE_GebaeudeInfo);
  EXPECT_FALSE(buero.getUrlauberMenue()->istSichtbar());
  EXPECT_TRUE(buero.getGebaeudeMenue()->istSichtbar());
  // Both are on screen again, now for the change in the other direction.
  buero.getUrlauberMenue()->setSichtbar(true);
  spiel.zustand->oeffneMenue(MENUE_UrlauberInfo);
  EXPECT_TRUE(buero.getUrlauberMenue()->istSichtbar());
  EXPECT_FALSE(buero.getGebaeudeMenue()->istSichtbar());
  spiel.zustand->schliesseOffenesMenue();
  EXPECT_FALSE(buero.getUrlauberMenue()->istSichtbar());
}

// Changes a page's selection and reopens the same menu, to show that no setting is carried over.
TEST(BueroTest, NeuesMenueBeiJedemOeffnen)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  spiel.fabrik.reset();
  CBuero buero(*spiel.wurzel);
  spiel.zustand->oeffneMenue(MENUE_Reiseleiter);
  ASSERT_NE(buero.getReiseleiterMenue(), nullptr);
  buero.getReiseleiterMenue()->selektiereSchalter(2);
  // This reference is valid only until the menu is opened again, which deletes the page behind it.
  CReiseleiterMenueUrlauberZufriedenheit & alt = *buero.getReiseleiterMenue()->getSeiteZufriedenheit();
  spiel.druecke(*alt.getBeduerfnisSchalter(CReiseleiterMenueUrlauberZufriedenheit::mcSchalterSport));
  // Makes sure the old page really left its starting choice; otherwise the check on the new page
  // would prove nothing.
  ASSERT_EQ(alt.getBeduerfnis(), 1);

  // Opening the open menu again builds it afresh: tab 1, and overall satisfaction on tab 2.
  spiel.zustand->oeffneMenue(MENUE_Reiseleiter);
  CReiseLeiterMenue * neu = buero.getReiseleiterMenue();
  ASSERT_NE(neu, nullptr);
  EXPECT_TRUE(neu->getSeiteZahlen()->istSichtbar());
  EXPECT_FALSE(neu->getSeiteZufriedenheit()->istSichtbar());
  EXPECT_EQ(neu->getSeiteZufriedenheit()->getBeduerfnis(), 5);
  EXPECT_FALSE(neu->getSeiteZufriedenheit()->getHotels());
  spiel.zustand->schliesseOffenesMenue();
}

// Changes the open menu from inside the parent view's own input walk, where deleting a child at
// once would pull it from under the loop that is handing the input on.
TEST(BueroTest, KlickInDerAnsichtLoeschtDasMenueErstNachDerVerteilung)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  spiel.fabrik.reset();
  // Takes the place of the fixture's root view as the office's parent, because the test needs the
  // hook in it.
  CBueroTestAnsicht ansicht(CViewRechteck(CRechteck(0, 0, 800, 600), CIntvector2D(800, 600)));
  spiel.manager->getGUIFabrik()->dekoriereReal(&ansicht, CFloatVektor2D(1.0f, 1.0f));
  ansicht.erstelleEigeneZeichenflaeche(spiel.manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
  const std::size_t kinder = ansicht.getUnterViewListe().size();
  {
    CBuero buero(ansicht);
    buero.erstelleUrlauberFenster();
    buero.erstelleGebaeudeInfoFenster();
    spiel.zustand->oeffneMenue(MENUE_Manager);
    // Copied now, because the office's getter returns null as soon as the menu closes, while the
    // frame itself lives on until the walk ends.
    CHintergrundGrafikDekorierer * managerRahmen = buero.getAgentenMenueDekorierer(MENUE_Manager);
    ASSERT_NE(managerRahmen, nullptr);

    bool waehrendDerVerteilung = false;
    // Within the walk the office already counts the manager as closed and shows the guest window,
    // but the frame is still a child of the view.
    ansicht.beiMaus = [&]() {
      spiel.zustand->oeffneMenue(MENUE_UrlauberInfo);
      EXPECT_EQ(buero.getManagerMenue(), nullptr);
      EXPECT_TRUE(bueroHatKind(ansicht, managerRahmen)) << "still handing the click on";
      EXPECT_TRUE(buero.getUrlauberMenue()->istSichtbar()) << "shown at once";
      // Proves that the hook ran; without it the expectations inside could be skipped unnoticed.
      waehrendDerVerteilung = true;
    };
    CMausZustand maus(&spiel.tastatur);
    maus.setRelativeMausPosition(CIntvector2D(1, 1));
    ansicht.verteileMausEingabe(&maus);
    // The lambda refers to locals of this scope, and the view outlives them.
    ansicht.beiMaus = nullptr;
    ASSERT_TRUE(waehrendDerVerteilung);
    EXPECT_FALSE(bueroHatKind(ansicht, managerRahmen));
    // The delayed removal has happened: just the frames of the two windows are left of what the
    // office added.
    EXPECT_EQ(ansicht.getUnterViewListe().size(), kinder + 2);

    spiel.zustand->oeffneMenue(MENUE_Tukan);
    EXPECT_EQ(ansicht.getUnterViewListe().size(), kinder + 3);
  }
  // The office took its open menu along and listens no more; the windows stay with the view.
  EXPECT_EQ(ansicht.getUnterViewListe().size(), kinder + 2);
  // With the office gone, this value must build nothing, so the count stays at the two windows.
  spiel.zustand->oeffneMenue(MENUE_Reiseleiter);
  EXPECT_EQ(ansicht.getUnterViewListe().size(), kinder + 2);
  spiel.zustand->schliesseOffenesMenue();
}

// Opens the menus and windows one after another while the simulation runs, so that their pages are
// refreshed by live statistics and not just built.
TEST(BueroTest, JedesAgentenMenueOeffnetSichImLaufendenSpiel)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  ASSERT_NE(CSLSimulation::getSimulation().getMap(), nullptr);
  spiel.fabrik.reset();
  CBuero buero(*spiel.wurzel);
  buero.erstelleAgentenMenues();
  buero.erstelleUrlauberFenster();
  buero.erstelleGebaeudeInfoFenster();
  // Each round advances the simulation first and the interface clock after it, so the interface
  // ticks on the state just computed.
  const auto laufe = [&](int schritte) {
    for (int i = 0; i < schritte; ++i)
    {
      CSLSimulation::getSimulation().schritt();
      spiel.manager->getTaktManager().schritt();
    }
  };
  CSLSimulation::pausiere(false);
  laufe(5);

  struct SFall
  {
    TMenue wert;
    // A function and not a pointer: the table is filled before a menu is open, and each menu is
    // made only when its value is opened.
    std::function<const IView *()> gezeigt;
  };
  const SFall faelle[] = {
    {MENUE_Tukan, [&]() -> const IView * { return buero.getTukanMenue(); }},
    {MENUE_UrlauberInfo, [&]() -> const IView * { return buero.getUrlauberMenue(); }},
    {MENUE_GebaeudeInfo, [&]() -> const IView * { return buero.getGebaeudeMenue(); }},
    {MENUE_Architekt, [&]() -> const IView * { return buero.getArchitektenMenue(); }},
    {MENUE_AngestelltenUebersicht, [&]() -> const IView * { return buero.getAngestelltenUebersichtMenue(); }},
    {MENUE_Manager, [&]() -> const IView * { return buero.getManagerMenue(); }},
    {MENUE_Reiseleiter, [&]() -> const IView * { return buero.getReiseleiterMenue(); }},
  };
  for (const SFall & fall : faelle)
  {
    spiel.zustand->oeffneMenue(fall.wert);
    const IView * menue = fall.gezeigt();
    ASSERT_NE(menue, nullptr) << fall.wert;
    EXPECT_TRUE(menue->istSichtbar()) << fall.wert;
    // The statistics of the running game refresh the open menu's pages.
    laufe(25);
    // The same address as before the steps: a running game refreshes the menu but must not rebuild
    // it.
    EXPECT_EQ(fall.gezeigt(), menue) << fall.wert;
    EXPECT_TRUE(menue->istSichtbar()) << fall.wert;
    if (fall.wert == MENUE_Reiseleiter)
    {
      CReiseLeiterMenue & reiseleiter = *buero.getReiseleiterMenue();
      const CUrlauberStatistik & statistik = ALokalerSpielerKlient::getLokalerSpieler().getUrlauberStatistik();
      // The current number of checked-in guests comes first and the average in brackets, so 12 now
      // and 9 on average read "12 (9)".
      EXPECT_EQ(reiseleiter.getSeiteZahlen()->getLegendenText(3)->getText(),
                std::to_wstring(statistik.getAktuellEingecheckteUrlauber()) + L" (" +
                  std::to_wstring(statistik.getDurchschnittlichEingecheckteUrlauber(0)) + L")");
      // Each tab stays selected for a few steps, so that its page is refreshed while it shows. The
      // loop ends on tab 3, whose page must then be the visible one.
      for (int tab = 1; tab <= 3; ++tab)
      {
        reiseleiter.selektiereSchalter(tab);
        laufe(3);
      }
      EXPECT_TRUE(reiseleiter.getSeiteUebersicht()->istSichtbar());
    }
  }
  spiel.zustand->schliesseOffenesMenue();
  // The victory menu is missing from this list because the table above does not open it.
  for (TMenue m : {MENUE_Tukan, MENUE_Architekt, MENUE_AngestelltenUebersicht, MENUE_Manager, MENUE_Reiseleiter})
    EXPECT_EQ(buero.getAgentenMenueDekorierer(m), nullptr) << m;
  EXPECT_FALSE(buero.getUrlauberMenue()->istSichtbar());
  EXPECT_FALSE(buero.getGebaeudeMenue()->istSichtbar());
}

namespace
{
// The visible view of the subtree whose layout key is the close cross's, or null.
IView * findeSchliessKreuz(IView & view)
{
  for (IUnterView * kind : view.getUnterViewListe())
  {
    if (!kind->istSichtbar())
      continue;
    if (kind->getViewRechteck().getName() == "MenueSchliessen")
      return kind;
    if (IView * kreuz = findeSchliessKreuz(*kind))
      return kreuz;
  }
  return nullptr;
}

// The point of the root view over the middle of the view, through the chain of parents; false when
// the view does not hang under the root.
bool findeMitteImWurzelView(IView & wurzel, const IView * ziel, CIntvector2D & punkt)
{
  for (IUnterView * kind : wurzel.getUnterViewListe())
  {
    const CIntvector2D ecke = kind->getPosition();
    if (kind == ziel)
    {
      punkt = ecke + CIntvector2D(kind->getBreite() / 2, kind->getHoehe() / 2);
      return true;
    }
    if (findeMitteImWurzelView(*kind, ziel, punkt))
    {
      punkt = punkt + ecke;
      return true;
    }
  }
  return false;
}
} // namespace

// Every in-game window has a close cross, and a click on it closes the window: the test walks the
// open-menu values from the first on, as the office and the staff-window manager answer them, until
// a value opens no window; a window added later without a cross fails it. The staff windows open
// for a staff member of their kind, as the game opens them.
TEST(BueroTest, JedesFensterHatEinKreuzDasEsSchliesst)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  spiel.fabrik.reset();
  CBuero buero(*spiel.wurzel);
  buero.erstelleUrlauberFenster();
  buero.erstelleGebaeudeInfoFenster();
  ISpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  std::vector<CAngestellter *> angestellte;
  // One staff member of each kind, since a staff window is opened through the employee it shows.
  for (const char * art : {"Bauarbeiter", "Animateur", "Berater", "Spion"})
  {
    angestellte.push_back(lokal.stelleAngestelltenEin(art));
    ASSERT_NE(angestellte.back(), nullptr) << art;
  }
  spiel.zustand->schliesseOffenesMenue();
  // Whatever is visible with no menu open belongs to the root view and must not be mistaken for a
  // window later.
  std::set<const IUnterView *> sichtbarOhneMenue;
  for (const IUnterView * kind : spiel.wurzel->getUnterViewListe())
    if (kind->istSichtbar())
      sichtbarOhneMenue.insert(kind);

  int fenster = 0;
  // The loop normally ends at the first value that opens nothing; 64 merely bounds it.
  for (int wert = MENUE_Kein + 1; wert < 64; ++wert)
  {
    SCOPED_TRACE("Menue " + std::to_string(wert));
    const TMenue menue = static_cast<TMenue>(wert);
    spiel.zustand->schliesseOffenesMenue();
    // Opens the employees' menus in turn until the open value is the wanted one. For a value that
    // is no staff window none of them matches, and the direct call below replaces whichever was
    // opened last.
    for (CAngestellter * angestellter : angestellte)
      if (spiel.zustand->getOffenesMenue() != menue)
        spiel.zustand->oeffneMenueAngestellter(angestellter);
    if (spiel.zustand->getOffenesMenue() != menue)
      spiel.zustand->oeffneMenue(menue);
    IView * offen = nullptr;
    // A window shows as a visible child that was not visible while everything was closed.
    for (IUnterView * kind : spiel.wurzel->getUnterViewListe())
      if (kind->istSichtbar() && sichtbarOhneMenue.count(kind) == 0)
        offen = kind;
    if (offen == nullptr)
      break; // past the last window
    ++fenster;
    IView * kreuz = findeSchliessKreuz(*offen);
    if (kreuz == nullptr)
    {
      ADD_FAILURE() << "a window without a close cross";
      // The window stays open here; the next round begins by closing it.
      continue;
    }
    CIntvector2D punkt;
    ASSERT_TRUE(findeMitteImWurzelView(*spiel.wurzel, kreuz, punkt));
    // A click is a press followed by a release, each marked as a fresh change of the left button.
    // The point was worked out beforehand, so the loop does not touch the cross, which may be
    // deleted once the window closes.
    for (const bool gedrueckt : {true, false})
    {
      CMausZustand maus(&spiel.tastatur);
      maus.setRelativeMausPosition(punkt);
      maus.setX(punkt.getX());
      maus.setY(punkt.getY());
      maus.setLinks(gedrueckt);
      maus.setLinksGeradeGeaendert(true);
      spiel.wurzel->verteileMausEingabe(&maus);
    }
    EXPECT_EQ(spiel.zustand->getOffenesMenue(), MENUE_Kein) << "the cross did not close it";
    bool nochSichtbar = false;
    for (IUnterView * kind : spiel.wurzel->getUnterViewListe())
      nochSichtbar = nochSichtbar || (kind->istSichtbar() && sichtbarOhneMenue.count(kind) == 0);
    EXPECT_FALSE(nochSichtbar) << "the window still shows";
  }
  // Guards against an early end of the loop: if value 5 opened nothing, the count would stop at 4
  // and the windows after it would go untested.
  EXPECT_GE(fenster, static_cast<int>(MENUE_Spion)) << "every open-menu value up to the staff windows opens one";
}
