#pragma once

#include "foundation/CEreignis1.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"

// A surface with a render target of its own, copied onto the back buffer once per frame at its view's
// place. It owns the render target and gives it back to the engine exactly once when it ends. Asking
// it (or a window leading to it) to move makes the view that owns it move, through its position event.
class PAVRIN_API ARealeZeichenflaeche : public CZeichenflaeche
{
public:
  using TPositionsEreignis = CEreignis1<const CIntvector2D &>;

  ~ARealeZeichenflaeche() override;

  bool istRealeZeichenflaeche() const override;
  void setVerschiebungDerRealenZeichenFlaeche(const CIntvector2D & verschiebung) override;

  void anmeldenAnPositionsAenderung(CEreignisVerbindung1<const CIntvector2D &> * verbindung);
  void abmeldenVonPositionsAenderung(CEreignisVerbindung1<const CIntvector2D &> * verbindung);

protected:
  ARealeZeichenflaeche(CPavrinManager & manager, IGrafikObjekt & renderZiel, int breite, int hoehe,
                       const CFloatVektor2D & skalierung);

private:
  TPositionsEreignis mEreignisPositionsAenderung;
};
