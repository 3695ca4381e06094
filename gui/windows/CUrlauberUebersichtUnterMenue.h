#pragma once

#include "gui/windows/AUrlauberIkonenUnterMenue.h"
#include "simulation/core/KZeit.h"

#include <cstdint>
#include <memory>
#include <string>

class CTextFeld;
class IGebaeude;

// The overview page of the guest window: where the shown guest stays and where it is going. Its hotel
// and its current target as two building buttons over a background in the owner's colour, captions
// in the first person (singular for a guest shown as one figure, plural for a group), the guest's
// purse and the day of its stay. Letting go of a building button centres the game view on that
// building. A change of the purse alone does not refresh the page.
class PAVRIN_API CUrlauberUebersichtUnterMenue : public KZeit, public AUrlauberIkonenUnterMenue
{
public:
  explicit CUrlauberUebersichtUnterMenue(const CViewRechteck & rechteck);
  ~CUrlauberUebersichtUnterMenue() override;

  void aktualisiere() override;

  // True when the drawer of moving objects shows the guest as exactly one figure; a guest it has no
  // figures for yet, or a game without a drawer, counts as a group.
  bool reistAllein();

  // "<d>.<translation of Tag>" with d the whole days of the stay, the first day being day 0.
  static std::wstring tagesText(std::uint32_t aufenthaltInSchritten);

private:
  friend class CUrlauberFensterTestZugang;

  void wennUrlauberVeraendert(CUrlauber * urlauber);
  void wennUrlauberUnterwegs(CUrlauber * urlauber);
  void wennUrlauberImGebaeude(CUrlauber * urlauber);
  void wennHotelKnopf(bool an);
  void wennZielKnopf(bool an);

  using TUrlauberBehandler = CEreignisBehandler1<CUrlauberUebersichtUnterMenue, CUrlauber *>;
  using TKnopfBehandler = CEreignisBehandler1<CUrlauberUebersichtUnterMenue, bool>;

  CKnopf * erstelleGebaeudeKnopf(const std::string & schluessel, std::unique_ptr<TKnopfBehandler> & behandler,
                                 void (CUrlauberUebersichtUnterMenue::*methode)(bool));
  // The building's picture on the button over the background in its owner's colour; empty without one.
  void zeigeGebaeude(const IGebaeude * gebaeude, CKnopf * knopf, CHintergrundGrafikDekorierer * hintergrund);
  void zentriereAuf(const IGebaeude * gebaeude);
  std::wstring zielText();

  CTextFeld * mpTitel = nullptr; // child views
  CTextFeld * mpHotelText = nullptr;
  CTextFeld * mpZielText = nullptr;
  CTextFeld * mpGeldText = nullptr;
  CTextFeld * mpUrlaubskasseText = nullptr;
  CTextFeld * mpTageText = nullptr;
  CKnopf * mpHotelKnopf = nullptr;
  CKnopf * mpZielKnopf = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrundAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpHotelHintergrund = nullptr;
  CHintergrundGrafikDekorierer * mpZielHintergrund = nullptr;
  CHintergrundGrafikDekorierer * mpMuenzAnzeige = nullptr;
  IGrafikObjekt * mpHintergrund = nullptr;         // owned
  IGrafikObjekt * mpGebaeudeHintergrund = nullptr; // owned, shared by both building backgrounds
  IGrafikObjekt * mpMuenzen = nullptr;             // owned
  std::unique_ptr<TUrlauberBehandler> mpUrlauberBehandler;
  std::unique_ptr<TUrlauberBehandler> mpUnterwegsBehandler;
  std::unique_ptr<TUrlauberBehandler> mpImGebaeudeBehandler;
  std::unique_ptr<TKnopfBehandler> mpHotelKnopfBehandler;
  std::unique_ptr<TKnopfBehandler> mpZielKnopfBehandler;
};
