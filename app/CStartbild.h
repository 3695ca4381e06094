#pragma once

#include "gui/framework/views/CTView.h"

#include <string>

class CViewRechteck;

class IGrafikObjekt;

// What the program shows until its start screens exist: the start picture centred on the screen
// with the game's title below it in a framed text field. The background picture lies behind it in a background decorator.
// It is drawn again in every frame and keeps its picture from the engine's pool for as long as it lives.
// Escape (through the keyboard table) asks the program to end.
class CStartbild : public CTView
{
public:
  // The view and its background decorator, ready to be added to a root view in the view's place.
  static CTView * erstelle(CGUIFabrik & gui, const CIntvector2D & bildschirm, std::wstring titel);

  CStartbild(const CIntvector2D & bildschirm, std::wstring titel);
  ~CStartbild() override;

  void zeigeDich() override;

private:
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override;

  IGrafikObjekt & mBild;
};
