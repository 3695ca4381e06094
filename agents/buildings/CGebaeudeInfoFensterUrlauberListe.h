#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AGebaeudeInfoUnterFenster.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/KZeit.h"

#include <memory>

class CGebaeudeUndUrlauberListenAnzeiger;
class CStatistikWertGebaeudeBesucher;
class CUrlauber;
class CUrlauberStatistik;
class ISpieler;

// The third page of the building window for every kind of building: the guests that belong to the
// selected building in a sortable list of name, comfort class, days stayed and satisfaction, six
// rows at a time. A hotel lists its residents, an attraction the guests staying there, an information
// office the local player's guests and the airport every guest; of another player's guests only
// those of a building the local player may look into (the airport lists all). Choosing a row centres
// the game view on the guest. Every refresh rebuilds the list from the guest factory.
class TESSMAR_API CGebaeudeInfoFensterUrlauberListe : public KZeit,
                                                       public AGebaeudeInfoUnterFenster,
                                                       public ASimulationsKlientExtern,
                                                       public AWegeSystemKlient,
                                                       public ALokalerSpielerKlient
{
public:
  explicit CGebaeudeInfoFensterUrlauberListe(const CViewRechteck & rechteck);
  ~CGebaeudeInfoFensterUrlauberListe() override;

  // Nothing: the page refreshes through its own handlers.
  void aktualisiere() override;
  void fuelleListe();

  // Whether the guest is listed for the building (the local player as seen by this machine).
  static bool istMitglied(CUrlauber & urlauber, IGebaeude & gebaeude, const ISpieler * lokal);

  CGebaeudeUndUrlauberListenAnzeiger * getListe() const { return mpListe; }

private:
  friend class CGebaeudeFensterTestZugang;

  void wennSelektiertesGebaeudeGeandert(IGebaeude * gebaeude);
  void wennBesucherStatistikGeaendert(const CStatistikWertGebaeudeBesucher * statistik);
  void wennUrlauberStatistikGeaendert(const CUrlauberStatistik * statistik);
  void wennAktualisierung();
  void wennZeileAusgewaehlt(CUrlauber * urlauber);
  void anmeldenAnEreignisse();
  void abmeldenVonEreignissen();

  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterUrlauberListe, const CStatistikWertGebaeudeBesucher *>>
    mpBehandlerBesucherStatistik;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterUrlauberListe, const CUrlauberStatistik *>>
    mpBehandlerUrlauberStatistik;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterUrlauberListe, IGebaeude *>> mpBehandlerSelektiertesGebaeude;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterUrlauberListe, CUrlauber *>> mpBehandlerZeileAusgewaehlt;
  std::unique_ptr<CEreignisBehandler0<CGebaeudeInfoFensterUrlauberListe>> mpBehandlerAktualisierung;
  CGebaeudeUndUrlauberListenAnzeiger * mpListe = nullptr; // a child view
};
