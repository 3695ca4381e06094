#pragma once

#include "gui/framework/views/IView.h"

class CMausZustand;
class CTastaturZustand;
class CZeichenflaeche;

// A view as the child of another: what the parent calls on it while adding it, drawing the tree,
// copying real surfaces to the screen and handing input down.
class PAVRIN_API IUnterView : public IView
{
public:
  IUnterView() = default;
  ~IUnterView() override = default;

  virtual bool getIstSchonZugefuegt() const = 0;
  virtual bool getWillDieEingabeHaben() const = 0;
  virtual void setIstSchonZugefuegt(bool zugefuegt) = 0;
  virtual void setzeDieScrollVerschiebungDerViewUm(const CIntvector2D & delta) = 0;
  virtual void zeigeUnterViews() = 0;
  virtual void erstelleEigeneZeichenflaeche(CZeichenflaeche & mutterZeichenflaeche) = 0;
  virtual void erstelleZeichenflaechenAllerUnterviews() = 0;
  virtual void kopiereZeichenflaecheAufBackbuffer(const CIntvector2D & versatz) = 0;
  virtual void verteileMausEingabe(CMausZustand * maus) = 0;
  virtual void verteileTastaturEingabe(CTastaturZustand * tastatur) = 0;
  virtual void verteileExklusiveTastaturEingabe(CTastaturZustand * tastatur) = 0;
  virtual void loescheZeichenflaeche() = 0;
};
