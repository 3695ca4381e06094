/*
 * These tests check the settings from which a map's relief is chosen: their defaults, that copies
 * keep them, and which form suits which world. The questions about forms are answered from the
 * names passed in, not from the form currently set.
 */
#include "simulation/map/CRelief.h"

#include <gtest/gtest.h>

TEST(CReliefTest, VorgabenUndKopie)
{
  CRelief relief;
  EXPECT_EQ(relief.getForm().getWert().getText(), "Atoll");
  // The default form has a value but no display text.
  EXPECT_TRUE(relief.getForm().getText().getText().empty());
  EXPECT_EQ(relief.getMapGroesse().getWert(), CIntvector2D(61, 61));
  EXPECT_EQ(relief.getHoehe().getWert(), 5);
  EXPECT_DOUBLE_EQ(relief.getLandMenge().getWert().getWert(), 0.5);
  EXPECT_EQ(relief.getAnzahl(), 3);
  EXPECT_TRUE(relief.istReliefInWeltErlaubt("StrandWelt", relief.getForm().getWert().getText()));

  // Entries are kept whole: display text, value and the further number.
  TSpinButtonDatenTyp<CText> savanne(CWText(L"Savanne"), CText("Savanne"));
  savanne.setZusatzWert(7);
  relief.setForm(savanne);
  relief.setAnzahl(9);
  CRelief kopie;
  // Assignment must replace the defaults of an existing object; the copy constructor is checked
  // separately below.
  kopie = relief;
  EXPECT_EQ(kopie.getForm().getText().getText(), L"Savanne");
  EXPECT_EQ(kopie.getForm().getZusatzWert(), 7);
  EXPECT_EQ(kopie.getAnzahl(), 9);
  EXPECT_EQ(CRelief(relief).getForm().getWert().getText(), "Savanne");
}

TEST(CReliefTest, FormenJeWeltUndAnzahlBeschriftung)
{
  const CRelief relief;
  struct SFall
  {
    const char * welt;
    const char * form;
    bool erlaubt;
  };
  const SFall faelle[] = {
    {"StrandWelt", "Insel", true},        {"StrandWelt", "Vulkaninsel", true}, {"StrandWelt", "Savanne", false},
    {"SafariWelt", "Savanne", true},      {"SafariWelt", "Atoll", false},      {"TiefseeWelt", "Riff", true},
    {"TiefseeWelt", "Riffansammlung", true}, {"TestWelt", "Ebene", false},     {"StrandWelt", "atoll", false},
    {"strandwelt", "Atoll", false},       {"StrandWelt", "Gebirge", false},
  };
  // Names must match exactly, including case, so "atoll" and "strandwelt" are refused. An
  // unsuitable pairing gives false as well.
  for (const SFall & f : faelle)
    EXPECT_EQ(relief.istReliefInWeltErlaubt(f.welt, f.form), f.erlaubt) << f.welt << " " << f.form;

  EXPECT_EQ(relief.istAnzahlAnHoehenEinstellbar("Gebirge"), "Anzahl Gipfel");
  EXPECT_EQ(relief.istAnzahlAnHoehenEinstellbar("Inselgruppe"), "Anzahl Inseln");
  EXPECT_EQ(relief.istAnzahlAnHoehenEinstellbar("Riffansammlung"), "Anzahl Riffe");
  // The result is a label, not a yes or no: an empty one means that the form has no adjustable
  // number.
  EXPECT_EQ(relief.istAnzahlAnHoehenEinstellbar("Ebene"), "");
  EXPECT_EQ(relief.istAnzahlAnHoehenEinstellbar("gebirge"), "");
}
