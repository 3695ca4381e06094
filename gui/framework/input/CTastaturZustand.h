#pragma once

#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/KTasten.h"
#include <string>

class CTView;
class ITastaturVerarbeiter;

// The frame's window onto the keyboard: the views ask it about logical keys, and a view that wants
// all keyboard input (an entry field) claims it exclusively here until it gives it back.
class PAVRIN_API CTastaturZustand : public KTasten
{
public:
  explicit CTastaturZustand(ITastaturVerarbeiter * tastatur) : mpTastatur(tastatur) {}
  CTastaturZustand(const CTastaturZustand &) = default;
  CTastaturZustand & operator=(const CTastaturZustand &) = default;
  ~CTastaturZustand() override = default;

  bool istTasteGedrueckt(int taste) const;
  bool wurdeTasteGeradeGedrueckt(int taste, bool einmal) const;
  bool wurdeTasteGeradeLosgelassen(int taste) const;
  void setzeDenTastaturverabeiterZurueck();
  // See ITastaturVerarbeiter: typed characters as text, when the keyboard delivers them so.
  bool liefertGetippterText() const;
  std::wstring getGetippterText() const;
  // Null gives the keyboard back.
  void setTastaturSollExklusivGenutztWerden(CTView * view) { mpExklusiverNutzer = view; }
  CTView * getExklusiverNutzer() const { return mpExklusiverNutzer; }

private:
  ITastaturVerarbeiter * mpTastatur; // not owned
  CTView * mpExklusiverNutzer = nullptr; // not owned
};
