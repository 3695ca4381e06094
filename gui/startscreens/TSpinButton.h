#pragma once

#include "foundation/CViewRechteck.h"
#include "foundation/TSpinButtonDatenTyp.h"
#include "gui/framework/controls/CSpinButton.h"
#include "gui/framework/values/CSpinButtonDatenVerzeichnis.h"
#include "gui/framework/views/CTextFeld.h"

#include <string>
#include <utility>
#include <vector>

// A value spinner over a named value list of the spin-button data file: its value is an index into
// the list, the text shown is the entry's text, and the caller reads the entry's value. The data
// directory member keeps the list alive as long as the spinner exists.
//
// An index outside the list (a list shorter than a default index, or an empty list) never reads past
// it: the value is then the nearest entry's, or T's default for an empty list.
template <class T>
class TSpinButton : public CSpinButton
{
public:
  TSpinButton(CViewRechteck & rechteck, std::string verzeichnis, std::string hochBild, std::string hochBildAn,
              std::string runterBild, std::string runterBildAn, int taste, const std::string & listenName)
    : CSpinButton(rechteck, std::move(verzeichnis), std::move(hochBild), std::move(hochBildAn), std::move(runterBild),
                  std::move(runterBildAn), taste)
  {
    ladeWerte(listenName);
  }
  ~TSpinButton() override = default;

  void ladeWerte(const std::string & listenName)
  {
    mpWerte = &mDatenVerzeichnis.getVector(listenName, static_cast<T *>(nullptr));
    setObereGrenze(static_cast<int>(mpWerte->size()) - 1);
  }

  void erneuereTextAnzeige() override
  {
    const TSpinButtonDatenTyp<T> * eintrag = getEintrag();
    mpAuswahlTextAnzeige->setText(eintrag != nullptr ? eintrag->getText().getText() : std::wstring());
    mpAuswahlTextAnzeige->setSollGezeigtWerden(true);
  }

  T getAktuellenWert() const
  {
    const TSpinButtonDatenTyp<T> * eintrag = getEintrag();
    return eintrag != nullptr ? eintrag->getWert() : T{};
  }

  int getAnzahlWerte() const { return mpWerte != nullptr ? static_cast<int>(mpWerte->size()) : 0; }
  // Whether the current index names an entry of the list.
  bool istWertGueltig() const { return getWert() >= 0 && getWert() < getAnzahlWerte(); }

private:
  const TSpinButtonDatenTyp<T> * getEintrag() const
  {
    if (mpWerte == nullptr || mpWerte->empty())
      return nullptr;
    int index = getWert();
    if (index < 0)
      index = 0;
    if (index >= static_cast<int>(mpWerte->size()))
      index = static_cast<int>(mpWerte->size()) - 1;
    return &(*mpWerte)[static_cast<std::size_t>(index)];
  }

  std::vector<TSpinButtonDatenTyp<T>> * mpWerte = nullptr; // the directory's list
  CSpinButtonDatenVerzeichnis mDatenVerzeichnis;
};
