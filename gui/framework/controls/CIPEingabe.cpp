/*
 * Lays out four framed digit fields side by side and turns their contents into an IPv4 address.
 * The constructor pairs each field with a focus handler at the same index in a second vector, and
 * the destructor uses that pairing to deregister them. When a field reports losing the focus, the
 * handler hands it to the right-hand neighbour. On reading, the typed texts are joined and, for
 * getAlsAdresse, checked before the caller receives them.
 */
#include "gui/framework/controls/CIPEingabe.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/decorators/CRahmenDekorierer.h"

CIPEingabe::CIPEingabe(CRechteck & rechteck) : CTView(CViewRechteck(rechteck))
{
  // Integer division: a width of 203 gives fields of 50 pixels and leaves the last 3 unused.
  const int q = rechteck.getBreite() / 4;
  for (int i = 0; i < 4; ++i)
  {
    CRechteck r(i * q, 0, q, rechteck.getHoehe());
    auto * feld = new CTastaturEingabeFeld(r, 0xFF000000u, 0x88888888u, CTastaturEingabeFeld::mcZiffern);
    auto * rahmen = new CRahmenDekorierer(*feld);
    feld->setTextFormat(0x20);
    fuegeZu(rahmen);
    rahmen->fuegeZu(feld);
    // Held through unique_ptr, so the handler's address given to the field stays valid when the
    // vector grows.
    mFokusVerbindungen.push_back(std::make_unique<CEreignisBehandler1<CIPEingabe, CTView *>>(
      this, &CIPEingabe::wennUnterEingabeVerliertDenFocus));
    feld->AnmeldenAnFocusGehtVerloren(mFokusVerbindungen.back().get());
    feld->setMaximaleLaenge(3);
    feld->setText(L"0");
    feld->setClearTextOnFocus(true);
    feld->setWodurchDenFokusVerlieren(mcTC_Tab);
    feld->setSichtbar(true);
    feld->setSollGezeigtWerden(true);
    mEingabeFelder.push_back(feld);
  }
  setSollGezeigtWerden(true);
  setSichtbar(true);
}

CIPEingabe::~CIPEingabe()
{
  // Must come before the handlers are cleared, or the fields would keep pointers to destroyed
  // handlers.
  for (std::size_t i = 0; i < mEingabeFelder.size() && i < mFokusVerbindungen.size(); ++i)
    mEingabeFelder[i]->AbmeldenVonFocusGehtVerloren(mFokusVerbindungen[i].get());
  mFokusVerbindungen.clear();
  mEingabeFelder.clear();
}

std::string CIPEingabe::getAlsString()
{
  std::wstring text;
  for (std::size_t i = 0; i < mEingabeFelder.size(); ++i)
  {
    if (i > 0)
      text += L".";
    text += mEingabeFelder[i]->getEingabeText();
  }
  return CHelfer::wstring2string(text);
}

bool CIPEingabe::istNumerischeIPv4Adresse(const std::string & text)
{
  int teile = 0;
  std::size_t i = 0;
  while (true)
  {
    int wert = 0;
    int ziffern = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
    {
      // Cannot overflow, because a fourth digit ends the check. Leading zeros count as decimal, so
      // "010" is 10.
      wert = wert * 10 + (text[i] - '0');
      if (++ziffern > 3)
        return false;
      ++i;
    }
    // No digits means an empty part, as in "1..2.3" or after the final point of "1.2.3.".
    if (ziffern == 0 || wert > 255)
      return false;
    ++teile;
    if (i == text.size())
      return teile == 4;
    // After four parts, even a point is refused, so "1.2.3.4." fails here.
    if (text[i] != '.' || teile == 4)
      return false;
    ++i;
  }
}

bool CIPEingabe::getAlsAdresse(std::string & adresse)
{
  // On failure the caller's string keeps its old content.
  const std::string text = getAlsString();
  if (!istNumerischeIPv4Adresse(text))
  {
    CLog::warnung("IP-Eingabe: \"" + text + "\" ist keine IPv4-Adresse; es wird nicht verbunden");
    return false;
  }
  adresse = text;
  return true;
}

void CIPEingabe::wennUnterEingabeVerliertDenFocus(CTView * feld)
{
  // Writing i + 1 < size leaves out the last field and also holds for an empty vector, where size
  // - 1 would wrap round.
  for (std::size_t i = 0; i + 1 < mEingabeFelder.size(); ++i)
    if (feld == mEingabeFelder[i])
    {
      mEingabeFelder[i + 1]->bekommeDenFokus();
      return;
    }
}
