#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/framework/views/CSkalierteGrafikView.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <array>
#include <memory>
#include <string>

class CAngestellter;
class CAngestelltenPool;
class CKnopf;
class CRechteck;

// The strip of four buttons in the status bar that cycle through the local player's free staff, one
// button per kind: builder, tour guide, advisor, spy. A kind's button shows only while the local
// player has a free member of that kind. A press (on the way down) opens the menu of the pool ring's
// current member when he is free and not the one whose window is open, else of the next free member
// in ring order, so that the first press finds the first hired; with Shift or the second key the
// game view is first centred on him. While a building area is dragged in the game view the strip
// takes no mouse input, and between its buttons clicks pass through to the game view. The strip
// keeps no position of its own: the pool's ring cursor decides who comes next.
class PAVRIN_API CAngestelltenUmschaltSammlung : public CSkalierteGrafikView,
                                                  public ALokalerSpielerKlient,
                                                  public ASimulationsKlientExtern,
                                                  public ASpielZustandKlient
{
public:
  // The strip's place on the screen in pixels. The game state must exist.
  explicit CAngestelltenUmschaltSammlung(const CRechteck & rechteck);
  ~CAngestelltenUmschaltSammlung() override;

  // The buttons in the order builder, tour guide, advisor, spy; null for another index.
  CKnopf * getKnopf(int art) const;

private:
  using TKnopfBehandler = CEreignisBehandler1<CAngestelltenUmschaltSammlung, bool>;
  using TAnzahlBehandler =
    CEreignisBehandler2<CAngestelltenUmschaltSammlung, const CAngestelltenPool *, const int>;

  struct SArt
  {
    CKnopf * mpKnopf = nullptr; // a child view
    std::unique_ptr<TKnopfBehandler> mpBehandler;
    std::unique_ptr<TKnopfBehandler> mpZweitBehandler;
    std::unique_ptr<TAnzahlBehandler> mpAnzahlBehandler;
  };

  bool anDieserStelleDurchsichtig(const CIntvector2D & punkt) override;
  virtual std::string getGrafikPfad() const { return "%Ingamemenue%statusleiste/"; }

  void fuegeUmschaltKnoepfeZu();
  void zoomeAufZentralesFeld(CAngestellter * angestellter);
  // The member of the kind in the local player's pool that a press opens, or null.
  CAngestellter * naechsterFreier(int art);
  void schalteUm(int art, bool zentrieren);
  void zeigeKnopf(int art, const CAngestelltenPool * pool, int anzahl);

  void wennBauarbeiterUmschaltenWurdeGedrueckt(bool gedrueckt);
  void wennBauarbeiterUmschaltenUndZentrierenWurdeGedrueckt(bool gedrueckt);
  void wennReiseleiterUmschaltenWurdeGedrueckt(bool gedrueckt);
  void wennReiseleiterUmschaltenUndZentrierenWurdeGedrueckt(bool gedrueckt);
  void wennBeraterUmschaltenWurdeGedrueckt(bool gedrueckt);
  void wennBeraterUmschaltenUndZentrierenWurdeGedrueckt(bool gedrueckt);
  void wennSpionUmschaltenWurdeGedrueckt(bool gedrueckt);
  void wennSpionUmschaltenUndZentrierenWurdeGedrueckt(bool gedrueckt);
  void wennAnzahlFreierBauarbeiterHatSichGeaendert(const CAngestelltenPool * pool, const int anzahl);
  void wennAnzahlFreierAnimateureHatSichGeaendert(const CAngestelltenPool * pool, const int anzahl);
  void wennAnzahlFreierBeraterHatSichGeaendert(const CAngestelltenPool * pool, const int anzahl);
  void wennAnzahlFreierSpioneHatSichGeaendert(const CAngestelltenPool * pool, const int anzahl);
  void wennAenderungBauflaecheWirdAufgezogen(bool wirdAufgezogen);

  std::array<SArt, 4> mArten; // builder, tour guide, advisor, spy
  std::unique_ptr<TKnopfBehandler> mpBauflaecheBehandler;
};
