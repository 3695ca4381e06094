#pragma once

#include "agents/TessmarAPI.h"
#include "agents/office/AAgentenUnterMenue.h"
#include "foundation/CEreignisBehandler2.h"

#include <memory>

class CAngestelltenPool;
class CHintergrundGrafikDekorierer;
class CTextFeld;
class IAgentenBefehl;
class IGrafikObjekt;

// Tab 1 of the staff overview: a hire button for each staff kind, the local player's number of
// builders, entertainers, advisors and spies, and the total with the free places in brackets
// ("5(3)"). The counts follow the staff pool's count events, whoever hired or dismissed; other
// players' pools are ignored. It sends commands only through its hire buttons.
class TESSMAR_API CAngestelltenUebersichtMenueEinstellen : public AAgentenUnterMenue
{
public:
  static constexpr int mcAnzahlArten = 4; // builders, entertainers, advisors, spies

  explicit CAngestelltenUebersichtMenueEinstellen(const CViewRechteck & rechteck);
  ~CAngestelltenUebersichtMenueEinstellen() override;

  IAgentenBefehl * getEinstellenBefehl(int art) const { return mpEinstellenBefehle[art]; }
  CTextFeld * getAnzahlText(int art) const { return mpAnzahlTexte[art]; }
  CTextFeld * getAlleText() const { return mpAlleText; }

private:
  using TBehandler = CEreignisBehandler2<CAngestelltenUebersichtMenueEinstellen, const CAngestelltenPool *, const int>;

  void erstelleEinstellenBefehle();
  void erstelleAnzeiger();
  void ueberallAnmelden();
  void anzahlAllerAngestelltenErneuern();
  void wennAnzahlBauarbeiterHatSichGeaendert(const CAngestelltenPool * pool, int anzahl);
  void wennAnzahlAnimateureHatSichGeaendert(const CAngestelltenPool * pool, int anzahl);
  void wennAnzahlBeraterHatSichGeaendert(const CAngestelltenPool * pool, int anzahl);
  void wennAnzahlSpioneHatSichGeaendert(const CAngestelltenPool * pool, int anzahl);
  void zeigeAnzahl(int art, const CAngestelltenPool * pool, int anzahl);
  static const CAngestelltenPool * lokalerPool();

  IAgentenBefehl * mpEinstellenBefehle[mcAnzahlArten] = {}; // given back to the factory at the end
  CTextFeld * mpUeberschrift = nullptr;                     // children of the page
  CTextFeld * mpAnzahlTexte[mcAnzahlArten] = {};
  CTextFeld * mpAlleText = nullptr;
  IGrafikObjekt * mpBilder[6] = {}; // owned: backdrop, heading band, four figures
  CHintergrundGrafikDekorierer * mpBildAnzeigen[6] = {};
  std::unique_ptr<TBehandler> mpBehandler[mcAnzahlArten];
};
