#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatVektor3D.h"
#include "gui/drawing/AAufstellerZeichner.h"
#include "gui/framework/PavrinAPI.h"
#include "simulation/guests/TBeduerfnisTypen.h"

#include <memory>
#include <vector>

class CUrlauber;
class IAufsteller;
class IGrafikObjekt;

// Shows over every guest who is not waiting and stands in the visible part of the map how strong
// one chosen need of that guest is: one of ten pictures, "grafik/urlauber/beduerfnisse0.png" (weak)
// to "...9.png" (strong). Which need is the game state's need mode; it is learnt only from the
// game state's event, and with "no need" (5) nothing is drawn. Ten billboards serve every guest.
// Levels outside the table are clamped to it; a guest without a motion is skipped.
class PAVRIN_API CBeduerfnisAnzeigeZeichner : public AAufstellerZeichner
{
public:
  CBeduerfnisAnzeigeZeichner();
  CBeduerfnisAnzeigeZeichner(const CBeduerfnisAnzeigeZeichner &) = delete;
  CBeduerfnisAnzeigeZeichner & operator=(const CBeduerfnisAnzeigeZeichner &) = delete;
  ~CBeduerfnisAnzeigeZeichner() override;

  void leereGesamtListen() override {}
  void berechneGesamtListen() override {}
  void leereTeilListen() override {}
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override {}
  virtual void setzeBeduerfnisModus(TBeduerfnisTypen beduerfnis);
  void malen() override;

  TBeduerfnisTypen getBeduerfnisModus() const { return mBeduerfnisModus; }
  // The level shown for a need value: 0 for 0 to 10, k for 10k + 1 to 10k + 10, within 0 to 9.
  static int getStufe(float wert);
  std::size_t getAnzahlAnzeigen() const { return mAnzeigen.size(); }

protected:
  void zeichneAnzeige(CUrlauber & urlauber, int stufe);
  // Draws one level's billboard; tests watch here.
  virtual void zeichneAn(IAufsteller & anzeige, int stufe, const CFloatVektor3D & position);

private:
  void erstelleAnzeigen();

  TBeduerfnisTypen mBeduerfnisModus = BT_KeinBeduerfnis;
  std::vector<std::unique_ptr<IAufsteller>> mAnzeigen; // entry i shows level i
  std::vector<IGrafikObjekt *> mBilder;                // from the graphics engine, given back at the end
  std::unique_ptr<CEreignisBehandler1<CBeduerfnisAnzeigeZeichner, TBeduerfnisTypen>> mpModusBehandler;
};
