#pragma once

#include "agents/TessmarAPI.h"
#include "agents/common/TSortierteAnzeigeListe.h"
#include "foundation/CEreignis0.h"
#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CKoordinate.h"
#include "gui/framework/menus/AUnterMenue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CKnopf;
class CRadioGruppe;
class CRadioSchalter;
class CSchalter;
class CText;
class CTextFeld;
class CUrlauber;
class IGebaeude;
class ISpieler;

// The sortable six-row list of guests or of buildings that the management menus and the building
// windows share. It keeps nine sorted lists (five for guests, four for buildings), the sort, reverse
// and scroll controls, the row highlight and the 24 cells; it knows nothing about the items beyond
// their pointers. Its owner fills the list of the chosen category with the keys, walks it and writes
// the cells itself (setFeld), refilling whenever the class-wide refresh request fires.
//
// The three events are class-wide: every subscriber hears the refresh requests and row choices of
// every list that exists. The list never touches its subscribers; they unsubscribe themselves.
//
// Sort category k is sort switch k: for guests 0 name, 1 comfort, 2 length of stay, 3 satisfaction,
// 4 player; for buildings 0 name, 1 type, 2 utilisation, 3 profit.
class TESSMAR_API CGebaeudeUndUrlauberListenAnzeiger : public AUnterMenue
{
public:
  static constexpr int mcAnzahlZeilen = 6;
  static constexpr int mcAnzahlSpalten = 4;
  static constexpr int mcAnzahlSortierer = 5;

  explicit CGebaeudeUndUrlauberListenAnzeiger(const CViewRechteck & rechteck);
  ~CGebaeudeUndUrlauberListenAnzeiger() override;

  // Column 0 to 3, row 0 to 5.
  void setFeld(int spalte, int zeile, const std::wstring & text);
  // The four cells of the row, ARGB.
  void setFeldFarbe(int zeile, std::uint32_t farbe);
  void setUeberschriften(const std::wstring & text0, const std::wstring & text1, const std::wstring & text2,
                         const std::wstring & text3);
  // Building lists have no player sort.
  void schalteDenSpielerSchalterAus();
  // True exactly when sort switch k (0 to 4) is the chosen one.
  bool sortiereNachKategorie(int kategorie);
  // The length of the active list into the count field; "0" for an empty one.
  void aktualisiereAnzahl();

  void trageUrlauberInDieNamensListeEin(CUrlauber * urlauber, const CText & name);
  void trageUrlauberInDieKomfortListeEin(CUrlauber * urlauber, int komfort);
  void trageUrlauberInDieAufenthaltListeEin(CUrlauber * urlauber, int aufenthalt);
  void trageUrlauberInDieZufriedenheitListeEin(CUrlauber * urlauber, int zufriedenheit);
  void trageUrlauberInDieSpielerListeEin(CUrlauber * urlauber, ISpieler * spieler);
  void trageGebaeudeInDieGebaeudeNamenListeEin(IGebaeude * gebaeude, const std::wstring & name);
  void trageGebaeudeInDieGebaeudeTypListeEin(IGebaeude * gebaeude, const std::wstring & typ);
  void trageGebaeudeInDieGebaeudeAuslastungListeEin(IGebaeude * gebaeude, int auslastung);
  void trageGebaeudeInDieGebaeudeGewinnListeEin(IGebaeude * gebaeude, int gewinn);

  // Next entry of a walk (null past its end), in the reverse switch's direction at this moment.
  CUrlauber * getNaechstenNachNamenEintrag();
  CUrlauber * getNaechstenNachKomfortEintrag();
  CUrlauber * getNaechstenNachAufenthaltEintrag();
  CUrlauber * getNaechstenNachZufriedenheitEintrag();
  CUrlauber * getNaechstenNachSpielerEintrag();
  IGebaeude * getNaechstenNachGebaeudeNamenEintrag();
  IGebaeude * getNaechstenNachGebaeudeTypEintrag();
  IGebaeude * getNaechstenNachGebaeudeAuslastungEintrag();
  IGebaeude * getNaechstenNachGebaeudeGewinnEintrag();

  void loescheNachNamenEintrag();
  void loescheNachKomfortEintrag();
  void loescheNachAufenthaltEintrag();
  void loescheNachZufriedenheitEintrag();
  void loescheNachSpielerEintrag();
  void loescheNachGebaeudeNamenEintrag();
  void loescheNachGebaeudeTypEintrag();
  void loescheNachGebaeudeAuslastungEintrag();
  void loescheNachGebaeudeGewinnEintrag();
  // Every sort order's entries, guests and buildings.
  void loescheAlleEintraege();
  // The guest into the list of the chosen sort order: name, comfort class, whole days stayed,
  // satisfaction or owner.
  void trageUrlauberEin(CUrlauber * urlauber);
  // The chosen guest sort order (0 to 4; the owner when none of the first four is chosen), its walk
  // restarted at the first visible entry.
  int beginneUrlauberDurchlauf();
  // The next guest of that sort order's walk; null past its end.
  CUrlauber * getNaechstenUrlauber(int kategorie);
  // A guest's row as the guest lists show it: name, comfort class, whole days stayed, satisfaction.
  void setzeUrlauberZeile(int zeile, const CUrlauber & urlauber);
  // The field to centre the game view on for a chosen guest; none for one not yet placed (still on
  // the plane, say), and the field (0, 0) is taken as nowhere too.
  static std::optional<CKoordinate> getFeldZumZentrieren(const CUrlauber * urlauber);

  // Restarts a walk at the first visible entry. Restarting the active list first brings the first
  // visible entry back into the list when a refill left fewer entries.
  void resetNachNamenEintrag();
  void resetNachKomfortEintrag();
  void resetNachAufenthaltEintrag();
  void resetNachZufriedenheitEintrag();
  void resetNachSpielerEintrag();
  void resetNachGebaeudeNamenEintrag();
  void resetNachGebaeudeTypEintrag();
  void resetNachGebaeudeAuslastungEintrag();
  void resetNachGebaeudeGewinnEintrag();

  static void anmeldenAnEreignisAktualisierung(CEreignisVerbindung0 * verbindung);
  static void abmeldenVonEreignisAktualisierung(CEreignisVerbindung0 * verbindung);
  static void anmeldenAnEreignisListboxZeileWurdeAusgewaehlt(CEreignisVerbindung1<CUrlauber *> * verbindung);
  static void abmeldenVonEreignisListboxZeileWurdeAusgewaehlt(CEreignisVerbindung1<CUrlauber *> * verbindung);
  static void anmeldenAnEreignisListboxZeileGebaeudeWurdeAusgewaehlt(CEreignisVerbindung1<IGebaeude *> * verbindung);
  static void abmeldenVonEreignisListboxZeileGebaeudeWurdeAusgewaehlt(CEreignisVerbindung1<IGebaeude *> * verbindung);

  // The widgets, for the owner's tests and for drawing over them.
  CTextFeld * getFeld(int spalte, int zeile) const { return mpFelder[spalte][zeile]; }
  CTextFeld * getAnzahlFeld() const { return mpAnzahlFeld; }
  CTextFeld * getUeberschrift(int spalte) const { return mpUeberschriften[spalte]; }
  CRadioSchalter * getSortierSchalter(int kategorie) const { return mpSortierSchalter[kategorie]; }
  CRadioSchalter * getZeilenSchalter(int zeile) const { return mpZeilenSchalter[zeile]; }
  CSchalter * getUmkehrSchalter() const { return mpUmkehrSchalter; }
  CKnopf * getKnopfHoch() const { return mpKnopfHoch; }
  CKnopf * getKnopfRunter() const { return mpKnopfRunter; }
  int getErsterSichtbarerEintrag() const { return mErsterSichtbarerEintrag; }

private:
  using TBehandler = CEreignisBehandler1<CGebaeudeUndUrlauberListenAnzeiger, bool>;
  using TUrlauberListeText = TSortierteAnzeigeListe<std::string, CUrlauber>;
  using TUrlauberListeZahl = TSortierteAnzeigeListe<int, CUrlauber>;
  using TUrlauberListeSpieler = TSortierteAnzeigeListe<const ISpieler *, CUrlauber>;
  using TGebaeudeListeText = TSortierteAnzeigeListe<std::wstring, IGebaeude>;
  using TGebaeudeListeZahl = TSortierteAnzeigeListe<int, IGebaeude>;

  void erstelleRadioGruppe();
  void erstelleTextFelder();
  void erstelleUmkehrUndKnoepfe();
  CRadioSchalter * erstelleRadioSchalter(CRadioGruppe * gruppe, const std::string & schluessel,
                                         const std::string & bildAus, const std::string & bildAn,
                                         std::unique_ptr<TBehandler> & behandler,
                                         void (CGebaeudeUndUrlauberListenAnzeiger::*methode)(bool));
  CKnopf * erstelleKnopf(const std::string & schluessel, const std::string & bild,
                         std::unique_ptr<TBehandler> & behandler,
                         void (CGebaeudeUndUrlauberListenAnzeiger::*methode)(bool));
  void loescheRadioSchalter(CRadioGruppe * gruppe, CRadioSchalter *& schalter, std::unique_ptr<TBehandler> & behandler);

  void wennZeileWurdeAngewaehlt(bool an);
  void wennDummySchalterWurdeVeraendert(bool an);
  void wennSortiererWurdeAngewaehlt(bool an);
  void wennSortierungUmkehren(bool an);
  void wennKnopfHoch(bool gedrueckt);
  void wennKnopfRunter(bool gedrueckt);

  bool istUmgekehrt() const;
  // The chosen sort switch, -1 while none is on.
  int getGewaehlteKategorie();
  // The entries of the active list: of sort switch k the longer of guest list k and building list k.
  int getLaengeDerAktivenListe();
  void begrenzeErstenSichtbarenEintrag(int kategorie);
  int getAnzahlUrlauber(int kategorie) const;
  int getAnzahlGebaeude(int kategorie) const;
  // The entry at the walk of category k's list; with weiter the walk then moves one step.
  CUrlauber * urlauberWalk(int kategorie, bool umgekehrt, bool weiter);
  IGebaeude * gebaeudeWalk(int kategorie, bool umgekehrt, bool weiter);

  // Before drawing, a column whose texts changed gets one text size for all its cells.
  void zeigeUnterViews() override;
  void gleicheSpalteAn(int spalte);

  static CEreignis0 & ereignisAktualisierung();
  static CEreignis1<CUrlauber *> & ereignisZeileUrlauber();
  static CEreignis1<IGebaeude *> & ereignisZeileGebaeude();

  CTextFeld * mpFelder[mcAnzahlSpalten][mcAnzahlZeilen] = {}; // children of the list
  CTextFeld * mpAnzahlFeld = nullptr;
  CTextFeld * mpUeberschriften[mcAnzahlSpalten] = {};
  CRadioGruppe * mpZeilenGruppe = nullptr;  // a child of the list
  CRadioGruppe * mpSortierGruppe = nullptr; // a child of the list
  CRadioSchalter * mpSortierSchalter[mcAnzahlSortierer] = {}; // members of the sort group
  std::unique_ptr<TBehandler> mpSortierBehandler[mcAnzahlSortierer];
  CRadioSchalter * mpZeilenSchalter[mcAnzahlZeilen] = {}; // members of the row group
  std::unique_ptr<TBehandler> mpZeilenBehandler[mcAnzahlZeilen];
  std::unique_ptr<TBehandler> mpKeineZeileBehandler;
  CRadioSchalter * mpKeineZeileSchalter = nullptr; // invisible stand-in for "no row chosen"
  CSchalter * mpUmkehrSchalter = nullptr;          // on: descending
  std::unique_ptr<TBehandler> mpUmkehrBehandler;
  CKnopf * mpKnopfHoch = nullptr;
  std::unique_ptr<TBehandler> mpHochBehandler;
  CKnopf * mpKnopfRunter = nullptr;
  std::unique_ptr<TBehandler> mpRunterBehandler;

  TUrlauberListeText mNamen;
  TUrlauberListeZahl mKomfort;
  TUrlauberListeZahl mAufenthalt;
  TUrlauberListeZahl mZufriedenheit;
  TUrlauberListeSpieler mSpieler;
  TGebaeudeListeText mGebaeudeNamen;
  TGebaeudeListeText mGebaeudeTyp;
  TGebaeudeListeZahl mGebaeudeAuslastung;
  TGebaeudeListeZahl mGebaeudeGewinn;
  std::uint32_t mGrundGroesse[mcAnzahlSpalten] = {}; // each column's text size before fitting
  bool mSpalteNeuAngleichen[mcAnzahlSpalten] = {};
  std::int32_t mErsterSichtbarerEintrag = 0; // entries skipped before row 0; shared by all nine lists
};
