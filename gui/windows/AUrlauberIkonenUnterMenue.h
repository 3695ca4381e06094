#pragma once

#include "gui/gamestate/ASpielAnsichtsEngineKlient.h"
#include "gui/windows/AUrlauberUnterMenue.h"
#include "gui/windows/CFuenfStufenBilder.h"
#include "gui/windows/CUrlauberTypIkonen.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <array>
#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CKnopf;

// The base of the guest pages that show pictures: it loads the comfort-class icons, the five-level
// sets (smiley, hotel and the five needs) and one icon per guest type, and offers two optional views
// that it keeps up to date itself: the comfort view and the guest button, which centres the game view
// on the guest when it is let go. The sets are for the pages, which show them in views of their own.
class PAVRIN_API AUrlauberIkonenUnterMenue : public AUrlauberUnterMenue,
                                             public ASpielAnsichtsEngineKlient,
                                             public ASimulationsKlientExtern
{
public:
  ~AUrlauberIkonenUnterMenue() override;

  // The comfort view and the guest button, when they exist; the pages call this first.
  void aktualisiere() override;

protected:
  explicit AUrlauberIkonenUnterMenue(const CViewRechteck & rechteck);

  // Each at most once, from the page's constructor; the view shows the comfort-5 icon at first.
  void erstelleKomfortAnzeige(const std::string & schluessel);
  void erstelleUrlauberKnopf(const std::string & schluessel);

  CHintergrundGrafikDekorierer * getKomfortAnzeige() const { return mpKomfortAnzeige; }
  CKnopf * getUrlauberKnopf() const { return mpUrlauberKnopf; }

  std::array<IGrafikObjekt *, 3> mKomfortIkonen{}; // classes 3, 4, 5
  CFuenfStufenBilder mSmileys;
  CFuenfStufenBilder mHotelIkonen;
  CFuenfStufenBilder mHungerIkonen;
  CFuenfStufenBilder mErholungIkonen;
  CFuenfStufenBilder mSpassIkonen;
  CFuenfStufenBilder mSportIkonen;
  CFuenfStufenBilder mAbenteuerIkonen;
  CUrlauberTypIkonen mTypIkonen;

private:
  friend class CUrlauberFensterTestZugang;

  void wennUrlauberKnopf(bool an);

  CHintergrundGrafikDekorierer * mpKomfortAnzeige = nullptr; // a child view, or null
  CKnopf * mpUrlauberKnopf = nullptr;                        // a child view, or null
  std::unique_ptr<CEreignisBehandler1<AUrlauberIkonenUnterMenue, bool>> mpKnopfBehandler;
};

// Shared by the pages and the window: the comfort icon of a class, null for a class other than 3 to 5.
inline IGrafikObjekt * komfortIkon(const std::array<IGrafikObjekt *, 3> & ikonen, int klasse)
{
  return klasse >= 3 && klasse <= 5 ? ikonen[static_cast<std::size_t>(klasse - 3)] : nullptr;
}
