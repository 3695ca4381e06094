#pragma once

#include "gui/framework/PavrinAPI.h"

#include <memory>

class AHauptView;
class CIntvector2D;
class CTastaturZustand;
class CTView;
class IMausVerarbeiter;
class ITastaturVerarbeiter;

// The one way input reaches the views: it owns the mouse and keyboard handlers, lets them poll in
// every pass of the message pump, and once per frame hands every queued mouse state (oldest first)
// and then every key state polled since the last frame (oldest first) to the root view of the current
// screen. It registers itself as the one
// input object of AEingabeKlient for its lifetime.
class PAVRIN_API CEingabe
{
public:
  // Takes both handlers.
  CEingabe(IMausVerarbeiter * maus, ITastaturVerarbeiter * tastatur);
  ~CEingabe();
  CEingabe(const CEingabe &) = delete;
  CEingabe & operator=(const CEingabe &) = delete;

  // The new screen's root view; it holds the mouse input from now on.
  void setView(AHauptView * view);
  // The frame's hand-over: the mouse states, the exclusive keyboard walk, and the normal walk unless a
  // view claims the keyboard.
  void bearbeiteEingabe();
  void verarbeiteDI();
  void verarbeiteWndMsg(unsigned int nachricht, unsigned int wParam, long lParam);
  void reset();
  void stelleAquivierungSicher();
  void klickeLinks(const CIntvector2D & position);
  void klickeRechts(const CIntvector2D & position);

  // Takes back the exclusive keyboard claim of a view that ends.
  static void wennViewZerstoertWird(CTView * view);

  static IMausVerarbeiter * getMausVerarbeiter() { return mpMausVerarbeiter; }
  static ITastaturVerarbeiter * getTastaturVerarbeiter() { return mpTastaturVerarbeiter; }
  CTastaturZustand * getTastaturZustand() const { return mpTastaturZustand.get(); }

  static constexpr int mcTastaturGaengeProFrame = 16; // keyboard walks of one frame at most
  static IMausVerarbeiter * mpMausVerarbeiter; // owned by the living facade
  static ITastaturVerarbeiter * mpTastaturVerarbeiter; // owned by the living facade

private:
  CTView * mpView = nullptr; // the root view, not owned; held as its base, which an ending view compares with
  std::unique_ptr<CTastaturZustand> mpTastaturZustand;
};
