#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/startscreens/AHauptMenueScreens.h"

#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CKampagne;
class CKapitelAnzeiger;
class CKnopf;
class CTextFeld;
class IGrafikObjekt;

// The chapter browser: reads one campaign file (tutorial, campaign, free games), shows one chapter at
// a time on its chapter page and pages with two buttons, the next one greyed while the chapter still
// holds a locked entry. Which file, which title, and whether it opens at the first chapter with a
// locked entry or at the first chapter is all that the concrete browsers add.
//
// The tutorial and campaign lists record the medals won; the end-of-game screen keeps that record in
// the user folder, so a copy there ("%ConfigDir%" and the list's name) is read in place of the
// shipped list. Chapters without entries are left out; a list that is missing, unreadable or holds
// no chapter shows an empty page with a message.
class PAVRIN_API AKampagnenGrundMenue : public AHauptMenueScreens
{
public:
  ~AKampagnenGrundMenue() override;

  // The file a list of the scenario folder is read from: the user's copy when there is one.
  static std::string getGelesenerDateiName(const std::string & dateiName);

  CKampagne & getKampagne() const { return *mpKampagne; }
  CKapitelAnzeiger * getKapitelAnzeiger() const { return mpKapitelAnzeiger; }
  CKnopf * getKnopfKapitelVor() const { return mpKnopfKapitelVor; }
  CKnopf * getKnopfKapitelZurueck() const { return mpKnopfKapitelZurueck; }
  CTextFeld * getUeberschrift() const { return mpUeberschrift; }

protected:
  // With `ersteKapitel` the browser stays at the first chapter, otherwise it opens at the first one
  // that still holds a locked entry.
  AKampagnenGrundMenue(const CViewRechteck & rechteck, const std::string & dateiName, bool ersteKapitel);

  // The title of a concrete browser, white across the top.
  void erstelleUeberschrift(const char * schluessel);

  CTextFeld * mpUeberschrift = nullptr; // made by the concrete browsers

private:
  using TBehandler = CEreignisBehandler1<AKampagnenGrundMenue, bool>;

  void leseKampagne(const std::string & dateiName);
  void sucheStartKapitel();
  void aktualisiereKapitel();
  void wennKnopfKapitelZurueck(bool zustand);
  void wennKnopfKapitelVor(bool zustand);
  CKnopf * erstelleBlaetterKnopf(const char * schluessel, const char * bild, std::unique_ptr<TBehandler> & behandler,
                                 void (AKampagnenGrundMenue::*methode)(bool));

  std::unique_ptr<CKampagne> mpKampagne;
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // a child view
  IGrafikObjekt * mpHintergrundGrafik = nullptr;          // owned
  CKapitelAnzeiger * mpKapitelAnzeiger = nullptr;         // a child view
  std::unique_ptr<TBehandler> mpBehandlerKapitelZurueck;
  std::unique_ptr<TBehandler> mpBehandlerKapitelVor;
  CKnopf * mpKnopfKapitelZurueck = nullptr; // children of the chapter page
  CKnopf * mpKnopfKapitelVor = nullptr;
};
