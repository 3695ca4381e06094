#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "simulation/core/KStatistik.h"

#include <memory>

class CAngestellter;
class CHintergrundGrafikDekorierer;
class CKnopf;
class CTextFeld;

// The window of one staff member: three tabs (the member's commands or, while he acts or travels,
// his busy page; his statistics; his dismissal) under a fixed area with the kind's name, his
// portrait, an icon for what he does now and a button that centres the game view on him. One
// subclass per staff kind builds the pages and loads the portrait, then calls erstelleFestenBereich.
//
// The window follows its member's state changes; whoever opens it keeps the member alive while it
// exists (the staff menu manager closes it when he is destroyed or changes employer).
class PAVRIN_API AAngestelltenOberMenue : public AMenueMit3UnterMenues, public KStatistik, public ASpielZustandKlient
{
public:
  ~AAngestelltenOberMenue() override;

  CAngestellter * getAngestellter() const { return mpAngestellter; }
  AUnterMenue * getBefehlsMenue() const { return mpBefehlsMenue; }
  AUnterMenue * getIstBeschaeftigtMenue() const { return mpIstBeschaeftigtMenue; }
  CKnopf * getZentrierenKnopf() const { return mpZentrierenKnopf; }
  // The kind's name, or a builder's own and the field he stands on ("Bauarbeiter #2 · Feld 30,10"),
  // or while he travels that he is on his way ("Bauarbeiter #2 · unterwegs"); it follows him on the
  // interface clock and at his state changes, so that the player knows whose window it is and where
  // that builder is.
  CTextFeld * getUeberschrift() const { return mpUeberschrift; }
  std::wstring getUeberschriftText() const;
  static constexpr std::uint32_t mcStandortTakt = 20;
  IGrafikObjekt * getPortraetGrafik() const { return mpPortraetGrafik; }
  // The picture the state icon shows now: waiting, travelling or acting.
  IGrafikObjekt * getZustandsIkon() const;

protected:
  explicit AAngestelltenOberMenue(CAngestellter * angestellter);

  // Where every page of the window lies: the layout key "UnterMenue" in pixels of this window.
  CViewRechteck seitenRechteck();
  // Adds the kind's pages as children: the command page shown on tab 1, the busy page kept for tab 1
  // while the member acts or travels, the statistics page on tab 2 and the dismiss page on tab 3,
  // all but the command page hidden. Any but the command page may be null.
  void setzeSeiten(AUnterMenue * befehle, AUnterMenue * beschaeftigt, AUnterMenue * statistik, AUnterMenue * entlassen);
  void erstelleFestenBereich();

  IGrafikObjekt * mpPortraetGrafik = nullptr; // owned; loaded by the kind before erstelleFestenBereich

private:
  void aktualisiere() override;
  void wennAngestellterZustandWechselt(CAngestellter * angestellter);
  void wennZentrieren(bool zustand);
  void zeigeStandort();

  CAngestellter * mpAngestellter; // not owned
  IGrafikObjekt * mpWartenGrafik = nullptr; // owned, like the two below
  IGrafikObjekt * mpUnterwegsGrafik = nullptr;
  IGrafikObjekt * mpAktionGrafik = nullptr;
  IGrafikObjekt * mpUeberschriftGrafik = nullptr; // owned
  CHintergrundGrafikDekorierer * mpZustandsAnzeige = nullptr; // child views from here on
  CHintergrundGrafikDekorierer * mpUeberschriftAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpPortraetAnzeige = nullptr;
  CTextFeld * mpUeberschrift = nullptr;
  CKnopf * mpZentrierenKnopf = nullptr;
  std::unique_ptr<CEreignisBehandler1<AAngestelltenOberMenue, bool>> mpZentrierenVerbindung;
  std::unique_ptr<CEreignisBehandler1<AAngestelltenOberMenue, CAngestellter *>> mpZustandsVerbindung;
  std::unique_ptr<CEreignisBehandler0<AAngestelltenOberMenue>> mpStandortVerbindung; // builders only
  AUnterMenue * mpIstBeschaeftigtMenue = nullptr; // child views
  AUnterMenue * mpBefehlsMenue = nullptr;
};
