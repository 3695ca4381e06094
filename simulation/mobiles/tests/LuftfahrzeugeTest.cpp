#include "foundation/CHelfer.h"
#include "foundation/KFeld.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/guests/CUrlauberQuelle.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/mobiles/CLFZ.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CLFZQuelle.h"
#include "simulation/mobiles/CLFZSenke.h"
#include "simulation/mobiles/CMobilQueue.h"
#include "simulation/paths/tests/CTestWegeSystem.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
class LuftfahrzeugeTest : public ::testing::Test
{
protected:
  LuftfahrzeugeTest()
  {
    wegetest::setzeZaehlerZurueck();
    mSimulation.mpMap = &mMap;
    mWegeSystem.mpLFZFabrik = std::make_unique<CLFZFabrik>();
    auto * typ = new CMobilTyp();
    typ->setName("Flugzeug_Klein");
    typ->setAussehen(CAussehen("Flugzeug_Klein"));
    mWegeSystem.mpLFZFabrik->fuegePrototypHinzu(typ);
  }
  ~LuftfahrzeugeTest() override
  {
    CLFZQuelle::loescheAlle();
    CLFZSenke::loescheAlle();
  }

  CLFZFabrik & fabrik() { return *mWegeSystem.mpLFZFabrik; }
  CLFZ & flugzeug() { return *fabrik().produziere(fabrik().getPrototyp("Flugzeug_Klein")); }

  // An edge of the air graph on a rail of that name.
  CWegeKante & kanteMitSchiene(const std::string & name)
  {
    auto typ = std::make_unique<CSchienenTyp>();
    typ->setName(name);
    mSchienen.push_back(std::make_unique<CSchiene>(*typ));
    mSchienenTypen.push_back(std::move(typ));
    CWegeKnoten & von = mWegeSystem.mLuftwege.erstelleKnoten(CFloatVektor2D(100.0f * static_cast<float>(mSchienen.size()), 0.0f));
    CWegeKnoten & nach = mWegeSystem.mLuftwege.erstelleKnoten(CFloatVektor2D(100.0f * static_cast<float>(mSchienen.size()), 50.0f));
    return mWegeSystem.mLuftwege.erstelleKante(von, nach, *mSchienen.back());
  }

  CSimulationsTakt mTakt;
  CMap mMap{CIntvector2D(12, 12)};
  CTestSimulation mSimulation;
  std::vector<std::unique_ptr<CSchienenTyp>> mSchienenTypen;
  std::vector<std::unique_ptr<CSchiene>> mSchienen;
  CTestWegeSystem mWegeSystem;
};

std::string flugzeugFabrikAlsText(const CLFZFabrik & fabrik)
{
  std::ostringstream aus;
  aus << fabrik;
  return aus.str();
}
} // namespace

// An empty factory writes its frame only; written aircraft read back with airport reference,
// approach flag, passengers and the step of their next clock call (0 before the first), and
// replace those the factory held.
TEST_F(LuftfahrzeugeTest, FabrikSpeichertIhreFlugzeuge)
{
  EXPECT_EQ(flugzeugFabrikAlsText(fabrik()), "LFZ {\n}\n");
  CLFZ & erstes = flugzeug();
  erstes.setAnzahlPassagiere(12);
  EXPECT_TRUE(erstes.istImAnflug());
  EXPECT_TRUE(erstes.istLuftfahrzeug());
  flugzeug();
  const std::string text = flugzeugFabrikAlsText(fabrik());
  EXPECT_NE(text.find(" #0  J 12 0 \n"), std::string::npos) << text;

  flugzeug(); // goes when the block is read
  std::istringstream ein(text);
  ein >> fabrik();
  EXPECT_TRUE(ein);
  EXPECT_EQ(fabrik().getProduktListe().size(), 2u);
  EXPECT_EQ(flugzeugFabrikAlsText(fabrik()), text);
}

// Sources and sinks keep node, airport, name and count through their blocks; reading the sources
// replaces them, reading the sinks adds to them; a block cut short ends the reading.
TEST_F(LuftfahrzeugeTest, QuellenUndSenkenImSpielstand)
{
  CWegeKnoten & a = mWegeSystem.mLuftwege.erstelleKnoten(CFloatVektor2D(10, 20));
  CWegeKnoten & b = mWegeSystem.mLuftwege.erstelleKnoten(CFloatVektor2D(30, 40));
  CLFZQuelle::erstelle(&a, nullptr);
  CLFZQuelle::erstelle(&b, nullptr);
  CLFZSenke::erstelle(&b, nullptr);
  std::ostringstream aus;
  CLFZSenke::speicherAlle(aus);
  CLFZQuelle::speicherAlle(aus);
  EXPECT_EQ(aus.str(), "LfzSenken {\n #0  k#2  \n}\nLfzQuellen {\n #0  k#1  Quelle 0 \n #0  k#2  Quelle 0 \n}\n");

  std::istringstream ein(aus.str());
  CLFZSenke::ladeAlle(ein);
  CLFZQuelle::ladeAlle(ein);
  EXPECT_TRUE(ein);
  EXPECT_EQ(CLFZSenke::getListe().size(), 2u) << "read sinks join those there are";
  ASSERT_EQ(CLFZQuelle::getListe().size(), 2u);
  EXPECT_EQ(CLFZQuelle::getListe().front()->getKnoten(), &a);
  EXPECT_EQ(CLFZQuelle::getListe().back()->getStartKnoten(), &b);

  std::istringstream abgebrochen("LfzQuellen {\n #0  k#1  Quelle");
  CLFZQuelle::ladeAlle(abgebrochen);
  EXPECT_FALSE(abgebrochen);
  EXPECT_TRUE(CLFZQuelle::getListe().empty());
}

// On every tick of the path system a sink destroys the aircraft that rest on its node; other
// mobiles stay.
TEST_F(LuftfahrzeugeTest, SenkeNimmtFlugzeugeAuf)
{
  CWegeKnoten & knoten = mWegeSystem.mLuftwege.erstelleKnoten(CFloatVektor2D(10, 20));
  CLFZSenke::erstelle(&knoten, nullptr);
  CLFZ & flieger = flugzeug();
  wegetest::CTestMobilTyp fremdTyp;
  wegetest::CTestMobil fremd(fremdTyp, mWegeSystem.mLuftwege);
  knoten.fuegeZuStationaeresMobil(flieger);
  knoten.fuegeZuStationaeresMobil(fremd);
  mTakt.schritt();
  EXPECT_TRUE(fabrik().getProduktListe().empty());
  EXPECT_EQ(knoten.getStationaereMobile(), (CWegeKnoten::TMobilListe{&fremd}));
  knoten.entferneStationaeresMobil(fremd);
}

// The bus list block: an empty list writes its frame; buses read back join the list of all buses
// once taken up.
TEST_F(LuftfahrzeugeTest, BusListe)
{
  std::ostringstream aus;
  CBus::SpeicherAlleBusse(aus);
  EXPECT_EQ(aus.str(), "BusListe { } \n");
  std::istringstream ein("BusListe {#4 #0  #0 J  #0 3 #0  N 17 } \n");
  const std::list<CBus *> gelesen = CBus::LadeAlleBusse(ein);
  ASSERT_EQ(gelesen.size(), 1u);
  EXPECT_TRUE(CBus::getListe().empty());
  gelesen.front()->nimmGeladenenBusAuf();
  std::ostringstream nochmal;
  CBus::SpeicherAlleBusse(nochmal);
  // Read from a list without the step of the next departure call, as older saves hold it.
  EXPECT_EQ(nochmal.str(), "BusListe {#4  #0   #0  J  #0  3 #0  N 17 0  } \n");
  for (CBus * bus : gelesen)
    delete bus;
}

// With the defaults: at the airport's ground between the runway ends and while taxiing, rising
// linearly to cruise height 15 over 800 pixels beyond either end; in the deep sea cruise height
// everywhere but on the take-off and landing rails.
TEST(LuftfahrzeugHoeheTest, HoeheUeberDerPiste)
{
  const CKoordinate anker(10, 10);
  // Runway ends of an airport with south-east extent 6: pixel points of (11,11) and (15,15)
  // plus a quarter field.
  const CFloatVektor2D ende1(862.0f, 506.0f);
  const CFloatVektor2D ende2(1162.0f, 682.0f);
  EXPECT_EQ(CLFZ::getPixelPunkt(CKoordinate(11, 11)) + CFloatVektor2D(37.0f, 22.0f), ende1);
  struct SFall
  {
    CFloatVektor2D position;
    const char * phase;
    bool tiefsee;
    float hoehe;
  };
  const SFall faelle[] = {
    {ende1 - CFloatVektor2D(400.0f, 0.0f), "FliegenLandenVonLinksObenNachRechtsUnten", false, 107.5f},
    {ende1 - CFloatVektor2D(0.0f, 800.0f), "FliegenVonLinksObenNachRechtsUnten", false, 115.0f},
    {ende1 - CFloatVektor2D(2000.0f, 0.0f), "FliegenVonLinksObenNachRechtsUnten", false, 115.0f},
    {ende2 + CFloatVektor2D(400.0f, 0.0f), "FliegenStartenVonLinksObenNachRechtsUnten", false, 107.5f},
    {CFloatVektor2D(1000.0f, 600.0f), "FliegenLandenVonLinksObenNachRechtsUnten", false, 100.0f},
    {ende1 - CFloatVektor2D(400.0f, 0.0f), "FliegenTaxiVonLinksObenNachRechtsUnten", false, 100.0f},
    {ende1 - CFloatVektor2D(400.0f, 0.0f), "FliegenVonLinksObenNachRechtsUnten", true, 115.0f},
    {CFloatVektor2D(0.0f, 0.0f), "FliegenVonLinksObenNachRechtsUnten", true, 115.0f},
  };
  for (const SFall & fall : faelle)
    EXPECT_FLOAT_EQ(CLFZ::berechneHoehe(fall.position, fall.phase, anker, 6, 100.0f, fall.tiefsee), fall.hoehe)
      << fall.phase << " " << fall.position.getX() << "," << fall.position.getY();
  // Deep-sea landing: the distance from the diving point in units of 86.95 pixels.
  const CFloatVektor2D tauchPunkt = CLFZ::getPixelPunkt(CKoordinate(15, 15)) + CFloatVektor2D(22.5f, 31.0f);
  EXPECT_NEAR(CLFZ::berechneHoehe(tauchPunkt + CFloatVektor2D(75.0f, 44.0f), "FliegenLandenUboot", anker, 6, 0.0f, true),
              15.0f, 1e-3f);
}

// The aircraft's share of the day: a quarter of the guests waiting and present times the day's
// percentage, truncated, and the aircraft size that carries them.
TEST(LuftfahrzeugHoeheTest, TagesPassagiereUndFlugzeugGroesse)
{
  struct SFall
  {
    int urlauber;
    float prozent;
    int passagiere;
    const char * typ;
  };
  for (const SFall & fall : {SFall{80, 50.0f, 10, "Flugzeug_Klein"}, SFall{88, 50.0f, 11, "Flugzeug_Mittel"},
                             SFall{160, 50.0f, 20, "Flugzeug_Mittel"}, SFall{168, 50.0f, 21, "Flugzeug_Gross"},
                             SFall{7, 50.0f, 0, nullptr}, SFall{1000, 0.0f, 0, nullptr}})
  {
    const int passagiere = CLFZQuelle::berechneTagesPassagiere(fall.urlauber, fall.prozent);
    EXPECT_EQ(passagiere, fall.passagiere) << fall.urlauber;
    if (fall.typ != nullptr)
    {
      EXPECT_STREQ(CLFZQuelle::getFlugzeugTypName(passagiere), fall.typ);
    }
  }
}

// Without a scenario each day brings one small aircraft with ten passengers to the source's
// airport, standing at the source's node; in edit mode none comes.
TEST_F(LuftfahrzeugeTest, QuelleOhneSzenarioSchicktEinKleinesFlugzeug)
{
  CGebaeudeTestTyp flughafenTyp("TestFlughafen", 0, 0, 0);
  CGebaeude flughafen(flughafenTyp);
  CWegeKnoten & knoten = mWegeSystem.mLuftwege.erstelleKnoten(CFloatVektor2D(10, 20));
  CLFZQuelle & quelle = CLFZQuelle::erstelle(&knoten, &flughafen);

  CHelfer::schalteGlobalesFlagEin("Editieren");
  quelle.wennNeuerTag();
  CHelfer::schalteGlobalesFlagAus("Editieren");
  EXPECT_TRUE(fabrik().getProduktListe().empty());

  quelle.wennNeuerTag();
  ASSERT_EQ(fabrik().getProduktListe().size(), 1u);
  CLFZ & flieger = *fabrik().getProduktListe().front();
  EXPECT_EQ(flieger.getMobilTyp().getName(), "Flugzeug_Klein");
  EXPECT_EQ(flieger.getAnzahlPassagiere(), 10);
  EXPECT_EQ(flieger.getFlughafen(), &flughafen);
  EXPECT_EQ(&flieger.getAufenthaltsort(), &knoten);
  EXPECT_EQ(quelle.getAnzahlProduziert(), 1);
}

// On the terminal's taxi rail an approaching aircraft hands as many pool guests as it carries, at
// most those there are, to the first guest source, which adds them to the guests it has yet to
// let out; a second pass unloads nothing. Every clock call announces the aircraft.
TEST_F(LuftfahrzeugeTest, EntladenAmTerminal)
{
  mWegeSystem.mpUrlauberFabrik = std::make_unique<CUrlauberFabrik>();
  std::istringstream poolText("{ Familie Familie Sportler Sportler Rentner Rentner Rentner Single } ");
  CUrlauberPool pool(poolText);
  ASSERT_EQ(pool.getAnzahlUrlauber(), 8);
  mSimulation.mpUrlauberPool = &pool;
  CUrlauberQuelle quelle(nullptr);
  CUrlauberQuelle zweite(nullptr);
  quelle.nimmFuhreAuf({"Wartender"});

  struct CMeldungen : CEreignisVerbindung1<CLFZ *>
  {
    void aufrufen(CLFZ *) override { ++mAnzahl; }
    int mAnzahl = 0;
  } meldungen;
  CLFZ::anmeldenAnFlugzeugWurdeAktualisiert(&meldungen);

  CLFZ & landend = flugzeug();
  landend.geheAuf(kanteMitSchiene("FliegenLandenVonLinksObenNachRechtsUnten"));
  CLFZ & flieger = flugzeug();
  flieger.setAnzahlPassagiere(25);
  flieger.geheAuf(kanteMitSchiene("FliegenTaxiVonLinksUntenNachLinksUnten"));
  mTakt.schritt();
  mTakt.schritt();
  EXPECT_TRUE(landend.istImAnflug());
  EXPECT_FALSE(flieger.istImAnflug());
  EXPECT_EQ(pool.getAnzahlUrlauber(), 0);
  EXPECT_EQ(quelle.getNaechsteUrlauberTypNamen().size(), 9u);
  EXPECT_EQ(quelle.getNaechsteUrlauberTypNamen().front(), "Wartender");
  EXPECT_EQ(quelle.getFuhre(), 9);
  EXPECT_EQ(quelle.getAnzahlProduziert(), 0);
  EXPECT_EQ(flieger.getAnzahlPassagiere(), 25);
  EXPECT_TRUE(zweite.getNaechsteUrlauberTypNamen().empty());

  std::istringstream nachschub("{ Nachzuegler } ");
  nachschub >> pool;
  ASSERT_EQ(pool.getAnzahlUrlauber(), 1);
  mTakt.schritt();
  mTakt.schritt();
  EXPECT_EQ(quelle.getNaechsteUrlauberTypNamen().size(), 9u);
  EXPECT_EQ(meldungen.mAnzahl, 4);
  CLFZ::abmeldenVonFlugzeugWurdeAktualisiert(&meldungen);
  mSimulation.mpUrlauberPool = nullptr;
}

// A guest source made without building is labelled "Quelle" and never produces; one with a
// building takes the class defaults, and a changed default reaches only sources made afterwards.
TEST_F(LuftfahrzeugeTest, UrlauberQuellenVoreinstellungen)
{
  mWegeSystem.mpUrlauberFabrik = std::make_unique<CUrlauberFabrik>();
  CGebaeudeTestTyp typ("TestAnkunft", 10, 0, 0);
  CGebaeude gebaeude(typ);
  CUrlauberQuelle ohne(nullptr);
  CUrlauberQuelle mit(&gebaeude);
  EXPECT_EQ(ohne.getName(), "Quelle");
  EXPECT_EQ(ohne.getProduktionsWarscheinlichkeit().getWert(), 0.0);
  EXPECT_EQ(mit.getName(), "ZufaelligeQuelle");
  EXPECT_EQ(mit.getProduktionsWarscheinlichkeit().getWert(), 1.0);
  EXPECT_EQ(mit.getNeueFuhreWarscheinlichkeit().getWert(), 0.001);
  CUrlauberQuelle::setDefaultProduktionsWarscheinlichkeit(CProzentWert(0.5));
  CUrlauberQuelle spaeter(&gebaeude);
  EXPECT_EQ(spaeter.getProduktionsWarscheinlichkeit().getWert(), 0.5);
  EXPECT_EQ(mit.getProduktionsWarscheinlichkeit().getWert(), 1.0);
  CUrlauberQuelle::resetDefaults();
  EXPECT_EQ(CUrlauberQuelle::getListe(), (std::list<CUrlauberQuelle *>{&ohne, &mit, &spaeter}));
}

// Where an arrived aircraft goes next: from the west of its airport to the parking field at the
// terminal (anchor plus the south-east extent, two rows less), from there to the first sink, and
// from anywhere else nowhere new. Without a sink it stays where it is.
TEST_F(LuftfahrzeugeTest, ZielWahlBeiDerAnkunft)
{
  mWegeSystem.mpMobilQueue = std::make_unique<CMobilQueue>(mWegeSystem);
  CGebaeudeTestTyp flughafenTyp("TestFlughafen", 0, 0, 0);
  CGebaeude flughafen(flughafenTyp);
  flughafen.setKoordinaten(CKoordinate(6, 6));
  const auto knotenAuf = [this](const CKoordinate & feld) -> CWegeKnoten & {
    const CFloatVektor2D mitte =
      CLFZ::getPixelPunkt(feld) + CFloatVektor2D(KFeld::mcFeldBreite / 2, KFeld::mcFeldHoehe / 2);
    CWegeKnoten & knoten = mWegeSystem.mLuftwege.erstelleKnoten(mitte);
    EXPECT_EQ(knoten.getFeldKoordinate(), feld);
    return knoten;
  };
  CWegeKnoten & westen = knotenAuf(CKoordinate(2, 6));
  CWegeKnoten & park = knotenAuf(CKoordinate(8, 6));
  CWegeKnoten & osten = knotenAuf(CKoordinate(10, 8));
  CWegeKnoten & senke = knotenAuf(CKoordinate(10, 2));
  // Produced for the airport at that node; the first arrival after production only starts it.
  const auto produziertAuf = [this, &flughafen](CWegeKnoten & wo) -> CLFZ & {
    CLFZ & flieger = flugzeug();
    flieger.setFlughafen(&flughafen);
    flieger.setAufenthaltsort(wo);
    flieger.wennAngekommen();
    return flieger;
  };
  // Standing at that node, no longer waiting.
  const auto stelle = [](CLFZ & flieger, CWegeKnoten & wo) {
    flieger.wartenBeenden();
    flieger.setAufenthaltsort(wo);
  };

  CLFZ & ankommend = produziertAuf(westen);
  stelle(ankommend, westen);
  ankommend.wennAngekommen();
  EXPECT_FALSE(ankommend.istAmZiel()) << "bound for the parking field";
  stelle(ankommend, park);
  EXPECT_TRUE(ankommend.istAmZiel());

  ankommend.wennAngekommen();
  stelle(ankommend, park);
  EXPECT_TRUE(ankommend.istAmZiel()) << "no sink: it keeps its target";

  CLFZSenke::erstelle(&senke, nullptr);
  ankommend.wennAngekommen();
  stelle(ankommend, park);
  EXPECT_FALSE(ankommend.istAmZiel()) << "bound for the sink";
  stelle(ankommend, senke);
  EXPECT_TRUE(ankommend.istAmZiel());

  CLFZ & vorbei = produziertAuf(osten);
  stelle(vorbei, osten);
  vorbei.setZiel(osten);
  vorbei.wennAngekommen();
  stelle(vorbei, osten);
  EXPECT_TRUE(vorbei.istAmZiel()) << "east of the airport the target stays";
  stelle(vorbei, park);
  EXPECT_FALSE(vorbei.istAmZiel());
}
