#include "gui/framework/menus/AStatistikView.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CWText.h"
#include "gui/framework/menus/AStatistikBalkenGruppe.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationExtern.h"

#include <cstdint>

AStatistikView::AStatistikView(const CViewRechteck & rechteck) : AUnterMenue(rechteck)
{
  const std::wstring skala = L"XXX%";
  const std::wstring woche = L"XXXXXXXXXXX";
  erstelleTextAnzeigeObjekt(&mpMaxWertText, "StatistikMaxWertText", skala, 0, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpMittelWertText, "StatistikMittelWertText", skala, 0, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpMinWertText, "StatistikMinWertText", skala, 0, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpGruppe1Text, "StatistikGruppe1Text", woche, 0, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpGruppe2Text, "StatistikGruppe2Text", woche, 0, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpGruppe3Text, "StatistikGruppe3Text", woche, 0, 0xFFFFFFFFu, 1);
  // One line, right-aligned and centred on its height: the fields are laid out so that each mark's
  // middle is the height it names, the groups' top, middle line and bottom.
  for (CTextFeld * skalenText : {mpMaxWertText, mpMittelWertText, mpMinWertText})
    skalenText->setTextFormat(38);
  for (CTextFeld * gruppenText : {mpGruppe1Text, mpGruppe2Text, mpGruppe3Text})
    gruppenText->setTextFormat(33); // one line, centred
}

AStatistikView::~AStatistikView() = default;

void AStatistikView::entferneGruppen()
{
  for (AStatistikBalkenGruppe ** gruppe : {&mpGruppe1, &mpGruppe2, &mpGruppe3})
  {
    if (*gruppe != nullptr)
      entferne(*gruppe);
    *gruppe = nullptr;
  }
}

void AStatistikView::initialisiere(IGrafikObjekt * grafik1, IGrafikObjekt * grafik2, IGrafikObjekt * grafik3)
{
  for (AStatistikBalkenGruppe * gruppe : {mpGruppe1, mpGruppe2, mpGruppe3})
    gruppe->setzeGrafiken(grafik1, grafik2, grafik3);
}

void AStatistikView::rundeAngemessenHoch(int & wert)
{
  // In 64 bits, so that a value near the top of int cannot overflow on the way.
  const std::int64_t gerundet = ((static_cast<std::int64_t>(wert) - 1) / 10 + 1) * 10;
  wert = gerundet > INT32_MAX ? INT32_MAX : static_cast<int>(gerundet);
}

CProzentWert AStatistikView::getProzent(int wert) const
{
  // A scale of 0 has no shares; the kinds never leave one, but a share must not divide by it.
  if (mMaxWert == 0)
    return CProzentWert(0);
  // value × 100 in 64 bits: in 32 bits it overflows beyond 21474836 (an amount of money can).
  const std::int64_t anteil = static_cast<std::int64_t>(wert) * 100 / mMaxWert;
  return CProzentWert(static_cast<int>(anteil < INT32_MIN ? INT32_MIN : anteil > INT32_MAX ? INT32_MAX : anteil));
}

void AStatistikView::aktualisiereGruppenTexte()
{
  mpGruppe1Text->setText(getGruppe1Text());
  mpGruppe2Text->setText(getGruppe2Text());
  mpGruppe3Text->setText(getGruppe3Text());
}

std::wstring AStatistikView::getWochenText(std::uint32_t zurueck)
{
  // Without a running game there is no calendar and so no week to name.
  if (!existiertSimulation())
    return L"";
  const std::uint32_t woche = getSimulation().getZeitConst().getWocheSeitBeginnAlsInt();
  if (woche <= zurueck)
    return L"";
  return CWText(Int2String(static_cast<int>(woche - zurueck))).getText() + CUText(". Woche").getText();
}

std::wstring AStatistikView::getGruppe1Text() const { return getWochenText(3); }
std::wstring AStatistikView::getGruppe2Text() const { return getWochenText(2); }
std::wstring AStatistikView::getGruppe3Text() const { return getWochenText(1); }
