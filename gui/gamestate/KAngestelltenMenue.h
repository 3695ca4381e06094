/*
 * Holds the layout numbers from which staff menus place their buttons, as static constants shared
 * by every class derived from it. The field sizes and the column and row counts fix the size of a
 * cell, and the pair of constants belonging to a button then picks its cell. Two small helpers put
 * the common section name in front of a key and pass the lookup, with its default, on to the
 * general constants class. The class adds no data per object, so deriving from it gives access to
 * the numbers and the helpers and nothing else.
 */
#pragma once

#include "foundation/TKonstante.h"
#include "gui/framework/PavrinAPI.h"

#include <string>

// Button grid of the staff menus, section "AngestelltenMenue": the grid inside the button field and
// the cell (column, row) of every button. A staff menu puts the button at column s, row z, spanning
// b by h cells, at left = s · cell width + offset x, top = z · cell height + headline + offset y,
// with cell width = field width / columns and cell height = (field height − headline) / rows.
class PAVRIN_API KAngestelltenMenue : public KKonstanten
{
public:
  // Has to be written out, because declaring the copy constructor below stops the language from
  // supplying a default constructor.
  KAngestelltenMenue() = default;
  // Copying involves only the base part, as the constants are static and belong to no single
  // object.
  KAngestelltenMenue(const KAngestelltenMenue &) = default;
  KAngestelltenMenue & operator=(const KAngestelltenMenue &) = default;
  ~KAngestelltenMenue() override = default;

protected:
  // Divides the field width, so it must not be zero. As static members, these constants are only
  // declared here: a new one also needs a definition in one source file, or code that uses it does
  // not link.
  static const TKonstante<int> mcAnzahlSpalten;
  static const TKonstante<int> mcAnzahlZeilen;
  // Counts twice in the layout: it is taken off the field height before the rows are divided, and
  // added again to a button's top. With a height of 330, a headline of 30 and 6 rows, a cell is 50
  // high and row 2 starts at 2 · 50 + 30 = 130, before the offset.
  static const TKonstante<float> mcUeberschriftenHoehe;
  static const TKonstante<float> mcButtonFeldOffsetX;
  static const TKonstante<float> mcButtonFeldOffsetY;
  // Fractional like the other lengths, so cells need not be whole units wide: a width of 250 over
  // 4 columns gives 62.5, and column 3 starts at 187.5 before the offset.
  static const TKonstante<float> mcButtonFeldBreite;
  static const TKonstante<float> mcButtonFeldHoehe;
  // A pair of counts separate from the general ones above; changing those leaves these as they
  // are.
  static const TKonstante<int> mcGebaeudeAnzahlSpalten;
  static const TKonstante<int> mcGebaeudeAnzahlZeilen;
  // From here on come cell positions, counted from zero because the column is multiplied by the
  // cell width. A button stays inside the field only while its column plus its span does not
  // exceed the number of columns, and likewise for rows.
  static const TKonstante<int> mcLandHebenSpalte;
  static const TKonstante<int> mcLandHebenZeile;
  static const TKonstante<int> mcLandSenkenSpalte;
  static const TKonstante<int> mcLandSenkenZeile;
  static const TKonstante<int> mcZuGrasAendernSpalte;
  static const TKonstante<int> mcZuGrasAendernZeile;
  static const TKonstante<int> mcZuErdeAendernSpalte;
  static const TKonstante<int> mcZuErdeAendernZeile;
  static const TKonstante<int> mcZuStrandAendernSpalte;
  static const TKonstante<int> mcZuStrandAendernZeile;
  static const TKonstante<int> mcBaumPflanzenSpalte;
  static const TKonstante<int> mcBaumPflanzenZeile;
  static const TKonstante<int> mcPalmePflanzenSpalte;
  static const TKonstante<int> mcPalmePflanzenZeile;
  static const TKonstante<int> mcBaumEntfernenSpalte;
  static const TKonstante<int> mcBaumEntfernenZeile;
  static const TKonstante<int> mcAbreissenSpalte;
  static const TKonstante<int> mcAbreissenZeile;
  static const TKonstante<int> mcStrasseBauenSpalte;
  static const TKonstante<int> mcStrasseBauenZeile;
  static const TKonstante<int> mcFusswegBauenSpalte;
  static const TKonstante<int> mcFusswegBauenZeile;
  static const TKonstante<int> mcKartenStrasseBauenSpalte;
  static const TKonstante<int> mcKartenStrasseBauenZeile;
  static const TKonstante<int> mcFeriantenInformationBauenSpalte;
  static const TKonstante<int> mcFeriantenInformationBauenZeile;
  static const TKonstante<int> mcSchleuseBauenSpalte;
  static const TKonstante<int> mcSchleuseBauenZeile;
  static const TKonstante<int> mcFlughafenBauenSpalte;
  static const TKonstante<int> mcFlughafenBauenZeile;
  static const TKonstante<int> mcNationalParkTurmBauenSpalte;
  static const TKonstante<int> mcNationalParkTurmBauenZeile;
  static const TKonstante<int> mcGebaeudeWeiterBauenSpalte;
  static const TKonstante<int> mcGebaeudeWeiterBauenZeile;
  static const TKonstante<int> mcHotelSpalte;
  static const TKonstante<int> mcHotelZeile;
  static const TKonstante<int> mcGaststaetteSpalte;
  static const TKonstante<int> mcGaststaetteZeile;
  static const TKonstante<int> mcSportstaetteSpalte;
  static const TKonstante<int> mcSportstaetteZeile;
  static const TKonstante<int> mcErholungsstaetteSpalte;
  static const TKonstante<int> mcErholungsstaetteZeile;
  static const TKonstante<int> mcSpassstaetteSpalte;
  static const TKonstante<int> mcSpassstaetteZeile;
  static const TKonstante<int> mcAbenteuerstaetteSpalte;
  static const TKonstante<int> mcAbenteuerstaetteZeile;
  static const TKonstante<int> mcInfrastrukturSpalte;
  static const TKonstante<int> mcInfrastrukturZeile;
  static const TKonstante<int> mcBauExtrasSpalte;
  static const TKonstante<int> mcBauExtrasZeile;
  static const TKonstante<int> mcSubMenueZurueckSpalte;
  static const TKonstante<int> mcSubMenueZurueckZeile;
  static const TKonstante<int> mcSubMenueVorSpalte;
  static const TKonstante<int> mcSubMenueVorZeile;
  static const TKonstante<int> mcSubMenueVerlassenSpalte;
  static const TKonstante<int> mcSubMenueVerlassenZeile;
  // Independent of the other footpath cell above, so moving one does not move the other.
  static const TKonstante<int> mcFusswegBauenSpalteJedesMenue;
  static const TKonstante<int> mcFusswegBauenZeileJedesMenue;
  static const TKonstante<int> mcEntlassenSpalte;
  static const TKonstante<int> mcEntlassenZeile;
  // The same five needs appear first for raising and then for lowering, so a further need takes
  // four constants.
  static const TKonstante<int> mcHungerErhoehenSpalte;
  static const TKonstante<int> mcHungerErhoehenZeile;
  static const TKonstante<int> mcSportErhoehenSpalte;
  static const TKonstante<int> mcSportErhoehenZeile;
  static const TKonstante<int> mcErholungErhoehenSpalte;
  static const TKonstante<int> mcErholungErhoehenZeile;
  static const TKonstante<int> mcSpassErhoehenSpalte;
  static const TKonstante<int> mcSpassErhoehenZeile;
  static const TKonstante<int> mcAbenteuerErhoehenSpalte;
  static const TKonstante<int> mcAbenteuerErhoehenZeile;
  static const TKonstante<int> mcHungerSenkenSpalte;
  static const TKonstante<int> mcHungerSenkenZeile;
  static const TKonstante<int> mcSportSenkenSpalte;
  static const TKonstante<int> mcSportSenkenZeile;
  static const TKonstante<int> mcErholungSenkenSpalte;
  static const TKonstante<int> mcErholungSenkenZeile;
  static const TKonstante<int> mcSpassSenkenSpalte;
  static const TKonstante<int> mcSpassSenkenZeile;
  static const TKonstante<int> mcAbenteuerSenkenSpalte;
  static const TKonstante<int> mcAbenteuerSenkenZeile;
  static const TKonstante<int> mcWerbungAllgemeinSpalte;
  static const TKonstante<int> mcWerbungAllgemeinZeile;
  static const TKonstante<int> mcWerbungFamilieSpalte;
  static const TKonstante<int> mcWerbungFamilieZeile;
  static const TKonstante<int> mcWerbungKulturSpalte;
  static const TKonstante<int> mcWerbungKulturZeile;
  static const TKonstante<int> mcWerbungSzeneSpalte;
  static const TKonstante<int> mcWerbungSzeneZeile;
  static const TKonstante<int> mcWerbungFitnessSpalte;
  static const TKonstante<int> mcWerbungFitnessZeile;
  static const TKonstante<int> mcPreisErhoehenSpalte;
  static const TKonstante<int> mcPreisErhoehenZeile;
  static const TKonstante<int> mcPreisSenkenSpalte;
  static const TKonstante<int> mcPreisSenkenZeile;
  static const TKonstante<int> mcGebaeudeAktivierenSpalte;
  static const TKonstante<int> mcGebaeudeAktivierenZeile;
  static const TKonstante<int> mcGebaeudeStilllegenSpalte;
  static const TKonstante<int> mcGebaeudeStilllegenZeile;
  static const TKonstante<int> mcGebaeudeAusspionierenSpalte;
  static const TKonstante<int> mcGebaeudeAusspionierenZeile;
  static const TKonstante<int> mcAngestelltenAusschaltenSpalte;
  static const TKonstante<int> mcAngestelltenAusschaltenZeile;
  static const TKonstante<int> mcSpionVerjagenSpalte;
  static const TKonstante<int> mcSpionVerjagenZeile;
  static const TKonstante<int> mcWanderbaustelleErrichtenSpalte;
  static const TKonstante<int> mcWanderbaustelleErrichtenZeile;
  static const TKonstante<int> mcUrlauberVerschreckenSpalte;
  static const TKonstante<int> mcUrlauberVerschreckenZeile;
  static const TKonstante<int> mcSabotageBehebenSpalte;
  static const TKonstante<int> mcSabotageBehebenZeile;
  static const TKonstante<int> mcSchleuseSabotierenSpalte;
  static const TKonstante<int> mcSchleuseSabotierenZeile;

protected:
  // Hides the base function of the same name, so an unqualified call here or in a derived class
  // gets the section prefix.
  static int getInt(const std::string & key, int standard)
  {
    // The qualification is essential: without it the function would call itself without end. No
    // separator is inserted, so key "abc" is looked up as "AngestelltenMenueabc", and any
    // separator has to come with the key.
    return KKonstanten::getInt("AngestelltenMenue" + key, standard);
  }
  static float getFloat(const std::string & key, float standard)
  {
    // Must use the same prefix as the integer version, so that both kinds of value stay in one
    // section.
    return KKonstanten::getFloat("AngestelltenMenue" + key, standard);
  }
};
