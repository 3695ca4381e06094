#pragma once

#include "foundation/KKonstanten.h"
#include "gui/framework/PavrinAPI.h"

#include <string>

// Button grid of the staff menus, section "AngestelltenMenue": the grid inside the button field and
// the cell (column, row) of every button. A staff menu puts the button at column s, row z, spanning
// b by h cells, at left = s · cell width + offset x, top = z · cell height + headline + offset y,
// with cell width = field width / columns and cell height = (field height − headline) / rows.
class PAVRIN_API KAngestelltenMenue : public KKonstanten
{
public:
  KAngestelltenMenue() = default;
  KAngestelltenMenue(const KAngestelltenMenue &) = default;
  KAngestelltenMenue & operator=(const KAngestelltenMenue &) = default;
  ~KAngestelltenMenue() override = default;

protected:
  static const int mcAnzahlSpalten;
  static const int mcAnzahlZeilen;
  static const float mcUeberschriftenHoehe;
  static const float mcButtonFeldOffsetX;
  static const float mcButtonFeldOffsetY;
  static const float mcButtonFeldBreite;
  static const float mcButtonFeldHoehe;
  static const int mcGebaeudeAnzahlSpalten;
  static const int mcGebaeudeAnzahlZeilen;
  static const int mcLandHebenSpalte;
  static const int mcLandHebenZeile;
  static const int mcLandSenkenSpalte;
  static const int mcLandSenkenZeile;
  static const int mcZuGrasAendernSpalte;
  static const int mcZuGrasAendernZeile;
  static const int mcZuErdeAendernSpalte;
  static const int mcZuErdeAendernZeile;
  static const int mcZuStrandAendernSpalte;
  static const int mcZuStrandAendernZeile;
  static const int mcBaumPflanzenSpalte;
  static const int mcBaumPflanzenZeile;
  static const int mcPalmePflanzenSpalte;
  static const int mcPalmePflanzenZeile;
  static const int mcBaumEntfernenSpalte;
  static const int mcBaumEntfernenZeile;
  static const int mcAbreissenSpalte;
  static const int mcAbreissenZeile;
  static const int mcStrasseBauenSpalte;
  static const int mcStrasseBauenZeile;
  static const int mcFusswegBauenSpalte;
  static const int mcFusswegBauenZeile;
  static const int mcKartenStrasseBauenSpalte;
  static const int mcKartenStrasseBauenZeile;
  static const int mcFeriantenInformationBauenSpalte;
  static const int mcFeriantenInformationBauenZeile;
  static const int mcSchleuseBauenSpalte;
  static const int mcSchleuseBauenZeile;
  static const int mcFlughafenBauenSpalte;
  static const int mcFlughafenBauenZeile;
  static const int mcNationalParkTurmBauenSpalte;
  static const int mcNationalParkTurmBauenZeile;
  static const int mcGebaeudeWeiterBauenSpalte;
  static const int mcGebaeudeWeiterBauenZeile;
  static const int mcHotelSpalte;
  static const int mcHotelZeile;
  static const int mcGaststaetteSpalte;
  static const int mcGaststaetteZeile;
  static const int mcSportstaetteSpalte;
  static const int mcSportstaetteZeile;
  static const int mcErholungsstaetteSpalte;
  static const int mcErholungsstaetteZeile;
  static const int mcSpassstaetteSpalte;
  static const int mcSpassstaetteZeile;
  static const int mcAbenteuerstaetteSpalte;
  static const int mcAbenteuerstaetteZeile;
  static const int mcInfrastrukturSpalte;
  static const int mcInfrastrukturZeile;
  static const int mcBauExtrasSpalte;
  static const int mcBauExtrasZeile;
  static const int mcSubMenueZurueckSpalte;
  static const int mcSubMenueZurueckZeile;
  static const int mcSubMenueVorSpalte;
  static const int mcSubMenueVorZeile;
  static const int mcSubMenueVerlassenSpalte;
  static const int mcSubMenueVerlassenZeile;
  static const int mcFusswegBauenSpalteJedesMenue;
  static const int mcFusswegBauenZeileJedesMenue;
  static const int mcEntlassenSpalte;
  static const int mcEntlassenZeile;
  static const int mcHungerErhoehenSpalte;
  static const int mcHungerErhoehenZeile;
  static const int mcSportErhoehenSpalte;
  static const int mcSportErhoehenZeile;
  static const int mcErholungErhoehenSpalte;
  static const int mcErholungErhoehenZeile;
  static const int mcSpassErhoehenSpalte;
  static const int mcSpassErhoehenZeile;
  static const int mcAbenteuerErhoehenSpalte;
  static const int mcAbenteuerErhoehenZeile;
  static const int mcHungerSenkenSpalte;
  static const int mcHungerSenkenZeile;
  static const int mcSportSenkenSpalte;
  static const int mcSportSenkenZeile;
  static const int mcErholungSenkenSpalte;
  static const int mcErholungSenkenZeile;
  static const int mcSpassSenkenSpalte;
  static const int mcSpassSenkenZeile;
  static const int mcAbenteuerSenkenSpalte;
  static const int mcAbenteuerSenkenZeile;
  static const int mcWerbungAllgemeinSpalte;
  static const int mcWerbungAllgemeinZeile;
  static const int mcWerbungFamilieSpalte;
  static const int mcWerbungFamilieZeile;
  static const int mcWerbungKulturSpalte;
  static const int mcWerbungKulturZeile;
  static const int mcWerbungSzeneSpalte;
  static const int mcWerbungSzeneZeile;
  static const int mcWerbungFitnessSpalte;
  static const int mcWerbungFitnessZeile;
  static const int mcPreisErhoehenSpalte;
  static const int mcPreisErhoehenZeile;
  static const int mcPreisSenkenSpalte;
  static const int mcPreisSenkenZeile;
  static const int mcGebaeudeAktivierenSpalte;
  static const int mcGebaeudeAktivierenZeile;
  static const int mcGebaeudeStilllegenSpalte;
  static const int mcGebaeudeStilllegenZeile;
  static const int mcGebaeudeAusspionierenSpalte;
  static const int mcGebaeudeAusspionierenZeile;
  static const int mcAngestelltenAusschaltenSpalte;
  static const int mcAngestelltenAusschaltenZeile;
  static const int mcSpionVerjagenSpalte;
  static const int mcSpionVerjagenZeile;
  static const int mcWanderbaustelleErrichtenSpalte;
  static const int mcWanderbaustelleErrichtenZeile;
  static const int mcUrlauberVerschreckenSpalte;
  static const int mcUrlauberVerschreckenZeile;
  static const int mcSabotageBehebenSpalte;
  static const int mcSabotageBehebenZeile;
  static const int mcSchleuseSabotierenSpalte;
  static const int mcSchleuseSabotierenZeile;

protected:
  static int getInt(const std::string & key, int standard)
  {
    return KKonstanten::getInt("AngestelltenMenue" + key, standard);
  }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("AngestelltenMenue" + key, standard);
  }
};
