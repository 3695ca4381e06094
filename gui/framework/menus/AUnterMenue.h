#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "gui/framework/views/CTView.h"

#include <cstdint>
#include <string>

class CHintergrundGrafikDekorierer;
class CKnopf;
class CMenueBefehlEreignisAusloesen;
class CTextFeld;
class IGrafikObjekt;

// The base of menus, pages, windows and panels: it places children by layout keys (percent of its own
// size, converted to pixels) and creates the three kinds of child menus are made of: picture views,
// text fields and command buttons. Every created child is a child view and dies with the menu; the
// out-pointers are plain copies for the subclass. It also holds a blank picture for views that are to
// show nothing. Subclasses override aktualisiere to bring what they show up to date.
class PAVRIN_API AUnterMenue : public CTView
{
public:
  ~AUnterMenue() override;

  virtual void aktualisiere();

  // Escape goes back one screen: the deepest shown menu that can go back takes the key, so one press
  // closes one screen. Menus that can go back override both.
  virtual bool kannZurueck() const { return false; }
  virtual void geheZurueck() {}
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override;

protected:
  explicit AUnterMenue(const CViewRechteck & rechteck);

  // The picture (path variables allowed) belongs to the caller.
  void erstelleGrafikObjekt(IGrafikObjekt ** ziel, const std::string & dateiName);
  // The picture goes to the background decorator, which gives it back when it ends. Placed relative
  // to this menu's size, also when added to another parent.
  void erstelleGrafikAnzeigeObjekt(CHintergrundGrafikDekorierer ** ziel, const std::string & schluessel,
                                   IGrafikObjekt * bild, CTView * mutter);
  void erstelleGrafikAnzeigeObjekt(CHintergrundGrafikDekorierer ** ziel, const CViewRechteck & rechteck,
                                   IGrafikObjekt * bild, CTView * mutter);
  // The text size fits the given number of lines (at least one) into the field's height.
  void erstelleTextAnzeigeObjekt(CTextFeld ** ziel, const std::string & schluessel, const std::wstring & text,
                                 std::uint32_t format, std::uint32_t textFarbe, int zeilen);
  void erstelleBefehlEreignisAusloesen(CMenueBefehlEreignisAusloesen ** ziel, const std::string & schluessel,
                                       int taste, const std::string & bildNormal, const std::string & bildGedrueckt,
                                       CEreignis1<int> & ereignis, const std::string & toolTip, int befehlsNummer,
                                       std::wstring beschriftung, std::string beschriftungsSchluessel);
  // A push button with the pictures "<bild>.png", off, and "<bild>_an.png", on; the handler (the
  // caller's) hears every change of its state. Its label, the text of the key `beschriftung`, stands
  // shadowed along its foot in the font of the layout key `schrift`.
  CKnopf * erstelleBeschriftetenKnopf(const CViewRechteck & rechteck, const std::string & bild, int taste,
                                      CEreignisVerbindung1<bool> * behandler, const std::string & beschriftung,
                                      const std::string & schrift);

  // The pixel rectangle of a layout key, relative to this menu.
  CViewRechteck platziere(const std::string & schluessel);

  IGrafikObjekt * mpLeereGrafik; // owned: "grafik/leer.png"
};
