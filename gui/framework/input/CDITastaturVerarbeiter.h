#pragma once

#include "gui/framework/PavrinAPI.h"
#include "gui/framework/input/ITastaturVerarbeiter.h"
#include "platform/dinput/DirectInput.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>

class CDateiName;

// The keyboard through DirectInput: samples all 256 keys at every poll and answers by logical key.
// Which keys make up a logical key comes from two data files: the names of the scan codes, and for
// every logical key (in the order of KTasten) up to five combinations of up to four keys. A
// combination counts only while exactly its modifier keys are held, so a plain key does not fire
// under Shift or Ctrl. The key table is shared by all handlers and lives as long as the library.
//
// Every key change since the last frame is kept, in order, as a state of its own (at most
// mcHoechstensWartend of them): the views see the state of the last poll when nothing waits, and the
// input facade walks them through the waiting states one by one (naechsterZustand), so that taps
// faster than the frames count one by one and keys pressed one after the other are never seen down together.
//
// Without a device every poll finds no key down; a lost device is asked back once per poll.
class PAVRIN_API CDITastaturVerarbeiter : public ITastaturVerarbeiter
{
public:
  static constexpr int mcAnzahlZeilen = 1024;
  static constexpr int mcAnzahlAlternativen = 5;
  static constexpr std::size_t mcHoechstensWartend = 64; // key states waiting for the frame
  // One combination: four scan codes and the modifier mask.
  using TAlternative = std::array<std::uint8_t, 5>;
  using TZeile = std::array<TAlternative, mcAnzahlAlternativen>;

  CDITastaturVerarbeiter(IDirectInput8A *& directInput, HINSTANCE instanz, HWND fenster);
  ~CDITastaturVerarbeiter() override;
  CDITastaturVerarbeiter(const CDITastaturVerarbeiter &) = delete;
  CDITastaturVerarbeiter & operator=(const CDITastaturVerarbeiter &) = delete;

  void verarbeiteWndTastaturMsg(unsigned int nachricht, unsigned int wParam, long lParam) override;
  void verarbeiteDITastatur() override;
  bool naechsterZustand() override;
  bool istTasteGedrueckt(int taste) override;
  bool wurdeTasteGeradeGedrueckt(int taste, bool einmal) override;
  bool wurdeTasteGeradeLosgelassen(int taste) override;
  void aquiriereTastatur() override;
  void reset() override;
  bool liefertGetippterText() const override { return mpGeraet != nullptr; }
  std::wstring getGetippterText() const override { return mGetippt; }
  // Reads both key files into the shared table; reading stops at the end of a file or a failed read.
  // Returns the number of logical keys defined.
  virtual int ladeTastaturbelegung(const CDateiName & scanCodeNamen, const CDateiName & logischeTasten);

  static const TZeile & getZeile(int taste);
  static std::uint8_t getModifikatorMaske() { return msModifikatorMaske; }

private:
  static std::array<TZeile, mcAnzahlZeilen> & tabelle();
  static std::uint8_t maskeVon(const TAlternative & alternative);
  bool istUnten(std::uint8_t scanCode) const { return mTasten[scanCode] & 0x80; }
  bool alleUnten(const TAlternative & alternative) const;
  bool istGueltig(int taste) const { return taste > 0 && taste < mcAnzahlZeilen; }
  void setzeFesteEintraege();

  using TTasten = std::array<std::uint8_t, 256>;
  // One read of the device: the keys and the text typed up to it.
  struct SStand
  {
    TTasten tasten{};
    std::wstring text;
  };
  // Makes a read the state the views see.
  void uebernimm(SStand && stand);
  TTasten mTasten{}; // by scan code, 0x80 down
  std::deque<SStand> mWartend; // polled, not yet seen by the views, oldest first
  bool mGesehen = true; // the views have had the current state; a new read may take its place
  std::array<std::uint8_t, 256> mRiegel{}; // latches of the just-pressed and just-released queries
  IDirectInputDevice8 * mpGeraet = nullptr; // owned
  std::wstring mGetippt; // typed up to the current state, since the state before it

  static std::uint8_t msModifikatorMaske;
};
