#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/controls/CListBox.h"
#include "gui/framework/menus/AUnterMenue.h"

#include <memory>
#include <vector>

class CScrollDekorierer;
class CSpinButton;
class CTastaturEingabeFeld;
class CTextFeld;

// A panel of the start view that lets the player try the controls the start screens will use, until
// those exist: a name field to type into, a spin button and a scrolled list to choose from. What is
// chosen is shown below the list and written to the log.
class CStartSteuerelemente : public AUnterMenue
{
public:
  explicit CStartSteuerelemente(const CIntvector2D & bildschirm);
  ~CStartSteuerelemente() override;

  CTastaturEingabeFeld & getNamensFeld() const { return *mpName; }
  CSpinButton & getTempo() const { return *mpTempo; }
  CListBox & getListe() const { return *mpListe; }
  CScrollDekorierer & getScroll() const { return *mpScroll; }
  CTextFeld & getAuswahlText() const { return *mpAuswahl; }

private:
  void wennTempo(int wert);
  void wennNameFertig(CTView * feld);
  void wennZeileGewaehlt(const CListBoxZeile & zeile);

  CTastaturEingabeFeld * mpName = nullptr; // children, in frames or decorators
  CSpinButton * mpTempo = nullptr;
  CListBox * mpListe = nullptr;
  CScrollDekorierer * mpScroll = nullptr;
  CTextFeld * mpAuswahl = nullptr;
  std::unique_ptr<CEreignisBehandler1<CStartSteuerelemente, int>> mpTempoBehandler;
  std::unique_ptr<CEreignisBehandler1<CStartSteuerelemente, CTView *>> mpNamensBehandler;
  std::unique_ptr<CEreignisBehandler1<CStartSteuerelemente, const CListBoxZeile &>> mpListenBehandler;
};

// One entry of the panel's list: its text over a background that lightens while it is chosen.
class CStartListenZeile : public CListBoxZeile
{
public:
  CStartListenZeile(CListBox & box, const std::wstring & text);

  void wennNichtMehrSelektiert() override;
  void wennSelektiert() override;
  const std::wstring & getText() const { return mText; }

private:
  static CRechteck & elementRechteck(CListBox & box);

  std::wstring mText;
  CTextFeld * mpFeld; // a child view
};
