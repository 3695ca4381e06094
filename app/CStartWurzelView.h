#pragma once

#include "foundation/CIntvector2D.h"
#include "gui/framework/views/CTView.h"

class IGrafikObjekt;

// The root of the views until the start screens exist: the whole screen on the back buffer. It follows
// the mouse with a small pointer drawn over everything, and Escape (through the keyboard table) asks
// the program to end.
class CStartWurzelView : public CTView
{
public:
  explicit CStartWurzelView(const CIntvector2D & bildschirm);
  ~CStartWurzelView() override;

  // One frame: the marked views, the real surfaces, then the pointer.
  void zeichneBild();
  const CIntvector2D & getZeigerPosition() const { return mZeigerPosition; }

private:
  void verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus) override;
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override;

  IGrafikObjekt & mZeiger; // a small square, made once
  CIntvector2D mZeigerPosition;
};
