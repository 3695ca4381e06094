#pragma once

#include "gui/framework/PavrinAPI.h"
#include "gui/framework/input/ITastaturVerarbeiter.h"
#include "platform/dinput/DirectInput.h"

#include <array>
#include <cstdint>
#include <string>

class CDateiName;

// The keyboard through DirectInput: samples all 256 keys at every poll and answers by logical key.
// Which keys make up a logical key comes from two data files: the names of the scan codes, and for
// every logical key (in the order of KTasten) up to five combinations of up to four keys. A
// combination counts only while exactly its modifier keys are held, so a plain key does not fire
// under Shift or Ctrl. The key table is shared by all handlers and lives as long as the library.
//
// Without a device every poll finds no key down; a lost device is asked back once per poll.
class PAVRIN_API CDITastaturVerarbeiter : public ITastaturVerarbeiter
{
public:
  static constexpr int mcAnzahlZeilen = 1024;
  static constexpr int mcAnzahlAlternativen = 5;
  // One combination: four scan codes and the modifier mask.
  using TAlternative = std::array<std::uint8_t, 5>;
  using TZeile = std::array<TAlternative, mcAnzahlAlternativen>;

  CDITastaturVerarbeiter(IDirectInput8A *& directInput, HINSTANCE instanz, HWND fenster);
  ~CDITastaturVerarbeiter() override;
  CDITastaturVerarbeiter(const CDITastaturVerarbeiter &) = delete;
  CDITastaturVerarbeiter & operator=(const CDITastaturVerarbeiter &) = delete;

  void verarbeiteWndTastaturMsg(unsigned int nachricht, unsigned int wParam, long lParam) override;
  void verarbeiteDITastatur() override;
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

  std::array<std::uint8_t, 256> mTasten{}; // by scan code, 0x80 down
  std::array<std::uint8_t, 256> mRiegel{}; // latches of the just-pressed and just-released queries
  IDirectInputDevice8 * mpGeraet = nullptr; // owned
  std::wstring mGetippt; // typed between the last two polls

  static std::uint8_t msModifikatorMaske;
};
