#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/startscreens/AHauptMenueHinterGurndUndSteuerungKlient.h"
#include "gui/startscreens/KHauptMenue.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>
#include <string>
#include <vector>

class CHintergrundGrafikDekorierer;
class CKnopf;
class CRadioGruppe;
class CRadioSchalter;
class CTextFeld;
class IUnterView;

// The page of the load-game screen: one row per save game of "%Spielstaende%" (sorted by file
// name), "Starten" to load the chosen one (the first row while none was clicked) and "Löschen".
//
// A row keeps the path of the file it lists, so two rows that read alike still load and delete
// their own files. Deleting asks first: the first release of "Löschen" asks, a second one deletes,
// and choosing another row takes the question back. Only a regular file directly inside the save
// folder is ever deleted; a failure is shown on the page and the list is read again.
class PAVRIN_API CSpielLadenAnzeiger : public AUnterMenue,
                                       public KHauptMenue,
                                       public AHauptMenueHinterGurndUndSteuerungKlient,
                                       public ASimulationsParameterKlient
{
public:
  explicit CSpielLadenAnzeiger(const CViewRechteck & rechteck);
  ~CSpielLadenAnzeiger() override;

  // The text a row shows for a save file's name without folder.
  static std::wstring getZeilenText(const std::string & dateiName);
  // Rows that fit the list's rectangle: the constant, at least 1.
  static int getZeilenProListe() { return begrenzeZeilenProListe(mcAnzahlSpielstaendeInLadenListBox); }
  static int begrenzeZeilenProListe(int anzahl) { return anzahl < 1 ? 1 : anzahl; }
  // Whether the file may be deleted from the load-game screen: a regular file (not a link) ending in
  // ".sav" that lies directly in the save folder.
  static bool istLoeschbar(const CDateiName & datei);

  int getAnzahlZeilen() const { return static_cast<int>(mSpielstandsSchalter.size()); }
  CRadioSchalter * getZeile(int nummer) const;
  const CDateiName & getZeilenDatei(int nummer) const;
  CRadioGruppe * getSpielstandsGruppe() const { return mpSpielstandsGruppe; }
  IUnterView * getListenAnsicht() const { return mpListenAnsicht; }
  CKnopf * getKnopfStarten() const { return mpKnopfStarten; }
  CKnopf * getKnopfLoeschen() const { return mpKnopfLoeschen; }
  CTextFeld * getTextBeschreibung() const { return mpTextBeschreibung; }
  bool istLoeschenGefragt() const { return mLoeschenGefragt; }
  bool istGestartet() const { return mGestartet; }

private:
  using TBehandler = CEreignisBehandler1<CSpielLadenAnzeiger, bool>;

  void erstelleSteuerung();
  CKnopf * erstelleKnopf(const char * schluessel, int taste, std::unique_ptr<TBehandler> & behandler,
                         void (CSpielLadenAnzeiger::*methode)(bool), const char * beschriftung,
                         const char * beschriftungsSchluessel);
  void erstelleSpielstandsListe();
  void loescheSpielstandsListe();
  void wennKnopfSpielstandStarten(bool zustand);
  void wennKnopfSpielstandLoeschen(bool zustand);
  void wennSpielstandAusgewaehltWurde(bool zustand);
  // The chosen row (the first while none is on), or -1 for an empty list.
  int getGewaehlteZeile();
  void frageNichtMehr();
  bool loesche(const CDateiName & datei);

  CHintergrundGrafikDekorierer * mpListBoxHintergrund = nullptr; // a child view
  IGrafikObjekt * mpListBoxHintergrundGrafik = nullptr;          // owned
  CTextFeld * mpTextBeschreibung = nullptr;
  CKnopf * mpKnopfStarten = nullptr; // child views
  CKnopf * mpKnopfLoeschen = nullptr;
  std::unique_ptr<TBehandler> mpBehandlerStarten;
  std::unique_ptr<TBehandler> mpBehandlerLoeschen;
  CRadioGruppe * mpSpielstandsGruppe = nullptr; // none while the list is empty
  IUnterView * mpListenAnsicht = nullptr;       // the group or its scroll decorator; a child view
  std::vector<CRadioSchalter *> mSpielstandsSchalter; // the rows in list order
  std::vector<std::unique_ptr<TBehandler>> mSpielstandsBehandler; // parallel to the rows
  std::vector<CDateiName> mSpielstandsDateien;                    // parallel to the rows
  bool mLoeschenGefragt = false; // the next release of "Löschen" deletes
  bool mGestartet = false;
};
