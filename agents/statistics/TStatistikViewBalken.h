#pragma once

#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/players/CLokalerSpieler.h"

#include <array>
#include <string>

// What the office's weekly charts share: the three bar pictures (loaded here, handed to the chart and
// given back when the chart ends), the nine values last shown, and the week indices the three groups
// read (3 weeks back, 2, last week; the running week is never shown). TArt is the chart kind of the
// framework: percentages, counts or money.
template <class TArt>
class TStatistikViewBalken : public TArt
{
public:
  using TWerte = std::array<int, 9>; // group 1 bars 1 to 3, group 2, group 3

  // The nine values the bars show now.
  const TWerte & getAngezeigteWerte() const { return mWerte; }

  static constexpr int mcWochen[3] = {3, 2, 1};

  static constexpr const char * mcKomfortBilder[3] = {"%Ingamemenue%allgemein/statistik_komfort3.png",
                                                      "%Ingamemenue%allgemein/statistik_komfort4.png",
                                                      "%Ingamemenue%allgemein/statistik_komfort5.png"};
  static constexpr const char * mcZustandsBilder[3] = {"%Ingamemenue%allgemein/statistik_warten.png",
                                                       "%Ingamemenue%allgemein/statistik_unterwegs.png",
                                                       "%Ingamemenue%allgemein/statistik_aktionen.png"};

protected:
  TStatistikViewBalken(const CViewRechteck & rechteck, const char * const (&bilder)[3]) : TArt(rechteck)
  {
    this->erstelleGrafikObjekt(&mpGrafikBalken1, bilder[0]);
    this->erstelleGrafikObjekt(&mpGrafikBalken2, bilder[1]);
    this->erstelleGrafikObjekt(&mpGrafikBalken3, bilder[2]);
    this->initialisiere(mpGrafikBalken1, mpGrafikBalken2, mpGrafikBalken3);
  }

  ~TStatistikViewBalken() override
  {
    // The bars show the pictures: they go first.
    this->entferneGruppen();
    IGrafik * grafik = this->existiertPavrinManager() ? this->getPavrinManager().getGrafikEngine() : nullptr;
    for (IGrafikObjekt * bild : {mpGrafikBalken1, mpGrafikBalken2, mpGrafikBalken3})
      if (bild != nullptr && grafik != nullptr)
        grafik->recycleGrafikObjekt(bild);
  }

  // Value (bar b, week group g) for b, g in 0..2, passed on to the chart.
  template <class TWert>
  void zeige(TWert wert)
  {
    for (int g = 0; g < 3; ++g)
      for (int b = 0; b < 3; ++b)
        mWerte[static_cast<std::size_t>(g * 3 + b)] = wert(b, mcWochen[g]);
    this->aktualisiere(mWerte[0], mWerte[1], mWerte[2], mWerte[3], mWerte[4], mWerte[5], mWerte[6], mWerte[7],
                       mWerte[8]);
  }

  // The local player, null while there is none (the charts then show zeros).
  static ASpieler * lokalerSpieler()
  {
    return ALokalerSpielerKlient::existiertLokalerSpieler() ? &ALokalerSpielerKlient::getLokalerSpieler() : nullptr;
  }

  IGrafikObjekt * mpGrafikBalken1 = nullptr; // owned
  IGrafikObjekt * mpGrafikBalken2 = nullptr;
  IGrafikObjekt * mpGrafikBalken3 = nullptr;

private:
  TWerte mWerte{};
};

// A weekly mean of a statistic, cut toward zero.
inline int statistikGanzzahl(float mittel) { return static_cast<int>(mittel); }
