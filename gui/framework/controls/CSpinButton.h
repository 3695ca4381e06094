#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/views/CTView.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

class CKnopf;
class CTextFeld;

// The value spinner: a caption over the left half, then a down button, the value and an up button.
// Releasing an arrow steps the value to the next selectable value in that direction within the bounds
// (never wrapping) and fires the new value. Values the program sets are stored as they come: the
// bounds and the excluded values only limit what the arrows do. Typed spinners of the screens show the
// text of a list entry in place of the number by overriding erneuereTextAnzeige.
class PAVRIN_API CSpinButton : public CTView
{
public:
  // Picture paths are the prefix followed by each name; the last argument is not used.
  CSpinButton(CViewRechteck & rechteck, std::string verzeichnis, std::string hochBild, std::string hochBildAn,
              std::string runterBild, std::string runterBildAn, int);
  ~CSpinButton() override;

  virtual void ausloesen();
  virtual void setBeschriftungsText(const std::wstring & text);
  virtual void setObereGrenze(int grenze);
  virtual void setUntereGrenze(int grenze);
  virtual void fuegeNichtAnwaehlbarkeitZu(int wert);
  virtual void macheAlleAnwaehlbar();
  virtual void erneuereTextAnzeige();
  // Stores the value only: no bounds, no refresh, no event.
  virtual void setWert(int wert);

  int getWert() const { return mWert; }
  int getObereGrenze() const { return mObereGrenze; }
  int getUntereGrenze() const { return mUntereGrenze; }
  std::wstring & getBeschriftungsText() { return mBeschriftungsText; }
  CEreignis1<int> & getEreignisAenderungWert() { return mEreignisAenderungWert; }
  // 1 when the value is not excluded, else 0; the bounds play no part.
  int istWertErlaubt(int wert) const;
  void setDefaultWert(int wert);
  void setWert2Default();
  void setAusgegraut(bool ausgegraut);
  void setAnzeigeTextFarbe(std::uint32_t farbe);
  void setAuswahlTextAnzeigeFarbe(std::uint32_t farbe);
  // For a spinner that never shows a caption: the down button moves to the left end and the value
  // takes all the room between the two buttons, so that a long entry is not squeezed into the right
  // half beside an empty one. Called before the spinner is added to its parent.
  void nutzeGanzeBreite();

  CKnopf * getKnopfHoch() const { return mpKnopfHoch; }
  CKnopf * getKnopfRunter() const { return mpKnopfRunter; }
  CTextFeld * getBeschriftungsAnzeige() const { return mpBeschriftungsAnzeige; }
  CTextFeld * getAuswahlTextAnzeige() const { return mpAuswahlTextAnzeige; }

protected:
  CTextFeld * mpAuswahlTextAnzeige = nullptr; // a child view; typed spinners write their text here

private:
  using TBehandler = CEreignisBehandler1<CSpinButton, bool>;

  virtual void ErstelleKnoepfe(std::string verzeichnis, std::string hochBild, std::string hochBildAn,
                               std::string runterBild, std::string runterBildAn);
  virtual void ErstelleAnzeige();
  CKnopf * erstelleKnopf(float x, float breite, const std::string & bild, const std::string & bildAn,
                         std::unique_ptr<TBehandler> & behandler, void (CSpinButton::*methode)(bool));
  void wennKnopfHochGedrueckt(bool an);
  void wennKnopfRunterGedrueckt(bool an);
  int gibNaechstHoeherenErlaubtenWert(int wert) const;
  int gibNaechstNiedrigenErlaubtenWert(int wert) const;

  CKnopf * mpKnopfHoch = nullptr; // child views
  CKnopf * mpKnopfRunter = nullptr;
  int mObereGrenze = 1;
  int mUntereGrenze = 0;
  std::unique_ptr<TBehandler> mpBehandlerHoch;
  std::unique_ptr<TBehandler> mpBehandlerRunter;
  CTextFeld * mpBeschriftungsAnzeige = nullptr; // a child view
  std::wstring mBeschriftungsText;
  int mWert = 0;
  int mDefaultWert = 0;
  std::list<int> mNichtAnwaehlbareWerte; // duplicates allowed
  CEreignis1<int> mEreignisAenderungWert;
};
