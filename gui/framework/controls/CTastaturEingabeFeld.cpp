/*
 * Takes typed characters into a text field while it holds the focus. A left click or a caller
 * gives the focus, and from then on each exclusive keyboard pass claims the keyboard, runs every
 * typed character through the accepted classes, appends or refuses it, and redraws the cursor. The
 * typed text is kept apart from the shown text, which is rebuilt from it, so the cursor mark and
 * refusal reasons never leak into the input. One static pointer shared by all fields names the
 * holder, and losing the focus leaves the keyboard claim to be freed in a later pass.
 */
#include "gui/framework/controls/CTastaturEingabeFeld.h"

#include "foundation/CRechteck.h"
#include "foundation/Textumwandlung.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"

namespace
{
// The code page's letters beyond a to z: "ß", the accented and umlaut letters, and the five the
// code page keeps among its upper control characters.
bool istKleinerBuchstabe(wchar_t z)
{
  // 0xF7 is the division sign, which sits in the middle of the small accented letters.
  return (z >= L'a' && z <= L'z') || (z >= 0xDF && z <= 0xFF && z != 0xF7) || z == 0x0161 || z == 0x0153 ||
         z == 0x017E;
}

bool istGrosserBuchstabe(wchar_t z)
{
  // 0xD7 is the multiplication sign. 0x0178 is the capital of 0xFF, so only the capital lies
  // outside the Latin-1 range.
  return (z >= L'A' && z <= L'Z') || (z >= 0xC0 && z <= 0xDE && z != 0xD7) || z == 0x0160 || z == 0x0152 ||
         z == 0x017D || z == 0x0178;
}

bool istSteuerzeichen(wchar_t z) { return z < 0x20 || (z >= 0x7F && z < 0xA0); }

// The conversion answers '?' for what the code page lacks, so a real question mark has to be let
// through by itself.
bool liegtImZeichensatz(wchar_t z) { return !istSteuerzeichen(z) && (z == L'?' || unicodeNachCp1252(z) != '?'); }
} // namespace

CTastaturEingabeFeld::CTastaturEingabeFeld(CRechteck & rechteck, std::uint32_t textFarbe,
                                           std::uint32_t hintergrundFarbe, std::uint32_t maske)
  : CTextFeld(rechteck, textFarbe, hintergrundFarbe), mZiffern((maske & mcZiffern) != 0),
    mKleinbuchstaben((maske & mcKleinbuchstaben) != 0), mGrossbuchstaben((maske & mcGrossbuchstaben) != 0),
    mPunktUndLeerzeichen((maske & mcPunktUndLeerzeichen) != 0), mSatzzeichen((maske & mcSatzzeichen) != 0)
{
  setWillDieEingabeHaben(true);
  // Fires no event here, because the field has not held the focus yet.
  verliereDenFokus();
}

CTastaturEingabeFeld::~CTastaturEingabeFeld()
{
  // The static pointer outlives the field; left set, the next field to get the focus would call
  // into a destroyed object.
  if (feldMitFokus() == this)
    feldMitFokus() = nullptr;
}

CTastaturEingabeFeld *& CTastaturEingabeFeld::feldMitFokus()
{
  static CTastaturEingabeFeld * feld = nullptr;
  return feld;
}

void CTastaturEingabeFeld::bekommeDenFokus()
{
  // A field covered by a newer screen keeps no focus that would take the keys from this one.
  if (feldMitFokus() != nullptr && feldMitFokus() != this)
    feldMitFokus()->verliereDenFokus();
  feldMitFokus() = this;
  // Remembered beyond the loss of the focus, so that the next keyboard pass knows there may be a
  // claim to give back.
  mFokusWurdeGegeben = true;
  mCursorPhase = 0;
  mAblehnungsGrund.clear();
  // The kept input, not the shown text: that may carry the cursor mark or a refusal's reason when the
  // field is given the focus while it already holds it.
  if (mClearTextOnFocus)
    mEingabeText.clear();
  mTextMarkiert = mMarkiereTextBeimFokus && !mEingabeText.empty();
  setHintergrundFarbe(mTextMarkiert ? mcMarkierungsFarbe : 0);
  setHatDieExklusiveEingabe(true);
  setSollGezeigtWerden(true);
}

void CTastaturEingabeFeld::verliereDenFokus()
{
  // Read before the flag is cleared: a repeated call on a field without the focus stays silent.
  const bool hatteIhn = mHatDieExklusiveEingabe;
  if (feldMitFokus() == this)
    feldMitFokus() = nullptr;
  mAblehnungsPhase = 0;
  mAblehnungsGrund.clear();
  mTextMarkiert = false;
  CTextFeld::setText(mEingabeText);
  setHatDieExklusiveEingabe(false);
  setHintergrundFarbe(0);
  setSollGezeigtWerden(true);
  // Fired last, so that a listener finds the final text and a field that has already let go.
  if (hatteIhn)
    mTippenBeendet.feuern(this);
}

void CTastaturEingabeFeld::setText(const std::wstring & text)
{
  mEingabeText = text.substr(0, static_cast<std::size_t>(mMaximaleLaenge));
  CTextFeld::setText(mEingabeText);
}

void CTastaturEingabeFeld::setMaximaleLaenge(int laenge)
{
  // A cap of at least 1 also keeps the casts to size_t from turning a negative length into a huge
  // one.
  mMaximaleLaenge = laenge < 1 ? 1 : laenge;
  if (mEingabeText.size() > static_cast<std::size_t>(mMaximaleLaenge))
  {
    mEingabeText.resize(static_cast<std::size_t>(mMaximaleLaenge));
    CTextFeld::setText(mEingabeText);
  }
}

void CTastaturEingabeFeld::AnmeldenAnFocusGehtVerloren(CEreignisVerbindung1<CTView *> * verbindung)
{
  mFokusGehtVerloren.anmelden(verbindung);
}

void CTastaturEingabeFeld::AbmeldenVonFocusGehtVerloren(CEreignisVerbindung1<CTView *> * verbindung)
{
  mFokusGehtVerloren.abmelden(verbindung);
}

// A click on a field that already has the focus changes nothing, so its text is not cleared or
// marked again.
void CTastaturEingabeFeld::verarbeiteMausEingabe(CMausZustand * maus)
{
  if (maus->wurdeLinkeMausTasteLosgelassen() && !getHatDieExklusiveEingabe())
    bekommeDenFokus();
  if (maus->wurdeRechteMausTasteLosgelassen())
    verliereDenFokus();
}

void CTastaturEingabeFeld::nimmMarkierteTextWeg()
{
  if (!mTextMarkiert)
    return;
  mEingabeText.clear();
  beendeMarkierung();
}

void CTastaturEingabeFeld::beendeMarkierung()
{
  mTextMarkiert = false;
  // During a refusal flash the red stays; aktualisiereCursor picks the colour when the flash runs
  // out.
  if (mAblehnungsPhase == 0)
    setHintergrundFarbe(0);
}

void CTastaturEingabeFeld::haengeAn(wchar_t zeichen)
{
  // Before the length check, so that a full but marked field still takes the new character. At the
  // cap a character is dropped without a refusal: cap 3, "2" and then five times "1" gives "211".
  nimmMarkierteTextWeg();
  if (mEingabeText.size() < static_cast<std::size_t>(mMaximaleLaenge))
    mEingabeText.push_back(zeichen);
}

// The end of the typing is fired first, inside verliereDenFokus, then the keyboard is freed, and
// only then do the focus-lost listeners run; they may hand the focus to another field.
void CTastaturEingabeFeld::gibDenFokusZurueck(CTastaturZustand * tastatur)
{
  verliereDenFokus();
  tastatur->setTastaturSollExklusivGenutztWerden(nullptr);
  mFokusGehtVerloren.feuern(this);
}

void CTastaturEingabeFeld::lehneAb(wchar_t zeichen)
{
  ++mAbgelehnteZeichen;
  // Each refusal restarts the flash. The refusing pass already counts as the first of the 12,
  // unless it also ends the focus.
  mAblehnungsPhase = mcAblehnungsPhasen;
  setHintergrundFarbe(mcAblehnungsFarbe);
  std::wstring erlaubt;
  const auto nenne = [&](bool gilt, const wchar_t * was) {
    if (gilt)
      erlaubt += (erlaubt.empty() ? L"" : L", ") + std::wstring(was);
  };
  nenne(mKleinbuchstaben && mGrossbuchstaben, L"Buchstaben");
  nenne(mKleinbuchstaben && !mGrossbuchstaben, L"kleine Buchstaben");
  nenne(mGrossbuchstaben && !mKleinbuchstaben, L"gro\u00dfe Buchstaben");
  nenne(mZiffern, L"Ziffern");
  nenne(mSatzzeichen, L"Satzzeichen");
  // The point already counts as punctuation, so with both classes on only the blank is named in
  // addition.
  nenne(mPunktUndLeerzeichen && !mSatzzeichen, L"Punkt und Leerzeichen");
  nenne(mPunktUndLeerzeichen && mSatzzeichen, L"Leerzeichen");
  // Only a character the font draws is named.
  const bool sichtbar = zeichen > L' ' && liegtImZeichensatz(zeichen);
  mAblehnungsGrund = (sichtbar ? std::wstring(L"\"") + zeichen + L"\" geht hier nicht" : std::wstring(L"Zeichen geht hier nicht")) +
                     (erlaubt.empty() ? std::wstring() : L": nur " + erlaubt);
}

void CTastaturEingabeFeld::verarbeiteExklusiveTastaturEingabe(CTastaturZustand * tastatur)
{
  if (!getHatDieExklusiveEingabe())
  {
    if (mFokusWurdeGegeben)
    {
      // Gives back only its own claim: another field may have claimed the keyboard meanwhile.
      mFokusWurdeGegeben = false;
      verliereDenFokus();
      if (tastatur->getExklusiverNutzer() == this)
        tastatur->setTastaturSollExklusivGenutztWerden(nullptr);
    }
    return;
  }
  // The recorded holder passes over a claim left by another user of the keyboard and takes it
  // below; a field that is not the holder gives way.
  if (tastatur->getExklusiverNutzer() != nullptr && tastatur->getExklusiverNutzer() != this && feldMitFokus() != this)
  {
    verliereDenFokus();
    return;
  }
  // Escape ends the typing as a right click does, telling nobody: the keyboard goes back to the menus
  // at once, and the next Escape goes back a screen.
  if (tastatur->wurdeTasteGeradeGedrueckt(mcTC_ESC, true))
  {
    // The claim is returned right here, so the next pass has nothing left to give back.
    mFokusWurdeGegeben = false;
    verliereDenFokus();
    if (tastatur->getExklusiverNutzer() == this)
      tastatur->setTastaturSollExklusivGenutztWerden(nullptr);
    return;
  }
  tastatur->setTastaturSollExklusivGenutztWerden(this);
  setSollGezeigtWerden(true);
  // Text and key states are alternatives; reading both would enter the same letter twice.
  if (tastatur->liefertGetippterText())
    for (wchar_t zeichen : tastatur->getGetippterText())
    {
      if (const wchar_t eingabe = alsEingabe(zeichen); eingabe != 0)
      {
        mAblehnungsGrund.clear();
        haengeAn(eingabe);
      }
      else
        lehneAb(zeichen);
    }
  else
    nimmTastenAlsText(tastatur);
  // Comes after the characters, so "c" and Backspace in one pass cancel out.
  if (tastatur->wurdeTasteGeradeGedrueckt(mcTC_Backspace, true))
  {
    if (mTextMarkiert)
      nimmMarkierteTextWeg();
    else if (!mEingabeText.empty())
      mEingabeText.pop_back();
  }
  // One chain, so that two leaving keys released together fire once, and no cursor is drawn after
  // the focus is gone.
  if (tastatur->wurdeTasteGeradeLosgelassen(mcTC_Enter))
    gibDenFokusZurueck(tastatur);
  else if (mWodurchDenFokusVerlieren != mcTC_AnzahlTastencodes &&
           tastatur->wurdeTasteGeradeLosgelassen(mWodurchDenFokusVerlieren))
    gibDenFokusZurueck(tastatur);
  else
    aktualisiereCursor();
}


wchar_t CTastaturEingabeFeld::alsEingabe(wchar_t zeichen) const
{
  if (istSteuerzeichen(zeichen))
    return 0;
  // A letter from beyond the code page, a sign the font lacks: it stood there, so something shows.
  if (!liegtImZeichensatz(zeichen))
    return mSatzzeichen || mKleinbuchstaben || mGrossbuchstaben ? mcErsatzZeichen : 0;
  // A point passes with either the point-and-blank or the punctuation class, a blank only with the
  // former.
  const bool nimmt = (mGrossbuchstaben && istGrosserBuchstabe(zeichen)) ||
                     (mKleinbuchstaben && istKleinerBuchstabe(zeichen)) ||
                     (mZiffern && zeichen >= L'0' && zeichen <= L'9') ||
                     (mPunktUndLeerzeichen && (zeichen == L'.' || zeichen == L' ')) ||
                     (mSatzzeichen && !istKleinerBuchstabe(zeichen) && !istGrosserBuchstabe(zeichen) &&
                      !(zeichen >= L'0' && zeichen <= L'9') && zeichen != L' ');
  return nimmt ? zeichen : 0;
}

// Characters come in class order, not in the order pressed: blank, 1, c, point and A in one pass
// give "Ac1. ". The offsets rely on consecutive key codes within each range.
void CTastaturEingabeFeld::nimmTastenAlsText(CTastaturZustand * tastatur)
{
  if (mGrossbuchstaben)
    for (int taste = mcTC_A; taste <= mcTC_Z; ++taste)
      if (tastatur->wurdeTasteGeradeGedrueckt(taste, true))
        haengeAn(static_cast<wchar_t>(L'A' + (taste - mcTC_A)));
  if (mKleinbuchstaben)
    for (int taste = mcTC_a; taste <= mcTC_z; ++taste)
      if (tastatur->wurdeTasteGeradeGedrueckt(taste, true))
        haengeAn(static_cast<wchar_t>(L'a' + (taste - mcTC_a)));
  if (mZiffern)
    for (int taste = mcTC_0; taste <= mcTC_9; ++taste)
      if (tastatur->wurdeTasteGeradeGedrueckt(taste, true))
        haengeAn(static_cast<wchar_t>(L'0' + (taste - mcTC_0)));
  if (mPunktUndLeerzeichen)
  {
    if (tastatur->wurdeTasteGeradeGedrueckt(mcTC_Punkt, true))
      haengeAn(L'.');
    if (tastatur->wurdeTasteGeradeGedrueckt(mcTC_LeerZeichen, true))
      haengeAn(L' ');
  }
}

void CTastaturEingabeFeld::zeige(bool mitCursor)
{
  std::wstring text = mEingabeText;
  if (mitCursor)
    text += L'|';
  if (!mAblehnungsGrund.empty())
    text += L"   (" + mAblehnungsGrund + L")";
  // The base method, because this class's own setText would store the cursor mark as input.
  CTextFeld::setText(text);
}

void CTastaturEingabeFeld::aktualisiereCursor()
{
  // Counts down only while a flash runs, and restores the background once, on reaching 0.
  if (mAblehnungsPhase > 0 && --mAblehnungsPhase == 0)
    setHintergrundFarbe(mTextMarkiert ? mcMarkierungsFarbe : 0);
  // The mark shows in phases 1 to 9 and is gone in 10 to 19; phase 20 only resets the count,
  // leaving the shown text as it was.
  ++mCursorPhase;
  if (mCursorPhase < 10)
    zeige(true);
  else if (mCursorPhase < 20)
    zeige(false);
  else
    mCursorPhase = 0;
}
