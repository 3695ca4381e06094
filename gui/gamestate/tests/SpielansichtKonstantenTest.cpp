// The tuning constants of the user-interface library: built-in defaults, the names they are read
// under, the values derived from them, and the shipped constants file.

#include "foundation/tests/TestDatenWurzel.h"
#include "foundation/tests/TestOrdner.h"
#include "gui/gamestate/KAngestelltenMenue.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"
#include "gui/gamestate/KSpielansicht.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
// The using declarations make the names public in this struct, which lets a test reach members the
// base keeps protected. getInt and getFloat taken from here still put the section name in front of
// the key.
struct KSaAnsicht : KSpielansicht
{
  using KSpielansicht::getFloat;
  using KSpielansicht::getInt;
  using KSpielansicht::mcAnzahlRandfelderX;
  using KSpielansicht::mcAnzahlRandfelderY;
  using KSpielansicht::mcEinschraenkungDesMausBereichs;
  using KSpielansicht::mcMaximalerAbstandBeimSelektieren;
};
// Besides plain constants this one also exposes values calculated from others, such as
// mcRealeHoehenStufe, which has no entry of its own in the table below.
struct KSaEngine : KSpielAnsichtEngine
{
  using KSpielAnsichtEngine::getFloat;
  using KSpielAnsichtEngine::mcFelderLicht1B;
  using KSpielAnsichtEngine::mcFelderLicht1R;
  using KSpielAnsichtEngine::mcFelderLicht2B;
  using KSpielAnsichtEngine::mcFelderLicht2R;
  using KSpielAnsichtEngine::mcKameraHoehe;
  using KSpielAnsichtEngine::mcRealeHoehenStufe;
  using KSpielAnsichtEngine::mcVerhaeltnisFeldBreiteZuHoehe;
  using KSpielAnsichtEngine::mcVerhaeltnisKameraVerschiebungZuHoehe;
};
// Only a sample of the menu constants is exposed, for the check of the defaults. The full set is
// checked by name through the table below.
struct KSaMenue : KAngestelltenMenue
{
  using KAngestelltenMenue::getInt;
  using KAngestelltenMenue::mcAnzahlSpalten;
  using KAngestelltenMenue::mcAnzahlZeilen;
  using KAngestelltenMenue::mcFusswegBauenSpalteJedesMenue;
  using KAngestelltenMenue::mcKartenStrasseBauenSpalte;
  using KAngestelltenMenue::mcSchleuseSabotierenZeile;
};
// Goes to the base directly and adds no section name, so it needs the full name:
// "SpielansichtAnzahlRandfelderX" here is what KSaAnsicht asks for as "AnzahlRandfelderX".
struct KSaFrage : KKonstanten
{
  using KKonstanten::getFloat;
  using KKonstanten::getInt;
  using KKonstanten::getNamenDieNichtBenutztWurden;
};

// One row per constant, integers and floats together, so that a single loop can check them all. A
// new constant in one of the three sections needs a row here, or the check of the shipped file
// does not compare its value.
struct SSaKonstante
{
  // The full name as it stands in the constants file, section and key joined without a separator.
  const char * name;
  // A double holds the integers exactly. The fractions are cast to float before they are compared,
  // so 2.4 here meets the same 2.4f that the code works with.
  double wert;
  // Picks the lookup: true asks getInt, false asks getFloat. It has to fit the block of the file
  // the name stands in, as the file keeps int and float values apart.
  bool ganz;
};
// Every name of the three sections with its default.
const SSaKonstante gSaKonstanten[] = {
    {"SpielansichtAnzahlRandfelderX", 5, true},
    {"SpielansichtAnzahlRandfelderY", 17, true},
    {"SpielansichtKoorekturGeldAusgabeAngestellterY", 88, true},
    {"SpielansichtAnzahlZeilenTutorialAnzeigerBeschreibung", 10, true},
    {"SpielansichtEinschraenkungDesMausBereichs", 70, true},
    {"SpielAnsichtEngineRadiusRasterCursorZeichner", 3, true},
    {"SpielAnsichtEngineVerschiebungDerBeduerfnisAnzeigeUmZ", 55, true},
    {"AngestelltenMenueAnzahlSpalten", 9, true},
    {"AngestelltenMenueAnzahlZeilen", 4, true},
    {"AngestelltenMenueGebaeudeAnzahlSpalten", 6, true},
    {"AngestelltenMenueGebaeudeAnzahlZeilen", 2, true},
    {"AngestelltenMenueLandHebenSpalte", 7, true},
    {"AngestelltenMenueLandHebenZeile", 1, true},
    {"AngestelltenMenueLandSenkenSpalte", 8, true},
    {"AngestelltenMenueLandSenkenZeile", 1, true},
    {"AngestelltenMenueZuGrasAendernSpalte", 8, true},
    {"AngestelltenMenueZuGrasAendernZeile", 1, true},
    {"AngestelltenMenueZuErdeAendernSpalte", 8, true},
    {"AngestelltenMenueZuErdeAendernZeile", 1, true},
    {"AngestelltenMenueZuStrandAendernSpalte", 8, true},
    {"AngestelltenMenueZuStrandAendernZeile", 1, true},
    {"AngestelltenMenueBaumPflanzenSpalte", 0, true},
    {"AngestelltenMenueBaumPflanzenZeile", 1, true},
    {"AngestelltenMenuePalmePflanzenSpalte", 1, true},
    {"AngestelltenMenuePalmePflanzenZeile", 1, true},
    {"AngestelltenMenueBaumEntfernenSpalte", 2, true},
    {"AngestelltenMenueBaumEntfernenZeile", 1, true},
    {"AngestelltenMenueAbreissenSpalte", 7, true},
    {"AngestelltenMenueAbreissenZeile", 3, true},
    {"AngestelltenMenueStrasseBauenSpalte", 7, true},
    {"AngestelltenMenueStrasseBauenZeile", 2, true},
    {"AngestelltenMenueFusswegBauenSpalte", 8, true},
    {"AngestelltenMenueFusswegBauenZeile", 2, true},
    {"AngestelltenMenueKartenStrasseBauenSpalte", 9, true},
    {"AngestelltenMenueKartenStrasseBauenZeile", 2, true},
    {"AngestelltenMenueFeriantenInformationBauenSpalte", 6, true},
    {"AngestelltenMenueFeriantenInformationBauenZeile", 2, true},
    {"AngestelltenMenueSchleuseBauenSpalte", 7, true},
    {"AngestelltenMenueSchleuseBauenZeile", 2, true},
    {"AngestelltenMenueFlughafenBauenSpalte", 7, true},
    {"AngestelltenMenueFlughafenBauenZeile", 2, true},
    {"AngestelltenMenueNationalParkTurmBauenSpalte", 7, true},
    {"AngestelltenMenueNationalParkTurmBauenZeile", 2, true},
    {"AngestelltenMenueGebaeudeWeiterBauenSpalte", 7, true},
    {"AngestelltenMenueGebaeudeWeiterBauenZeile", 0, true},
    {"AngestelltenMenueHotelSpalte", 0, true},
    {"AngestelltenMenueHotelZeile", 0, true},
    {"AngestelltenMenueGaststaetteSpalte", 1, true},
    {"AngestelltenMenueGaststaetteZeile", 0, true},
    {"AngestelltenMenueSportstaetteSpalte", 2, true},
    {"AngestelltenMenueSportstaetteZeile", 0, true},
    {"AngestelltenMenueErholungsstaetteSpalte", 3, true},
    {"AngestelltenMenueErholungsstaetteZeile", 0, true},
    {"AngestelltenMenueSpassstaetteSpalte", 4, true},
    {"AngestelltenMenueSpassstaetteZeile", 0, true},
    {"AngestelltenMenueAbenteuerstaetteSpalte", 5, true},
    {"AngestelltenMenueAbenteuerstaetteZeile", 0, true},
    {"AngestelltenMenueInfrastrukturSpalte", 6, true},
    {"AngestelltenMenueInfrastrukturZeile", 0, true},
    {"AngestelltenMenueBauExtrasSpalte", 1, true},
    {"AngestelltenMenueBauExtrasZeile", 1, true},
    {"AngestelltenMenueSubMenueZurueckSpalte", 3, true},
    {"AngestelltenMenueSubMenueZurueckZeile", 2, true},
    {"AngestelltenMenueSubMenueVorSpalte", 4, true},
    {"AngestelltenMenueSubMenueVorZeile", 2, true},
    {"AngestelltenMenueSubMenueVerlassenSpalte", 5, true},
    {"AngestelltenMenueSubMenueVerlassenZeile", 2, true},
    {"AngestelltenMenueFusswegBauenSpalteJedesMenue", 2, true},
    {"AngestelltenMenueFusswegBauenZeileJedesMenue", 2, true},
    {"AngestelltenMenueEntlassenSpalte", 5, true},
    {"AngestelltenMenueEntlassenZeile", 1, true},
    {"AngestelltenMenueHungerErhoehenSpalte", 0, true},
    {"AngestelltenMenueHungerErhoehenZeile", 0, true},
    {"AngestelltenMenueSportErhoehenSpalte", 1, true},
    {"AngestelltenMenueSportErhoehenZeile", 0, true},
    {"AngestelltenMenueErholungErhoehenSpalte", 2, true},
    {"AngestelltenMenueErholungErhoehenZeile", 0, true},
    {"AngestelltenMenueSpassErhoehenSpalte", 3, true},
    {"AngestelltenMenueSpassErhoehenZeile", 0, true},
    {"AngestelltenMenueAbenteuerErhoehenSpalte", 4, true},
    {"AngestelltenMenueAbenteuerErhoehenZeile", 0, true},
    {"AngestelltenMenueHungerSenkenSpalte", 0, true},
    {"AngestelltenMenueHungerSenkenZeile", 1, true},
    {"AngestelltenMenueSportSenkenSpalte", 1, true},
    {"AngestelltenMenueSportSenkenZeile", 1, true},
    {"AngestelltenMenueErholungSenkenSpalte", 2, true},
    {"AngestelltenMenueErholungSenkenZeile", 1, true},
    {"AngestelltenMenueSpassSenkenSpalte", 3, true},
    {"AngestelltenMenueSpassSenkenZeile", 1, true},
    {"AngestelltenMenueAbenteuerSenkenSpalte", 4, true},
    {"AngestelltenMenueAbenteuerSenkenZeile", 1, true},
    {"AngestelltenMenueWerbungAllgemeinSpalte", 0, true},
    {"AngestelltenMenueWerbungAllgemeinZeile", 0, true},
    {"AngestelltenMenueWerbungFamilieSpalte", 1, true},
    {"AngestelltenMenueWerbungFamilieZeile", 0, true},
    {"AngestelltenMenueWerbungKulturSpalte", 2, true},
    {"AngestelltenMenueWerbungKulturZeile", 0, true},
    {"AngestelltenMenueWerbungSzeneSpalte", 3, true},
    {"AngestelltenMenueWerbungSzeneZeile", 0, true},
    {"AngestelltenMenueWerbungFitnessSpalte", 4, true},
    {"AngestelltenMenueWerbungFitnessZeile", 0, true},
    {"AngestelltenMenuePreisErhoehenSpalte", 0, true},
    {"AngestelltenMenuePreisErhoehenZeile", 1, true},
    {"AngestelltenMenuePreisSenkenSpalte", 1, true},
    {"AngestelltenMenuePreisSenkenZeile", 1, true},
    {"AngestelltenMenueGebaeudeAktivierenSpalte", 3, true},
    {"AngestelltenMenueGebaeudeAktivierenZeile", 1, true},
    {"AngestelltenMenueGebaeudeStilllegenSpalte", 4, true},
    {"AngestelltenMenueGebaeudeStilllegenZeile", 1, true},
    {"AngestelltenMenueGebaeudeAusspionierenSpalte", 1, true},
    {"AngestelltenMenueGebaeudeAusspionierenZeile", 1, true},
    {"AngestelltenMenueAngestelltenAusschaltenSpalte", 1, true},
    {"AngestelltenMenueAngestelltenAusschaltenZeile", 1, true},
    {"AngestelltenMenueSpionVerjagenSpalte", 1, true},
    {"AngestelltenMenueSpionVerjagenZeile", 1, true},
    {"AngestelltenMenueWanderbaustelleErrichtenSpalte", 1, true},
    {"AngestelltenMenueWanderbaustelleErrichtenZeile", 1, true},
    {"AngestelltenMenueUrlauberVerschreckenSpalte", 1, true},
    {"AngestelltenMenueUrlauberVerschreckenZeile", 1, true},
    {"AngestelltenMenueSabotageBehebenSpalte", 1, true},
    {"AngestelltenMenueSabotageBehebenZeile", 1, true},
    {"AngestelltenMenueSchleuseSabotierenSpalte", 1, true},
    {"AngestelltenMenueSchleuseSabotierenZeile", 1, true},
    {"SpielansichtMaximalerAbstandBeimSelektieren", 60.0, false},
    {"SpielAnsichtEngineFelderLicht1R", 2.4, false},
    {"SpielAnsichtEngineFelderLicht1G", 2.4, false},
    {"SpielAnsichtEngineFelderLicht1B", 2.3, false},
    {"SpielAnsichtEngineFelderLicht1X", -0.2, false},
    {"SpielAnsichtEngineFelderLicht1Y", -3.0, false},
    {"SpielAnsichtEngineFelderLicht1Z", -0.5, false},
    {"SpielAnsichtEngineFelderLicht1Range", 4000.0, false},
    {"SpielAnsichtEngineFelderLicht2R", 0.7, false},
    {"SpielAnsichtEngineFelderLicht2G", 0.7, false},
    {"SpielAnsichtEngineFelderLicht2B", 0.6, false},
    {"SpielAnsichtEngineFelderLicht2X", -0.2, false},
    {"SpielAnsichtEngineFelderLicht2Y", -3.0, false},
    {"SpielAnsichtEngineFelderLicht2Z", -2.0, false},
    {"SpielAnsichtEngineFelderLicht2Range", 4000.0, false},
    {"SpielAnsichtEngineHoehenStufe", 20.0, false},
    {"SpielAnsichtEngineKameraHoehe", 1500.0, false},
    {"SpielAnsichtEngineKameraReichweite", 3500.0, false},
    {"SpielAnsichtEngineCursorZeichenHoehe", 750.0, false},
    {"AngestelltenMenueUeberschriftenHoehe", 15.0, false},
    {"AngestelltenMenueButtonFeldOffsetX", 10.0, false},
    {"AngestelltenMenueButtonFeldOffsetY", 10.0, false},
    {"AngestelltenMenueButtonFeldBreite", 80.0, false},
    {"AngestelltenMenueButtonFeldHoehe", 80.0, false},
};
} // namespace

// Read in a folder without a constants file (a test before may have read a data root's), every
// constant holds its default.
TEST(SpielansichtKonstantenTest, OhneDateiGeltenDieVorgabenUndDieDarausBerechneten)
{
  // Declared first and therefore destroyed last, at the end of the test, when the working folder
  // has already been switched back and no longer points into it.
  const CTestOrdner ohneDatei;
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(ohneDatei.pfad());
  // Comes after the change of folder, because the constants file is looked for from the working
  // folder. In the other order the values of an earlier data root could still be in place.
  KKonstanten::zuruecksetzen();
  // The checks up to the restore are EXPECT on purpose: a failing ASSERT would leave the function
  // at once, and later tests would run in the temporary folder.
  EXPECT_EQ(KSaAnsicht::mcAnzahlRandfelderX, 5);
  EXPECT_EQ(KSaAnsicht::mcAnzahlRandfelderY, 17);
  EXPECT_EQ(KSaAnsicht::mcEinschraenkungDesMausBereichs, 70);
  // Compares with a tolerance of a few units in the last place, which suits decimal fractions that
  // float cannot hold exactly.
  EXPECT_FLOAT_EQ(KSaAnsicht::mcMaximalerAbstandBeimSelektieren, 60.0f);
  EXPECT_FLOAT_EQ(KSaEngine::mcKameraHoehe, 1500.0f);
  // Red and blue are taken for both lights because they differ within each light (2.4 and 2.3, 0.7
  // and 0.6), so swapped channels or swapped lights would show. Green has the same default as red.
  EXPECT_FLOAT_EQ(KSaEngine::mcFelderLicht1R, 2.4f);
  EXPECT_FLOAT_EQ(KSaEngine::mcFelderLicht1B, 2.3f);
  EXPECT_FLOAT_EQ(KSaEngine::mcFelderLicht2R, 0.7f);
  EXPECT_FLOAT_EQ(KSaEngine::mcFelderLicht2B, 0.6f);
  EXPECT_EQ(KSaMenue::mcAnzahlSpalten, 9);
  EXPECT_EQ(KSaMenue::mcAnzahlZeilen, 4);
  EXPECT_EQ(KSaMenue::mcKartenStrasseBauenSpalte, 9);
  // The name continues that of the ordinary footpath column, whose default is 8. Getting 2 shows
  // that the longer key is looked up as a whole and not mixed up with the shorter one.
  EXPECT_EQ(KSaMenue::mcFusswegBauenSpalteJedesMenue, 2);
  EXPECT_EQ(KSaMenue::mcSchleuseSabotierenZeile, 1);

  // The expected ratios are rounded to five decimals, hence the tolerance of 1e-5 instead of an
  // exact comparison. They hold for the default values, so changing a default that goes into them
  // means new numbers here.
  EXPECT_NEAR(KSaEngine::mcVerhaeltnisKameraVerschiebungZuHoehe, 1.38039f, 1e-5f);
  EXPECT_NEAR(KSaEngine::mcVerhaeltnisFeldBreiteZuHoehe, 1.70455f, 1e-5f);
  // Belongs to the default height step of 20, which makes about 1.53409 per unit: 20 * 1.53409 =
  // 30.6818.
  EXPECT_NEAR(KSaEngine::mcRealeHoehenStufe, 30.6818f, 1e-4f);
  // Calls the calculation with a step of its own instead of the constant. The result is
  // proportional to the step: 10 * 1.53409 = 15.3409, half of the value above.
  EXPECT_NEAR(KSpielAnsichtEngine::berechneRealeHoehenStufe(10.0f), 15.3409f, 1e-4f) << "a height step of 10 halves it";
  // The folder is restored before the reset, so that constants read from here on no longer come
  // from the empty folder.
  std::filesystem::current_path(vorher);
  KKonstanten::zuruecksetzen();
}

// A constant is found under its section name followed directly by its key, never under the key alone.
TEST(SpielansichtKonstantenTest, NamenSindAbschnittUndSchluessel)
{
  CTestDatenWurzel wurzel;
  // Three entries carry their section name and two, AnzahlRandfelderY and KameraReichweite, stand
  // alone. Every value differs from the default asked for below, so each result shows whether it
  // came from the file or from the fallback.
  wurzel.schreibe(KKonstanten::getDateiName(), "int\n{\nSpielansichtAnzahlRandfelderX = 9\nAnzahlRandfelderY = 3\n"
                                               "AngestelltenMenueAnzahlSpalten = 12\n}\nfloat\n{\n"
                                               "SpielAnsichtEngineKameraHoehe = 10.5\nKameraReichweite = 1.0\n}\n");
  // The file has to be written before the reset, otherwise the lookups would still answer from
  // what was read earlier.
  KKonstanten::zuruecksetzen();
  // Section "Spielansicht" and key "AnzahlRandfelderX" join to the first entry, so the file's 9
  // wins over the fallback 5.
  EXPECT_EQ(KSaAnsicht::getInt("AnzahlRandfelderX", 5), 9);
  // The lookup asks for "SpielansichtAnzahlRandfelderY", which the file lacks. The bare entry with
  // 3 must not be used, so the fallback 17 comes back.
  EXPECT_EQ(KSaAnsicht::getInt("AnzahlRandfelderY", 17), 17) << "the key alone is not the name";
  EXPECT_EQ(KSaMenue::getInt("AnzahlSpalten", 9), 12);
  // The same pair of cases for the float block: the full name gives 10.5, while the bare
  // KameraReichweite with 1.0 is passed over and 3500 is returned.
  EXPECT_FLOAT_EQ(KSaEngine::getFloat("KameraHoehe", 1500.0f), 10.5f);
  EXPECT_FLOAT_EQ(KSaEngine::getFloat("KameraReichweite", 3500.0f), 3500.0f);
  KKonstanten::zuruecksetzen();
}

// The shipped data's own choices, where they differ from the built-in values: the layout of the staff
// menus, and the line a drag holds the pointer above (the top of the status bar's band, 92 % of the
// screen).
const std::map<std::string, double> gMitgelieferteEigeneWahl = {
    {"SpielansichtEinschraenkungDesMausBereichs", 92},
    {"AngestelltenMenueZuGrasAendernSpalte", 0},
    {"AngestelltenMenueZuGrasAendernZeile", 0},
    {"AngestelltenMenueZuErdeAendernSpalte", 1},
    {"AngestelltenMenueZuErdeAendernZeile", 0},
    {"AngestelltenMenueZuStrandAendernSpalte", 2},
    {"AngestelltenMenueZuStrandAendernZeile", 0},
    {"AngestelltenMenueKartenStrasseBauenSpalte", 7},
    {"AngestelltenMenueKartenStrasseBauenZeile", 1},
    {"AngestelltenMenueSchleuseBauenSpalte", 6},
    {"AngestelltenMenueSchleuseBauenZeile", 1},
    {"AngestelltenMenueFlughafenBauenSpalte", 0},
    {"AngestelltenMenueFlughafenBauenZeile", 0},
    {"AngestelltenMenueNationalParkTurmBauenSpalte", 1},
    {"AngestelltenMenueNationalParkTurmBauenZeile", 0},
    {"AngestelltenMenueGebaeudeAusspionierenZeile", 0},
    {"AngestelltenMenueAngestelltenAusschaltenSpalte", 2},
    {"AngestelltenMenueAngestelltenAusschaltenZeile", 0},
    {"AngestelltenMenueSpionVerjagenSpalte", 3},
    {"AngestelltenMenueSpionVerjagenZeile", 0},
    {"AngestelltenMenueUrlauberVerschreckenSpalte", 2},
    {"AngestelltenMenueSabotageBehebenSpalte", 3}};

// The shipped file names every key of the three sections, each at its built-in default or at the
// shipped data's own choice, and nothing else of them.
TEST(SpielansichtKonstantenTest, MitgelieferteDateiHaeltDieVorgaben)
{
  // Kept because the working folder belongs to the whole process and the tests after this one
  // depend on it.
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  KKonstanten::zuruecksetzen();
  ASSERT_TRUE(KKonstanten::istDateiGelesen());
  // The loop runs over the table of defaults, so an entry in the map of own choices takes effect
  // only if its name is also in that table, spelled the same way.
  for (const SSaKonstante & k : gSaKonstanten)
  {
    // The own choice wins over the default: SpielansichtEinschraenkungDesMausBereichs is expected
    // at 92, not 70. SpielansichtAnzahlRandfelderX has no entry in the map and stays at 5. Column
    // and row are separate names, so one may differ alone, as for GebaeudeAusspionieren, where
    // only the row does.
    const auto eigen = gMitgelieferteEigeneWahl.find(k.name);
    const double erwartet = eigen != gMitgelieferteEigeneWahl.end() ? eigen->second : k.wert;
    // The fallback -12345 equals no expected value, so a name missing from the shipped file fails.
    // With the real default as fallback, a missing name would go unnoticed wherever the file is
    // meant to keep the default.
    if (k.ganz)
      EXPECT_EQ(KSaFrage::getInt(k.name, -12345), static_cast<int>(erwartet)) << k.name;
    else
      EXPECT_FLOAT_EQ(KSaFrage::getFloat(k.name, -12345.0f), static_cast<float>(erwartet)) << k.name;
  }
  // Has to follow the loop, whose lookups use up the names of the table. What is left over may
  // belong to other sections, but must not begin with one of these three. The check is
  // case-sensitive: "Spielansicht" does not cover "SpielAnsichtEngine", so both are listed. rfind
  // from position 0 gives 0 only when the name starts with the section.
  for (const std::string & name : KSaFrage::getNamenDieNichtBenutztWurden())
    for (const char * abschnitt : {"Spielansicht", "SpielAnsichtEngine", "AngestelltenMenue"})
      EXPECT_NE(name.rfind(abschnitt, 0), 0u) << name << " fragt keine Konstante ab";
  KKonstanten::zuruecksetzen();
  std::filesystem::current_path(vorher);
}
