#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/startscreens/KHauptMenue.h"

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CKapitel;
class CMenueBefehlEreignisAusloesen;
class CSzenarioBeschreibung;
class CTextFeld;
class IGrafikObjekt;

// The page of a chapter browser that shows one chapter: its name, text and picture, and a film strip
// with one position per entry (the entry's map picture as a button, a trophy or nut over it for the
// grade reached). Choosing an entry shows the set-up screen of its kind over the page: the scenario
// page, the free-game set-up, or the host lobby of a network game.
//
// The page can choose an entry by itself: after a game, when the start screens are to reopen at the
// next scenario (the direct-start text is not "Nein"), and with the flag "ErsteTutorialSofortStarten".
//
// The set-up screens work on copies of the chapter's scenarios: the free-game set-up changes its
// scenario, and a screen replaced during an input walk lives on until that walk ends, so every copy
// stays until the page ends.
class PAVRIN_API CKapitelAnzeiger : public AUnterMenue, public KHauptMenue
{
public:
  static constexpr int mcMaximaleFilmStreifen = 5; // positions the page has room for

  explicit CKapitelAnzeiger(const CViewRechteck & rechteck);
  ~CKapitelAnzeiger() override;

  using AUnterMenue::aktualisiere;
  // Shows the chapter (never null); the film strip and texts are rebuilt only for another chapter.
  void aktualisiere(CKapitel * kapitel);
  void aktualisiereFilmStreifenLeiste();
  // For a list without chapters: empty film strip, and the message "KapitelauswahlLeer" in place of
  // a chapter's name.
  void zeigeKeinKapitel();
  // Under the chapter's description: why the next chapter is still locked (empty: it is not).
  void setSperrHinweis(const std::wstring & hinweis);
  CTextFeld * getTextKapitelBeschreibung() const { return mpTextKapitelBeschreibung; }

  // The positions used: the constant, held to 0 .. 5 (a larger value would run past the arrays).
  static int getAnzahlFilmStreifen() { return begrenzeFilmStreifen(mcAnzahlFilmStreifen); }
  static int begrenzeFilmStreifen(int anzahl);

  CKapitel * getKapitel() const { return mpKapitel; }
  AUnterMenue * getSzenarioAnzeiger() const { return mpSzenarioAnzeiger; }
  CMenueBefehlEreignisAusloesen * getSzenarioKnopf(int position) const;
  CHintergrundGrafikDekorierer * getPokal(int position) const;
  CHintergrundGrafikDekorierer * getFilmSchnipsel(int position) const;
  IGrafikObjekt * getErfuellungsGrafik(const std::string & grad) const;
  IGrafikObjekt * getFilmStreifenGrafik() const { return mpFilmStreifenGrafik; }
  IGrafikObjekt * getKapitelBild() const { return mpKapitelBild; }
  IGrafikObjekt * getLeereGrafik() const { return mpLeereGrafik; }
  CTextFeld * getTextKapitelName() const { return mpTextKapitelName; }
  // How many set-up screens the page has made so far.
  int getAnzahlErstellterAnzeiger() const { return mAnzahlErstellterAnzeiger; }

  // While a set-up screen lies over the page only that screen hears the keyboard: the film strip's
  // entries share the start key with it, and one press would otherwise choose an entry again behind
  // an open lobby.
  void verteileTastaturEingabe(CTastaturZustand * tastatur) override;

private:
  using TBehandler = CEreignisBehandler1<CKapitelAnzeiger, int>;

  void wennMenueSzenarioAusgewaehltWird(int nummer);
  // Shows the entry's button as pressed (without firing) and chooses the entry.
  void waehleSelbst(int nummer);
  void entferneBildView(CHintergrundGrafikDekorierer *& view);
  void ladeKapitelBild(const std::string & name);
  AUnterMenue * erstelleAnzeiger(int nummer);

  std::array<CHintergrundGrafikDekorierer *, mcMaximaleFilmStreifen> mpFilmSchnipsel{}; // child views
  std::array<CHintergrundGrafikDekorierer *, mcMaximaleFilmStreifen> mpPokal{};
  CHintergrundGrafikDekorierer * mpKapitelBildAnzeige = nullptr;
  IGrafikObjekt * mpFilmStreifenGrafik = nullptr; // owned, shared by the film-frame views
  IGrafikObjekt * mpKapitelBild = nullptr;        // held by the chapter picture view
  std::map<std::string, IGrafikObjekt *> mErfuellungsGrafiken; // owned
  CTextFeld * mpTextKapitelName = nullptr;
  CTextFeld * mpTextKapitelBeschreibung = nullptr;
  CTextFeld * mpTextSzenarioAuswahl = nullptr;
  std::array<CMenueBefehlEreignisAusloesen *, mcMaximaleFilmStreifen> mpSzenarioKnoepfe{}; // null: no entry
  CKapitel * mpKapitel = nullptr; // the browser's campaign owns it
  std::unique_ptr<TBehandler> mpBehandlerSzenarioAuswahl;
  CEreignis1<int> mEreignisSzenarioAuswahl;
  AUnterMenue * mpSzenarioAnzeiger = nullptr; // a child view
  std::list<std::unique_ptr<CSzenarioBeschreibung>> mSzenarioKopien;
  int mAnzahlErstellterAnzeiger = 0;
};
