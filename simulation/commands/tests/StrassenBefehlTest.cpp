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
constexpr unsigned int ckSpielerStrasse = KTestArten::mcSA_SpielerStrasse;
constexpr unsigned int ckKarte = KTestArten::mcSA_KartenStrasse;
constexpr unsigned int ckFuss = KTestArten::mcSA_Fussweg;
// Piece bits toward the lower-left, lower-right, upper-right and upper-left neighbour.
constexpr unsigned int ckLU = 1, ckRU = 2, ckRO = 4, ckLO = 8;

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
  lege({5, 5}, {6, 6}, ckFuss);
  CTestBefehlsVermittlerSchleife schleife(&mSpieler);
  CStrassenBauFlaeche route(&mMap, {4, 4}, {8, 8});

  setzeGeld(mSpieler, 1499);
  CSimulationsBefehlBauarbeiterBautWeg knapp(route, ckFuss, &mBauarbeiter);
  EXPECT_FALSE(knapp.istAusfuehrbar());
  EXPECT_EQ(fehlerText(), "Nicht genug Geld");

  setzeGeld(mSpieler, 1500);
  CSimulationsBefehlBauarbeiterBautWeg fussweg(CIntvector2D(4, 4), CKoordinate(8, 8), ckFuss, &mBauarbeiter);
  ASSERT_TRUE(fussweg.istAusfuehrbar());
  fussweg.schickeAb();
  EXPECT_EQ(geld(mSpieler), 0);
  for (int i = 4; i <= 8; ++i)
    EXPECT_TRUE(hatArt({i, i}, ckFuss)) << i;

  setzeGeld(mSpieler, 5000);
  CSimulationsBefehlBauarbeiterBautWeg strasse(CIntvector2D(4, 6), CKoordinate(8, 10), ckSpielerStrasse, &mBauarbeiter);
  ASSERT_TRUE(strasse.istAusfuehrbar());
  strasse.schickeAb();
  EXPECT_EQ(geld(mSpieler), 0);
  EXPECT_TRUE(hatArt({6, 8}, ckSpielerStrasse));
  EXPECT_EQ(schleife.mTexte.size(), 2u);
}

// Both tests always run: the route's refusal empties the text that the money test left.
TEST_F(StrassenBefehlTest, BeideTestsScheiternOhneText)
{
  feld({6, 6}).setUntergrund(KTestArten::mcUA_Fels);
  setzeGeld(mSpieler, 0);
  ASimulationsBefehl::setLetzterFehlerAlsString("alt");
  CSimulationsBefehlBauarbeiterBautWeg befehl(CIntvector2D(4, 4), CKoordinate(8, 8), ckFuss, &mBauarbeiter);
  EXPECT_FALSE(befehl.istAusfuehrbar());
  EXPECT_EQ(fehlerText(), "");

  // A builder without employer is refused; the text is emptied but not set.
  CBauarbeiter arbeitslos;
  CSimulationsBefehlBauarbeiterBautWeg ohne(CIntvector2D(4, 4), CKoordinate(4, 4), ckFuss, &arbeitslos);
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
    feld(c).addStrasse(ckSpielerStrasse, ckLO | ckRU);
    feld(c).addStrasse(ckKarte, ckLU | ckRO);
    feld(c).addStrasse(ckFuss, ckLO);
    feld(lo).addStrasse(ckSpielerStrasse, ckRU | ckLO);
    feld(lo).addStrasse(ckFuss, ckRU | ckLU);
    feld(ru).addStrasse(ckSpielerStrasse, ckLO | ckRU);
    feld(lu).addStrasse(ckKarte, ckRO | ckLU);
    feld(ro).addStrasse(ckKarte, ckLU | ckRO);

    CEditierModus modus(editor);
    CBauFlaeche flaeche(&mMap, c, 1, 1);
    CSimulationsBefehlWegAbreissen befehl(flaeche);
    EXPECT_TRUE(befehl.istAusfuehrbar());
    befehl.fuehreAusOhneMapVeraenderungenAusloesen();

    EXPECT_EQ(feld(c).getStrassenStueck(ckSpielerStrasse), 0u);
    EXPECT_EQ(feld(c).getStrassenStueck(ckFuss), 0u);
    EXPECT_EQ(feld(c).getStrassenStueck(ckKarte), editor ? 0u : (ckLU | ckRO));
    EXPECT_EQ(feld(lo).getStrassenStueck(ckSpielerStrasse), ckLO);
    EXPECT_EQ(feld(lo).getStrassenStueck(ckFuss), ckLU);
    EXPECT_EQ(feld(ru).getStrassenStueck(ckSpielerStrasse), ckRU);
    EXPECT_EQ(feld(lu).getStrassenStueck(ckKarte), editor ? ckLU : (ckRO | ckLU));
    EXPECT_EQ(feld(ro).getStrassenStueck(ckKarte), editor ? ckRO : (ckLU | ckRO));

    // The neighbours in the walk's order (lower-left, lower-right, upper-right, upper-left) where
    // something changed, then the field itself.
    std::vector<CKoordinate> geaendert;
    for (const CMapVeraenderung & v : befehl.getMapVeraenderungen())
      geaendert.push_back(v.mIterator.getKoordinate());
    EXPECT_EQ(geaendert, editor ? (std::vector<CKoordinate>{lu, ru, ro, lo, c}) : (std::vector<CKoordinate>{ru, lo, c}));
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

  feld(c).addStrasse(ckFuss, ckLO);
  befehl.fuehreAus();
  EXPECT_TRUE(hatArt(c, ckFuss));
  befehl.fuehreAusAuchImKonfliktGebiet();
  EXPECT_FALSE(hatArt(c, ckFuss));
  feld(c).addStrasse(ckFuss, ckLO);
  befehl.fuehreAus();
  EXPECT_TRUE(hatArt(c, ckFuss));
  EXPECT_TRUE(befehl.getMapVeraenderungen().empty());
}

// A lock needs a footpath on a field without a lock; it is built through the broker's text.
TEST_F(StrassenBefehlTest, SchleuseNurAufFusswegOhneSchleuse)
{
  CSchleusenVerwaltung verwaltung;
  CTestBefehlsVermittlerSchleife schleife(&mSpieler);
  feld({4, 4}).addStrasse(ckFuss, ckLO | ckRU);
  feld({4, 4}).addStrasse(ckSpielerStrasse, ckLU | ckRO);
  feld({6, 4}).addStrasse(ckSpielerStrasse, ckLU | ckRO);

  ASimulationsBefehl::setLetzterFehlerAlsString("von vorher");
  EXPECT_FALSE(CSimulationsBefehlSchleuseBauen({6, 4}).istAusfuehrbar());
  EXPECT_FALSE(CSimulationsBefehlSchleuseBauen({40, 40}).istAusfuehrbar());
  EXPECT_EQ(fehlerText(), "von vorher");

  CSimulationsBefehlSchleuseBauen schleuse({4, 4});
  ASSERT_TRUE(schleuse.istAusfuehrbar());
  schleuse.schickeAb();
  EXPECT_TRUE(verwaltung.hatSchleuse({4, 4}));
  EXPECT_EQ(schleife.mTexte.back(), "CSimulationsBefehlSchleuseBauen ().serialisiereVon(istrstream(\" (4,4)  \")) ");
  EXPECT_FALSE(schleuse.istAusfuehrbar());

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
  CSimulationsBefehlWegBauen feldWeg(CKoordinate(3, 3), static_cast<unsigned char>(ckFuss));
  feldWeg.fuehreAus();
  EXPECT_TRUE(hatArt({3, 3}, ckFuss));
  EXPECT_EQ(geld(mSpieler), 100);

  feld({12, 12}).setUntergrund(KTestArten::mcUA_Fels);
  CStrassenBauFlaeche route(&mMap, {10, 10}, {14, 14});
  CSimulationsBefehlStrasseBauen strasse(route);
  strasse.fuehreAusOhneMapVeraenderungenAusloesen();
  EXPECT_TRUE(strasse.getMapVeraenderungen().empty());
  EXPECT_FALSE(hatArt({10, 10}, ckSpielerStrasse));
}
