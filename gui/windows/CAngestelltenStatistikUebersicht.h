#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/KStatistik.h"

#include <memory>
#include <string>

class AStatistikWertEinzelnerAngestellter;
class CAngestellter;
class CHintergrundGrafikDekorierer;
class CTextFeld;

// How one staff member spends his time: this week's shares of waiting, travelling and acting as
// three percentages beside their icons, and the three weeks before as a bar chart. It follows the
// member's own statistics value; the changes of any other member's are ignored.
//
// The texts and icons are made by erstelleAnzeigen, which the concrete class calls at the end of its
// constructor. The member must outlive the overview (his window closes when he is destroyed).
class PAVRIN_API CAngestelltenStatistikUebersicht : public AUnterMenue, public ASimulationsKlientExtern, public KStatistik
{
public:
  CAngestelltenStatistikUebersicht(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CAngestelltenStatistikUebersicht() override;

  // Writes this week's three shares, cut to whole percent.
  void aktualisiere() override;
  // A picture folder of the kind; nothing here asks for it.
  virtual std::string getGrafikPfad() const = 0;

  CTextFeld * getUeberschrift() const { return mpUeberschrift; }
  CTextFeld * getWartenText() const { return mpWartenText; }
  CTextFeld * getUnterwegsText() const { return mpUnterwegsText; }
  CTextFeld * getAktionenText() const { return mpAktionenText; }
  CHintergrundGrafikDekorierer * getWartenAnzeige() const { return mpWartenAnzeige; }
  CHintergrundGrafikDekorierer * getUnterwegsAnzeige() const { return mpUnterwegsAnzeige; }
  CHintergrundGrafikDekorierer * getAktionenAnzeige() const { return mpAktionenAnzeige; }
  // The bar chart in its background.
  CHintergrundGrafikDekorierer * getDiagramm() const { return mpDiagramm; }

protected:
  void erstelleAnzeigen();

private:
  void wennAenderungStatistik(const AStatistikWertEinzelnerAngestellter * wert);

  CAngestellter * mpAngestellter; // not owned
  CTextFeld * mpUeberschrift = nullptr; // child views, like every display below
  CHintergrundGrafikDekorierer * mpWartenAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpUnterwegsAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpAktionenAnzeige = nullptr;
  IGrafikObjekt * mpWartenGrafik = nullptr; // owned, like the two below
  IGrafikObjekt * mpUnterwegsGrafik = nullptr;
  IGrafikObjekt * mpAktionenGrafik = nullptr;
  std::unique_ptr<CEreignisBehandler1<CAngestelltenStatistikUebersicht, const AStatistikWertEinzelnerAngestellter *>>
    mpAenderungsVerbindung;
  CTextFeld * mpWartenText = nullptr;
  CTextFeld * mpUnterwegsText = nullptr;
  CTextFeld * mpAktionenText = nullptr;
  CHintergrundGrafikDekorierer * mpDiagramm = nullptr; // the chart's background decorator
};
