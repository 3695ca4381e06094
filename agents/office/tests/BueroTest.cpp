#include "agents/commands/tests/AgentenTestHilfen.h"
#include "agents/office/CBuero.h"
#include "agents/office/KAgenten.h"
#include "agents/office/KAgentenMenue.h"
#include "agents/toucan/CTukanMenue.h"
#include "agents/toucan/CTukanMenueOptionen.h"
#include "agents/toucan/CTukanMenueSpeichern.h"
#include "foundation/KKonstanten.h"

namespace
{
// Opens the prefixed look-up of the constants class to the test.
struct SAgentenMenueBlick : KAgentenMenue
{
  static float wert(const std::string & name, float standard) { return getFloat(name, standard); }
};
} // namespace

TEST(BueroTest, BautDasTukanMenueBeiJedemOeffnenNeuUndRaeumtEsWeg)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  spiel.fabrik.reset();
  const std::size_t kinder = spiel.wurzel->getUnterViewListe().size();
  {
    CBuero buero(*spiel.wurzel);
    ASSERT_NE(buero.getAgentenBefehlsFabrik(), nullptr);
    EXPECT_EQ(buero.getTukanMenue(), nullptr);

    spiel.zustand->oeffneMenue(MENUE_Tukan);
    CTukanMenue * menue = buero.getTukanMenue();
    ASSERT_NE(menue, nullptr);
    EXPECT_TRUE(menue->istSichtbar());
    EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder + 1);

    // A reopened menu starts again on its first tab.
    menue->selektiereSchalter(2);
    EXPECT_TRUE(menue->getSeiteOptionen()->istSichtbar());
    spiel.zustand->oeffneMenue(MENUE_Tukan);
    ASSERT_NE(buero.getTukanMenue(), nullptr);
    EXPECT_TRUE(buero.getTukanMenue()->getSeiteSpeichern()->istSichtbar());
    EXPECT_FALSE(buero.getTukanMenue()->getSeiteOptionen()->istSichtbar());
    EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder + 1);

    // Any other menu closes it.
    spiel.zustand->oeffneMenue(MENUE_Reiseleiter);
    EXPECT_EQ(buero.getTukanMenue(), nullptr);
    EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder);
    EXPECT_EQ(buero.getAgentenBefehlsFabrik()->getAnzahlBefehle(), 0);
    spiel.zustand->oeffneMenue(MENUE_Tukan);
  }
  // The office took its open menu with it and listens no more.
  EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder);
  spiel.zustand->oeffneMenue(MENUE_Tukan);
  EXPECT_EQ(spiel.wurzel->getUnterViewListe().size(), kinder);
}

TEST(AgentenKonstantenTest, FesteWerteUndWerteMitPraefix)
{
  EXPECT_EQ(KAgenten::mcMaxAgentenGrafikGroesse, CIntvector2D(180, 220));
  EXPECT_EQ(KAgenten::mcAnimationsTypDateiEndung, ".dat");
  EXPECT_EQ(KAgentenMenue::mcAnzahlSpalten, 6);
  EXPECT_EQ(KAgentenMenue::mcAnzahlZeilen, 3);
  // The shipped constants file names none of them.
  EXPECT_FLOAT_EQ(KAgentenMenue::mcUeberschriftenHoehe, 15.0f);
  EXPECT_FLOAT_EQ(KAgentenMenue::mcButtonFeldOffsetX, 10.0f);
  EXPECT_FLOAT_EQ(KAgentenMenue::mcButtonFeldOffsetY, 10.0f);
  EXPECT_FLOAT_EQ(KAgentenMenue::mcButtonFeldBreite, 80.0f);
  EXPECT_FLOAT_EQ(KAgentenMenue::mcButtonFeldHoehe, 80.0f);

  // Only the name behind the prefix counts.
  CTestDatenWurzel wurzel;
  wurzel.schreibe(KKonstanten::getDateiName(),
                  "int\n{\n}\nfloat\n{\nAgentenMenueButtonFeldBreite = 55.5\nButtonFeldHoehe = 33.0\n}\n");
  KKonstanten::zuruecksetzen();
  EXPECT_FLOAT_EQ(SAgentenMenueBlick::wert("ButtonFeldBreite", 80.0f), 55.5f);
  EXPECT_FLOAT_EQ(SAgentenMenueBlick::wert("ButtonFeldHoehe", 80.0f), 80.0f);
  KKonstanten::zuruecksetzen();
}
