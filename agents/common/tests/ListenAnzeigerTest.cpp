/*
 * Drives the guest and building list through simulated presses and checks which entries its rows
 * show, how far it scrolls and which events it fires. The subscriber class stands in for a page:
 * the list fires a refresh request, the subscriber empties and refills the lists, restarts the
 * walks and writes the walked entries back into the cells. The tests then compare the cell texts,
 * the scroll position and the counted or recorded events. Items are bare addresses inside a
 * vector, so an index can be recovered from a pointer. A subscriber must be given its list after
 * that list is built; until then it only counts refreshes.
 */
#include "agents/commands/tests/AgentenTestHilfen.h"
#include "agents/common/CGebaeudeUndUrlauberListenAnzeiger.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CText.h"
#include "foundation/CUText.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/CTextFeld.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
// Stand-ins for guests, buildings and players: the list only keeps and hands back their addresses.
struct SListenAttrappe
{
  // Array elements have distinct addresses, and the distance between two of them is the difference
  // of their indices; text() relies on that to turn a pointer back into an index.
  char platz = 0;
};

CUrlauber * listenGast(std::vector<SListenAttrappe> & gaeste, int i)
{
  // The result is an address in disguise and must never be dereferenced as a guest. That is why
  // the tests use the entry methods that take the key beside the pointer, and not
  // trageUrlauberEin, which gets only the guest.
  return reinterpret_cast<CUrlauber *>(&gaeste[static_cast<std::size_t>(i)]);
}
IGebaeude * listenHaus(std::vector<SListenAttrappe> & haeuser, int i)
{
  return reinterpret_cast<IGebaeude *>(&haeuser[static_cast<std::size_t>(i)]);
}

// The owner of a list as the pages are: on every refresh request it refills the list of the chosen
// category from its items (index into the stand-ins, key) and writes the item's index into column 0
// of its row. It counts the refresh requests and records the guests and buildings of row events.
class CListenBesitzer
{
public:
  // Subscribing here lets an owner declared before a list hear the refresh that the list fires
  // while it is being built.
  CListenBesitzer() { anmelden(); }
  // The destructor body runs before the members are destroyed, so the handlers are off the
  // class-wide events while they still exist.
  ~CListenBesitzer() { abmelden(); }
  // The events are given the addresses of this object's handlers, and the handlers hold this; a
  // copy would carry handlers bound to the original.
  CListenBesitzer(const CListenBesitzer &) = delete;
  CListenBesitzer & operator=(const CListenBesitzer &) = delete;

  void anmelden()
  {
    CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisAktualisierung(&mAktualisierung);
    CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisListboxZeileWurdeAusgewaehlt(&mGast);
    CGebaeudeUndUrlauberListenAnzeiger::anmeldenAnEreignisListboxZeileGebaeudeWurdeAusgewaehlt(&mHaus);
  }
  void abmelden()
  {
    CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisAktualisierung(&mAktualisierung);
    CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisListboxZeileWurdeAusgewaehlt(&mGast);
    CGebaeudeUndUrlauberListenAnzeiger::abmeldenVonEreignisListboxZeileGebaeudeWurdeAusgewaehlt(&mHaus);
  }

  // Guests with whole-number keys (every guest category but the name's), or buildings.
  void fuelle()
  {
    // A list fires its first refresh inside its own constructor, before a test can set mpListe.
    // That request is counted but fills nothing.
    if (mpListe == nullptr)
      return;
    CGebaeudeUndUrlauberListenAnzeiger & l = *mpListe;
    // All nine lists are emptied, not just the chosen one. The active length is the longer of
    // guest list k and building list k, so guests left over after a change to buildings would
    // distort the count and the scroll limit.
    l.loescheNachNamenEintrag();
    l.loescheNachKomfortEintrag();
    l.loescheNachAufenthaltEintrag();
    l.loescheNachZufriedenheitEintrag();
    l.loescheNachSpielerEintrag();
    l.loescheNachGebaeudeNamenEintrag();
    l.loescheNachGebaeudeTypEintrag();
    l.loescheNachGebaeudeAuslastungEintrag();
    l.loescheNachGebaeudeGewinnEintrag();
    for (const auto & [index, schluessel] : mEintraege)
    {
      // Only building categories 0 and 2 are served; under another sort switch nothing is entered.
      // Names are the key written as text and therefore sort as text: "10" comes before "2".
      if (mGebaeude)
      {
        IGebaeude * h = listenHaus(mAttrappen, index);
        if (l.sortiereNachKategorie(0))
          l.trageGebaeudeInDieGebaeudeNamenListeEin(h, std::to_wstring(schluessel));
        else if (l.sortiereNachKategorie(2))
          l.trageGebaeudeInDieGebaeudeAuslastungListeEin(h, schluessel);
        continue;
      }
      // Guest categories 2 and 3 get no entries. For the player sort, the parity of the key picks
      // one of two addresses in the same array, so even keys come before odd ones. For the name
      // sort, the key becomes a letter, 0 giving "a" and 1 giving "b", which suits keys 0 to 25.
      CUrlauber * g = listenGast(mAttrappen, index);
      if (l.sortiereNachKategorie(1))
        l.trageUrlauberInDieKomfortListeEin(g, schluessel);
      else if (l.sortiereNachKategorie(4))
        l.trageUrlauberInDieSpielerListeEin(g, reinterpret_cast<ISpieler *>(&mSpieler[schluessel % 2]));
      else if (l.sortiereNachKategorie(0))
        l.trageUrlauberInDieNamensListeEin(g, CText(std::string(1, static_cast<char>('a' + schluessel))));
    }
    // The restarts have to follow the entries, because entering leaves a walk undefined.
    // Restarting the active list also pulls the scroll position back when the refill is shorter,
    // so it must come before the rows are read.
    if (mGebaeude)
    {
      l.resetNachGebaeudeNamenEintrag();
      l.resetNachGebaeudeAuslastungEintrag();
    }
    else
    {
      l.resetNachKomfortEintrag();
      l.resetNachSpielerEintrag();
      l.resetNachNamenEintrag();
    }
    l.aktualisiereAnzahl();
    // All six rows are written even when the walk ends early: a null entry becomes an empty text,
    // which wipes what a longer fill left in that row.
    for (int zeile = 0; zeile < 6; ++zeile)
      l.setFeld(0, zeile, text(naechster()));
  }

  // The column-0 texts of the six rows.
  std::vector<std::wstring> zeilen() const
  {
    std::vector<std::wstring> texte;
    for (int zeile = 0; zeile < 6; ++zeile)
      texte.push_back(mpListe->getFeld(0, zeile)->getText());
    return texte;
  }

  // Set by the test once the list is built; while null, refreshes are only counted.
  CGebaeudeUndUrlauberListenAnzeiger * mpListe = nullptr;
  bool mGebaeude = false;
  // Changing this shows nothing by itself: the rows follow at the next refresh or direct call of
  // fuelle().
  std::vector<std::pair<int, int>> mEintraege; // stand-in index, key
  // Indices 0 to 19 are usable. The vector must not grow while a list holds entries, since those
  // entries and text() depend on the addresses of its elements.
  std::vector<SListenAttrappe> mAttrappen = std::vector<SListenAttrappe>(20);
  SListenAttrappe mSpieler[2];
  int mAktualisierungen = 0;
  std::vector<CUrlauber *> mGewaehlteGaeste;
  std::vector<IGebaeude *> mGewaehlteHaeuser;

private:
  // Has to choose the same list that fuelle() filled and restarted for the current sort switch.
  // Each call moves that walk one step, so the rows must be written from top to bottom.
  void * naechster()
  {
    CGebaeudeUndUrlauberListenAnzeiger & l = *mpListe;
    if (mGebaeude)
      return l.sortiereNachKategorie(0) ? static_cast<void *>(l.getNaechstenNachGebaeudeNamenEintrag())
                                        : static_cast<void *>(l.getNaechstenNachGebaeudeAuslastungEintrag());
    if (l.sortiereNachKategorie(1))
      return l.getNaechstenNachKomfortEintrag();
    if (l.sortiereNachKategorie(4))
      return l.getNaechstenNachSpielerEintrag();
    return l.getNaechstenNachNamenEintrag();
  }
  std::wstring text(void * eintrag) const
  {
    if (eintrag == nullptr)
      return L"";
    // Pointer difference gives the index: the address of element 7 minus the start of the vector
    // yields "7".
    return std::to_wstring(static_cast<const SListenAttrappe *>(eintrag) - mAttrappen.data());
  }
  void wennAktualisierung()
  {
    // Counted before the refill, so a subscriber without a list still records the request.
    ++mAktualisierungen;
    fuelle();
  }
  void wennGast(CUrlauber * g) { mGewaehlteGaeste.push_back(g); }
  void wennHaus(IGebaeude * h) { mGewaehlteHaeuser.push_back(h); }

  CEreignisBehandler0<CListenBesitzer> mAktualisierung{this, &CListenBesitzer::wennAktualisierung};
  CEreignisBehandler1<CListenBesitzer, CUrlauber *> mGast{this, &CListenBesitzer::wennGast};
  CEreignisBehandler1<CListenBesitzer, IGebaeude *> mHaus{this, &CListenBesitzer::wennHaus};
};

// The count under the rows, as the list words it for guests, for buildings and for none.
std::wstring anzahlText(const char * schluessel, int anzahl)
{
  return CUText(schluessel).getText() + L" " + std::to_wstring(anzahl);
}

CViewRechteck listenRechteck() { return CViewRechteck(CRechteck(0, 0, 400, 300), CIntvector2D(800, 600)); }

std::vector<std::wstring> listenErwartung(std::initializer_list<const wchar_t *> texte)
{
  return std::vector<std::wstring>(texte.begin(), texte.end());
}
} // namespace

TEST(ListenAnzeigerTest, BautSichMitSechsLeerenZeilenUndFeuertEineAktualisierung)
{
  CAgentenTestSpiel spiel;
  // It has no list assigned, so it acts as a pure counter for the refresh requests of the list
  // built next.
  CListenBesitzer anderer; // the owner of a list that exists already
  CGebaeudeUndUrlauberListenAnzeiger liste(listenRechteck());
  EXPECT_EQ(anderer.mAktualisierungen, 1) << "sort switch 0 goes on as it joins its group";
  EXPECT_TRUE(liste.sortiereNachKategorie(0));
  for (int k = 1; k < 5; ++k)
    EXPECT_FALSE(liste.sortiereNachKategorie(k));
  EXPECT_FALSE(liste.getUmkehrSchalter()->getSchaltZustand());
  // None of the six is on because an invisible seventh switch of the row group stands for "no row
  // chosen".
  for (int zeile = 0; zeile < 6; ++zeile)
    EXPECT_FALSE(liste.getZeilenSchalter(zeile)->getSchaltZustand());
  // The "x" is the text the cells and the count field carry until an owner writes to them; no
  // owner fills this list.
  EXPECT_EQ(liste.getAnzahlFeld()->getText(), L"x");
  EXPECT_EQ(liste.getFeld(3, 5)->getText(), L"x");
  EXPECT_EQ(liste.getSortierSchalter(4)->getTextFeldZumAendern()->getText(), CUText("GIFKON_SortierSchalter4").getText());
  // No restart is needed here: an empty list answers null before it looks at the walk's position.
  EXPECT_EQ(liste.getNaechstenNachNamenEintrag(), nullptr);

  liste.setUeberschriften(L"Name", L"Typ", L"Auslast.", L"Gew.");
  EXPECT_EQ(liste.getUeberschrift(2)->getText(), L"Auslast.");
  // First and last column of row 2 show that the colour spans the row; row 1 keeps its white.
  liste.setFeldFarbe(2, 0xFFFF0000u);
  EXPECT_EQ(liste.getFeld(0, 2)->getTextFarbe(), 0xFFFF0000u);
  EXPECT_EQ(liste.getFeld(3, 2)->getTextFarbe(), 0xFFFF0000u);
  EXPECT_EQ(liste.getFeld(0, 1)->getTextFarbe(), 0xFFFFFFFFu);
  liste.schalteDenSpielerSchalterAus();
  EXPECT_FALSE(liste.getSortierSchalter(4)->istSichtbar());
}

TEST(ListenAnzeigerTest, BlaettertNurInnerhalbDerListe)
{
  CAgentenTestSpiel spiel;
  CListenBesitzer besitzer;
  CGebaeudeUndUrlauberListenAnzeiger liste(listenRechteck());
  besitzer.mpListe = &liste;
  spiel.druecke(*liste.getSortierSchalter(1)); // by comfort: the key is the index
  // The furthest position is the number of entries minus six, but not below 0: ten entries allow
  // 4, while six, three and none allow 0.
  for (int anzahl : {10, 6, 3, 0})
  {
    besitzer.mEintraege.clear();
    for (int i = 0; i < anzahl; ++i)
      besitzer.mEintraege.emplace_back(i, i);
    // Refilled by hand so the list knows the new length before the first press is judged against
    // it.
    besitzer.fuelle();
    std::vector<int> positionen;
    for (int i = 0; i < 6; ++i)
    {
      const int vorher = besitzer.mAktualisierungen;
      spiel.druecke(*liste.getKnopfRunter());
      EXPECT_EQ(besitzer.mAktualisierungen, vorher + 1) << "also when nothing moves";
      positionen.push_back(liste.getErsterSichtbarerEintrag());
    }
    if (anzahl == 10)
    {
      EXPECT_EQ(positionen, (std::vector<int>{1, 2, 3, 4, 4, 4})) << "the last position shows the last six";
      EXPECT_EQ(besitzer.zeilen(), listenErwartung({L"4", L"5", L"6", L"7", L"8", L"9"}));
    }
    else
      EXPECT_EQ(positionen, (std::vector<int>(6, 0))) << anzahl << " entries never scroll";
    // Six presses are more than the four steps needed at most, so this also tries to scroll above
    // the top. It leaves position 0 for the next count.
    for (int i = 0; i < 6; ++i)
      spiel.druecke(*liste.getKnopfHoch());
    EXPECT_EQ(liste.getErsterSichtbarerEintrag(), 0);
  }
  EXPECT_EQ(besitzer.zeilen(), listenErwartung({L"", L"", L"", L"", L"", L""})) << "an empty list blanks every row";
  EXPECT_EQ(liste.getAnzahlFeld()->getText(), CUText("GIFKON_Anzahl_Leer").getText());

  // A press with Shift held is the button's second function, which the list does not hear.
  besitzer.mEintraege.assign({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
  // Seven entries leave exactly one step (7 - 6), so an ordinary press would move to 1. Staying at
  // 0 shows that the press was not heard, and not that the end was reached.
  besitzer.fuelle();
  const int vorher = besitzer.mAktualisierungen;
  spiel.druecke(*liste.getKnopfRunter(), true);
  EXPECT_EQ(liste.getErsterSichtbarerEintrag(), 0);
  EXPECT_EQ(besitzer.mAktualisierungen, vorher);
}

TEST(ListenAnzeigerTest, SortierWechselUndUmkehrFangenObenAn)
{
  CAgentenTestSpiel spiel;
  CListenBesitzer besitzer;
  CGebaeudeUndUrlauberListenAnzeiger liste(listenRechteck());
  besitzer.mpListe = &liste;
  for (int i = 0; i < 9; ++i)
    besitzer.mEintraege.emplace_back(i, 8 - i); // the comfort key falls as the index rises
  const int anfang = besitzer.mAktualisierungen;
  spiel.druecke(*liste.getSortierSchalter(1));
  EXPECT_EQ(besitzer.mAktualisierungen, anfang + 2) << "the old switch reports off, the new one on";
  // Index 8 has key 0 and so comes first; index 3 with key 5 fills the last row.
  EXPECT_EQ(besitzer.zeilen(), listenErwartung({L"8", L"7", L"6", L"5", L"4", L"3"}));
  EXPECT_EQ(liste.getAnzahlFeld()->getText(), anzahlText("GIFKON_Anzahl_Urlauber", 9));

  spiel.druecke(*liste.getKnopfRunter());
  spiel.druecke(*liste.getKnopfRunter());
  ASSERT_EQ(liste.getErsterSichtbarerEintrag(), 2);
  int vorher = besitzer.mAktualisierungen;
  // Position 2 lies within the limit of 3 (9 - 6), so the return to 0 comes from the toggle and
  // not from the limit.
  spiel.druecke(*liste.getUmkehrSchalter());
  EXPECT_EQ(besitzer.mAktualisierungen, vorher + 1) << "a reverse toggle refreshes once";
  EXPECT_EQ(liste.getErsterSichtbarerEintrag(), 0);
  EXPECT_EQ(besitzer.zeilen(), listenErwartung({L"0", L"1", L"2", L"3", L"4", L"5"}));

  // Moves off the top first, so that a wrongly triggered jump back to 0 would show in the next
  // check.
  spiel.druecke(*liste.getKnopfRunter());
  vorher = besitzer.mAktualisierungen;
  spiel.druecke(*liste.getSortierSchalter(1));
  EXPECT_EQ(besitzer.mAktualisierungen, vorher) << "the chosen sort switch again changes nothing";
  EXPECT_EQ(liste.getErsterSichtbarerEintrag(), 1);
  spiel.druecke(*liste.getSortierSchalter(4));
  EXPECT_EQ(besitzer.mAktualisierungen, vorher + 2);
  EXPECT_EQ(liste.getErsterSichtbarerEintrag(), 0);
}

TEST(ListenAnzeigerTest, OrdnetStabilNachBytesUndCodeEinheiten)
{
  CAgentenTestSpiel spiel;
  // No owner is subscribed, so the refreshes fired by the reverse switch empty nothing, and the
  // three lists filled by hand survive both passes.
  CGebaeudeUndUrlauberListenAnzeiger liste(listenRechteck());
  std::vector<SListenAttrappe> g(8);
  // Equal keys keep their order of entry; a guest entered twice fills two entries.
  liste.trageUrlauberInDieKomfortListeEin(listenGast(g, 0), 3);
  liste.trageUrlauberInDieKomfortListeEin(listenGast(g, 1), 1);
  liste.trageUrlauberInDieKomfortListeEin(listenGast(g, 2), 3);
  liste.trageUrlauberInDieKomfortListeEin(listenGast(g, 3), -2);
  liste.trageUrlauberInDieKomfortListeEin(listenGast(g, 2), 3);
  // Names by unsigned bytes: capitals before small letters, a prefix first, 0xE4 after every ASCII letter.
  const std::pair<int, std::string> namen[] = {{4, "abc"}, {5, "\xE4x"}, {6, "ab"}, {7, "Zed"}, {0, "b"}};
  for (const auto & [i, name] : namen)
    liste.trageUrlauberInDieNamensListeEin(listenGast(g, i), CText(name));
  std::vector<SListenAttrappe> h(4);
  liste.trageGebaeudeInDieGebaeudeTypListeEin(listenHaus(h, 0), L"b\u00e4r");
  liste.trageGebaeudeInDieGebaeudeTypListeEin(listenHaus(h, 1), L"Bar");
  liste.trageGebaeudeInDieGebaeudeTypListeEin(listenHaus(h, 2), L"bar");
  liste.trageGebaeudeInDieGebaeudeTypListeEin(listenHaus(h, 3), L"ba");

  auto lauf = [&](auto naechster) {
    std::vector<void *> folge;
    while (void * e = (liste.*naechster)())
      folge.push_back(e);
    return folge;
  };
  struct SFall
  {
    bool umgekehrt;
    std::vector<void *> komfort, namen, typen;
  };
  const SFall faelle[] = {
    {false,
     {&g[3], &g[1], &g[0], &g[2], &g[2]},
     {&g[7], &g[6], &g[4], &g[0], &g[5]},
     {&h[1], &h[3], &h[2], &h[0]}},
    {true,
     {&g[2], &g[2], &g[0], &g[1], &g[3]},
     {&g[5], &g[0], &g[4], &g[6], &g[7]},
     {&h[0], &h[2], &h[3], &h[1]}},
  };
  for (const SFall & fall : faelle)
  {
    // The switch toggles, so it is pressed only when its state differs from the case: not for the
    // first case, once for the second.
    if (liste.getUmkehrSchalter()->getSchaltZustand() != fall.umgekehrt)
      spiel.druecke(*liste.getUmkehrSchalter());
    // The pass before has run these walks to their ends, so without a restart the second case
    // would collect nothing.
    liste.resetNachKomfortEintrag();
    liste.resetNachNamenEintrag();
    liste.resetNachGebaeudeTypEintrag();
    EXPECT_EQ(lauf(&CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachKomfortEintrag), fall.komfort) << fall.umgekehrt;
    EXPECT_EQ(lauf(&CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachNamenEintrag), fall.namen) << fall.umgekehrt;
    EXPECT_EQ(lauf(&CGebaeudeUndUrlauberListenAnzeiger::getNaechstenNachGebaeudeTypEintrag), fall.typen)
      << fall.umgekehrt;
    EXPECT_EQ(liste.getNaechstenNachKomfortEintrag(), nullptr) << "a walk past its end stays there";
  }
}

TEST(ListenAnzeigerTest, ZeilenwahlMeldetDasGezeigteElementEinmal)
{
  CAgentenTestSpiel spiel;
  CListenBesitzer besitzer;
  CGebaeudeUndUrlauberListenAnzeiger liste(listenRechteck());
  besitzer.mpListe = &liste;
  // Ten guests of two players: by player, the guests of one player stay together in entry order.
  for (int i = 0; i < 10; ++i)
    besitzer.mEintraege.emplace_back(i, i);
  // By player the order is 0, 2, 4, 6, 8, 1, 3, 5, 7, 9. One step down the rows show 2, 4, 6, 8,
  // 1, 3, so row 3 holds guest 8.
  spiel.druecke(*liste.getSortierSchalter(4));
  spiel.druecke(*liste.getKnopfRunter());
  // Kept as a copy, so the reported guest is compared with what the row showed before it was
  // pressed.
  const std::vector<std::wstring> gezeigt = besitzer.zeilen();
  ASSERT_EQ(gezeigt[3].empty(), false);

  spiel.druecke(*liste.getZeilenSchalter(3));
  ASSERT_EQ(besitzer.mGewaehlteGaeste.size(), 1u) << "the old row's off report fires nothing";
  EXPECT_EQ(std::to_wstring(reinterpret_cast<SListenAttrappe *>(besitzer.mGewaehlteGaeste[0]) -
                            besitzer.mAttrappen.data()),
            gezeigt[3]);
  EXPECT_TRUE(besitzer.mGewaehlteHaeuser.empty());
  spiel.druecke(*liste.getZeilenSchalter(3));
  EXPECT_EQ(besitzer.mGewaehlteGaeste.size(), 1u) << "the highlighted row again fires nothing";

  // Reversed, another row: again the guest shown there.
  spiel.druecke(*liste.getUmkehrSchalter());
  // Read from the far end the order starts 9, 7, 5, 3, 1, 8. Row 5 therefore holds guest 8 again,
  // and the size check is what proves a second event.
  spiel.druecke(*liste.getZeilenSchalter(5));
  ASSERT_EQ(besitzer.mGewaehlteGaeste.size(), 2u);
  EXPECT_EQ(std::to_wstring(reinterpret_cast<SListenAttrappe *>(besitzer.mGewaehlteGaeste[1]) -
                            besitzer.mAttrappen.data()),
            besitzer.zeilen()[5]);

  // A row without an entry fires nothing; buildings come through their own event.
  besitzer.mEintraege.assign({{0, 0}, {1, 1}});
  besitzer.fuelle();
  // Two entries fill rows 0 and 1, so row 4 is blank. It differs from the row chosen before, so
  // the press does change the highlight.
  spiel.druecke(*liste.getZeilenSchalter(4));
  EXPECT_EQ(besitzer.mGewaehlteGaeste.size(), 2u);
  // Set before the sort switch is pressed, because the refresh from that press already refills,
  // and must do so with buildings.
  besitzer.mGebaeude = true;
  spiel.druecke(*liste.getSortierSchalter(2));
  spiel.druecke(*liste.getZeilenSchalter(1));
  ASSERT_EQ(besitzer.mGewaehlteHaeuser.size(), 1u);
  EXPECT_EQ(besitzer.mGewaehlteHaeuser[0], listenHaus(besitzer.mAttrappen, 0)) << "reversed: the larger key first";
  EXPECT_EQ(liste.getAnzahlFeld()->getText(), anzahlText("GIFKON_Anzahl_Gebaeude", 2));
}

TEST(ListenAnzeigerTest, NachfuellenMitWenigerEintraegenZeigtDasEnde)
{
  CAgentenTestSpiel spiel;
  CListenBesitzer besitzer;
  CGebaeudeUndUrlauberListenAnzeiger liste(listenRechteck());
  besitzer.mpListe = &liste;
  spiel.druecke(*liste.getSortierSchalter(1));
  for (int i = 0; i < 12; ++i)
    besitzer.mEintraege.emplace_back(i, i);
  besitzer.fuelle();
  // Twelve entries allow positions up to 6, so six presses reach the very end.
  for (int i = 0; i < 6; ++i)
    spiel.druecke(*liste.getKnopfRunter());
  ASSERT_EQ(liste.getErsterSichtbarerEintrag(), 6);

  // The resize cuts entries off the back without telling the list. Position 6 is then too far for
  // eight entries, and the restart inside fuelle() pulls it back to 8 - 6 = 2.
  besitzer.mEintraege.resize(8);
  besitzer.fuelle();
  EXPECT_EQ(liste.getErsterSichtbarerEintrag(), 2) << "the last six entries show, not blank rows";
  EXPECT_EQ(besitzer.zeilen(), listenErwartung({L"2", L"3", L"4", L"5", L"6", L"7"}));
  besitzer.mEintraege.resize(3);
  besitzer.fuelle();
  EXPECT_EQ(liste.getErsterSichtbarerEintrag(), 0);
  EXPECT_EQ(besitzer.zeilen(), listenErwartung({L"0", L"1", L"2", L"", L"", L""}));
  EXPECT_EQ(liste.getAnzahlFeld()->getText(), anzahlText("GIFKON_Anzahl_Urlauber", 3));
}

TEST(ListenAnzeigerTest, ZweiListenHoerenEinanderUndDasEndeLaesstDieAbonnentenStehen)
{
  CAgentenTestSpiel spiel;
  // Never given a list, it counts requests from whichever list fires them, and it outlives the
  // first two lists.
  CListenBesitzer besitzer;
  {
    CGebaeudeUndUrlauberListenAnzeiger erste(listenRechteck());
    CGebaeudeUndUrlauberListenAnzeiger zweite(listenRechteck());
    EXPECT_EQ(besitzer.mAktualisierungen, 2);
    // The list is empty and cannot scroll, yet the press still fires a refresh.
    spiel.druecke(*zweite.getKnopfRunter());
    EXPECT_EQ(besitzer.mAktualisierungen, 3) << "the refresh request is class-wide";
  }
  // Both lists are gone; the subscriber still hears a new one.
  CGebaeudeUndUrlauberListenAnzeiger dritte(listenRechteck());
  // Two builds, one press and this third build make four, so taking down the first two lists fired
  // no refresh.
  EXPECT_EQ(besitzer.mAktualisierungen, 4);
}
