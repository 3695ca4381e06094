/*
 * Builds a yes-or-no page and reports the choice as a bool to whoever has registered for its
 * result. Both buttons lead to a handler of their own, which ignores the press and, on release,
 * hides the page and fires the event. The page neither acts on the answer nor removes itself, so
 * its user must register before an answer can have any effect.
 */
#include "gui/lobby/CSicherheitsAbfrageSpielerAusMPSchmeissen.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CIPVerbindungsScreen.h"

CSicherheitsAbfrageSpielerAusMPSchmeissen::CSicherheitsAbfrageSpielerAusMPSchmeissen(const CViewRechteck & rechteck,
                                                                                     const std::wstring & frage)
  : AHauptMenueScreens(rechteck)
{
  erstelleGrafikObjekt(&mpHintergrundGrafik, "%Startmenue%allgemein/fenster_einfach.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "HM_Hintergrund_ChatFenster", mpHintergrundGrafik, nullptr);
  erstelleTextAnzeigeObjekt(&mpTitel, "HM_Text_Kampagen", CUText("Mehr Spieler").getText(), 1, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "HM_Text_SzenarioFreiesSpielName", CUText("Sicherheitsabfrage").getText(), 1,
                            0xFF000000u, 1);
  // An empty text selects the general question from the dictionary; a given one is shown as it
  // stands, so the caller must have translated it and filled in the name.
  erstelleTextAnzeigeObjekt(&mpFrage, "HM_Text_SzenarioFreiesSpielBeschreibung_Siegbedingungen",
                            frage.empty() ? CUText("Wollen Sie wirklich den Spieler aus dem Spiel rauswerfen?").getText()
                                          : frage,
                            0x10,
                            0xFF000000u, mcAnzahlZeilenFreiesSpielBeschreibung);
  mpKnopfBestaetigen = erstelleKnopf("HM_Kampagne_SzenarioStarten", &CSicherheitsAbfrageSpielerAusMPSchmeissen::wennKnopfBestaetigen,
                                     mpVerbindungBestaetigen, "Ja");
  mpKnopfAbbrechen = erstelleKnopf("HM_Kampagne_AusSzenarioZurueck", &CSicherheitsAbfrageSpielerAusMPSchmeissen::wennKnopfAbbrechen,
                                   mpVerbindungAbbrechen, "Nein");
}

CKnopf * CSicherheitsAbfrageSpielerAusMPSchmeissen::erstelleKnopf(
  const char * schluessel, void (CSicherheitsAbfrageSpielerAusMPSchmeissen::*methode)(bool),
  CEreignisVerbindung1<bool> *& verbindung, const char * beschriftung)
{
  // Allocated here but owned by the dialog through the member passed in as a reference, which the
  // destructor uses to unregister and delete it.
  verbindung = new TBehandlerAbfrage(this, methode);
  return erstelleBeschriftetenKnopf(platziere(schluessel), mcOrangerKnopf, mcTC_NichtBelegt, verbindung, beschriftung,
                                    mcKnopfSchrift);
}

CSicherheitsAbfrageSpielerAusMPSchmeissen::~CSicherheitsAbfrageSpielerAusMPSchmeissen()
{
  // The handlers point back to this dialog, so they are taken off the buttons before it is gone.
  abmeldenUndLoescheVerbindung(mpKnopfBestaetigen, mpVerbindungBestaetigen);
  abmeldenUndLoescheVerbindung(mpKnopfAbbrechen, mpVerbindungAbbrechen);
  if (mpHintergrund != nullptr)
  {
    // Detached before the graphic is recycled below, so that the view never holds a graphic
    // already handed back.
    mpHintergrund->setHintergrundGrafik(nullptr);
    entferne(mpHintergrund);
    mpHintergrund = nullptr;
  }
  // Without a manager there is no graphics engine left to take the graphic back.
  if (mpHintergrundGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpHintergrundGrafik);
}

// The dialog does not take over the handler; whoever registers it must unregister it before
// destroying it.
void CSicherheitsAbfrageSpielerAusMPSchmeissen::anmeldenAnEreignisAenderungErgebnis(CEreignisVerbindung1<bool> * verbindung)
{
  mEreignisAenderungErgebnis.anmelden(verbindung);
}

void CSicherheitsAbfrageSpielerAusMPSchmeissen::abmeldenVonEreignisAenderungErgebnis(CEreignisVerbindung1<bool> * verbindung)
{
  mEreignisAenderungErgebnis.abmelden(verbindung);
}

void CSicherheitsAbfrageSpielerAusMPSchmeissen::wennKnopfBestaetigen(bool gedrueckt)
{
  if (gedrueckt)
    return;
  // Hidden before the event fires, so listeners already find the dialog closed while they handle
  // the answer.
  setSichtbar(false);
  mEreignisAenderungErgebnis.feuern(true);
}

void CSicherheitsAbfrageSpielerAusMPSchmeissen::wennKnopfAbbrechen(bool gedrueckt)
{
  if (gedrueckt)
    return;
  setSichtbar(false);
  mEreignisAenderungErgebnis.feuern(false);
}
