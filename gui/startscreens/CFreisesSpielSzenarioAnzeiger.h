#pragma once

#include "gui/startscreens/AFreiesSpielUndMultiPlayerGrundAnzeiger.h"

// The set-up panel of a free game: the shared settings, one row per seat (kind and colour) and the
// start and back buttons. Its start turns the settings into a copy of the scenario, creates the
// players in colour order and starts the game.
class PAVRIN_API CFreisesSpielSzenarioAnzeiger : public AFreiesSpielUndMultiPlayerGrundAnzeiger
{
public:
  CFreisesSpielSzenarioAnzeiger(const CViewRechteck & rechteck, CSzenarioBeschreibung * szenario,
                                std::string schwierigkeitsGrad);
  ~CFreisesSpielSzenarioAnzeiger() override;

  int getAnzahlSitzReihen() const { return mAnzahlSitzReihen; }
  bool istGestartet() const { return mGestartet; }

private:
  using TBehandlerEigenBool = CEreignisBehandler1<CFreisesSpielSzenarioAnzeiger, bool>;
  using TBehandlerEigenInt = CEreignisBehandler1<CFreisesSpielSzenarioAnzeiger, int>;

  void erstelleSpielerKnoepfe();
  void erstelleSpielStartKnoepfe();
  void wennKnopfSzenarioStarten(bool an);
  void wennKnopfVomSzenarioZurueck(bool an);
  void wennFarbKnopfGelbVeraendertWurde(bool) { setzeDieFarbAuswahlSchalterNeu(); }
  void wennFarbKnopfRotVeraendertWurde(bool) { setzeDieFarbAuswahlSchalterNeu(); }
  void wennFarbKnopfGruenVeraendertWurde(bool) { setzeDieFarbAuswahlSchalterNeu(); }
  void wennFarbKnopfBlauVeraendertWurde(bool) { setzeDieFarbAuswahlSchalterNeu(); }
  void wennSpieler1GeandertWird(int) { aktualisiereStartKnopf(); }
  void wennSpieler2GeandertWird(int) { aktualisiereStartKnopf(); }
  void wennSpieler3GeandertWird(int) { aktualisiereStartKnopf(); }
  void wennSpieler4GeandertWird(int) { aktualisiereStartKnopf(); }
  // "Starten" is greyed while a value the start reads names no entry.
  void aktualisiereStartKnopf();
  void starte();

  int mAnzahlSitzReihen = 0; // rows built, and so torn down
  bool mGestartet = false;
};
