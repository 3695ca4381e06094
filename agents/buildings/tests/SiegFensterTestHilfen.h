#pragma once

// Test aids of the victory window: a game on the shipped beach map (scenario, free or network) whose
// current end-of-game conditions a test sets by text, and the one class the window and its pages open
// their insides to.

#include "agents/buildings/CSiegMenue.h"
#include "agents/buildings/CSiegUnterMenue.h"
#include "agents/buildings/CSiegUnterMenueMultiPlayer.h"
#include "agents/buildings/tests/GebaeudeFensterTestHilfen.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/ASiegBedingung.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

class CSiegFensterTestZugang
{
public:
  // The scenario page: row r from 1 to 4; null where the row was not made.
  static CSchalter * box(CSiegUnterMenue & s, int r) { return s.mpBedingungsSchalter[static_cast<std::size_t>(r - 1)]; }
  static std::wstring bedingung(CSiegUnterMenue & s, int r)
  {
    return s.mpBedingungsText[static_cast<std::size_t>(r - 1)]->getText();
  }
  static std::wstring erfuellung(CSiegUnterMenue & s, int r)
  {
    return s.mpErfuellungsText[static_cast<std::size_t>(r - 1)]->getText();
  }

  // The window's overview: cup index k (0 gold, 1 silver, 2 bronze), row r from 1 to 4.
  static CSchalter * pokal(CSiegMenue & m, int k) { return m.mpPokalSchalter[static_cast<std::size_t>(k)]; }
  static CSchalter * box(CSiegMenue & m, int k, int r)
  {
    return m.mpBedingungsSchalter[static_cast<std::size_t>(k)][static_cast<std::size_t>(r - 1)];
  }
  static CTextFeld & ueberschrift(CSiegMenue & m) { return *m.mpUeberschrift; }
  static CHintergrundGrafikDekorierer * fuehrenderFarbe(CSiegMenue & m) { return m.mpFuehrenderSpielerFarbe; }
  static CHintergrundGrafikDekorierer * eigeneFarbe(CSiegMenue & m) { return m.mpSpielerFarbe; }
  static std::wstring fuehrenderText(CSiegMenue & m) { return m.mpFuehrenderSpielerText->getText(); }
  static bool gold(CSiegMenue & m, int k) { return m.aktualisiereGoldUndSilberAnzeiger(k); }
  // Tab 1 to 3 (gold, silver, bronze) and the cup beside the comparison.
  static CRadioSchalter * reiter(CSiegMenue & m, int tab)
  {
    return tab == 1 ? m.mpSchalter1 : tab == 2 ? m.mpSchalter2 : m.mpSchalter3;
  }
  static CHintergrundGrafikDekorierer * pokalBild(CSiegMenue & m) { return m.mpPokal; }

  // The comparison page: row i from 0 to 3; text fields are null where the row has none.
  static CTextFeld * name(CSiegUnterMenueMultiPlayer & s, int i) { return s.mpSpielerName[zeile(i)]; }
  static CTextFeld * bilanz(CSiegUnterMenueMultiPlayer & s, int i) { return s.mpBilanz[zeile(i)]; }
  static CTextFeld * urlauber(CSiegUnterMenueMultiPlayer & s, int i) { return s.mpUrlauber[zeile(i)]; }
  static CTextFeld * punkte(CSiegUnterMenueMultiPlayer & s, int i) { return s.mpPunkte[zeile(i)]; }
  static CTextFeld * verlassen(CSiegUnterMenueMultiPlayer & s, int i) { return s.mpVerlassen[zeile(i)]; }
  // The row's colour icon; null where the row has no player.
  static CHintergrundGrafikDekorierer * farbe(CSiegUnterMenueMultiPlayer & s, int i) { return s.mpSpielerFarbe[zeile(i)]; }
  // Every text field of the comparison page: headings, the cells of every row, the marks of players
  // who left and the targets.
  static std::vector<CTextFeld *> alleTexte(CSiegUnterMenueMultiPlayer & s)
  {
    std::vector<CTextFeld *> felder = {s.mpUeberschrift,        s.mpSpielerUeberschrift, s.mpBilanzUeberschrift,
                                       s.mpUrlauberUeberschrift, s.mpPunkteUeberschrift,  s.mpMaxDauer,
                                       s.mpBilanzZiel,           s.mpUrlauberZiel};
    for (const auto * spalte : {&s.mpSpielerName, &s.mpBilanz, &s.mpUrlauber, &s.mpPunkte, &s.mpVerlassen})
      for (CTextFeld * feld : *spalte)
        if (feld != nullptr)
          felder.push_back(feld);
    return felder;
  }
  static std::wstring maxDauer(CSiegUnterMenueMultiPlayer & s) { return s.mpMaxDauer->getText(); }
  static std::wstring bilanzZiel(CSiegUnterMenueMultiPlayer & s) { return s.mpBilanzZiel->getText(); }
  static std::wstring urlauberZiel(CSiegUnterMenueMultiPlayer & s) { return s.mpUrlauberZiel->getText(); }
  // The names of the comparison page's rows as the player reads them, each line of a cell, and the
  // mark of a player who left, after a "|", top to bottom; empty when the window shows no comparison.
  static std::wstring vergleichsNamen(CSiegMenue & m)
  {
    auto * seite = dynamic_cast<CSiegUnterMenueMultiPlayer *>(m.getSeite(3));
    std::wstring text;
    for (int i = 0; seite != nullptr && i < 4; ++i)
      if (CTextFeld * feld = name(*seite, i))
      {
        std::wstring zelle = feld->getText();
        if (CTextFeld * weg = verlassen(*seite, i); weg != nullptr && weg->istSichtbar())
          zelle += L"\n" + weg->getText();
        std::replace(zelle.begin(), zelle.end(), L'\n', L'|');
        text += zelle + L" ";
      }
    return text;
  }

private:
  static std::size_t zeile(int i) { return static_cast<std::size_t>(i); }
};

// A game on the shipped beach map whose cups get the conditions a test gives as text.
class CSiegFensterSpiel : public CGebaeudeFensterSpiel
{
public:
  explicit CSiegFensterSpiel(EArt art) : CGebaeudeFensterSpiel(art) {}

  CSpielEndeBedingungen & bedingungen() { return *CSpielEndeBedingungen::getAktuelle(); }
  CSiegBedingungen & satz(const char * kategorie) { return *bedingungen().getSiegBedingungen(kategorie); }
  // The conditions of one cup, as the text between the braces of a "Siegbedingungen:" block.
  void setze(const char * kategorie, const std::string & bedingungenText)
  {
    std::istringstream ein("Siegbedingungen: { " + bedingungenText + " }");
    const CSiegBedingungen gelesen(ein);
    bedingungen().setSiegBedingungen(kategorie, &gelesen);
  }
};

inline std::wstring sfText(const char * schluessel) { return CUText(schluessel).getText(); }
