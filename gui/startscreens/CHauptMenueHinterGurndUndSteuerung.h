#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "gui/framework/menus/AUnterMenue.h"

#include <cstdint>

class AHauptMenueScreens;
class CHintergrundGrafikDekorierer;
class IGrafikObjekt;

// The root view of the start screens: it draws their background, shows one start screen at a time
// (chosen by menu number) and keeps the finished flag that ends the start phase. It also publishes
// one tick-count event, fired once per step, for screens that need a timer.
//
// A screen may ask for another menu while it is still being built (the main menu does so when the
// first tutorial is to start at once); that request waits until the screen under construction has
// been recorded as the current one, so the screen shown and the number recorded always agree.
class PAVRIN_API CHauptMenueHinterGurndUndSteuerung : public AUnterMenue
{
public:
  using TTickVerbindung = CEreignisVerbindung1<std::uint32_t>;

  static constexpr int mcHauptMenue = 0;
  static constexpr int mcEinzelSpielerMenue = 1;
  static constexpr int mcMultiPlayerMenue = 2;
  static constexpr int mcMitwirkende = 3;
  static constexpr int mcOptionenMenue = 4;
  static constexpr int mcProgrammEnde = 5;

  explicit CHauptMenueHinterGurndUndSteuerung(const CViewRechteck & rechteck);
  ~CHauptMenueHinterGurndUndSteuerung() override;

  void aendereMenue(int nummer);
  void beenden() { mFertig = true; }
  // Only for a start that did not come about within the same input pass: the main program has not
  // looked at the flag yet, and the start screens stay.
  void nimmBeendenZurueck() { mFertig = false; }
  bool istFertig() const { return mFertig; }
  // Fires the tick-count event with the current tick count.
  void schritt();
  // The event is process-wide: a screen may leave it also after the controller is gone.
  static void anmeldenAnTickcountEreignbis(TTickVerbindung * verbindung);
  static void abmeldenVonTickcountEreignbis(TTickVerbindung * verbindung);

  int getAktuellesMenue() const { return mAktuellesMenue; }
  AHauptMenueScreens * getAktuellerScreen() const { return mpAktuellerScreen; }
  const IGrafikObjekt * getHintergrundGrafik() const { return mpHintergrundGrafik; }
  // Whether a screen exists for the number; the others are ignored.
  static bool gibtEsScreen(int nummer);
  static int getAnzahlTickVerbindungen();

private:
  static CEreignis1<std::uint32_t> & tickCountEreignis();
  AHauptMenueScreens * erstelleScreen(int nummer);
  void zeigeScreen(int nummer);

  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // a child view
  IGrafikObjekt * mpHintergrundGrafik = nullptr;          // owned
  int mAktuellesMenue = mcHauptMenue;
  AHauptMenueScreens * mpAktuellerScreen = nullptr;       // a child view
  bool mFertig = false;
  bool mImScreenAufbau = false;
  int mWartendesMenue = -1; // asked for while a screen was being built
};
