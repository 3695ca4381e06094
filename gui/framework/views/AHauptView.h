#pragma once

#include "gui/framework/values/CAnwendungsParameter.h"
#include "gui/framework/views/CTView.h"

class CMausZeiger;
class IGrafikObjekt;

// The base of a full-screen root view: the view the input facade hands every input state to and the
// main loop draws once per due frame. It covers the screen, draws straight into the back buffer, owns
// the mouse pointer (not a child in the tree) and draws it over everything else.
class PAVRIN_API AHauptView : public CTView
{
public:
  ~AHauptView() override;

  // One frame: redraw marks climb to the nearest real surface, the marked views are drawn, the real
  // surfaces copied to the back buffer, then the pointer on top.
  void zeigeDich() override;
  // The screen's result; every root view hands back the default.
  virtual CAnwendungsParameter getErgebnis() const;

  CMausZeiger & getMausZeiger() const { return *mpMausZeiger; }

protected:
  AHauptView();

  // A view that draws into its parent's surface can only be redrawn together with what lies beneath
  // it, so its pending redraw marks the parent; marks rise depth first to the nearest view with a
  // surface of its own. Nothing rises through an invisible view.
  void setzeSollGezeigtWerdenWennEineUnterviewOhneZeichenflaecheGezeigtWerdenSoll(IView * view);
  // Whatever the sub-views did with the state, the pointer follows the mouse.
  void verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus) override;

  bool mZeigeMausZeiger = true;

private:
  static CRechteck bildschirm();
  void erstelleMausZeiger();
  // After each frame; nothing here.
  virtual void zeigeDichFolgeAktivitaeten();

  IGrafikObjekt * mpMausZeigerGrafik = nullptr; // loaded here, given back with the view
  CMausZeiger * mpMausZeiger = nullptr; // owned
};
