#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlSchleuseBauen.h"
#include "simulation/commands/CSimulationsBefehlWegAbreissen.h"
#include "simulation/commands/CSimulationsBefehlWegBauen.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CSchleusenVerwaltung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr unsigned int ckBefehlSpielerStrasse = KTestArten::mcSA_SpielerStrasse;
constexpr unsigned int ckBefehlKarte = KTestArten::mcSA_KartenStrasse;
constexpr unsigned int ckBefehlFuss = KTestArten::mcSA_Fussweg;
// Piece bits toward the lower-left, lower-right, upper-right and upper-left neighbour.
constexpr unsigned int ckBefehlLU = 1, ckBefehlRU = 2, ckBefehlRO = 4, ckBefehlLO = 8;

class StrassenBefehlTest : public ABefehlsTest
{
protected:
  void lege(const CKoordinate & start, const CKoordinate & ende, unsigned int art)
  {
    CStrassenBauFlaeche route(&mMap, start, ende);
    route.StrasseBauenOhneSicherheitsabfrage(art);
  }
};
} // namespace

// A footpath of five fields of which two carry footpath already costs three fields; the employer's
// balance may equal the price. The same route as player road costs all five fields.
TEST_F(StrassenBefehlTest, PreisZaehltNurFelderOhneDieArt)
{
  lege({5, 5}, {6, 6}, ckBefehlFuss);
  CTestBefehlsVermittlerSchleife schleife(&mSpieler);
  CStrassenBauFlaeche route(&mMap, {4, 4}, {8, 8});

  setzeGeld(mSpieler, 1499);
  CSimulationsBefehlBauarbeiterBautWeg knapp(route, ckBefehlFuss, &mBauarbeiter);
  EXPECT_FALSE(knapp.istAusfuehrbar());
  EXPECT_EQ(fehlerText(), "Nicht genug Geld");

  setzeGeld(mSpieler, 1500);
  CSimulationsBefehlBauarbeiterBautWeg fussweg(CIntvector2D(4, 4), CKoordinate(8, 8), ckBefehlFuss, &mBauarbeiter);
  ASSERT_TRUE(fussweg.istAusfuehrbar());
  fussweg.schickeAb();
  EXPECT_EQ(geld(mSpieler), 0);
  for (int i = 4; i <= 8; ++i)
    EXPECT_TRUE(hatArt({i, i}, ckBefehlFuss)) << i;

  setzeGeld(mSpieler, 5000);
  CSimulationsBefehlBauarbeiterBautWeg strasse(CIntvector2D(4, 6), CKoordinate(8, 10), ckBefehlSpielerStrasse,
                                               &mBauarbeiter);
  ASSERT_TRUE(strasse.istAusfuehrbar());
  strasse.schickeAb();
  EXPECT_EQ(geld(mSpieler), 0);
  EXPECT_TRUE(hatArt({6, 8}, ckBefehlSpielerStrasse));
  EXPECT_EQ(schleife.mTexte.size(), 2u);
}

// A route is paid only for the fields it is laid on. A road costs nothing on a field that a
// footpath curve blocks. A guest's footpath whose fields lie in the host's area only is refused on
// every machine, with a log line, and costs nothing; one that leaves the guest's area is laid and
// paid inside it.
TEST_F(StrassenBefehlTest, BezahltNurGelegteFelder)
{
  {
    CTestBefehlsVermittlerSchleife schleife(&mSpieler);
    feld({6, 8}).addStrasse(ckBefehlFuss, ckBefehlLU | ckBefehlRU);
    setzeGeld(mSpieler, 4000);
    CSimulationsBefehlBauarbeiterBautWeg strasse(CIntvector2D(4, 6), CKoordinate(8, 10), ckBefehlSpielerStrasse,
                                                 &mBauarbeiter);
    ASSERT_TRUE(strasse.istAusfuehrbar());
    strasse.schickeAb();
    EXPECT_EQ(geld(mSpieler), 0);
    EXPECT_FALSE(hatArt({6, 8}, ckBefehlSpielerStrasse));
    EXPECT_TRUE(hatArt({7, 9}, ckBefehlSpielerStrasse));
  }

  // Two areas side by side need a larger map than the fixture's.
  CMap karte{CIntvector2D(60, 60)};
  setzeAlleHoehen(karte, 1);
  struct CKarteZurueck
  {
    CTestSimulation & simulation;
    CMap * vorher;
    ~CKarteZurueck() { simulation.mpMap = vorher; }
  } zurueck{mSimulation, mSimulation.mpMap};
  mSimulation.mpMap = &karte;
  CTestSpieler host;
  host.stelleInformationAuf({42, 42});
  CTestSpieler gast;
  gast.stelleInformationAuf({10, 10});
  CBauarbeiter gastBauarbeiter{mBauarbeiterTyp};
  gastBauarbeiter.setArbeitgeber(&gast);
  ASSERT_TRUE(gast.istKoordinateImEinzugsgebietDerFeriantenInformationen({24, 24}));
  ASSERT_FALSE(gast.istKoordinateImEinzugsgebietDerFeriantenInformationen({25, 25}));
  ASSERT_TRUE(host.istKoordinateImEinzugsgebietDerFeriantenInformationen({40, 40}));
  auto hatFussweg = [&karte](int i) { return karte.getFeld({i, i})->istVonStrassenArt(ckBefehlFuss); };

  CTestBefehlsVermittlerSchleife schleife(&gast);
  CLogMitschnitt log;
  setzeGeld(gast, 2500);
  CSimulationsBefehlBauarbeiterBautWeg fremd(CIntvector2D(40, 40), CKoordinate(44, 44), ckBefehlFuss, &gastBauarbeiter);
  EXPECT_FALSE(fremd.istAusfuehrbar());
  // Sent all the same, as a forged order would be: every machine refuses it.
  fremd.schickeAb();
  EXPECT_EQ(geld(gast), 2500);
  for (int i = 40; i <= 44; ++i)
    EXPECT_FALSE(hatFussweg(i)) << i;
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "kein Feld des Weges liegt frei im Gebiet des Spielers"));

  setzeGeld(gast, 2500);
  CSimulationsBefehlBauarbeiterBautWeg halb(CIntvector2D(20, 20), CKoordinate(28, 28), ckBefehlFuss, &gastBauarbeiter);
  ASSERT_TRUE(halb.istAusfuehrbar());
  halb.schickeAb();
  EXPECT_EQ(geld(gast), 0);
  for (int i = 20; i <= 28; ++i)
    EXPECT_EQ(hatFussweg(i), i <= 24) << i;
}

// Both tests always run: the route's refusal empties the text that the money test left.
TEST_F(StrassenBefehlTest, BeideTestsScheiternOhneText)
{
  feld({6, 6}).setUntergrund(KTestArten::mcUA_Fels);
  setzeGeld(mSpieler, 0);
  ASimulationsBefehl::setLetzterFehlerAlsString("alt");
  CSimulationsBefehlBauarbeiterBautWeg befehl(CIntvector2D(4, 4), CKoordinate(8, 8), ckBefehlFuss, &mBauarbeiter);
  EXPECT_FALSE(befehl.istAusfuehrbar());
  EXPECT_EQ(fehlerText(), "");

  // A builder without employer is refused; the text is emptied but not set.
  CAngestelltenTestTyp arbeitslosTyp;
  CBauarbeiter arbeitslos(arbeitslosTyp);
  CSimulationsBefehlBauarbeiterBautWeg ohne(CIntvector2D(4, 4), CKoordinate(4, 4), ckBefehlFuss, &arbeitslos);
  ASimulationsBefehl::setLetzterFehlerAlsString("alt");
  EXPECT_FALSE(ohne.istAusfuehrbar());
  EXPECT_EQ(fehlerText(), "");
}

// One field loses its player road and footpath but keeps its map road; each neighbour loses only the
// piece that faces the field. In the editor the map road goes too.
TEST_F(StrassenBefehlTest, AbreissenBehaeltKartenstrassenAusserImEditor)
{
  for (const bool editor : {false, true})
  {
    SCOPED_TRACE(editor ? "Editor" : "Spiel");
    const CKoordinate c(6, 6);
    const CKoordinate lu(5, 7), ru(7, 7), ro(7, 5), lo(5, 5);
    for (const CKoordinate & k : {c, lu, ru, ro, lo})
      feld(k).abreissenStrasse();
    feld(c).addStrasse(ckBefehlSpielerStrasse, ckBefehlLO | ckBefehlRU);
    feld(c).addStrasse(ckBefehlKarte, ckBefehlLU | ckBefehlRO);
    feld(c).addStrasse(ckBefehlFuss, ckBefehlLO);
    feld(lo).addStrasse(ckBefehlSpielerStrasse, ckBefehlRU | ckBefehlLO);
    feld(lo).addStrasse(ckBefehlFuss, ckBefehlRU | ckBefehlLU);
    feld(ru).addStrasse(ckBefehlSpielerStrasse, ckBefehlLO | ckBefehlRU);
    feld(lu).addStrasse(ckBefehlKarte, ckBefehlRO | ckBefehlLU);
    feld(ro).addStrasse(ckBefehlKarte, ckBefehlLU | ckBefehlRO);

    CEditierModus modus(editor);
    CBauFlaeche flaeche(&mMap, c, 1, 1);
    CSimulationsBefehlWegAbreissen befehl(flaeche);
    EXPECT_TRUE(befehl.istAusfuehrbar());
    befehl.fuehreAusOhneMapVeraenderungenAusloesen();

    EXPECT_EQ(feld(c).getStrassenStueck(ckBefehlSpielerStrasse), 0u);
    EXPECT_EQ(feld(c).getStrassenStueck(ckBefehlFuss), 0u);
    EXPECT_EQ(feld(c).getStrassenStueck(ckBefehlKarte), editor ? 0u : (ckBefehlLU | ckBefehlRO));
    EXPECT_EQ(feld(lo).getStrassenStueck(ckBefehlSpielerStrasse), ckBefehlLO);
    EXPECT_EQ(feld(lo).getStrassenStueck(ckBefehlFuss), ckBefehlLU);
    EXPECT_EQ(feld(ru).getStrassenStueck(ckBefehlSpielerStrasse), ckBefehlRU);
    EXPECT_EQ(feld(lu).getStrassenStueck(ckBefehlKarte), editor ? ckBefehlLU : (ckBefehlRO | ckBefehlLU));
    EXPECT_EQ(feld(ro).getStrassenStueck(ckBefehlKarte), editor ? ckBefehlRO : (ckBefehlLU | ckBefehlRO));

    // The neighbours in the walk's order (lower-left, lower-right, upper-right, upper-left) where
    // something changed, then the field itself.
    std::vector<CKoordinate> geaendert;
    for (const CMapVeraenderung & v : befehl.getMapVeraenderungen())
      geaendert.push_back(v.mIterator.getKoordinate());
    EXPECT_EQ(geaendert,
              editor ? (std::vector<CKoordinate>{lu, ru, ro, lo, c}) : (std::vector<CKoordinate>{ru, lo, c}));
  }
}

// Fields of a conflict keep their roads unless the removal is forced, and forcing holds for one run.
TEST_F(StrassenBefehlTest, AbreissenImKonfliktgebietNurErzwungen)
{
  CTestSpieler verteidiger, angreifer;
  erzeugeKonflikt(mMap, verteidiger, {4, 4}, angreifer, {14, 14});
  const CKoordinate c(8, 8);
  ASSERT_TRUE(CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(c));
  CBauFlaeche flaeche(&mMap, c, 1, 1);
  CSimulationsBefehlWegAbreissen befehl(flaeche);

  feld(c).addStrasse(ckBefehlFuss, ckBefehlLO);
  befehl.fuehreAus();
  EXPECT_TRUE(hatArt(c, ckBefehlFuss));
  befehl.fuehreAusAuchImKonfliktGebiet();
  EXPECT_FALSE(hatArt(c, ckBefehlFuss));
  feld(c).addStrasse(ckBefehlFuss, ckBefehlLO);
  befehl.fuehreAus();
  EXPECT_TRUE(hatArt(c, ckBefehlFuss));
  EXPECT_TRUE(befehl.getMapVeraenderungen().empty());
}

// A lock needs a footpath on a field without a lock; it is built through the broker's text.
TEST_F(StrassenBefehlTest, SchleuseNurAufFusswegOhneSchleuse)
{
  CSchleusenVerwaltung verwaltung;
  CTestBefehlsVermittlerSchleife schleife(&mSpieler);
  feld({4, 4}).addStrasse(ckBefehlFuss, ckBefehlLO | ckBefehlRU);
  feld({4, 4}).addStrasse(ckBefehlSpielerStrasse, ckBefehlLU | ckBefehlRO);
  feld({6, 4}).addStrasse(ckBefehlSpielerStrasse, ckBefehlLU | ckBefehlRO);

  // The check gives its reason to the one who asks, whatever stood before.
  ASimulationsBefehl::setLetzterFehlerAlsString("von vorher");
  for (const CKoordinate & k : {CKoordinate(6, 4), CKoordinate(40, 40)})
  {
    CSimulationsBefehlSchleuseBauen befehl(k);
    ASimulationsBefehl::SAblehnung warum;
    EXPECT_FALSE(ASimulationsBefehl::pruefe([&] { return befehl.istAusfuehrbar(); }, warum));
    EXPECT_EQ(warum.grund, befehl.warumNichtBaubar());
  }
  // The tool tells the player why, in words; a field that takes a lock has no reason.
  EXPECT_STREQ(CSimulationsBefehlSchleuseBauen({6, 4}).warumNichtBaubar(),
               "Eine Schleuse geh\xF6rt auf einen Fu\xDFweg, am besten auf das offene Ende einer R\xF6hre");
  EXPECT_STREQ(CSimulationsBefehlSchleuseBauen({40, 40}).warumNichtBaubar(), "Au\xDF" "erhalb der Karte");
  EXPECT_EQ(CSimulationsBefehlSchleuseBauen({4, 4}).warumNichtBaubar(), nullptr);
  // A sender that names its player hears before sending that the field lies outside its offices' reach.
  CTestSpieler ohneBuero;
  CSimulationsBefehlSchleuseBauen fremd({4, 4});
  fremd.setHandelnderSpieler(&ohneBuero);
  EXPECT_STREQ(fremd.warumNichtBaubar(), "Schleusen nur im Einzugsgebiet Ihrer Informationen");
  fremd.setHandelnderSpieler(&mSpieler);
  EXPECT_EQ(fremd.warumNichtBaubar(), nullptr);

  CSimulationsBefehlSchleuseBauen schleuse({4, 4});
  ASSERT_TRUE(schleuse.istAusfuehrbar());
  schleuse.schickeAb();
  EXPECT_TRUE(verwaltung.hatSchleuse({4, 4}));
  EXPECT_EQ(schleife.mTexte.back(), "CSimulationsBefehlSchleuseBauen ().serialisiereVon(istrstream(\" (4,4)  \")) ");
  EXPECT_FALSE(schleuse.istAusfuehrbar());
  EXPECT_STREQ(schleuse.warumNichtBaubar(), "Hier steht schon eine Schleuse");

  // Sent again regardless: the repeated check refuses the second lock.
  CLogMitschnitt log;
  schleuse.schickeAb();
  EXPECT_EQ(verwaltung.getSchleusen().size(), 1u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "steht schon eine Schleuse oder kein Fussweg"));
}

// The unpaid route is laid only where the kind may go; from a coordinate it is one field.
TEST_F(StrassenBefehlTest, UnbezahlterWegNurWoErMoeglichIst)
{
  setzeGeld(mSpieler, 100);
  CSimulationsBefehlWegBauen feldWeg(CKoordinate(3, 3), static_cast<unsigned char>(ckBefehlFuss));
  feldWeg.fuehreAus();
  EXPECT_TRUE(hatArt({3, 3}, ckBefehlFuss));
  EXPECT_EQ(geld(mSpieler), 100);

  feld({12, 12}).setUntergrund(KTestArten::mcUA_Fels);
  CStrassenBauFlaeche route(&mMap, {10, 10}, {14, 14});
  CSimulationsBefehlStrasseBauen strasse(route);
  strasse.fuehreAusOhneMapVeraenderungenAusloesen();
  EXPECT_TRUE(strasse.getMapVeraenderungen().empty());
  EXPECT_FALSE(hatArt({10, 10}, ckBefehlSpielerStrasse));
}
