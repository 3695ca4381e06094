#pragma once

#include "agents/TessmarAPI.h"

#include <cstddef>
#include <string>
#include <vector>

// A run of whole values that is freed and filled again in one step. It throws nothing: when the
// memory for the values cannot be had, it holds none and says so in the log.
class TESSMAR_API CWerteFeld
{
public:
  // Frees the values, then holds anzahl copies of wert; a count of 0 or less holds none.
  void reserviereUndFuelle(int anzahl, int wert);

  std::size_t getLaenge() const { return mWerte.size(); }
  // 0 outside the run.
  int get(std::size_t index) const { return index < mWerte.size() ? mWerte[index] : 0; }
  void set(std::size_t index, int wert)
  {
    if (index < mWerte.size())
      mWerte[index] = wert;
  }

private:
  std::vector<int> mWerte;
};

// One whole value per need of a guest (0 Hunger, 1 Sport, 2 Erholung, 3 Spass, 4 Abenteuer), and the
// names of the needs that the building windows build their picture names from.
class TESSMAR_API CBeduerfnisWerte
{
public:
  static constexpr int mcAnzahl = 5;

  CBeduerfnisWerte() { mWerte.reserviereUndFuelle(mcAnzahl, 0); }

  // The need's name by index; the empty text for any other index.
  static std::string getBeduerfnisName(int beduerfnis);

  CWerteFeld & getWerte() { return mWerte; }
  const CWerteFeld & getWerte() const { return mWerte; }

private:
  CWerteFeld mWerte;
};
