// The game view on the shipped data: its mode table, the dispatch of one mouse state, the cursor
// functions, the tool actions that send commands, and the rising money texts.

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/audio/CAudioMeldungsGenerator.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/tests/SpielAnsichtTestHilfen.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CFeld.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/tests/SzenenZeichnerTestHilfen.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "simulation/core/CSimulation.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CMotion.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterHebtLand.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CGeld.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CSpion.h"

#include "simulation/commands/CSimulationsBefehlWerbungAllgemein.h"
#include "simulation/core/tests/CMitAnderenSpielen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace
{
struct SSaTasten : KTasten
{
  static constexpr int speichern = mcTC_Tukan_Speichern; // Ctrl+F2
};

struct SSaDarstellung : KDarstellung
{
  static constexpr int groesse = mcStandardSchriftgroesse;
};

class SpielAnsichtTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(s.spiel.gestartet); }
  void TearDown() override
  {
    CHelfer::schalteGlobalesFlagAus("Editieren");
    ASimulationsBefehl::mFehlerMeldung.clear();
  }

  std::string zelle(TSpielansichtsModus modus, int spalte)
  {
    return CSpielAnsicht::getFunktionsName(s.ansicht().getSpielAnsichtFunktionen()[modus][static_cast<std::size_t>(spalte)]);
  }
  void modus(TSpielansichtsModus m) { s.zustand().setSpielAnsichtsModus(m, nullptr); }
  TSpielansichtsModus modus() { return s.zustand().getSpielMenueModus()->getSpielAnsichtsModus(); }
  IGebaeude * platziere(const std::string & typName, const CKoordinate & feld, ISpieler * besitzer)
  {
    return s.platziere(typName, feld, besitzer);
  }

  CSaSpiel s;
};

// A network game's broker; its cycle does nothing.
class CSaNetzVermittler : public ABefehlsVermittlerNetzwerk
{
public:
  void JemandHatInitialisierungBeendet() override {}
  void neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> &) override {}
  void wennExekutionsTakt() override {}
  void wennWeiterTakt() override {}
  void beendeInitialisierung() override {}
};

class CSaCursorMitschrift : public CSpielAnsichtsCursor::TVerbindung
{
public:
  void aufrufen(const CSpielAnsichtsCursor * cursor) override
  {
    aktiv.push_back(cursor->istAktiv());
    ursprung.push_back(cursor->getBauFlaeche() ? cursor->getBauFlaeche()->getFeldKoordinate() : CKoordinate(-9, -9));
  }
  std::vector<bool> aktiv;
  std::vector<CKoordinate> ursprung;
};
} // namespace

// The rows as the tool modes need them; columns 1, 2, 4 and 6 do nothing in every row.
TEST_F(SpielAnsichtTest, TabelleDerModi)
{
  struct SZeile
  {
    TSpielansichtsModus modus;
    const char * druecken;
    const char * loslassen;
    const char * rechtsLos;
    const char * cursor;
  };
  const SZeile zeilen[] = {
    {SAM_KeinModus, "NULLFunktion", "NULLFunktion", "WechselInInfoModusAberFensterOffenHalten", "CursorNULLFunktion"},
    {SAM_LandHeben, "LandHeben", "NULLFunktion", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheEinFeld"},
    {SAM_LandSenken, "LandSenken", "NULLFunktion", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheEinFeld"},
    {SAM_FusswegBauen, "AktionAnfangen", "FusswegBeenden", "WechselInInfoModusAberFensterOffenHalten", "CursorWegeBauen"},
    {SAM_KartenStrasseBauen, "AktionAnfangen", "KartenStrasseBeenden", "WechselInInfoModusAberFensterOffenHalten", "CursorWegeBauen"},
    {SAM_Abreissen, "AktionAnfangen", "AbreissenBeenden", "WechselInInfoModusAberFensterOffenHalten", "CursorAbreissen"},
    {SAM_GebaeudeBauen, "NULLFunktion", "GebaeudeBauen", "WechselInInfoModusAberFensterOffenHalten", "CursorGebaeudeBauen"},
    {SAM_Info, "NULLFunktion", "SelektiereAngestelltenUrlauberOderGibInfoUebersFeld", "rechteMaustastenFunktionImInfomodus", "CursorNULLFunktion"},
    {SAM_GebaeudeStillegenAufheben, "NULLFunktion", "GebaeudeStillegenAufheben", "WechselInInfoModusAberFensterOffenHalten", "CursorGebaeudeStillegenAufheben"},
    {SAM_WerbungSzene, "NULLFunktion", "WerbungMachen", "WechselInInfoModusAberFensterOffenHalten", "CursorWerbung"},
    {SAM_ErholungErhoehen, "NULLFunktion", "BeduerfnisErhoehungMachen", "WechselInInfoModusAberFensterOffenHalten", "CursorBeduerfnisErhoehung"},
    {SAM_HungerSenken, "NULLFunktion", "BeduerfnisSenkungMachen", "WechselInInfoModusAberFensterOffenHalten", "CursorBeduerfnisSenkung"},
    {SAM_UntergrundZuTopStrand, "AktionAnfangen", "UntergrundZuTopStrandAendern", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheFlaechig"},
    {SAM_BaumEntfernen, "AktionAnfangen", "BaumEntfernen", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheFlaechig"},
    {SAM_GebaeudeAusspionieren, "NULLFunktion", "GebaeudeAusspionieren", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheGrossUeberGebaeude"},
    {SAM_SabotageBeheben, "NULLFunktion", "SabotageBeheben", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheGrossUeberSabotiertesGebaeude"},
    {SAM_SchleuseBauen, "NULLFunktion", "SchleuseBauen", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheEinFeld"},
    {SAM_Sabotieren, "AktionAnfangen", "SabotierenBeenden", "WechselInInfoModusAberFensterOffenHalten", "CursorSabotieren"},
    {SAM_GebaeudeWeiterBauen, "NULLFunktion", "GebaeudeWeiterBauen", "WechselInInfoModusAberFensterOffenHalten", "CursorGebaeudeWeiterBauen"},
    {SAM_PreisNiveauSenken, "NULLFunktion", "PreisNiveauSenken", "WechselInInfoModusAberFensterOffenHalten", "CursorPreisNiveauSenken"},
    {SAM_AngestelltenAusschalten, "NULLFunktion", "AngestelltenAusschalten", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheEinFeld"},
    {SAM_SpionVerjagen, "NULLFunktion", "SpionVerjagen", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheEinFeld"},
    {SAM_WanderbaustelleErrichten, "NULLFunktion", "WanderbaustelleErrichten", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheEinFeld"},
    {SAM_UrlauberVerschrecken, "NULLFunktion", "UrlauberVerschrecken", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheGrossUeberGebaeude"},
    {SAM_SchleuseSabotieren, "NULLFunktion", "SchleuseSabotieren", "WechselInInfoModusAberFensterOffenHalten", "setzeCursorBauflaecheEinFeld"},
  };
  for (const SZeile & z : zeilen)
  {
    SCOPED_TRACE(static_cast<int>(z.modus));
    EXPECT_EQ(zelle(z.modus, 0), z.druecken);
    EXPECT_EQ(zelle(z.modus, 3), z.loslassen);
    EXPECT_EQ(zelle(z.modus, 5), z.rechtsLos);
    EXPECT_EQ(zelle(z.modus, 7), z.cursor);
    for (int spalte : {1, 2, 4, 6})
      EXPECT_EQ(zelle(z.modus, spalte), "NULLFunktion") << spalte;
  }

  // The editing flag, read when the table is filled, makes raising and lowering drag tools.
  s.spiel.ansicht.reset();
  CHelfer::schalteGlobalesFlagEin("Editieren");
  s.spiel.macheAnsicht(800, 600);
  for (TSpielansichtsModus m : {SAM_LandHeben, SAM_LandSenken})
  {
    EXPECT_EQ(zelle(m, 0), "AktionAnfangen");
    EXPECT_EQ(zelle(m, 3), m == SAM_LandHeben ? "LandHeben" : "LandSenken");
    EXPECT_EQ(zelle(m, 7), "setzeCursorBauflaecheFlaechig");
  }
}

// The field under the mouse: the map pixel of mouse × zoom (truncated) + view position, through the
// map's conversion with heights.
TEST_F(SpielAnsichtTest, FeldUnterDerMausAusPositionZoomUndVersatz)
{
  struct SFall
  {
    int x, y;
    float zoom;
    CIntvector2D maus;
  };
  const SFall faelle[] = {{0, 0, 1.0f, {0, 0}}, {1500, 880, 1.0f, {333, 222}}, {1500, 880, 1.5f, {333, 222}},
                          {3000, 1760, 2.0f, {799, 599}}};
  for (const SFall & f : faelle)
  {
    s.setzeAnsicht(f.x, f.y, f.zoom);
    const CIntvector2D pixel(static_cast<int>(static_cast<float>(f.maus.getX()) * f.zoom) + f.x,
                             static_cast<int>(static_cast<float>(f.maus.getY()) * f.zoom) + f.y);
    EXPECT_EQ(s.ansicht().berechneFeldKoordinaten(f.maus), s.map().Pixel2FeldKoordinaten(pixel)) << f.x << " " << f.zoom;
    s.maus(f.maus);
    EXPECT_EQ(s.ansicht().getFeldUnterMaus(), s.map().Pixel2FeldKoordinaten(pixel));
    EXPECT_EQ(s.ansicht().getAktuelleCursorPosition(), CIntvector2D(s.map().Pixel2FeldKoordinaten(pixel)));
  }
}

// The dispatch: the cursor function runs first and on every state; a left release ends any drag; a
// right release leaves a tool for the info mode; a mode change reaches the cursor only after input.
TEST_F(SpielAnsichtTest, VerteilungDerMausZustaende)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  modus(SAM_FusswegBauen);
  EXPECT_FALSE(s.ansicht().getCursor()->istAktiv()) << "no mouse input yet: no cursor function";

  const CKoordinate a(30, 30);
  s.maus(s.mausUeber(a));
  EXPECT_TRUE(s.ansicht().getCursor()->istAktiv());
  EXPECT_EQ(s.ansicht().getCursor()->mAnfangsFeld, a);

  s.maus(s.mausUeber(a), 1);
  EXPECT_EQ(s.ansicht().getAktionsStart(), CIntvector2D(a));
  EXPECT_TRUE(s.zustand().wirdBauflaecheAufgezogen());
  // A release in another mode still ends the drag.
  modus(SAM_Info);
  EXPECT_FALSE(s.ansicht().getCursor()->istAktiv()) << "the info mode's cursor function ran on the change";
  s.maus(s.mausUeber(a), 0);
  EXPECT_EQ(s.ansicht().getAktionsStart(), CIntvector2D(-1, -1));
  EXPECT_FALSE(s.zustand().wirdBauflaecheAufgezogen());

  // A right release in a tool mode switches to the info mode, and the same state's later steps use
  // the info row.
  modus(SAM_SchleuseBauen);
  s.maus(s.mausUeber(a), -1, 1);
  EXPECT_EQ(modus(), SAM_SchleuseBauen) << "the press does nothing";
  s.maus(s.mausUeber(a), -1, 0);
  EXPECT_EQ(modus(), SAM_Info);

  // The info mode clears the tooltip on every state.
  s.ansicht().setToolTip("WarnungKonfliktbereichBau");
  s.maus(s.mausUeber(a));
  EXPECT_EQ(s.ansicht().getToolTipText(), L"");
}

// A warning message becomes the view's tooltip; the next replaces it.
TEST_F(SpielAnsichtTest, WarnMeldungWirdToolTip)
{
  ASimulationsBefehl::mFehlerMeldung = "Nicht genug Geld";
  CAudioMeldungsGenerator::erstelleMeldung();
  const std::wstring erste = s.ansicht().getToolTipText();
  EXPECT_FALSE(erste.empty());
  ASimulationsBefehl::mFehlerMeldung = "Nicht hebbar";
  CAudioMeldungsGenerator::erstelleMeldung();
  EXPECT_NE(s.ansicht().getToolTipText(), erste);
  ASimulationsBefehl::mFehlerMeldung.clear();
}

// Where saving is forbidden, the save key's button is greyed and silent: the game view says why.
TEST_F(SpielAnsichtTest, SpeicherTasteSagtImNetzwerkspielWarumNichtGespeichertWird)
{
  CKnopfTestTastatur tastatur;
  CTastaturZustand zustand(&tastatur);
  const auto & texte = s.ansicht().getAufsteigendeTexte();
  auto druecke = [&] {
    tastatur.gerade = tastatur.gehalten = {SSaTasten::speichern};
    s.ansicht().verteileTastaturEingabe(&zustand);
    tastatur.reset();
    s.ansicht().verteileTastaturEingabe(&zustand);
  };
  // In a game that may be saved the key belongs to the save page alone.
  druecke();
  EXPECT_TRUE(texte.empty());
  CMitAnderenSpielen netz;
  druecke();
  ASSERT_EQ(texte.size(), 1u);
  EXPECT_EQ(texte.back()->getText(), L"Im Netzwerkspiel wird nicht gespeichert.");
  EXPECT_EQ(texte.back()->getTextFarbe(), CSpielAnsicht::mcFarbeAblehnung);
}

// Areas of the cursor: a diagonal drag covers its rectangle, a single-field tool fires twice with
// the field (0, 0) first, a building mode without a type is inactive and keeps its area.
TEST_F(SpielAnsichtTest, CursorFlaechenBeimZiehen)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  modus(SAM_UntergrundZuGras);
  const CKoordinate a(30, 30);
  s.maus(s.mausUeber(a), 1);
  s.maus(s.mausUeber(CKoordinate(32, 30)));
  std::vector<CKoordinate> felder = saFelder(*s.ansicht().getCursor()->getBauFlaeche());
  std::sort(felder.begin(), felder.end(), [](const CKoordinate & x, const CKoordinate & y) {
    return std::make_pair(x.getSpalte(), x.getZeile()) < std::make_pair(y.getSpalte(), y.getZeile());
  });
  EXPECT_EQ(felder, (std::vector<CKoordinate>{{30, 30}, {31, 29}, {31, 31}, {32, 30}}));
  s.maus(s.mausUeber(a));
  EXPECT_EQ(saFelder(*s.ansicht().getCursor()->getBauFlaeche()), (std::vector<CKoordinate>{a})) << "back at the start";
  s.maus(s.mausUeber(a), 0);

  CSaCursorMitschrift mitschrift;
  s.ansicht().anmeldenAnAenderungCursor(&mitschrift);
  modus(SAM_SchleuseBauen);
  mitschrift.ursprung.clear();
  s.maus(s.mausUeber(CKoordinate(33, 31)));
  EXPECT_EQ(mitschrift.ursprung, (std::vector<CKoordinate>{{0, 0}, {33, 31}}));

  // No building type: inactive, the area stays, the build-area event stays silent.
  int bauflaechen = 0;
  CSzTestVerbindung1<const CBauFlaeche &> bauflaeche([&](const CBauFlaeche &) { ++bauflaechen; });
  s.ansicht().anmeldenAnAenderungBauflaeche(&bauflaeche);
  modus(SAM_GebaeudeBauen);
  s.maus(s.mausUeber(CKoordinate(35, 35)));
  EXPECT_FALSE(s.ansicht().getCursor()->istAktiv());
  EXPECT_EQ(s.ansicht().getCursor()->getBauFlaeche()->getFeldKoordinate(), CKoordinate(33, 31));
  EXPECT_EQ(bauflaechen, 0);
  // With a type the footprint follows the mouse and the event fires.
  const CGebaeudeTyp & hotel = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Strandhotel");
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &hotel);
  s.maus(s.mausUeber(CKoordinate(35, 35)));
  EXPECT_TRUE(s.ansicht().getCursor()->istAktiv());
  EXPECT_EQ(s.ansicht().getCursor()->getBauFlaeche()->getAusdehnungNO(), hotel.getAusdehnungNO());
  EXPECT_GE(bauflaechen, 1);
  s.ansicht().abmeldenVonAenderungBauflaeche(&bauflaeche);
  s.ansicht().abmeldenVonAenderungCursor(&mitschrift);
}

// Over a building the demolition cursor shows the footprint, over a free field that field; while
// dragging the rectangle. A closing cursor over a closed building shows one field.
TEST_F(SpielAnsichtTest, CursorUeberGebaeuden)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  IGebaeude * hotel = platziere("Strandhotel", CKoordinate(30, 36), &s.lokal());
  ASSERT_NE(hotel, nullptr);
  CBauFlaeche fussabdruck(&s.map(), *hotel);
  const CKoordinate drauf = saFelder(fussabdruck).back();
  modus(SAM_Abreissen);
  s.maus(s.mausUeber(drauf));
  EXPECT_EQ(saFelder(*s.ansicht().getCursor()->getBauFlaeche()), saFelder(fussabdruck));
  s.maus(s.mausUeber(CKoordinate(24, 30)));
  EXPECT_EQ(saFelder(*s.ansicht().getCursor()->getBauFlaeche()).size(), 1u);
  s.maus(s.mausUeber(CKoordinate(24, 30)), 1);
  s.maus(s.mausUeber(drauf));
  EXPECT_EQ(s.ansicht().getCursor()->getBauFlaeche()->getFeldKoordinate(),
            CBauFlaeche(&s.map(), CKoordinate(24, 30), drauf).getFeldKoordinate());
  s.maus(s.mausUeber(drauf), 0);

  for (TSpielansichtsModus m : {SAM_GebaeudeStillegenAufheben, SAM_SabotageBeheben})
  {
    modus(m);
    s.maus(s.mausUeber(drauf));
    EXPECT_EQ(saFelder(*s.ansicht().getCursor()->getBauFlaeche()), (std::vector<CKoordinate>{drauf})) << m;
  }
  modus(SAM_GebaeudeStillegen);
  s.maus(s.mausUeber(drauf));
  EXPECT_EQ(saFelder(*s.ansicht().getCursor()->getBauFlaeche()).size(), saFelder(fussabdruck).size());
}

// Every tool sends its command with its arguments; preconditions that fail send nothing; a failed
// check leaves its text and sends nothing.
TEST_F(SpielAnsichtTest, AktionenSendenIhreBefehle)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  CAnimateur & animateur = s.animateur(&s.lokal());
  s.lokal().getKonto().setStartGeld(1000000);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  CSaTestVermittler vermittler;
  vermittler.ausfuehren = true;

  struct SFall
  {
    TSpielansichtsModus modus;
    CAngestellter * angestellter;
    CKoordinate von, bis;
    const char * befehl; // empty: nothing is sent
    const char * argument; // a piece of the text
    TSpielansichtsModus danach;
  };
  const SFall faelle[] = {
    {SAM_FusswegBauen, &bauarbeiter, {36, 40}, {40, 44}, "CSimulationsBefehlBauarbeiterBautWeg", "", SAM_FusswegBauen},
    {SAM_UntergrundZuFels, &bauarbeiter, {44, 40}, {45, 41}, "CSimulationsBefehlBauarbeiterAendertUntergrund", "", SAM_UntergrundZuFels},
    {SAM_PalmePflanzen, &bauarbeiter, {44, 38}, {44, 38}, "CSimulationsBefehlBauarbeiterAendertBaeume", "", SAM_PalmePflanzen},
    {SAM_UntergrundZuGras, nullptr, {44, 40}, {45, 41}, "", "", SAM_UntergrundZuGras},
    {SAM_UntergrundZuGras, &animateur, {44, 40}, {45, 41}, "", "", SAM_UntergrundZuGras},
    {SAM_SpassErhoehen, &animateur, {46, 46}, {46, 46}, "", "", SAM_SpassErhoehen},
    {SAM_SpassErhoehen, &bauarbeiter, {38, 42}, {38, 42}, "", "", SAM_SpassErhoehen},
    {SAM_SchleuseBauen, nullptr, {46, 46}, {46, 46}, "", "", SAM_SchleuseBauen},
    // Rock and palms only: nothing there is for clearing.
    {SAM_Abreissen, &bauarbeiter, {44, 40}, {45, 41}, "", "", SAM_Abreissen},
    {SAM_Abreissen, &animateur, {44, 40}, {45, 41}, "", "", SAM_Abreissen},
    {SAM_Sabotieren, &bauarbeiter, {44, 40}, {45, 41}, "", "", SAM_Sabotieren},
    {SAM_GebaeudeWeiterBauen, &bauarbeiter, {44, 40}, {44, 40}, "", "", SAM_GebaeudeWeiterBauen},
  };
  for (const SFall & f : faelle)
  {
    SCOPED_TRACE(static_cast<int>(f.modus));
    if (f.angestellter != nullptr)
      s.zustand().oeffneMenueAngestellter(f.angestellter);
    else
      s.zustand().schliesseOffenesMenue();
    modus(f.modus);
    vermittler.namen.clear();
    vermittler.texte.clear();
    s.ziehe(f.von, f.bis);
    if (std::string(f.befehl).empty())
      EXPECT_TRUE(vermittler.namen.empty()) << (vermittler.texte.empty() ? "" : vermittler.texte.front());
    else
    {
      ASSERT_EQ(vermittler.namen.size(), 1u);
      EXPECT_EQ(vermittler.namen.front(), f.befehl);
      EXPECT_NE(vermittler.texte.front().find(f.argument), std::string::npos) << vermittler.texte.front();
    }
    EXPECT_EQ(modus(), f.danach);
  }
  // The footpath was laid from the press field to the release field.
  EXPECT_TRUE(s.map().getFeld(CKoordinate(36, 40))->istVonStrassenArt(KStrassen::mcSA_Fussweg));
  EXPECT_TRUE(s.map().getFeld(CKoordinate(40, 44))->istVonStrassenArt(KStrassen::mcSA_Fussweg));

  // An entertainer on the footpath: the job of the mode, then the info mode.
  s.zustand().oeffneMenueAngestellter(&animateur);
  modus(SAM_SpassErhoehen);
  vermittler.ausfuehren = false;
  vermittler.namen.clear();
  vermittler.texte.clear();
  s.klicke(CKoordinate(38, 42));
  ASSERT_EQ(vermittler.namen.size(), 1u);
  EXPECT_EQ(vermittler.namen.front(), "CSimulationsBefehlBeduerfnisErhoehung");
  EXPECT_NE(vermittler.texte.front().find(")4#"), std::string::npos) << vermittler.texte.front();
  EXPECT_EQ(modus(), SAM_Info);

  // Without money the footpath's check fails: its text stays, nothing is sent, the tool stays.
  s.lokal().getKonto().setStartGeld(0);
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  modus(SAM_FusswegBauen);
  vermittler.namen.clear();
  s.ziehe(CKoordinate(50, 40), CKoordinate(50, 44));
  EXPECT_TRUE(vermittler.namen.empty());
  EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, "Nicht genug Geld");
  EXPECT_EQ(modus(), SAM_FusswegBauen);
  ASimulationsBefehl::mFehlerMeldung.clear();
}

// The orders of builders, advisors and spies, as a table: the command and its job number, and what
// keeps a command from being built or sent: the wrong kind of staff member selected, no target of
// the kind, a target of the local player, or a check that refuses.
TEST_F(SpielAnsichtTest, AuftraegeVonBauarbeiternBeraternUndSpionen)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  s.lokal().getKonto().setStartGeld(1000000);
  const CSaSpiel::SBelegschaft b = s.stelleBelegschaftAuf();
  ASSERT_TRUE(b.eigenes != nullptr && b.fremdes != nullptr);
  const CKoordinate frei(24, 30), schleuse(26, 34), fussweg(22, 34), kartenStrasse(22, 38);
  ASchleusenVerwaltungKlient::getSchleusenVerwaltung().erstelleSchleuse(schleuse);
  ASSERT_TRUE(ASchleusenVerwaltungKlient::getSchleusenVerwaltung().hatSchleuse(schleuse));
  s.map().getFeld(fussweg)->getStrasse().addStrasse(4, 0xA);
  s.map().getFeld(kartenStrasse)->getStrasse().addStrasse(2, 0xA);
  for (const CKoordinate & k : {frei, schleuse, fussweg, kartenStrasse})
    ASSERT_TRUE(s.map().getFeld(k)->hatKeinGebaeude()) << k.getSpalte() << "," << k.getZeile();
  CSaTestVermittler vermittler;

  struct SFall
  {
    TSpielansichtsModus modus;
    CAngestellter * angestellter;
    CKoordinate feld;
    const char * befehl; // empty: nothing is sent, and the tool stays
    const char * argument; // a piece of the text
  };
  const SFall faelle[] = {
    {SAM_GebaeudeStillegen, b.berater, b.aufEigenem, "CSimulationsBefehlGebaeudeStillegen", ""},
    {SAM_GebaeudeStillegen, b.bauarbeiter, b.aufEigenem, "", ""},
    {SAM_GebaeudeStillegen, b.berater, b.aufFremdem, "", ""},
    {SAM_GebaeudeStillegenAufheben, b.berater, b.aufEigenem, "", ""},
    {SAM_PreisNiveauHeben, b.berater, b.aufEigenem, "CSimulationsBefehlPreisNiveauHeben", ""},
    {SAM_PreisNiveauSenken, b.berater, b.aufEigenem, "CSimulationsBefehlPreisNiveauSenken", ""},
    {SAM_PreisNiveauSenken, b.berater, frei, "", ""},
    {SAM_WerbungAllgemein, b.berater, b.aufEigenem, "CSimulationsBefehlWerbungAllgemein", " 4 "},
    {SAM_WerbungSzene, b.berater, b.aufEigenem, "CSimulationsBefehlWerbungAllgemein", " 5 "},
    {SAM_WerbungKultur, b.berater, b.aufEigenem, "CSimulationsBefehlWerbungAllgemein", " 6 "},
    {SAM_WerbungFamilie, b.berater, b.aufEigenem, "CSimulationsBefehlWerbungAllgemein", " 7 "},
    {SAM_WerbungFitness, b.berater, b.aufEigenem, "CSimulationsBefehlWerbungAllgemein", " 8 "},
    {SAM_WerbungFitness, b.spion, b.aufEigenem, "", ""},
    {SAM_GebaeudeAusspionieren, b.spion, b.aufFremdem, "CSimulationsBefehlSpionSpioniertGebaeudeAus", ""},
    {SAM_GebaeudeAusspionieren, b.spion, b.aufEigenem, "", ""},
    {SAM_GebaeudeAusspionieren, b.spion, frei, "", ""},
    {SAM_UrlauberVerschrecken, b.spion, b.aufFremdem, "CSimulationsBefehlSpionVerschrecktUrlauber", ""},
    {SAM_UrlauberVerschrecken, b.berater, b.aufFremdem, "", ""},
    {SAM_SabotageBeheben, b.spion, b.aufEigenem, "CSimulationsBefehlSpionBehebtSabotage", ""},
    {SAM_SabotageBeheben, b.spion, schleuse, "CSimulationsBefehlSpionBehebtSabotageAnSchleuse", ""},
    {SAM_SabotageBeheben, b.spion, frei, "", ""},
    {SAM_SchleuseSabotieren, b.spion, schleuse, "CSimulationsBefehlSpionSabotiertSchleuse", ""},
    {SAM_SchleuseSabotieren, b.spion, frei, "", ""},
    {SAM_WanderbaustelleErrichten, b.spion, fussweg, "CSimulationsBefehlSpionErrichtetWanderbaustelle", ""},
    {SAM_WanderbaustelleErrichten, b.spion, kartenStrasse, "", ""},
    {SAM_WanderbaustelleErrichten, b.spion, frei, "", ""},
    {SAM_AngestelltenAusschalten, b.spion, frei, "", ""},
    {SAM_SpionVerjagen, b.spion, frei, "", ""},
    {SAM_GebaeudeWeiterBauen, b.bauarbeiter, b.aufEigenem, "", ""},
    {SAM_Sabotieren, nullptr, b.aufFremdem, "", ""},
  };
  for (const SFall & f : faelle)
  {
    SCOPED_TRACE(std::to_string(static_cast<int>(f.modus)) + " " + f.befehl);
    if (f.angestellter != nullptr)
      s.zustand().oeffneMenueAngestellter(f.angestellter);
    else
      s.zustand().schliesseOffenesMenue();
    modus(f.modus);
    vermittler.namen.clear();
    vermittler.texte.clear();
    s.klicke(f.feld);
    if (std::string(f.befehl).empty())
    {
      EXPECT_TRUE(vermittler.namen.empty()) << (vermittler.texte.empty() ? "" : vermittler.texte.front());
      EXPECT_EQ(modus(), f.modus);
      continue;
    }
    ASSERT_EQ(vermittler.namen.size(), 1u) << ASimulationsBefehl::mFehlerMeldung;
    EXPECT_EQ(vermittler.namen.front(), f.befehl);
    EXPECT_NE(vermittler.texte.front().find(f.argument), std::string::npos) << vermittler.texte.front();
    EXPECT_EQ(modus(), SAM_Info);
  }

  // Advertising for a rival's building is refused with its reason, rising in words above the place
  // clicked; the tool stays.
  s.zustand().oeffneMenueAngestellter(b.berater);
  modus(SAM_WerbungAllgemein);
  vermittler.namen.clear();
  s.klicke(b.aufFremdem);
  EXPECT_TRUE(vermittler.namen.empty());
  EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, CSimulationsBefehlWerbungAllgemein::mcFremdesGebaeude);
  EXPECT_EQ(modus(), SAM_WerbungAllgemein);
  ASSERT_FALSE(s.ansicht().getAufsteigendeTexte().empty());
  EXPECT_EQ(s.ansicht().getAufsteigendeTexte().back()->getText(),
            CUText(CSimulationsBefehlWerbungAllgemein::mcFremdesGebaeude).getText());
  ASimulationsBefehl::mFehlerMeldung.clear();

  // A demolition keeps its tool; a release without a press in the mode has no start on the map.
  s.zustand().oeffneMenueAngestellter(b.bauarbeiter);
  modus(SAM_Abreissen);
  vermittler.namen.clear();
  s.maus(s.mausUeber(b.aufEigenem), 0);
  EXPECT_TRUE(vermittler.namen.empty());
  s.ziehe(frei, b.aufEigenem);
  EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlBauarbeiterReisstFlaecheAb"}));
  EXPECT_EQ(modus(), SAM_Abreissen);

  // The info mode's right release: an advisor over a building advertises generally, elsewhere he
  // walks there like a builder; a finished building is no site to a builder, and its field no path
  // to walk to; another player's staff member is not sent.
  struct SRechts
  {
    CAngestellter * angestellter;
    CKoordinate feld;
    const char * befehl;
    const char * argument;
  };
  CBerater & fremderBerater = s.berater(b.rivale);
  const SRechts rechts[] = {
    {b.berater, b.aufEigenem, "CSimulationsBefehlWerbungAllgemein", " 4 "},
    {b.berater, fussweg, "CSimulationsBefehlSchickeAngestelltenZuKoordinate", ""},
    {b.bauarbeiter, fussweg, "CSimulationsBefehlSchickeAngestelltenZuKoordinate", ""},
    {b.bauarbeiter, b.aufEigenem, "", ""},
    {&fremderBerater, b.aufEigenem, "", ""},
  };
  for (const SRechts & r : rechts)
  {
    SCOPED_TRACE(r.befehl);
    s.zustand().oeffneMenueAngestellter(r.angestellter);
    modus(SAM_Info);
    vermittler.namen.clear();
    vermittler.texte.clear();
    s.maus(s.mausUeber(r.feld), -1, 1);
    s.maus(s.mausUeber(r.feld), -1, 0);
    EXPECT_EQ(vermittler.namen.size(), std::string(r.befehl).empty() ? 0u : 1u);
    if (!vermittler.namen.empty())
    {
      EXPECT_EQ(vermittler.namen.front(), r.befehl);
      EXPECT_NE(vermittler.texte.front().find(r.argument), std::string::npos) << vermittler.texte.front();
    }
  }

  // Without money a spy's check fails: its text stays, nothing is sent, the tool stays.
  s.lokal().getKonto().setStartGeld(0);
  s.zustand().oeffneMenueAngestellter(b.spion);
  modus(SAM_GebaeudeAusspionieren);
  vermittler.namen.clear();
  s.klicke(b.aufFremdem);
  EXPECT_TRUE(vermittler.namen.empty());
  EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, "Nicht genug Geld");
  EXPECT_EQ(modus(), SAM_GebaeudeAusspionieren);
  CDummySpieler::loescheAlleDummySpieler();
}

// On the beach map of the shipped data the tools of the builder's, advisor's and spy's orders send
// their commands through the game's own broker, and the game carries each one out: a site is laid
// and resumed, a building is cleared, advisors and spies take up their jobs, and in the map editor
// a sabotage clears a rival's building at once.
TEST_F(SpielAnsichtTest, AuftraegeAufDerStrandKarteAusgefuehrt)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  ASSERT_NE(ASimulationsBefehl::getInstalliertenBefehlsVermittler(), nullptr);
  s.lokal().getKonto().setStartGeld(1000000);
  ISpieler & rivale = *ASpieler::erstelle<CDummySpieler>(); // the list of all players owns it
  rivale.getKonto().setStartGeld(1000000);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  CSaTestVermittler vermittler;
  vermittler.weiterreichen = true;
  auto waehle = [&](CAngestellter & a, TSpielansichtsModus m) {
    s.zustand().oeffneMenueAngestellter(&a);
    modus(m);
    vermittler.namen.clear();
  };
  // The fields the spies' cases need free of buildings.
  const CKoordinate schleuse(26, 34), animateurFeld(28, 42), spionFeld(42, 42);
  // A hotel on the first free place of the west part of the map, with a free field around it.
  auto hotel = [&](ISpieler & besitzer) -> IGebaeude & {
    const CGebaeudeTyp & typ = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Strandhotel");
    for (int y = 20; y < 70; y += 2)
      for (int x = 20; x < 60; x += 2)
      {
        const CBauFlaeche flaeche(&s.map(), CKoordinate(x, y), typ);
        if (!flaeche.istTeilDerMap() || !flaeche.istOhneGebaeudeUmFeldErweitert() || !flaeche.istOhneStrasse() ||
            flaeche.istKoordinateTeilDerBauflaeche(schleuse) || flaeche.istKoordinateTeilDerBauflaeche(animateurFeld) ||
            flaeche.istKoordinateTeilDerBauflaeche(spionFeld))
          continue;
        if (IGebaeude * haus = platziere("Strandhotel", CKoordinate(x, y), &besitzer))
          return *haus;
      }
    ADD_FAILURE() << "kein Platz fuer ein Hotel";
    return *platziere("Strandhotel", CKoordinate(30, 36), &besitzer);
  };
  auto feldAuf = [&](const IGebaeude & haus) { return saFelder(CBauFlaeche(&s.map(), haus)).back(); };

  // A footpath by the tool, then a restaurant beside it: the site stands, paid, the builder is on it.
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  const CGebaeudeTyp & restaurant = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Fischrestaurant");
  const std::optional<CKoordinate> anker = s.bauplatzAmNeuenFussweg(bauarbeiter, restaurant);
  ASSERT_TRUE(s.map().getFeld(CKoordinate(38, 42))->istVonStrassenArt(KStrassen::mcSA_Fussweg));
  ASSERT_TRUE(anker.has_value()) << ASimulationsBefehl::mFehlerMeldung;
  const int saldo = s.lokal().getKonto().getSaldo();
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &restaurant);
  vermittler.namen.clear();
  // Far from the information office the check refuses with its text; the tool stays, and the reason
  // rises in words above the place clicked, in the dictionary's wording.
  ASimulationsBefehl::mFehlerMeldung.clear();
  const std::size_t texteVorher = s.ansicht().getAufsteigendeTexte().size();
  s.klicke(CKoordinate(12, 14));
  EXPECT_TRUE(vermittler.namen.empty());
  EXPECT_FALSE(ASimulationsBefehl::mFehlerMeldung.empty());
  EXPECT_EQ(modus(), SAM_GebaeudeBauen);
  ASSERT_EQ(s.ansicht().getAufsteigendeTexte().size(), texteVorher + 1);
  CAufsteigenderText & grund = *s.ansicht().getAufsteigendeTexte().back();
  EXPECT_EQ(grund.getText(), CUText(ASimulationsBefehl::mFehlerMeldung).getText());
  const CIntvector2D geklickt = s.mausUeber(CKoordinate(12, 14));
  // Above the place clicked; a place above the view's top puts the text at the top edge.
  EXPECT_LE(grund.getPositionY(), std::max(0, geklickt.getY() - grund.getHoehe()));
  EXPECT_GE(grund.getPositionX(), 0) << "kept inside the view";
  EXPECT_LE(grund.getPositionX() + grund.getBreite(), s.ansicht().getBreite()) << "kept inside the view";
  s.klicke(*anker);
  EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlBauarbeiterBautHaus"}));
  ASSERT_TRUE(s.map().getFeld(*anker)->getGebaeude().istBaustelle());
  EXPECT_EQ(s.lokal().getKonto().getSaldo(), saldo - restaurant.getBauPreis());
  ASSERT_TRUE(bauarbeiter.hatBaustelle());
  CBaustelle & baustelle = bauarbeiter.getBaustelle();
  EXPECT_EQ(modus(), SAM_Info);

  // His order broken off, the site lies fallow; a second builder resumes it from the tool, and when
  // his order is broken off too the first resumes it by the info mode's right button.
  CBauarbeiter & zweiter = s.bauarbeiter(&s.lokal());
  bauarbeiter.brecheAktionAb();
  ASSERT_FALSE(bauarbeiter.hatBaustelle());
  ASSERT_TRUE(baustelle.liegtBrach());
  waehle(zweiter, SAM_GebaeudeWeiterBauen);
  s.maus(s.mausUeber(*anker));
  EXPECT_EQ(saFelder(*s.ansicht().getCursor()->getBauFlaeche()),
            saFelder(CBauFlaeche(&s.map(), s.map().getFeld(*anker)->getGebaeude())))
    << "the cursor covers the whole site";
  EXPECT_EQ(s.ansicht().getCursor()->getBauFlaeche()->getAnzahlFelder(), 4);
  s.klicke(*anker);
  EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlBauarbeiterBautGebaeudeWeiter"}));
  ASSERT_TRUE(zweiter.hatBaustelle());
  EXPECT_EQ(&zweiter.getBaustelle(), &baustelle);
  EXPECT_EQ(modus(), SAM_Info);
  zweiter.brecheAktionAb();
  waehle(bauarbeiter, SAM_Info);
  s.maus(s.mausUeber(*anker), -1, 1);
  s.maus(s.mausUeber(*anker), -1, 0);
  EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlBauarbeiterBautGebaeudeWeiter"}));
  ASSERT_TRUE(bauarbeiter.hatBaustelle());
  EXPECT_EQ(&bauarbeiter.getBaustelle(), &baustelle);

  // A dragged demolition sends a third builder to the hotel in the rectangle; the tool stays.
  CBauarbeiter & abreisser = s.bauarbeiter(&s.lokal());
  IGebaeude & abzureissen = hotel(s.lokal());
  waehle(abreisser, SAM_Abreissen);
  const CBauFlaeche umAbzureissen(&s.map(), abzureissen);
  s.ziehe(umAbzureissen.getFeldKoordinate() + CKoordinate(-1, 1), feldAuf(abzureissen));
  EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlBauarbeiterReisstFlaecheAb"}));
  EXPECT_TRUE(abreisser.hatAbzureissendesGebaeude());
  EXPECT_EQ(modus(), SAM_Abreissen);

  // Advisors take up the job of the tool on the local player's hotel; general advertising comes from
  // the info mode's right button.
  struct SBerater
  {
    TSpielansichtsModus modus;
    const char * befehl;
    TBeraterJobs job;
  };
  const SBerater beraterFaelle[] = {
    {SAM_PreisNiveauHeben, "CSimulationsBefehlPreisNiveauHeben", PreisHeben},
    {SAM_PreisNiveauSenken, "CSimulationsBefehlPreisNiveauSenken", PreisSenken},
    {SAM_WerbungFitness, "CSimulationsBefehlWerbungAllgemein", WerbungFitness},
    {SAM_Info, "CSimulationsBefehlWerbungAllgemein", WerbungAllgemein},
    {SAM_GebaeudeStillegen, "CSimulationsBefehlGebaeudeStillegen", Stilllegung},
  };
  for (const SBerater & f : beraterFaelle)
  {
    SCOPED_TRACE(f.befehl);
    CBerater & berater = s.berater(&s.lokal());
    IGebaeude & eigenes = hotel(s.lokal());
    waehle(berater, f.modus);
    if (f.modus == SAM_Info)
    {
      s.maus(s.mausUeber(feldAuf(eigenes)), -1, 1);
      s.maus(s.mausUeber(feldAuf(eigenes)), -1, 0);
    }
    else
      s.klicke(feldAuf(eigenes));
    EXPECT_EQ(vermittler.namen, (std::vector<std::string>{f.befehl})) << ASimulationsBefehl::mFehlerMeldung;
    EXPECT_EQ(berater.getJob(), f.job);
    EXPECT_EQ(berater.getJobGebaeude(), &eigenes);
    EXPECT_EQ(modus(), SAM_Info);
  }

  // Spies: a rival's hotel, a lock, the footpath, a rival's waiting entertainer, and a rival's spy
  // inside the local player's catchment.
  IGebaeude & fremdes = hotel(rivale);
  IGebaeude & eigenes = hotel(s.lokal());
  ASchleusenVerwaltungKlient::getSchleusenVerwaltung().erstelleSchleuse(schleuse);
  CWegeGraphFusswegeAngestellte & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphAngestellte();
  auto stelleHin = [&](CAngestellter & a, const CKoordinate & feld) {
    const CIntvector2D mitte = feld.getAlsAbsolutePixelKoordinateFlach() + CIntvector2D(75, 44);
    a.setAufenthaltsort(graph.erstelleKnoten(CFloatVektor2D(mitte)));
    a.wartenBeginnen();
    ASSERT_EQ(CAngestellter::getAngestellter(feld), &a);
  };
  CAnimateur & fremderAnimateur = s.animateur(&rivale);
  stelleHin(fremderAnimateur, animateurFeld);
  CSpion & fremderSpion = s.spion(&rivale);
  stelleHin(fremderSpion, spionFeld);
  ASSERT_TRUE(s.lokal().istKoordinateImEinzugsgebietDerFeriantenInformationen(spionFeld));
  struct SSpion
  {
    TSpielansichtsModus modus;
    CKoordinate feld;
    const char * befehl;
  };
  const SSpion spionFaelle[] = {
    {SAM_GebaeudeAusspionieren, feldAuf(fremdes), "CSimulationsBefehlSpionSpioniertGebaeudeAus"},
    {SAM_UrlauberVerschrecken, feldAuf(fremdes), "CSimulationsBefehlSpionVerschrecktUrlauber"},
    {SAM_SchleuseSabotieren, schleuse, "CSimulationsBefehlSpionSabotiertSchleuse"},
    {SAM_SabotageBeheben, schleuse, "CSimulationsBefehlSpionBehebtSabotageAnSchleuse"},
    {SAM_SabotageBeheben, feldAuf(eigenes), "CSimulationsBefehlSpionBehebtSabotage"},
    {SAM_WanderbaustelleErrichten, CKoordinate(38, 42), "CSimulationsBefehlSpionErrichtetWanderbaustelle"},
    {SAM_AngestelltenAusschalten, animateurFeld, "CSimulationsBefehlSpionSchaltetAngestelltenAus"},
    {SAM_SpionVerjagen, spionFeld, "CSimulationsBefehlSpionVerjagtSpion"},
  };
  for (const SSpion & f : spionFaelle)
  {
    SCOPED_TRACE(f.befehl);
    CSpion & spion = s.spion(&s.lokal());
    waehle(spion, f.modus);
    s.klicke(f.feld);
    EXPECT_EQ(vermittler.namen, (std::vector<std::string>{f.befehl})) << ASimulationsBefehl::mFehlerMeldung;
    EXPECT_TRUE(spion.hatJob());
    EXPECT_EQ(modus(), SAM_Info);
  }

  // In the map editor a sabotage clears the rival's hotel at once; the tool stays.
  CHelfer::schalteGlobalesFlagEin("Editieren");
  IGebaeude & wegbomben = hotel(rivale);
  const CKoordinate aufWegbomben = feldAuf(wegbomben);
  s.zustand().schliesseOffenesMenue();
  modus(SAM_Sabotieren);
  vermittler.namen.clear();
  s.ziehe(aufWegbomben, aufWegbomben);
  EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlSabotageAbreissen"}));
  EXPECT_TRUE(s.map().getFeld(aufWegbomben)->hatKeinGebaeude());
  EXPECT_EQ(modus(), SAM_Sabotieren);
  CDummySpieler::loescheAlleDummySpieler();
}

// Raising land: at once on the press without the editing flag; with it, the dragged rectangle on
// the release.
TEST_F(SpielAnsichtTest, LandHebenMitUndOhneEditieren)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  s.lokal().getKonto().setStartGeld(1000000);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  CSaTestVermittler vermittler;
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  modus(SAM_LandHeben);
  s.maus(s.mausUeber(CKoordinate(44, 42)), 1);
  ASSERT_EQ(vermittler.namen.size(), 1u) << ASimulationsBefehl::mFehlerMeldung;
  EXPECT_EQ(vermittler.namen.front(), "CSimulationsBefehlBauarbeiterHebtLand");
  s.maus(s.mausUeber(CKoordinate(44, 42)), 0);
  EXPECT_EQ(vermittler.namen.size(), 1u) << "the release does nothing";

  s.spiel.ansicht.reset();
  CHelfer::schalteGlobalesFlagEin("Editieren");
  s.spiel.macheAnsicht(800, 600);
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  modus(SAM_LandHeben);
  vermittler.namen.clear();
  vermittler.texte.clear();
  s.maus(s.mausUeber(CKoordinate(44, 42)), 1);
  EXPECT_TRUE(vermittler.namen.empty());
  s.maus(s.mausUeber(CKoordinate(46, 42)), 0);
  ASSERT_EQ(vermittler.namen.size(), 1u);
  const CBauFlaeche rechteck(&s.map(), CKoordinate(44, 42), CKoordinate(46, 42));
  EXPECT_EQ(rechteck.getAusdehnungNO() * rechteck.getAusdehnungSO(), 4);
}

// Land orders say what they cost where the player clicked: after the click a red text of the amount
// the employer paid rises beside the pointer (none where nothing was paid), and a payment that comes
// later, as in a network game, rises at the place of the click, not where the pointer went since.
TEST_F(SpielAnsichtTest, LandAuftraegeZeigenIhreKostenAmZeiger)
{
  // The fields around (44, 44) on the screen, whose texts are made.
  s.setzeAnsicht(44 * 75 - 320, 44 * 44 - 240, 1.0f);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  s.lokal().getKonto().setStartGeld(1000000);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  CSaTestVermittler vermittler;
  vermittler.ausfuehren = true;
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  const auto & texte = s.ansicht().getAufsteigendeTexte();
  struct SFall
  {
    TSpielansichtsModus modus;
    CKoordinate von, bis;
  };
  const SFall faelle[] = {
    {SAM_LandHeben, {44, 42}, {44, 42}},        {SAM_LandSenken, {44, 42}, {44, 42}},
    {SAM_UntergrundZuErde, {44, 46}, {45, 47}}, {SAM_UntergrundZuGras, {44, 46}, {45, 47}},
    {SAM_BaumPflanzen, {46, 42}, {47, 43}},     {SAM_PalmePflanzen, {42, 46}, {44, 48}},
    {SAM_BaumEntfernen, {46, 42}, {47, 43}},    {SAM_UntergrundZuGras, {44, 46}, {45, 47}},
  };
  int bezahlt = 0;
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(fall.modus)) + " at " + fall.von.alsString());
    modus(fall.modus);
    const int saldo = s.lokal().getKonto().getSaldo();
    const std::size_t vorher = texte.size();
    if (fall.von == fall.bis)
      s.maus(s.mausUeber(fall.von), 1);
    else
      s.maus(s.mausUeber(fall.von), 1), s.maus(s.mausUeber(fall.bis));
    const CIntvector2D zeiger = s.mausUeber(fall.bis);
    s.maus(zeiger, 0);
    const int kosten = saldo - s.lokal().getKonto().getSaldo();
    ASSERT_GE(kosten, 0);
    if (kosten == 0)
    {
      // The refusal's reason may stand there; no amount does.
      for (auto text = std::next(texte.begin(), static_cast<std::ptrdiff_t>(vorher)); text != texte.end(); ++text)
        EXPECT_NE((*text)->getText().rfind(L"-", 0), 0u) << "nothing paid, nothing shown";
      continue;
    }
    ++bezahlt;
    ASSERT_EQ(texte.size(), vorher + 1);
    CAufsteigenderText & text = *texte.back();
    EXPECT_EQ(text.getText(), L"-" + std::to_wstring(kosten));
    EXPECT_EQ(text.getTextFarbe(), 0xFFFF0000u);
    // Beside the pointer's picture, a line above its hot spot: the pointer hides none of it.
    EXPECT_GT(text.getPosition().getX(), zeiger.getX());
    EXPECT_LT(text.getPosition().getX(), zeiger.getX() + s.ansicht().getBreite() / 10);
    EXPECT_LT(text.getPosition().getY(), zeiger.getY());
    EXPECT_GT(text.getPosition().getY() + text.getHoehe(), zeiger.getY() - 4 * SSaDarstellung::groesse);
  }
  EXPECT_GE(bezahlt, 6) << "the orders changed the land and were paid";

  // Sent now, paid later: the text rises at the click, once, and a builder's other payments show none.
  vermittler.ausfuehren = false;
  modus(SAM_LandHeben);
  const CIntvector2D klick = s.mausUeber(CKoordinate(45, 41));
  s.maus(klick, 1);
  s.maus(klick, 0);
  const std::size_t vorher = texte.size();
  s.maus(s.mausUeber(CKoordinate(50, 46)));
  const int preis = CSimulationsBefehlBauarbeiterHebtLand::getPreis();
  CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(bauarbeiter, static_cast<std::uint32_t>(preis + 1));
  EXPECT_EQ(texte.size(), vorher) << "another amount is not the land order's";
  CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(bauarbeiter, static_cast<std::uint32_t>(preis));
  ASSERT_EQ(texte.size(), vorher + 1);
  EXPECT_EQ(texte.back()->getText(), L"-" + std::to_wstring(preis));
  EXPECT_GT(texte.back()->getPosition().getX(), klick.getX());
  EXPECT_LT(texte.back()->getPosition().getY(), klick.getY());
  CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(bauarbeiter, static_cast<std::uint32_t>(preis));
  EXPECT_EQ(texte.size(), vorher + 1) << "paid once, shown once";
}

// With the editing flag a building type is placed for the builder's employer, the airport without
// an owner; in a network game the flag places nothing.
TEST_F(SpielAnsichtTest, EditorPlatziertGebaeude)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  CHelfer::schalteGlobalesFlagEin("Editieren");
  CSaTestVermittler vermittler;
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  const CGebaeudeTyp & hotel = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Strandhotel");
  const CGebaeudeTyp & flughafen = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Flughafen");
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &hotel);
  s.klicke(CKoordinate(30, 30));
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &flughafen);
  s.klicke(CKoordinate(50, 30));
  EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlSpielerPlatziertGebaeudeTyp",
                                                        "CSimulationsBefehlPlatziereGebaeudeTyp"}));
  EXPECT_EQ(modus(), SAM_Info);
  EXPECT_TRUE(CSpielAnsicht::istEditierenErlaubt());

  // In a network game the flag places nothing: the peers would not follow an unchecked placement.
  {
    CSaNetzVermittler netz;
    ASimulationsBefehl::setBefehlsVermittler(&netz);
    EXPECT_FALSE(CSpielAnsicht::istEditierenErlaubt());
    s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &hotel);
    s.klicke(CKoordinate(30, 50));
    EXPECT_TRUE(s.map().getFeld(CKoordinate(30, 50))->hatKeinGebaeude());
    EXPECT_EQ(modus(), SAM_GebaeudeBauen);
    ASimulationsBefehl::setBefehlsVermittler(&vermittler);
  }
  CHelfer::schalteGlobalesFlagAus("Editieren");
  EXPECT_FALSE(CSpielAnsicht::istEditierenErlaubt());
}

// Money texts: none for 0, green for income, red with a minus for spending, builders get none,
// each removed at its 30th step, and the texts keep their place on the map while the view scrolls.
TEST_F(SpielAnsichtTest, AufsteigendeGeldTexte)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  IGebaeude * hotel = platziere("Strandhotel", CKoordinate(24, 26), &s.lokal());
  IGebaeude * fremdes = platziere("Strandhotel", CKoordinate(34, 26), nullptr);
  ASSERT_NE(hotel, nullptr);
  ASSERT_NE(fremdes, nullptr);
  ISimulationExtern & simulation = ASimulationsKlientExtern::getSimulation();
  const auto & texte = s.ansicht().getAufsteigendeTexte();

  simulation.loeseEreignisAusGeldDurchGebaeudeEingenommen(*hotel, 0);
  simulation.loeseEreignisAusGeldDurchGebaeudeEingenommen(*fremdes, 150);
  EXPECT_TRUE(texte.empty());
  simulation.loeseEreignisAusGeldDurchGebaeudeEingenommen(*hotel, 150);
  // Scrolling moves a text the other way, in screen pixels.
  ASSERT_EQ(texte.size(), 1u);
  const CIntvector2D vorher = texte.front()->getScrollVerschiebung();
  s.zustand().addiereZuSpielansichtsPosition(100, 0);
  EXPECT_EQ(texte.front()->getScrollVerschiebung(), vorher + CIntvector2D(-100, 0));
  s.zustand().addiereZuSpielansichtsPosition(-100, 0);
  simulation.loeseEreignisAusGeldFuerGebaeudeAusgegeben(*hotel, 150);
  ASSERT_EQ(texte.size(), 2u);
  EXPECT_EQ(texte.front()->getText(), L"150");
  EXPECT_EQ(texte.front()->getTextFarbe(), 0xFF00FF00u);
  EXPECT_EQ(texte.back()->getText(), L"-150");
  EXPECT_EQ(texte.back()->getTextFarbe(), 0xFFFF0000u);
  const CIntvector2D flach = hotel->getKoordinate().getAlsAbsolutePixelKoordinateFlach();
  EXPECT_EQ(texte.front()->getPosition(), flach - CIntvector2D(1500, 880));
  EXPECT_EQ(texte.front()->getBreite(), 200);
  EXPECT_EQ(texte.front()->getHoehe(), 2 * SSaDarstellung::groesse);

  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  CAnimateur & animateur = s.animateur(&s.lokal());
  CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(bauarbeiter, 50);
  EXPECT_EQ(texte.size(), 2u) << "builders show no text";
  CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(animateur, 50);
  EXPECT_EQ(texte.size(), 2u) << "standing nowhere, no place for a text";
  CWegeGraphFusswegeUrlauber & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber();
  const CFloatVektor2D ort(2000.0f, 1200.0f);
  animateur.setAufenthaltsort(graph.erstelleKnoten(ort));
  CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(animateur, 50);
  ASSERT_EQ(texte.size(), 3u);
  EXPECT_EQ(texte.back()->getPosition(),
            CIntvector2D(animateur.getAbsolutePixelKoordinate() - CFloatVektor2D(1500.0f, 880.0f + 88.0f)));
  EXPECT_EQ(texte.back()->getText(), L"-50");

  // A payment far off the screen makes no text.
  IGebaeude * weitWeg = platziere("Strandhotel", CKoordinate(6, 8), &s.lokal());
  ASSERT_NE(weitWeg, nullptr);
  simulation.loeseEreignisAusGeldDurchGebaeudeEingenommen(*weitWeg, 20);
  EXPECT_EQ(texte.size(), 3u);


  // Every second GUI tick is one step; the 30th step removes all three.
  CGUITakt & takt = s.spiel.manager->getTaktManager();
  for (int i = 0; i < 58; ++i)
    takt.schritt();
  EXPECT_EQ(texte.size(), 3u);
  for (int i = 0; i < 2; ++i)
    takt.schritt();
  EXPECT_TRUE(texte.empty());
}

// Picking near the mouse: staff of the local player within the radius beat a nearer guest; exactly
// at the radius nothing is picked; the drawn position does not grow with the zoom.
TEST_F(SpielAnsichtTest, AuswahlVonAngestelltenUndGaesten)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  CMobilZeichner & zeichner = *s.ansicht().getEngine()->getMobilZeichner();
  CAnimationsFabrik & fabrik = s.spiel.manager->getNorveltManager().getAnimationsFabrik();
  CWegeGraphFusswegeUrlauber & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber();
  auto kante = [&](const CKoordinate & feld) -> CWegeKante & {
    CSchiene * schiene = fabrik.getSchienenFabrik().produziere("Weg_LU_RO", s.map().getConstIterator(feld));
    auto * neu = new CWegeKante(graph.erstelleKnoten(CFloatVektor2D(0.0f, 0.0f)),
                                graph.erstelleKnoten(CFloatVektor2D(75.0f, 44.0f)));
    neu->setSchiene(*schiene);
    graph.getKantenListe().push_back(neu);
    return *neu;
  };
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  CUrlauberFabrik & gaeste = AWegeSystemKlient::getWegeSystem().getUrlauberFabrik();
  CUrlauber & gast = *gaeste.produziere(*gaeste.getPrototypListe().front());
  zeichner.wennMobilGesetzt(bauarbeiter, kante(CKoordinate(30, 30)));
  zeichner.wennMobilGesetzt(gast, kante(CKoordinate(30, 30)));
  const CMotion * motion = zeichner.getMotionDaten(&bauarbeiter).getErsteMotion();
  ASSERT_NE(motion, nullptr);
  const CFloatVektor2D p = s.ansicht().berechneMapPositionDerMotionMitHoehe(motion);
  const CIntvector2D ganz(static_cast<int>(p.getX()), static_cast<int>(p.getY()));
  auto mausAuf = [&](const CIntvector2D & mapPixel) {
    const float zoom = s.zustand().getZoomfaktorSpielansicht();
    s.maus(CIntvector2D(mapPixel - s.zustand().getSpielansichtsPosition()) / zoom);
  };
  modus(SAM_Info);
  mausAuf(ganz + CIntvector2D(0, 0));
  EXPECT_EQ(s.ansicht().sucheNaechstGelegenenAngestellten(), &bauarbeiter);
  EXPECT_NE(s.ansicht().sucheNaechstGelegenenUrlauber(), nullptr) << "the guest is near too";
  s.maus(CIntvector2D(ganz - s.zustand().getSpielansichtsPosition()), 1);
  s.maus(CIntvector2D(ganz - s.zustand().getSpielansichtsPosition()), 0);
  EXPECT_EQ(s.zustand().getSelektierterAngestellter(), &bauarbeiter) << "staff before guests";

  if (p.getX() == static_cast<float>(ganz.getX()) && p.getY() == static_cast<float>(ganz.getY()))
  {
    mausAuf(ganz + CIntvector2D(60, 0));
    EXPECT_EQ(s.ansicht().sucheNaechstGelegenenAngestellten(), nullptr) << "exactly at the radius";
    mausAuf(ganz + CIntvector2D(59, 0));
    EXPECT_EQ(s.ansicht().sucheNaechstGelegenenAngestellten(), &bauarbeiter);
  }
  // Not another player's staff; and far away nothing: the click closes the menu.
  bauarbeiter.setArbeitgeber(nullptr);
  mausAuf(ganz);
  EXPECT_EQ(s.ansicht().sucheNaechstGelegenenAngestellten(), &bauarbeiter) << "still in the local pool";
  bauarbeiter.setArbeitgeber(&s.lokal());
  mausAuf(ganz + CIntvector2D(300, 0));
  EXPECT_EQ(s.ansicht().sucheNaechstGelegenenAngestellten(), nullptr);
  EXPECT_EQ(s.ansicht().sucheNaechstGelegenenUrlauber(), nullptr);

  // The drawn position is in map pixels: the same at zoom 2, and a click there still picks.
  s.setzeAnsicht(1500, 880, 2.0f);
  EXPECT_EQ(s.ansicht().berechneMapPositionDerMotionMitHoehe(motion), p);
  mausAuf(ganz);
  EXPECT_EQ(s.ansicht().sucheNaechstGelegenenAngestellten(), &bauarbeiter);
}

// A loaded game gives the view a new engine whose drawers are made and computed at once.
TEST_F(SpielAnsichtTest, GeladenesSpielBautDieEngineNeu)
{
  std::vector<std::string> protokoll;
  // The recording drawer takes the selection marker's place, or a place of its own while the game
  // has no marker.
  const bool mitSelektor = CSpielAnsichtsZeichnerFabrik::erzeuge(ESpielAnsichtsZeichner::Selektor) != nullptr;
  CSpielAnsichtsZeichnerFabrik::registriere(ESpielAnsichtsZeichner::Selektor,
                                            [&] { return std::make_unique<CSzProtokollZeichner>("S", protokoll); });
  const std::size_t zeichner = s.ansicht().getEngine()->getZeichnerListe().size();
  std::stringstream spielstand;
  spielstand << CSLSimulation::getSimulationsObjekt();
  spielstand >> CSLSimulation::getSimulationsObjekt();
  CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
  ASSERT_NE(s.ansicht().getEngine(), nullptr);
  EXPECT_EQ(s.ansicht().getEngine()->getZeichnerListe().size(), zeichner + (mitSelektor ? 0 : 1))
    << "made by the new engine";
  EXPECT_NE(std::find(protokoll.begin(), protokoll.end(), "S berechneGesamt"), protokoll.end()) << ::testing::PrintToString(protokoll);
  EXPECT_NE(s.ansicht().getEngine()->getMobilZeichner(), nullptr);
}

// A place the chosen builder cannot walk to goes to a free builder of the player who can, and the
// player is told who took it; when none can, the refusal names the chosen builder.
TEST_F(SpielAnsichtTest, BauplatzOhneWegGehtAnEinenBauarbeiterDerHinkommt)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  s.lokal().getKonto().setStartGeld(1000000);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  CSaTestVermittler vermittler;
  vermittler.weiterreichen = true;
  CBauarbeiter & gewaehlt = s.bauarbeiter(&s.lokal());
  const CGebaeudeTyp & restaurant = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Fischrestaurant");
  const std::optional<CKoordinate> anker = s.bauplatzAmNeuenFussweg(gewaehlt, restaurant);
  ASSERT_TRUE(anker.has_value()) << ASimulationsBefehl::mFehlerMeldung;
  // The place in the middle of the view, where the answers rise.
  const CIntvector2D platz = anker->getAlsAbsolutePixelKoordinateFlach();
  s.setzeAnsicht(platz.getX() - 400, platz.getY() - 300, 1.0f);
  // The chosen builder stands on a staff path of his own, joined to nothing.
  CWegeGraphFusswegeAngestellte & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphAngestellte();
  gewaehlt.setAufenthaltsort(graph.erstelleKnoten(CFloatVektor2D(300.0f, 300.0f)));
  ASSERT_FALSE(CSimulationsBefehlBauarbeiterBautHaus(gewaehlt, *anker, restaurant).istAusfuehrbar());
  ASSERT_EQ(ASimulationsBefehl::mFehlerMeldung, CSimulationsBefehlBauarbeiterBautHaus::mcNichtErreichbar);
  const auto & texte = s.ansicht().getAufsteigendeTexte();
  const auto klickeAnker = [&] {
    if (s.zustand().getSelektierterAngestellter() != &gewaehlt)
      s.zustand().oeffneMenueAngestellter(&gewaehlt);
    s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &restaurant);
    vermittler.namen.clear();
    s.klicke(*anker);
  };

  // Alone, he is refused, by name.
  klickeAnker();
  EXPECT_TRUE(vermittler.namen.empty());
  ASSERT_FALSE(texte.empty());
  const std::wstring name = CHelfer::string2wstring(CSpielAnsicht::getAnzeigeName(gewaehlt));
  EXPECT_EQ(texte.back()->getText().rfind(name + L" kann ", 0), 0u) << "the refusal names him";

  // A second builder, free and with a way there, takes the order.
  CBauarbeiter & zweiter = s.bauarbeiter(&s.lokal());
  zweiter.wartenBeginnen();
  ASSERT_TRUE(zweiter.istFrei());
  klickeAnker();
  EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlBauarbeiterBautHaus"}));
  EXPECT_TRUE(zweiter.hatBaustelle());
  EXPECT_FALSE(gewaehlt.hatBaustelle());
  EXPECT_TRUE(s.map().getFeld(*anker)->getGebaeude().istBaustelle());
  EXPECT_NE(texte.back()->getText().find(CHelfer::string2wstring(CSpielAnsicht::getAnzeigeName(zweiter))),
            std::wstring::npos)
    << "the player is told who took it";
  EXPECT_EQ(modus(), SAM_Info);
}

// Whether a word that follows the pointer lies clear of the pointer's picture, which reaches a
// twentieth of the screen's width right of its hot spot: right of it, or wholly left of the hot spot,
// wherever the view has room for it on either side.
static bool nebenDemZeiger(CTextFeld & wort, const CIntvector2D & maus, int ansichtsBreite)
{
  const int x = wort.getPosition().getX();
  const int rechtsDavon = maus.getX() + ProzentToPixel(5.0f, ansichtsBreite);
  const bool platz = rechtsDavon + wort.getBreite() <= ansichtsBreite || maus.getX() >= wort.getBreite();
  return !platz || x >= rechtsDavon || x + wort.getBreite() <= maus.getX();
}

// Whether two text fields share a pixel.
static bool decken(CTextFeld & a, CTextFeld & b)
{
  return a.getPosition().getX() < b.getPosition().getX() + b.getBreite() &&
         b.getPosition().getX() < a.getPosition().getX() + a.getBreite() &&
         a.getPosition().getY() < b.getPosition().getY() + b.getHoehe() &&
         b.getPosition().getY() < a.getPosition().getY() + a.getHoehe();
}

// While a footpath is dragged its cost stands beside the pointer, and whether it joins what guests
// walk to from the office: a path laid out of the office's side joins, and so does one that goes on
// from its end edge to edge; one that touches its end only at a corner, or lies loose, says it joins
// nothing and marks where the network is nearest. The figures and the mark go when the button is
// let go.
TEST_F(SpielAnsichtTest, GezogenerWegZeigtKostenUndAnschluss)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  s.lokal().getKonto().setStartGeld(1000000);
  IGebaeude * buero = platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal());
  ASSERT_NE(buero, nullptr);
  // A field beside the office's side and the axis that leads away from it.
  CKoordinate rand, achse;
  {
    const CBauFlaeche flaeche(&s.map(), *buero);
    CBauFlaecheNachbarIterator nachbar(&s.map(), flaeche);
    for (nachbar.Anfang(); !nachbar.istFertig() && achse.getSpalte() == 0; nachbar.Weiter())
      for (const CKoordinate & d : {CKoordinate(1, 1), CKoordinate(1, -1), CKoordinate(-1, 1), CKoordinate(-1, -1)})
      {
        const CKoordinate k = nachbar.getKoordinate();
        const CKoordinate innen(k.getSpalte() - d.getSpalte(), k.getZeile() - d.getZeile());
        if (achse.getSpalte() == 0 && s.map().getFeld(innen) != nullptr && !s.map().getFeld(innen)->hatKeinGebaeude())
        {
          rand = k;
          achse = d;
        }
      }
  }
  ASSERT_NE(achse.getSpalte(), 0);
  const auto feld = [&](int entlang, int quer) {
    return CKoordinate(rand.getSpalte() + entlang * achse.getSpalte() + quer * achse.getSpalte(),
                       rand.getZeile() + entlang * achse.getZeile() - quer * achse.getZeile());
  };
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  modus(SAM_FusswegBauen);
  s.ziehe(feld(0, 0), feld(3, 0));
  ASSERT_TRUE(s.map().getFeld(feld(2, 0))->istVonStrassenArt(KStrassen::mcSA_Fussweg));
  ASSERT_EQ(CUrlauber::istWegAmGaesteNetz(s.lokal(), {feld(3, 0)}), std::optional<bool>(true));

  struct SFall
  {
    const char * name;
    CKoordinate von, bis;
    int felder;
    bool angeschlossen;
  };
  // Along the path's axis a step changes both numbers; the field two along the axis's first number
  // only meets the path's end at a corner. Letting go where the drag began lays that one field, so
  // the joined case comes last.
  const CKoordinate ende = feld(3, 0);
  const CKoordinate ecke(ende.getSpalte() + 2 * achse.getSpalte(), ende.getZeile());
  const CKoordinate eckeWeiter(ecke.getSpalte() + 2 * achse.getSpalte(), ecke.getZeile() + 2 * achse.getZeile());
  const SFall faelle[] = {
    {"a corner only", ecke, eckeWeiter, 3, false},
    {"loose, three fields aside", feld(1, 4), feld(3, 4), 3, false},
    {"on from the end", feld(4, 0), feld(6, 0), 3, true},
  };
  int linksVomZeiger = 0;
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    s.maus(s.mausUeber(fall.von), 1);
    s.maus(s.mausUeber(fall.bis));
    CTextFeld * angaben = s.ansicht().getWegeAngaben();
    ASSERT_NE(angaben, nullptr);
    EXPECT_TRUE(angaben->istSichtbar());
    const std::wstring text = angaben->getText();
    EXPECT_NE(text.find(Int2Geld(fall.felder * KStrassen::mcPreisFussweg)), std::wstring::npos) << text;
    EXPECT_EQ(text.find(L"ohne Anschluss an das Wegenetz") == std::wstring::npos, fall.angeschlossen)
      << CHelfer::wstring2string(text);
    // The second lines the box was made tall for are in it, and its lines fit in it.
    EXPECT_EQ(text.find(L"der n\u00E4chste liegt") == std::wstring::npos, fall.angeschlossen)
      << CHelfer::wstring2string(text);
    EXPECT_LE(angaben->getHoeheDesDargestelltenTextes(), angaben->getHoehe()) << CHelfer::wstring2string(text);
    EXPECT_TRUE(nebenDemZeiger(*angaben, s.mausUeber(fall.bis), s.ansicht().getBreite())) << "the pointer's picture hides none of it";
    // A box left of the pointer ends its words at the pointer's side: a short price at its other
    // side stood a box's width away from the path.
    if (angaben->getPosition().getX() < s.mausUeber(fall.bis).getX())
    {
      ++linksVomZeiger;
      EXPECT_NE(angaben->getTextFormat() & 0x02u, 0u) << "left of the pointer, left-aligned";
    }
    CTextFeld * marke = s.ansicht().getAnschlussMarke();
    EXPECT_EQ(marke != nullptr && marke->istSichtbar(), !fall.angeschlossen) << "the nearest network is marked";
    // A pointer over the view (these fields lie partly beyond its edge) finds the mark free.
    const CIntvector2D zeiger = s.mausUeber(fall.bis);
    if (zeiger.getX() < s.ansicht().getBreite() && zeiger.getY() < s.ansicht().getHoehe())
    {
      EXPECT_FALSE(marke != nullptr && marke->istSichtbar() && decken(*angaben, *marke)) << "the words leave the mark free";
    }
    s.maus(s.mausUeber(fall.von), 0);
    EXPECT_FALSE(angaben->istSichtbar()) << "gone when let go";
    EXPECT_FALSE(marke != nullptr && marke->istSichtbar());
  }
  EXPECT_GT(linksVomZeiger, 0) << "no case put the words left of the pointer";
  // A car road bending beside the path, and a footpath dragged from its bend away: a footpath may
  // cross a straight car road but not a bend, so the bend's field stays a car road, the path meets
  // the guests' network nowhere and says so.
  {
    SCOPED_TRACE("from a car road's bend beside the path");
    const auto lege = [&](const CKoordinate & von, const CKoordinate & bis, unsigned int art) {
      CSimulationsBefehlBauarbeiterBautWeg befehl(CIntvector2D(von.getSpalte(), von.getZeile()), bis,
                                                  static_cast<unsigned char>(art), &bauarbeiter);
      return befehl;
    };
    lege(feld(1, 1), feld(2, 1), KStrassen::mcSA_KartenStrasse).fuehreAus();
    lege(feld(2, 1), feld(2, 2), KStrassen::mcSA_KartenStrasse).fuehreAus();
    ASSERT_TRUE(s.map().getFeld(feld(2, 1))->istVonStrassenArt(KStrassen::mcSA_KartenStrasse));
    const std::vector<CKoordinate> gelegt = lege(feld(2, 1), feld(2, 4), KStrassen::mcSA_Fussweg).getWegFelder();
    ASSERT_FALSE(gelegt.empty());
    EXPECT_EQ(std::count(gelegt.begin(), gelegt.end(), feld(2, 1)), 0) << "the bend's field is passed over";
    EXPECT_EQ(CUrlauber::istWegAmGaesteNetz(s.lokal(), gelegt), std::optional<bool>(false));
    s.maus(s.mausUeber(feld(2, 1)), 1);
    s.maus(s.mausUeber(feld(2, 4)));
    const std::wstring text = s.ansicht().getWegeAngaben()->getText();
    EXPECT_NE(text.find(L"ohne Anschluss an das Wegenetz"), std::wstring::npos) << CHelfer::wstring2string(text);
    s.maus(s.mausUeber(feld(2, 1)), 0);
  }

  // Placing a hotel: far from every footpath the place says no guest could reach it; the view's word
  // is the simulation's for that place.
  const CGebaeudeTyp & hotel = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Strandhotel");
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &hotel);
  for (const CKoordinate & platz : {feld(2, 8), feld(7, 1)})
  {
    s.maus(s.mausUeber(platz));
    const CBauFlaeche * flaeche = s.ansicht().getCursor()->getBauFlaeche();
    ASSERT_NE(flaeche, nullptr);
    const std::optional<bool> erreichbar = CUrlauber::istBauplatzFuerGaesteErreichbar(&s.lokal(), *flaeche);
    ASSERT_TRUE(erreichbar.has_value());
    CTextFeld * wort = s.ansicht().getBauplatzAngaben();
    EXPECT_EQ(wort != nullptr && wort->istSichtbar(), !*erreichbar) << platz.alsString();
    // Why, and where the guests' network is nearest, marked as for a path.
    CTextFeld * marke = s.ansicht().getAnschlussMarke();
    EXPECT_EQ(marke != nullptr && marke->istSichtbar(), !*erreichbar) << platz.alsString();
    if (!*erreichbar)
    {
      ASSERT_NE(wort, nullptr);
      EXPECT_NE(wort->getText().find(L"Kein Gast kann es erreichen"), std::wstring::npos);
      CKoordinate naechstes;
      const char * grund = CUrlauber::warumBauplatzUnerreichbar(&s.lokal(), *flaeche, &naechstes);
      ASSERT_NE(grund, nullptr);
      EXPECT_NE(wort->getText().find(CUText(grund).getText()), std::wstring::npos) << CHelfer::wstring2string(wort->getText());
      EXPECT_NE(wort->getText().find(L"Felder entfernt (markiert)"), std::wstring::npos);
      EXPECT_TRUE(CUrlauber::istWegAmGaesteNetz(s.lokal(), {naechstes}).value_or(false)) << "the mark is on the network";
    }
  }
  EXPECT_FALSE(*CUrlauber::istBauplatzFuerGaesteErreichbar(&s.lokal(), CBauFlaeche(&s.map(), feld(2, 8), hotel)))
    << "four fields aside lies no footpath";
}

// Beside another player's office its footpath looks like the player's own: a place there that the
// other's guests would reach and his own not says whose office the path leads to, and the mark still
// points at his own network.
TEST_F(SpielAnsichtTest, PlatzAmWegEinesAnderenBuerosNenntDessenBuero)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  s.lokal().getKonto().setStartGeld(1000000);
  ISpieler & rivale = *ASpieler::erstelle<CDummySpieler>(); // the list of all players owns it
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  IGebaeude * fremdesBuero = platziere("FeriantenInformation", CKoordinate(48, 40), &rivale);
  ASSERT_NE(fremdesBuero, nullptr);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  // A footpath laid out of every side of the other's office, inside the player's own area.
  const CBauFlaeche flaeche(&s.map(), *fremdesBuero);
  CBauFlaecheNachbarIterator nachbar(&s.map(), flaeche);
  std::vector<CKoordinate> wege;
  for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
    for (const CKoordinate & d : {CKoordinate(1, 1), CKoordinate(1, -1), CKoordinate(-1, 1), CKoordinate(-1, -1)})
    {
      const CKoordinate k = nachbar.getKoordinate();
      const CKoordinate innen(k.getSpalte() - d.getSpalte(), k.getZeile() - d.getZeile());
      const CKoordinate bis(k.getSpalte() + 3 * d.getSpalte(), k.getZeile() + 3 * d.getZeile());
      if (!flaeche.istKoordinateTeilDerBauflaeche(innen))
        continue;
      CSimulationsBefehlBauarbeiterBautWeg(CIntvector2D(k.getSpalte(), k.getZeile()), bis,
                                          static_cast<unsigned char>(KStrassen::mcSA_Fussweg), &bauarbeiter)
        .fuehreAus();
      if (s.map().getFeld(bis)->istVonStrassenArt(KStrassen::mcSA_Fussweg))
        wege.push_back(bis);
    }
  ASSERT_FALSE(wege.empty()) << "no footpath out of the other office";
  const CGebaeudeTyp & hotel = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Strandhotel");
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &hotel);
  // The places on the screen, some near its left edge and some near its right.
  const CIntvector2D mitte = CKoordinate(50, 40).getAlsAbsolutePixelKoordinateFlach();
  s.setzeAnsicht(mitte.getX() - s.ansicht().getBreite() / 2, mitte.getY() - s.ansicht().getHoehe() / 2, 1.0f);
  int gesehen = 0;
  // Fields whose numbers add up to an odd sum lie between those of the screen's rows.
  for (int dz = -6; dz <= 6; ++dz)
    for (int ds = -6 + (dz & 1); ds <= 6; ds += 2)
    {
      const CKoordinate platz(50 + ds, 40 + dz);
      s.maus(s.mausUeber(platz));
      const CBauFlaeche * ort = s.ansicht().getCursor()->getBauFlaeche();
      ASSERT_NE(ort, nullptr);
      if (CUrlauber::istBauplatzFuerGaesteErreichbar(&s.lokal(), *ort).value_or(true) ||
          !CUrlauber::istBauplatzFuerGaesteErreichbar(&rivale, *ort).value_or(false))
        continue;
      ++gesehen;
      SCOPED_TRACE(platz.alsString());
      CTextFeld * wort = s.ansicht().getBauplatzAngaben();
      ASSERT_TRUE(wort != nullptr && wort->istSichtbar());
      EXPECT_NE(wort->getText().find(L"f\u00FChrt zum B\u00FCro von " + CHelfer::string2wstring(rivale.getNamen())),
                std::wstring::npos)
        << CHelfer::wstring2string(wort->getText());
      EXPECT_LE(wort->getHoeheDesDargestelltenTextes(), wort->getHoehe()) << CHelfer::wstring2string(wort->getText());
      EXPECT_TRUE(nebenDemZeiger(*wort, s.mausUeber(platz), s.ansicht().getBreite())) << "the pointer's picture hides none of it";
      CTextFeld * marke = s.ansicht().getAnschlussMarke();
      EXPECT_TRUE(marke != nullptr && marke->istSichtbar());
      EXPECT_FALSE(marke != nullptr && decken(*wort, *marke)) << "the words leave the mark free";
    }
  EXPECT_GT(gesehen, 0) << "no place beside the other office's paths alone";
  CDummySpieler::loescheAlleDummySpieler();
}
