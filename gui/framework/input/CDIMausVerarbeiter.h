#pragma once

#include "foundation/CRechteck.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/IMausVerarbeiter.h"
#include "platform/dinput/DirectInput.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <cstdint>
#include <list>
#include <utility>
#include <vector>

class IGrafik;
class ITastaturVerarbeiter;

// The mouse through DirectInput as buffered data: takes the pointer's position from the device (where
// it cannot, it follows the relative motion from the middle of the screen), keeps it inside the allowed
// rectangle, turns every device record into a mouse state (pure motion collapses into one state,
// every button change keeps its own), marks a left press that comes soon after the last one and near
// it as a double click (the view tree keeps the mark where one view takes both presses) and queues
// the states for the frame.
//
// With the setting "MausAblaufLoggen" every state handed out is written to "%ConfigDir%mausgeschichte.log"
// at the end; with "FesterMausAblauf" the states of "%ConfigDir%mausablauf.cfg" are handed out in place
// of the live mouse, at the simulation steps they were recorded at. Replayed positions are kept on
// the screen and the wheel in its range, whatever the file says.
class PAVRIN_API CDIMausVerarbeiter : public IMausVerarbeiter, public ASimulationsKlientExtern
{
public:
  using TAblauf = std::list<std::pair<std::uint32_t, CMausZustand>>;

  CDIMausVerarbeiter(IDirectInput8A *& directInput, HINSTANCE instanz, HWND fenster, IGrafik * grafik,
                     ITastaturVerarbeiter * tastatur);
  ~CDIMausVerarbeiter() override;
  CDIMausVerarbeiter(const CDIMausVerarbeiter &) = delete;
  CDIMausVerarbeiter & operator=(const CDIMausVerarbeiter &) = delete;

  void verarbeiteWndMausMsg(unsigned int nachricht, unsigned int wParam, long lParam) override;
  void verarbeiteDIMaus() override;
  CMausZustand * getErstenMausZustand() override;
  void loescheErstenMausZustand() override;
  void setViewDieEingabeHat(IView * view) override;
  void setZulaessigerMausBereich(const CRechteck & bereich) override;
  const CRechteck & getZulaessigerMausBereich() const override;
  // Asks for the device once; a device lost to another window is asked again at the next poll.
  void aquiriereMaus() override;
  void klickeLinks(CIntvector2D position) override;
  void klickeRechts(CIntvector2D position) override;

  std::uint32_t getDoppelKlickZeit() const { return mDoppelKlickZeit; }
  const CMausZustand & getAktuellerZustand() const { return mAktuell; }
  std::size_t getAnzahlWartende() const { return mSchlange.size(); }
  const TAblauf & getAblauf() const { return mAblauf; }

  static const char * getAblaufDateiName() { return "%ConfigDir%mausablauf.cfg"; }
  static const char * getGeschichteDateiName() { return "%ConfigDir%mausgeschichte.log"; }
  // Reads a replay list; stops at "}", the end of the stream or a failed read, keeping the entries read.
  static TAblauf leseAblauf(std::istream & ein, const CRechteck & bildschirm);

private:
  void verarbeiteMausObjektDatensatz(const DIDEVICEOBJECTDATA & satz);
  void setzeMaustastenSicherRichtig();
  void reiheEin(bool mitAenderung);
  void schreibeGeschichte() const;
  std::uint32_t getSchritt() const;
  bool istAblauf() const { return mAblaufModus; }

  IDirectInput8A *& mpDirectInput; // shared with the keyboard handler
  std::vector<DIDEVICEOBJECTDATA> mSaetze;
  std::list<CMausZustand> mSchlange;
  TAblauf mGeschichte;
  TAblauf mAblauf;
  CMausZustand mAktuell;
  IDirectInputDevice8 * mpGeraet = nullptr; // owned
  IGrafik * mpGrafik; // not owned
  std::uint32_t mZeitLetzterLinkerKlick = 0; // tick count of the last left press
  CIntvector2D mOrtLetzterLinkerKlick; // screen pixels of the last left press
  bool mLetzterLinkerKlickGilt = false; // the last left press may begin a double click
  std::uint32_t mDoppelKlickZeit = 0; // ms
  CRechteck mZulaessigerBereich;
  bool mAblaufSperre = true; // paces the replay on the start screens
  bool mAblaufModus = false;
  bool mLoggen = false;
  bool mAbsolut = false; // the device reports the pointer's screen position, not its motion
};
