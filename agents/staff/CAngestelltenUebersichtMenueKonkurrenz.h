#pragma once

#include "agents/TessmarAPI.h"
#include "agents/office/AAgentenUnterMenue.h"
#include "foundation/CEreignisBehandler2.h"

#include <memory>

class CAngestelltenPool;
class CHintergrundGrafikDekorierer;
class CTextFeld;
class IGrafikObjekt;

// Tab 3 of the staff overview: one row per player (up to four, in player-number order beside the
// player's colour icon) with its number of builders, entertainers, advisors and spies and its total
// with the free places in brackets. Any player's hire or dismissal rebuilds the whole table. The
// rows are fixed when the page is built; it sends no command.
class TESSMAR_API CAngestelltenUebersichtMenueKonkurrenz : public AAgentenUnterMenue
{
public:
  static constexpr int mcZeilen = 4;
  static constexpr int mcSpalten = 5; // builders, entertainers, advisors, spies, free places

  explicit CAngestelltenUebersichtMenueKonkurrenz(const CViewRechteck & rechteck);
  ~CAngestelltenUebersichtMenueKonkurrenz() override;

  // Row 1 to 4, column 0 to 4; null for a row that was not built.
  CTextFeld * getZelle(int zeile, int spalte) const { return mpZellen[spalte][zeile - 1]; }
  CHintergrundGrafikDekorierer * getSpielerIkone(int zeile) const { return mpSpielerIkonAnzeigen[zeile - 1]; }

private:
  using TBehandler = CEreignisBehandler2<CAngestelltenUebersichtMenueKonkurrenz, const CAngestelltenPool *, const int>;

  void ueberallAnmelden();
  void aktualisiereAlles();
  void wennAnzahlBauarbeiterHatSichGeaendert(const CAngestelltenPool *, int) { aktualisiereAlles(); }
  void wennAnzahlAnimateureHatSichGeaendert(const CAngestelltenPool *, int) { aktualisiereAlles(); }
  void wennAnzahlBeraterHatSichGeaendert(const CAngestelltenPool *, int) { aktualisiereAlles(); }
  void wennAnzahlSpioneHatSichGeaendert(const CAngestelltenPool *, int) { aktualisiereAlles(); }
  static void gibBildZurueck(CTView & seite, CHintergrundGrafikDekorierer *& anzeige, IGrafikObjekt *& bild);

  IGrafikObjekt * mpHintergrund = nullptr; // owned
  CHintergrundGrafikDekorierer * mpHintergrundAnzeige = nullptr;
  CTextFeld * mpUeberschrift = nullptr;
  IGrafikObjekt * mpSpielerIkonen[mcZeilen] = {}; // owned; null where the row does not exist
  CHintergrundGrafikDekorierer * mpSpielerIkonAnzeigen[mcZeilen] = {};
  IGrafikObjekt * mpSpaltenFiguren[mcSpalten] = {}; // owned
  CHintergrundGrafikDekorierer * mpSpaltenFigurAnzeigen[mcSpalten] = {};
  CTextFeld * mpZellen[mcSpalten][mcZeilen] = {}; // children; only for the rows built
  std::unique_ptr<TBehandler> mpBehandler[4];
};
