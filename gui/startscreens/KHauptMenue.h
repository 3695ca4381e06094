#pragma once

#include "foundation/TKonstante.h"
#include "gui/framework/PavrinAPI.h"

#include <string>

// Constants of the start screens, section "HauptMenue": line counts of their description texts, the
// film-strip frames of the chapter page and the rows of the save-game list. Read at first use; a
// name the constants file lacks keeps its default.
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

  static const TKonstante<int> mcAnzahlFilmStreifen;
  static const TKonstante<int> mcAnzahlZeilenLevelbeschreibung;
  static const TKonstante<int> mcAnzahlZeilenAufgabenbeschreibung;
  static const TKonstante<int> mcAnzahlZeilenKapitelbeschreibung;
  static const TKonstante<int> mcAnzahlZeilenFreiesSpielBeschreibung;
  static const TKonstante<int> mcAnzahlZeilenIPAdressEingabeErklaerung;
  static const TKonstante<int> mcAnzahlZeilenNamenEingabeErklaerung;
  static const TKonstante<int> mcAnzahlZeilenUeberIPJoinenNachrichten;
  static const TKonstante<int> mcAnzahlZeilenChatAnzeiger;
  static const TKonstante<int> mcAnzahlZeilenSpielErgebnisBeschreibung;
  static const TKonstante<int> mcAnzahlSpielstaendeInLadenListBox;

  // The value of a key of the section as the constants file gives it, else the default.
  static int lies(const std::string & schluessel, int standard) { return getInt("HauptMenue" + schluessel, standard); }
};
