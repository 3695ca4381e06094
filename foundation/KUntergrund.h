#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/TKonstante.h"

#include <string>

// Ground and vegetation kinds of a field, and the prices of changing them.
class BRODMIN_API KUntergrund : public KKonstanten
{
public:
  KUntergrund() = default;
  virtual ~KUntergrund() = default;

protected:
  static constexpr unsigned int mcUA_Erde = 0;
  static constexpr unsigned int mcUA_Strand = 1;
  static constexpr unsigned int mcUA_Gras = 2;
  static constexpr unsigned int mcUA_Meer = 3;
  static constexpr unsigned int mcUA_TopStrand = 4;
  static constexpr unsigned int mcUA_Fels = 5;
  static constexpr unsigned int mcUA_Anzahl = 6;

  static constexpr unsigned int mcBA_Keine = 0;
  static constexpr unsigned int mcBA_Baum = 1;
  static constexpr unsigned int mcBA_Palme = 2;
  static constexpr unsigned int mcBA_Busch = 3;
  static constexpr unsigned int mcBA_Anzahl = 4;

  // The ground kind at each rank of the ground order (Erde, TopStrand, Strand, Gras, Meer, Fels)
  // and its inverse, the rank of each ground kind.
  static constexpr unsigned int mcUAReihenfolge2Untergrund[mcUA_Anzahl] = {0, 4, 1, 2, 3, 5};
  static constexpr unsigned int mcUAUntergrund2Reihenfolge[mcUA_Anzahl] = {0, 2, 3, 4, 1, 5};

  static const TKonstante<int> mcPreisAenderungZuGras;
  static const TKonstante<int> mcPreisAenderungZuErde;
  static const TKonstante<int> mcPreisAenderungZuStrand;
  static const TKonstante<int> mcPreisBaum;
  static const TKonstante<int> mcPreisPalme;
  static const TKonstante<int> mcPreisBusch;
  static const TKonstante<int> mcPreisAbholzen;
  static const TKonstante<int> mcPreisLandHeben;
  static const TKonstante<int> mcPreisLandSenken;

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Untergrund" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Untergrund" + key, standard);
  }
};
