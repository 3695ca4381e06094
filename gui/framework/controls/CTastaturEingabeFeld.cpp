#include "gui/framework/controls/CTastaturEingabeFeld.h"

#include "foundation/CRechteck.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"

CTastaturEingabeFeld::CTastaturEingabeFeld(CRechteck & rechteck, std::uint32_t textFarbe,
                                           std::uint32_t hintergrundFarbe, std::uint32_t maske)
  : CTextFeld(rechteck, textFarbe, hintergrundFarbe), mZiffern((maske & mcZiffern) != 0),
    mKleinbuchstaben((maske & mcKleinbuchstaben) != 0), mGrossbuchstaben((maske & mcGrossbuchstaben) != 0),
    mPunktUndLeerzeichen((maske & mcPunktUndLeerzeichen) != 0)
{
  setWillDieEingabeHaben(true);
  verliereDenFokus();
}

CTastaturEingabeFeld::~CTastaturEingabeFeld()
{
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
  mFokusWurdeGegeben = true;
  mCursorPhase = 0;
  mEingabeText = mClearTextOnFocus ? std::wstring() : getText().substr(0, static_cast<std::size_t>(mMaximaleLaenge));
  setHatDieExklusiveEingabe(true);
  setSollGezeigtWerden(true);
}

void CTastaturEingabeFeld::verliereDenFokus()
{
  if (feldMitFokus() == this)
    feldMitFokus() = nullptr;
  mAblehnungsPhase = 0;
  CTextFeld::setText(mEingabeText);
  setHatDieExklusiveEingabe(false);
  setHintergrundFarbe(0);
  setSollGezeigtWerden(true);
}

void CTastaturEingabeFeld::setText(const std::wstring & text)
{
  mEingabeText = text.substr(0, static_cast<std::size_t>(mMaximaleLaenge));
  CTextFeld::setText(mEingabeText);
}

void CTastaturEingabeFeld::setMaximaleLaenge(int laenge)
{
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

void CTastaturEingabeFeld::verarbeiteMausEingabe(CMausZustand * maus)
{
  if (maus->wurdeLinkeMausTasteLosgelassen() && !getHatDieExklusiveEingabe())
    bekommeDenFokus();
  if (maus->wurdeRechteMausTasteLosgelassen())
    verliereDenFokus();
}

void CTastaturEingabeFeld::haengeAn(wchar_t zeichen)
{
  if (mEingabeText.size() < static_cast<std::size_t>(mMaximaleLaenge))
    mEingabeText.push_back(zeichen);
}

void CTastaturEingabeFeld::gibDenFokusZurueck(CTastaturZustand * tastatur)
{
  verliereDenFokus();
  tastatur->setTastaturSollExklusivGenutztWerden(nullptr);
  mFokusGehtVerloren.feuern(this);
}

void CTastaturEingabeFeld::lehneAb()
{
  ++mAbgelehnteZeichen;
  mAblehnungsPhase = mcAblehnungsPhasen;
  setHintergrundFarbe(mcAblehnungsFarbe);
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
  if (tastatur->getExklusiverNutzer() != nullptr && tastatur->getExklusiverNutzer() != this && feldMitFokus() != this)
  {
    verliereDenFokus();
    return;
  }
  tastatur->setTastaturSollExklusivGenutztWerden(this);
  setSollGezeigtWerden(true);
  if (tastatur->liefertGetippterText())
    for (wchar_t zeichen : tastatur->getGetippterText())
    {
      if (nimmtAn(zeichen))
        haengeAn(zeichen);
      else
        lehneAb();
    }
  else
    nimmTastenAlsText(tastatur);
  if (tastatur->wurdeTasteGeradeGedrueckt(mcTC_Backspace, true) && !mEingabeText.empty())
    mEingabeText.pop_back();
  if (tastatur->wurdeTasteGeradeLosgelassen(mcTC_Enter))
    gibDenFokusZurueck(tastatur);
  else if (mWodurchDenFokusVerlieren != mcTC_AnzahlTastencodes &&
           tastatur->wurdeTasteGeradeLosgelassen(mWodurchDenFokusVerlieren))
    gibDenFokusZurueck(tastatur);
  else
    aktualisiereCursor();
}

bool CTastaturEingabeFeld::nimmtAn(wchar_t zeichen) const
{
  return (mGrossbuchstaben && zeichen >= L'A' && zeichen <= L'Z') || (mKleinbuchstaben && zeichen >= L'a' && zeichen <= L'z') ||
         (mZiffern && zeichen >= L'0' && zeichen <= L'9') || (mPunktUndLeerzeichen && (zeichen == L'.' || zeichen == L' '));
}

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

void CTastaturEingabeFeld::aktualisiereCursor()
{
  if (mAblehnungsPhase > 0 && --mAblehnungsPhase == 0)
    setHintergrundFarbe(0);
  ++mCursorPhase;
  if (mCursorPhase < 10)
    CTextFeld::setText(mEingabeText + L"|");
  else if (mCursorPhase < 20)
    CTextFeld::setText(mEingabeText);
  else
    mCursorPhase = 0;
}
