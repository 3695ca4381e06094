#pragma once

#include "foundation/TKonstante.h"
#include "simulation/NorveltAPI.h"

#include <string>

// Road kinds, the edge bits of a road piece and the road timing. The kinds are single bits of a
// field's road record; each kind owns one 4-bit piece mask in the record's piece word.
class NORVELT_API KStrassen : public KKonstanten
{
public:
  KStrassen() = default;
  virtual ~KStrassen() = default;

  // Road kinds.
  static constexpr unsigned int mcSA_keineStrasse = 0;
  static constexpr unsigned int mcSA_SpielerStrasse = 1;
  static constexpr unsigned int mcSA_KartenStrasse = 2;
  static constexpr unsigned int mcSA_Fussweg = 4;
  static constexpr unsigned int mcSA_Anzahl = 8;

  // Edges through which a piece leaves the field's centre.
  static constexpr unsigned int mcSS_LinksUnten = 1;
  static constexpr unsigned int mcSS_RechtsUnten = 2;
  static constexpr unsigned int mcSS_RechtsOben = 4;
  static constexpr unsigned int mcSS_LinksOben = 8;

  // Every mask by name; the edges are named in the order LU, LO, RU, RO.
  static constexpr unsigned int mcSS_KeineVerbindung = 0;
  static constexpr unsigned int mcSS_LU = 1;
  static constexpr unsigned int mcSS_RU = 2;
  static constexpr unsigned int mcSS_LURU = 3;
  static constexpr unsigned int mcSS_RO = 4;
  static constexpr unsigned int mcSS_LURO = 5;
  static constexpr unsigned int mcSS_RURO = 6;
  static constexpr unsigned int mcSS_LURURO = 7;
  static constexpr unsigned int mcSS_LO = 8;
  static constexpr unsigned int mcSS_LULO = 9;
  static constexpr unsigned int mcSS_LORU = 10;
  static constexpr unsigned int mcSS_LULORU = 11;
  static constexpr unsigned int mcSS_LORO = 12;
  static constexpr unsigned int mcSS_LULORO = 13;
  static constexpr unsigned int mcSS_LORURO = 14;
  static constexpr unsigned int mcSS_LULORURO = 15;
  static constexpr unsigned int mcSS_Kreuzung = 15;

  static constexpr unsigned int mcSS_LinksUnten_RechtsUnten = mcSS_LURU;
  static constexpr unsigned int mcSS_LinksUnten_RechtsOben = mcSS_LURO;
  static constexpr unsigned int mcSS_RechtsUnten_RechtsOben = mcSS_RURO;
  static constexpr unsigned int mcSS_LinksUnten_RechtsUnten_RechtsOben = mcSS_LURURO;
  static constexpr unsigned int mcSS_LinksUnten_LinksOben = mcSS_LULO;
  static constexpr unsigned int mcSS_LinksOben_RechtsUnten = mcSS_LORU;
  static constexpr unsigned int mcSS_LinksUnten_LinksOben_RechtsUnten = mcSS_LULORU;
  static constexpr unsigned int mcSS_LinksOben_RechtsOben = mcSS_LORO;
  static constexpr unsigned int mcSS_LinksUnten_LinksOben_RechtsOben = mcSS_LULORO;
  static constexpr unsigned int mcSS_LinksOben_RechtsUnten_RechtsOben = mcSS_LORURO;
  static constexpr unsigned int mcSS_LinksUnten_LinksOben_RechtsUnten_RechtsOben = mcSS_LULORURO;
  // Pieces outside the mask: crossings of a footpath over a road, and short ends.
  static constexpr unsigned int mcSS_Ueberweg_LinksUnten_RechtsOben = 16;
  static constexpr unsigned int mcSS_Ueberweg_LinksOben_RechtsUnten = 17;
  static constexpr unsigned int mcSS_LinksUnten_Kurz = 18;
  static constexpr unsigned int mcSS_RechtsUnten_Kurz = 19;
  static constexpr unsigned int mcSS_RechtsOben_Kurz = 20;
  static constexpr unsigned int mcSS_LinksOben_Kurz = 21;

  // Picture kinds of a road.
  static constexpr unsigned int mcSG_NormaleStrasse = 0;
  static constexpr unsigned int mcSG_SchotterPiste = 1;
  static constexpr unsigned int mcSG_FussWeg = 2;
  static constexpr unsigned int mcSG_StrandSteg = 3;

  static constexpr unsigned int mcMaximalerWasserStand = 5;

  // Prices per field.
  static const TKonstante<int> mcPreisFussweg;
  static const TKonstante<int> mcPreisStrasse;
  // Period of the water level manager's ticks, in simulation steps.
  static const TKonstante<int> mcWasserstandsVerwaltungsTakt;

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Strassen" + key, standard); }
  static int getIntMindestens(const std::string & key, int standard, int minimum)
  {
    return KKonstanten::getIntMindestens("Strassen" + key, standard, minimum);
  }
  static int getTaktPeriode(const std::string & key, int standard)
  {
    return KKonstanten::getTaktPeriode("Strassen" + key, standard);
  }
};
