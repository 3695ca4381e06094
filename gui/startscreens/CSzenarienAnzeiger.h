#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/startscreens/AHauptMenueHinterGurndUndSteuerungKlient.h"
#include "gui/startscreens/KHauptMenue.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CKnopf;
class CSzenarioBeschreibung;
class CTextFeld;
class IGrafikObjekt;

// The page of one tutorial or campaign scenario: name, picture, tasks, description, the medal steps and
// the trophy won so far, with "Starten" (starts it as a game: the local player and a computer opponent for every
// further seat) and "Zurueck" (hides the page).
class PAVRIN_API CSzenarienAnzeiger : public AUnterMenue,
                                      public KHauptMenue,
                                      public AHauptMenueHinterGurndUndSteuerungKlient,
                                      public ASimulationsParameterKlient
{
public:
  CSzenarienAnzeiger(const CViewRechteck & rechteck, CSzenarioBeschreibung * szenario, std::string grad);
  ~CSzenarienAnzeiger() override;

  bool kannZurueck() const override { return istSichtbar(); }
  void geheZurueck() override { wennKnopfVomSzenarioZurueck(false); }

  CKnopf * getKnopfStarten() const { return mpKnopfStarten; }
  CKnopf * getKnopfZurueck() const { return mpKnopfZurueck; }
  IGrafikObjekt * getPokalGrafik() const { return mpPokalGrafik; }
  const std::string & getPokalBildDatei() const { return mPokalBildDatei; }
  bool istGestartet() const { return mGestartet; }
  CTextFeld * getTextMedaillen() const { return mpTextMedaillen; }

  // The medal steps under "Trophäen:", one line each from Gold down: the medal's name and its
  // conditions as the result screen words them. Empty for a scenario without conditions.
  static std::wstring getMedaillenText(const CSzenarioBeschreibung & szenario);

private:
  using TBehandler = CEreignisBehandler1<CSzenarienAnzeiger, bool>;

  static constexpr int mcAnzahlMedaillenZeilen = 8; // three medals of two lines each, with room

  void wennKnopfSzenarioStarten(bool an);
  void wennKnopfVomSzenarioZurueck(bool an);
  void erstelleKnopf(CKnopf ** ziel, std::unique_ptr<TBehandler> & behandler, const char * schluessel, int taste,
                     void (CSzenarienAnzeiger::*methode)(bool), const char * beschriftung,
                     const char * beschriftungsSchluessel);

  IGrafikObjekt * mpFensterGrafik = nullptr; // owned pictures
  IGrafikObjekt * mpSzenarioGrafik = nullptr;
  IGrafikObjekt * mpPokalGrafik = nullptr;
  CHintergrundGrafikDekorierer * mpFensterHintergrund = nullptr; // child views
  CHintergrundGrafikDekorierer * mpSzenarioBild = nullptr;
  CHintergrundGrafikDekorierer * mpPokalBild = nullptr;
  CTextFeld * mpTextName = nullptr;
  CTextFeld * mpTextAufgabenUeberschrift = nullptr;
  CTextFeld * mpTextAufgaben = nullptr;
  CTextFeld * mpTextTrophaeen = nullptr;
  CTextFeld * mpTextMedaillen = nullptr;
  CTextFeld * mpTextBeschreibung = nullptr;
  CSzenarioBeschreibung * mpSzenarioBeschreibung; // the chapter's
  CKnopf * mpKnopfStarten = nullptr;
  CKnopf * mpKnopfZurueck = nullptr;
  std::unique_ptr<TBehandler> mpBehandlerStarten;
  std::unique_ptr<TBehandler> mpBehandlerZurueck;
  std::string mPokalBildDatei;
  bool mGestartet = false;
};
