#pragma once

#include "foundation/KKonstanten.h"
#include "gui/framework/PavrinAPI.h"

#include <string>

// Constants of the start screens, section "HauptMenue": line counts of their description texts, the
// film-strip frames of the chapter page and the rows of the save-game list. Read once when the
// library loads; a name the constants file lacks keeps its default.
class PAVRIN_API KHauptMenue : public KKonstanten
{
public:
  KHauptMenue() = default;
  KHauptMenue(const KHauptMenue &) = default;
  KHauptMenue & operator=(const KHauptMenue &) = default;
  ~KHauptMenue() override = default;

  // The orange push button of the start screens, as a picture pair for erstelleBeschriftetenKnopf.
  static constexpr const char * mcOrangerKnopf = "%Startmenue%allgemein/hauptmenue_knopf_orange";
  // The font of the labels of most of those buttons.
  static constexpr const char * mcKnopfSchrift = "HM_Kampagne_SzenarioStartenText";

  static const int mcAnzahlFilmStreifen;
  static const int mcAnzahlZeilenLevelbeschreibung;
  static const int mcAnzahlZeilenAufgabenbeschreibung;
  static const int mcAnzahlZeilenKapitelbeschreibung;
  static const int mcAnzahlZeilenFreiesSpielBeschreibung;
  static const int mcAnzahlZeilenIPAdressEingabeErklaerung;
  static const int mcAnzahlZeilenNamenEingabeErklaerung;
  static const int mcAnzahlZeilenUeberIPJoinenNachrichten;
  static const int mcAnzahlZeilenChatAnzeiger;
  static const int mcAnzahlZeilenSpielErgebnisBeschreibung;
  static const int mcAnzahlSpielstaendeInLadenListBox;

  // The value of a key of the section as the constants file gives it, else the default.
  static int lies(const std::string & schluessel, int standard) { return getInt("HauptMenue" + schluessel, standard); }
};
