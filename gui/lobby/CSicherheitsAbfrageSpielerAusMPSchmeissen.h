#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/startscreens/AHauptMenueScreens.h"

#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CKnopf;
class CTextFeld;
class IGrafikObjekt;

// The question the host lobby puts over itself before it throws a seated player out: "Ja" and "Nein".
// Releasing either hides the dialog first and then reports the answer (true for "Ja"); pressing alone
// does nothing. The dialog knows no seats or players; the lobby keeps the hidden dialog until it asks
// again.
class PAVRIN_API CSicherheitsAbfrageSpielerAusMPSchmeissen : public AHauptMenueScreens
{
public:
  // The question as given (the host's lobby names the player in it); without one it asks about
  // "the player".
  explicit CSicherheitsAbfrageSpielerAusMPSchmeissen(const CViewRechteck & rechteck, const std::wstring & frage = L"");
  ~CSicherheitsAbfrageSpielerAusMPSchmeissen() override;

  void anmeldenAnEreignisAenderungErgebnis(CEreignisVerbindung1<bool> * verbindung);
  void abmeldenVonEreignisAenderungErgebnis(CEreignisVerbindung1<bool> * verbindung);

  CKnopf * getKnopfBestaetigen() const { return mpKnopfBestaetigen; }
  CKnopf * getKnopfAbbrechen() const { return mpKnopfAbbrechen; }
  CTextFeld * getFrage() const { return mpFrage; }

private:
  using TBehandlerAbfrage = CEreignisBehandler1<CSicherheitsAbfrageSpielerAusMPSchmeissen, bool>;

  void wennKnopfBestaetigen(bool gedrueckt);
  void wennKnopfAbbrechen(bool gedrueckt);
  CKnopf * erstelleKnopf(const char * schluessel, void (CSicherheitsAbfrageSpielerAusMPSchmeissen::*methode)(bool),
                         CEreignisVerbindung1<bool> *& verbindung, const char * beschriftung);

  IGrafikObjekt * mpHintergrundGrafik = nullptr; // owned
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // child views from here on
  CKnopf * mpKnopfBestaetigen = nullptr;
  CKnopf * mpKnopfAbbrechen = nullptr;
  CEreignisVerbindung1<bool> * mpVerbindungBestaetigen = nullptr; // owned
  CEreignisVerbindung1<bool> * mpVerbindungAbbrechen = nullptr;   // owned
  CTextFeld * mpTitel = nullptr;
  CTextFeld * mpUeberschrift = nullptr;
  CTextFeld * mpFrage = nullptr;
  CEreignis1<bool> mEreignisAenderungErgebnis;
};
