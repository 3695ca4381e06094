#pragma once

#include "agents/TessmarAPI.h"
#include "agents/office/AAgentenUnterMenue.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/KZeit.h"

#include <cstdint>
#include <memory>

class CGebaeudeUndUrlauberListenAnzeiger;
class CUrlauber;
class CUrlauberStatistik;

// Tab 3 of the tour guide's menu: the local player's guests in the sortable six-row list, by name,
// comfort class, whole days stayed and satisfaction; names sort as stored and show translated.
// Choosing a row centres the game view on the guest. The list is rebuilt from the guest factory at
// every change of any player's guest statistics (also when a guest leaves, before he is freed) and
// whenever any list of its kind asks for a refresh; guests of other players and guests without a
// hotel never appear.
class TESSMAR_API CReiseleiterMenueUrlauberUebersicht : public AAgentenUnterMenue,
                                                        public AWegeSystemKlient,
                                                        public KZeit,
                                                        public ASpielZustandKlient
{
public:
  explicit CReiseleiterMenueUrlauberUebersicht(const CViewRechteck & rechteck);
  ~CReiseleiterMenueUrlauberUebersicht() override;

  CGebaeudeUndUrlauberListenAnzeiger * getListe() const { return mpListe; }

private:
  friend class CReiseleiterTestZugang;

  void aktualisiereAnzeige();
  void wennStatistikGeaendert(const CUrlauberStatistik *) { aktualisiereAnzeige(); }
  void wennListenKnopfWurdeBetaetigt() { aktualisiereAnzeige(); }
  void wennUrlauberWurdeAusgewaelt(CUrlauber * urlauber);

  CGebaeudeUndUrlauberListenAnzeiger * mpListe = nullptr; // a child of the page
  std::unique_ptr<CEreignisBehandler1<CReiseleiterMenueUrlauberUebersicht, const CUrlauberStatistik *>>
    mpStatistikBehandler;
  std::unique_ptr<CEreignisBehandler1<CReiseleiterMenueUrlauberUebersicht, CUrlauber *>> mpZeilenBehandler;
  std::unique_ptr<CEreignisBehandler0<CReiseleiterMenueUrlauberUebersicht>> mpAktualisierungsBehandler;
};
