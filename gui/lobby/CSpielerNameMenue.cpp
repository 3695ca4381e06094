#include "gui/lobby/CSpielerNameMenue.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"

CSpielerNameMenue::CSpielerNameMenue(const CViewRechteck & rechteck) : AHauptMenueScreens(rechteck)
{
  erstelleGrafikObjekt(&mpFensterGrafik, "%Startmenue%allgemein/fenster_einfach.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "HM_Hintergrund_Kampagne", mpFensterGrafik, nullptr);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "HM_Text_Kampagen", CUText("Namenseingabe").getText(), 1, 0xFFFFFFFFu, 1);
  erstelleGrafikObjekt(&mpNamensBoxGrafik, "%Startmenue%multiplayer/namenseingabe_hintergrund.png");
  erstelleTextAnzeigeObjekt(&mpErklaerung, "HM_MultiPlayer_NamenseingabeBeschreibung",
                            CUText("Namen_Eingabe_Anleitung").getText(), 0x10, 0xFF000000u,
                            mcAnzahlZeilenNamenEingabeErklaerung);
  erstelleGrafikAnzeigeObjekt(&mpNamensBox, "HM_MultiPlayer_NamenseingabeBox", mpNamensBoxGrafik, nullptr);

  CRechteck feld = ProzentToPixel(getRechteck("HM_MultiPlayer_NamenseingabeBox"), getBreite(), getHoehe());
  mpNamensFeld = new CTastaturEingabeFeld(feld, 0xFFFFFFFFu, 0,
                                          CTastaturEingabeFeld::mcKleinbuchstaben |
                                            CTastaturEingabeFeld::mcGrossbuchstaben | CTastaturEingabeFeld::mcZiffern |
                                            CTastaturEingabeFeld::mcPunktUndLeerzeichen);
  mpNamensFeld->setMaximaleLaenge(mcMaximaleNamensLaenge);
  fuegeZu(mpNamensFeld);
  // The field opens without the focus (an entry field takes it when clicked); it must still take
  // the mouse, or the click that gives it the focus never reaches it and no name can be typed.
  mpNamensFeld->setText(CUText(CHelfer::ladeNamen()).getText());
  // The name shown is a suggestion ("Spieler" for a newcomer): clicked, it is marked, and the name
  // typed replaces it instead of being added to it.
  mpNamensFeld->setMarkiereTextBeimFokus(true);
  mpFokusVerbindung = std::make_unique<CEreignisBehandler1<CSpielerNameMenue, CTView *>>(
    this, &CSpielerNameMenue::wennNamenWurdeEingegeben);
  // Not only Enter: a name typed and left by Escape or by another button is the player's name too.
  mpNamensFeld->AnmeldenAnTippenBeendet(mpFokusVerbindung.get());
}

CSpielerNameMenue::~CSpielerNameMenue()
{
  // Left while typing ("Zurueck", another sub-screen, the main menu): the typed name is kept.
  if (mpNamensFeld->hatDenFokus())
    mpNamensFeld->verliereDenFokus();
  mpNamensFeld->AbmeldenVonTippenBeendet(mpFokusVerbindung.get());
  mpFokusVerbindung.reset();
  for (CHintergrundGrafikDekorierer ** view : {&mpHintergrund, &mpNamensBox})
  {
    (*view)->setHintergrundGrafik(nullptr);
    entferne(*view);
    *view = nullptr;
  }
  if (existiertPavrinManager())
  {
    IGrafik * grafik = getPavrinManager().getGrafikEngine();
    for (IGrafikObjekt * bild : {mpFensterGrafik, mpNamensBoxGrafik})
      if (bild != nullptr)
        grafik->recycleGrafikObjekt(bild);
  }
}

void CSpielerNameMenue::verteileMausEingabe(CMausZustand * maus)
{
  const bool tippt = mpNamensFeld->hatDenFokus();
  const CIntvector2D punkt = maus->getRelativeMausPosition();
  AHauptMenueScreens::verteileMausEingabe(maus);
  if (tippt && maus->wurdeLinkeMausTasteGedrueckt() && !mpNamensFeld->istIntvector2DInRechteck(punkt) &&
      mpNamensFeld->hatDenFokus())
    mpNamensFeld->verliereDenFokus();
}

void CSpielerNameMenue::wennNamenWurdeEingegeben(CTView *) { speicherNamen(); }

void CSpielerNameMenue::speicherNamen() { speicherNamen(CHelfer::wstring2string(mpNamensFeld->getEingabeText())); }

bool CSpielerNameMenue::speicherNamen(const std::string & name)
{
  CDatei datei;
  datei.openForWrite(CDateiName(std::string("%ConfigDir%SpielerName.Dat")));
  if (!(datei << name))
  {
    CLog::fehler("Spielername: die Datei SpielerName.Dat kann nicht geschrieben werden");
    return false;
  }
  datei.close();
  return true;
}
