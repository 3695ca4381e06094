#pragma once

// Test aids of the guest window: a window on a game of the shipped data (with the layout and the
// dictionary of the data root), guests made by the game's guest factory, and the one class the guest
// window and its pages open their insides to.

#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "gui/windows/CUrlauberMenue.h"
#include "gui/windows/CUrlauberUebersichtUnterMenue.h"
#include "gui/windows/CUrlauberUmfrageUnterMenue.h"
#include "gui/windows/CUrlauberZufriedenheitUnterMenue.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/guests/CUrlauberFabrik.h"

#include <memory>
#include <string>

class CUrlauberFensterTestZugang
{
public:
  static int index(float wert) { return AUrlauberUnterMenue::berechneIndex(wert); }
  static int fensterIndex(float wert) { return CUrlauberMenue::berechneIndex(wert); }

  // The window's fixed area.
  static CTextFeld & name(CUrlauberMenue & m) { return *m.mpName; }
  static CTextFeld & prozent(CUrlauberMenue & m) { return *m.mpZufriedenheitsText; }
  static CHintergrundGrafikDekorierer & smiley(CUrlauberMenue & m) { return *m.mpZufriedenheitsAnzeige; }
  static CHintergrundGrafikDekorierer & komfort(CUrlauberMenue & m) { return *m.mpKomfortAnzeige; }
  static CHintergrundGrafikDekorierer & hunger(CUrlauberMenue & m) { return *m.mpHungerAnzeige; }
  static CHintergrundGrafikDekorierer & sport(CUrlauberMenue & m) { return *m.mpSportAnzeige; }
  static CHintergrundGrafikDekorierer & erholung(CUrlauberMenue & m) { return *m.mpErholungAnzeige; }
  static CHintergrundGrafikDekorierer & spass(CUrlauberMenue & m) { return *m.mpSpassAnzeige; }
  static CHintergrundGrafikDekorierer & abenteuer(CUrlauberMenue & m) { return *m.mpAbenteuerAnzeige; }
  static CKnopf & knopf(CUrlauberMenue & m) { return *m.mpUrlauberKnopf; }
  static IGrafikObjekt * fensterTypIkon(CUrlauberMenue & m, const CUrlauberTyp & typ)
  {
    return m.mTypIkonen.finde(typ);
  }

  // The satisfaction page.
  static CTextFeld & name(CUrlauberZufriedenheitUnterMenue & s) { return *s.mpName; }
  static CTextFeld & prozent(CUrlauberZufriedenheitUnterMenue & s) { return *s.mpProzent; }
  static CHintergrundGrafikDekorierer & smiley(CUrlauberZufriedenheitUnterMenue & s)
  {
    return *s.mpZufriedenheitsAnzeige;
  }
  static CHintergrundGrafikDekorierer & hotel(CUrlauberZufriedenheitUnterMenue & s) { return *s.mpHotelAnzeige; }
  static CHintergrundGrafikDekorierer & anspruchHoch(CUrlauberZufriedenheitUnterMenue & s)
  {
    return *s.mpAnspruchHochAnzeige;
  }
  static CHintergrundGrafikDekorierer & anspruchMittel(CUrlauberZufriedenheitUnterMenue & s)
  {
    return *s.mpAnspruchMittelAnzeige;
  }
  static CHintergrundGrafikDekorierer & komfort(CUrlauberZufriedenheitUnterMenue & s) { return *s.getKomfortAnzeige(); }
  static CKnopf & knopf(CUrlauberZufriedenheitUnterMenue & s) { return *s.getUrlauberKnopf(); }
  static IGrafikObjekt * seitenTypIkon(CUrlauberZufriedenheitUnterMenue & s, const CUrlauberTyp & typ)
  {
    return s.mTypIkonen.finde(typ);
  }

  // The survey page.
  static CTextFeld & gebaeude(CUrlauberUmfrageUnterMenue & s) { return *s.mpGebaeudeText; }
  static CTextFeld & anspruch(CUrlauberUmfrageUnterMenue & s) { return *s.mpAnspruchText; }
  static CTextFeld & welt(CUrlauberUmfrageUnterMenue & s) { return *s.mpWeltText; }
  static CTextFeld & qualitaet(CUrlauberUmfrageUnterMenue & s) { return *s.mpQualitaetsText; }

  // The overview page.
  static CTextFeld & hotelText(CUrlauberUebersichtUnterMenue & s) { return *s.mpHotelText; }
  static CTextFeld & zielText(CUrlauberUebersichtUnterMenue & s) { return *s.mpZielText; }
  static CTextFeld & geld(CUrlauberUebersichtUnterMenue & s) { return *s.mpGeldText; }
  static CTextFeld & tage(CUrlauberUebersichtUnterMenue & s) { return *s.mpTageText; }
  static CKnopf & hotelKnopf(CUrlauberUebersichtUnterMenue & s) { return *s.mpHotelKnopf; }
  static CKnopf & zielKnopf(CUrlauberUebersichtUnterMenue & s) { return *s.mpZielKnopf; }
  static CHintergrundGrafikDekorierer & zielHintergrund(CUrlauberUebersichtUnterMenue & s)
  {
    return *s.mpZielHintergrund;
  }
  static CHintergrundGrafikDekorierer & hotelHintergrund(CUrlauberUebersichtUnterMenue & s)
  {
    return *s.mpHotelHintergrund;
  }
  static IGrafikObjekt * gebaeudeHintergrund(CUrlauberUebersichtUnterMenue & s) { return s.mpGebaeudeHintergrund; }
};

// The file name of the picture a view or button shows, without its folders; "-" for none.
inline std::string ufBildName(const IGrafikObjekt * bild)
{
  if (bild == nullptr)
    return "-";
  const std::string & name = bild->getGrafikDateiName().getName();
  return name.substr(name.find_last_of('/') + 1);
}
inline std::string ufBildName(const CHintergrundGrafikDekorierer & anzeige)
{
  return ufBildName(anzeige.getHintergrundGrafikZeiger());
}
inline std::wstring ufText(const char * schluessel) { return CUText(schluessel).getText(); }

// A game of the shipped data whose layout and dictionary come from its data root.
class CUrlauberFensterSpiel : public CSpielZustandSpiel
{
public:
  CUrlauberFensterSpiel()
  {
    CRechteckeVerzeichnis::zuruecksetzen();
    CUebersetzer::reset();
    // The shipped dictionary and layout are read where the program reads them, in the settings folder;
    // here that folder points at the shipped defaults for the one reading.
    const std::string einstellungen = CDateiName(std::string("%ConfigDir%")).getName();
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", "data/config/vorgaben/"); // the value of %DefaultsDir%
    CUebersetzer("TexteDeutsch");
    CRechteckeVerzeichnis().lade(CDateiName(std::string(CRechteckeVerzeichnis::getAutoDateiName())));
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", einstellungen);
  }
  ~CUrlauberFensterSpiel()
  {
    CRechteckeVerzeichnis::zuruecksetzen();
    CUebersetzer::reset();
  }

  CUrlauber & neuerUrlauber(const std::string & typ)
  {
    CUrlauberFabrik & fabrik = simulation().getUrlauberFabrik();
    return *fabrik.produziere(fabrik.getUrlauberTyp(typ));
  }
  // The guest stands on a new node of the guests' path graph at that flat-map pixel.
  void stelleAuf(CUrlauber & urlauber, const CFloatVektor2D & pixel)
  {
    urlauber.setAufenthaltsort(AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber().erstelleKnoten(pixel));
  }
  // Needs 0 hunger, 1 sport, 2 relaxation, 3 fun, 4 adventure set to exactly these values.
  static void setzeBeduerfnisse(CUrlauber & urlauber, float hunger, float sport, float erholung, float spass,
                                float abenteuer)
  {
    TBeduerfnisse<float> weg;
    for (int i = 0; i < 5; ++i)
      weg.set(i, -1000.0f);
    urlauber.BeduerfnisseWerdenBeeinflusst(weg);
    TBeduerfnisse<float> neu;
    const float werte[] = {hunger, sport, erholung, spass, abenteuer};
    for (int i = 0; i < 5; ++i)
      neu.set(i, werte[i]);
    urlauber.BeduerfnisseWerdenBeeinflusst(neu);
  }
};
