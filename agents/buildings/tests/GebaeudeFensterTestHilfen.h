/*
 * Gives tests of the building window a started game, buildings to select and a way into private
 * views. A test picks a type by a condition, has a building of it placed, opens that building's
 * menu on the game state and then reads what the window or page shows. The access class keeps no
 * state: it reaches through private pointers of the object passed in, so its references are good
 * only while that window or page lives. Pictures and texts come back as plain strings, which lets
 * an expectation compare file names and dictionary entries instead of objects.
 */
#pragma once

// Test aids of the building window: a game on the shipped free beach scenario with the window and its
// pages, buildings placed on the map by type kind, and the one class the window and its pages open
// their insides to.

#include "agents/buildings/CBeduerfnisWerte.h"
#include "agents/buildings/CGebaeudeInfoFensterBilanz.h"
#include "agents/buildings/CGebaeudeInfoFensterFlughafenAbreise.h"
#include "agents/buildings/CGebaeudeInfoFensterFlughafenUeberblick.h"
#include "agents/buildings/CGebaeudeInfoFensterTIGebaeude.h"
#include "agents/buildings/CGebaeudeInfoFensterTIWettkampf.h"
#include "agents/buildings/CGebaeudeInfoFensterUrlauberListe.h"
#include "agents/common/CGebaeudeUndUrlauberListenAnzeiger.h"
#include "agents/buildings/CGebaeudeInfoFensterUebersicht.h"
#include "agents/buildings/CGebaeudeMenue.h"
#include "agents/commands/tests/AgentenTestHilfen.h"
#include "foundation/CUText.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/core/ALokalerSpielerKlient.h"

#include <functional>
#include <string>

// Results are references where the test counts on the view being there, and pointers where it may
// be missing. The reference forms dereference without a check, so a missing view must be ruled out
// before the call.
class CGebaeudeFensterTestZugang
{
public:
  // The window's fixed area.
  static CTextFeld & unerreichbar(CGebaeudeInfoFensterUebersicht & u) { return *u.mpUnerreichbar; }
  static CTextFeld & auslastung(CGebaeudeMenue & m) { return *m.mpAuslastungText; }
  static CTextFeld & ruf(CGebaeudeMenue & m) { return *m.mpRufText; }
  static CTextFeld & ueberschrift(CGebaeudeMenue & m) { return *m.mpUeberschrift; }
  static CHintergrundGrafikDekorierer & beduerfnis(CGebaeudeMenue & m) { return *m.mpBeduerfnisAnzeige; }
  static CHintergrundGrafikDekorierer & komfort(CGebaeudeMenue & m) { return *m.mpKomfortAnzeige; }
  static CHintergrundGrafikDekorierer & auslastungIkon(CGebaeudeMenue & m) { return *m.mpAuslastungIkon; }
  // Null when the window was made with too few other players to fill slot i; the slots run from 0
  // to 2 and i is not checked.
  static CHintergrundGrafikDekorierer * sabotage(CGebaeudeMenue & m, std::size_t i) { return m.mpSabotageAnzeigen[i]; }
  // Null unless the window was built while the global flag "Editieren" was on.
  static CKnopf * spionageTestKnopf(CGebaeudeMenue & m) { return m.mpSpionageTestKnopf; }
  static CKnopf & gebaeudeKnopf(CGebaeudeMenue & m) { return *m.mpGebaeudeKnopf; }

  // The overview page.
  static CTextFeld & eintritt(CGebaeudeInfoFensterUebersicht & s) { return *s.mpEintrittsPreis; }
  // The rank is used as the array index as it stands, without a shift or a range check.
  static CHintergrundGrafikDekorierer & bedarf(CGebaeudeInfoFensterUebersicht & s, std::size_t rang)
  {
    return *s.mpBeduerfnisAnzeige[rang];
  }
  static CHintergrundGrafikDekorierer & werbung(CGebaeudeInfoFensterUebersicht & s, std::size_t gruppe)
  {
    return *s.mpWerbungAnzeige[gruppe];
  }
  static CTextFeld & tierQuote(CGebaeudeInfoFensterUebersicht & s) { return *s.mpTierQuote; }
  static CTextFeld & gewinnDieseWoche(CGebaeudeInfoFensterUebersicht & s) { return *s.mpGewinnDieseWoche; }
  static CSpinButton * spinner(CGebaeudeInfoFensterUebersicht & s) { return s.mpAuslastungsSpinButton; }
  // Calls the page's handler directly, as if the spin button had reported the value, so no mouse
  // input has to be played through the button.
  static void spinnerGeaendert(CGebaeudeInfoFensterUebersicht & s, int wert) { s.wennAuslastungsSpinButtonVeraendert(wert); }

  // The guest balance page.
  static CTextFeld & name(CGebaeudeInfoFensterBilanz & s, int zeile)
  {
    // The rows are separate members of the page, so a local table turns them into an index: 0 is
    // the first row, 2 the last. The row is not checked.
    CTextFeld * f[] = {s.mpTextEins, s.mpTextZwei, s.mpTextDrei};
    return *f[zeile];
  }
  static CTextFeld & betrag(CGebaeudeInfoFensterBilanz & s, int zeile)
  {
    CTextFeld * f[] = {s.mpBetragEins, s.mpBetragZwei, s.mpBetragDrei};
    return *f[zeile];
  }
  static CHintergrundGrafikDekorierer & ikon(CGebaeudeInfoFensterBilanz & s, int zeile)
  {
    CHintergrundGrafikDekorierer * f[] = {s.mpKomfortEins, s.mpKomfortZwei, s.mpKomfortDrei};
    return *f[zeile];
  }
  static CTextFeld & rest(CGebaeudeInfoFensterBilanz & s) { return *s.mpBetragRest; }
  static CTextFeld & einnahmen(CGebaeudeInfoFensterBilanz & s) { return *s.mpBetragEinnahmen; }
  static CTextFeld & unterhalt(CGebaeudeInfoFensterBilanz & s) { return *s.mpBetragUnterhalt; }
  static CTextFeld & bilanz(CGebaeudeInfoFensterBilanz & s) { return *s.mpBetragBilanz; }
  static CTextFeld & bilanzText(CGebaeudeInfoFensterBilanz & s) { return *s.mpTextBilanz; }
  // Goes through the page's period switches, which answer null for an index of 3 or more; the
  // switches themselves must still exist.
  static CRadioSchalter * schalter(CGebaeudeInfoFensterBilanz & s, std::size_t i) { return s.mpZeitraum->getSchalter(i); }

  // The airport departures page.
  static CTextFeld & name(CGebaeudeInfoFensterFlughafenAbreise & s, int zeile)
  {
    CTextFeld * f[] = {s.mpTextEins, s.mpTextZwei, s.mpTextDrei};
    return *f[zeile];
  }
  static CTextFeld & anzahl(CGebaeudeInfoFensterFlughafenAbreise & s, int zeile)
  {
    // One row more than the names and icons have: index 3 is the remainder, which has an amount
    // but neither a name nor an icon here.
    CTextFeld * f[] = {s.mpBetragEins, s.mpBetragZwei, s.mpBetragDrei, s.mpBetragRest};
    return *f[zeile];
  }
  static CHintergrundGrafikDekorierer & ikon(CGebaeudeInfoFensterFlughafenAbreise & s, int zeile)
  {
    CHintergrundGrafikDekorierer * f[] = {s.mpKomfortEins, s.mpKomfortZwei, s.mpKomfortDrei};
    return *f[zeile];
  }

  // The airport overview page.
  static CTextFeld & verteilung(CGebaeudeInfoFensterFlughafenUeberblick & s, std::size_t i)
  {
    return *s.mpPassagierVerteilung[i];
  }
  static CTextFeld & wochenTag(CGebaeudeInfoFensterFlughafenUeberblick & s, std::size_t i) { return *s.mpWochenTag[i]; }
  static CTextFeld & ankommendName(CGebaeudeInfoFensterFlughafenUeberblick & s) { return *s.mpAnkommendesFlugzeugName; }
  static CTextFeld & ankommendPassagiere(CGebaeudeInfoFensterFlughafenUeberblick & s)
  {
    return *s.mpAnkommendesFlugzeugPassagiere;
  }
  static CTextFeld & gelandetPassagiere(CGebaeudeInfoFensterFlughafenUeberblick & s)
  {
    return *s.mpGelandetesFlugzeugPassagiere;
  }
  static CHintergrundGrafikDekorierer * spielerHintergrund(CGebaeudeInfoFensterFlughafenUeberblick & s, std::size_t i)
  {
    // Handed out unchecked, so a caller has to test for null before using it.
    return s.mpSpielerHintergrund[i];
  }

  // The list pages: one cell, and a chosen guest row.
  static std::wstring zelle(CGebaeudeUndUrlauberListenAnzeiger & liste, int spalte, int zeile)
  {
    // The column comes first, then the row. An unused row reads as empty text, which is how the
    // list tests count the filled rows.
    return liste.getFeld(spalte, zeile)->getText();
  }
  static std::uint32_t zeilenFarbe(CGebaeudeUndUrlauberListenAnzeiger & liste, int zeile)
  {
    // Column 0 speaks for the whole row; the colours of the other cells are not looked at.
    return liste.getFeld(0, zeile)->getTextFarbe();
  }
  static void zeileGewaehlt(CGebaeudeInfoFensterUrlauberListe & s, CUrlauber * urlauber)
  {
    // Stands in for a click on a row. The list test passes null here too and expects the view to
    // stay where it is.
    s.wennZeileAusgewaehlt(urlauber);
  }

  // The competition page.
  static CTextFeld & spielerText(CGebaeudeInfoFensterTIWettkampf & s, std::size_t i) { return *s.mpSpielerText[i]; }
  static CTextFeld & spielerBetrag(CGebaeudeInfoFensterTIWettkampf & s, std::size_t i) { return *s.mpSpielerBetrag[i]; }
  static CTextFeld & summe(CGebaeudeInfoFensterTIWettkampf & s) { return *s.mpSummeBetrag; }
  static CTextFeld & aufschlag(CGebaeudeInfoFensterTIWettkampf & s) { return *s.mpAufschlagBetrag; }
  static CTextFeld & unterhaltProTag(CGebaeudeInfoFensterTIWettkampf & s) { return *s.mpUnterhaltProTagBetrag; }
};

// The file name of the picture a view shows, without its folders; "-" for none.
inline std::string gfBild(const CHintergrundGrafikDekorierer & anzeige)
{
  // A view without a picture is a normal state, such as an empty sabotage slot, so it gets a text
  // of its own that can be compared like a file name.
  const IGrafikObjekt * bild = anzeige.getHintergrundGrafikZeiger();
  if (bild == nullptr)
    return "-";
  const std::string & name = bild->getGrafikDateiName().getName();
  // "a/b/ikon.png" gives "ikon.png". Without a slash the search returns npos, and npos + 1 wraps
  // to 0, so the whole name is kept.
  return name.substr(name.find_last_of('/') + 1);
}
// Looks the key up in the loaded dictionary, so expectations do not depend on the wording of one
// language.
inline std::wstring gfText(const char * schluessel) { return CUText(schluessel).getText(); }

// A free beach game of the shipped data, with the local player, the layout and the dictionary.
class CGebaeudeFensterSpiel : public CAgentenTestSpiel
{
public:
  // The start can fail without an exception reaching the test, so fixtures check gestartet before
  // they use the game.
  explicit CGebaeudeFensterSpiel(EArt art = EArt::Einzelspieler) : CAgentenTestSpiel(art) {}
  // The first building type of the game that passes the test.
  const CGebaeudeTyp * typ(const std::function<bool(const CGebaeudeTyp &)> & passt)
  {
    // Goes in list order, so the same data gives the same type each time; empty entries are
    // skipped before the test sees them.
    for (const auto & t : CSLSimulation::getSimulation().getGebaeudeFabrik().getPrototypListe())
      if (t != nullptr && passt(*t))
        return t;
    // Null is passed on by baue as a null building, so a test can nest both calls and check only
    // the final result.
    return nullptr;
  }
  // A finished building of the type on that field, for the owner (none when null).
  IGebaeude * baue(const CGebaeudeTyp * typ, const CKoordinate & feld, ISpieler * besitzer)
  {
    if (typ == nullptr)
      return nullptr;
    // The placement needs a list for its map changes; the tests have no use for them, so the list
    // ends with this call.
    CMap::TVeraenderungsListe veraenderungen;
    return CGebaeudePlatzierung::platziere("Test", typ, &feld, false, besitzer, veraenderungen);
  }
  // Asked anew at each call instead of being kept, and never null, as it is the address of a
  // reference.
  ISpieler * lokal() { return &ALokalerSpielerKlient::getLokalerSpieler(); }
};
