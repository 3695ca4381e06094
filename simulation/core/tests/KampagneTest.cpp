#include "foundation/CDatei.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/LeseRegel.h"
#include "foundation/KlammerListe.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/DatenDateiSchaeden.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/core/CKampagne.h"
#include "simulation/core/CKapitel.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/guests/CUrlauberMixtur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A data root with the scenario folder's variable and scenario files with their map files.
class KampagneTest : public ::testing::Test
{
protected:
  KampagneTest()
  {
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(),
                     "{\n%Szenarien% = data/szenarien/\n%Maps% = benutzer/maps/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
  }
  ~KampagneTest() override { CPfadeVerzeichnis::zuruecksetzen(); }

  // A scenario file of that name whose map file names the setting.
  void schreibeSzenario(const std::string & datei, const std::string & name, const std::string & welt,
                        const std::string & typ = "TypSzenario")
  {
    mWurzel.schreibe(
      "global/data/szenarien/" + datei,
      typ + " \"" + name + "\" \"Text\" \"Aufgabe\" %Szenarien%" + datei + ".map LeererDateiname " +
        "{ UrlauberKomfort3 30 Flugtage { Mo 1 Di 1 } } " +
        "Gold Siegbedingungen: { Spielzeit = 10  } Silber Siegbedingungen: {  } Bronze Siegbedingungen: { }" +
        " { StartGeldGesamt 5000 } # AnzahlSpione 1 2\n");
    mWurzel.schreibe("global/data/szenarien/" + datei + ".map", welt + "\n4\n");
  }

  // A chapter with one scenario line per fulfilment word, read from its text form.
  static CKapitel kapitelMit(const std::vector<std::string> & erfuellung)
  {
    std::string text = "\"Kapitel\" \"Text\" LeererDateiname {\n";
    for (std::size_t i = 0; i < erfuellung.size(); ++i)
      text += "%Szenarien%fehlt" + std::to_string(i) + ".dat " + erfuellung[i] + "\n";
    std::istringstream ein(text + "}\n");
    return CKapitel(ein);
  }

  static std::string alsText(const CKapitel & kapitel)
  {
    std::ostringstream aus;
    aus << kapitel;
    return aus.str();
  }

  CTestDatenWurzel mWurzel;
};
} // namespace

TEST_F(KampagneTest, FreischaltRegelnNachMedaille)
{
  struct SFall
  {
    std::vector<std::string> erfuellung;
    std::vector<bool> anwaehlbar;
    std::vector<bool> letzteAnwaehlbare;
    bool alleFreigespielt;
  };
  for (const SFall & fall : {
         SFall{{}, {true}, {true}, true},
         SFall{{"Nicht"}, {true}, {true}, false},
         SFall{{"Gold", "Freigespielt", "Nicht"}, {true, true, true}, {true, true, true}, false},
         SFall{{"Nicht", "Freigespielt"}, {true, false}, {true, false}, false},
         SFall{{"Freigespielt", "Nicht", "Nicht"}, {true, true, false}, {true, true, false}, false},
         SFall{{"BronzeNuss", "Nicht", "Silber"}, {true, true, true}, {true, true, false}, false},
         SFall{{"Freigespielt", "GoldNuss"}, {true, true}, {true, true}, true},
         // A locked scenario is open when the one before it is unlocked: one step beyond, never two.
         SFall{{"Freigespielt", "Freigespielt", "Nicht", "Nicht"}, {true, true, true, false}, {true, true, true, false}, false},
         SFall{{"Silber", "Nicht", "Nicht"}, {true, true, false}, {true, true, false}, false},
       })
  {
    const CKapitel kapitel = kapitelMit(fall.erfuellung);
    std::string was;
    for (const std::string & e : fall.erfuellung)
      was += e + " ";
    ASSERT_EQ(kapitel.getAnzahlSzenarien(), fall.erfuellung.size()) << was;
    for (std::size_t i = 0; i < fall.anwaehlbar.size(); ++i)
    {
      EXPECT_EQ(kapitel.istSzenarioAnwaehlbar(static_cast<int>(i)), fall.anwaehlbar[i]) << was << i;
      EXPECT_EQ(kapitel.istLetzteAnwaehlbareSzenario(static_cast<int>(i)), fall.letzteAnwaehlbare[i]) << was << i;
    }
    EXPECT_EQ(kapitel.sindAlleSzenarienFreigespielt(), fall.alleFreigespielt) << was;
    EXPECT_EQ(kapitel.sindAlleSzenarienAnwaehlbar(), fall.alleFreigespielt) << was;
  }
}

// Asking about a scenario the chapter does not have (the display asks for -1 through scenario 0)
// must not add an entry that would pair the written fulfilment words with the wrong files.
TEST_F(KampagneTest, AbfragenFuegenNichtsEinUndVerschiebenNichts)
{
  schreibeSzenario("a.dat", "Erstes", "StrandWelt");
  schreibeSzenario("b.dat", "Zweites", "SafariWelt");
  std::istringstream ein("\"K\" \"T\" LeererDateiname { %Szenarien%a.dat Freigespielt %Szenarien%b.dat Nicht }");
  CKapitel kapitel(ein);
  const std::string vorher = alsText(kapitel);
  EXPECT_TRUE(kapitel.istLetzteAnwaehlbareSzenario(0));
  EXPECT_EQ(kapitel.getWieGutIstSzenarioErfuellt(-1), "");
  EXPECT_EQ(kapitel.getSzenarioBeschreibung(7).getName().getText(), "");
  EXPECT_TRUE(kapitel.istSzenario(9)); // reads as a new description, whose type is "TypSzenario"
  EXPECT_EQ(kapitel.getAnzahlSzenarien(), 2u);
  EXPECT_FALSE(kapitel.sindAlleSzenarienAnwaehlbar());
  EXPECT_EQ(alsText(kapitel), vorher);

  kapitel.setzeErfuellungsGradDesSzenarios("Zweites", "Gold");
  EXPECT_EQ(kapitel.getWieGutIstSzenarioErfuellt(0), "Freigespielt");
  EXPECT_EQ(kapitel.getWieGutIstSzenarioErfuellt(1), "Gold");
  EXPECT_EQ(alsText(kapitel),
            "\"K\"\n\"T\"\nLeererDateiname\n{\n%Szenarien%a.dat Freigespielt\n%Szenarien%b.dat Gold\n}\n");
}

// Every scenario file that the chapter lists is opened; the description keeps the listed name, and
// its setting comes from its map file.
TEST_F(KampagneTest, KapitelLiestJedeSzenarioDateiUndSchreibtSichGleichZurueck)
{
  schreibeSzenario("a.dat", "Erstes", "StrandWelt");
  schreibeSzenario("b.dat", "Zweites", "TiefseeWelt", "TypFreiesSpiel");
  const std::string text =
    "\"KapitelEins\"\n\"Ein Text\"\n%Szenarien%bild.png\n{\n%Szenarien%a.dat Gold\n%Szenarien%b.dat Freigespielt\n}\n";
  std::istringstream ein(text);
  CLogMitschnitt log;
  CKapitel kapitel(ein);
  EXPECT_EQ(log.anzahl(), 0u);
  ASSERT_EQ(kapitel.getAnzahlSzenarien(), 2u);
  EXPECT_EQ(kapitel.getNamen().getText(), "KapitelEins");
  EXPECT_EQ(kapitel.getBeschreibungsText().getText(), "Ein Text");
  EXPECT_EQ(kapitel.getSzenarioBeschreibung(0).getName().getText(), "Erstes");
  EXPECT_EQ(kapitel.getSzenarioBeschreibung(0).getDateiName(), "%Szenarien%a.dat");
  EXPECT_EQ(kapitel.getSzenarioBeschreibung(1).getUrlaubsWelt(), "TiefseeWelt");
  EXPECT_EQ(kapitel.getSzenarioBeschreibung(1).getMaximaleSpielerAnzahl(), 4);
  EXPECT_TRUE(kapitel.istSzenario(0));
  EXPECT_TRUE(kapitel.istFreiesSpiel(1));
  EXPECT_FALSE(kapitel.istMultiPlayerSpiel(1));

  // The picture comes back resolved; what is written reads back to the same chapter.
  const std::string geschrieben = alsText(kapitel);
  std::istringstream zurueck(geschrieben);
  CKapitel gelesen(zurueck);
  EXPECT_EQ(alsText(gelesen), geschrieben);
  EXPECT_EQ(gelesen.getVorschauBildName().getName(), kapitel.getVorschauBildName().getName());
  EXPECT_EQ(log.anzahl(), 0u);
}

// Scenario file names must name a file in the scenario folder, and the scenario's setting must exist;
// a refused line is left out with a log line and the next scenario takes its place.
TEST_F(KampagneTest, FremdeDateinamenUndUnbekannteWeltenWerdenAbgelehnt)
{
  schreibeSzenario("gut.dat", "Gut", "SafariWelt");
  schreibeSzenario("mond.dat", "Mond", "MondWelt");
  schreibeSzenario("klein.dat", "Klein", "strandwelt");
  mWurzel.schreibe("geheim.dat", "TypSzenario \"Geheim\"");
  for (const std::string zeile :
       {"../../geheim.dat", "/etc/passwd", "%Szenarien%../../../geheim.dat", "%Szenarien%unter/gut.dat", "gut.dat",
        "%Maps%gut.dat", "%Szenarien%", "%Szenarien%mond.dat", "%Szenarien%klein.dat"})
  {
    std::istringstream ein("\"K\" \"T\" LeererDateiname { " + zeile + " Gold %Szenarien%gut.dat Nicht }");
    CLogMitschnitt log;
    CKapitel kapitel(ein);
    EXPECT_TRUE(ein.good()) << zeile;
    ASSERT_EQ(kapitel.getAnzahlSzenarien(), 1u) << zeile;
    EXPECT_EQ(kapitel.getSzenarioBeschreibung(0).getName().getText(), "Gut") << zeile;
    EXPECT_EQ(kapitel.getWieGutIstSzenarioErfuellt(0), "Nicht") << zeile;
    // A setting name the map file's head refuses is logged there as well.
    const bool fremdeWelt = zeile.find("mond") != std::string::npos || zeile.find("klein") != std::string::npos;
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), fremdeWelt ? 2u : 1u) << zeile;
  }
  for (const char * bild : {"../bild.png", "/tmp/bild.png", "%SzenarioBilder%../../../bild.png", "a\\b.png"})
  {
    std::istringstream ein(std::string("\"K\" \"T\" ") + bild + " { }");
    CLogMitschnitt log;
    CKapitel kapitel(ein);
    EXPECT_EQ(kapitel.getVorschauBildName().getName(), "") << bild;
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u) << bild;
  }
}

TEST_F(KampagneTest, ErfuellungsgradNurAlsEinzelnesWort)
{
  schreibeSzenario("a.dat", "Erstes", "StrandWelt");
  std::istringstream ein("\"K\" \"T\" LeererDateiname { %Szenarien%a.dat Freigespielt }");
  CKapitel kapitel(ein);
  CLogMitschnitt log;
  kapitel.setzeErfuellungsGradDesSzenarios("Erstes", "");
  kapitel.setzeErfuellungsGradDesSzenarios("Erstes", "Gold Nuss");
  EXPECT_EQ(kapitel.getWieGutIstSzenarioErfuellt(0), "Freigespielt");
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  kapitel.setzeErfuellungsGradDesSzenarios("Unbekannt", "Gold");
  EXPECT_EQ(kapitel.getWieGutIstSzenarioErfuellt(0), "Freigespielt");
}

TEST_F(KampagneTest, KampagneSchreibenLesenUndBlaettern)
{
  schreibeSzenario("a.dat", "Erstes", "StrandWelt");
  schreibeSzenario("b.dat", "Zweites", "SafariWelt");
  std::istringstream ein("{ Kampagne [ \"Eins\" \"T1\" LeererDateiname { %Szenarien%a.dat Gold } "
                         "\"Zwei\" \"T2\" LeererDateiname { %Szenarien%b.dat Nicht %Szenarien%a.dat Nicht } ] }");
  CKampagne kampagne(ein);
  ASSERT_EQ(kampagne.getAnzahlKapitel(), 2u);
  EXPECT_EQ(kampagne.getName(), "Kampagne");
  EXPECT_TRUE(kampagne.AktuellesKapitelIstErstesKapitel());
  EXPECT_FALSE(kampagne.AktuellesKapitelIstLetzteKapitel());
  kampagne.schalteZumVorherigenKapitel();
  EXPECT_EQ(kampagne.getAktuelleKapitelNummer(), 0u);
  kampagne.schalteZumNaechstenKapitel();
  kampagne.schalteZumNaechstenKapitel();
  EXPECT_EQ(kampagne.getAktuelleKapitelNummer(), 1u);
  EXPECT_TRUE(kampagne.AktuellesKapitelIstLetzteKapitel());
  EXPECT_EQ(kampagne.getAktuellesKapitel().getNamen().getText(), "Zwei");

  // The medal reaches the scenario in every chapter that holds it.
  kampagne.setzeErfuellungsGradDesSzenarios("Erstes", "Silber");
  EXPECT_EQ(kampagne.getAktuellesKapitel().getWieGutIstSzenarioErfuellt(1), "Silber");
  EXPECT_EQ(kampagne.getAktuellesKapitel().getWieGutIstSzenarioErfuellt(0), "Nicht");

  std::ostringstream aus;
  aus << kampagne;
  std::istringstream zurueck(aus.str());
  CKampagne gelesen(zurueck);
  std::ostringstream nochmal;
  nochmal << gelesen;
  EXPECT_EQ(nochmal.str(), aus.str());
  EXPECT_EQ(gelesen.getAnzahlKapitel(), 2u);
  EXPECT_EQ(gelesen.getAktuelleKapitelNummer(), 0u);

  const CKampagne kopie(kampagne); // the name only
  EXPECT_EQ(kopie.getName(), "Kampagne");
  EXPECT_EQ(kopie.getAnzahlKapitel(), 0u);
}

// The lists read word by word as written: the fulfilment word follows its file word wherever the line
// ends fall, any word but "Nicht" and "Freigespielt" means completed, and the opening brackets are
// stepped over whatever they are. The conventional form and an odd one read alike; each odd token is
// named once in the log.
TEST_F(KampagneTest, KapitellistenLesenSichWortFuerWort)
{
  schreibeSzenario("a.dat", "Erstes", "StrandWelt");
  schreibeSzenario("b.dat", "Zweites", "SafariWelt");
  schreibeSzenario("c.dat", "Drittes", "StrandWelt");
  struct SFall
  {
    const char * text;
    const char * gelesen;
    std::size_t meldungen;
  };
  const char * const ueblich = "a Gold b Freigespielt c Nicht | offen: 1 1 1";
  const SFall faelle[] = {
    {"{ K [ \"Eins\" \"T\" LeererDateiname {\n%Szenarien%a.dat Gold\n%Szenarien%b.dat Freigespielt\n"
     "%Szenarien%c.dat Nicht\n}\n ] }", ueblich, 0},
    {"{ K [ \"Eins\" \"T\" LeererDateiname {\n%Szenarien%a.dat\nGold %Szenarien%b.dat\nFreigespielt\n"
     "%Szenarien%c.dat\n\nNicht }\n ] }", ueblich, 0},
    {"( K < \"Eins\" \"T\" LeererDateiname [ %Szenarien%a.dat Gold %Szenarien%b.dat Freigespielt "
     "%Szenarien%c.dat Nicht } ] }", ueblich, 3},
    {"{ K [ 'Eins\" \"T\" LeererDateiname { %Szenarien%a.dat Gold %Szenarien%b.dat Freigespielt "
     "%Szenarien%c.dat Nicht } ] }", ueblich, 1},
    {"{ K [ \"Eins\" \"T\" LeererDateiname { %Szenarien%a.dat Erledigt %Szenarien%b.dat Nicht "
     "%Szenarien%c.dat Freigespielt } ] }", "a Erledigt b Nicht c Freigespielt | offen: 1 1 0", 1},
    {"{ K [ \"Eins\" \"T\" LeererDateiname { %Szenarien%a.dat Freigespielt %Szenarien%b.dat Nicht "
     "%Szenarien%c.dat } ] }", "a Freigespielt b Nicht | offen: 1 1", 1},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.text);
    std::istringstream ein(fall.text);
    CLogMitschnitt log;
    CKampagne kampagne(ein);
    ASSERT_EQ(kampagne.getAnzahlKapitel(), 1u);
    CKapitel & kapitel = kampagne.getAktuellesKapitel();
    EXPECT_EQ(kapitel.getNamen().getText(), "Eins");
    std::string gelesen, offen;
    for (int i = 0; i < static_cast<int>(kapitel.getAnzahlSzenarien()); ++i)
    {
      const std::string datei = kapitel.getSzenarioBeschreibung(i).getDateiName();
      gelesen += datei.substr(datei.size() - 5, 1) + " " + kapitel.getWieGutIstSzenarioErfuellt(i) + " ";
      offen += std::string(" ") + (kapitel.istSzenarioAnwaehlbar(i) ? "1" : "0");
    }
    EXPECT_EQ(gelesen + "| offen:" + offen, fall.gelesen);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), fall.meldungen) << log.zeile(CLog::EStufe::Fehler, "");
    EXPECT_EQ(kampagne.getName(), "K");
  }
}

TEST_F(KampagneTest, KampagneOhneKapitelUndAbgebrocheneDatei)
{
  CKampagne leer;
  EXPECT_EQ(leer.getAnzahlKapitel(), 0u);
  EXPECT_TRUE(leer.AktuellesKapitelIstLetzteKapitel());
  EXPECT_TRUE(leer.AktuellesKapitelIstErstesKapitel());
  leer.schalteZumNaechstenKapitel();
  EXPECT_EQ(leer.getAktuelleKapitelNummer(), 0u);
  EXPECT_EQ(leer.getAktuellesKapitel().getAnzahlSzenarien(), 0u);

  for (const char * text : {"{ K [ \"Eins\" \"T\" LeererDateiname { %Szenarien%a.dat Gold } \"Zwei\" \"T\" Leerer",
                            "{ K [ \"Eins\" \"T\" LeererDateiname { %Szenarien%a.dat Gold }", ""})
  {
    std::istringstream ein(text);
    CLogMitschnitt log;
    CKampagne kampagne(ein);
    EXPECT_LE(kampagne.getAnzahlKapitel(), 1u) << text;
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u) << text;
  }

  // A name with a blank is written whole, but only its first word comes back.
  std::istringstream ein("{ Zwei Worte [ ] }");
  CKampagne kampagne(ein);
  EXPECT_EQ(kampagne.getName(), "Zwei");
}

TEST_F(KampagneTest, SzenarioBeschreibungSchreibenUndLesen)
{
  schreibeSzenario("a.dat", "Erstes", "SafariWelt");
  mWurzel.schreibe("global/data/szenarien/b.map", "TiefseeWelt 3\n");
  CDatei datei{CDateiName("%Szenarien%a.dat")};
  CSzenarioBeschreibung beschreibung(datei);
  EXPECT_EQ(beschreibung.getName().getText(), "Erstes");
  EXPECT_EQ(beschreibung.getAufgabenText().getText(), "Aufgabe");
  EXPECT_EQ(beschreibung.getUrlaubsWelt(), "SafariWelt");
  EXPECT_EQ(beschreibung.getStartGeld(0), 5000);
  EXPECT_EQ(beschreibung.getStartGeld(3), 5000);
  EXPECT_EQ(beschreibung.getAnzahlSpioneMin(), 1);
  EXPECT_EQ(beschreibung.getAnzahlSpioneMax(), 2);
  EXPECT_EQ(beschreibung.getAnzahlBeraterMin(), -1);

  // A numbered seat after "...t" overrides one seat; "...t" fills only the seats still at 0.
  std::istringstream geld("TypSzenario \"N\" \"B\" \"A\" %Szenarien%b.map LeererDateiname { } Gold Siegbedingungen: { } Silber Siegbedingungen: { } Bronze Siegbedingungen: { } "
                          "{ StartGeldSpieler2 100 StartGeldGesamt 7 StartGeldSpieler3 9 }");
  CSzenarioBeschreibung mitGeld(geld);
  EXPECT_EQ(mitGeld.getStartGeld(0), 7);
  EXPECT_EQ(mitGeld.getStartGeld(2), 100);
  EXPECT_EQ(mitGeld.getStartGeld(3), 9);
  EXPECT_EQ(mitGeld.getUrlaubsWelt(), "TiefseeWelt");
  EXPECT_EQ(mitGeld.getMaximaleSpielerAnzahl(), 3);

  // A map file whose head names no setting is refused there: the description names none, and the
  // player count stays.
  mWurzel.schreibe("global/data/szenarien/b.map", "Tiefseewelt 2\n");
  {
    CLogMitschnitt log;
    std::istringstream fremd(geld.str());
    CSzenarioBeschreibung ohneWelt(fremd);
    EXPECT_EQ(ohneWelt.getUrlaubsWelt(), "");
    EXPECT_EQ(ohneWelt.getMaximaleSpielerAnzahl(), CSzenarioBeschreibung().getMaximaleSpielerAnzahl());
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Tiefseewelt"));
  }
  mWurzel.schreibe("global/data/szenarien/b.map", "TiefseeWelt 3\n");

  // Written and read back: the same text, the mixtures and conditions unchanged; the empty file name
  // survives.
  for (const CSzenarioBeschreibung & quelle : {beschreibung, mitGeld, CSzenarioBeschreibung()})
  {
    std::stringstream strom;
    strom << quelle;
    CSzenarioBeschreibung zurueck(strom);
    std::ostringstream nochmal;
    nochmal << zurueck;
    EXPECT_EQ(nochmal.str(), strom.str());
    EXPECT_EQ(zurueck.getDateiName(), quelle.getDateiName());
    EXPECT_FALSE(strom.fail()) << strom.str();
  }

  std::stringstream zeiger;
  zeiger << static_cast<const CSzenarioBeschreibung *>(nullptr) << &beschreibung;
  std::unique_ptr<CSzenarioBeschreibung> erst, dann;
  zeiger >> erst >> dann;
  EXPECT_EQ(erst, nullptr);
  ASSERT_NE(dann, nullptr);
  EXPECT_TRUE(*dann == beschreibung);

  CLogMitschnitt log;
  beschreibung.setStartGeld(9, 1);
  EXPECT_EQ(beschreibung.getStartGeld(9), 0);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

// The four campaign files of the game: each has a chapter with scenarios, names only files of the
// scenario folder, and every preview picture it names is made by the picture recipe.
TEST(KampagneDatenTest, MitgelieferteKampagnenDateien)
{
  std::ifstream rezeptDatei(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "tools/daten/bilder.rezept");
  const std::string rezept((std::istreambuf_iterator<char>(rezeptDatei)), std::istreambuf_iterator<char>());
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  // The guest mixtures of the scenarios name meta types, which the game reads first.
  CUrlauberMetaTyp::leseUrlauberMetaTypenDatei();
  for (const char * name : {"Tutorial.dat", "Kampagne.dat", "Freiesspiel.dat", "multiplayer.dat"})
  {
    CDatei datei{CDateiName(std::string("%Szenarien%") + name)};
    ASSERT_TRUE(datei.is_open()) << name;
    CLogMitschnitt log;
    CKampagne kampagne(datei);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << name;
    ASSERT_GE(kampagne.getAnzahlKapitel(), 1u) << name;
    for (std::uint32_t k = 0; k < kampagne.getAnzahlKapitel(); ++k)
    {
      CKapitel & kapitel = kampagne.getAktuellesKapitel();
      EXPECT_GE(kapitel.getAnzahlSzenarien(), 1u) << name << " " << k;
      EXPECT_TRUE(kapitel.istSzenarioAnwaehlbar(0)) << name << " " << k;
      const std::string bild = kapitel.getVorschauBildName().getName();
      EXPECT_NE(rezept.find(bild + " "), std::string::npos) << bild;
      // The tutorial and the campaign are played from the start screens: every entry's scenario
      // and the map picture its film strip shows are shipped.
      const std::string liste = name;
      if (liste == "Tutorial.dat" || liste == "Kampagne.dat")
        for (int n = 0; n < static_cast<int>(kapitel.getAnzahlSzenarien()); ++n)
        {
          const CSzenarioBeschreibung & szenario = kapitel.getSzenarioBeschreibung(n);
          EXPECT_TRUE(CDateiName(szenario.getDateiName()).existiertDatei()) << szenario.getDateiName();
          EXPECT_TRUE(szenario.getMapDateiName().existiertDatei()) << szenario.getDateiName();
          const std::string karte = szenario.getMapBildDateiName().getName();
          EXPECT_NE(rezept.find(karte + " "), std::string::npos) << szenario.getDateiName() << ": " << karte;
        }
      kampagne.schalteZumNaechstenKapitel();
    }
  }
  CUrlauberMetaTyp::loechsAlleMataTypen();
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

TEST(KampagneLeseTest, KampagneOhneNamenWirdAbgelehnt)
{
  CLogMitschnitt log;
  std::istringstream ein("{ }");
  CKampagne kampagne;
  EXPECT_FALSE(ein >> kampagne);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "ohne Namen"));
}

// Every number of a scenario file is held to its rule as it is read: one outside is refused with the
// file, its line and the rule, and the scenario is left out of its chapter (never played with a
// guest mix that allocates without bound or start money the arithmetic cannot hold). The shipped
// scenario files are read by KapitelLiestJedeSzenarioDatei... and the runner's tests.
TEST_F(KampagneTest, ZahlenAusserhalbIhrerRegelLehnenDasSzenarioMitDateiUndZeileAb)
{
  const std::vector<std::string> vorlage = {
    "TypSzenario \"Regel\" \"Text\" \"Aufgabe\" %Szenarien%s.dat.map LeererDateiname",
    "{ UrlauberKomfort3 30 UrlauberKomfort3Wachstum 2 Flugtage { Mo 1 Di 1 } Familien3 40 }",
    "Gold Siegbedingungen: { Spielzeit = 10  Urlauber = N 0 J 150  Bilanzsumme = 5000  }",
    "Silber Siegbedingungen: { Wochengewinn = -300  } Bronze Siegbedingungen: { }",
    "{ StartGeldGesamt 5000 }",
    "# AnzahlBauarbeiter 1 4",
    "# NeueUrlauberMixtur 8",
    "{ UrlauberKomfort3 30 Flugtage { Mo 1 } }"};
  struct SFall
  {
    const char * alt;
    const char * neu;
    int zeile;
    const char * regel;
  };
  const SFall faelle[] = {
    {"UrlauberKomfort3 30", "UrlauberKomfort3 4294967296", 2,
     "Urlaubermixtur: UrlauberKomfort3 4.29497e+09 liegt nicht zwischen 0 und 10000"},
    {"UrlauberKomfort3Wachstum 2", "UrlauberKomfort3Wachstum -4", 2,
     "Urlaubermixtur: UrlauberKomfort3Wachstum -4 liegt nicht zwischen 0 und 1000"},
    {"Mo 1 Di", "Mo 1e39 Di", 2, "Urlaubermixtur: der Flugtag Mo"},
    {"Familien3 40", "Familien3 250", 2, "Urlaubermixtur: Familien3 250 liegt nicht zwischen 0 und 100"},
    {"Spielzeit = 10", "Spielzeit = 4294967295", 3, "Siegbedingung Spielzeit 4294967295 liegt nicht zwischen 0 und 5200"},
    {"J 150", "J -5", 3, "Siegbedingung Urlauber: die Anzahl -5 liegt nicht zwischen 0 und 1000000"},
    {"Bilanzsumme = 5000", "Bilanzsumme = -2147483648", 3,
     "Siegbedingung Bilanzsumme -2147483648 liegt nicht zwischen -100000000 und 100000000"},
    {"Wochengewinn = -300", "Wochengewinn = zehn", 4, "Siegbedingung Wochengewinn ist keine Zahl"},
    {"StartGeldGesamt 5000", "StartGeldGesamt -2147483648", 5,
     "Szenario Regel: StartGeldGesamt -2147483648 liegt nicht zwischen 0 und 100000000"},
    {"AnzahlBauarbeiter 1 4", "AnzahlBauarbeiter 1 4294967296", 6,
     "Szenario Regel: AnzahlBauarbeiter (bis) 4294967296 liegt nicht zwischen -1 und 1000"},
    {"NeueUrlauberMixtur 8", "NeueUrlauberMixtur 99999", 7,
     "Szenario Regel: die Woche der neuen Urlaubermixtur 99999 liegt nicht zwischen 0 und 5200"},
    {"{ UrlauberKomfort3 30 Flugtage { Mo 1 } }", "{ UrlauberKomfort3 30000 Flugtage { Mo 1 } }", 8,
     "Urlaubermixtur: UrlauberKomfort3 30000 liegt nicht zwischen 0 und 10000"},
  };
  const auto schreibe = [&](const SFall * fall) {
    std::string text;
    bool ersetzt = fall == nullptr;
    for (std::size_t i = 0; i < vorlage.size(); ++i)
    {
      std::string zeile = vorlage[i];
      const std::size_t stelle = fall ? zeile.find(fall->alt) : std::string::npos;
      if (stelle != std::string::npos && static_cast<int>(i) + 1 == fall->zeile)
      {
        zeile.replace(stelle, std::string(fall->alt).size(), fall->neu);
        ersetzt = true;
      }
      text += zeile + "\n";
    }
    EXPECT_TRUE(ersetzt);
    mWurzel.schreibe("global/data/szenarien/s.dat", text);
    mWurzel.schreibe("global/data/szenarien/s.dat.map", "StrandWelt\n4\n");
  };
  const auto lies = [] {
    std::istringstream ein("\"Kapitel\" \"Text\" LeererDateiname {\n%Szenarien%s.dat Gold\n}\n");
    return CKapitel(ein);
  };
  schreibe(nullptr);
  {
    CLogMitschnitt log;
    const CKapitel kapitel = lies();
    ASSERT_EQ(kapitel.getAnzahlSzenarien(), 1u) << "the file as written keeps every rule";
    // (This root has no guest meta types: the share of one is read and then said to have none.)
    EXPECT_FALSE(log.enthaelt(CLog::EStufe::Fehler, "Zeile")) << log.zeile(CLog::EStufe::Fehler, "Zeile");
    EXPECT_EQ(kapitel.getSzenarioBeschreibung(0).getStartGeld(0), 5000);
  }
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.neu);
    schreibe(&fall);
    CLogMitschnitt log;
    const CKapitel kapitel = lies();
    EXPECT_EQ(kapitel.getAnzahlSzenarien(), 0u);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Datei global/data/szenarien/s.dat: Block Szenario, Zeile " +
                                                      std::to_string(fall.zeile) + ": " + fall.regel))
      << log.zeile(CLog::EStufe::Fehler, "");
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Szenario %Szenarien%s.dat abgelehnt"));
  }
}

// A guest class grows by its weekly growth but never beyond what may be allocated, however long the
// game runs.
TEST(UrlauberMixturWachstumTest, WachstumBleibtUnterDerGrenzeEinerKlasse)
{
  std::istringstream ein("{ UrlauberKomfort3 9000 UrlauberKomfort3Wachstum 1000 UrlauberKomfort5Wachstum 1000 "
                         "Flugtage { Mo 1 } }");
  CUrlauberMixtur mixtur(ein);
  for (int woche = 0; woche < 5200; ++woche)
  {
    mixtur.werteUrlauberWachstumAus();
    ASSERT_LE(mixtur.getUrlauberKomfort3(), CUrlauberMixtur::mcMaxUrlauberJeKlasse) << woche;
    ASSERT_LE(mixtur.getUrlauberKomfort5(), CUrlauberMixtur::mcMaxUrlauberJeKlasse) << woche;
  }
  EXPECT_EQ(mixtur.getUrlauberKomfort3(), CUrlauberMixtur::mcMaxUrlauberJeKlasse);
}

// The shipped chapter lists damaged line by line: each damage names the list's file and line or reads
// the same scenarios, and the entries above it still show; a line whose scenario or unlock word
// cannot be taken leaves out that scenario alone. The chapters' keys and pictures are free names,
// looked up where they are shown.
TEST_F(KampagneTest, SchaedenDerMitgeliefertenKapitellistenWerdenMitZeileGenannt)
{
  for (const std::string datei : {"Freiesspiel.dat", "Tutorial.dat", "Kampagne.dat"})
  {
    const std::string ausgeliefert = mitgelieferteDatei("global/data/szenarien/" + datei);
    ASSERT_FALSE(ausgeliefert.empty()) << datei;
    const std::vector<std::string> zeilen = teileInZeilen(ausgeliefert);
    std::map<std::string, int> zeileJeSzenario;
    for (std::size_t i = 0; i < zeilen.size(); ++i)
    {
      std::istringstream woerter(zeilen[i]);
      std::string wort;
      if (woerter >> wort && wort.starts_with("%Szenarien%"))
      {
        const std::string szenario = wort.substr(std::string("%Szenarien%").size());
        zeileJeSzenario[wort] = static_cast<int>(i) + 1;
        schreibeSzenario(szenario, szenario, "StrandWelt");
      }
    }
    ASSERT_FALSE(zeileJeSzenario.empty()) << datei;
    // One line a scenario read, headed by its line in the shipped list, in the list's order.
    const auto lies = [&](const std::string & text) {
      mWurzel.schreibe("global/data/szenarien/" + datei, text);
      CDatei ein{CDateiName("%Szenarien%" + datei)};
      const CLeseQuelle quelle(datei, "Kampagne");
      CKampagne kampagne(ein);
      if (ein)
        pruefeDateiEnde(ein, "Kampagne");
      std::map<int, std::string> gelesen;
      for (std::uint32_t k = 0; k < kampagne.getAnzahlKapitel(); ++k)
      {
        CKapitel & kapitel = kampagne.getAktuellesKapitel();
        for (std::uint32_t s = 0; s < kapitel.getAnzahlSzenarien(); ++s)
        {
          const std::string name = kapitel.getSzenarioBeschreibung(static_cast<int>(s)).getDateiName();
          const auto zeile = zeileJeSzenario.find(name);
          gelesen[zeile == zeileJeSzenario.end() ? 0 : zeile->second] +=
            name + " " + kapitel.getWieGutIstSzenarioErfuellt(static_cast<int>(s)) + " " + std::to_string(k) + " ";
        }
        kampagne.schalteZumNaechstenKapitel();
      }
      std::string aus;
      for (const auto & [zeile, eintrag] : gelesen)
        aus += std::to_string(zeile) + " " + eintrag + "\n";
      return aus;
    };
    const std::string ganz = lies(ausgeliefert);
    pruefeDatenDateiSchaeden(ausgeliefert, datei, lies, [&](const std::string & gelesen, int bis) {
      return gleicheEintraegeBis(ganz, gelesen, bis);
    }, {"Zeile geloescht"});
    // A scenario line spoilt in its words, not its marks, or deleted: the other scenarios all show, and
    // a spoilt one is named. A deleted line of the structure is named like any lost mark.
    for (const SDatenDateiSchaden & schaden : erzeugeDatenDateiSchaeden(ausgeliefert))
    {
      const std::string & zeile = zeilen[static_cast<std::size_t>(schaden.mZeile - 1)];
      const bool geloescht = schaden.mArt == "Zeile geloescht";
      if (!geloescht && (!zeile.starts_with("%Szenarien%") || schaden.mArt.find("Name verschrieben") == std::string::npos))
        continue;
      SCOPED_TRACE(datei + ", Zeile " + std::to_string(schaden.mZeile) + ": " + schaden.mArt);
      CLogMitschnitt log;
      const std::string gelesen = lies(schaden.mText);
      if (!zeile.starts_with("%Szenarien%"))
      {
        if (gelesen != ganz)
        {
          EXPECT_NE(log.zeile(CLog::EStufe::Fehler, datei + ": Block Kampagne, Zeile "), "");
        }
        continue;
      }
      // A spoilt fulfilment word still reads (any word but the two of the unlocking means completed):
      // the scenario's own line is left out of the comparison, the others must be as before.
      const auto ohneZeile = [&](const std::string & text) {
        std::string rest;
        for (const std::string & eintrag : teileInZeilen(text))
          if (!eintrag.starts_with(std::to_string(schaden.mZeile) + " "))
            rest += eintrag + "\n";
        return rest;
      };
      EXPECT_EQ(ohneZeile(gelesen), ohneZeile(ganz));
      if (!geloescht)
      {
        EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, datei + ": Block Kampagne, Zeile " + std::to_string(schaden.mZeile)))
          << log.zeile(CLog::EStufe::Fehler, "");
      }
    }
  }
}
