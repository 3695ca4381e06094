#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "gui/framework/views/CTextFeld.h"

#include <cstdint>
#include <string>

class CMausZustand;
class CRechteck;
class CTastaturZustand;

// A text field the player types into: a left click (on release) gives it the keyboard focus, and while
// it has the focus it claims the keyboard for itself, appends the typed characters of the accepted classes
// (as the keyboard's text when it gives one, so that no fast key press is lost),
// takes Backspace and shows a blinking "|". Enter, or the chosen focus-leaving key, gives the focus back
// and fires the focus-lost event; a right click or another field's claim takes it away silently.
// Only one field holds the focus: the field given it last takes it from the one that had it (which
// loses it silently), even where that one sees the keyboard first in the view tree.
// The field takes what the font's code page (Windows-1252) holds: letters include the umlauts, "ß"
// and the code page's other letters. A typed character outside the code page is replaced by "?", so
// that the player sees where it stood; one outside the accepted classes is refused visibly: the
// field flashes red for a few frames and says after the text why, until the next key.
//
// Text only grows at the end, up to the field's length cap; what is typed (getEingabeText) never holds
// the cursor mark, which lives only in the shown text. A field that marks its text on focus shows the
// text it holds on a highlight when it gets the focus: the first character typed replaces it, and
// Backspace takes it away whole, so a player need not delete a suggested text first.
class PAVRIN_API CTastaturEingabeFeld : public CTextFeld
{
public:
  static constexpr std::uint32_t mcKleinbuchstaben = 0x1;
  static constexpr std::uint32_t mcGrossbuchstaben = 0x10;
  static constexpr std::uint32_t mcZiffern = 0x100;
  static constexpr std::uint32_t mcPunktUndLeerzeichen = 0x1000;
  // Every other printable character of the code page: , ! ? : ; - ' " ( ) and the like.
  static constexpr std::uint32_t mcSatzzeichen = 0x10000;
  static constexpr wchar_t mcErsatzZeichen = L'?';
  static constexpr int mcStandardMaximaleLaenge = 200; // a chat line; name fields set 32

  CTastaturEingabeFeld(CRechteck & rechteck, std::uint32_t textFarbe, std::uint32_t hintergrundFarbe,
                       std::uint32_t maske);
  ~CTastaturEingabeFeld() override;

  void bekommeDenFokus();
  // Fires only the end of the typing (when the field had the focus), never the focus-lost event, and
  // leaves the keyboard state alone.
  void verliereDenFokus();
  // Both the typed and the shown text, cut to the length cap.
  void setText(const std::wstring & text) override;
  const std::wstring & getEingabeText() const { return mEingabeText; }

  void AnmeldenAnFocusGehtVerloren(CEreignisVerbindung1<CTView *> * verbindung);
  void AbmeldenVonFocusGehtVerloren(CEreignisVerbindung1<CTView *> * verbindung);
  // Every end of the typing, however it came (Enter, Escape, a right click, another field's claim,
  // verliereDenFokus): for a field whose text is kept, not sent.
  void AnmeldenAnTippenBeendet(CEreignisVerbindung1<CTView *> * verbindung) { mTippenBeendet.anmelden(verbindung); }
  void AbmeldenVonTippenBeendet(CEreignisVerbindung1<CTView *> * verbindung) { mTippenBeendet.abmelden(verbindung); }
  void setClearTextOnFocus(bool leeren) { mClearTextOnFocus = leeren; }
  bool getClearTextOnFocus() const { return mClearTextOnFocus; }
  void setMarkiereTextBeimFokus(bool markieren) { mMarkiereTextBeimFokus = markieren; }
  // Whether the text is marked now, to be replaced by what is typed.
  bool istTextMarkiert() const { return mTextMarkiert; }
  void setWodurchDenFokusVerlieren(int taste) { mWodurchDenFokusVerlieren = taste; }
  // At least 1; longer text is cut.
  void setMaximaleLaenge(int laenge);
  int getMaximaleLaenge() const { return mMaximaleLaenge; }
  bool hatDenFokus() const { return mHatDieExklusiveEingabe; }
  // The typed characters refused since the field was made; whether it flashes for them now.
  int getAbgelehnteZeichen() const { return mAbgelehnteZeichen; }
  bool zeigtAblehnung() const { return mAblehnungsPhase > 0; }
  // Why the last refused character was refused; empty once a key was taken after it.
  const std::wstring & getAblehnungsGrund() const { return mAblehnungsGrund; }
  // The character as the field takes it: itself, mcErsatzZeichen for one outside the code page, or
  // 0 when the field's classes refuse it.
  wchar_t alsEingabe(wchar_t zeichen) const;

  static constexpr std::uint32_t mcAblehnungsFarbe = 0xC0C02020u;
  static constexpr std::uint32_t mcMarkierungsFarbe = 0xC02050A0u;
  static constexpr std::int32_t mcAblehnungsPhasen = 12; // exclusive passes the flash lasts

private:
  void verarbeiteMausEingabe(CMausZustand * maus) override;
  void verarbeiteExklusiveTastaturEingabe(CTastaturZustand * tastatur) override;
  void setHatDieExklusiveEingabe(bool hat) { mHatDieExklusiveEingabe = hat; }
  bool getHatDieExklusiveEingabe() const { return mHatDieExklusiveEingabe; }
  void haengeAn(wchar_t zeichen);
  // Without text from the keyboard: one character per key pressed since the last frame.
  void nimmTastenAlsText(CTastaturZustand * tastatur);
  void gibDenFokusZurueck(CTastaturZustand * tastatur);
  void aktualisiereCursor();
  // A key that changes the text takes the marked text away first.
  void nimmMarkierteTextWeg();
  void beendeMarkierung();
  void lehneAb(wchar_t zeichen);
  // The shown text: what was typed, the cursor mark when it shows, and why a character was refused.
  void zeige(bool mitCursor);
  // The field that holds the focus now, null when none does.
  static CTastaturEingabeFeld *& feldMitFokus();

  bool mHatDieExklusiveEingabe = false;
  std::int32_t mCursorPhase = 0; // exclusive passes while focused
  std::wstring mEingabeText;
  bool mClearTextOnFocus = false;
  bool mMarkiereTextBeimFokus = false;
  bool mTextMarkiert = false; // the first key replaces the text
  int mWodurchDenFokusVerlieren = mcTC_AnzahlTastencodes; // none
  CEreignis1<CTView *> mFokusGehtVerloren;
  CEreignis1<CTView *> mTippenBeendet;
  bool mFokusWurdeGegeben = false;
  bool mZiffern;
  bool mKleinbuchstaben;
  bool mGrossbuchstaben;
  bool mPunktUndLeerzeichen;
  bool mSatzzeichen;
  int mMaximaleLaenge = mcStandardMaximaleLaenge;
  int mAbgelehnteZeichen = 0;
  std::int32_t mAblehnungsPhase = 0; // passes the red flash still lasts
  std::wstring mAblehnungsGrund;
};
